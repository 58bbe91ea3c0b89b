# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  RegularPolyhedraSceneTopic.cpp SphereInputGroup.cpp SphereLegend.cpp SphereSceneInputs.cpp SphereTopicWindow.cpp
  SphereSphereSceneTopic.cpp SphereSphereSheet.cpp SphereSphereWindow.cpp SphereSphereGraph.cpp RegularPolyhedraWindow.cpp
)
# Sphere - Straight line
kv_widgets(SphereLineWindow.cpp SphereLineGraph.cpp SphereLineSceneTopic.cpp SphereLineSheet.cpp)
# Sphere - Plane and its other plane forms
kv_widgets(SpherePlaneWindow.cpp SpherePlaneGraph.cpp OtherPlaneFormsDialog.cpp SpherePlaneSceneTopic.cpp SpherePlaneSheet.cpp)
# The scenes of the graphical vector addition and of the space figures.
kv_widgets(SpaceFigureSceneTopic.cpp VectorAdditionSceneTopic.cpp)
# Graphical vector addition
kv_widgets(GraphicalVectorAdditionWindow.cpp GraphicalVectorAdditionGraph.cpp VectorAdditionLists.cpp)
# Triangle - Pyramid - Parallelepiped in space
kv_widgets(SpaceFiguresWindow.cpp SpaceFiguresGraph.cpp SpaceFigureLists.cpp)
# Cone - Sphere - Torus - Cylinder
kv_widgets(CurvedSolidsWindow.cpp CurvedSolidsGraph.cpp CurvedSolidSceneTopic.cpp CurvedSolidLists.cpp RegularPolyhedraLists.cpp)
# Archimedean solids and special polyhedrons
kv_widgets(ArchimedeanSolidsWindow.cpp JohnsonPolyhedraWindow.cpp ArchimedeanFormFrame.cpp ArchimedeanLayouts.cpp ArchimedeanSceneTopic.cpp ArchimedeanLists.cpp)
# The creation of the plane details sheet, which reads the plane and sphere windows.
kv_widgets(PlaneDetailsWindowFill.cpp)
