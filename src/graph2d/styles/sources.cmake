# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
# GraphLayoutTopics.cpp names the topic records, which are defined with the topic windows.
kv_widgets(
  ExamplePresets.cpp GraphLayoutTopics.cpp GraphOptionsStore.cpp
)
