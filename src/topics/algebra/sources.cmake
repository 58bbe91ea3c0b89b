# The widget-free files of the algebra topics.
kv_model(PolynomialRoots.cpp)
