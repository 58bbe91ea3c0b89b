/*
 * Computes lengths, angles and the sum of plane vectors and turns them into positioned text rows
 * and labels, without drawing anything. The chain rows and point labels share one number format,
 * and the rows also report where the painter must put its key lines. No state is kept between
 * calls.
 */
#include "topics/vectors/VectorChainMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/formula/FormulaEngine.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

QString F(long double v) { return FixedText(v, 12, 3); }

// Accepts either decimal separator, since the formatted text may carry a comma or a point.
bool ShowsZero(const QString& text) { return text == QStringLiteral("0,000") || text == QStringLiteral("0.000"); }

QString AngleText(PlanePoint a, PlanePoint b) {
    // The rounded text decides, not the value: a vector of length 0.0003 reads as zero and gets
    // the angle 0, because its direction would mean nothing beside a shown length of zero.
    return ShowsZero(F(VectorLength(a, b))) ? F(0) : F(VectorAngleDegrees(a, b));
}

}  // namespace

long double VectorLength(PlanePoint a, PlanePoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

long double VectorAngleDegrees(PlanePoint a, PlanePoint b) {
    const long double length = VectorLength(a, b);
    // The divisor replaces a zero length to avoid 0/0, and the clamp keeps rounding from pushing
    // the quotient past 1, where acos gives NaN.
    const long double c = std::clamp((a.x - b.x) / (length == 0 ? 1E-10L : length), -1.0L, 1.0L);
    const long double pi = std::numbers::pi_v<long double>;
    // The cosine is that of the reversed vector, hence the turn by pi. From (0, 0) to (1, 1) acos
    // gives 135 degrees and the result is 180 - 135 = 45; straight down gives 90 + 180 = 270.
    const long double angle = a.y < b.y ? pi - std::acos(c) : std::acos(c) + pi;
    return angle * 180 / pi;
}

VectorChainRows VectorChainTexts(const std::vector<PlanePoint>& points) {
    VectorChainRows rows;
    auto row = [&rows](int r, const QString& text) { rows.texts.push_back({20, 20 + 15 * r, text}); };
    const int n = static_cast<int>(points.size());
    // Each vector takes two rows and leaves a third blank: P2 - P3 (k = 2) uses rows 3 and 4, at y
    // = 65 and 80.
    for (int k = 1; k < n; ++k) {
        const PlanePoint a = points[static_cast<std::size_t>(k - 1)], b = points[static_cast<std::size_t>(k)];
        const QString name = QStringLiteral("P") + IntToStr(k) + QStringLiteral(" - P") + IntToStr(k + 1);
        row(3 * (k - 1), QStringLiteral("Angle vector ") + name + QStringLiteral(":  ") + AngleText(a, b) +
                             QStringLiteral(" °"));
        row(3 * (k - 1) + 1, QStringLiteral("Abs. value vector ") + name + QStringLiteral(":  ") + F(VectorLength(a, b)));
    }
    if (n > 2) {
        const PlanePoint a = points.front(), b = points.back();
        // Three points give r = 6: the resultant stands in rows 7 and 8, the key in rows 10 and
        // 11, so the key positions are 170 and 185.
        const int r = 3 * (n - 1);
        row(r + 1, QStringLiteral("Angle resultant: ") + AngleText(a, b) + QStringLiteral(" °"));
        row(r + 2, QStringLiteral("Abs. value resultant: ") + F(VectorLength(a, b)));
        row(r + 4, QStringLiteral("Vector:"));
        row(r + 5, QStringLiteral("Resultant:"));
        rows.vectorKeyY = 20 + 15 * (r + 4);
        rows.resultantKeyY = 20 + 15 * (r + 5);
    }
    return rows;
}

QString VectorPointLabel(int k, PlanePoint p, bool coordinates) {
    QString text = QStringLiteral("P") + IntToStr(k);
    if (coordinates) text += QStringLiteral(" (") + F(p.x) + QStringLiteral(" / ") + F(p.y) + u')';
    return text;
}

PlanePoint ResultantOf(PlanePoint p1, PlanePoint p2) { return {p1.x + p2.x, p1.y + p2.y}; }

std::vector<FigureText> ResultantTexts(PlanePoint p1, PlanePoint p2) {
    const PlanePoint s = ResultantOf(p1, p2);
    auto point = [](const char* name, PlanePoint p) {
        return QStringLiteral("Point ") + QString::fromLatin1(name) + QStringLiteral(" (") + F(p.x) +
               QStringLiteral(" / ") + F(p.y) + u')';
    };
    // The rows start at 60 because PaintResultant puts its legend at 20 and 40.
    return {{20, 60, point("P1", p1)},
            {20, 80, point("P2", p2)},
            {20, 100, point("S", s)},
            {20, 120, QStringLiteral("Line segm. 0P1 (1. vector) : ") + F(std::hypot(p1.x, p1.y))},
            {20, 140, QStringLiteral("Line segm. 0P2 (2. vector) : ") + F(std::hypot(p2.x, p2.y))},
            {20, 160, QStringLiteral("Abs. value of resultant : ") + F(std::hypot(s.x, s.y))}};
}

}  // namespace kv
