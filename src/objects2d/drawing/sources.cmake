# Widget-free drawing of the plane construction's objects.
kv_model(AuxiliaryLines.cpp CircleConstruction.cpp CirclePainters.cpp CirclePartPainters.cpp CornerShapePainters.cpp DrawOrder.cpp)
kv_model(EllipsePainter.cpp LinePainters.cpp ObjectPaintFrame.cpp PointLabels.cpp PointPainter.cpp RegularPolygonPainter.cpp)
