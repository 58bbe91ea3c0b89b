// Areas, volumes, lengths, surfaces, moments and centres of mass by the
// composite Simpson rule, the input checks and the listed lines, without the
// integrals window.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "core/formula/FormulaState.h"
#include "platform/base/Error.h"
#include "support/TestHooks.h"
#include "topics/calculus/IntegralsCalc.h"

namespace kv {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kSkip = -1;   // no closed form checked for this quantity

ExplicitIntegrals Explicit(const char* f1, const char* f2, long double x1, long double x2, int position = 250) {
    ExplicitIntegrals r;
    EXPECT_TRUE(IntegrateExplicit(QString::fromLatin1(f1), QString::fromLatin1(f2), x1, x2, position, {}, r));
    return r;
}

PolarIntegrals Polar(const char* term, long double w1, long double w2, int position = 500) {
    PolarIntegrals r;
    EXPECT_TRUE(IntegratePolar(QString::fromLatin1(term), w1, w2, position, {}, r));
    return r;
}

void ExpectNear(const char* what, long double actual, double expected, double tolerance) {
    if (expected == kSkip) return;
    EXPECT_NEAR(static_cast<double>(actual), expected, tolerance) << what;
}

// Slopes come from forward differences with step 0.005: quantities built on
// them are exact only for straight lines, otherwise close to 0.005.
TEST(IntegralsOfOneFunction, ClosedFormsOfSchoolFunctions) {
    struct Case {
        const char* f;
        double x1, x2;
        double areaAbs, areaOriented, volX, volY, length, surface, momentX, momentY;
        double tolerance;
        bool signChange;
    };
    const double r2 = std::sqrt(2.0), r5 = std::sqrt(5.0);
    const Case cases[] = {
        // Half a sine arch: area 2, V(x) = pi^2/2, moments pi/4 and pi.
        {"SIN(X)", 0, kPi, 2, 2, kPi * kPi / 2, kSkip, kSkip, kSkip, kPi / 4, kPi, 1e-6, false},
        // A cone of radius and height 3 (the line y = x turned about either axis).
        {"X", 0, 3, 4.5, 4.5, 9 * kPi, 9 * kPi, 3 * r2, 9 * r2 * kPi, 4.5, 9, 1e-9, false},
        // A cylinder of radius 2 and length 3.
        {"2", 0, 3, 6, 6, 12 * kPi, 0, 3, 12 * kPi, 6, 9, 1e-9, false},
        // A straight segment: length 3 sqrt 5.
        {"2*X+1", 0, 3, 12, 12, kSkip, kSkip, 3 * r5, kSkip, kSkip, kSkip, 1e-9, false},
        // The sphere of radius 2 (its square root has no slope at the ends,
        // so only the volume is exact; the half disc is close to 2 pi).
        {"SQRT(4-X^2)", -2, 2, 2 * kPi, 2 * kPi, 32 * kPi / 3, kSkip, kSkip, kSkip, kSkip, 0, 5e-3, false},
        // Sine over a whole period: oriented area 0, absolute 6 (1 - cos 3).
        // The kink of |f| at 0 costs Simpson its order there.
        {"3*SIN(X)", -3, 3, 6 * (1 - std::cos(3.0)), 0, kSkip, kSkip, kSkip, kSkip, kSkip, kSkip, 2e-3, true},
        // A parabola arch y = 4 - x^2 on [-2, 2]: area 32/3, y-centroid 8/5.
        {"4-X^2", -2, 2, 32.0 / 3, 32.0 / 3, 512 * kPi / 15, kSkip, kSkip, kSkip, 256.0 / 15, 0, 1e-6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        const ExplicitIntegrals r = Explicit(c.f, "", c.x1, c.x2);
        EXPECT_FALSE(r.TwoFunctions);
        ExpectNear("A(a)", r.AreaAbsolute, c.areaAbs, c.tolerance);
        ExpectNear("A(o)", r.AreaOriented, c.areaOriented, c.tolerance);
        ExpectNear("V(x)", r.VolumeX, c.volX, c.tolerance);
        ExpectNear("V(y)", r.VolumeY, c.volY, c.tolerance);
        ExpectNear("s", r.Length1, c.length, c.tolerance);
        ExpectNear("A(x)", r.Surface, c.surface, c.tolerance);
        ExpectNear("M(x)", r.MomentX, c.momentX, c.tolerance);
        ExpectNear("M(y)", r.MomentY, c.momentY, c.tolerance);
        EXPECT_EQ(r.SignChange, c.signChange);
    }
}

TEST(IntegralsOfOneFunction, CentreOfMassOfTriangleAndSineArch) {
    // The triangle (0,0), (3,0), (3,3) under y = x has its centroid at (2, 1).
    const QStringList triangle = ExplicitIntegralLines(Explicit("X", "", 0, 3), "0", "3");
    EXPECT_EQ(triangle.last(), " Centre of mass S : \t(2.000/1.000)");
    // Under a sine arch: (pi/2, pi/8).
    const QStringList arch = ExplicitIntegralLines(Explicit("SIN(X)", "", 0, kPi), "0", "3.14159");
    EXPECT_EQ(arch.last(), " Centre of mass S : \t(1.571/0.393)");
}

TEST(IntegralsOfOneFunction, F2AloneIsTheFunction) {
    const ExplicitIntegrals r = Explicit("", "X", 0, 3);
    EXPECT_FALSE(r.TwoFunctions);
    EXPECT_NEAR(static_cast<double>(r.AreaOriented), 4.5, 1e-9);
}

TEST(IntegralsOfOneFunction, PoleAndUndefinedStretchesContributeNothing) {
    // Samples next to the pole of 1/X are dropped: the areas stay finite
    // (without the rule the sample at the pole alone would add some 1E15).
    const ExplicitIntegrals pole = Explicit("1/X", "", -1, 1);
    EXPECT_LT(static_cast<double>(pole.AreaAbsolute), 20.0);
    EXPECT_LT(std::fabs(static_cast<double>(pole.AreaOriented)), 1.0);
    EXPECT_TRUE(pole.Pole);
    // Where the square root is undefined each sample counts 0, unreported.
    const ExplicitIntegrals root = Explicit("SQRT(X)", "", -1, 1);
    EXPECT_NEAR(static_cast<double>(root.AreaOriented), 2.0 / 3, 1e-3);
    EXPECT_FALSE(root.SignChange);
    EXPECT_FALSE(root.Pole);
}

// A pole in the range: the integrals across it have no value, whether a
// sample falls next to the pole (1/X on -1..1), the pole lies between two
// samples (TAN(X) at pi/2, 1/X^2 on -1..1.1) or at a sample where the
// function is undefined (1/X at 0). Zeros, finite jumps and singularities
// whose integral exists are no poles.
TEST(IntegralsOfOneFunction, PolesInTheRangeAreFound) {
    struct Case {
        const char *f1, *f2;
        double x1, x2;
        bool pole;
    };
    const Case cases[] = {
        {"1/X", "", -1, 1, true},           {"1/X", "", 0, 1, true},
        {"1/X^2", "", -1, 1, true},         {"1/X^2", "", -1, 1.1, true},
        {"1/X", "", -1, 1.1, true},         {"TAN(X)", "", 0, 3, true},
        {"1/(X-0.3)", "", 0, 1, true},      {"1/X", "1", -1, 1, true},
        {"1", "TAN(X)", 0, 3, true},        {"3*SIN(X)", "", -3, 3, false},
        {"SIN(X)/X", "", -1, 1, false},     {"SGN(X)", "", -1, 1, false},
        {"1/SQRT(X)", "", 0, 1, false},     {"LN(ABS(X))", "", -1, 1, false},
        {"1/(X^2+1)", "", -5, 5, false},    {"X^3-X", "", -2, 2, false},
        {"X^2/5", "2", -5, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.f1 << " | " << c.f2 << " on " << c.x1 << ".." << c.x2);
        EXPECT_EQ(Explicit(c.f1, c.f2, c.x1, c.x2).Pole, c.pole);
    }
}

TEST(IntegralLines, APoleListsEveryValueAsOverflow) {
    // 1/X on -1..1: no number at all (the function changes sign, so there
    // is no centre of mass line).
    const QString hyphens(171, u'-');
    EXPECT_EQ(ExplicitIntegralLines(Explicit("1/X", "", -1, 1), "-1", "1"),
              (QStringList{" Integration from x1 = -1   to   x2 = 1", "", hyphens,
                           " Absolute content of the area A(a):\tOVERFLOW",
                           " Oriented content of the area A(o): \tOVERFLOW", hyphens, "",
                           " Vol. of rotation around x-axis V(x): \tOVERFLOW",
                           " Vol. of rotation around y-axis V(y): \tOVERFLOW", "",
                           " Length of curve of function s: \tOVERFLOW", "",
                           " Surface area of bodies A(x): \tOVERFLOW", "", " First moment of mass M(x): \tOVERFLOW",
                           " First moment of mass M(y): \tOVERFLOW", ""}));
    // 1/X^2 keeps its sign: the centre of mass overflows too.
    EXPECT_EQ(ExplicitIntegralLines(Explicit("1/X^2", "", -1, 1), "-1", "1").last(),
              " Centre of mass S : \tOVERFLOW");
    // Two functions.
    const QStringList two = ExplicitIntegralLines(Explicit("1/X", "1", -1, 1), "-1", "1");
    ASSERT_EQ(two.size(), 16);
    for (int line : {3, 4, 7, 8, 10, 11, 13, 14}) EXPECT_TRUE(two[line].endsWith("\tOVERFLOW")) << two[line].toStdString();
    // The polar page: r = 1/w has its pole at w = 0.
    PolarIntegrals polar = Polar("1/X", -3.14159L, 3.14159L);
    EXPECT_TRUE(polar.Pole);
    const QStringList polarLines = PolarIntegralLines(polar, "-3.14159", "3.14159");
    for (int line : {3, 6, 7, 9, 11}) {
        EXPECT_TRUE(polarLines[line].endsWith("\tOVERFLOW")) << polarLines[line].toStdString();
    }
}

TEST(IntegralsOfOneFunction, OddScrollPositionUsesOneIntervalLess) {
    // Simpson is not exact for X^4, so every interval count gives its own value.
    const long double at250 = Explicit("X^4", "", 0, 1, 250).AreaOriented;
    EXPECT_EQ(Explicit("X^4", "", 0, 1, 251).AreaOriented, at250);
    EXPECT_NE(Explicit("X^4", "", 0, 1, 252).AreaOriented, at250);
    EXPECT_NEAR(static_cast<double>(at250), 0.2, 1e-9);
}

TEST(IntegralsOfTwoFunctions, RegionBetweenLineAndParabola) {
    // f1 = x above f2 = x^2 on [0, 1]: area 1/6, washer volume 2 pi/15,
    // centroid (1/2, 2/5).
    const ExplicitIntegrals r = Explicit("X", "X^2", 0, 1);
    EXPECT_TRUE(r.TwoFunctions);
    EXPECT_NEAR(static_cast<double>(r.AreaAbsolute), 1.0 / 6, 1e-9);
    EXPECT_NEAR(static_cast<double>(r.AreaOriented), 1.0 / 6, 1e-9);
    EXPECT_NEAR(static_cast<double>(r.VolumeX), 2 * kPi / 15, 1e-9);
    // V(y) sums pi x^2 |f1' - f2'|, split where the slopes cross at x = 1/2.
    EXPECT_NEAR(static_cast<double>(r.VolumeY), 3 * kPi / 16, 1e-2);
    EXPECT_NEAR(static_cast<double>(r.Length1), std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(static_cast<double>(r.Length2), (2 * std::sqrt(5.0) + std::asinh(2.0)) / 4, 5e-3);
    EXPECT_NEAR(static_cast<double>(r.MomentX), 1.0 / 15, 1e-9);
    EXPECT_NEAR(static_cast<double>(r.MomentY), 1.0 / 12, 1e-9);
    EXPECT_FALSE(r.SignChange);
    EXPECT_EQ(ExplicitIntegralLines(r, "0", "1").last(), " Centre of mass S : \t(0.500/0.400)");
}

TEST(IntegralsOfTwoFunctions, ExchangingTheFunctionsFlipsOnlyTheOrientedValues) {
    const ExplicitIntegrals r = Explicit("X^2/5", "2", -5, 5);
    const ExplicitIntegrals s = Explicit("2", "X^2/5", -5, 5);
    // Integral of x^2/5 - 2 over [-5, 5].
    EXPECT_NEAR(static_cast<double>(r.AreaOriented), 250.0 / 15 - 20, 1e-9);
    // |x^2/5 - 2| changes sign at +-sqrt 10, where Simpson loses its order.
    const double root = std::sqrt(10.0);
    const double inner = 2 * (2 * root - root * root * root / 15);
    EXPECT_NEAR(static_cast<double>(r.AreaAbsolute), inner + (inner + 250.0 / 15 - 20), 5e-3);
    EXPECT_EQ(s.AreaOriented, -r.AreaOriented);
    EXPECT_EQ(s.MomentX, -r.MomentX);
    EXPECT_EQ(s.MomentY, -r.MomentY);
    EXPECT_EQ(s.AreaAbsolute, r.AreaAbsolute);
    EXPECT_EQ(s.VolumeX, r.VolumeX);
    EXPECT_EQ(s.VolumeY, r.VolumeY);
}

TEST(IntegralsOfTwoFunctions, SignChangeOfEitherFunctionHidesTheCentreOfMass) {
    const ExplicitIntegrals r = Explicit("X-1", "X-3", 0, 2);
    EXPECT_TRUE(r.SignChange);
    EXPECT_FALSE(ExplicitIntegralLines(r, "0", "2").last().startsWith(" Centre"));
}

// Composite Simpson rule with many intervals, for the reference values of
// the surfaces that have no closed form.
double Reference(const std::function<double(double)>& f, double a, double b) {
    constexpr int kIntervals = 20000;
    const double h = (b - a) / kIntervals;
    double sum = f(a) + f(b);
    for (int i = 1; i < kIntervals; ++i) sum += (i % 2 == 1 ? 4 : 2) * f(a + i * h);
    return sum * h / 3;
}

// The solids of rotation of the region the radius sweeps, each place of a
// solid counted once: the disc of radius 2 swept over a whole turn is one
// sphere (not two), so is its upper half; the quarter disc turns into a
// hemisphere. The spiral r = w over 0..pi sweeps a region in the upper half
// plane; over -pi..pi its second branch is the first one mirrored at the
// y-axis, so about the y-axis both give one solid, and about the x-axis the
// longer of the two radii counts in each direction: R(phi) = max(phi, pi - phi).
// The cardioid r = 2 (1 + cos w) turned about its axis: V = 8 pi a^3 / 3 and
// A = 32 pi a^2 / 5 with a = 2; about the y-axis its left loop lies inside
// the right part turned over, V = 2 pi / 3 * integral of r^3 cos w over
// -pi/2..pi/2 = 32 pi + 10 pi^2. Over -1..pi (the window's example) the
// region lacks the sector below -1: about the x-axis its mirror stands in for
// it, about the y-axis nothing does.
TEST(PolarIntegrals, SolidsOfRotationCountEachPlaceOnce) {
    struct Case {
        const char* what;
        const char* r;
        double w1, w2, area, volX, volY, length, surface;
    };
    const double pi2 = kPi * kPi, pi3 = pi2 * kPi;
    // Integrals of the cardioid about the y-axis: 2 pi / 3 * 8 (1 + cos)^3 cos
    // integrates to 16 pi / 3 * G with G the antiderivative of
    // c + 3 c^2 + 3 c^3 + c^4.
    const auto g = [](double t) {
        const double s = std::sin(t);
        return s + 3 * (t / 2 + std::sin(2 * t) / 4) + 3 * (s - s * s * s / 3) +
               (3 * t / 8 + std::sin(2 * t) / 4 + std::sin(4 * t) / 32);
    };
    const double cardioidY = 16 * kPi / 3 * (g(kPi / 2) - g(-1));
    const auto spiral = [](double phi) { return phi * std::sin(phi) * std::sqrt(phi * phi + 1); };
    const auto cardioidLength = 16.0;
    const Case cases[] = {
        {"circle, a whole turn", "2", -kPi, kPi, 4 * kPi, 32 * kPi / 3, 32 * kPi / 3, 4 * kPi, 16 * kPi},
        {"circle, the upper half", "2", 0, kPi, 2 * kPi, 32 * kPi / 3, 16 * kPi / 3, 2 * kPi, 16 * kPi},
        {"circle, a quarter", "2", 0, kPi / 2, kPi, 16 * kPi / 3, 16 * kPi / 3, kPi, 8 * kPi},
        {"spiral over 0..pi", "X", 0, kPi, pi3 / 6, 2 * kPi / 3 * (pi3 - 6 * kPi),
         2 * kPi / 3 * (3 * pi2 + pi3 / 8 - 3 * kPi - 6), (kPi * std::sqrt(pi2 + 1) + std::asinh(kPi)) / 2,
         2 * kPi * Reference(spiral, 0, kPi)},
        {"spiral over -pi..pi", "X", -kPi, kPi, pi3 / 3, 4 * kPi / 3 * (pi3 - 6 * kPi - 3 * pi2 / 4 + 6),
         2 * kPi / 3 * (3 * pi2 + pi3 / 8 - 3 * kPi - 6), kPi * std::sqrt(pi2 + 1) + std::asinh(kPi),
         4 * kPi * Reference(spiral, kPi / 2, kPi)},
        {"cardioid, a whole turn", "2*(1+COS(X))", -kPi, kPi, 6 * kPi, 64 * kPi / 3, 32 * kPi + 10 * pi2,
         cardioidLength, 128 * kPi / 5},
        {"cardioid over -1..pi", "2*(1+COS(X))", -1, kPi, kSkip, 64 * kPi / 3, cardioidY, kSkip, 128 * kPi / 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PolarIntegrals r = Polar(c.r, c.w1, c.w2);
        EXPECT_FALSE(r.Pole);
        // The area and the length are Simpson sums over the angle whose slopes
        // are forward differences; the solids sum over the folded directions.
        ExpectNear("A", r.Area, c.area, 1e-3);
        ExpectNear("V(x)", r.VolumeX, c.volX, 1e-3);
        ExpectNear("V(y)", r.VolumeY, c.volY, 1e-3);
        ExpectNear("s", r.Length, c.length, 2e-2);
        ExpectNear("A(x)", r.Surface, c.surface, 1e-3);
    }
}

// The window's limits -3.14159..3.14159: x = r cos w and y = r sin w pass
// through zero at samples next to others a thousand times larger, which is
// no jump of the curve. The listed values are those of the disc of radius 2
// (area 4 * 3.14159 = 12.566, about 4 pi), of the sphere of radius 2
// (volumes 32 pi / 3 = 33.510, surface 16 pi = 50.265), and of the spiral
// r = w (area 3.14159^3 / 3, length pi sqrt(pi^2 + 1) + arsinh pi).
TEST(PolarIntegrals, CurvesThroughTheAxesAtTheWindowsLimits) {
    struct Case {
        const char* r;
        const char *area, *length, *volume, *surface;
    };
    const Case cases[] = {
        {"2", "12.566", "12.566", "33.510", "50.265"},
        {"X", "10.335", "12.220", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        const PolarIntegrals r = Polar(c.r, -3.14159L, 3.14159L);
        EXPECT_FALSE(r.Pole);
        const QStringList lines = PolarIntegralLines(r, "-3.14159", "3.14159");
        ASSERT_EQ(lines.size(), 13);
        const auto value = [&lines](int line) { return lines[line].section(u'\t', 1).toStdString(); };
        EXPECT_EQ(value(3), c.area);
        EXPECT_EQ(value(9), c.length);
        if (c.volume) {
            EXPECT_EQ(value(6), c.volume);
            EXPECT_EQ(value(7), c.volume);
            EXPECT_EQ(value(11), c.surface);
        }
    }
}

TEST(IntegrationRun, EverySampleAsksToStopFirstAndAStopEndsWithoutResult) {
    int asked = 0;
    ExplicitIntegrals r;
    EXPECT_TRUE(IntegrateExplicit("X", "", 0, 1, 251, [&asked] { return ++asked < 0; }, r));
    EXPECT_EQ(asked, 251);
    asked = 0;
    EXPECT_FALSE(IntegrateExplicit("X", "X^2", 0, 1, 20000, [&asked] { return ++asked == 10; }, r));
    EXPECT_EQ(asked, 10);
    PolarIntegrals p;
    EXPECT_FALSE(IntegratePolar("2", 0, 1, 500, [] { return true; }, p));
}

TEST(IntegrationRun, WorksInRadiansWhateverTheAngleModeWas) {
    RadianMode = 0;
    EXPECT_NEAR(static_cast<double>(Explicit("SIN(X)", "", 0, kPi).AreaOriented), 2, 1e-6);
    EXPECT_EQ(RadianMode, 1);
}

TEST(IntegralInputChecks, RefusalsInTheWindowsOrder) {
    struct Case {
        const char *f1, *f2, *x1, *x2;
        int message;
        const char *arg1, *arg2;
    };
    const Case cases[] = {
        {"", "  ", "-5", "5", 74, "Function f(x)", ""},
        {"X", "", "5", "5", 85, "x", "x"},
        {"X+(", "", "5", "-5", 85, "x", "x"},
        {"X+(", "", "-5", "5", 74, "Function f1(x)", ""},
        {"SIN(Y)", "", "-5", "5", 74, "Function f1(x)", ""},
        {"X", "2*", "-5", "5", 74, "Function f2(x)", ""},
        {"", "X^2", " -1 ", " 2 ", 0, nullptr, nullptr},
        {"X", "X^2", "-5", "5", 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.f1 << " | " << c.f2 << " | " << c.x1 << " | " << c.x2);
        long double x1 = 0, x2 = 0;
        const IntegralRefusal refusal = CheckExplicitIntegralInput(c.f1, c.f2, c.x1, c.x2, x1, x2);
        EXPECT_EQ(refusal.Message, c.message);
        if (c.message != 0) {
            EXPECT_EQ(refusal.Args, (QStringList{c.arg1, c.arg2}));
        }
    }
    long double x1 = 0, x2 = 0;
    EXPECT_THROW(CheckExplicitIntegralInput("X", "", "a", "5", x1, x2), ConvertError);
}

TEST(IntegralInputChecks, PolarRefusalsAndTheTermInX) {
    struct Case {
        const char *f, *w1, *w2;
        int message;
        const char *arg, *term;
    };
    const Case cases[] = {
        {"2", "1", "1", 85, "w", nullptr},
        {"2", "3.14159", "-3.14159", 85, "w", nullptr},
        {" ", "-1", "1", 74, "Function f(w)", nullptr},
        {"K*W", "-1", "1", 74, "Function f(w)", nullptr},
        {"SIN(W", "-1", "1", 74, "Function f(w)", nullptr},
        {" 2*(1+COS(W)) ", "-1", "3.14159", 0, nullptr, "2*(1+COS(X))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        long double w1 = 0, w2 = 0;
        QString term;
        const IntegralRefusal refusal = CheckPolarIntegralInput(c.f, c.w1, c.w2, w1, w2, term);
        EXPECT_EQ(refusal.Message, c.message);
        if (c.message == 85) {
            EXPECT_EQ(refusal.Args, (QStringList{"w", "w"}));
        } else if (c.message == 74) {
            EXPECT_EQ(refusal.Args, (QStringList{c.arg, ""}));
        } else {
            EXPECT_EQ(term, c.term);
        }
    }
}

TEST(IntegralLines, OneFunctionListsEighteenLines) {
    const QStringList lines = ExplicitIntegralLines(Explicit("2", "", 0, 3), " 0,000", "3 ");
    const QStringList expected = {
        " Integration from x1 = 0,000   to   x2 = 3",
        "",
        QString(171, u'-'),
        " Absolute content of the area A(a): \t6.000",
        " Oriented content of the area A(o): \t6.000",
        QString(171, u'-'),
        "",
        " Vol. of rotation around x-axis V(x): \t37.699",
        " Vol. of rotation around y-axis V(y): \t0.000",
        "",
        " Length of curve of function s: \t3.000",
        "",
        " Surface area of bodies A(x): \t37.699",
        "",
        " First moment of mass M(x): \t6.000",
        " First moment of mass M(y): \t9.000",
        "",
        " Centre of mass S : \t(1.500/1.000)",
    };
    EXPECT_EQ(lines, expected);
}

TEST(IntegralLines, TwoFunctionsListSeventeenLinesWithTheLocaleSeparator) {
    test::ScopedDecimalSeparator comma(u',');
    // The rectangle [0, 2] x [1, 3].
    const QStringList lines = ExplicitIntegralLines(Explicit("3", "1", 0, 2), "0", "2");
    const QStringList expected = {
        " Integration from x1 = 0   to   x2 = 2",
        "",
        QString(171, u'-'),
        " Absolute content of the area  A(a): \t4,000",
        " Oriented content of the area A(o): \t4,000",
        QString(171, u'-'),
        "",
        " Vol. of rotation around x-axis V(x): \t50,265",
        " Vol. of rotation around y-axis V(y): \t0,000",
        "",
        " Length of curve of function f1(x) s1: \t2,000",
        " Length of curve of function f2(x) s2: \t2,000",
        "",
        " First moment of mass M(x): \t8,000",
        " First moment of mass M(y): \t4,000",
        "",
        " Centre of mass S : \t(1,000/2,000)",
    };
    EXPECT_EQ(lines, expected);
}

TEST(IntegralLines, ValuesBeyondTheBoundsShowOverflow) {
    struct Case {
        bool two;
        long double area, volume, xs;
        int line;
        const char* text;
    };
    const Case cases[] = {
        {false, 120000, 1, 1, 3, " Absolute content of the area A(a):\tOVERFLOW"},
        {false, 119999.9L, 1, 1, 3, " Absolute content of the area A(a): \t119999.900"},
        {false, -120000, 1, 1, 4, " Oriented content of the area A(o): \tOVERFLOW"},
        {true, 120000, 1, 1, 3, " Absolute content of the area A(a): \tOVERFLOW"},
        {false, 1, 100000, 1, 7, " Vol. of rotation around x-axis V(x): \tOVERFLOW"},
        {false, 1, 99999.999L, 1, 7, " Vol. of rotation around x-axis V(x): \t99999.999"},
        {false, 1, NAN, 1, 7, " Vol. of rotation around x-axis V(x): \tOVERFLOW"},
        {false, 1, 1, 100000, 17, " Centre of mass S : \tOVERFLOW"},
        {true, 1, 1, -100000, 16, " Centre of mass : S\tOVERFLOW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ExplicitIntegrals r;
        r.TwoFunctions = c.two;
        r.AreaAbsolute = c.area;
        r.AreaOriented = c.area;
        r.VolumeX = c.volume;
        r.MomentY = c.xs * c.area;
        const QStringList lines = ExplicitIntegralLines(r, "0", "1");
        ASSERT_GT(lines.size(), c.line);
        EXPECT_EQ(lines[c.line], c.text);
        // The other lines are listed as usual.
        EXPECT_EQ(lines.size(), c.two ? 17 : 18);
    }
}

TEST(IntegralLines, PolarPageListsThirteenLines) {
    PolarIntegrals r;
    r.Area = 12.5663706L;
    r.VolumeX = 100000;
    r.VolumeY = 2.5L;
    r.Length = 12.5663706L;
    r.Surface = 50.26548L;
    const QStringList expected = {
        " Integration from w1 = -3.14159 to w2 = 3.14159",
        "",
        QString(171, u'-'),
        " Area A: \t12.566",
        QString(171, u'-'),
        "",
        " Vol. of rotation around x-axis V(x): \tOVERFLOW",
        " Vol. of rotation around y-axis V(y): \t2.500",
        "",
        " Length of curve of function s: \t12.566",
        "",
        " Surface area A(x): \t50.265",
        "",
    };
    EXPECT_EQ(PolarIntegralLines(r, "-3.14159 ", " 3.14159"), expected);
}

}  // namespace
}  // namespace kv
