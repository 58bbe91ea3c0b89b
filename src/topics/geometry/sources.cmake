# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  AffineMapsGraphTopic.cpp CircleAnglesGraphTopic.cpp CircleSectionGraphTopic.cpp EllipsePolygonGraphTopic.cpp GeneralTriangleGraphTopic.cpp PolygonsGraphTopic.cpp QuadrilateralsGraphTopic.cpp RightTriangleGraphTopic.cpp TriangleGraphGraphTopic.cpp PlaneGeometryFrame.cpp TriangleForm.cpp RightTriangleWindow.cpp GeneralTriangleWindow.cpp EllipsePolygonWindow.cpp EllipsePolygonCalc.cpp
  EllipsePolygonFigures.cpp EllipsePolygonWindowGraph.cpp
  PlaneFigureLists.cpp
)
# The graph window's figures of the topic read the window's typed numbers.
kv_widgets(EllipsePolygonGraph.cpp)
# The window "Angles and triangles in a circle" and the triangle its graph draws.
kv_widgets(CircleAnglesWindow.cpp CircleAnglesCalc.cpp AngleSumTriangleFigure.cpp)
# The window "Polygons", its files and examples, its figure in the graph window and its sheet.
kv_widgets(PolygonsWindow.cpp PolygonsCalc.cpp PolygonsFiles.cpp PolygonsFigure.cpp PolygonsSheet.cpp)
# "Affine maps" and "Operations with affine maps", their graph record and reports.
kv_widgets(AffineMapsWindow.cpp AffineMapsCalc.cpp AffineMapsExamples.cpp AffineMapsFile.cpp AffineOperationsWindow.cpp AffineOperationsSteps.cpp AffineMapLists.cpp
           AffineWindowParts.cpp)
# "Quadrilateral", "Circular segment - Circular section" and "Coordinate systems - Euler's triangle".
kv_widgets(QuadrilateralWindow.cpp QuadrilateralCalc.cpp CircularSectionWindow.cpp CircularSectionCalc.cpp CoordinateSystemsWindow.cpp PlaneFigureWindowParts.cpp)
