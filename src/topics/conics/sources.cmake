# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  AxisParallelConicsGraphTopic.cpp CircleLinePointGraphTopic.cpp MidpointConicsGraphTopic.cpp Unit97.cpp Unit97Calc.cpp
  CircleLineSheet.cpp
  Unit185.cpp Unit185Page.cpp Unit185Calc.cpp ConicWindowParts.cpp ConicSectionWindow.cpp
  Unit104.cpp Unit104Page.cpp Unit104Calc.cpp ConicSectionSheet.cpp
  Unit105.cpp
)
# The conic sections dragged with the mouse: their side panels, figures and
# records (the figure values use the number texts of the form helpers).
kv_widgets(ConicFigureMath.cpp ConicFigures.cpp ConicModePanels.cpp ConicMouseGraphTopic.cpp Unit308.cpp
  Unit309.cpp Unit310.cpp)
# The conic about the origin through a vertex on each axis: its side panel,
# figure and record.
kv_widgets(ConicSectionsGraphTopic.cpp Unit305.cpp VertexConicFigure.cpp)
# The legend blocks of the two conic-section windows: their readers.
kv_widgets(ConicLegendsGraphTopic.cpp)
# What the curve painter draws of the conic-section windows after the curves.
kv_widgets(ConicOverlaysGraphTopic.cpp)
# The curves of the conic-section windows in parameter form.
kv_widgets(ConicCurvesGraphTopic.cpp)
# The interactive graph topics of this area that use widgets: their records,
# side panels and parameter forms.
kv_widgets(
  CircleLinePointMouseGraphTopic.cpp CircleTangentsGraphTopic.cpp
)
# The figures of the interactive modes on the graph window's object layer.
kv_widgets(
  CircleLinePointBlock.cpp
)
# The two circles with their common tangents and the circle coordinates: the
# parameter forms and the figures.
kv_widgets(
  CircleCoordinatesFigure.cpp CircleCoordinatesGraphTopic.cpp TouchingCirclesFigure.cpp Unit311.cpp Unit317.cpp
)
