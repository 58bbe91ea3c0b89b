# Widget-free files of the transformations: the image objects and their
# provenance, and the translation's geometry.
kv_model(ImageObjects.cpp Translation.cpp)
