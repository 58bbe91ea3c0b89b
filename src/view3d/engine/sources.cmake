# The widget-free 3D scene engine: segment store, set-up, projection,
# renderers and the description block.
kv_model(SegmentStore.cpp EngineSetup.cpp Projection.cpp SceneLegend.cpp VectorRenderers.cpp)
kv_model(ObjectRenderer.cpp)
# The sphere and regular polyhedra arrays and the polyhedron face fill.
kv_model(RegularPolyhedronFill.cpp SolidSceneArrays.cpp)
