# The widget-free calculations and file texts of the linear algebra windows.
kv_model(GaussSteps.cpp LinearSystemText.cpp)
