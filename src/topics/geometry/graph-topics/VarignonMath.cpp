/*
 * Computes the midpoints, angles and areas of the Varignon figure and formats them as rows of
 * text. The same measuring function serves the quadrilateral and the parallelogram, both given as
 * 1-based corner arrays. It writes into values owned by the caller, so these must outlive a call
 * if earlier results are to be kept.
 */
#include "topics/geometry/graph-topics/VarignonMath.h"

#include <QString>
#include <cmath>
#include <numbers>

#include "core/formula/FormulaEngine.h"
#include "core/formula/FormulaText.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

QString Number(long double v) { return FixedText(v, 12, 3); }

long double Distance(AxisPoint p, AxisPoint q) { return std::hypot(p.x - q.x, p.y - q.y); }

// Takes five rows, 20 pixels apart: from top = 120 the angles stand at 120 to 180 and the area at
// 200.
void AngleAndAreaLines(std::vector<FigureText>& lines, int top, const VarignonAngles& v) {
    const char* names[] = {nullptr, "Angle P2-P1-P4 = ", "Angle P1-P2-P3 = ", "Angle P2-P3-P4 = ", "Angle P1-P4-P3 = "};
    for (int k = 1; k <= 4; ++k)
        lines.push_back({20, top + 20 * (k - 1), QLatin1String(names[k]) + Number(v.angle[k]) + QStringLiteral(" °")});
    lines.push_back({20, top + 80, QStringLiteral("Area = ") + Number(v.area) + QStringLiteral(" SU")});
}

void PointLines(std::vector<FigureText>& lines, int top, const char* name, const AxisPoint (&p)[5]) {
    for (int k = 1; k <= 4; ++k)
        lines.push_back({20, top + 20 * (k - 1), QStringLiteral("Point ") + QLatin1String(name) + IntToStr(k) +
                                                     QStringLiteral(" (") + Number(p[k].x) + QStringLiteral(" / ") +
                                                     Number(p[k].y) + u')'});
}

}  // namespace

void VarignonMidpoints(const AxisPoint (&p)[5], AxisPoint (&m)[5]) {
    const auto mid = [](AxisPoint a, AxisPoint b) { return AxisPoint{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
    // Slot 0 is not a corner; it is only given a defined value.
    m[0] = {};
    m[1] = mid(p[1], p[2]);
    m[2] = mid(p[2], p[3]);
    m[3] = mid(p[3], p[4]);
    m[4] = mid(p[1], p[4]);
}

void MeasureVarignonFigure(const AxisPoint (&q)[5], VarignonAngles& v) {
    const long double a = Distance(q[1], q[2]), b = Distance(q[2], q[3]);
    const long double c = Distance(q[3], q[4]), d = Distance(q[4], q[1]);
    const long double e = Distance(q[1], q[3]), f = Distance(q[2], q[4]);
    const long double degrees = 180 / kPi;
    // Each angle from its opposite diagonal and its two sides.
    const struct {
        // The empty first entry keeps the table 1-based, in step with v.angle.
        long double diagonal, s1, s2;
    } corners[] = {{}, {f, a, d}, {e, a, b}, {f, c, b}, {e, c, d}};
    for (int k = 1; k <= 4; ++k) {
        const auto& [diagonal, s1, s2] = corners[k];
        // If P2 and P3 coincide, b is 0: the angle at P1 is still renewed, the other three keep
        // their values.
        if (s1 == 0 || s2 == 0) break;
        // In a unit square f * f is 2, so the quotient is 0 and the angle 90 degrees. At a flat
        // corner the quotient is -1, and rounding could push it out of the range of the arc
        // cosine, hence the clamp.
        v.angle[k] = ClampedArcCos((diagonal * diagonal - s1 * s1 - s2 * s2) / (-2 * s1 * s2)) * degrees;
    }
    const long double s = (a + b + c + d) / 2;
    const long double psi = (v.angle[1] + v.angle[3]) / 2 / degrees;
    // For a unit square s is 2, the first product 1 and the cosine 0, which gives area 1. If a
    // side is 0, the second product vanishes, so angles kept from an earlier measure do not affect
    // the area.
    const long double radicand = (s - a) * (s - b) * (s - c) * (s - d) - a * b * c * d * std::cos(psi) * std::cos(psi);
    if (radicand >= 0) v.area = std::sqrt(radicand);
}

std::vector<FigureText> VarignonResultTexts(const AxisPoint (&p)[5], const VarignonAngles& quadrilateral,
                                            const AxisPoint (&m)[5], const VarignonAngles& parallelogram) {
    // The tops passed below must leave room for each block: four point rows from 40 end at 100,
    // before the angles at 120.
    std::vector<FigureText> lines{{20, 20, QStringLiteral("Quadrilateral:")}};
    PointLines(lines, 40, "P", p);
    AngleAndAreaLines(lines, 120, quadrilateral);
    lines.push_back({20, 250, QStringLiteral("Parallelogram:")});
    PointLines(lines, 270, "MP", m);
    AngleAndAreaLines(lines, 350, parallelogram);
    return lines;
}

}  // namespace kv
