# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  LineFrame.cpp
)
# The relation dialogs of a line beside a plane or a second line, and their scene.
kv_widgets(LineRelationDialog.cpp LineRelationGraph.cpp LinePlaneSceneTopic.cpp)
