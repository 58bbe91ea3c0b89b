# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  RegularPolyhedraSceneTopic.cpp SphereInputGroup.cpp SphereLegend.cpp SphereSceneInputs.cpp SphereTopicWindow.cpp
  SphereSphereSceneTopic.cpp SphereSphereSheet.cpp Unit120.cpp Unit120Graph.cpp Unit77.cpp
)
# Sphere - Straight line
kv_widgets(Unit119.cpp Unit119Graph.cpp SphereLineSceneTopic.cpp SphereLineSheet.cpp)
# Sphere - Plane and its other plane forms
kv_widgets(Unit101.cpp Unit101Graph.cpp Unit102.cpp SpherePlaneSceneTopic.cpp SpherePlaneSheet.cpp)
# The scenes of the graphical vector addition and of the space figures.
kv_widgets(SpaceFigureSceneTopic.cpp VectorAdditionSceneTopic.cpp)
# Graphical vector addition
kv_widgets(Unit57.cpp Unit57Graph.cpp VectorAdditionLists.cpp)
# Triangle - Pyramid - Parallelepiped in space
kv_widgets(Unit98.cpp Unit98Graph.cpp SpaceFigureLists.cpp)
# Cone - Sphere - Torus - Cylinder
kv_widgets(Unit72.cpp Unit72Graph.cpp CurvedSolidSceneTopic.cpp CurvedSolidLists.cpp RegularPolyhedraLists.cpp)
# Archimedean solids and special polyhedrons
kv_widgets(Unit314.cpp Unit315.cpp ArchimedeanFormFrame.cpp ArchimedeanLayouts.cpp ArchimedeanSceneTopic.cpp ArchimedeanLists.cpp)
# The creation of the plane details sheet, which reads the plane and sphere windows.
kv_widgets(PlaneDetailsWindowFill.cpp)
