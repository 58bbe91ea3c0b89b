// The "Differentiation" window and the symbolic window driven as a user
// would: the curve discussion and its refusals, the point analysis, the
// graph hand-off, the symbolic derivatives, the examples and stopping.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <cmath>
#include <QDir>
#include <QKeyEvent>
#include <QTest>
#include <memory>

#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GlobalSettingsDefaults.h"
#include "core/settings/GraphStyles.h"
#include "core/settings/SettingsFiles.h"
#include "core/symbolic/SymbolicPasses.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "objects2d/editing/ObjectList.h"
#include "platform/base/IniFile.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/print/report/Report.h"
#include "platform/print/report/ReportDocument.h"
#include "reports/ListingReportForm.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/calculus/CurveDiscussion.h"
#include "topics/calculus/IntegralsWindow.h"
#include "topics/calculus/DifferentiationWindow.h"
#include "topics/calculus/SymbolicDerivativeWindow.h"

namespace kv {
namespace {

// Builds by hand the global state these windows work on, without a main window. The windows are
// reached through their global pointers, so each test must leave those either null or pointing to
// a live window, which TearDown then frees.
class DifferentiationWindowTest : public ::testing::Test {
protected:
    // The folder comes first because the ini file lies in it, and the ini file must exist as an
    // object before the defaults are written to it. The message box script is installed last,
    // before a test opens its first window.
    void SetUp() override {
        folder_ = std::make_unique<test::TempProgramFolder>();
        QDir().mkpath(folder_->Path() + QStringLiteral("/IniFiles"));
        QDir().mkpath(folder_->Path() + QStringLiteral("/Formulas"));
        GlobalIni = std::make_unique<IniFile>(folder_->Path() + QStringLiteral("/IniFiles/Global.ini"));
        WriteGlobalIniDefaults(*GlobalIni, 1, 0, folder_->Path());
        BuildMessageCatalogue();
        CreateGraphPictureLayers();
        ObjectNames = std::make_unique<QStringList>();
        boxes_ = std::make_unique<test::MessageBoxScript>();
    }
    // Takes things down in the opposite direction. The windows go first, and their deferred
    // deletions run while the layers, the catalogue and the settings still exist; the folder goes
    // last because the ini file lies in it.
    void TearDown() override {
        if (gSymbolicDerivativeWindow) gSymbolicDerivativeWindow->Free();
        if (gDifferentiationWindow) gDifferentiationWindow->Free();
        if (gGraphWindow) gGraphWindow->Free();
        test::ProcessDeferredDeletes();
        boxes_.reset();
        FreeGraphPictureLayers();
        ObjectNames.reset();
        MessageCatalogue.reset();
        GlobalIni.reset();
        folder_.reset();
    }
    // Creates the window if there is none and shows it without a modal loop, so the test keeps
    // control and can drive it step by step. The reference is valid until the window is freed.
    DifferentiationWindow& Open() {
        CreateFormIfNeeded(gDifferentiationWindow);
        gDifferentiationWindow->Show();
        // Activation clears a stop request: let it happen now.
        QCoreApplication::processEvents();
        return *gDifferentiationWindow;
    }
    // Fills the three inputs without starting a calculation. The bounds are passed as text, as a
    // user would type them, so bad ranges can be entered too.
    void Enter(DifferentiationWindow& form, const char* formula, const char* from, const char* to) {
        test::SetText(form, "Ed_Formel", QString::fromLatin1(formula));
        test::SetText(form, "Ed_Von", QString::fromLatin1(from));
        test::SetText(form, "Ed_Bis", QString::fromLatin1(to));
    }
    // Copies the entries into a plain list, so that a whole result list can be compared in one
    // expectation, including its length and order.
    static QStringList Lines(ListBox* box) {
        QStringList lines;
        for (int i = 0; i < box->Items().Count(); ++i) lines.append(box->Items()[i]);
        return lines;
    }
    const std::vector<MessageBoxRequest>& Boxes() const { return boxes_->Shown(); }
    // The value of a result formula at x, read by the program's evaluator.
    static double ValueAt(const QString& formula, double x) {
        // Both are global settings of the evaluator. They are set again before each evaluation so
        // that the value does not depend on what an earlier calculation left behind; the expected
        // values of the tests are in radians.
        RadianMode = 1;
        ReuseBracketCount = 0;
        return static_cast<double>(EvaluateLongFormula(formula, 0, x));
    }

    std::unique_ptr<test::TempProgramFolder> folder_;
    std::unique_ptr<test::MessageBoxScript> boxes_;
};

TEST_F(DifferentiationWindowTest, DiscussesTheParabola) {
    DifferentiationWindow& form = Open();
    EXPECT_EQ(form.Caption(), QStringLiteral("Differentiation"));
    EXPECT_EQ(Trim(form.Ed_Von->Text()), QStringLiteral("-5.000"));
    EXPECT_TRUE(form.Rb_Grob->Checked());
    Enter(form, "X^2-1", "-3", "3");
    test::Click(form, "Btn_Berechnen");
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Lines(form.Lb_Nullstellen), (QStringList{"   ( -1 / 0 )", "   ( 1 / 0 )"}));
    EXPECT_EQ(Lines(form.Lb_Hochpunkte), QStringList{"   Min  ( 0 / -1 )"});
    // The second derivative of x^2 - 1 is 2 everywhere, so there is no inflection point and the
    // list holds its message line instead of staying empty.
    EXPECT_EQ(Lines(form.Lb_Wendepunkte), QStringList{QString::fromUtf16(kNoInflectionsLine)});
    EXPECT_EQ(form.Lbl_Eigenschaft->Caption(), QStringLiteral("Even"));
    EXPECT_TRUE(form.Lbl_Eigenschaft->Visible());
    EXPECT_FALSE(form.Busy);
    // Asserted, not just expected, because the next line dereferences the list.
    ASSERT_TRUE(DerivativeLists[10]);
    EXPECT_EQ(DerivativeLists[10]->size(), 1);   // the minimum's x
    // The term kept for the graph is the entered formula with +1-1 appended. That adds zero, so
    // the values are those of X^2-1, but a comparison of the texts has to allow for the addition.
    EXPECT_EQ(GraphFunctionTerm, QStringLiteral("X^2-1+1-1"));
    test::Snapshot(form, QStringLiteral("parabola"));
}

// The search covers the range from its first step on, and the function
// character holds for the whole range: f(-x) = f(x) (or -f(x)) at every
// abscissa searched, up to the rounding of the evaluator.
TEST_F(DifferentiationWindowTest, SearchesTheWholeRangeAndJudgesTheCharacterOverIt) {
    // The expected zeros are complete list lines, poles included, since the window shows both in
    // the same list. The caption for symmetry to the origin is "Not even"; "Asymmetrical" means
    // neither symmetry.
    struct Case {
        const char* formula;
        const char* from;
        const char* to;
        QStringList zeros;
        const char* character;
    };
    const Case cases[] = {
        // x + 4.95 = 0 at x = -4.95, within the first step of the range.
        {"X+4.95", "-5", "5", {"   ( -4.95000 / 0 )"}, "Asymmetrical"},
        // 1/(-x) = -(1/x): symmetric to the origin, with the pole at 0.
        {"1/X", "-5", "5", {" Pole : 0"}, "Not even"},
        // sin(-x) = -sin(x); zeros at -pi, 0 and pi.
        {"SIN(X)", "-4", "4", {"   ( -3.14159 / 0 )", "   ( 0 / 0 )", "   ( 3.14159 / 0 )"}, "Not even"},
        // x^2 - x + 1 differs from x^2 + x + 1 wherever x is not 0, also
        // when the range ends at 0; it has no zero.
        {"X^2+X+1", "-3", "0", {QString::fromUtf16(kNoZerosLine)}, "Asymmetrical"},
        // cos(-x) = cos(x); its zero -pi/2 on -3..0.
        {"COS(X)", "-3", "0", {"   ( -1.57080 / 0 )"}, "Even"},
    };
    // One window serves all the cases, so each calculation also has to replace the lists and the
    // caption of the one before.
    DifferentiationWindow& form = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        Enter(form, c.formula, c.from, c.to);
        test::Click(form, "Btn_Berechnen");
        // Joined into one string and converted, so that a failure prints readable text with the
        // formula from the trace.
        EXPECT_EQ(Lines(form.Lb_Nullstellen).join(u'|').toStdString(), c.zeros.join(u'|').toStdString());
        EXPECT_EQ(form.Lbl_Eigenschaft->Caption().toStdString(), c.character);
    }
    EXPECT_TRUE(Boxes().empty());
}

// Enter walks formula, range start, range end and back to the formula.
TEST_F(DifferentiationWindowTest, EnterCyclesThroughTheInputs) {
    DifferentiationWindow& form = Open();
    form.Ed_Formel->setFocus();
    QWidget* const expected[] = {form.Ed_Von, form.Ed_Bis, form.Ed_Formel};
    for (QWidget* next : expected) {
        // The key goes to whichever widget has the focus at that moment, so each step starts where
        // the previous one ended. Three steps close the circle at the formula.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

TEST_F(DifferentiationWindowTest, RefusesWhatCannotBeDiscussed) {
    // Each case gives the catalogue index of the one message expected: 76 for an empty formula, 74
    // for one that is incomplete or contains K, and 85 for a range whose start is not below its
    // end, such as 3 to 3 or 4 to -4.
    struct Case {
        const char* formula;
        const char* from;
        const char* to;
        int message;
    };
    const Case cases[] = {
        {"", "-3", "3", 76},
        {"X^2+", "-3", "3", 74},
        {"K*X", "-3", "3", 74},
        {"X^2", "3", "3", 85},
        {"X^2", "4", "-4", 85},
    };
    DifferentiationWindow& form = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        // A new script for each case, so that the count of one message below covers this case
        // alone.
        test::MessageBoxScript boxes;
        Enter(form, c.formula, c.from, c.to);
        test::Click(form, "Btn_Berechnen");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, c.message);
        // A refusal must not leave the window marked as calculating.
        EXPECT_FALSE(form.Busy);
    }
}

TEST_F(DifferentiationWindowTest, ClickedPointsAreAnalysed) {
    DifferentiationWindow& form = Open();
    Enter(form, "X^3-3*X", "-3", "3");
    // With f' = 3x^2 - 3 the extrema lie at -1 and 1, and f'' = 6x makes the first a maximum with
    // f(-1) = -1 + 3 = 2. The list runs from left to right, so that maximum is entry 0.
    test::Click(form, "Btn_Berechnen");
    // The maximum at -1: slope 0, f'' = -6, curvature -6, centre (-1, 2 - 1/6).
    form.Lb_Hochpunkte->SetItemIndex(0);
    // The handler reads the selected entry of the list, so the index has to be set before it is
    // called.
    form.Lb_HochpunkteClick(form.Lb_Hochpunkte);
    EXPECT_EQ(form.Lbl_Art->Caption(), QStringLiteral("Extremum - Maximum"));
    EXPECT_EQ(form.Lbl_Koord->Caption(), QStringLiteral("Max  ( -1 / 2 )"));
    // The captions are read back as numbers and compared with a tolerance, because they are
    // numeric results. Where the slope is 0, the curvature f''/(1 + f'^2)^1.5 is f'' itself, here
    // -6.
    EXPECT_NEAR(static_cast<double>(StrToFloat(form.Lbl_Steig->Caption())), 0, 1e-4);
    EXPECT_NEAR(static_cast<double>(StrToFloat(form.Lbl_Kruemm->Caption())), -6, 1e-3);
    EXPECT_EQ(form.Lbl_Kruemm_art->Caption(), QStringLiteral("convex"));
    EXPECT_TRUE(form.Lbl_MP->Caption().startsWith(QStringLiteral("M ( -1")));
    // Analysing a point in one list takes the selection out of the others, so the labels belong to
    // a single selected entry.
    EXPECT_EQ(form.Lb_Nullstellen->ItemIndex(), -1);
    // The inflection point at 0 with slope -3.
    form.Lb_Wendepunkte->SetItemIndex(0);
    form.Lb_WendepunkteClick(form.Lb_Wendepunkte);
    EXPECT_EQ(form.Lbl_Art->Caption(), QStringLiteral("Inflection point"));
    EXPECT_NEAR(static_cast<double>(StrToFloat(form.Lbl_Steig->Caption())), -3, 1e-4);
    EXPECT_EQ(form.Lb_Hochpunkte->ItemIndex(), -1);
    // The tangent at the origin is y = -3x. The start of the text is enough to check the slope
    // without fixing how the rest is written.
    EXPECT_TRUE(form.Lbl_Tang->Caption().startsWith(QStringLiteral("Y = -3")));
    test::Snapshot(form, QStringLiteral("inflection"));

    // A pole shows only its coordinate, cut after four decimals.
    Enter(form, "1/(X-1.05)", "-3", "3");
    test::Click(form, "Btn_Berechnen");
    // Asserted because entry 0 is selected next. The list line has five decimals, 1.05000, while
    // the label below has four.
    ASSERT_EQ(Lines(form.Lb_Nullstellen), QStringList{" Pole : 1.05000"});
    form.Lb_Nullstellen->SetItemIndex(0);
    form.Lb_NullstellenClick(form.Lb_Nullstellen);
    EXPECT_EQ(form.Lbl_Art->Caption(), QStringLiteral("Pole"));
    EXPECT_EQ(form.Lbl_Koord->Caption(), QStringLiteral("1.0500"));
    // The function has no value at a pole, so there is neither a slope nor a tangent, and the
    // texts of the inflection point analysed before must be gone.
    EXPECT_EQ(form.Lbl_Steig->Caption(), QString());
    EXPECT_EQ(form.Lbl_Tang->Caption(), QString());

    // A list without points empties the labels.
    form.Lb_Hochpunkte->SetItemIndex(0);
    form.Lb_HochpunkteClick(form.Lb_Hochpunkte);
    EXPECT_EQ(form.Lbl_Koord->Caption(), QString());
    EXPECT_EQ(form.Lbl_Art->Caption(), QString());
}

TEST_F(DifferentiationWindowTest, TheFirstNumericExampleAnalysesItsSecondZero) {
    DifferentiationWindow& form = Open();
    test::Trigger(form, "Beispiel1");
    EXPECT_EQ(form.Ed_Formel->Text(), QStringLiteral("COS(X+1)"));
    // The second entry is read below, so the test stops here if the example found fewer zeros.
    ASSERT_GE(form.Lb_Nullstellen->Items().Count(), 2);
    EXPECT_EQ(form.Lb_Nullstellen->ItemIndex(), 1);
    EXPECT_EQ(form.Lbl_Art->Caption(), QStringLiteral("Zero"));
    EXPECT_EQ(form.Lbl_Koord->Caption(), form.Lb_Nullstellen->Items()[1].trimmed());
    // cos(x + 1) falls through its zero at pi/2 - 1 with slope -1.
    EXPECT_NEAR(static_cast<double>(StrToFloat(form.Lbl_Steig->Caption())), -1, 1e-4);
    EXPECT_FALSE(form.Lbl_Tang->Caption().isEmpty());
    test::Snapshot(form, QStringLiteral("example1"));
}

TEST_F(DifferentiationWindowTest, AKeyDuringTheCalculationAbortsIt) {
    DifferentiationWindow& form = Open();
    Enter(form, "X^2-1", "-3", "3");
    // Delivered when the calculation first lets the window's events through
    // (a click would deliver it before the calculation starts).
    QCoreApplication::postEvent(form.Ed_Formel,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
    // The handler is called directly, so the posted key is still waiting when the calculation
    // begins.
    form.Btn_BerechnenClick(form.Btn_Berechnen);
    const QStringList aborted{QString::fromUtf16(kCalculationAbortedLine)};
    // All three lists get the same line, so results found before the key press do not remain
    // beside the message.
    EXPECT_EQ(Lines(form.Lb_Nullstellen), aborted);
    EXPECT_EQ(Lines(form.Lb_Hochpunkte), aborted);
    EXPECT_EQ(Lines(form.Lb_Wendepunkte), aborted);
    // There are no complete points to draw after an abort, so the box for the points is cleared
    // and also locked.
    EXPECT_FALSE(form.Chb_1->Checked());
    EXPECT_FALSE(form.Chb_1->Enabled());
    EXPECT_FALSE(form.Busy);
    EXPECT_NE(gDifferentiationWindow, nullptr);   // a key other than Esc leaves the window open
    // A click on an aborted list changes nothing.
    form.Lb_Nullstellen->SetItemIndex(0);
    form.Lb_NullstellenClick(form.Lb_Nullstellen);
    EXPECT_FALSE(form.Lbl_Art->Visible());
}

TEST_F(DifferentiationWindowTest, GraphHandsOverTheFormulaListAndMarkers) {
    // The four flags are the check boxes for the first, second and third derivative and for the
    // poles; the lists are what the graph window must find in the globals.
    struct Case {
        bool first, second, third, poles;
        QStringList formulas, kinds, items;
    };
    const Case cases[] = {
        // The third derivative alone: kinds "0" and "9".
        {false, false, true, false, {"X^3", "X^3"}, {"0", "9"}, {"0", "3"}},
        {true, true, false, true, {"X^3", "X^3", "X^3"}, {"0", "1", "2"}, {"0", "1", "2", "4"}},
        {false, false, false, false, {}, {}, {"0"}},
    };
    DifferentiationWindow& form = Open();
    Enter(form, "X^3", "-2", "2");
    // Set once and left on, so the marker is expected in each of the cases, even in the one
    // without a formula list.
    form.Chb_Mark->SetChecked(true);
    for (const Case& c : cases) {
        form.Chb_2->SetChecked(c.first);
        form.Chb_3->SetChecked(c.second);
        form.Chb_4->SetChecked(c.third);
        form.Chb_Pole->SetChecked(c.poles);
        QStringList formulas, kinds, items;
        std::uint8_t mode = 0, marker = 0;
        test::ModalScript modal;
        // The globals are copied while the graph is open, because the checks after the click
        // expect the formula and item lists to be gone once it has closed. Without a list the
        // copies stay empty.
        modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
            if (GraphFormulaList) formulas = *GraphFormulaList;
            if (GraphItemKinds) kinds = *GraphItemKinds;
            if (GraphItemList) items = *GraphItemList;
            mode = GraphFormulaListMode;
            marker = MarkerX1On;
            graph.Close();
        });
        test::Click(form, "Btn_Graph");
        EXPECT_EQ(formulas, c.formulas);
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(items, c.items);
        // Mode 1 goes with a formula list. With no derivative chosen there is no list and the mode
        // is 0, although the function itself is still item "0".
        EXPECT_EQ(mode, c.formulas.isEmpty() ? 0 : 1);
        EXPECT_EQ(marker, 1);
        EXPECT_FALSE(GraphFormulaList);
        EXPECT_FALSE(GraphItemList);
        test::ProcessDeferredDeletes();
    }
    // Editing the formula after a calculation: the stale points are not drawn.
    test::Click(form, "Btn_Berechnen");
    form.Chb_Pkt->SetChecked(true);   // checks "Points" too
    EXPECT_TRUE(form.Chb_1->Checked());
    {
        // The control case: with the formula unchanged since the calculation, opening the graph
        // leaves the points switched on. The inner block ends this script before the next one is
        // set up.
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [](Form& graph) { graph.Close(); });
        test::Click(form, "Btn_Graph");
    }
    EXPECT_TRUE(form.Chb_1->Checked());
    // Changing the text does not recalculate, so the points still belong to X^3. Opening the graph
    // must notice this and switch off both boxes.
    test::SetText(form, "Ed_Formel", QStringLiteral("X^2"));
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [](Form& graph) { graph.Close(); });
    test::Click(form, "Btn_Graph");
    EXPECT_FALSE(form.Chb_1->Checked());
    EXPECT_FALSE(form.Chb_Pkt->Checked());
}

TEST_F(DifferentiationWindowTest, DerivativesOpenTheSymbolicWindow) {
    DifferentiationWindow& form = Open();
    // The blanks around the formula are there on purpose: the symbolic window must receive it
    // trimmed.
    test::SetText(form, "Ed_Formel", QStringLiteral("  X^3-2*X "));
    QString handed, first, second;
    test::ModalScript modal;
    // The click that opens the window returns after it has closed, so all work in it is done here
    // and the texts are copied out for the checks.
    modal.Expect(QStringLiteral("Form184"), [&](Form& window) {
        auto& symbolic = static_cast<SymbolicDerivativeWindow&>(window);
        handed = symbolic.Ed_Formel->Text();
        EXPECT_EQ(symbolic.Caption(), QStringLiteral("Symbolic differentiation"));
        EXPECT_TRUE(symbolic.Memo2->Visible());
        test::Click(symbolic, "Btn_Berechnen");
        first = symbolic.Memo1->Text();
        second = symbolic.Memo2->Text();
        test::Snapshot(symbolic, QStringLiteral("symbolic"));
        test::Click(symbolic, "Btn_Abbruch");
    });
    test::Click(form, "Btn_Ableitung");
    EXPECT_EQ(handed, QStringLiteral("X^3-2*X"));
    // The results are compared by value, because the same derivative can be written in many ways.
    // At x = -1.5 the first is 3 * 2.25 - 2 = 4.75 and the second 6 * (-1.5) = -9.
    for (double x : {-1.5, 0.5, 2.0}) {
        EXPECT_NEAR(ValueAt(first, x), 3 * x * x - 2, 1e-9) << first.toStdString();
        EXPECT_NEAR(ValueAt(second, x), 6 * x, 1e-9) << second.toStdString();
    }
    test::ProcessDeferredDeletes();
    EXPECT_EQ(gSymbolicDerivativeWindow, nullptr);

    // A missing formula is refused before the window opens.
    test::SetText(form, "Ed_Formel", QString());
    test::Click(form, "Btn_Ableitung");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].CatalogueIndex, 74);
}

TEST_F(DifferentiationWindowTest, TheAnalyticExampleCalculatesAtOnce) {
    DifferentiationWindow& form = Open();
    QString first;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form184"), [&](Form& window) {
        // No button is pressed before reading: the example itself must have started the
        // calculation by the time the window is shown.
        first = static_cast<SymbolicDerivativeWindow&>(window).Memo1->Text();
        window.Close();
    });
    test::Trigger(form, "Beispiel7");
    EXPECT_EQ(form.Ed_Formel->Text(), QStringLiteral("0.5*X^3-2*X"));
    for (double x : {-1.5, 0.5, 2.0}) EXPECT_NEAR(ValueAt(first, x), 1.5 * x * x - 2, 1e-9) << first.toStdString();
    // The marker of a running example has to be back at 0, or a later opening of the window could
    // be taken for an example.
    EXPECT_EQ(DifferentiationExampleRunning, 0);
}

TEST_F(DifferentiationWindowTest, TheSymbolicWindowRefusesAndExplains) {
    // Created directly, without the differentiation window, so it receives no formula and can be
    // shown without a modal loop.
    CreateFormIfNeeded(gSymbolicDerivativeWindow);
    SymbolicDerivativeWindow& window = *gSymbolicDerivativeWindow;
    window.Show();
    struct Case {
        const char* formula;
        int message;        // 0: none
        QString first, second;
    };
    // A formula that is well formed but cannot be differentiated here raises no message; the same
    // text appears in both memos instead. A refused formula raises the message and leaves both
    // memos empty.
    const QString d = kTooComplexDerivative;
    const Case cases[] = {
        {"", 74, {}, {}},
        {"SIN(", 74, {}, {}},
        {"SQRT(X)", 0, d, d},
        {"SEC(X)+1", 0, d, d},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        test::MessageBoxScript boxes;
        test::SetText(window, "Ed_Formel", QString::fromLatin1(c.formula));
        test::Click(window, "Btn_Berechnen");
        // Asserted because the first message is read next. Cases with message 0 must not show a
        // box at all.
        ASSERT_EQ(boxes.Shown().size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, c.message);
        }
        EXPECT_EQ(window.Memo1->Text(), c.first);
        EXPECT_EQ(window.Memo2->Text(), c.second);
    }
    // The arc sine goes out under the library's name and comes back under
    // the program's: 1/sqrt(1 - x^2) and x/(1 - x^2)^1.5.
    test::SetText(window, "Ed_Formel", QStringLiteral("ARCSIN(X)*2"));
    test::Click(window, "Btn_Berechnen");
    const QString first = window.Memo1->Text(), second = window.Memo2->Text();
    // The factor 2 of the formula carries through both derivatives: at x = 0.3 they are
    // 2/sqrt(0.91), about 2.097, and 0.6/0.91^1.5, about 0.691. Both abscissas lie inside -1..1,
    // where the roots are real.
    for (double x : {-0.5, 0.3}) {
        EXPECT_NEAR(ValueAt(first, x), 2 / std::sqrt(1 - x * x), 1e-9) << first.toStdString();
        EXPECT_NEAR(ValueAt(second, x), 2 * x / std::pow(1 - x * x, 1.5), 1e-9) << second.toStdString();
    }
    test::Snapshot(window, QStringLiteral("arcsin"));
}

// Opened while the integrals window exists, the symbolic window gives a
// primitive, and its print text names it F(x).
TEST_F(DifferentiationWindowTest, WithTheIntegralsWindowTheSymbolicWindowGivesAPrimitive) {
    // The integrals window has to be created first, since its existence is what puts the symbolic
    // window into primitive mode.
    CreateFormIfNeeded(gIntegralsWindow);
    CreateFormIfNeeded(gSymbolicDerivativeWindow);
    SymbolicDerivativeWindow& window = *gSymbolicDerivativeWindow;
    window.Show();
    EXPECT_TRUE(window.PrimitiveMode());
    EXPECT_EQ(window.Caption(), QStringLiteral("Analytical analysis of a primitive"));
    EXPECT_EQ(window.Label1->Caption(), QStringLiteral("Primitive F(x)"));
    EXPECT_FALSE(window.Memo2->Visible());
    EXPECT_EQ(window.CurrentHelpContext(), 10100);
    test::SetText(window, "Ed_Formel", QStringLiteral("X*E^X"));
    test::Click(window, "Btn_Berechnen");
    const QString primitive = window.Memo1->Text();
    // A primitive is a single result, so the hidden second memo must stay empty.
    EXPECT_EQ(window.Memo2->Text(), QString());
    // (x - 1) e^x, by parts; F(2) - F(0) = e^2 + 1.
    EXPECT_NEAR(ValueAt(primitive, 2) - ValueAt(primitive, 0), std::exp(2.0) + 1, 1e-9) << primitive.toStdString();
    test::Snapshot(window, QStringLiteral("primitive"));

    QStringList printed;
    // The hook runs at the preview, when the print text has been filled in. It captures locals by
    // reference, so the previous hook must be put back before they go out of scope.
    const ReportPreviewHook previous = SetReportPreviewHook([&](Report&, const ReportDocument&) {
        for (int i = 0; i < window.Memo_Druck->Lines().Count(); ++i) printed.append(window.Memo_Druck->Lines()[i]);
    });
    test::Trigger(window, "Ausdrucken1");
    SetReportPreviewHook(previous);
    EXPECT_EQ(printed, (QStringList{QString(), QStringLiteral("F(x) = ") + primitive, QString()}));
    // TearDown does not cover the report form or the integrals window, so this test frees them
    // itself; a remaining integrals window would switch later tests to primitive mode.
    if (gListingReportForm) gListingReportForm->Free();
    window.Free();
    gIntegralsWindow->Free();
    test::ProcessDeferredDeletes();
}

// In derivative mode the print text holds both derivatives.
TEST_F(DifferentiationWindowTest, ThePrintTextOfTheDerivatives) {
    CreateFormIfNeeded(gSymbolicDerivativeWindow);
    SymbolicDerivativeWindow& window = *gSymbolicDerivativeWindow;
    window.Show();
    // The help context differs between the modes: 2210 for derivatives, 10100 for a primitive.
    EXPECT_EQ(window.CurrentHelpContext(), 2210);
    test::SetText(window, "Ed_Formel", QStringLiteral("X^3"));
    test::Click(window, "Btn_Berechnen");
    QStringList printed;
    const ReportPreviewHook previous = SetReportPreviewHook([&](Report&, const ReportDocument&) {
        for (int i = 0; i < window.Memo_Druck->Lines().Count(); ++i) printed.append(window.Memo_Druck->Lines()[i]);
    });
    test::Trigger(window, "Ausdrucken1");
    SetReportPreviewHook(previous);
    // A blank line comes before each derivative, and the text ends with the second one. In
    // primitive mode it ends with a blank line instead.
    EXPECT_EQ(printed, (QStringList{QString(), QStringLiteral("f`(x) = ") + window.Memo1->Text(), QString(),
                                    QStringLiteral("f``(x) = ") + window.Memo2->Text()}));
    // The symbolic window is left to TearDown, but the report form is not known there and is freed
    // here.
    if (gListingReportForm) gListingReportForm->Free();
}

}  // namespace
}  // namespace kv
