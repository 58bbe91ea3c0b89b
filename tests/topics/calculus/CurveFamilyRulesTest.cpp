// The curve families without their window: the values the family parameter
// takes, the formulas handed to the graph window for each of the three forms,
// and the refusals of the Graph command. Expected texts follow from the
// window's worked cases; the parameter sequences and the values of the
// expanded formulas were computed independently (repeated double addition and
// the math library of a script; the evaluator rounds to ten decimals).
#include <gtest/gtest.h>

#include <cmath>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "topics/calculus/CurveFamilyRules.h"

namespace kv {
namespace {

// The graph window evaluates the family's formulas in radians.
class CurveFamilyRules : public ::testing::Test {
protected:
    // RadianMode is a global that outlives a test. Its old value is parked in saved_ and TearDown
    // puts it back, so a test that runs later in the same process meets the angle unit it would
    // have met without this fixture.
    void SetUp() override {
        saved_ = RadianMode;
        RadianMode = 1;
    }
    void TearDown() override { RadianMode = saved_; }
    std::uint8_t saved_ = 0;
};

// The defaults -3, 3 and 1 give seven values of p. The k range is filled in for each form, not
// just the parametric one, because the refusal table below shows that a bad k range stops an
// explicit family too. The formula texts stay empty, so each caller sets the ones its form reads.
FamilyGraphInput Input(FamilyForm form, const char* from = "-3", const char* to = "3", const char* step = "1") {
    FamilyGraphInput in;
    in.Form = form;
    in.From = QString::fromLatin1(from);
    in.To = QString::fromLatin1(to);
    in.Step = QString::fromLatin1(step);
    in.KFrom = QStringLiteral("-3.14159");
    in.KTo = QStringLiteral("3.14159");
    return in;
}

TEST_F(CurveFamilyRules, ExpandsOneFormulaPerValueOfP) {
    // The count follows from the range: -2 to 2 by 0.5 is 4 / 0.5 + 1 = 9 values, and index 4 is
    // -2 + 4 * 0.5 = 0. The tolerance at the end covers rounding drift only: from 0 by 0.1 the
    // value 1.0 lies 0.05 beyond 0.95 and is dropped, and 0.666666 is dropped likewise when the
    // end is 0.5.
    const struct {
        const char* name;
        const char* formula;
        double from, to, step;
        int count;
        // Spot checks, not the whole list. The index counts from 0, so index i holds the start
        // plus i steps.
        std::vector<std::pair<int, const char*>> lines;   // index, text
    } cases[] = {
        {"nine values of a half step", "P+(P*X^2/10)", -2, 2, 0.5, 9,
         {{0, "(-2)+((-2)*X^2/10)"}, {1, "(-1.5)+((-1.5)*X^2/10)"}, {4, "(0)+((0)*X^2/10)"}, {8, "(2)+((2)*X^2/10)"}}},
        // After ten additions of 0.1 to -1 a remainder of about -1.4E-16 is
        // left: it counts as 0 and the values go on from there.
        {"a rounding remainder becomes 0", "P", -1, 1, 0.1, 21, {{9, "(-0.1)"}, {10, "(0)"}, {11, "(0.1)"}, {20, "(1)"}}},
        // -0.3 + 6 * 0.1 drifts past 0.3 by a few units in the last place; the end still counts.
        {"an end the additions drift past is kept", "P", -0.3, 0.3, 0.1, 7, {{3, "(0)"}, {5, "(0.2)"}, {6, "(0.3)"}}},
        {"an end half a step away is not reached", "P", 0, 0.95, 0.1, 10, {{9, "(0.9)"}}},
        {"a formula without P repeats", "SIN(X)", 1, 4, 1, 4, {{0, "SIN(X)"}, {3, "SIN(X)"}}},
        {"every P of the copy", "P*X+P", 1, 2, 1, 2, {{1, "(2)*X+(2)"}}},
        {"five decimals at most", "P", 0, 0.5, 0.333333, 2, {{1, "(0.33333)"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList lines = ExpandFamily(QString::fromLatin1(c.formula), c.from, c.to, c.step);
        // A fatal check, since the loop below indexes the list and a list that came out short
        // would be read past its end.
        ASSERT_EQ(lines.size(), c.count);
        // The count is worked out apart from the expansion and has to agree with it, also where
        // the last value is decided by rounding.
        EXPECT_EQ(FamilyCurveCount(c.from, c.to, c.step), c.count);
        for (const auto& [index, text] : c.lines) EXPECT_EQ(lines[index], QString::fromLatin1(text)) << index;
    }
    // Adding 0 never gets past the end and a negative step moves away from it, so both must yield
    // an empty list instead of a loop that does not finish.
    EXPECT_TRUE(ExpandFamily(QStringLiteral("P"), -1, 1, 0).isEmpty());
    EXPECT_TRUE(ExpandFamily(QStringLiteral("P"), -1, 1, -0.5).isEmpty());
}

TEST_F(CurveFamilyRules, PiIsNeverTakenForTheParameter) {
    // Each P that stands alone becomes X, while the P inside PI stays. A plain text replacement
    // would turn PI into XI.
    EXPECT_EQ(FamilyParameterReplaced(QStringLiteral("P*SIN(PI*X)+P"), u'X'), QStringLiteral("X*SIN(PI*X)+X"));
    FamilyGraphInput in = Input(FamilyForm::Explicit, "1", "2");
    in.Formula = QStringLiteral("P*SIN(PI*X)");
    const FamilyGraphPlan plan = PlanFamilyGraph(in);
    ASSERT_TRUE(plan.Ok());
    // In a family PI is written out as a number in parentheses, and the value of p gets
    // parentheses too. Had P been replaced first, PI would have become (1)I, which is no formula.
    EXPECT_EQ(plan.Formulas, (QStringList{"(1)*SIN((3.14159265358979)*X)", "(2)*SIN((3.14159265358979)*X)"}));
}

TEST_F(CurveFamilyRules, HandsOverEachFormOfFamily) {
    {
        SCOPED_TRACE("explicit family");
        FamilyGraphInput in = Input(FamilyForm::Explicit, "-2", "2", "0.5");
        in.Formula = QStringLiteral("P+(P*X^2/10)");
        const FamilyGraphPlan plan = PlanFamilyGraph(in);
        ASSERT_TRUE(plan.Ok());
        EXPECT_EQ(plan.Formulas.size(), 9);
        // The separate x and y lists belong to the parametric form; an explicit family leaves them
        // empty.
        EXPECT_TRUE(plan.XFormulas.isEmpty());
    }
    {
        SCOPED_TRACE("explicit function with parameters: once, P and PI kept");
        FamilyGraphInput in = Input(FamilyForm::Explicit, "-2", "2", "0.5");
        // With this flag the range of p no longer multiplies the formula: -2 to 2 by 0.5 would
        // give nine lines, but one is handed over, trimmed of its outer blanks and with P and PI
        // still as letters.
        in.WithParameters = true;
        in.Formula = QStringLiteral(" P*SIN(PI*X) ");
        const FamilyGraphPlan plan = PlanFamilyGraph(in);
        ASSERT_TRUE(plan.Ok());
        EXPECT_EQ(plan.Formulas, QStringList{"P*SIN(PI*X)"});
    }
    {
        SCOPED_TRACE("parametric family: parallel x and y lists");
        FamilyGraphInput in = Input(FamilyForm::Parametric);
        in.X = QStringLiteral("3*(2*SIN(K)-SIN(P*K))");
        in.Y = QStringLiteral("3*(2*COS(K)+COS(P*K))");
        const FamilyGraphPlan plan = PlanFamilyGraph(in);
        ASSERT_TRUE(plan.Ok());
        // Both lists are checked for length before they are indexed. They run in parallel: entry i
        // of each belongs to the same p, so index 0 is p = -3 and index 6 is p = 3.
        ASSERT_EQ(plan.XFormulas.size(), 7);
        ASSERT_EQ(plan.YFormulas.size(), 7);
        // Parametric and polar formulas get an outer pair of parentheses around the whole text,
        // which explicit ones do not.
        EXPECT_EQ(plan.XFormulas[0], QStringLiteral("(3*(2*SIN(K)-SIN((-3)*K)))"));
        EXPECT_EQ(plan.YFormulas[6], QStringLiteral("(3*(2*COS(K)+COS((3)*K)))"));
        // For this form Formulas repeats the x list, so its length is still the number of curves.
        EXPECT_EQ(plan.Formulas, plan.XFormulas);
        EXPECT_DOUBLE_EQ(plan.KFrom, -3.14159);
        EXPECT_DOUBLE_EQ(plan.KTo, 3.14159);
        // The curve of p = -3 at k = 1, against the math library.
        EXPECT_NEAR(static_cast<double>(EvaluateFormula(plan.XFormulas[0], 1, 1)), 5.472185933026981, 1e-9);
        // By hand: 3 * (2 * cos(1) + cos(-3)) is about 3 * (1.0806 - 0.9900) = 0.2718. The
        // tolerance of 1e-9 is one decimal wider than the ten to which the evaluator rounds.
        EXPECT_NEAR(static_cast<double>(EvaluateFormula(plan.YFormulas[0], 1, 1)), 0.27183634540750234, 1e-9);
    }
    {
        SCOPED_TRACE("parametric pair without P: one curve");
        FamilyGraphInput in = Input(FamilyForm::Parametric);
        in.X = QStringLiteral("COS(K)");
        in.Y = QStringLiteral("SIN(K)");
        const FamilyGraphPlan plan = PlanFamilyGraph(in);
        ASSERT_TRUE(plan.Ok());
        // The default range has seven values, yet without P in x or y they would all be the same
        // curve, so one is kept. P in just one of the two is enough to expand both, as the next
        // block shows.
        EXPECT_EQ(plan.XFormulas, QStringList{"(COS(K))"});
        EXPECT_EQ(plan.YFormulas, QStringList{"(SIN(K))"});
    }
    {
        SCOPED_TRACE("parametric with only y: x is 0");
        FamilyGraphInput in = Input(FamilyForm::Parametric, "1", "2");
        in.Y = QStringLiteral("P*K");
        const FamilyGraphPlan plan = PlanFamilyGraph(in);
        ASSERT_TRUE(plan.Ok());
        // The empty x edit is replaced by the text 0 in the plan itself, and that 0 is repeated
        // for each p so that the two lists stay equally long.
        EXPECT_EQ(plan.X, QStringLiteral("0"));
        EXPECT_EQ(plan.XFormulas, (QStringList{"(0)", "(0)"}));
        EXPECT_EQ(plan.YFormulas, (QStringList{"((1)*K)", "((2)*K)"}));
    }
    {
        SCOPED_TRACE("polar family");
        FamilyGraphInput in = Input(FamilyForm::Polar, "-2", "2");
        in.Polar = QStringLiteral("3*P*SIN(W+P*COS(W))");
        const FamilyGraphPlan plan = PlanFamilyGraph(in);
        ASSERT_TRUE(plan.Ok());
        ASSERT_EQ(plan.Formulas.size(), 5);
        EXPECT_EQ(plan.Formulas[0], QStringLiteral("(3*(-2)*SIN(W+(-2)*COS(W)))"));
        // r of p = -2 at w = 0.7, against the math library.
        EXPECT_NEAR(static_cast<double>(EvaluateFormula(plan.Formulas[0], 0.7, 0.7)), 4.426309958428171, 1e-9);
    }
    {
        SCOPED_TRACE("polar formula without P: one line per value");
        FamilyGraphInput in = Input(FamilyForm::Polar, "1", "3");
        in.Polar = QStringLiteral("W");
        const FamilyGraphPlan plan = PlanFamilyGraph(in);
        ASSERT_TRUE(plan.Ok());
        // Unlike the parametric pair, a polar formula without P is not reduced to one curve: 1 to
        // 3 by 1 gives three equal lines.
        EXPECT_EQ(plan.Formulas, (QStringList{"(W)", "(W)", "(W)"}));
    }
}

TEST_F(CurveFamilyRules, ExplicitFamilyValuesAgreeWithTheMathLibrary) {
    FamilyGraphInput in = Input(FamilyForm::Explicit, "1", "4", "1");
    in.Formula = QStringLiteral("SIN(X/2)+SIN(COS(P+X))");
    const FamilyGraphPlan plan = PlanFamilyGraph(in);
    ASSERT_TRUE(plan.Ok());
    ASSERT_EQ(plan.Formulas.size(), 4);
    // p = 2 at x = 1: sin(1/2) + sin(cos(3)).
    EXPECT_NEAR(static_cast<double>(EvaluateFormula(plan.Formulas[1], 0, 1)), -0.3565963229335275, 1e-9);
}

// A refusal comes in two kinds: a numbered message with its arguments, or, where a text is no
// number, message 0 with an error text. The rows also fix which check wins. For p from 3 to -3 the
// step 1 exceeds the difference of -6 as well, but the answer is 85 for the range, not 86 for the
// step. Equal ends, as in k from 1 to 1, count as reversed. 1E4000 is beyond a double and is still
// refused as too many curves, not as a faulty number.
TEST_F(CurveFamilyRules, RefusesWhatItCannotDraw) {
    const struct {
        const char* name;
        FamilyForm form;
        const char *formula, *x, *y, *r;
        const char *from, *to, *step, *kFrom, *kTo;
        int message;
        QStringList args;
        // True for the rows whose text cannot be converted to a number; these expect message 0 and
        // a filled Error.
        bool conversion;
    } cases[] = {
        {"step wider than the range", FamilyForm::Explicit, "P*X", "", "", "", "-3", "3", "7", "-1", "1", 86, {}, false},
        {"step of zero", FamilyForm::Explicit, "P*X", "", "", "", "-3", "3", "0", "-1", "1", 84, {}, false},
        {"negative step", FamilyForm::Explicit, "P*X", "", "", "", "-3", "3", "-1", "-1", "1", 86, {}, false},
        {"k range reversed", FamilyForm::Explicit, "P*X", "", "", "", "-3", "3", "1", "1", "1", 85, {"k", "k"}, false},
        {"p range reversed", FamilyForm::Polar, "", "", "", "W", "3", "-3", "1", "-1", "1", 85, {"p", "p"}, false},
        {"too many curves", FamilyForm::Explicit, "P*X", "", "", "", "-99999.999", "99999.999", "0.001", "-1", "1",
         96, {"1000"}, false},
        {"an end of 1E4000", FamilyForm::Explicit, "P*X", "", "", "", "-3", "1E4000", "1", "-1", "1", 96, {"1000"},
         false},
        {"a huge integer end", FamilyForm::Explicit, "P*X", "", "", "", "-3", "123456789012345678901234567890", "1",
         "-1", "1", 96, {"1000"}, false},
        {"empty explicit formula", FamilyForm::Explicit, " ", "", "", "", "-3", "3", "1", "-1", "1", 74,
         {"Function f(p,x)", ""}, false},
        {"faulty explicit formula", FamilyForm::Explicit, "SIN(P*X", "", "", "", "-3", "3", "1", "-1", "1", 74,
         {"Function f(p,x)", ""}, false},
        {"explicit formula with K", FamilyForm::Explicit, "P*K", "", "", "", "-3", "3", "1", "-1", "1", 74,
         {"Function f(p,x)", ""}, false},
        {"both parametric edits empty", FamilyForm::Parametric, "", " ", "", "", "-3", "3", "1", "-1", "1", 74,
         {"Function f(p,k)", ""}, false},
        {"faulty y", FamilyForm::Parametric, "", "K", "P*Y", "", "-3", "3", "1", "-1", "1", 74,
         {"Function f(p,k)", ""}, false},
        {"empty polar formula", FamilyForm::Polar, "", "", "", "", "-3", "3", "1", "-1", "1", 74,
         {"Function f(p,w)", ""}, false},
        {"polar formula with K", FamilyForm::Polar, "", "", "", "P*K", "-3", "3", "1", "-1", "1", 74,
         {"Function f(p,w)", ""}, false},
        {"letters in the range", FamilyForm::Explicit, "P*X", "", "", "", "abc", "3", "1", "-1", "1", 0, {}, true},
        {"an empty step", FamilyForm::Explicit, "P*X", "", "", "", "-3", "3", "  ,  ", "-1", "1", 0, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FamilyGraphInput in;
        in.Form = c.form;
        in.Formula = QString::fromLatin1(c.formula);
        in.X = QString::fromLatin1(c.x);
        in.Y = QString::fromLatin1(c.y);
        in.Polar = QString::fromLatin1(c.r);
        in.From = QString::fromLatin1(c.from);
        in.To = QString::fromLatin1(c.to);
        in.Step = QString::fromLatin1(c.step);
        in.KFrom = QString::fromLatin1(c.kFrom);
        in.KTo = QString::fromLatin1(c.kTo);
        const FamilyGraphPlan plan = PlanFamilyGraph(in);
        EXPECT_FALSE(plan.Ok());
        EXPECT_EQ(plan.Message, c.message);
        EXPECT_EQ(plan.Args, c.args);
        EXPECT_EQ(!plan.Error.isEmpty(), c.conversion);
        // A refused plan carries no formulas, so nothing is left over that could be drawn by a
        // caller.
        EXPECT_TRUE(plan.Formulas.isEmpty());
    }
}

}  // namespace
}  // namespace kv
