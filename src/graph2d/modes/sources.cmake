# Widget-free rules of the function plotting form.
kv_model(FunctionsIRules.cpp)
