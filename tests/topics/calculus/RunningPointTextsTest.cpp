// What the running point shows beside itself, without windows: the tangent
// and normal at the point of the graph (values at the derivative known in
// closed form, computed by hand), the upright
// normal of a horizontal tangent, points where the slope cannot be computed,
// the text block of a frame in both decimal separators, and the captions of
// a frame along a parametric and a polar curve.
#include <gtest/gtest.h>

#include <QPoint>
#include <utility>
#include <vector>

#include "core/formula/FormulaState.h"
#include "support/TestHooks.h"
#include "topics/calculus/RunningPointTexts.h"

namespace kv {
namespace {

using Placed = std::vector<std::pair<QPoint, QString>>;

Placed Texts(const std::vector<FrameText>& texts) {
    Placed out;
    for (const FrameText& t : texts) out.emplace_back(QPoint(t.X, t.Y), t.Text);
    return out;
}

TEST(RunningPointTexts, TangentAndNormalAtThePoint) {
    RadianMode = 1;
    const struct {
        const char* formula;
        long double x0;
        long double slope, intercept, normalSlope, normalIntercept, alpha, beta;
        bool normalDrawn;
    } cases[] = {
        // (x^2)' = 2x = 2 at 1.
        {"X^2", 1, 2, -1, -0.5L, 1.5L, 63.43494882L, -26.56505118L, true},
        // (sin x)' = cos x: cos 1 = 0.5403023059, intercept sin 1 - cos 1 =
        // 0.3011686789, normal -1/cos 1 = -1.8508157177 through sin 1 + 1/cos 1
        // = 2.6922867025, angles 28.3824550° and -61.6175450°.
        {"SIN(X)", 1, 0.5403023059L, 0.3011686789L, -1.8508157177L, 2.6922867025L, 28.38245498L, -61.61754502L, true},
        // A constant: a horizontal tangent, its normal the slope 1e8 upright.
        {"1", 2, 0, 1, 1e8L, 1 - 2e8L, 0, 89.99999943L, false},
        // Not defined at the point, and a pole beside it: nothing computed.
        {"SQRT(X)", -1, 0, 0, 0, 0, 0, 0, false},
        {"1/X", -1e-7L, 0, 0, 0, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        ReuseBracketCount = 7;
        EvaluationError = 0;
        const RunningTangent t = ComputeRunningTangent(QString::fromLatin1(c.formula), c.x0);
        EXPECT_NEAR(static_cast<double>(t.Slope), static_cast<double>(c.slope), 1e-6);
        EXPECT_EQ(t.TangentSlope, t.Slope);
        EXPECT_NEAR(static_cast<double>(t.TangentIntercept), static_cast<double>(c.intercept), 1e-6);
        EXPECT_NEAR(static_cast<double>(t.NormalSlope), static_cast<double>(c.normalSlope), 1e-6);
        EXPECT_NEAR(static_cast<double>(t.NormalIntercept), static_cast<double>(c.normalIntercept), 1e-4);
        // The frame shows the angles with three decimals.
        EXPECT_NEAR(static_cast<double>(t.TangentAngle), static_cast<double>(c.alpha), 1e-5);
        EXPECT_NEAR(static_cast<double>(t.NormalAngle), static_cast<double>(c.beta), 1e-5);
        EXPECT_EQ(t.NormalDrawn, c.normalDrawn);
        // The plotting loop that shows the frame keeps its count and its flag.
        EXPECT_EQ(ReuseBracketCount, 7);
        EXPECT_EQ(EvaluationError, 0);
    }
}

TEST(RunningPointTexts, TheBlockOfAFrameAlongTheGraph) {
    RadianMode = 1;
    const RunningTangent t = ComputeRunningTangent(QStringLiteral("X^2"), 1);
    const Placed expected{
        {{20, 20}, "f(x) = X^2"},
        {{60, 40}, "Tangent"},
        {{60, 60}, "Normal"},
        {{20, 90}, "x = 1.000000"},
        {{20, 110}, "y = 1.000000"},
        {{20, 130}, QString::fromUtf8("f´(x) = 2.000")},
        {{20, 160}, QString::fromUtf8("α")},
        {{20, 180}, QString::fromUtf8("β")},
        {{28, 160}, QString::fromUtf8("t = 63.435 °")},
        {{28, 180}, QString::fromUtf8("n = -26.565 °")},
    };
    EXPECT_EQ(Texts(RunningTangentTexts(QStringLiteral("X^2"), 1, 1, t)), expected);
    const std::vector<FrameText> texts = RunningTangentTexts(QStringLiteral("X^2"), 1, 1, t);
    for (const FrameText& text : texts) EXPECT_EQ(text.Symbol, text.Text.size() == 1) << text.Text.toStdString();

    test::ScopedDecimalSeparator comma(u',');
    const Placed withComma = Texts(RunningTangentTexts(QStringLiteral("X^2"), -0.25L, 0.0625L, t));
    EXPECT_EQ(withComma[3].second, QStringLiteral("x = -0,250000"));
    EXPECT_EQ(withComma[4].second, QStringLiteral("y = 0,062500"));
    EXPECT_EQ(withComma[5].second, QString::fromUtf8("f´(x) = 2,000"));
    EXPECT_EQ(withComma[8].second, QString::fromUtf8("t = 63,435 °"));
}

TEST(RunningPointTexts, TheCaptionsOfAFrameAlongACurve) {
    const Placed parametric{
        {{20, 20}, "f(k) = x = 6*SIN(K)"},
        {{20, 40}, "f(k) = y = 6*COS(K)"},
        {{20, 70}, "k = 0.523599"},
        {{20, 90}, "x = 3.000000"},
        {{20, 110}, "y = 5.196152"},
    };
    EXPECT_EQ(Texts(RunningCurveTexts(false, QStringLiteral("6*SIN(K)"), QStringLiteral("6*COS(K)"), QString(),
                                      0.5235987756L, 3, 5.1961524227L)),
              parametric);
    const Placed polar{
        {{20, 20}, "f(w) = 10*SIN(W+1)^2"},
        {{20, 50}, "w = -1.500000"},
        {{20, 80}, "x = 0.017672"},
        {{20, 100}, "y = -0.250000"},
    };
    EXPECT_EQ(Texts(RunningCurveTexts(true, QString(), QString(), QStringLiteral("10*SIN(W+1)^2"), -1.5L, 0.0176720L,
                                      -0.25L)),
              polar);
}

}  // namespace
}  // namespace kv
