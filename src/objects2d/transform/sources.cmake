# Widget-free files of the transformations: the image objects and their
# provenance, and the geometry of the translation and the rotation.
kv_model(ImageObjects.cpp Rotation.cpp Translation.cpp)
