# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  OnePlaneFrame.cpp OnePlaneGraph.cpp OnePlaneMembers.cpp OnePlaneSceneTopic.cpp PlaneLegend.cpp
  TwoPlanesSceneTopic.cpp TwoPlanesWindow.cpp PlanesNormalNormalWindow.cpp PlaneIntersectionResultWindow.cpp PlanePairSheets.cpp
)
# The two-plane windows: their frame and its members.
kv_widgets(TwoPlaneForm.cpp TwoPlaneFormGraph.cpp PlanesCoordinateCoordinateWindow.cpp PlanesPointDirectionWindow.cpp PlanesNormalPointDirectionWindow.cpp PlanesNormalCoordinateWindow.cpp PlanesPointDirectionCoordinateWindow.cpp)
