# The widget-free texts and fill steps of the plane details sheet.
kv_model(PlaneDetailsFill.cpp PlanePanel.cpp)
