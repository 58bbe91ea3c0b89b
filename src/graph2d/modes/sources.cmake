# Widget-free rules of the function plotting form.
kv_model(FunctionsIRules.cpp)
# Widget-free rules of the point panels and their point coordinate list.
kv_model(PointPanelRules.cpp)
