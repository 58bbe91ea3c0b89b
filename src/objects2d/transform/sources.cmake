# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  TransformDialog.cpp Unit166.cpp Unit167.cpp Unit169.cpp Unit170.cpp
)
# The stretching, similarity and shearing dialogs.
kv_widgets(
  AffineDialog.cpp ShearingDialog.cpp Unit171.cpp Unit172.cpp Unit173.cpp Unit174.cpp
)
