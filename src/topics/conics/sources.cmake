# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  AxisParallelConicsGraphTopic.cpp CircleLinePointGraphTopic.cpp MidpointConicsGraphTopic.cpp CircleLinePointWindow.cpp CircleLinePointCalc.cpp
  CircleLineSheet.cpp
  AxisParallelConicWindow.cpp AxisParallelConicPage.cpp AxisParallelConicCalc.cpp ConicWindowParts.cpp ConicSectionWindow.cpp
  MidpointConicWindow.cpp MidpointConicPage.cpp MidpointConicCalc.cpp ConicSectionSheet.cpp
  GeneralConicWindow.cpp
)
# The conic sections dragged with the mouse: their side panels, figures and
# records (the figure values use the number texts of the form helpers).
kv_widgets(ConicFigureMath.cpp ConicFigures.cpp ConicModePanels.cpp ConicMouseGraphTopic.cpp MidpointConicLinePanel.cpp
  MidpointConicPanel.cpp AxisParallelConicPanel.cpp)
# The conic about the origin through a vertex on each axis: its side panel,
# figure and record.
kv_widgets(ConicSectionsGraphTopic.cpp ConicSectionsPanel.cpp VertexConicFigure.cpp)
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
  CircleCoordinatesFigure.cpp CircleCoordinatesGraphTopic.cpp TouchingCirclesFigure.cpp CircleCoordinatesPanel.cpp CircleTangentsPanel.cpp
)
