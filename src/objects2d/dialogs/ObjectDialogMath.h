// The computations of the point, line and circle dialogs, apart from their
// windows: the items of the pen-style and brush-style boxes, the check of a
// line through two points, the slope form, the circle through three points
// and the circle of a coordinate equation.
#pragma once
#include <cstdint>
#include <optional>

namespace kv {

// --- the style boxes -----------------------------------------------------------------
inline constexpr int kPenStyleBoxItems = 5;     // solid, dashed, dash-dot, dotted, thick
inline constexpr int kBrushStyleBoxItems = 7;   // solid, horizontal, vertical, backward, forward, cross, diagonal cross

// The item of the pen-style box that shows a record's pen: style 1 item 1,
// 2 item 3, 3 item 2, 0 item 0 with width 1 and item 4 with any other width;
// -1 (no item) for any other style.
int PenStyleBoxItem(std::uint8_t penStyle, std::uint8_t penWidth);
// What leaving the box on `item` writes: the width first becomes 1, then an
// item 0..4 gives its style and width; -1 or another number leaves the style.
void PenOfStyleBoxItem(int item, std::uint8_t& penStyle, std::uint8_t& penWidth);
// The brush style an item stands for (0, 2, 3, 5, 4, 6, 7), or -1 for no item.
int BrushStyleOfBoxItem(int item);
// The item of a stored brush style; 0 for a style no item stands for.
int BrushStyleBoxItem(std::uint8_t brushStyle);

// --- lines ---------------------------------------------------------------------------
// A line through two points needs two different points: false only when
// both coordinates are exactly equal.
bool LineThroughPointsDefined(double x1, double y1, double x2, double y2);

// The slope form y = m x + b kept as its points at x = 1 and x = 2,
// computed in extended precision.
struct SlopeLinePoints {
    double X1, Y1, X2, Y2;
};
SlopeLinePoints PointsOfSlopeForm(double m, double b);

// --- circles -------------------------------------------------------------------------
struct CircleValues {
    double CentreX, CentreY, Radius;
};

// The circle through three points: the centre where the perpendicular
// bisectors of P1P3 and P2P3 meet, the radius a b c / (4 F) from the
// triangle's sides and area. Empty when the points lie on one line (two or
// three equal points included) or the radius comes out not finite.
std::optional<CircleValues> CircleThroughThreePoints(double x1, double y1, double x2, double y2, double x3,
                                                     double y3);

// x^2 + y^2 + A x + B y = C, as the dialog shows it: centre (-A/2, -B/2),
// r^2 = (A/2)^2 + (B/2)^2 + C.
struct EquationCircle {
    double CentreX, CentreY, RadiusSquare, Radius;
};
// Empty when r^2 < 0 or A, B and C are all 0; r^2 = 0 otherwise gives a
// circle of radius 0.
std::optional<EquationCircle> CircleOfEquation(double a, double b, double c);

// --- the edit lock -------------------------------------------------------------------
// In the construction with auxiliary lines the defining values of an object
// stay fixed while it is derived from another object or another object of
// its kind (index 0..lastIndex, itself excepted) is derived from it.
template <class Record>
bool DefiningValuesLocked(const Record* records, std::int32_t index, std::int32_t lastIndex) {
    const Record& self = records[index];
    if (self.ParentIndex != 0 || self.IsOriginObject != 1) return true;
    for (std::int32_t i = 0; i <= lastIndex; ++i)
        if (i != index && records[i].IsOriginObject == 0 && records[i].ParentIndex == index) return true;
    return false;
}

}  // namespace kv
