# Widget-free files of the graph window: view state, mapping and layout arithmetic.
kv_model(ViewMapping.cpp ZoomView.cpp LayoutMath.cpp GraphLayers.cpp GraphSettingsKeys.cpp)
