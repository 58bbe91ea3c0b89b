# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  ObjectCommands.cpp ObjectContextMenu.cpp SingleObjectCommands.cpp
)
# The picker, coordinate-value and object-snap switches.
kv_widgets(
  PickerOptions.cpp
)
