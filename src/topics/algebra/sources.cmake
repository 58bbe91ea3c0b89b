# The widget-free files of the algebra topics.
kv_model(GaussSteps.cpp LinearSystemText.cpp PolynomialRoots.cpp)
kv_model(ParabolaLineMath.cpp)
