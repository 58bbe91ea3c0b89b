# The files here that use widgets (directly or through the widget layer of the
# platform and the form helpers); every other file here goes to kv_model.
kv_widgets(
  Construction3DEntry.cpp ObjectDialog3D.cpp ObjectDialogs3D.cpp ObjectPropertiesListing.cpp
  ObjectWindows3D.cpp ObjectsSceneTopic.cpp OperationWindow3D.cpp TransformDialogs3D.cpp SpaceToolsWindow.cpp SpaceObjectAnalysisWindow.cpp SpaceDeleteObjectsDialog.cpp
  SpaceObjectOperationsWindow.cpp SpaceDeleteBlocksDialog.cpp SpaceBlockOperationsWindow.cpp
)
