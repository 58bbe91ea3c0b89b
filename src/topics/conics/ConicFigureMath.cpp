/*
 * Turns the topic points of a dragged conic into the numbers and texts its figure is drawn from.
 * FigureValuesOf reduces the points to a centre or vertex, half axes or a signed parabola factor,
 * and a flag telling whether the conic is large enough to compute with. The curve points, foci,
 * heading rows and row gates are then derived from that one struct. LineFigureOf builds on it for
 * a conic about the origin with a straight line, and its result feeds the intersections and the
 * line's text. The code here holds no state of its own, so a caller builds the struct anew when
 * the points have moved.
 */
#include "topics/conics/ConicFigureMath.h"

#include <cmath>

#include "core/forms/NumberFieldText.h"
#include "core/formula/FormulaEngine.h"

namespace kv {

namespace {

// In world units. A half axis or parabola factor counts as usable only when it is strictly greater
// than this.
constexpr double kDegenerate = 0.0001;

bool IsParabola(FigureConic kind) {
    return kind == FigureConic::Parabola || kind == FigureConic::ParabolaVertical;
}

QString T(double v) { return TrimmedFigureNumber(v); }

// The offset of a parametric term: nothing for 0, the number with its sign
// when negative, "+" and the number when positive.
QString Offset(double v) {
    // A negative number brings its own minus sign, so only a positive one needs the "+" to follow
    // the term before it.
    if (v == 0) return QString();
    return v < 0 ? T(v) : QStringLiteral("+") + T(v);
}

// "X^2/q", "(X-h)^2/(q)" or "(X+|h|)^2/(q)".
QString ShiftedSquare(QChar letter, double shift, double square) {
    // The sign is turned round because the shift stands inside the square: a centre at 2 with
    // square 9 gives "(X-2)^2/(9)", a centre at -2 gives "(X+2)^2/(9)".
    if (shift == 0) return QString(letter) + QStringLiteral("^2/") + T(square);
    const QString inner = shift > 0 ? QStringLiteral("-") + T(shift) : QStringLiteral("+") + T(std::fabs(shift));
    return u'(' + QString(letter) + inner + QStringLiteral(")^2/(") + T(square) + u')';
}

// "-v", "+|v|", or nothing when |v| shows as 0.
QString Shift(double v) {
    // The test is on the shown text, not on v: 0.0004 rounds to 0 at three decimals and therefore
    // leaves no shift in the bracket.
    if (T(std::fabs(v)) == QStringLiteral("0")) return QString();
    return v > 0 ? QStringLiteral("-") + T(v) : QStringLiteral("+") + T(std::fabs(v));
}

}  // namespace

// The arrays are indexed without a check, so analysedPoint must lie in 0..4. Example,
// axis-parallel ellipse: P1 (1, 5), P2 (6, 2), P3 (1, 2) give the centre (1, 2), A = |6 - 1| = 5
// and B = |5 - 2| = 3.
ConicFigureValues FigureValuesOf(FigurePlace place, FigureConic kind, const std::array<double, 5>& x,
                                 const std::array<double, 5>& y, int analysedPoint) {
    ConicFigureValues v;
    v.Kind = kind;
    v.Place = place;
    v.AnalysedX = x[static_cast<std::size_t>(analysedPoint)];
    const bool origin = place == FigurePlace::Origin;
    if (IsParabola(kind)) {
        v.CentreX = origin ? 0 : x[2];
        v.CentreY = origin ? 0 : y[2];
        // The sign is kept because it tells the side the parabola opens to: vertex x 5 and P1.x 3
        // give P = -2, open to the left.
        v.P = kind == FigureConic::ParabolaVertical ? y[1] : (origin ? x[1] : x[1] - x[2]);
        v.NonDegenerate = std::fabs(v.P) > kDegenerate;
    } else {
        v.CentreX = origin ? 0 : x[3];
        v.CentreY = origin ? 0 : y[3];
        // The half axes are measured from the centre, so CentreX and CentreY must be set before
        // them.
        v.A = std::fabs(x[2] - v.CentreX);
        v.B = std::fabs(y[1] - v.CentreY);
        v.NonDegenerate = v.A > kDegenerate && v.B > kDegenerate;
    }
    return v;
}

// Works in long double and narrows only the finished coordinates. leftBranch matters for the
// hyperbola alone; the other kinds ignore it.
ConicPoint FigureCurvePoint(const ConicFigureValues& v, long double t, bool leftBranch) {
    const long double h = v.CentreX, k = v.CentreY;
    switch (v.Kind) {
        case FigureConic::Ellipse:
            return {static_cast<double>(h + v.A * std::cos(t)), static_cast<double>(k + v.B * std::sin(t))};
        case FigureConic::Hyperbola: {
            // cosh(t) is at least 1, so no point lies closer to the centre than A horizontally.
            // Both branches share the height for the same t.
            const long double dx = v.A * std::cosh(t);
            return {static_cast<double>(leftBranch ? h - dx : h + dx), static_cast<double>(k + v.B * std::sinh(t))};
        }
        case FigureConic::Parabola:
            // Eliminating t gives (y - k)^2 = P * (x - h). With P = 2, t = 3 and the vertex at the
            // origin the point is (18, 6), and 36 = 2 * 18.
            return {static_cast<double>(h + v.P * t * t), static_cast<double>(k + v.P * t)};
        case FigureConic::ParabolaVertical:
            return {static_cast<double>(h + v.P * t), static_cast<double>(k + v.P * t * t)};
    }
    return {};
}

std::vector<ConicPoint> FigureFoci(const ConicFigureValues& v) {
    const double h = v.CentreX, k = v.CentreY;
    const double a2 = v.A * v.A, b2 = v.B * v.B;
    switch (v.Kind) {
        case FigureConic::Ellipse: {
            // The absolute value keeps the root real when B is the longer half axis. A = 5 and B =
            // 3 give c = 4, and so do A = 3 and B = 5, with the foci then above and below the
            // centre.
            const double c = std::sqrt(std::fabs(a2 - b2));
            if (v.A > v.B) return {{h + c, k}, {h - c, k}};
            if (v.A < v.B) return {{h, k - c}, {h, k + c}};
            return {};
        }
        case FigureConic::Hyperbola: {
            const double c = std::sqrt(a2 + b2);
            return {{h + c, k}, {h - c, k}};
        }
        case FigureConic::Parabola: {
            // From y^2 = P * x the focal distance is |P| / 4, so P = 8 puts the focus 2 units from
            // the vertex. For P = 0 the focus falls on the vertex.
            const double c = std::fabs(v.P) / 4;
            return {{v.P >= 0 ? h + c : h - c, k}};
        }
        case FigureConic::ParabolaVertical: {
            const double c = std::fabs(v.P) / 4;
            return {{h, v.P > 0 ? k + c : k - c}};
        }
    }
    return {};
}

QString TrimmedFigureNumber(double v) { return TrimTrailingZeros(FixedText(v, 12, 3)); }

// parameterText enters only the equation of the axis-parallel parabola; in the other cases the
// numbers come from v, so an empty text does no harm there.
std::array<QString, 3> FigureHeadingRows(const ConicFigureValues& v, const QString& parameterText) {
    const double a = v.A, b = v.B, p = v.P, h = v.CentreX, k = v.CentreY;
    const bool origin = v.Place == FigurePlace::Origin;
    switch (v.Kind) {
        case FigureConic::Ellipse:
        case FigureConic::Hyperbola: {
            const bool ellipse = v.Kind == FigureConic::Ellipse;
            const QString cos = ellipse ? QStringLiteral("*COS(K)") : QStringLiteral("*COSH(K)");
            const QString sin = ellipse ? QStringLiteral("*SIN(K)") : QStringLiteral("*SINH(K)");
            const QString heading = ellipse ? QStringLiteral("Ellipse:") : QStringLiteral("Hyperbola:");
            if (origin)
                return {heading,
                        (ellipse ? QStringLiteral("X = ") : QStringLiteral("X = +/- ")) + T(a) + cos +
                            QStringLiteral("    Y = ") + T(b) + sin,
                        QStringLiteral("X^2/(") + T(a * a) + (ellipse ? QStringLiteral(") + Y^2/ (") : QStringLiteral(") - Y^2/ (")) +
                            T(b * b) + QStringLiteral(") = 1")};
            // Offsets and shifts carry opposite signs. An ellipse with a = 3, b = 2 and centre (1,
            // -2) gets "*COS(K)+1" and "*SIN(K)-2" in the parametric row, but
            // "(X-1)^2/(9)+(Y+2)^2/(4) = 1" as equation.
            return {heading,
                    QStringLiteral("X = +/-") + T(a) + cos + Offset(h) + QStringLiteral("   Y = ") + T(b) + sin + Offset(k),
                    ShiftedSquare(u'X', h, a * a) + (ellipse ? u'+' : u'-') + ShiftedSquare(u'Y', k, b * b) +
                        QStringLiteral(" = 1")};
        }
        case FigureConic::Parabola:
            if (origin)
                return {QStringLiteral("Parabola:"),
                        QStringLiteral("X = ") + T(p) + QStringLiteral("*K^2    Y = +/- ") + T(std::fabs(p)) + QStringLiteral("*K"),
                        QStringLiteral("Y^2 = ") + T(p) + QStringLiteral("*X")};
            // The sign of the factor is written here from p, in front of parameterText. With p =
            // -4, text "4" and vertex (1, 2) the equation reads "(Y-2)^2 = - 4*(X-1)".
            return {QStringLiteral("Parabola:"),
                    QStringLiteral("X = ") + T(p) + QStringLiteral("*K^2") + Offset(h) + QStringLiteral("   Y = +/- ") +
                        T(std::fabs(p)) + QStringLiteral("*K") + Offset(k),
                    QStringLiteral("(Y") + Shift(k) + QStringLiteral(")^2 =") + (p < 0 ? QStringLiteral(" -") : QString()) +
                        u' ' + parameterText + QStringLiteral("*(X") + Shift(h) + u')'};
        case FigureConic::ParabolaVertical:
            return {QStringLiteral("Parabola:"),
                    QStringLiteral("Y = ") + T(p) + QStringLiteral("*K^2    X = +/- ") + T(std::fabs(p)) + QStringLiteral("*K"),
                    QStringLiteral("X^2 = ") + T(p) + QStringLiteral("*Y")};
    }
    return {};
}

FigureRowGates FigureGatesOf(const ConicFigureValues& v) {
    const double xA = v.AnalysedX, a = v.A;
    FigureRowGates g;
    if (v.Place == FigurePlace::Origin) {
        switch (v.Kind) {
            case FigureConic::Ellipse: g.FirstPoint = xA + a >= kDegenerate || xA - a >= kDegenerate; break;
            case FigureConic::Hyperbola: g.FirstPoint = std::fabs(xA - a) >= 0.001; break;
            default: g.FirstPoint = std::fabs(xA) >= 0.001; break;
        }
        g.Normals = std::fabs(xA) > kDegenerate;
    } else {
        // d is a distance, so both sides of the centre or vertex are treated alike.
        const double d = std::fabs(xA - v.CentreX);
        if (IsParabola(v.Kind)) {
            g.FirstPoint = d >= 0.001;
            g.Normals = d > kDegenerate;
        } else {
            // Closed at both vertices on the x direction, where the tangent is vertical: centre 1
            // and a = 3 give d = 3 for the abscissas 4 and -2.
            g.FirstPoint = std::fabs(d - a) > kDegenerate;
            g.Normals = v.Kind == FigureConic::Ellipse ? d >= 0.001 : d > kDegenerate;
        }
    }
    g.Rest = g.FirstPoint;
    return g;
}

// The conic uses P1 and P2 or, for a parabola, P1 alone, so the line starts at P3 or P2. The
// highest index read is 4, the last of the array.
ConicLineFigure LineFigureOf(FigureConic kind, const std::array<double, 5>& x, const std::array<double, 5>& y,
                             bool slopeForm, double slope) {
    ConicLineFigure f;
    f.Conic = FigureValuesOf(FigurePlace::Origin, kind, x, y, 3);
    const bool parabola = IsParabola(kind);
    const std::size_t first = parabola ? 2 : 3;
    f.First = {x[first], y[first]};
    f.Second = {x[first + 1], y[first + 1]};
    f.SlopeForm = slopeForm;
    if (slopeForm) {
        f.Line.Slope = slope;
    } else if (f.Second.X == f.First.X) {
        // Equal abscissas would divide by zero below, so this case is split off. Slope and
        // Intercept keep their defaults, and readers must test Vertical before using them.
        f.Line.Vertical = true;
        f.Line.X = f.First.X;
        return f;
    } else {
        f.Line.Slope = (f.Second.Y - f.First.Y) / (f.Second.X - f.First.X);
    }
    // The line is made to pass through the first point: (1, 5) and (3, 9) give slope 2 and
    // intercept 5 - 2 * 1 = 3.
    f.Line.Intercept = f.First.Y - f.Line.Slope * f.First.X;
    return f;
}

LineIntersection LineFigureIntersections(const ConicLineFigure& f) {
    // Leaves before the squares are formed from half axes or a factor near zero.
    if (!f.Conic.NonDegenerate) return {};
    AxisConic conic;
    switch (f.Conic.Kind) {
        case FigureConic::Ellipse:
        case FigureConic::Hyperbola:
            conic.Kind = f.Conic.Kind == FigureConic::Ellipse ? ConicKind::Ellipse : ConicKind::Hyperbola;
            conic.A2 = f.Conic.A * f.Conic.A;
            conic.B2 = f.Conic.B * f.Conic.B;
            break;
        case FigureConic::Parabola:
        case FigureConic::ParabolaVertical:
            // y^2 = p*x (x^2 = p*y) is the parabola of parameter p/2.
            conic.Kind = ConicKind::Parabola;
            conic.Q = f.Conic.P / 2;
            conic.Vertical = f.Conic.Kind == FigureConic::ParabolaVertical;
            break;
    }
    return IntersectLine(conic, f.Line);
}

QString LineFigureLineText(const ConicLineFigure& f) {
    if (!f.SlopeForm)
        return QStringLiteral("Straight line through P1(") + T(f.First.X) + QStringLiteral(" / ") + T(f.First.Y) +
               QStringLiteral(")  P2(") + T(f.Second.X) + QStringLiteral(" / ") + T(f.Second.Y) + u')';
    // For a negative intercept the number supplies the sign itself: slope 2 with -3 is written
    // "2*X-3", with 3 it is "2*X+3".
    const double c = f.Line.Intercept;
    return QStringLiteral("Straight line : Y = ") + T(f.Line.Slope) + (c >= 0 ? QStringLiteral("*X+") : QStringLiteral("*X")) +
           T(c);
}

}  // namespace kv
