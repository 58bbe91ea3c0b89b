# The widget-free files of the algebra topics.
kv_model(GaussSteps.cpp LinearSystemText.cpp MatrixArithmetic.cpp PolynomialRoots.cpp)
# Cramer's rule, the binomial expansion and the Diophantine equation.
kv_model(CramerRule.cpp SpecialEquations.cpp)
kv_model(ParabolaLineMath.cpp)
