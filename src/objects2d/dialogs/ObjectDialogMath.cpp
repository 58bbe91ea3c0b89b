// The computations of the point, line and circle dialogs.
#include "objects2d/dialogs/ObjectDialogMath.h"

#include <cmath>

namespace kv {

int PenStyleBoxItem(std::uint8_t penStyle, std::uint8_t penWidth) {
    switch (penStyle) {
    case 0: return penWidth == 1 ? 0 : 4;
    case 1: return 1;
    case 2: return 3;
    case 3: return 2;
    default: return -1;
    }
}

void PenOfStyleBoxItem(int item, std::uint8_t& penStyle, std::uint8_t& penWidth) {
    // Items 2 and 3 show dash-dot and dotted, whose style numbers are 3 and 2.
    static constexpr std::uint8_t kStyles[kPenStyleBoxItems] = {0, 1, 3, 2, 0};
    penWidth = 1;
    if (item < 0 || item >= kPenStyleBoxItems) return;
    penStyle = kStyles[item];
    if (item == 4) penWidth = 2;
}

namespace {
constexpr int kBrushStyles[kBrushStyleBoxItems] = {0, 2, 3, 5, 4, 6, 7};
}

int BrushStyleOfBoxItem(int item) {
    return item >= 0 && item < kBrushStyleBoxItems ? kBrushStyles[item] : -1;
}

int BrushStyleBoxItem(std::uint8_t brushStyle) {
    for (int item = 0; item < kBrushStyleBoxItems; ++item)
        if (kBrushStyles[item] == brushStyle) return item;
    return 0;
}

bool LineThroughPointsDefined(double x1, double y1, double x2, double y2) {
    return !(x1 == x2 && y1 == y2);
}

SlopeLinePoints PointsOfSlopeForm(double m, double b) {
    const long double lm = m, lb = b;
    return {1.0, static_cast<double>(lm * 1 + lb), 2.0, static_cast<double>(lm * 2 + lb)};
}

namespace {

// A perpendicular bisector: through (X, Y); vertical, horizontal or with slope M.
struct Bisector {
    enum class Direction : std::uint8_t { Vertical, Horizontal, Oblique } Dir;
    long double X, Y, M;
};

// The bisector of the segment from (ax, ay) to (bx, by); empty for a segment
// of two equal points.
std::optional<Bisector> BisectorOf(long double ax, long double ay, long double bx, long double by) {
    const long double mx = (ax + bx) / 2, my = (ay + by) / 2;
    if (ax == bx && ay == by) return std::nullopt;
    if (ay == by) return Bisector{Bisector::Direction::Vertical, mx, my, 0};
    if (ax == bx) return Bisector{Bisector::Direction::Horizontal, mx, my, 0};
    return Bisector{Bisector::Direction::Oblique, mx, my, -(bx - ax) / (by - ay)};
}

// Where two bisectors meet; empty when they are parallel.
std::optional<std::pair<long double, long double>> Meet(const Bisector& a, const Bisector& b) {
    using D = Bisector::Direction;
    if (a.Dir == b.Dir && a.Dir != D::Oblique) return std::nullopt;
    if (a.Dir == D::Vertical && b.Dir == D::Horizontal) return std::pair{a.X, b.Y};
    if (a.Dir == D::Horizontal && b.Dir == D::Vertical) return std::pair{b.X, a.Y};
    if (a.Dir == D::Vertical) return std::pair{a.X, b.Y + b.M * (a.X - b.X)};
    if (b.Dir == D::Vertical) return std::pair{b.X, a.Y + a.M * (b.X - a.X)};
    if (a.Dir == D::Horizontal) return std::pair{b.X + (a.Y - b.Y) / b.M, a.Y};
    if (b.Dir == D::Horizontal) return std::pair{a.X + (b.Y - a.Y) / a.M, b.Y};
    if (a.M == b.M) return std::nullopt;
    const long double x = (b.Y - b.M * b.X - (a.Y - a.M * a.X)) / (a.M - b.M);
    return std::pair{x, a.Y + a.M * (x - a.X)};
}

}  // namespace

std::optional<CircleValues> CircleThroughThreePoints(double x1, double y1, double x2, double y2, double x3,
                                                     double y3) {
    const long double lx1 = x1, ly1 = y1, lx2 = x2, ly2 = y2, lx3 = x3, ly3 = y3;
    // Exactly collinear points (two or three equal ones among them) define no circle.
    const long double cross = (lx2 - lx1) * (ly3 - ly1) - (ly2 - ly1) * (lx3 - lx1);
    if (cross == 0) return std::nullopt;
    const auto bisector13 = BisectorOf(lx1, ly1, lx3, ly3);
    const auto bisector23 = BisectorOf(lx2, ly2, lx3, ly3);
    if (!bisector13 || !bisector23) return std::nullopt;
    const auto centre = Meet(*bisector13, *bisector23);
    if (!centre) return std::nullopt;
    const long double a = std::hypot(lx2 - lx1, ly2 - ly1);
    const long double b = std::hypot(lx3 - lx2, ly3 - ly2);
    const long double c = std::hypot(lx3 - lx1, ly3 - ly1);
    // The triangle's area, taken from the cross product of two sides: the
    // same value as Heron's formula, without its loss of digits in flat triangles.
    const long double area = std::fabs(cross) / 2;
    const long double radius = std::fabs(a * b * c / (4 * area));
    const CircleValues result{static_cast<double>(centre->first), static_cast<double>(centre->second),
                              static_cast<double>(radius)};
    if (!std::isfinite(result.CentreX) || !std::isfinite(result.CentreY) || !std::isfinite(result.Radius))
        return std::nullopt;
    return result;
}

std::optional<EquationCircle> CircleOfEquation(double a, double b, double c) {
    const long double cx = -static_cast<long double>(a) / 2, cy = -static_cast<long double>(b) / 2;
    const long double rSquare = cx * cx + cy * cy + c;
    if (rSquare < 0) return std::nullopt;
    if (a == 0 && b == 0 && c == 0) return std::nullopt;
    const double stored = static_cast<double>(rSquare);
    return EquationCircle{static_cast<double>(cx), static_cast<double>(cy), stored, std::sqrt(stored)};
}

}  // namespace kv
