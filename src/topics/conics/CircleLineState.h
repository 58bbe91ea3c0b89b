// Values of the circle - straight line - point topic that its window, its
// mouse figure, the graph painters and the legends share. The window's
// calculation and the mouse figure's construction write them; the painters
// and legends only read them.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "graph2d/state/ReflectionLine.h"

namespace kv {

// Circle C1: centre and radius.
inline constinit long double CircleLineCentreX = 0, CircleLineCentreY = 0, CircleLineRadius = 0;
// Point P and its distance from the centre of C1.
inline constinit long double CircleLinePointX = 0, CircleLinePointY = 0, CircleLinePointDistance = 0;
// Touch points B1 and B2 of the tangents from P to C1.
inline constinit long double CircleLineTouch1X = 0, CircleLineTouch1Y = 0;
inline constinit long double CircleLineTouch2X = 0, CircleLineTouch2Y = 0;
// Straight line g as two of its points: x1, x2, y1, y2.
inline constinit std::array<long double, 4> CircleLineLineValues{};
// Intersection points IP1, IP2 of g and C1: IP1x, IP2x, IP1y, IP2y.
inline constinit std::array<long double, 4> CircleLineLineCuts{};
// 1 when the x values (NoCut1) or the y values (NoCut2) of the cuts of g and C1
// have no real solution.
inline constinit std::uint8_t CircleLineNoCut1 = 0, CircleLineNoCut2 = 0;
// Distance from the centre of C1 to the one cut point that could be computed.
inline constinit long double CircleLineChord = 0;
// Circle C2 and the distance of the two centres.
inline constinit long double CircleLineCentre2X = 0, CircleLineCentre2Y = 0, CircleLineRadius2 = 0;
inline constinit long double CircleLineCentreDistance = 0;
// r1², r2², centre x and y of C1, centre x and y of C2.
inline constinit std::array<long double, 6> CircleLineInputs{};
// Intersection points S1, S2 of C1 and C2: x1, x2, y1, y2.
inline constinit std::array<long double, 4> CirclesCutPoints{};
// 1 when the first or the second intersection point of the circles could not
// be computed; both 1: the circles do not cut (or are identical).
inline constinit std::uint8_t CirclesNoCut1 = 0, CirclesNoCut2 = 0;
// 1 when the last calculation of the window ended without a message: only
// then does its Graph button open the graph window.
inline constinit std::uint8_t CircleLineResultValid = 0;
// What the figure holds besides C1: the point P, the straight line g, C2.
inline constinit std::uint8_t CircleLineShowPoint = 0, CircleLineShowLine = 0, CircleLineShowCircle2 = 0;

// The chordale of the two circles: CircleLineChordalePoints (ReflectionLine.h).

// What the mouse figure hands its construction: circle C1 (centre and squared
// radius), the point P the tangents start from, circle C2, and the straight
// line g as two points or as a point and a direction.
inline constinit double CircleC1X = 0, CircleC1Y = 0, CircleC1RadiusSq = 0;
inline constinit double TangentPointX = 0, TangentPointY = 0;
inline constinit double CircleC2X = 0, CircleC2Y = 0, CircleC2RadiusSq = 0;
inline constinit double ConstructionLineX1 = 0, ConstructionLineY1 = 0, ConstructionLineX2 = 0,
                        ConstructionLineY2 = 0;
// How g is given: a point and a direction, or two points (this one wins).
inline constinit std::uint8_t IllustrationLineDirMode = 0, IllustrationLineTwoPointMode = 0;
// Which parts of the mouse figure are shown: the point with its tangents, the
// second circle.
inline constinit std::uint8_t IllustrationPointMode = 0, IllustrationCircleMode = 0;
// How the mouse figure draws: point marks, names on the marks, the chordale.
inline constinit std::uint8_t IllustrationShowPoints = 0, IllustrationShowLabels = 0, IllustrationShowChordale = 0;
// C1 as X^2 + Y^2 + D*X + E*Y + F = 0.
inline constinit double CircleC1CoefD = 0, CircleC1CoefE = 0, CircleC1CoefF = 0;
// The result texts of the construction: the tangents t1 and t2, the touch
// points B1 and B2, the cuts of g with C1 and of C1 with C2. Empty when there
// is nothing to show.
inline constinit QString TangentT1Text{}, TangentT2Text{}, TouchPointB1Text{}, TouchPointB2Text{};
inline constinit QString LineCutText{}, CirclesCutText{};

}  // namespace kv
