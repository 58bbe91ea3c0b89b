// Draggable points of the interactive topics: the topic points P1..P20, the
// four mouse pickers, the end points of the section topics' cutting line and
// the triangle the triangle topics show. Arrays are used 1-based where the
// points are numbered from 1.
#pragma once
#include <QPoint>
#include <array>
#include <cstdint>

namespace kv {

inline constexpr int kTopicPointCount = 20;

inline constinit std::array<double, kTopicPointCount + 1> PointX{}, PointY{};   // world coordinates of P1..P20
inline constinit std::uint8_t PointCount = 0;                                   // topic points in use
inline constinit std::array<QPoint, kTopicPointCount + 1> PointPickers{};       // their grab positions in pixels

inline constinit double PickerX1 = 0, PickerY1 = 0, PickerX2 = 0, PickerY2 = 0, PickerX3 = 0, PickerY3 = 0;
inline constinit double PickerX4 = 0, PickerY4 = 0;   // the fourth corner of the quadrilateral topic

// Pixel end points of the cutting line (entries 1..LinePickerCount).
inline constinit std::array<QPoint, kTopicPointCount + 1> LinePickers{};
inline constinit std::uint8_t LinePickerCount = 0;

// The triangle of the triangle topics: vertices, sides, two angles (degrees)
// and its corners in pixels.
inline constinit double FigureAX = 0, FigureAY = 0, FigureBX = 0, FigureBY = 0, FigureCX = 0, FigureCY = 0;
inline constinit double FigureDX = 0, FigureDY = 0;   // the fourth corner of the quadrilateral last drawn
inline constinit double TriSideA = 0, TriSideB = 0, TriSideC = 0;   // |BC|, |AC|, |AB|
// The angle at A of the last triangle drawn with altitudes (at B and C: the
// two below); the mouse measuring and the dragged circle parts leave their
// last angle in it too.
inline constinit double FigureAngleAlpha = 0;
inline constinit double FigureAngleBeta = 0, FigureAngleGamma = 0;
inline constinit std::array<QPoint, 3> TriangleFillPoints{};
// The half perimeter of the last triangle solved by the right-angled triangle
// topic or described by the object analysis.
inline constinit double TriangleHalfPerimeter = 0;

}  // namespace kv
