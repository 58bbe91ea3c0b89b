# The widget-free scene builders of the 3D window.
kv_model(ExplicitSurface.cpp LineScene.cpp PlanePolygon.cpp)
# The sphere meshes and points.
kv_model(SphereScenes.cpp)
# The solids of rotation of the 3D integrals.
kv_model(RotationSolid.cpp)
# The parametric surface lattice and the implicit function lattice.
kv_model(ParametricSurface.cpp ImplicitLattice.cpp)
# The parametric space curves and the self-built lines and points.
kv_model(ParamCurves.cpp SelfbuildLinesPoints.cpp)
