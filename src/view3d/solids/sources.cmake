# The widget-free scene data of the polyhedra.
kv_model(ArchimedeanTables.cpp PolyhedronVertices.cpp RegularSolids.cpp)
