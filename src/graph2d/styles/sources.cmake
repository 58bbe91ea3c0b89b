# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  ExamplePresets.cpp GraphDialogForm.cpp GraphOptionsStore.cpp PenStylePictures.cpp PenStyleDialog.cpp PointLabelsDialog.cpp GlobalGraphSettingsDialog.cpp
)
