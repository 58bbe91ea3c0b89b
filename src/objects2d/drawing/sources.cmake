# Widget-free drawing of the plane construction's objects.
kv_model(ArrowPainters.cpp AuxiliaryLines.cpp CircleConstruction.cpp CirclePainters.cpp CirclePartPainters.cpp)
kv_model(CornerShapePainters.cpp DrawOrder.cpp EllipsePainter.cpp LinePainters.cpp ObjectPaintFrame.cpp)
kv_model(PointLabels.cpp PointPainter.cpp PointSeriesPainters.cpp RangeTextPainters.cpp RegularPolygonPainter.cpp)
kv_model(SegmentSeriesPainters.cpp)
