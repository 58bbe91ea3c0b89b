# The widget-free files of the calculus topics.
kv_model(FormulaStore.cpp)
