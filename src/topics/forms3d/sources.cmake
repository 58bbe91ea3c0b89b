# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  CurveLegend.cpp ExplicitSurfaceSceneTopic.cpp FunctionTopicLegends.cpp ImplicitFunctionSceneTopic.cpp
  Integrals3DLists.cpp IntegralsSceneTopic.cpp ParamCurveSceneTopic.cpp ParametricSurfaceSceneTopic.cpp
  SelfbuildListing.cpp SelfbuildSceneTopic.cpp SurfaceFormulaListings.cpp SurfaceLegend.cpp
  SurfaceValueLists.cpp TopicFrame3D.cpp ExplicitSurfacesWindow.cpp ExplicitSurfacesGraph.cpp ImplicitFunctionsWindow.cpp ImplicitFunctionsGraph.cpp
  ParametricCurvesWindow.cpp ParametricCurvesGraph.cpp Integral3DValuesWindow.cpp SurfaceValuesWindow.cpp CurveValuesWindow.cpp ParametricSurfacesWindow.cpp ParametricSurfacesGraph.cpp Selfbuild3DWindow.cpp
  Selfbuild3DFiles.cpp Selfbuild3DGraph.cpp Integrals3DWindow.cpp Integrals3DExamples.cpp Integrals3DRun.cpp
)
# Second-order surfaces: the window and its scene record.
kv_widgets(QuadricSceneTopic.cpp QuadricSurfacesWindow.cpp QuadricSurfacesGraph.cpp)
# The filled explicit surfaces and their filled view.
kv_widgets(FilledSurfacesWindow.cpp FilledSurfaceView.cpp FilledSurfacePanel.cpp)
# The function picker of the 3D window.
kv_widgets(Functions3DPicker.cpp)
# The keys and the Close button of the windows that run a long calculation.
kv_widgets(RunningWindowKeys.cpp)
# "Delete formula" of the formula lists.
kv_widgets(FormulaListDeletion.cpp)
# The value table reports, the rotation paraboloid and the curve families.
kv_widgets(
  CurveFamilyLegend.cpp CurveFamilySceneTopic.cpp FunctionValueTableLists.cpp IntegralsLegend.cpp CurveFamilies3DWindow.cpp
  SpaceCurveWindow.cpp
  CurveFamilies3DGraph.cpp
)
