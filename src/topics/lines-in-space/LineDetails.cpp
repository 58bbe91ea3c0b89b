#include "topics/lines-in-space/LineDetails.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

#include "core/formula/FormulaText.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

using L = LineLabel;

constexpr const char* kBases[kLineLabelCount] = {"X1",  "Y1",  "Z1",  "X2",    "Y2",   "Z2",    "A_X",
                                                 "A_Y", "A_Z", "B_X", "B_Y",   "B_Z",  "Alpha", "Beta",
                                                 "Gamma", "SX", "SY", "SZ", "Ursprung", "Strecke"};

// -0 and the binary rest of a zero (below 1e-12) print as 0.
double Plain(double v) { return std::abs(v) < 1e-12 ? 0.0 : v; }

// A computed number: fixed-point with `precision` and three decimals on the
// visible sheet, the compact result text in the hidden twins.
QString Number(const LineTexts& t, double v, int precision) {
    if (t.Compact) return FormatResultNumber(true, Plain(v));
    const QString text = Trim(FloatToStrF(Plain(v), ffFixed, precision, 3));
    // A value that rounds to zero shows no sign.
    return text == QLatin1String("-0.000") || text == QLatin1String("-0,000") ? text.mid(1) : text;
}

// An edit's number; one beyond the range of a double is no number either.
double EditNumber(const QString& text) {
    const double v = static_cast<double>(StrToFloat(Trim(text)));
    if (!std::isfinite(v))
        throw ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(Trim(text)));
    return v;
}

// A typed coordinate: the trimmed text on the visible sheet, reformatted in the hidden twins.
QString Typed(const LineTexts& t, const QString& text) {
    if (!t.Compact) return Trim(text);
    return FormatResultNumber(true, EditNumber(text));
}

double Length(const std::array<double, 3>& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// The largest coordinate magnitude of the line's data: P, P + u and u.
double Scale(const LineNumbers& line) {
    double m = 0;
    for (int k = 0; k < 3; ++k)
        m = std::max({m, std::abs(line.P[k]), std::abs(line.P[k] + line.U[k]), std::abs(line.U[k])});
    return m;
}

}  // namespace

QString LineLabelBase(LineLabel label) { return QString::fromLatin1(kBases[static_cast<std::size_t>(label)]); }

QString LineLabelName(LineLabel label) {
    return (label == L::Strecke ? QStringLiteral("LbL_") : QStringLiteral("Lbl_")) + LineLabelBase(label);
}

LineNumbers LineNumbersOf(const LineInput& line) {
    LineNumbers n;
    for (int k = 0; k < 3; ++k) {
        n.P[k] = EditNumber(line.First[k]);
        const double second = EditNumber(line.Second[k]);
        // The sum P + u of the point-direction form is P2; u of two points is P2 - P1.
        n.U[k] = line.TwoPoints ? static_cast<double>(static_cast<long double>(second) - n.P[k]) : second;
    }
    return n;
}

std::optional<std::array<double, 3>> LineTracePoint(const LineNumbers& line, int axis) {
    const double d = line.U[axis];
    if (std::abs(d) <= 1e-12 * Scale(line)) return std::nullopt;
    const double lambda = -line.P[axis] / d;
    std::array<double, 3> s{};
    for (int k = 0; k < 3; ++k) s[k] = line.P[k] + lambda * line.U[k];
    s[axis] = 0;   // the point lies in the plane by construction
    return s;
}

std::optional<double> LineOriginDistance(const LineNumbers& line) {
    const double n = Length(line.U);
    if (n == 0) return std::nullopt;
    const std::array<double, 3> w{-line.P[0], -line.P[1], -line.P[2]};
    const std::array<double, 3> c{line.U[1] * w[2] - line.U[2] * w[1], line.U[2] * w[0] - line.U[0] * w[2],
                                  line.U[0] * w[1] - line.U[1] * w[0]};
    return Length(c) / n;
}

void FillLineTexts(LineTexts& t, const LineInput& line, LineFillState& state) {
    // The distance from the origin, guarded: a failure keeps the last distance.
    std::optional<LineNumbers> guarded;
    try {
        guarded = LineNumbersOf(line);
        if (const auto d = LineOriginDistance(*guarded)) state.Distance = *d;
    } catch (const std::exception&) {
    }
    t[L::Ursprung] = QStringLiteral("d = ") + Number(t, state.Distance, 10);

    const LineNumbers n = guarded ? *guarded : LineNumbersOf(line);
    const L point[] = {L::X1, L::Y1, L::Z1}, direction[] = {L::X2, L::Y2, L::Z2};
    const L first[] = {L::A_X, L::A_Y, L::A_Z}, second[] = {L::B_X, L::B_Y, L::B_Z};
    for (int k = 0; k < 3; ++k) {
        t[point[k]] = Typed(t, line.First[k]);
        t[first[k]] = Typed(t, line.First[k]);
        if (line.TwoPoints) {
            t[direction[k]] = Number(t, n.U[k], 12);
            t[second[k]] = Typed(t, line.Second[k]);
        } else {
            t[direction[k]] = Typed(t, line.Second[k]);
            t[second[k]] = Number(t, static_cast<double>(static_cast<long double>(n.P[k]) + n.U[k]), 12);
        }
    }
    const double length = Length(n.U);
    t[L::Strecke] = Number(t, length, 10);

    const L angles[] = {L::Alpha, L::Beta, L::Gamma};
    for (int k = 0; k < 3; ++k) {
        if (length == 0) {
            t[angles[k]] = kNoTracePoint;
            continue;
        }
        const double c = std::clamp(n.U[k] / length, -1.0, 1.0);
        t[angles[k]] = Number(t, std::acos(c) * 180 / std::numbers::pi, 10) + QStringLiteral(" \u00B0");
    }

    // The trace points in the order x-plane, z-plane, y-plane.
    const L traces[] = {L::SX, L::SY, L::SZ};
    for (L l : traces) t[l] = kNoTracePoint;
    try {
        for (int axis : {0, 2, 1}) {
            const auto s = LineTracePoint(n, axis);
            if (!s) continue;
            state.TracePoint = *s;
            t[traces[axis]] = QStringLiteral("(") + Number(t, (*s)[0], 10) + u'/' + Number(t, (*s)[1], 10) + u'/' +
                              Number(t, (*s)[2], 10) + u')';
        }
    } catch (const std::exception&) {
    }
}

}  // namespace kv
