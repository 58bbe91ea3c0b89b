/*
 * Turns three known elements of a triangle, or three vertices, into all six elements and then into
 * the derived measures. Element input is counted and screened, then matched to an entry of a case
 * table, which writes the missing elements straight into the caller's array, later steps reading
 * what earlier ones stored. Vertex input becomes side lengths first and angles after. Both paths
 * end in the same measure step, which needs all six elements set. Math faults travel as exceptions
 * and become NoResult, while a fault of the placement leaves just the centres and exradii out.
 */
#include "topics/geometry/GeneralTriangleMath.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "core/formula/FormulaText.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Error.h"

namespace kv {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kToRadians = kPi / 180;
constexpr long double kToDegrees = 180 / kPi;
// The angle sum still accepted: typed angles carry three decimals.
constexpr long double kAngleSumLimit = 180.001L;

long double Sqr(long double x) { return x * x; }
long double SinD(long double deg) { return std::sin(deg * kToRadians); }
long double CosD(long double deg) { return std::cos(deg * kToRadians); }
long double TanD(long double deg) { return CheckFinite(std::tan(deg * kToRadians)); }

// The arc sine and arc cosine in degrees; an argument beyond 1 has no angle.
long double ArcSinD(long double x) {
    // Written as a negated <= so that NaN is refused too: a comparison with NaN is false, and the
    // negation turns that into the throw.
    if (!(std::fabs(x) <= 1)) throw InvalidOpError(QStringLiteral("Invalid floating point operation"));
    return std::asin(x) * kToDegrees;
}
long double ArcCosD(long double x) {
    if (!(std::fabs(x) <= 1)) throw InvalidOpError(QStringLiteral("Invalid floating point operation"));
    return std::acos(x) * kToDegrees;
}
long double ClampedArcCosD(long double x) { return ClampedArcCos(x) * kToDegrees; }

// The elements under their names; each computed value is stored at once.
struct Solver {
    GeneralTriangleElements& e;
    long double a() const { return e[kSideA]; }
    long double b() const { return e[kSideB]; }
    long double c() const { return e[kSideC]; }
    long double alpha() const { return e[kAlpha]; }
    long double beta() const { return e[kBeta]; }
    long double gamma() const { return e[kGamma]; }
    // The value is narrowed to double as it is stored, so the following step computes with the
    // rounded one. The range test comes before the cast because converting a long double beyond
    // the range of double is undefined in C++.
    void Set(GeneralTriangleElement k, long double x) {
        const long double checked = CheckFinite(x);
        if (std::fabs(checked) > static_cast<long double>(std::numeric_limits<double>::max()))
            throw OverflowError(QStringLiteral("Floating point overflow"));
        e[k] = static_cast<double>(checked);
    }
    // The side opposite an angle by the law of cosines from the two others.
    long double Cosines(long double u, long double w, long double angle) const {
        return CheckedSqrt(Sqr(u) + Sqr(w) - 2 * u * w * CosD(angle));
    }
};

struct Case {
    GeneralTriangleElement first, second, third;
    void (*solve)(Solver& s);
};

// The cases in the order they are tried; the three angles have none.
const Case kCases[] = {
    {kSideA, kSideB, kSideC, [](Solver& s) {
         // For sides 3, 4, 5 alpha is acos(32 / 40) = 36.87, beta acos(18 / 30) = 53.13 and gamma
         // the remaining 90. Sides that break the triangle inequality give a quotient beyond 1 in
         // magnitude here; the measures then meet them as a negative product under a root.
         s.Set(kAlpha, ClampedArcCosD(CheckedDiv(Sqr(s.b()) + Sqr(s.c()) - Sqr(s.a()), 2 * s.b() * s.c())));
         s.Set(kBeta, ClampedArcCosD(CheckedDiv(Sqr(s.a()) + Sqr(s.c()) - Sqr(s.b()), 2 * s.a() * s.c())));
         s.Set(kGamma, 180 - s.alpha() - s.beta());
     }},
    {kSideA, kSideB, kAlpha, [](Solver& s) {
         // The arc sine does not exceed 90, so of two possible triangles the one with the acute
         // beta is taken: a = 5, b = 8, alpha = 30 gives sin beta = 0.8 and beta = 53.13, not
         // 126.87. A side a too short to reach, such as 3, gives 1.33 and the throw in ArcSinD.
         s.Set(kBeta, ArcSinD(CheckedDiv(s.b() * SinD(s.alpha()), s.a())));
         s.Set(kGamma, 180 - s.alpha() - s.beta());
         s.Set(kSideC, CheckedDiv(s.a() * SinD(s.gamma()), SinD(s.alpha())));
     }},
    {kSideA, kSideB, kBeta, [](Solver& s) {
         // A sine a hair above 1 from the rounding of the inputs is the right angle.
         const long double q = CheckedDiv(s.a() * SinD(s.beta()), s.b());
         // 1.0000005 becomes 90 here, while 1.00001 still goes to ArcSinD and throws.
         s.Set(kAlpha, q > 1 && q < 1.000001L ? 90 : ArcSinD(q));
         s.Set(kGamma, 180 - s.alpha() - s.beta());
         s.Set(kSideC, CheckedDiv(s.a() * SinD(s.gamma()), SinD(s.alpha())));
     }},
    {kSideA, kSideB, kGamma, [](Solver& s) {
         // The side must come first: the quotient for alpha reads c as just stored. The arc cosine
         // covers 0 to 180, so an obtuse alpha is found without a choice between two solutions.
         s.Set(kSideC, s.Cosines(s.a(), s.b(), s.gamma()));
         s.Set(kAlpha, ArcCosD(CheckedDiv(Sqr(s.b()) + Sqr(s.c()) - Sqr(s.a()), 2 * s.b() * s.c())));
         s.Set(kBeta, 180 - s.alpha() - s.gamma());
     }},
    {kSideB, kSideC, kAlpha, [](Solver& s) {
         s.Set(kSideA, s.Cosines(s.b(), s.c(), s.alpha()));
         s.Set(kBeta, ArcCosD(CheckedDiv(Sqr(s.a()) + Sqr(s.c()) - Sqr(s.b()), 2 * s.a() * s.c())));
         s.Set(kGamma, 180 - s.beta() - s.alpha());
     }},
    {kSideB, kSideC, kBeta, [](Solver& s) {
         s.Set(kGamma, ArcSinD(CheckedDiv(s.c() * SinD(s.beta()), s.b())));
         s.Set(kAlpha, 180 - s.beta() - s.gamma());
         s.Set(kSideA, s.Cosines(s.b(), s.c(), s.alpha()));
     }},
    {kSideB, kSideC, kGamma, [](Solver& s) {
         s.Set(kBeta, ArcSinD(CheckedDiv(s.b() * SinD(s.gamma()), s.c())));
         s.Set(kAlpha, 180 - s.beta() - s.gamma());
         s.Set(kSideA, s.Cosines(s.b(), s.c(), s.alpha()));
     }},
    {kSideA, kSideC, kAlpha, [](Solver& s) {
         s.Set(kGamma, ArcSinD(CheckedDiv(s.c() * SinD(s.alpha()), s.a())));
         s.Set(kBeta, 180 - s.alpha() - s.gamma());
         s.Set(kSideB, s.Cosines(s.a(), s.c(), s.beta()));
     }},
    {kSideA, kSideC, kBeta, [](Solver& s) {
         s.Set(kSideB, s.Cosines(s.a(), s.c(), s.beta()));
         s.Set(kAlpha, ArcCosD(CheckedDiv(Sqr(s.b()) + Sqr(s.c()) - Sqr(s.a()), 2 * s.b() * s.c())));
         s.Set(kGamma, 180 - s.alpha() - s.beta());
     }},
    {kSideA, kSideC, kGamma, [](Solver& s) {
         s.Set(kAlpha, ArcSinD(CheckedDiv(s.a() * SinD(s.gamma()), s.c())));
         s.Set(kBeta, 180 - s.alpha() - s.gamma());
         s.Set(kSideB, s.Cosines(s.a(), s.c(), s.beta()));
     }},
    {kSideA, kAlpha, kBeta, [](Solver& s) {
         // With a side and two angles the law of sines carries the rest, a / sin(alpha) being the
         // common ratio: a = 5, alpha = 30, beta = 90 gives b = 10, gamma = 60 and c = 8.66.
         s.Set(kSideB, CheckedDiv(s.a() * SinD(s.beta()), SinD(s.alpha())));
         s.Set(kGamma, 180 - s.alpha() - s.beta());
         s.Set(kSideC, CheckedDiv(s.b() * SinD(s.gamma()), SinD(s.beta())));
     }},
    {kSideA, kAlpha, kGamma, [](Solver& s) {
         s.Set(kBeta, 180 - s.alpha() - s.gamma());
         s.Set(kSideB, CheckedDiv(s.a() * SinD(s.beta()), SinD(s.alpha())));
         s.Set(kSideC, CheckedDiv(s.b() * SinD(s.gamma()), SinD(s.beta())));
     }},
    {kSideA, kBeta, kGamma, [](Solver& s) {
         s.Set(kAlpha, 180 - s.beta() - s.gamma());
         s.Set(kSideB, CheckedDiv(s.a() * SinD(s.beta()), SinD(s.alpha())));
         s.Set(kSideC, CheckedDiv(s.b() * SinD(s.gamma()), SinD(s.beta())));
     }},
    {kSideB, kAlpha, kBeta, [](Solver& s) {
         s.Set(kGamma, 180 - s.beta() - s.alpha());
         s.Set(kSideC, CheckedDiv(s.b() * SinD(s.gamma()), SinD(s.beta())));
         s.Set(kSideA, CheckedDiv(s.b() * SinD(s.alpha()), SinD(s.beta())));
     }},
    {kSideB, kAlpha, kGamma, [](Solver& s) {
         s.Set(kBeta, 180 - s.gamma() - s.alpha());
         s.Set(kSideC, CheckedDiv(s.b() * SinD(s.gamma()), SinD(s.beta())));
         s.Set(kSideA, CheckedDiv(s.b() * SinD(s.alpha()), SinD(s.beta())));
     }},
    {kSideB, kBeta, kGamma, [](Solver& s) {
         s.Set(kAlpha, 180 - s.beta() - s.gamma());
         s.Set(kSideA, CheckedDiv(s.b() * SinD(s.alpha()), SinD(s.beta())));
         s.Set(kSideC, CheckedDiv(s.b() * SinD(s.gamma()), SinD(s.beta())));
     }},
    {kSideC, kAlpha, kBeta, [](Solver& s) {
         s.Set(kGamma, 180 - s.beta() - s.alpha());
         // b is the stepping stone: it is derived from c, and a is then derived from b, so these
         // two lines cannot be swapped.
         s.Set(kSideB, CheckedDiv(s.c() * SinD(s.beta()), SinD(s.gamma())));
         s.Set(kSideA, CheckedDiv(s.b() * SinD(s.alpha()), SinD(s.beta())));
     }},
    {kSideC, kAlpha, kGamma, [](Solver& s) {
         s.Set(kBeta, 180 - s.alpha() - s.gamma());
         s.Set(kSideB, CheckedDiv(s.c() * SinD(s.beta()), SinD(s.gamma())));
         s.Set(kSideA, CheckedDiv(s.b() * SinD(s.alpha()), SinD(s.beta())));
     }},
    {kSideC, kBeta, kGamma, [](Solver& s) {
         s.Set(kAlpha, 180 - s.beta() - s.gamma());
         s.Set(kSideB, CheckedDiv(s.c() * SinD(s.beta()), SinD(s.gamma())));
         s.Set(kSideA, CheckedDiv(s.b() * SinD(s.alpha()), SinD(s.beta())));
     }},
};

}  // namespace

void ComputeTriangleMeasures(const GeneralTriangleElements& e, GeneralTriangleMeasures& out,
                             const std::optional<std::pair<std::array<double, 3>, std::array<double, 3>>>& points) {
    const long double a = e[kSideA], b = e[kSideB], c = e[kSideC];
    const long double alpha = e[kAlpha], beta = e[kBeta], gamma = e[kGamma];
    auto store = [](double& target, long double x) { target = static_cast<double>(CheckFinite(x)); };

    // A fault among the measures reaches the caller: the elements hold no triangle.
    store(out.Area, b * c * SinD(alpha) / 2);
    store(out.Perimeter, a + b + c);
    const long double s = (a + b + c) / 2;
    // With sides 3, 4, 5 s is 6, the inradius sqrt(3 * 2 * 1 / 6) = 1 and the circumradius 60 / (4
    // * 6) = 2.5. When one side is longer than the other two together, exactly one factor is
    // negative and so is the value under the root.
    store(out.Inradius, CheckedSqrt(CheckedDiv((s - a) * (s - b) * (s - c), s)));
    store(out.Circumradius, CheckedDiv(a * b * c, 4 * CheckedSqrt(s * (s - a) * (s - b) * (s - c))));
    store(out.Median[0], CheckedSqrt(2 * (Sqr(b) + Sqr(c)) - Sqr(a)) / 2);
    store(out.Median[1], CheckedSqrt(2 * (Sqr(a) + Sqr(c)) - Sqr(b)) / 2);
    store(out.Median[2], CheckedSqrt(2 * (Sqr(a) + Sqr(b)) - Sqr(c)) / 2);
    store(out.Bisector[0], CosD(alpha / 2) * CheckedDiv(2 * b * c, b + c));
    store(out.Bisector[1], CosD(beta / 2) * CheckedDiv(2 * a * c, a + c));
    store(out.Bisector[2], CosD(gamma / 2) * CheckedDiv(2 * a * b, a + b));
    store(out.Altitude[0], c * SinD(beta));
    store(out.Altitude[1], c * SinD(alpha));
    store(out.Altitude[2], b * SinD(alpha));

    // The placement and the centres: a fault ends them without a message.
    out.Centres = {};
    out.Exradius = {};
    try {
        if (points) {
            out.X = points->first;
            out.Y = points->second;
        } else {
            const long double hc = out.Altitude[2];
            // C stands hc / tan(alpha) along the x axis from A: for 3, 4, 5 that is 2.4 / 0.75 =
            // 3.2, at height 2.4. An obtuse alpha has a negative tangent and puts C to the left of
            // A.
            out.X = {0, static_cast<double>(c), static_cast<double>(CheckFinite(CheckedDiv(hc, TanD(alpha))))};
            out.Y = {0, 0, static_cast<double>(hc)};
        }
    } catch (const MathError&) {
        // A normal return, so the solving function still reports Solved, with the centres and
        // exradii left empty.
        return;
    }
    ConstructTriangleCentres({out.X[0], out.Y[0]}, {out.X[1], out.Y[1]}, {out.X[2], out.Y[2]}, a, b, c, out.Centres);
    // An empty ExcentreB text is the sign that the construction did not get through; the exradii
    // then stay unset.
    if (out.Centres.ExcentreB.isEmpty()) return;
    // The exradii from the area by the angle at C; a radius whose
    // denominator is exactly zero is 0.
    const long double area = a * b * SinD(gamma) / 2;
    const long double sides[] = {a, b, c};
    for (std::size_t k = 0; k < 3; ++k) {
        const long double d = s - sides[k];
        // For 3, 4, 5 the area 6 over 3, 2 and 1 gives the exradii 2, 3 and 6. A result that is
        // not finite leaves its optional empty.
        const long double r = d == 0 ? 0 : area / d;
        if (std::isfinite(r)) out.Exradius[k] = static_cast<double>(r);
    }
}

GeneralTriangleOutcome SolveTriangleByElements(const std::array<std::optional<double>, kElementCount>& given,
                                               GeneralTriangleElements& elements, GeneralTriangleMeasures& measures) {
    // Cleared before the checks, so a refused count leaves zeros, and angles that were not given
    // add nothing to the sum below.
    elements = {};
    int count = 0;
    for (const auto& g : given) count += g.has_value() ? 1 : 0;
    if (count < 3) return GeneralTriangleOutcome::TooFew;
    if (count > 3) return GeneralTriangleOutcome::TooMany;
    for (std::size_t k = 0; k < given.size(); ++k)
        if (given[k]) elements[k] = *given[k];
    // Tested before the three-angle case, so 90, 90, 90 reports AngleSum rather than AllAngles. It
    // also catches two angles, such as 100 and 90 beside a side.
    if (static_cast<long double>(elements[kAlpha]) + elements[kBeta] + elements[kGamma] > kAngleSumLimit)
        return GeneralTriangleOutcome::AngleSum;
    if (given[kAlpha] && given[kBeta] && given[kGamma]) return GeneralTriangleOutcome::AllAngles;
    // Exactly three elements are given here, so at most one entry can match: six elements form 20
    // triples, and the table holds 19, leaving out the three angles.
    for (const Case& k : kCases) {
        if (!given[k.first] || !given[k.second] || !given[k.third]) continue;
        try {
            Solver solver{elements};
            k.solve(solver);
            // Kept inside the try: elements that could be computed but form no triangle fail here
            // and become NoResult, while the elements array stays filled.
            ComputeTriangleMeasures(elements, measures);
        } catch (const MathError&) {
            return GeneralTriangleOutcome::NoResult;
        }
        return GeneralTriangleOutcome::Solved;
    }
    return GeneralTriangleOutcome::NoResult;   // not reached: every three but the angles have a case
}

GeneralTriangleOutcome SolveTriangleByPoints(const std::array<double, 3>& x, const std::array<double, 3>& y,
                                             GeneralTriangleElements& elements, GeneralTriangleMeasures& measures) {
    try {
        Solver s{elements};
        // The coordinates are widened before the subtraction, and hypot avoids overflow in the
        // squares. A (0, 0), B (5, 0), C (3.2, 2.4) gives a = hypot(1.8, 2.4) = 3, b = 4 and c =
        // 5.
        s.Set(kSideA, std::hypot(static_cast<long double>(x[1]) - x[2], static_cast<long double>(y[1]) - y[2]));
        s.Set(kSideB, std::hypot(static_cast<long double>(x[0]) - x[2], static_cast<long double>(y[0]) - y[2]));
        s.Set(kSideC, std::hypot(static_cast<long double>(x[0]) - x[1], static_cast<long double>(y[0]) - y[1]));
        s.Set(kAlpha, ClampedArcCosD(CheckedDiv(Sqr(s.b()) + Sqr(s.c()) - Sqr(s.a()), 2 * s.b() * s.c())));
        s.Set(kBeta, ClampedArcCosD(CheckedDiv(Sqr(s.a()) + Sqr(s.c()) - Sqr(s.b()), 2 * s.a() * s.c())));
        s.Set(kGamma, 180 - s.alpha() - s.beta());
        ComputeTriangleMeasures(elements, measures, std::pair{x, y});
    } catch (const MathError&) {
        return GeneralTriangleOutcome::NoResult;
    }
    return GeneralTriangleOutcome::Solved;
}

}  // namespace kv
