# The widget-free checks of the 3D topic forms.
kv_model(SurfaceFormChecks.cpp)
