# The widget-free text rules of number fields.
kv_model(NumberFieldText.cpp)
