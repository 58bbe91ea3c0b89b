# Widget-free drawing code: primitives on a canvas and the figures' arithmetic.
kv_model(SectionSystems.cpp Primitives.cpp Arrows.cpp RegularPolygonMath.cpp AxisArrows.cpp PainterHelpers.cpp)
