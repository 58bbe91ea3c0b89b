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
# The window "Polygons", its files and examples, its figure in the graph window and its sheet.
kv_widgets(Unit96.cpp Unit96Calc.cpp Unit96Files.cpp PolygonsFigure.cpp PolygonsSheet.cpp)
# "Affine maps" and "Operations with affine maps", their graph record and reports.
kv_widgets(Unit99.cpp Unit99Calc.cpp Unit99Examples.cpp Unit99File.cpp Unit100.cpp Unit100Steps.cpp AffineMapLists.cpp
           AffineWindowParts.cpp)
# "Quadrilateral", "Circular segment - Circular section" and "Coordinate systems - Eulers' triangle".
kv_widgets(Unit74.cpp Unit74Calc.cpp Unit76.cpp Unit76Calc.cpp Unit88.cpp PlaneFigureWindowParts.cpp)
