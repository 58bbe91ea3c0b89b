# The interactive graph topics of plane geometry, shown in the 2D graph
# window: the figures dragged with the mouse, the theorems on the triangle in
# a semicircle, the straight line, the constructions and the sections.
# The interactive graph topics of this area that use widgets: their records,
# side panels and parameter forms.
kv_widgets(
  AuxConstructionGraphTopic.cpp ConeSectionGraphTopic.cpp FiguresGraphicallyGraphTopic.cpp LineSlopeGraphTopic.cpp
  ObjectConstructionGraphTopic.cpp PyramidSectionGraphTopic.cpp RegularPolygonMouseGraphTopic.cpp
  TheoremParameterForm.cpp TheoremsGraphTopic.cpp DraggedTrianglePanel.cpp DraggedQuadrilateralPanel.cpp ThalesPanel.cpp HeightTheoremPanel.cpp RegularPolygonPanel.cpp
  DraggedPolygonPointsDialog.cpp
)
# The figures of the interactive modes on the graph window's object layer.
kv_widgets(
  MouseQuadrilateralFigure.cpp PolygonFigure.cpp RightTriangleFigure.cpp SectionFigures.cpp TriangleInSemicircleDrawing.cpp
)
# The forms of a straight line and the point and vector figures: their
# parameter forms, figures and records.
kv_widgets(
  LineFormPanels.cpp LineFormsFigure.cpp LineFormsGraphTopic.cpp
)
# The unit circle with tangent and cotangent: its side panel and record.
kv_widgets(
  TangentCotangentGraphTopic.cpp TangentCotangentPanel.cpp
)
# The straight line with its vectors and the slope of a straight line: their
# side panels.
kv_widgets(
  LineSlopePanel.cpp
)
# The sine and cosine graphs drawn from the unit circle: the record of the
# construction.
kv_widgets(
  SineCosineConstructionGraphTopic.cpp
)
# The interior angles of a triangle: its parameter form, figure and record.
kv_widgets(
  InteriorAnglesFigure.cpp InteriorAnglesGraphTopic.cpp InteriorAnglesPanel.cpp
)
# The triangle whose angles are carried along the parallels: its parameter
# form, figure and record.
kv_widgets(
  AnglesParallelsFigure.cpp AnglesParallelsGraphTopic.cpp AnglesParallelsPanel.cpp
)
# The arbelos and the twin circles of Archimedes: their parameter forms,
# figures and record.
kv_widgets(
  ArbelosFigure.cpp ArbelosGraphTopic.cpp ArbelosPanel.cpp ArchimedesCirclesPanel.cpp
)
# The lune of Hippocrates and the Soddy circles: their parameter forms,
# figures and records.
kv_widgets(
  LuneGraphTopic.cpp LuneSoddyFigure.cpp SoddyCirclesGraphTopic.cpp HippocratesLunePanel.cpp SoddyCirclesPanel.cpp
)
# The theorem of Pythagoras and Euclid's theorem on the triangle in a
# semicircle: their parameter forms and figures.
kv_widgets(
  PythagorasEuclidFigure.cpp PythagorasPanel.cpp EuclidPanel.cpp
)
# Angles in a circle: its side panel, figure and record.
kv_widgets(
  AnglesInCircleFigure.cpp AnglesInCircleGraphTopic.cpp CircleAnglesPanel.cpp
)
# The ellipse, the deltoid and the rectangle on the half axes: their
# parameter forms, figures and record.
kv_widgets(
  AxisQuadrilateralFigures.cpp EllipseFigure.cpp EllipseGraphTopic.cpp EllipsePanel.cpp DeltoidPanel.cpp RectanglePanel.cpp
)
# The trapezoid, the parallelogram, Varignon's parallelogram, the circle
# segment and sector and the sheared rectangle: their parameter forms,
# figures and records.
kv_widgets(
  CirclePartFigures.cpp CirclePartsGraphTopic.cpp FigureSwitchesPanel.cpp ShearingFigure.cpp ShearingGraphTopic.cpp
  TrapezoidFigures.cpp TrapezoidGraphTopic.cpp VarignonPanel.cpp RectangleShearPanel.cpp TrapezoidPanel.cpp ParallelogramPanel.cpp CircleSegmentPanel.cpp
  CircleSectorPanel.cpp VarignonFigure.cpp VarignonGraphTopic.cpp
)
# Motions in the plane: the side panel, the figure and the record.
kv_widgets(
  PlaneMotionsFigure.cpp PlaneMotionsGraphTopic.cpp PlaneMotionsMath.cpp PlaneMotionsPanel.cpp
)
# The twelve-row point coordinates of the polygon topics.
kv_widgets(
  PolygonPointsDialog.cpp
)
kv_widgets(
  AffineDemoFigure.cpp AffineDemoGraphTopic.cpp AffineMapsPanel.cpp PolygonSwitchRows.cpp
)
