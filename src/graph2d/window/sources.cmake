# Widget-free files of the graph window: view state, mapping and layout arithmetic.
kv_model(ViewMapping.cpp ZoomView.cpp LayoutMath.cpp GraphLayers.cpp GraphSettingsKeys.cpp)
# Caption texts and the tool bar pictures drawn in code.
kv_model(CaptionTexts.cpp GraphGlyphs.cpp)
