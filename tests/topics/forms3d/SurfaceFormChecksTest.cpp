// The checks of the explicit surfaces' Graph command and the filter of its
// formula list, without the window.
#include <gtest/gtest.h>

#include <functional>

#include "core/formula/FormulaState.h"
#include "platform/base/Error.h"
#include "topics/forms3d/SurfaceFormChecks.h"

namespace kv {
namespace {

// The window's defaults: one surface without parameter, range 5, box -2..2, -2..2, -1..1.
SurfaceFormInput Defaults() {
    SurfaceFormInput in;
    in.Formula1 = QStringLiteral("X^2+Y^2");
    // The blanks stay in the text on purpose: the "defaults pass" row proves that the check takes
    // a padded range.
    in.Range = QStringLiteral("    5.000");
    // Box holds three pairs of from and to, in the order x, y, z. Index 3 is therefore the upper y
    // bound and index 4 the lower z bound, which the cases below rely on.
    in.Box = {QStringLiteral("-2"), QStringLiteral("2"), QStringLiteral("-2"), QStringLiteral("2"),
              QStringLiteral("-1"), QStringLiteral("1")};
    in.ParamFrom = QStringLiteral("-5");
    in.ParamTo = QStringLiteral("5");
    in.ParamStep = QStringLiteral("0.5");
    return in;
}

// One row of the table. `change` edits a fresh copy of Defaults(), `message` is the expected
// catalogue number, with 0 for accepted input, and `args` are the texts expected to go with that
// message.
struct CheckCase {
    const char* what;
    std::function<void(SurfaceFormInput&)> change;
    int message;
    QStringList args;
};

TEST(SurfaceFormChecks, RefusesInTheWindowsOrder) {
    // The inputs write their numbers with a point, and this setting is global, so the test sets it
    // itself instead of relying on what ran before.
    DecimalComma = 0;
    const QString z = QStringLiteral("Function z = f(x,y)");
    const CheckCase cases[] = {
        {"defaults pass", [](SurfaceFormInput&) {}, 0, {}},
        {"empty formula", [](SurfaceFormInput& in) { in.Formula1 = QStringLiteral("   "); }, 74, {z, QString()}},
        {"formula with an unknown letter", [](SurfaceFormInput& in) { in.Formula1 = QStringLiteral("X+K"); }, 74,
         {z, QString()}},
        {"two surfaces, second empty before any formula check",
         [](SurfaceFormInput& in) {
             // Both formulas are bad here. The expected text names z2, so the empty second formula
             // must be noticed before the first one is parsed; the next case shows z1 being named
             // once both are filled.
             in.TwoSurfaces = true;
             in.Formula1 = QStringLiteral("X+K");
             in.Formula2 = QString();
         },
         74, {QStringLiteral("Function z2 = f(x,y)"), QString()}},
        {"two surfaces, first wrong",
         [](SurfaceFormInput& in) {
             in.TwoSurfaces = true;
             in.Formula1 = QStringLiteral("X+(");
             in.Formula2 = QStringLiteral("Y");
         },
         74, {QStringLiteral("Function z1 = f(x,y)"), QString()}},
        {"parameter: step above the range",
         [](SurfaceFormInput& in) {
             in.ParameterMode = true;
             // From -5 to 5 is a width of 10, so 11 is the first whole step that is too big; the
             // next case takes exactly 10.
             in.ParamStep = QStringLiteral("11");
         },
         86, {}},
        {"parameter: step equal to the range is taken",
         [](SurfaceFormInput& in) {
             in.ParameterMode = true;
             in.Formula1 = QStringLiteral("P*COS(X)-Y^2");
             in.ParamStep = QStringLiteral("10");
         },
         0, {}},
        {"parameter: equal bounds, so any step is too big",
         [](SurfaceFormInput& in) {
             in.ParameterMode = true;
             // The width is 0 and the step of 0.5 exceeds it, which gives 86. Equal parameter
             // bounds do not give 85, unlike equal box bounds further down.
             in.ParamFrom = in.ParamTo = QStringLiteral("1");
         },
         86, {}},
        {"parameter: from above to",
         [](SurfaceFormInput& in) {
             in.ParameterMode = true;
             // The difference is -10, so the step of 0.5 would exceed it too. Expecting 85 fixes
             // the order: reversed bounds are reported before the step is compared.
             in.ParamFrom = QStringLiteral("5");
             in.ParamTo = QStringLiteral("-5");
         },
         85, {QStringLiteral("p"), QStringLiteral("p")}},
        {"parameter: P*PI checks as X*PI",
         [](SurfaceFormInput& in) {
             in.ParameterMode = true;
             in.Formula1 = QStringLiteral("P*PI+Y");
         },
         0, {}},
        {"parameter: wrong formula",
         [](SurfaceFormInput& in) {
             in.ParameterMode = true;
             in.Formula1 = QStringLiteral("P*K");
         },
         74, {QStringLiteral("Function z = f(p,x,y)"), QString()}},
        {"segment bound equal to the range",
         [](SurfaceFormInput& in) {
             in.MarkSegment = true;
             in.Box[3] = QStringLiteral("5");
         },
         0, {}},
        {"segment bounds above the range: X is named first",
         [](SurfaceFormInput& in) {
             // Either flag, ShowSegment here or MarkSegment in the neighbouring cases, brings the
             // box under the range check. X and Z are both outside 5, and a single refusal for X
             // comes back.
             in.ShowSegment = true;
             in.Box[1] = QStringLiteral("5.001");
             in.Box[4] = QStringLiteral("-6");
         },
         136, {QStringLiteral("X")}},
        {"z bound above the range",
         [](SurfaceFormInput& in) {
             in.MarkSegment = true;
             in.Box[4] = QStringLiteral("-6");
         },
         136, {QStringLiteral("Z")}},
        {"bounds outside the range without a segment are taken",
         [](SurfaceFormInput& in) { in.Box[4] = QStringLiteral("-6"); }, 0, {}},
        {"x from equal to x to", [](SurfaceFormInput& in) { in.Box[0] = in.Box[1] = QStringLiteral("1"); }, 85,
         {QStringLiteral("x"), QStringLiteral("x")}},
        {"z from above z to", [](SurfaceFormInput& in) { in.Box[4] = QStringLiteral("2"); }, 85,
         {QStringLiteral("z"), QStringLiteral("z")}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from new defaults, so no change leaks into the next row.
        SurfaceFormInput in = Defaults();
        c.change(in);
        const SurfaceRefusal refusal = CheckSurfaceFormInput(in);
        EXPECT_EQ(refusal.Message, c.message);
        EXPECT_EQ(refusal.Args, c.args);
    }
}

TEST(SurfaceFormChecks, BareSignIsAConversionError) {
    DecimalComma = 0;
    SurfaceFormInput in = Defaults();
    // A sign without digits is no number. It leaves the check as an exception and not as a
    // SurfaceRefusal, so a caller has to handle both ways out.
    in.Box[2] = QStringLiteral(" -   ");
    EXPECT_THROW(CheckSurfaceFormInput(in), ConvertError);
}

TEST(SurfaceFormChecks, ParameterLettersBecomeX) {
    // Both single P become X while the P of PI stays; replacing it as well would turn the constant
    // into an unknown name.
    EXPECT_EQ(ParameterAsX(QStringLiteral("P*PI+SIN(P)")), QStringLiteral("X*PI+SIN(X)"));
}

// 2*PI is shown but X*PI is not: beside an X, a P hides the line even as part of PI. The letters K
// and W hide theirs too.
TEST(SurfaceFormChecks, ListShowsSurfacesAndConstantsOnly) {
    DecimalComma = 0;
    const struct {
        const char* line;
        bool shown;
    } cases[] = {
        {"X^2+Y^2", true}, {"2*PI", true},     {"3", true},        {"SIN(K)", false},
        {"W^2", false},    {"X*P", false},     {"X*PI", false},    {"COS(X)*Y", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ExplicitSurfaceListLine(QString::fromLatin1(c.line)), c.shown);
    }
}

TEST(SurfaceFormChecks, ZeroBoxBoundIsMovedOffTheAxis) {
    // Both comparisons are exact, without tolerance: 0 becomes precisely this small positive
    // number, and a bound other than 0, such as -2, comes back unchanged.
    EXPECT_EQ(StoredBoxBound(0), 0.000001);
    EXPECT_EQ(StoredBoxBound(-2), -2);
}

}  // namespace
}  // namespace kv
