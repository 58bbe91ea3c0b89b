# Widget-free files of the graph styles: the layout values and their reload.
kv_model(GraphLayoutValues.cpp)
