# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  ObjectListView.cpp ObjectChooserForm.cpp VisibleObjectsChooser.cpp ObjectOperationsWindow.cpp
)
# The listing of object groups.
kv_widgets(
  ObjectGroupsChooser.cpp
)
# The group properties dialog.
kv_widgets(
  GroupPropertiesDialog.cpp
)
# The block forms: deleting and extracting blocks, operations with blocks.
kv_widgets(DeleteBlocksDialog.cpp BlockOperationsWindow.cpp)
# The options of the auxiliary lines, reflection lines and reference points.
kv_widgets(
  ConstructionOptionsDialog.cpp
)
