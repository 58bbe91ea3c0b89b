// The harmonic analysis: the coefficients of a saw-tooth, a square wave, a
// user formula, the window's example and a formula undefined on part of the
// period against scipy's composite Simpson rule over the same 101 samples
// (a0 = I/(2 pi), ai and bi = I/pi); the closed forms of a constant and of
// SIN(X); the samples left out beside a jump; the partial sum and the stop.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/formula/FormulaState.h"
#include "platform/base/NumberText.h"
#include "topics/calculus/FourierSeries.h"

namespace kv {
namespace {

class FourierSeries : public testing::Test {
protected:
    void TearDown() override {
        FourierCoefficients.fill(0);
        FourierCoefficients2.fill(0);
        FourierTermCount = 0;
        RadianMode = 0;
    }
    // Runs the calculation and returns its rows.
    static QStringList Rows(const QString& formula, int n) {
        QStringList rows;
        EXPECT_TRUE(CalculateFourierCoefficients(formula, n, {}, [&rows](const QString& row) { rows << row; }));
        return rows;
    }
};

// Five decimals as the list shows them; the values of scipy.integrate.simpson
// over numpy.linspace(0, 2 pi, 101).
TEST_F(FourierSeries, CoefficientsMatchAnIndependentSimpsonRule) {
    struct Case {
        const char* name;
        const char16_t* formula;
        double a[6];
        double b[6];
    };
    const Case cases[] = {
        {"saw-tooth", u"X", {3.14159, 0, 0, 0, 0, 0}, {0, -2.00000, -1.00000, -0.66667, -0.50001, -0.40002}},
        {"square wave", u"(3-X)/ABS(3-X)", {-0.04667, 0.09302, -0.09208, 0.09052, -0.08836, 0.08563},
         {0, 1.26655, 0.01332, 0.40461, 0.02611, 0.22251}},
        {"user formula", u"COS(-2-X^2)/2+X/3", {0.97739, -0.12338, -0.03764, 0.11348, 0.04101, -0.14240},
         {0, -0.74414, -0.48285, -0.30946, -0.05028, -0.19394}},
        {"example 1", u"X^2/50*(-X)", {-1.24025, -0.75398, -0.18849, -0.08377, -0.04712, -0.03015},
         {0, 1.33914, 0.75957, 0.51749, 0.39104, 0.31392}},
        // Below 3 every sample fails and counts 0.
        {"undefined below 3", u"SQRT(X-3)", {0.63139, 0.25273, -0.02602, 0.02850, -0.00186, 0.00514},
         {0, -0.81327, -0.20260, -0.24341, -0.11014, -0.14042}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList rows = Rows(QString::fromUtf16(c.formula), 5);
        ASSERT_EQ(rows.size(), 6);
        EXPECT_EQ(FourierTermCount, 5);
        for (int i = 0; i <= 5; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(static_cast<double>(FourierCoefficients[i]), c.a[i], 6e-6);
            EXPECT_NEAR(static_cast<double>(FourierCoefficients2[i]), c.b[i], 6e-6);
            const QStringList fields = rows[i].split(u'\t');
            ASSERT_EQ(fields.size(), 3);
            EXPECT_EQ(fields[0], IntToStr(i));
            EXPECT_NEAR(static_cast<double>(StrToFloat(fields[1].trimmed())), c.a[i], 6e-6);
            if (i == 0) {
                EXPECT_TRUE(fields[2].isEmpty());
            } else {
                EXPECT_NEAR(static_cast<double>(StrToFloat(fields[2].trimmed())), c.b[i], 6e-6);
            }
        }
    }
}

// a0 is the mean value, not half the first cosine coefficient.
TEST_F(FourierSeries, ClosedFormsOfAConstantAndOfTheSine) {
    const QStringList constant = Rows(QStringLiteral("1"), 3);
    EXPECT_EQ(constant[0], QStringLiteral("0\t1.00000\t"));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(static_cast<double>(FourierCoefficients[i]), 0, 1e-9);
        EXPECT_NEAR(static_cast<double>(FourierCoefficients2[i]), 0, 1e-9);
    }
    Rows(QStringLiteral("SIN(X)"), 3);
    EXPECT_NEAR(static_cast<double>(FourierCoefficients2[1]), 1, 1e-9);
    EXPECT_NEAR(static_cast<double>(FourierCoefficients[0]), 0, 1e-9);
    EXPECT_NEAR(static_cast<double>(FourierCoefficients[1]), 0, 1e-9);
    EXPECT_NEAR(static_cast<double>(FourierCoefficients2[2]), 0, 1e-9);
}

TEST_F(FourierSeries, RowsWriteTheIndexAndFiveDecimals) {
    EXPECT_EQ(FourierCoefficientRow(2, 0.25L, -1.5L), QStringLiteral("2\t0.25000\t-1.50000"));
    EXPECT_EQ(FourierCoefficientRow(0, 3.14159265L, 7), QStringLiteral("0\t3.14159\t"));
    EXPECT_EQ(FourierCoefficientRow(36, 12345.678916L, 0.000004L), QStringLiteral("36\t12345.67892\t0.00000"));
}

// Samples 15..18 of 1+1/((X-1.0053096491)^2+0.0000000001) are 254.3, 1E10,
// 254.3 and 64.3: sample 16 rises by more than four decades and sample 17
// falls back by as much, so both are left out. The expected value is
// Simpson's sum over numpy's samples without those two (with them it would
// be about 4.2E8).
TEST_F(FourierSeries, SamplesThatJumpByFourDecadesAreLeftOut) {
    EXPECT_NEAR(static_cast<double>(FourierIntegral(QStringLiteral("1+1/((X-1.0053096491)^2+0.0000000001)"), 0)),
                44.8391952238, 1e-5);
}

TEST_F(FourierSeries, PartialSumFromTheStoredCoefficients) {
    FourierCoefficients[0] = 0.5L;
    FourierCoefficients[1] = 1;
    FourierCoefficients[2] = 2;
    FourierCoefficients2[1] = 3;
    FourierCoefficients2[2] = 4;
    FourierTermCount = 2;
    const struct {
        long double x;
        double expected;
    } cases[] = {
        {0, 3.5},                                        // a0 + a1 + a2
        {std::numbers::pi_v<long double> / 2, 1.5},      // 0.5 + 3 - 2
        {std::numbers::pi_v<long double>, 1.5},          // 0.5 - 1 + 2
    };
    for (const auto& c : cases) EXPECT_NEAR(static_cast<double>(EvaluateFourierSeries(c.x)), c.expected, 1e-12);
    FourierTermCount = 0;
    EXPECT_EQ(EvaluateFourierSeries(1.234L), 0.5L);
}

// A stop before the third coefficient keeps the two computed and says so.
TEST_F(FourierSeries, AStopEndsTheCalculationWithTheCoefficientsSoFar) {
    int asked = 0;
    QStringList rows;
    EXPECT_FALSE(CalculateFourierCoefficients(
        QStringLiteral("SIN(X)"), 5, [&asked] { return ++asked > 2; }, [&rows](const QString& row) { rows << row; }));
    EXPECT_EQ(rows.size(), 2);
    EXPECT_NEAR(static_cast<double>(FourierCoefficients2[1]), 1, 1e-9);
    EXPECT_EQ(FourierCoefficients2[2], 0);
}

}  // namespace
}  // namespace kv
