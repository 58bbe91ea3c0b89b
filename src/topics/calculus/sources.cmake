# The widget-free calculations of the calculus windows.
kv_model(CurveDiscussion.cpp)
kv_model(FormulaStore.cpp)
kv_model(RootFinding.cpp)
