# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  GraphObjectHooks.cpp Unit2Listing.cpp Unit2ObjectFiles.cpp Unit2Objects.cpp Unit2Operations.cpp
)
# The display switches of the construction.
kv_widgets(Unit2Switches.cpp)
# The property analysis command.
kv_widgets(Unit2Analysis.cpp)
# The block and drawing files and the block forms.
kv_widgets(Unit2Blocks.cpp)
# The options of the auxiliary graphics.
kv_widgets(Unit2Options.cpp)
