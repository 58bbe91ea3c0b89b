# The widget-free files of the spatial construction: records, store, files,
# scene geometry and the transformations.
kv_model(ObjectStore.cpp SceneFiles.cpp ObjectsScene.cpp ObjectGeometry.cpp ObjectTransforms.cpp
         ObjectListText.cpp ObjectCharacters3D.cpp)
