# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  RegularPolyhedraSceneTopic.cpp SpaceTopicFrame.cpp SphereLegend.cpp SphereSphereSceneTopic.cpp Unit120.cpp
  Unit120Graph.cpp Unit77.cpp
)
