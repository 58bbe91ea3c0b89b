// Working values of the graph window's mouse code: the grabbed point, the
// zoom rectangle and the figure values of the interactive topics' dragging.
#pragma once
#include <cstdint>

namespace kv {

inline constinit std::int32_t GrabbedPoint = 0;   // number of the point being dragged, 0 none
inline constinit std::uint8_t ZoomRectState = 0;  // 1 while the mouse zoom rectangle is dragged
inline constinit std::uint8_t PickerHit = 0;      // the last press hit a picker; cleared at every press
// The paint-box corner where the left-button rectangle started, and its moving corner.
inline constinit std::int32_t MouseRectStartX = 0, MouseRectStartY = 0, MouseRectEndX = 0, MouseRectEndY = 0;
// Extents of the topic figure taken at every press while the pickers are on.
inline constinit double FigureRefX = 0, FigureRefY = 0;

inline constinit double FigureSizeA = 0, FigureSizeB = 0, FigureSizeC = 0;
inline constinit double FigureShiftA = 0, FigureShiftB = 0;
inline constinit double MouseFigureA = 0, MouseFigureB = 0;
inline constinit double WorkVectorY = 0;
// The two points of "Measuring with value inputs", in world units, and 1 from
// the opening of their dialog until an accepted OK sets it to 0.
inline constinit double MeasurePoint1X = 0, MeasurePoint1Y = 0, MeasurePoint2X = 0, MeasurePoint2Y = 0;
inline constinit std::uint8_t MeasureInputFormOpen = 0;
inline constinit double PointGapA = 0, PointGapB = 0;      // pixel gaps
inline constinit std::uint8_t PointOrderA = 0, PointOrderB = 0;

}  // namespace kv
