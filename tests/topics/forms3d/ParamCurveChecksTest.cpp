// The parametric curves window's rules without the window: the refusals of
// Graph and "Function values", the lists of the two modes and what "Save
// formula" stores.
#include <gtest/gtest.h>

#include <functional>

#include "core/formula/FormulaState.h"
#include "platform/base/Error.h"
#include "topics/forms3d/ParamCurveChecks.h"

namespace kv {
namespace {

// The window's defaults with a helix typed in.
CurveFormInput Defaults() {
    // Number texts carry leading blanks, as padded fields do, so the checks have to read them with
    // the blanks. ParameterMode is not set here; the cases rely on its initial value meaning the
    // plain mode.
    CurveFormInput in;
    in.X = QStringLiteral("2*COS(K)");
    in.Y = QStringLiteral("2*SIN(K)");
    in.Z = QStringLiteral("K/3");
    in.KFrom = QStringLiteral("  -3.14159");
    in.KTo = QStringLiteral("   3.14159");
    in.PStep = QStringLiteral("    0.500");
    in.PFrom = QStringLiteral("   -5.000");
    in.PTo = QStringLiteral("    5.000");
    return in;
}

// One edit applied to a fresh Defaults() and the refusal it must cause. Message 0 means the input
// passes, and args are the texts to be inserted in the message.
struct CheckCase {
    const char* what;
    std::function<void(CurveFormInput&)> change;
    int message;
    QStringList args;
};

// Switches to the mode with p and gives y a formula that needs it. With the default bounds, p
// covers a range of 10 in steps of 0.5.
void Parameter(CurveFormInput& in) {
    in.ParameterMode = true;
    in.Y = QStringLiteral("SIN(K+P)");
}

TEST(ParamCurveChecks, GraphRefusesInTheWindowsOrder) {
    // The texts use a decimal point, so the global separator setting is fixed first and does not
    // depend on what ran before.
    DecimalComma = 0;
    const QString none;
    const CheckCase cases[] = {
        {"defaults pass", [](CurveFormInput&) {}, 0, {}},
        {"X stands for k", [](CurveFormInput& in) { in.X = QStringLiteral("2*COS(X)"); }, 0, {}},
        {"an empty formula", [](CurveFormInput& in) { in.Z = QStringLiteral("  "); }, 162, {}},
        {"y with an unknown letter", [](CurveFormInput& in) { in.Y = QStringLiteral("SIN(K)+Y"); }, 74,
         {QStringLiteral("Function y = f(k)"), none}},
        {"z with p in the plain mode", [](CurveFormInput& in) { in.Z = QStringLiteral("K*P"); }, 74,
         {QStringLiteral("Function z = f(k)"), none}},
        {"pi passes", [](CurveFormInput& in) { in.Z = QStringLiteral("SIN(K*PI)"); }, 0, {}},
        {"k bounds equal", [](CurveFormInput& in) { in.KTo = in.KFrom; }, 85, {QStringLiteral("k"), QStringLiteral("k")}},
        {"parameter mode passes", Parameter, 0, {}},
        {"parameter mode: k bounds are not checked",
         [](CurveFormInput& in) {
             Parameter(in);
             // -4 lies below the lower bound -3.14159. The same text is refused with 85 by the
             // function values check further down, but passes here.
             in.KTo = QStringLiteral("-4");
         },
         0, {}},
        {"step equal to the range passes",
         [](CurveFormInput& in) {
             Parameter(in);
             // The range is 5 - (-5) = 10, so a step of 10 is the largest that passes; 10.5 in the
             // next case is refused.
             in.PStep = QStringLiteral("10");
         },
         0, {}},
        {"step above the range",
         [](CurveFormInput& in) {
             Parameter(in);
             in.PStep = QStringLiteral("10.5");
         },
         86, {}},
        {"equal p bounds",
         [](CurveFormInput& in) {
             Parameter(in);
             // Equal p bounds get the step's message 86, not 85: the range is 0 and the default
             // step 0.5 exceeds it. Equal k bounds in the plain mode do get 85.
             in.PTo = in.PFrom;
         },
         86, {}},
        {"a step of 0 is refused before it is counted",
         [](CurveFormInput& in) {
             Parameter(in);
             in.PStep = QStringLiteral("0");
         },
         86, {}},
        {"p bounds reversed",
         [](CurveFormInput& in) {
             Parameter(in);
             in.PFrom = QStringLiteral("5");
             in.PTo = QStringLiteral("-5");
             // A step of 1 also exceeds the range of -10, yet 85 is expected, so the order of the
             // bounds has to be tested before the step.
             in.PStep = QStringLiteral("1");
         },
         85, {QStringLiteral("p"), QStringLiteral("p")}},
        {"a formula wrong with p",
         [](CurveFormInput& in) {
             Parameter(in);
             // With p the refusal names the general "f(p,k)", whereas the plain mode names the
             // coordinate, as in "z = f(k)".
             in.Z = QStringLiteral("P*Y");
         },
         74, {QStringLiteral("Function f(p,k)"), none}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        CurveFormInput in = Defaults();
        c.change(in);
        const CurveRefusal r = CheckCurveGraphInput(in);
        EXPECT_EQ(r.Message, c.message);
        EXPECT_EQ(r.Args, c.args);
    }
    CurveFormInput in = Defaults();
    // Text that is no number is not reported as a refusal: the conversion error leaves the check,
    // and a caller has to be ready for it.
    in.KFrom = QStringLiteral("abc");
    EXPECT_THROW(CheckCurveGraphInput(in), ConvertError);
}

TEST(ParamCurveChecks, FunctionValuesRefuses) {
    DecimalComma = 0;
    CurveFormInput in = Defaults();
    // The same defaults that Graph accepts pass here too, so each refusal below comes from the one
    // field that was changed.
    EXPECT_EQ(CheckCurveValuesInput(in).Message, 0);
    in.Z.clear();   // any empty formula is named as x
    EXPECT_EQ(CheckCurveValuesInput(in).Args, (QStringList{QStringLiteral("Function x = f(k)"), QString()}));
    in = Defaults();
    in.Z = QStringLiteral("K+W");
    EXPECT_EQ(CheckCurveValuesInput(in).Args, (QStringList{QStringLiteral("Function z = f(k)"), QString()}));
    in = Defaults();
    in.KTo = QStringLiteral("-4");
    EXPECT_EQ(CheckCurveValuesInput(in).Message, 85);
}

TEST(ParamCurveChecks, TheListsOfTheTwoModes) {
    struct Case {
        const char* line;
        bool plain, parameter;
    };
    // The filter goes by letters: K and constants are listed in both modes, X, Y and W in neither,
    // and P before another letter or sign needs the parameter mode unless it starts PI.
    const Case cases[] = {
        {"2*COS(K)", true, true}, {"SIN(K*PI)", true, true}, {"P*K", false, true}, {"SIN(P+K)", false, true},
        // a P at the end of the line counts as the P of PI
        {"K*P", true, true},      {"X^2", false, false},     {"W/2", false, false}, {"K+Y", false, false},
        {"3", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(CurveListLine(QString::fromLatin1(c.line), false), c.plain);
        EXPECT_EQ(CurveListLine(QString::fromLatin1(c.line), true), c.parameter);
    }
}

TEST(ParamCurveChecks, SavedFormulasByKind) {
    struct Case {
        const char* formula;
        CurveSaveKind kind;
        const char* stored;
    };
    // Both X and K turn into the letter of the target kind, while P stays: "X+K*P" becomes "W+W*P"
    // in polar form.
    const Case cases[] = {
        {"2*COS(K)", CurveSaveKind::Normal, "2*COS(X)"},
        {"2*COS(K)", CurveSaveKind::Polar, "2*COS(W)"},
        {"2*COS(K)", CurveSaveKind::Parametric, "2*COS(K)"},
        {"2*COS(X)", CurveSaveKind::Parametric, "2*COS(K)"},
        {"X+K*P", CurveSaveKind::Polar, "W+W*P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(ConvertedCurveFormula(QString::fromLatin1(c.formula), c.kind), QString::fromLatin1(c.stored));
    }
}

TEST(ParamCurveChecks, FormulasThatCannotBeSaved) {
    DecimalComma = 0;
    // This goes in as the second argument, which Graph leaves empty, so one message text serves
    // both commands.
    const QString tail = QStringLiteral(". This formula cannot be saved");
    EXPECT_EQ(CheckCurveFormulaToSave(QStringLiteral(" K^2 "), 0, false).Message, 0);
    // The row number picks the letter, 0 for x and 2 for z. An empty formula is reported under its
    // own row here, while the function values check names x.
    EXPECT_EQ(CheckCurveFormulaToSave(QString(), 2, false).Args, (QStringList{QStringLiteral("Function z = f(k)"), tail}));
    EXPECT_EQ(CheckCurveFormulaToSave(QStringLiteral("K*P"), 0, false).Args,
              (QStringList{QStringLiteral("Function x = f(k)"), tail}));
    // The text refused just above passes once the mode allows p.
    EXPECT_EQ(CheckCurveFormulaToSave(QStringLiteral("K*P"), 0, true).Message, 0);
    EXPECT_EQ(CheckCurveFormulaToSave(QStringLiteral("K*Y"), 0, true).Args,
              (QStringList{QStringLiteral("Function f(p,k)"), tail}));
    // the y row says the same
    EXPECT_EQ(CheckCurveFormulaToSave(QStringLiteral("K*Y"), 1, true).Args,
              (QStringList{QStringLiteral("Function f(p,k)"), tail}));
}

}  // namespace
}  // namespace kv
