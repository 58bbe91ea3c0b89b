# The widget-free calculations of the calculus topics.
kv_model(FormulaStore.cpp)
kv_model(IntegralsCalc.cpp)
