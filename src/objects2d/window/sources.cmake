# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  GraphObjectHooks.cpp GraphWindowListing.cpp GraphWindowObjectFiles.cpp GraphWindowObjects.cpp GraphWindowOperations.cpp
)
# The display switches of the construction.
kv_widgets(GraphWindowSwitches.cpp)
# The property analysis command.
kv_widgets(GraphWindowAnalysis.cpp)
# The block and drawing files and the block forms.
kv_widgets(GraphWindowBlocks.cpp)
# The options of the auxiliary graphics.
kv_widgets(GraphWindowOptions.cpp)
