# Widget-free drawing of the plane construction's objects.
kv_model(AuxiliaryLines.cpp CircleConstruction.cpp CirclePainters.cpp DrawOrder.cpp LinePainters.cpp ObjectPaintFrame.cpp)
kv_model(EllipsePainter.cpp PointLabels.cpp PointPainter.cpp RegularPolygonPainter.cpp)
