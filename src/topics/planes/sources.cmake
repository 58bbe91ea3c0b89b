# The widget-free geometry of the plane topics: the view-cube cut, the plane
# scenes and the intersection of two planes.
kv_model(PlaneClip.cpp PlaneGeometry.cpp PlanePair.cpp)
