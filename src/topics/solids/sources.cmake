# The widget-free computations of the space topic windows.
kv_model(RegularPolyhedronMeasures.cpp SpaceLayoutPresets.cpp SphereFourPoints.cpp SphereSphereMath.cpp)
