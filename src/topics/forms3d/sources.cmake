# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  CurveLegend.cpp ExplicitSurfaceSceneTopic.cpp FunctionTopicLegends.cpp ImplicitFunctionSceneTopic.cpp
  Integrals3DLists.cpp IntegralsSceneTopic.cpp ParamCurveSceneTopic.cpp ParametricSurfaceSceneTopic.cpp
  SelfbuildListing.cpp SelfbuildSceneTopic.cpp SurfaceFormulaListings.cpp SurfaceLegend.cpp
  SurfaceValueLists.cpp TopicFrame3D.cpp Unit110.cpp Unit110Graph.cpp Unit112.cpp Unit112Graph.cpp
  Unit118.cpp Unit118Graph.cpp Unit181.cpp Unit182.cpp Unit183.cpp Unit201.cpp Unit201Graph.cpp Unit3.cpp
  Unit3Files.cpp Unit3Graph.cpp Unit90.cpp Unit90Examples.cpp Unit90Run.cpp
)
# Second-order surfaces: the window and its scene record.
kv_widgets(QuadricSceneTopic.cpp Unit36.cpp Unit36Graph.cpp)
# The filled explicit surfaces and their filled view.
kv_widgets(Unit348.cpp Unit349.cpp Unit350.cpp)
# The function picker of the 3D window.
kv_widgets(Unit324.cpp)
# The value table reports, the rotation paraboloid and the curve families.
kv_widgets(
  CurveFamilyLegend.cpp CurveFamilySceneTopic.cpp FunctionValueTableLists.cpp IntegralsLegend.cpp Unit221.cpp
  SpaceCurveWindow.cpp
  Unit221Graph.cpp
)
