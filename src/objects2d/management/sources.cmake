# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  ObjectListView.cpp ObjectChooserForm.cpp Unit157.cpp Unit168.cpp
)
# The listing of object groups.
kv_widgets(
  Unit159.cpp
)
# The group properties dialog.
kv_widgets(
  Unit178.cpp
)
# The block forms: deleting and extracting blocks, operations with blocks.
kv_widgets(Unit54.cpp Unit219.cpp)
# The options of the auxiliary lines, reflection lines and reference points.
kv_widgets(
  Unit175.cpp
)
