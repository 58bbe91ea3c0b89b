// The calculations of the "Right-angled triangle" window without its
// controls: the triangle from two of its nine measures (right angle at C),
// then its derived measures and the centres of its circles.
#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace kv {

// The nine measures, in the order the window reads its edits.
enum RightTriangleMeasure : std::uint8_t {
    kRightLegA,         // a = BC
    kRightLegB,         // b = CA
    kRightHypotenuse,   // c = AB
    kRightAltitude,     // h, from C onto c
    kRightSegmentP,     // p = a^2 / c, next to a
    kRightSegmentQ,     // q = b^2 / c, next to b
    kRightAlpha,        // angle at A, degrees
    kRightBeta,         // angle at B, degrees
    kRightArea,         // A
    kRightMeasureCount
};

// The stored values. They outlive every calculation: a value not given
// keeps the result of the previous one.
struct RightTriangleValues {
    std::array<double, kRightMeasureCount> V{};
    double& operator[](RightTriangleMeasure m) { return V[m]; }
    double operator[](RightTriangleMeasure m) const { return V[m]; }
};

enum class RightTriangleOutcome : std::uint8_t {
    Solved,
    TooFew,          // fewer than two given (message 95)
    TooMany,         // more than two given (message 96)
    AngleSum,        // alpha + beta of 180 or more (message 97)
    BothAngles,      // alpha and beta given: infinitely many triangles (message 98)
    NoResult,        // a floating-point fault while solving (message 99)
};

// Derived measures and the centres, as the window shows them.
struct RightTriangleMeasures {
    double Perimeter = 0, Inradius = 0, Circumradius = 0;
    double MedianA = 0, MedianB = 0, MedianC = 0;          // from A, B, C
    double BisectorA = 0, BisectorB = 0, BisectorC = 0;    // from A, B, C
    double ExradiusA = 0, ExradiusB = 0, ExradiusC = 0;
    // Point texts of the centres; empty when the construction faulted before them.
    QString Incentre, Circumcentre, ExcentreA, ExcentreB, ExcentreC;
};

// Solves the triangle: `given` holds the values of the edits that have text.
// Given values are stored first; each computed value is stored at once, so
// a fault leaves those computed before it. A solved triangle also gets its
// measures and centres (a fault in their first stage counts as NoResult).
RightTriangleOutcome SolveRightTriangle(const std::array<std::optional<double>, kRightMeasureCount>& given,
                                        RightTriangleValues& stored, RightTriangleMeasures& measures);

// Perimeter, radii, medians, bisectors and exradii (throws a MathError on a
// fault), then the centres: the incentre, the circumcentre and the three
// excircle centres, whose faults are swallowed (what follows is skipped).
// Writes the shared half perimeter and excircle centre variables.
void ComputeRightTriangleMeasures(const RightTriangleValues& v, RightTriangleMeasures& out);

// A vertex of a triangle placed in the plane (y upwards).
struct TriangleVertex {
    long double x = 0, y = 0;
};

// The texts of a triangle's centres: "(x/y)", the in- and circumcentre with
// precision 4, the excentres opposite A, B and C with precision 12.
struct TriangleCentreTexts {
    QString Incentre, Circumcentre, ExcentreA, ExcentreB, ExcentreC;
};

// Constructs the incentre, the circumcentre and the three excentres of the
// triangle A B C with sides a = |BC|, b = |CA|, c = |AB| from its bisector
// and perpendicular lines. Writes the shared half perimeter and excircle
// centre variables (x and the negated y). A fault ends the construction
// silently: the texts not reached stay empty.
void ConstructTriangleCentres(TriangleVertex A, TriangleVertex B, TriangleVertex C, long double a, long double b,
                              long double c, TriangleCentreTexts& out);

// The side the other segment of the hypotenuse has when one segment k and the area are given.
long double OtherHypotenuseSegment(long double k, long double area);

}  // namespace kv
