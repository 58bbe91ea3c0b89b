# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
# Space grid structures
kv_widgets(SpaceGridWindow.cpp SpaceGridSceneTopic.cpp SpaceGridLists.cpp)
