# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  CurveSelfbuildScenes.cpp IntegralScene.cpp PlaneScenes.cpp SolidTopicScenes.cpp SurfaceTopicScenes.cpp
  Unit41.cpp Unit42.cpp Unit42Controls.cpp Unit42Loop.cpp Unit42Redraw.cpp
)
