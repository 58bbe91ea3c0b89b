#include "topics/conics/TouchingCirclesMath.h"

#include <cmath>
#include <numbers>

#include "core/formula/FormulaEngine.h"

namespace kv {

namespace {

CirclePoint Along(CirclePoint m, long double length, long double c, long double s) {
    return {m.x + length * c, m.y + length * s};
}

}  // namespace

QString TouchingCirclesFixed(long double v) { return FixedText(v, 12, 3); }

TouchingCircles ConstructTouchingCircles(CirclePoint m1, CirclePoint m2, int s1, int s2) {
    TouchingCircles t;
    const long double r1 = s1 / 100.0L, r2 = s2 / 100.0L;
    const long double delta = m2.x - m1.x;
    t.visible = delta != 0 && std::fabs(r1 - r2) < std::fabs(delta);
    // The angle between M1->M2 and the radius to the touch point of the upper
    // tangent; the sign of delta turns it past 90 degrees when M2 lies left of M1.
    if (t.visible) t.gamma = std::acos((r1 - r2) / delta);
    const long double c = std::cos(t.gamma), s = std::sin(t.gamma);
    t.touch = {Along(m1, r1, c, s), Along(m1, r1, c, -s), Along(m2, r2, c, s), Along(m2, r2, c, -s)};
    // The tangents from the centre of the smaller circle to the difference
    // circle around the other centre; shifted by the smaller radius along the
    // radii they become the common tangents.
    if (s2 < s1) {
        const long double d = (s1 - s2) / 100.0L;
        t.aux = {Along(m1, d, c, s), Along(m1, d, c, -s), m2, m2};
        t.differenceRadius = d;
        t.differenceAroundM1 = true;
    } else {
        const long double d = (s2 - s1) / 100.0L;
        t.aux = {m1, m1, Along(m2, d, c, s), Along(m2, d, c, -s)};
        t.differenceRadius = d;
        t.differenceAroundM1 = false;
    }
    return t;
}

QStringList TouchingCirclesTexts(const TouchingCircles& t, CirclePoint m1, CirclePoint m2, int s1, int s2) {
    const auto fixed = TouchingCirclesFixed;
    QStringList lines{
        QStringLiteral("Radius r1 = ") + FixedText(s1 / 100.0L, 12, 2),
        QStringLiteral("Radius r2 = ") + FixedText(s2 / 100.0L, 12, 2),
        QStringLiteral("Distance M1 - M2 = ") + fixed(std::fabs(m2.x - m1.x)),
        QStringLiteral("Centre point M1 (") + fixed(m1.x) + QStringLiteral(" / 0)"),
        QStringLiteral("Centre point M2 (") + fixed(m2.x) + QStringLiteral(" / 0)"),
    };
    if (!t.visible) return lines;
    const CirclePoint b1 = t.touch[0], b3 = t.touch[2];
    lines << QStringLiteral("Angle B1-M1-M2 = ") + fixed(t.gamma * 180 / std::numbers::pi_v<long double>) +
                 QStringLiteral(" °");
    lines << QStringLiteral("Line segm. B1-B3 = ") + fixed(std::hypot(b3.x - b1.x, b3.y - b1.y));
    constexpr const char16_t* kNames[] = {u"Touch point B1 (", u"Touch point B2 (", u"Touch point B3 (",
                                          u"Touch point B4 ("};
    for (std::size_t k = 0; k < 4; ++k) {
        const CirclePoint b = t.touch[k];
        lines << QString::fromUtf16(kNames[k]) + fixed(b.x) + QStringLiteral(" / ") + fixed(b.y) + u')';
    }
    return lines;
}

}  // namespace kv
