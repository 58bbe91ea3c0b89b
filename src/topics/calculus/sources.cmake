# The widget-free files of the calculus topics.
kv_model(CurveDiscussion.cpp)
kv_model(EquationScan.cpp)
kv_model(FormulaStore.cpp)
kv_model(IntegrationMethods.cpp)
kv_model(IntegralsCalc.cpp)
# The guard of the Simpson sums against poles, shared with the 3D integrals.
kv_model(PoleGuard.cpp)
kv_model(RootFinding.cpp)
# The checks and hand-over lists of the piecewise functions' graph command.
kv_model(PiecewisePieces.cpp)
# The gamma, beta and Bessel functions and the row loops of the value tables.
kv_model(GammaBesselFunctions.cpp)
kv_model(ValueTablesCalc.cpp)
# The rectangle sums and result lines of the upper and lower sums.
kv_model(UpperLowerSums.cpp)
# The curve lists and formula checks of "Mathematical functions II".
kv_model(FunctionsIICurves.cpp)
# The checks and hand-over lists of the parametric and polar curves.
kv_model(ParametricCurveRules.cpp)
