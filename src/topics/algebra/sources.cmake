# The widget-free files of the algebra topics.
kv_model(GaussSteps.cpp LinearSystemText.cpp MatrixArithmetic.cpp PolynomialRoots.cpp)
