# The widget-free calculations of the plane geometry windows.
kv_model(EllipsePolygonMath.cpp GeneralTriangleMath.cpp RightTriangleMath.cpp)
