# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
# RotationParaboloidScene.cpp registers the window's own scene record, so it
# goes into the shared library with the window: an archive member that no one
# calls would be left out of the link, and its record with it.
kv_widgets(
  PictureFile.cpp RotationParaboloidScene.cpp View3DPictureWindow.cpp View3DWindow.cpp View3DWindowControls.cpp View3DWindowLoop.cpp View3DWindowRedraw.cpp View3DOptionsWindow.cpp
)
