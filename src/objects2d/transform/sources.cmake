# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  TransformDialog.cpp TranslationDialog.cpp RotationDialog.cpp PointReflectionDialog.cpp LineReflectionDialog.cpp
)
# The stretching, similarity and shearing dialogs.
kv_widgets(
  AffineDialog.cpp ShearingDialog.cpp StretchingDialog.cpp SimilarityDialog.cpp ShearXDialog.cpp ShearYDialog.cpp
)
