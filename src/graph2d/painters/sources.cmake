# Widget-free parts of the function graph painter: tick texts, the
# coordinate system, the switch presets and the plotting loop.
kv_model(TickLabels.cpp CoordinateSystem.cpp GraphSwitchPresets.cpp PlottingLoop.cpp RightTriangleMath.cpp)
# The tangents, cuts and chordale of the circle - straight line - point figure.
kv_model(CircleLinePointMath.cpp)
# The measures of the quadrilateral and the triangle dragged with the mouse.
kv_model(MouseQuadrilateralMath.cpp MouseTriangleMath.cpp)
# The polynomial through the points of "Polynomials II".
kv_model(PolynomialsIIMath.cpp)
# The measures and result lines of the regular polygon topic.
kv_model(PolygonFigureMath.cpp)
# The sine and cosine curves of the parameter topic.
kv_model(SineCosineCurves.cpp)
# Derived curves and integral graphs of the plotting loop.
kv_model(DerivedCurves.cpp DerivedOverlays.cpp IntegralGraph.cpp)
# Result marks, marker lines and analysis points drawn before each curve.
kv_model(GraphMarks.cpp)
# The law of large numbers and the measured pairs of regression and correlation.
kv_model(StochasticsPoints.cpp)
# The stepping, points, gaps and marks of curves in parameter form.
kv_model(ParameterCurves.cpp)
# The solution curve of the first-order differential equation.
kv_model(OdeSolutionCurves.cpp)
