# The widget-free clip of straight lines to the view cube.
kv_model(LineClip.cpp)
