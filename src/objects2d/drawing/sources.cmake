# Widget-free drawing of the plane construction's objects.
kv_model(AuxiliaryLines.cpp CircleConstruction.cpp CirclePainters.cpp DrawOrder.cpp LinePainters.cpp ObjectPaintFrame.cpp)
kv_model(PointLabels.cpp PointPainter.cpp)
kv_model(PointSeriesPainters.cpp SegmentSeriesPainters.cpp)
