# The widget-free files of the calculus topics.
kv_model(CurveDiscussion.cpp)
kv_model(EquationScan.cpp)
kv_model(FormulaStore.cpp)
kv_model(IntegralsCalc.cpp)
kv_model(RootFinding.cpp)
# The checks and hand-over lists of the piecewise functions' graph command.
kv_model(PiecewisePieces.cpp)
