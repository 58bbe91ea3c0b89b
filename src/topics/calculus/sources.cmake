# The widget-free calculations of the calculus windows.
kv_model(IntegralsCalc.cpp)
