# The widget-free files of the 3D window: its settings in Graph.ini.
kv_model(Graph3DSettings.cpp)
kv_model(ViewControls.cpp)
