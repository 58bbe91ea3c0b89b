# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  AffineMapsGraphTopic.cpp CircleAnglesGraphTopic.cpp CircleSectionGraphTopic.cpp EllipsePolygonGraphTopic.cpp GeneralTriangleGraphTopic.cpp PolygonsGraphTopic.cpp QuadrilateralsGraphTopic.cpp RightTriangleGraphTopic.cpp TriangleGraphGraphTopic.cpp PlaneGeometryFrame.cpp TriangleForm.cpp Unit68.cpp Unit69.cpp Unit70.cpp Unit70Calc.cpp
  Unit70Figures.cpp Unit70Graph.cpp
  PlaneFigureLists.cpp
)
# The graph window's figures of the topic read the window's typed numbers.
kv_widgets(EllipsePolygonGraph.cpp)
# The window "Angles and triangles in a circle" and the triangle its graph draws.
kv_widgets(Unit71.cpp Unit71Calc.cpp AngleSumTriangleFigure.cpp)
# "Quadrilateral", "Circular segment - Circular section" and "Coordinate systems - Eulers' triangle".
kv_widgets(Unit74.cpp Unit74Calc.cpp Unit76.cpp Unit76Calc.cpp Unit88.cpp PlaneFigureWindowParts.cpp)
