// The calculations of the conic sections (see ConicSectionMath.h).
//
// Ellipse and hyperbola are handled in one form: alpha*u^2 + beta*w^2 = 1 with
// u = x - cx, w = y - cy, alpha = 1/A2 and beta = +-1/B2. The curvature, its
// centre and the lengths at a point follow from that implicit equation, so a
// hyperbola that opens up and down is analysed like one that opens sideways.
#include "topics/conics/ConicSectionMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kv {

bool NearZero(double value, double scale) { return std::fabs(value) <= kConicTolerance * std::fabs(scale); }

namespace {

constexpr double kPi = std::numbers::pi;

// The central conic alpha*u^2 + beta*w^2 = 1.
struct CentralForm {
    double Alpha = 0, Beta = 0;
    bool Real = false;
};

CentralForm CentralOf(const AxisConic& conic) {
    CentralForm form;
    if (conic.A2 == 0 || conic.B2 == 0 || !std::isfinite(conic.A2) || !std::isfinite(conic.B2)) return form;
    form.Alpha = 1 / conic.A2;
    form.Beta = conic.Kind == ConicKind::Ellipse ? 1 / conic.B2 : -1 / conic.B2;
    // Real points: both coefficients positive (ellipse), opposite signs (hyperbola).
    form.Real = conic.Kind == ConicKind::Ellipse ? form.Alpha > 0 && form.Beta > 0 : form.Alpha * form.Beta < 0;
    return form;
}

ConicLine Sloped(double slope, ConicPoint through) {
    return {.Vertical = false, .Slope = slope, .Intercept = through.Y - slope * through.X};
}

ConicLine VerticalAt(double x) { return {.Vertical = true, .X = x}; }

}  // namespace

ConicCharacteristics CharacteristicsOf(const AxisConic& conic) {
    ConicCharacteristics out;
    const double cx = conic.CentreX, cy = conic.CentreY;
    if (conic.Kind == ConicKind::Parabola) {
        out.Real = conic.Q != 0 && std::isfinite(conic.Q);
        if (!out.Real) return out;
        out.Parameter = std::fabs(2 * conic.Q);
        out.NumericalEccentricity = 1;
        out.FocusCount = 1;
        out.DirectrixCount = 1;
        out.DirectricesHorizontal = conic.Vertical;
        if (conic.Vertical) {
            out.Foci[0] = {cx, cy + conic.Q / 2};
            out.Directrices[0] = cy - conic.Q / 2;
        } else {
            out.Foci[0] = {cx + conic.Q / 2, cy};
            out.Directrices[0] = cx - conic.Q / 2;
        }
        return out;
    }
    const CentralForm form = CentralOf(conic);
    out.Real = form.Real;
    if (!form.Real) return out;
    const double a = std::sqrt(std::fabs(conic.A2)), b = std::sqrt(std::fabs(conic.B2));
    out.HalfAxisA = a;
    out.HalfAxisB = b;
    if (conic.Kind == ConicKind::Ellipse) {
        // The chord through a focus, perpendicular to the longer axis.
        out.Parameter = 2 * std::min(a, b) * std::min(a, b) / std::max(a, b);
        const bool circle = NearZero(conic.A2 - conic.B2, conic.A2 + conic.B2);
        const double e = circle ? 0 : std::sqrt(std::fabs(conic.A2 - conic.B2));
        out.LinearEccentricity = e;
        out.NumericalEccentricity = e / std::max(a, b);
        if (circle) {
            out.FocusCount = 1;
            out.Foci[0] = {cx, cy};
            return out;
        }
        out.FocusCount = 2;
        out.DirectrixCount = 2;
        if (a >= b) {
            out.Foci = {ConicPoint{cx + e, cy}, ConicPoint{cx - e, cy}};
            out.Directrices = {cx + a * a / e, cx - a * a / e};
        } else {
            out.DirectricesHorizontal = true;
            out.Foci = {ConicPoint{cx, cy + e}, ConicPoint{cx, cy - e}};
            out.Directrices = {cy + b * b / e, cy - b * b / e};
        }
        return out;
    }
    // Hyperbola: the transverse axis lies along y when both squares are negative.
    const bool alongY = conic.A2 < 0;
    const double transverse = alongY ? b : a, conjugate = alongY ? a : b;
    const double e = std::sqrt(a * a + b * b);
    out.TransverseAlongY = alongY;
    out.Parameter = 2 * conjugate * conjugate / transverse;
    out.LinearEccentricity = e;
    out.NumericalEccentricity = e / transverse;
    out.FocusCount = 2;
    out.DirectrixCount = 2;
    out.DirectricesHorizontal = alongY;
    const double d = transverse * transverse / e;
    if (alongY) {
        out.Foci = {ConicPoint{cx, cy + e}, ConicPoint{cx, cy - e}};
        out.Directrices = {cy + d, cy - d};
    } else {
        out.Foci = {ConicPoint{cx + e, cy}, ConicPoint{cx - e, cy}};
        out.Directrices = {cx + d, cx - d};
    }
    out.HasAsymptotes = true;
    out.AsymptoteSlope = b / a;
    return out;
}

namespace {

// Solves qa*t^2 + qb*t + qc = 0 for the line parameter t: two roots, a
// double root, or none; qa is not zero.
struct QuadraticRoots {
    int Count = 0;   // 0, 1 (double), 2
    std::array<double, 2> T{};
};

QuadraticRoots SolveQuadratic(double qa, double qb, double qc) {
    QuadraticRoots r;
    const double disc = qb * qb - 4 * qa * qc;
    if (NearZero(disc, qb * qb + 4 * std::fabs(qa * qc))) {
        r.Count = 1;
        r.T = {-qb / (2 * qa), -qb / (2 * qa)};
        return r;
    }
    if (disc < 0) return r;
    const double root = std::sqrt(disc);
    // q = -(qb + sign(qb)*root)/2: q/qa and qc/q are the two roots.
    const double q = -(qb + std::copysign(root, qb)) / 2;
    const double first = q / qa, second = qc / q;
    // The root of the "+" sign, (-qb + root)/(2 qa), comes first. Which of
    // the two that is follows the sign copysign gave root above, so a qb of
    // -0 (a horizontal line) counts as negative here too.
    r.Count = 2;
    r.T = std::signbit(qb) ? std::array<double, 2>{first, second} : std::array<double, 2>{second, first};
    return r;
}

LineIntersection FromRoots(const QuadraticRoots& roots, auto pointOf) {
    LineIntersection out;
    if (roots.Count == 0) return out;
    out.Meeting = roots.Count == 1 ? LineMeeting::Tangent : LineMeeting::TwoPoints;
    out.Count = roots.Count;
    for (int k = 0; k < roots.Count; ++k) out.Points[k] = pointOf(roots.T[k]);
    return out;
}

// A vertical line x meets the conic where (y - centreY)^2 = w2: twice when
// w2 is not negative, never otherwise.
LineIntersection PointsAboveAndBelow(double x, double centreY, double w2) {
    LineIntersection out;
    if (w2 < 0) return out;
    const double s = std::sqrt(w2);
    out.Meeting = LineMeeting::TwoPoints;
    out.Count = 2;
    out.Points = {ConicPoint{x, centreY + s}, ConicPoint{x, centreY - s}};
    return out;
}

LineIntersection CentralMeetsVertical(const AxisConic& conic, const CentralForm& form, double x) {
    LineIntersection out;
    const double u = x - conic.CentreX;
    const double rest = 1 - form.Alpha * u * u;
    if (NearZero(rest, 1 + std::fabs(form.Alpha) * u * u)) {
        out.Meeting = LineMeeting::Tangent;
        out.Count = 1;
        out.Points[0] = {x, conic.CentreY};
        return out;
    }
    return PointsAboveAndBelow(x, conic.CentreY, rest / form.Beta);
}

LineIntersection ParabolaMeetsVertical(const AxisConic& conic, double x) {
    LineIntersection out;
    const double u = x - conic.CentreX;
    if (conic.Vertical) {
        out.Meeting = LineMeeting::ParallelToAxis;
        out.Count = 1;
        out.Points[0] = {x, conic.CentreY + u * u / (2 * conic.Q)};
        return out;
    }
    if (NearZero(u, std::fabs(x) + std::fabs(conic.CentreX))) {
        out.Meeting = LineMeeting::Tangent;
        out.Count = 1;
        out.Points[0] = {x, conic.CentreY};
        return out;
    }
    return PointsAboveAndBelow(x, conic.CentreY, 2 * conic.Q * u);
}

}  // namespace

LineIntersection IntersectLine(const AxisConic& conic, const ConicLine& line) {
    const double cx = conic.CentreX, cy = conic.CentreY;
    if (conic.Kind == ConicKind::Parabola) {
        if (conic.Q == 0 || !std::isfinite(conic.Q)) return {};
        if (line.Vertical) return ParabolaMeetsVertical(conic, line.X);
        const double m = line.Slope;
        // In the frame of the vertex the line is w = m*u + k.
        const double k = m * cx + line.Intercept - cy;
        const double q = conic.Q;
        if (conic.Vertical) {
            // u^2 - 2qm u - 2qk = 0
            return FromRoots(SolveQuadratic(1, -2 * q * m, -2 * q * k),
                             [&](double u) { return ConicPoint{cx + u, cy + m * u + k}; });
        }
        // m w^2 - 2q w + 2qk = 0; a line parallel to the axis (m = 0) meets once.
        if (NearZero(m * (std::fabs(k) + std::fabs(q)), 2 * q)) {
            LineIntersection out;
            out.Meeting = LineMeeting::ParallelToAxis;
            out.Count = 1;
            out.Points[0] = {cx + k * k / (2 * q), cy + k};
            return out;
        }
        return FromRoots(SolveQuadratic(m, -2 * q, 2 * q * k),
                         [&](double w) { return ConicPoint{cx + w * w / (2 * q), cy + w}; });
    }
    const CentralForm form = CentralOf(conic);
    if (!form.Real) return {};
    if (line.Vertical) return CentralMeetsVertical(conic, form, line.X);
    const double m = line.Slope;
    const double k = m * cx + line.Intercept - cy;
    const double qa = form.Alpha + form.Beta * m * m;
    const double qb = 2 * form.Beta * m * k;
    const double qc = form.Beta * k * k - 1;
    auto pointOf = [&](double u) { return ConicPoint{cx + u, cy + m * u + k}; };
    if (NearZero(qa, std::fabs(form.Alpha) + std::fabs(form.Beta) * m * m)) {
        // Parallel to an asymptote: one point, or none when the line is the asymptote.
        LineIntersection out;
        const double b = std::sqrt(std::fabs(conic.B2));
        if (NearZero(k, std::fabs(m * cx) + std::fabs(line.Intercept) + std::fabs(cy) + b)) {
            out.Meeting = LineMeeting::IsAsymptote;
            return out;
        }
        out.Meeting = LineMeeting::ParallelToAxis;
        out.Count = 1;
        out.Points[0] = pointOf(-qc / qb);
        return out;
    }
    return FromRoots(SolveQuadratic(qa, qb, qc), pointOf);
}

ConicLine TangentAt(const AxisConic& conic, ConicPoint p) {
    const double u = p.X - conic.CentreX, w = p.Y - conic.CentreY;
    if (conic.Kind == ConicKind::Parabola) {
        if (conic.Vertical) return Sloped(u / conic.Q, p);
        if (NearZero(w, std::fabs(p.Y) + std::fabs(conic.CentreY))) return VerticalAt(p.X);
        return Sloped(conic.Q / w, p);
    }
    const CentralForm form = CentralOf(conic);
    const double fx = form.Alpha * u, fy = form.Beta * w;
    if (NearZero(fy, std::fabs(fx) + std::fabs(fy))) return VerticalAt(p.X);
    return Sloped(-fx / fy, p);
}

ConicLine NormalAt(const AxisConic& conic, ConicPoint p) {
    const double u = p.X - conic.CentreX, w = p.Y - conic.CentreY;
    if (conic.Kind == ConicKind::Parabola) {
        if (conic.Vertical) {
            if (NearZero(u, std::fabs(p.X) + std::fabs(conic.CentreX))) return VerticalAt(p.X);
            return Sloped(-conic.Q / u, p);
        }
        return Sloped(-w / conic.Q, p);
    }
    const CentralForm form = CentralOf(conic);
    const double fx = form.Alpha * u, fy = form.Beta * w;
    if (NearZero(fx, std::fabs(fx) + std::fabs(fy))) return VerticalAt(p.X);
    return Sloped(fy / fx, p);
}

namespace {

double FootOnAxis(const ConicLine& line, ConicPoint p, double axisY) {
    return p.X - (p.Y - axisY) / line.Slope;
}

void EllipseArea(const AxisConic& conic, ConicAnalysis& out) {
    if (conic.Kind != ConicKind::Ellipse) return;
    const double a = std::sqrt(std::fabs(conic.A2)), b = std::sqrt(std::fabs(conic.B2));
    out.HasArea = true;
    out.Area = kPi * a * b;
    out.Perimeter = kPi / 2 * (a + b + std::sqrt(2 * (a * a + b * b)));
}

ConicAnalysis AnalyseParabola(const AxisConic& conic, double x0) {
    ConicAnalysis out;
    const double cx = conic.CentreX, cy = conic.CentreY, q = conic.Q;
    if (q == 0 || !std::isfinite(q)) return out;
    const double u = x0 - cx;
    if (conic.Vertical) {
        out.Case = AnalysisCase::OnePoint;
        out.Point1 = out.Point2 = {x0, cy + u * u / (2 * q)};
        return out;
    }
    if (NearZero(u, std::fabs(x0) + std::fabs(cx))) {
        out.Case = AnalysisCase::Vertex;
        out.Point1 = out.Point2 = {x0, cy};
        out.Tangent1 = out.Tangent2 = VerticalAt(x0);
        out.Normal1 = out.Normal2 = ConicLine{.Slope = 0, .Intercept = cy};
        out.LengthsInfinite = true;
        out.CurvatureRadius = std::fabs(q);
        out.CurvatureCentre = {cx + q, cy};
        return out;
    }
    if (2 * q * u < 0) return out;
    const double s = std::sqrt(2 * q * u);
    out.Case = AnalysisCase::Regular;
    out.Point1 = {x0, cy + s};
    out.Point2 = {x0, cy - s};
    out.Tangent1 = Sloped(q / s, out.Point1);
    out.Tangent2 = Sloped(-q / s, out.Point2);
    out.Normal1 = Sloped(-s / q, out.Point1);
    out.Normal2 = Sloped(s / q, out.Point2);
    out.Subtangent = std::fabs(2 * u);
    out.TangentLength = std::sqrt(s * s + 4 * u * u);
    out.Subnormal = std::fabs(q);
    out.NormalLength = std::sqrt(s * s + q * q);
    out.CurvatureRadius = std::pow(out.NormalLength, 3) / (q * q);
    out.CurvatureCentre = {cx + 3 * u + q, cy - s * s * s / (q * q)};
    out.TangentFootX = FootOnAxis(out.Tangent1, out.Point1, cy);
    out.NormalFootX = FootOnAxis(out.Normal1, out.Point1, cy);
    return out;
}

}  // namespace

ConicAnalysis AnalyseAt(const AxisConic& conic, double x0) {
    if (conic.Kind == ConicKind::Parabola) return AnalyseParabola(conic, x0);
    ConicAnalysis out;
    const CentralForm form = CentralOf(conic);
    if (!form.Real) return out;
    const double cx = conic.CentreX, cy = conic.CentreY;
    const double alpha = form.Alpha, beta = form.Beta;
    const double u = x0 - cx;
    const double rest = 1 - alpha * u * u;
    const bool vertex = NearZero(rest, 1 + std::fabs(alpha) * u * u);
    const double w2 = vertex ? 0 : rest / beta;
    if (w2 < 0) return out;
    const double s = std::sqrt(w2);
    out.Point1 = {x0, cy + s};
    out.Point2 = {x0, cy - s};
    // Radius and centre of curvature of alpha*u^2 + beta*w^2 = 1 at (u, s).
    out.CurvatureRadius = std::pow(alpha * alpha * u * u + beta * beta * s * s, 1.5) / std::fabs(alpha * beta);
    const double spread = 1 / alpha - 1 / beta;   // a^2 - b^2 (ellipse), a^2 + b^2 (hyperbola)
    out.CurvatureCentre = {cx + spread * alpha * alpha * u * u * u, cy - spread * beta * beta * s * s * s};
    EllipseArea(conic, out);
    if (vertex) {
        out.Case = AnalysisCase::Vertex;
        out.Point2 = out.Point1 = {x0, cy};
        out.Tangent1 = out.Tangent2 = VerticalAt(x0);
        out.Normal1 = out.Normal2 = ConicLine{.Slope = 0, .Intercept = cy};
        out.LengthsInfinite = true;
        return out;
    }
    if (NearZero(u, std::fabs(x0) + std::fabs(cx))) {
        out.Case = AnalysisCase::VerticalNormal;
        out.Tangent1 = ConicLine{.Slope = 0, .Intercept = out.Point1.Y};
        out.Tangent2 = ConicLine{.Slope = 0, .Intercept = out.Point2.Y};
        out.Normal1 = out.Normal2 = VerticalAt(cx);
        out.LengthsInfinite = true;
        return out;
    }
    out.Case = AnalysisCase::Regular;
    out.Tangent1 = Sloped(-alpha * u / (beta * s), out.Point1);
    out.Tangent2 = Sloped(alpha * u / (beta * s), out.Point2);
    out.Normal1 = Sloped(beta * s / (alpha * u), out.Point1);
    out.Normal2 = Sloped(-beta * s / (alpha * u), out.Point2);
    out.Subtangent = std::fabs(beta * s * s / (alpha * u));
    out.TangentLength = std::hypot(out.Subtangent, s);
    out.Subnormal = std::fabs(alpha * u / beta);
    out.NormalLength = std::hypot(out.Subnormal, s);
    out.TangentFootX = FootOnAxis(out.Tangent1, out.Point1, cy);
    out.NormalFootX = FootOnAxis(out.Normal1, out.Point1, cy);
    return out;
}

// --- general equation ------------------------------------------------------------------

namespace {

// A parabola in its rotated frame, where one square term is left:
// q*v^2 + other*v + lin*u + F = 0 with (u, v) = (X, Y) when the square is in
// Y, or, turned by another 90 degrees, (u, v) = (Y, -X) when it is in X.
struct ParabolaFrame {
    bool SquareInY = true;
    double Q = 0, Other = 0, Lin = 0;
};

ParabolaFrame FrameOfParabola(const GeneralConic& g) {
    ParabolaFrame p;
    p.SquareInY = std::fabs(g.YQuad) >= std::fabs(g.XQuad);
    p.Q = p.SquareInY ? g.YQuad : g.XQuad;
    p.Other = p.SquareInY ? g.YPar : -g.XPar;
    p.Lin = p.SquareInY ? g.XPar : g.YPar;
    return p;
}

// The conic in its own frame about the centre or vertex, as an axis-parallel
// conic, so that its parameter and eccentricities are those of the other
// conic windows.
AxisConic LocalConicOf(const GeneralConic& g, double squareX, double squareY) {
    AxisConic local;
    if (g.Kind == GeneralConicKind::Parabola) {
        // (v - v0)^2 = -(lin/q)*(u - u0) = 2*Q*(u - u0).
        const ParabolaFrame p = FrameOfParabola(g);
        local.Kind = ConicKind::Parabola;
        local.Q = -p.Lin / (2 * p.Q);
        return local;
    }
    local.Kind = g.Kind == GeneralConicKind::Hyperbola ? ConicKind::Hyperbola : ConicKind::Ellipse;
    local.A2 = squareX;
    local.B2 = squareY;
    return local;
}

}  // namespace

bool IsProperConic(GeneralConicKind kind) {
    return kind == GeneralConicKind::Ellipse || kind == GeneralConicKind::Circle ||
           kind == GeneralConicKind::Hyperbola || kind == GeneralConicKind::Parabola;
}

GeneralConic ClassifyGeneralConic(double a, double b, double c, double d, double e, double f) {
    GeneralConic g;
    const double A = a, B = b / 2, C = c, D = d / 2, E = e / 2, F = f;
    g.A = A;
    g.B = B;
    g.C = C;
    g.D = D;
    g.E = E;
    g.F = F;
    g.Delta = A * C * F + 2 * B * D * E - C * D * D - A * E * E - B * B * F;
    const double deltaScale = std::fabs(A * C * F) + 2 * std::fabs(B * D * E) + std::fabs(C) * D * D +
                              std::fabs(A) * E * E + B * B * std::fabs(F);
    g.QuadDet = A * C - B * B;
    const double quadScale = std::fabs(A * C) + B * B;
    g.Trace = A + C;
    g.W = std::hypot(A - C, 2 * B);
    // The eigenvalue of the larger size from the formula, the other from the
    // product Lambda1*Lambda2 = delta: no cancellation when one term dwarfs the others.
    if (A + C >= 0) {
        g.Lambda1 = (A + C + g.W) / 2;
        g.Lambda2 = g.Lambda1 != 0 ? g.QuadDet / g.Lambda1 : 0;
    } else {
        g.Lambda2 = (A + C - g.W) / 2;
        g.Lambda1 = g.QuadDet / g.Lambda2;
    }
    const bool roundQuad = NearZero(g.W, std::fabs(A) + std::fabs(C) + 2 * std::fabs(B));
    // The axis of Lambda1; a circle keeps the axes of the coordinate frame.
    const double angle = roundQuad ? 0 : std::atan2(2 * B, A - C) / 2;
    g.AngleDegrees = angle * 180 / kPi;
    g.CosAngle = std::cos(angle);
    g.SinAngle = std::sin(angle);
    const double cs = g.CosAngle, sn = g.SinAngle;
    g.DRotated = D * cs + E * sn;
    g.ERotated = E * cs - D * sn;
    g.XQuad = A * cs * cs + 2 * B * cs * sn + C * sn * sn;
    g.YQuad = A * sn * sn - 2 * B * sn * cs + C * cs * cs;
    g.XPar = 2 * D * cs + 2 * E * sn;
    g.YPar = 2 * E * cs - 2 * D * sn;

    const bool noQuadratic = A == 0 && B == 0 && C == 0;
    const bool degenerate = deltaScale == 0 || NearZero(g.Delta, deltaScale);
    const bool parabolic = quadScale == 0 || NearZero(g.QuadDet, quadScale);
    if (noQuadratic) {
        g.Kind = (D == 0 && E == 0) ? GeneralConicKind::Empty : GeneralConicKind::SingleLine;
        return g;
    }
    if (!parabolic) {
        g.CentreX = (B * E - C * D) / g.QuadDet;
        g.CentreY = (B * D - A * E) / g.QuadDet;
    }
    if (degenerate) {
        if (!parabolic) {
            g.Kind = g.QuadDet > 0 ? GeneralConicKind::Point : GeneralConicKind::IntersectingLines;
            return g;
        }
        // Two parallel lines, real, coincident or imaginary: the sum of the two
        // minors that contain the constant decides.
        const double minors = (A * F - D * D) + (C * F - E * E);
        const double minorScale = std::fabs(A * F) + D * D + std::fabs(C * F) + E * E;
        if (minorScale == 0 || NearZero(minors, minorScale)) g.Kind = GeneralConicKind::CoincidentLines;
        else g.Kind = minors < 0 ? GeneralConicKind::ParallelLines : GeneralConicKind::Empty;
        return g;
    }
    if (parabolic) {
        g.Kind = GeneralConicKind::Parabola;
        const ConicCharacteristics ch = CharacteristicsOf(LocalConicOf(g, 0, 0));
        g.Parameter = ch.Parameter;
        g.NumericalEccentricity = ch.NumericalEccentricity;
        return g;
    }
    if (g.QuadDet > 0 && g.Delta * g.Trace > 0) {
        g.Kind = GeneralConicKind::Empty;
        return g;
    }
    // Normal form Lambda1 X^2 + Lambda2 Y^2 + Delta/delta = 0 about the centre.
    g.NormalConstant = (g.Delta / g.QuadDet) / (g.Lambda1 * g.Lambda2);
    const double kx = g.NormalConstant * g.Lambda2, ky = g.NormalConstant * g.Lambda1;
    g.SemiAxisA = std::sqrt(std::fabs(kx));
    g.SemiAxisB = std::sqrt(std::fabs(ky));
    g.SignedAxisA = kx < 0 ? -g.SemiAxisA : g.SemiAxisA;
    g.SignedAxisB = ky < 0 ? -g.SemiAxisB : g.SemiAxisB;
    double squareX = std::fabs(kx), squareY = std::fabs(ky);
    if (g.QuadDet < 0) {
        g.Kind = GeneralConicKind::Hyperbola;
        // X^2 has the semi-axis square -k*Lambda2: positive where X is transverse.
        g.TransverseAlongY = kx > 0;
        // Both squares negative: the hyperbola that opens along Y.
        if (g.TransverseAlongY) {
            squareX = -squareX;
            squareY = -squareY;
        }
    } else {
        g.Kind = roundQuad ? GeneralConicKind::Circle : GeneralConicKind::Ellipse;
        // A circle has one radius, whatever rounding left in the two squares.
        if (roundQuad) squareX = squareY = (squareX + squareY) / 2;
    }
    const ConicCharacteristics ch = CharacteristicsOf(LocalConicOf(g, squareX, squareY));
    g.Parameter = ch.Parameter;
    g.LinearEccentricity = ch.LinearEccentricity;
    g.NumericalEccentricity = ch.NumericalEccentricity;
    return g;
}

GeneralConicCurve CurveOfGeneralConic(const GeneralConic& g) {
    GeneralConicCurve curve;
    curve.AngleDegrees = g.AngleDegrees;
    if (g.Kind == GeneralConicKind::Parabola) {
        // Vertex form in the parabola's frame: u - u0 = -(q/lin)*(v - v0)^2.
        const ParabolaFrame p = FrameOfParabola(g);
        const double q = p.Q, other = p.Other, lin = p.Lin;
        if (!p.SquareInY) curve.AngleDegrees += 90;
        const double v0 = -other / (2 * q);
        const double u0 = (q * v0 * v0 - g.F) / lin;
        curve.Shape = ConicCurveShape::Parabola;
        curve.XFactor = -q / lin;
        curve.YFactor = 1;
        const double a = curve.AngleDegrees * kPi / 180;
        curve.CentreX = std::cos(a) * u0 - std::sin(a) * v0;
        curve.CentreY = std::sin(a) * u0 + std::cos(a) * v0;
        return curve;
    }
    curve.CentreX = g.CentreX;
    curve.CentreY = g.CentreY;
    if (g.Kind == GeneralConicKind::Hyperbola) {
        curve.Shape = ConicCurveShape::Hyperbola;
        // The transverse half axis goes with 1/cos K; a transverse axis along
        // the rotated Y takes the frame another 90 degrees round.
        if (g.TransverseAlongY) {
            curve.AngleDegrees += 90;
            curve.XFactor = g.SignedAxisB;
            curve.YFactor = g.SignedAxisA;
        } else {
            curve.XFactor = -g.SignedAxisA;
            curve.YFactor = -g.SignedAxisB;
        }
        return curve;
    }
    curve.Shape = ConicCurveShape::Ellipse;
    curve.XFactor = g.SignedAxisA;
    curve.YFactor = g.SignedAxisB;
    return curve;
}

ConicPoint LocalPointOf(const GeneralConicCurve& curve, double k) {
    switch (curve.Shape) {
    case ConicCurveShape::Ellipse: return {curve.XFactor * std::cos(k), curve.YFactor * std::sin(k)};
    case ConicCurveShape::Hyperbola: return {curve.XFactor / std::cos(k), curve.YFactor * std::tan(k)};
    case ConicCurveShape::Parabola: return {curve.XFactor * k * k, curve.YFactor * k};
    }
    return {};
}

ConicPoint PlaceOnConic(const GeneralConicCurve& curve, ConicPoint local) {
    const double a = curve.AngleDegrees * kPi / 180;
    return {std::cos(a) * local.X - std::sin(a) * local.Y + curve.CentreX,
            std::sin(a) * local.X + std::cos(a) * local.Y + curve.CentreY};
}

}  // namespace kv
