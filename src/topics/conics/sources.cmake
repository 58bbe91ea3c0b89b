# The widget-free calculation of the circle - straight line - point window.
kv_model(CircleLineMath.cpp)
