# The widget-free scene builders of the 3D window.
kv_model(ExplicitSurface.cpp LineScene.cpp PlanePolygon.cpp)
