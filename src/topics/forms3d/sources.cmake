# The widget-free checks of the 3D topic forms.
kv_model(SurfaceFormChecks.cpp SurfaceTopicRules.cpp SurfaceValueTable.cpp)
# The numerical integrals of the 3D integrals window.
kv_model(RotationIntegrals.cpp RotationValueTables.cpp)
