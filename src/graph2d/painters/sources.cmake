# Widget-free parts of the function graph painter: tick texts, the
# coordinate system, the switch presets and the plotting loop.
kv_model(TickLabels.cpp CoordinateSystem.cpp GraphSwitchPresets.cpp PlottingLoop.cpp RightTriangleMath.cpp)
