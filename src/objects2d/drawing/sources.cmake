# Widget-free drawing of the plane construction's objects.
kv_model(CircleConstruction.cpp DrawOrder.cpp ObjectPaintFrame.cpp)
