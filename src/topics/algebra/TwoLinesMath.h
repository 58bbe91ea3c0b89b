// Two straight lines and their intersection: each line through a point with a
// set slope or through two points, handed to the parabola-line analysis as
// the two quadratic functions, and the texts the figure writes from what that
// analysis returns. Values and texts only; no widgets.
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "topics/geometry/graph-topics/LineFormsMath.h"

namespace kv {

// A: both lines through a point with a slope (P1, P2); B: line 1 with a slope
// through P1, line 2 through P2 and P3; C: line 1 through P1 and P2, line 2
// through P3 and P4.
enum class TwoLinesVariant : std::uint8_t { Slopes, SlopeAndTwoPoints, TwoPoints };

struct TwoLinesInput {
    TwoLinesVariant variant = TwoLinesVariant::Slopes;
    long double x[5] = {}, y[5] = {};      // P1 .. P4 at [1] .. [4]
    long double slope1 = 0.1L, slope2 = -0.2L;
};

struct TwoLines {
    // Variant C with P1 = P2 or P3 = P4: only these messages, and the redraw ends.
    bool undefined = false;
    std::vector<FigureText> messages;
    long double m1 = 0, c1 = 0, m2 = 0, c2 = 0;   // y = m x + c of line 1 and line 2
    // Line 1 is handed over as the second quadratic in variant A, as the
    // first in B and C.
    bool firstLineIsSecondQuadratic = false;
    int points = 2;                                // the points the variant uses
};
TwoLines TwoLinesOf(const TwoLinesInput& in);

// The slope of the line through two points; 10000 when they lie one above
// the other.
long double TwoPointSlope(long double x1, long double y1, long double x2, long double y2);
// The intersection angle in degrees: 90 when m1 * m2 = -1, else
// atan(|(m1 - m2) / (1 + m1 * m2)|).
long double IntersectionAngle(long double m1, long double m2);
// The distance of the parallels, measured at x.
long double ParallelDistance(long double m1, long double c1, long double m2, long double c2, long double x);

// A result text and whether it belongs to line 2 (blue) or not (black).
struct TwoLinesText {
    FigureText text;
    bool blue = false;
};
// What the analysis returned: the intersection lines and the lines of its
// first and second function (null: missing), and the texts of the two
// quadratic functions.
struct TwoLinesAnalysis {
    const QStringList* intersections = nullptr;
    const QStringList* firstFunction = nullptr;
    const QStringList* secondFunction = nullptr;
    QString firstQuadratic, secondQuadratic;
};
std::vector<TwoLinesText> TwoLinesTexts(const TwoLinesInput& in, const TwoLines& lines, const TwoLinesAnalysis& a);

}  // namespace kv
