# Widget-free files of the transformations: the image objects and their
# provenance, and the geometry of the translation, the rotation and the
# reflections.
kv_model(ImageObjects.cpp LineReflection.cpp PointReflection.cpp ReflectionGeometry.cpp Rotation.cpp Translation.cpp)
