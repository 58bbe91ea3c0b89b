// Volumes, lengths, surfaces and moments of solids of rotation by Simpson's
// rule, the checks of the inputs and the listed lines, without the window.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/base/Error.h"
#include "topics/forms3d/RotationIntegrals.h"

namespace kv {
namespace {

constexpr double kPi = std::numbers::pi;

RotationIntegrals Integrate(RotationShape shape, const char* f1, const char* f2, long double a, long double b,
                            int position = 250) {
    RotationIntegrals r;
    EXPECT_TRUE(IntegrateRotation(shape, QString::fromLatin1(f1), QString::fromLatin1(f2), a, b, position, {}, r));
    return r;
}

// Lines as plain strings, so that a failure shows them readably.
std::vector<std::string> Texts(const QStringList& lines) {
    std::vector<std::string> texts;
    for (const QString& line : lines) texts.push_back(line.toStdString());
    return texts;
}

// Expected values are closed forms worked out by hand (solids of school
// geometry); the printed three decimals must agree.
TEST(RotationIntegrals, ClosedFormsOfSimpleSolids) {
    struct Case {
        const char* what;
        RotationShape shape;
        const char *f1, *f2;
        double a, b;
        double vx, vy, s1, s2, area, mx, my;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        // A cylinder of radius 2 and length 1.
        {"f = 2", RotationShape::OneFunction, "2", "", 0, 1, 4 * kPi, 0, 1, nan, 4 * kPi, 2, 1},
        // A cone frustum below the axis: radii 2 and 1 over length 1.
        {"f = X - 2", RotationShape::OneFunction, "X-2", "", 0, 1, 7 * kPi / 3, kPi / 3, std::sqrt(2.0), nan,
         2 * kPi * std::sqrt(2.0) * 1.5, 7.0 / 6, -2.0 / 3},
        // The cylinder radius 1 over -3..3.
        {"f = 1", RotationShape::OneFunction, "1", "", -3, 3, 6 * kPi, 0, 6, nan, 12 * kPi, 3, 0},
        // A tube between radii 1 and 2.
        {"f1 = 1, f2 = 2", RotationShape::TwoFunctions, "1", "2", 0, 1, 3 * kPi, 0, 1, 1, nan, -1.5, -0.5},
        // Half a unit circle turned about the x-axis: the unit sphere.
        {"circle", RotationShape::Parametric, "COS(X)", "SIN(X)", 0, kPi, 4 * kPi / 3, 4 * kPi / 3, kPi, nan,
         4 * kPi, nan, nan},
        // The segment y = 1 for x = 0..1: a cylinder of radius 1.
        {"line", RotationShape::Parametric, "X", "1", 0, 1, kPi, 0, 1, nan, 2 * kPi, nan, nan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RotationIntegrals r = Integrate(c.shape, c.f1, c.f2, c.a, c.b);
        const auto near = [](const char* name, long double actual, double expected) {
            if (!std::isnan(expected)) {
                EXPECT_NEAR(static_cast<double>(actual), expected, 5e-4) << name;
            }
        };
        near("V(x)", r.VolumeX, c.vx);
        near("V(y)", r.VolumeY, c.vy);
        near("s1", r.Length1, c.s1);
        near("s2", r.Length2, c.s2);
        near("A(x)", r.Surface, c.area);
        near("M(x)", r.MomentX, c.mx);
        near("M(y)", r.MomentY, c.my);
    }
}

TEST(RotationIntegrals, OddStepCountIsLoweredAndEverySampleAsksToStop) {
    for (const auto& [position, samples] : {std::pair{251, 251}, std::pair{250, 251}, std::pair{1000, 1001}}) {
        int asked = 0;
        RotationIntegrals r;
        EXPECT_TRUE(IntegrateRotation(RotationShape::OneFunction, QStringLiteral("X"), QString(), 0, 1, position,
                                      [&] { return ++asked < 0; }, r));
        EXPECT_EQ(asked, samples) << position;
        EXPECT_NEAR(static_cast<double>(r.MomentY), 1.0 / 3, 1e-9);
    }
    int asked = 0;
    RotationIntegrals r;
    EXPECT_FALSE(IntegrateRotation(RotationShape::OneFunction, QStringLiteral("X"), QString(), 0, 1, 250,
                                   [&] { return ++asked == 10; }, r));
    EXPECT_EQ(asked, 10);
}

TEST(RotationIntegrals, SamplesJumpingByMoreThanAThousandfoldAddNothing) {
    // The pole just right of 0 lies next to the sample at 0 (n = 250 on
    // -1..1, h = 0.008): f jumps from -125 to -1e7 there and back to 125 at
    // the next sample, so both drop out. x * f(x) is close to 1 at every
    // other sample (about 0 at x = 0), so M(y) loses the Simpson weights 4
    // and 2 of the two samples: 2 - 6 * 0.008 / 3. Kept, they would give
    // 2 - 4 * 0.008 / 3.
    const RotationIntegrals r = Integrate(RotationShape::OneFunction, "1/(X-0.0000001)", "", -1, 1);
    EXPECT_NEAR(static_cast<double>(r.MomentY), 2 - 6 * 0.008 / 3, 1e-4);
    EXPECT_TRUE(r.Pole);
    // A sample whose value is exactly 0 is never dropped: X^2 from 0 on.
    const RotationIntegrals zero = Integrate(RotationShape::OneFunction, "X^2", "", 0, 1);
    EXPECT_NEAR(static_cast<double>(zero.MomentY), 0.25, 1e-9);
    EXPECT_FALSE(zero.Pole);
}

// "Example 1 numerically" of the parametric form, x = 2 sin k, y = 3 cos k on
// -3.14159..3.14159: the ellipse with half axes 2 and 3 run through once.
// x and y pass through zero where a sample lies next to one a thousand times
// larger: no jump, every sample counts. By hand: the spheroid turned about
// the x-axis, counted for both half ellipses, V(x) = 2 * 4/3 pi 2 3^2 = 48 pi,
// about the y-axis V(y) = 2 * 4/3 pi 2^2 3 = 32 pi; the ellipse's perimeter
// 15.865; the spheroid's surface 2 pi 3^2 + pi 2^2 / e ln((1 + e) / (1 - e))
// with e = sqrt 5 / 3, counted twice.
TEST(RotationIntegrals, ParametricExampleOneThroughTheAxes) {
    const RotationCheck check = CheckRotationInput(true, QStringLiteral("2*SIN(K)"), QStringLiteral("3*COS(K)"),
                                                   QStringLiteral("-3.14159"), QStringLiteral("3.14159"));
    ASSERT_EQ(check.Message, 0);
    const RotationIntegrals r = Integrate(RotationShape::Parametric, check.First.toLatin1().constData(),
                                          check.Second.toLatin1().constData(), check.From, check.To);
    EXPECT_FALSE(r.Pole);
    const QString dashes(171, u'-');
    const QStringList lines = RotationIntegralLines(RotationShape::Parametric, r, "-3.14159", "3.14159");
    EXPECT_EQ(Texts(lines.mid(0, 9)),
              Texts({" Integration from k1 = -3.14159 to k2 = 3.14159", "", dashes,
                     " Vol. of rotation around x-axis V(x): \t150.796",
                     " Vol. of rotation around y-axis V(y): \t100.531", dashes, "",
                     " Length of curve of function s: \t15.865", ""}));
    // The surface weighs y(k) with the speed taken a little ahead of k (the
    // forward difference), which costs it the third decimal.
    const double spheroid = 2 * kPi * 9 + kPi * 4 / (std::sqrt(5.0) / 3) * std::log((3 + std::sqrt(5.0)) / (3 - std::sqrt(5.0)));
    EXPECT_NEAR(static_cast<double>(r.Surface), 2 * spheroid, 1e-2);
}

// A pole in the range, as 1/X on -1..1, lists every value as OVERFLOW;
// zeros and finite jumps of the functions are no poles.
TEST(RotationIntegrals, APoleListsEveryValueAsOverflow) {
    const RotationIntegrals r = Integrate(RotationShape::OneFunction, "1/X", "", -1, 1);
    EXPECT_TRUE(r.Pole);
    const QString dashes(171, u'-');
    EXPECT_EQ(Texts(RotationIntegralLines(RotationShape::OneFunction, r, "-1", "1")),
              Texts({" Integration from x1 = -1 to x2 = 1", "", dashes,
                           " Vol. of rotation around x-axis V(x): \tOVERFLOW",
                           " Vol. of rotation around y-axis V(y): \tOVERFLOW", dashes, "",
                           " Length of curve of function s: \tOVERFLOW", "", " Surface area of bodies A(x): \tOVERFLOW",
                           "", " First moment of mass M(x): \tOVERFLOW", " First moment of mass M(y): \tOVERFLOW"}));
    struct Case {
        RotationShape shape;
        const char *f1, *f2;
        double a, b;
        bool pole;
    };
    const Case cases[] = {
        {RotationShape::OneFunction, "TAN(X)", "", 0, 3, true},
        {RotationShape::OneFunction, "1/X^2", "", -1, 1.1, true},
        {RotationShape::TwoFunctions, "1", "1/(X-0.5)", 0, 1, true},
        {RotationShape::Parametric, "X", "1/X", -1, 1, true},
        {RotationShape::OneFunction, "X-SIN(-COS(X))-3", "", -3, 3, false},
        {RotationShape::OneFunction, "SIN(X)/(COS(X)-1.5)", "", -3, 3, false},
        {RotationShape::TwoFunctions, "0.7", "1.5*SQRT(2^SIN(X))", -3, 3, false},
        {RotationShape::Parametric, "5*X/6+COS(X)/2", "1.4*(1+COS(X))", -3.14159, 3.14159, false},
        {RotationShape::Parametric, "SIN(-2+X)*3", "COS(SIN(X-7))*2", -3.14159, 3.14159, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.f1 << " | " << c.f2);
        EXPECT_EQ(Integrate(c.shape, c.f1, c.f2, c.a, c.b).Pole, c.pole);
    }
}

TEST(RotationIntegrals, ChecksInTheWindowsOrder) {
    struct Case {
        bool parametric;
        const char *upper, *lower, *from, *to;
        int message;
        QStringList args;
    };
    const Case cases[] = {
        {false, "X", "", "1", "1", 85, {"x", "x"}},
        {false, "", "", "2", "1", 85, {"x", "x"}},
        {false, " ", "", "0", "1", 74, {"Function f1(x)", ""}},
        {false, "X+", "X", "0", "1", 74, {"Function f1(x)", ""}},
        {false, "X", "K", "0", "1", 74, {"Function f2(x)", ""}},
        {true, "K", "K", "1", "0", 85, {"k", "k"}},
        {true, "", "", "0", "1", 74, {"Function f(k) = x", ""}},
        {true, "SIN(", "K", "0", "1", 74, {"Function f(k) = x", ""}},
        {true, "K", "W", "0", "1", 74, {"Function f(k) = y", ""}},
        {true, "K", "COS(K)", "0", "1", 0, {}},
        {false, "X", "", "-3", " 3 ", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.upper) + " | " + c.lower);
        const RotationCheck check = CheckRotationInput(c.parametric, QString::fromLatin1(c.upper),
                                                       QString::fromLatin1(c.lower), QString::fromLatin1(c.from),
                                                       QString::fromLatin1(c.to));
        EXPECT_EQ(check.Message, c.message);
        if (c.message) {
            EXPECT_EQ(check.Args, c.args);
        }
    }
    EXPECT_THROW(CheckRotationInput(false, "X", "", "a", "1"), ConvertError);
}

TEST(RotationIntegrals, OneParametricFormulaGetsZeroAndKBecomesX) {
    const RotationCheck onlyX = CheckRotationInput(true, QStringLiteral("2*K"), QString(), "0", "1");
    EXPECT_EQ(onlyX.Message, 0);
    EXPECT_TRUE(onlyX.ZeroLower);
    EXPECT_FALSE(onlyX.ZeroUpper);
    EXPECT_EQ(onlyX.First, QStringLiteral("2*X"));
    EXPECT_EQ(onlyX.Second, QStringLiteral("0"));
    const RotationCheck onlyY = CheckRotationInput(true, QString(), QStringLiteral("K^2"), "0", "1");
    EXPECT_TRUE(onlyY.ZeroUpper);
    EXPECT_EQ(onlyY.Shape, RotationShape::Parametric);
    EXPECT_EQ(onlyY.Second, QStringLiteral("X^2"));
    const RotationCheck lowerOnly = CheckRotationInput(false, QString(), QStringLiteral("X"), "0", "1");
    EXPECT_EQ(lowerOnly.Shape, RotationShape::OneFunction);
    EXPECT_EQ(lowerOnly.First, QStringLiteral("X"));
}

TEST(RotationIntegrals, ListedLinesByShape) {
    const QString dashes(171, u'-');
    const RotationIntegrals cylinder = Integrate(RotationShape::OneFunction, "2", "", 0, 1);
    EXPECT_EQ(RotationIntegralLines(RotationShape::OneFunction, cylinder, QStringLiteral(" 0 "), QStringLiteral("1 ")),
              (QStringList{" Integration from x1 = 0 to x2 = 1", "", dashes,
                           " Vol. of rotation around x-axis V(x): \t12.566",
                           " Vol. of rotation around y-axis V(y): \t0.000", dashes, "",
                           " Length of curve of function s: \t1.000", "", " Surface area of bodies A(x): \t12.566", "",
                           " First moment of mass M(x): \t2.000", " First moment of mass M(y): \t1.000"}));
    const RotationIntegrals tube = Integrate(RotationShape::TwoFunctions, "1", "2", 0, 1);
    EXPECT_EQ(RotationIntegralLines(RotationShape::TwoFunctions, tube, "0", "1"),
              (QStringList{" Integration from x1 = 0 to x2 = 1", "", dashes,
                           " Vol. of rotation around x-axis V(x): \t9.425",
                           " Vol. of rotation around y-axis V(y): \t0.000", dashes, "",
                           " Length of curve of function f1(x) s1: \t1.000",
                           " Length of curve of function f2(x) s2: \t1.000", "",
                           " First moment of mass M(x): \t-1.500", " First moment of mass M(y): \t-0.500"}));
    RotationIntegrals big;
    big.VolumeX = 123456.7L;
    big.VolumeY = -99999.9L;
    const QStringList lines = RotationIntegralLines(RotationShape::Parametric, big, "-3.14159", "3.14159");
    EXPECT_EQ(lines, (QStringList{" Integration from k1 = -3.14159 to k2 = 3.14159", "", dashes,
                                  " Vol. of rotation around x-axis V(x): \tOVERFLOW",
                                  " Vol. of rotation around y-axis V(y): \t-99999.900", dashes, "",
                                  " Length of curve of function s: \t0.000", "",
                                  " Surface area of bodies A(x): \t0.000"}));
}

}  // namespace
}  // namespace kv
