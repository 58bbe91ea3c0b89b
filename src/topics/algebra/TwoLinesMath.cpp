/*
 * Turns points and slopes into two lines y = m x + c and words the results as positioned, coloured
 * texts. TwoLinesOf comes first, and its result goes into TwoLinesTexts together with the lists of
 * an analysis done elsewhere. Nothing is drawn here and no state is kept between calls. Vertical
 * lines have no slope, so they carry 10000 in its place, and the texts recognise them by their
 * point coordinates instead.
 */
#include "topics/algebra/TwoLinesMath.h"

#include <cmath>
#include <numbers>

#include "core/formula/FormulaEngine.h"

namespace kv {

namespace {

// Also serves as a comparison: values with the same three-decimal text count as equal, so what is
// shown and what is decided agree. For example, 2.0001 and 2.0003 both give 2.000.
QString T(long double v) { return FixedText(v, 12, 3); }

// Both coordinates have to be closer than 0.001; points that share only x or only y still define a
// line.
bool Coincide(long double xa, long double ya, long double xb, long double yb) {
    return std::fabs(xa - xb) < 0.001L && std::fabs(ya - yb) < 0.001L;
}

const QStringList kNone;
// A missing list reads as an empty one, so callers need no null test. The reference stays valid
// because kNone lives as long as the program.
const QStringList& Lines(const QStringList* list) { return list ? *list : kNone; }

}  // namespace

// The test is for exact equality and avoids a division by zero. A vertical line through (2, 1) and
// (2, 5) gets the slope 10000, and TwoLinesOf then finds c = 1 - 20000 = -19999.
long double TwoPointSlope(long double x1, long double y1, long double x2, long double y2) {
    if (x2 == x1) return 10000;
    return (y2 - y1) / (x2 - x1);
}

// Gives the acute angle in degrees. Slopes 1 and 0 give atan(1) = 45; slopes 0.5 and -2 have the
// product -1, where the quotient would divide by zero, so 90 is returned directly.
long double IntersectionAngle(long double m1, long double m2) {
    if (m1 * m2 + 1 == 0) return 90;
    return std::atan(std::fabs((m1 - m2) / (1 + m1 * m2))) * 180 / std::numbers::pi_v<long double>;
}

// Takes the vertical gap at x and multiplies it by the cosine of the second line's angle. For y =
// x and y = x + 2 the gap is 2 and the distance 2 * cos 45° = 1.414. For equal slopes, the choice
// of x makes no difference.
long double ParallelDistance(long double m1, long double c1, long double m2, long double c2, long double x) {
    return std::fabs(std::cos(std::atan(m2)) * ((m1 * x + c1) - (m2 * x + c2)));
}

TwoLines TwoLinesOf(const TwoLinesInput& in) {
    TwoLines lines;
    const long double* x = in.x;
    const long double* y = in.y;
    switch (in.variant) {
        case TwoLinesVariant::Slopes:
            lines.points = 2;
            lines.m1 = in.slope1;
            lines.m2 = in.slope2;
            lines.c1 = y[1] - lines.m1 * x[1];
            lines.c2 = y[2] - lines.m2 * x[2];
            lines.firstLineIsSecondQuadratic = true;
            break;
        case TwoLinesVariant::SlopeAndTwoPoints:
            lines.points = 3;
            lines.m1 = in.slope1;
            lines.c1 = y[1] - lines.m1 * x[1];
            lines.m2 = TwoPointSlope(x[2], y[2], x[3], y[3]);
            lines.c2 = y[2] - lines.m2 * x[2];
            break;
        case TwoLinesVariant::TwoPoints: {
            lines.points = 4;
            const bool first = Coincide(x[1], y[1], x[2], y[2]);
            const bool second = Coincide(x[3], y[3], x[4], y[4]);
            if (first || second) {
                lines.undefined = true;
                if (first) lines.messages.push_back({20, 20, QStringLiteral("None straight line defined through points P1 and P2")});
                if (second) lines.messages.push_back({20, 20, QStringLiteral("None straight line defined through points P3 and P4")});
                // Returns before the slopes and constants are computed, so callers have to test
                // undefined before using them.
                return lines;
            }
            lines.m1 = TwoPointSlope(x[1], y[1], x[2], y[2]);
            lines.c1 = y[1] - lines.m1 * x[1];
            lines.m2 = TwoPointSlope(x[3], y[3], x[4], y[4]);
            lines.c2 = y[3] - lines.m2 * x[3];
            break;
        }
    }
    return lines;
}

std::vector<TwoLinesText> TwoLinesTexts(const TwoLinesInput& in, const TwoLines& l, const TwoLinesAnalysis& a) {
    std::vector<TwoLinesText> out;
    const long double* x = in.x;
    const long double* y = in.y;
    const auto put = [&out](int px, int py, const QString& text, bool blue) { out.push_back({{px, py, text}, blue}); };
    const QStringList& cut = Lines(a.intersections);
    const QStringList& first = Lines(a.firstFunction);
    const QStringList& second = Lines(a.secondFunction);
    const long double theta = IntersectionAngle(l.m1, l.m2);
    const QString angle = QStringLiteral("Intersection angle = ") + T(theta) + QStringLiteral(" °");
    const QString parallel = QStringLiteral("Straight lines are parallel");
    const QString distance = QStringLiteral("Distance between straight lines d = ");

    // The rows under the lines in the variants A and B.
    const auto relationRows = [&] {
        // Slopes 1 and 1 give the parallel row at 180 and the distance at 200; slopes 1 and 0 give
        // the listed intersection at 180 and the angle, 45°, at 200. An empty list leaves out the
        // intersection and parallel rows.
        if (!cut.isEmpty()) {
            if (std::fabs(l.m2 - l.m1) > 0.001L) {
                put(20, 180, cut.at(0), false);
            } else {
                put(20, 180, parallel, false);
                put(20, 200, distance + T(ParallelDistance(l.m1, l.c1, l.m2, l.c2, x[1])), false);
            }
        }
        if (T(l.m1) != T(l.m2)) put(20, 200, angle, false);
    };

    if (in.variant == TwoLinesVariant::Slopes) {
        // Line 1 is the second quadratic, so its lines are those of the second function.
        put(20, 20, l.m1 == 0 ? QStringLiteral("y = ") + T(y[1]) : QStringLiteral("f1(x) = ") + a.secondQuadratic, false);
        for (int i = 0; i < 2 && i < second.size(); ++i) put(20, 40 + 20 * i, second.at(i), false);
        put(20, 100, l.m2 == 0 ? QStringLiteral("y = ") + T(y[2]) : QStringLiteral("f2(x) = ") + a.firstQuadratic, true);
        for (int i = 0; i < 2 && i < first.size(); ++i) put(20, 120 + 20 * i, first.at(i), true);
        relationRows();
        return out;
    }
    if (in.variant == TwoLinesVariant::SlopeAndTwoPoints) {
        put(20, 20, l.m1 == 0 ? QStringLiteral("y = ") + T(y[1]) : QStringLiteral("f1(x) = ") + a.firstQuadratic, false);
        for (int i = 0; i < 2 && i < first.size(); ++i) put(20, 40 + 20 * i, first.at(i), false);
        // A vertical second line is recognised by its x coordinates as shown, not by its slope,
        // and keeps only the first row of its function.
        if (T(x[2]) == T(x[3])) {
            put(20, 100, QStringLiteral("x = ") + T(x[3]), true);
            if (!second.isEmpty()) put(20, 120, second.at(0), true);
        } else {
            const bool horizontal = T(y[2]) == T(y[3]);
            put(20, 100, horizontal ? QStringLiteral("y = ") + T(y[3]) : QStringLiteral("f2(x) = ") + a.secondQuadratic,
                true);
            if (!horizontal) {
                for (int i = 0; i < 2 && i < second.size(); ++i) put(20, 120 + 20 * i, second.at(i), true);
            } else if (second.size() > 1) {
                put(20, 120, second.at(1), true);
            }
        }
        relationRows();
        return out;
    }

    // Variant C: fixed headers, then rows on a counter.
    const bool horizontal1 = T(y[1]) == T(y[2]), vertical1 = T(x[1]) == T(x[2]);
    const bool horizontal2 = T(y[3]) == T(y[4]), vertical2 = T(x[3]) == T(x[4]);
    const auto header = [&](int py, bool horizontal, bool vertical, long double px, long double pyv,
                            const QString& name, const QString& quadratic, bool blue) {
        if (horizontal) put(20, py, QStringLiteral("y = ") + T(pyv), blue);
        else if (vertical) put(20, py, QStringLiteral("x = ") + T(px), blue);
        else put(20, py, name + quadratic, blue);
    };
    header(20, horizontal1, vertical1, x[1], y[1], QStringLiteral("f1(x) = "), a.firstQuadratic, false);
    header(100, horizontal2, vertical2, x[3], y[3], QStringLiteral("f2(x) = "), a.secondQuadratic, true);
    int n = 0;
    // The counter becomes a height: n = 1 gives 40, one row under the first header at 20.
    const auto row = [&n] { return 20 * n + 20; };
    const auto functionRows = [&](const QStringList& list, bool horizontal, bool vertical, long double px,
                                  long double pyv, bool blue) {
        for (int i = 0; i < list.size(); ++i) {
            // Advances for each entry, even when a horizontal or vertical line writes only its
            // first row, so the space taken depends on the length of the list.
            ++n;
            if (!vertical && !horizontal) {
                put(20, row(), list.at(i), blue);
            } else if (i == 0) {
                if (horizontal)
                    put(20, row(), QStringLiteral("Intersection point with y-axis :  (") + T(0) + QStringLiteral(" / ") +
                                        T(pyv) + u')', blue);
                if (vertical)
                    put(20, row(), QStringLiteral("Intersection point with x-axis :  (") + T(px) + QStringLiteral(" / ") +
                                        T(0) + u')', blue);
            }
        }
    };
    functionRows(first, horizontal1, vertical1, x[1], y[1], false);
    ++n;
    functionRows(second, horizontal2, vertical2, x[3], y[3], true);
    ++n;
    // Two horizontal lines are settled from their y values alone and return here, so their
    // distance appears even when the intersection list is empty.
    if (horizontal1 && horizontal2) {
        put(20, row(), parallel, false);
        ++n;
        put(20, row(), distance + T(std::fabs(y[1] - y[3])), false);
        return out;
    }
    for (int i = 0; i < cut.size(); ++i) {
        ++n;
        long double th = theta;
        if ((horizontal1 && vertical2) || (horizontal2 && vertical1)) th = 90;
        const QString angleRow = QStringLiteral("Intersection angle = ") + T(th) + QStringLiteral(" °");
        if (vertical1 && vertical2) {
            put(20, row(), parallel, false);
            ++n;
            put(20, row(), distance + T(std::fabs(x[1] - x[3])), false);
            break;
        }
        if (T(l.m1) == T(l.m2)) {
            put(20, row(), parallel, false);
            ++n;
            put(20, row(), distance + T(ParallelDistance(l.m1, l.c1, l.m2, l.c2, x[1])), false);
            break;
        }
        if (th != 90) {
            put(20, row(), cut.at(i), false);
            // Each intersection gets its row, but the angle is the same for the pair of lines and
            // follows only the first.
            if (i == 0) {
                ++n;
                put(20, row(), angleRow, false);
            }
            continue;
        }
        if (horizontal1)
            put(20, row(), QStringLiteral("Intersection point IP (") + T(x[3]) + QStringLiteral(" / ") + T(y[1]) + u')',
                false);
        if (horizontal2)
            put(20, row(), QStringLiteral("Intersection point IP (") + T(x[2]) + QStringLiteral(" / ") + T(y[3]) + u')',
                false);
        ++n;
        put(20, row(), angleRow, false);
        break;
    }
    return out;
}

}  // namespace kv
