# The widget-free checks of the 3D topic forms.
kv_model(SurfaceFormChecks.cpp SurfaceTopicRules.cpp SurfaceValueTable.cpp)
# The numerical integrals of the 3D integrals window.
kv_model(RotationIntegrals.cpp RotationValueTables.cpp)
# The checks and the value table of the parametric curves window, and the
# entries and files of the self-built lines and points.
kv_model(ParamCurveChecks.cpp CurveValueTable.cpp SelfbuildEntries.cpp)
