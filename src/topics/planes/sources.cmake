# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  OnePlaneFrame.cpp OnePlaneGraph.cpp OnePlaneMembers.cpp OnePlaneSceneTopic.cpp PlaneLegend.cpp
  TwoPlanesSceneTopic.cpp Unit53.cpp Unit58.cpp Unit66.cpp PlanePairSheets.cpp
)
# The two-plane windows: their frame and its members.
kv_widgets(TwoPlaneForm.cpp TwoPlaneFormGraph.cpp Unit59.cpp Unit60.cpp Unit61.cpp Unit62.cpp Unit63.cpp)
