# Widget-free files of the graph styles: the layout values and their reload.
kv_model(GraphLayoutValues.cpp)
# Writing a layout into the style records and reloading them.
kv_model(GraphLayouts.cpp)
