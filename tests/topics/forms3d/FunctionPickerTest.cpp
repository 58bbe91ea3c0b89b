// The function picker of the 3D window ("f" of the panel): which stored
// formulas it offers for each topic, taking one over into the topic and the
// scene at once, OK, Cancel with the formulas of the opening, a missing
// formula file, and the panel's close ending the picker.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <functional>

#include "../../app/MainWindowFixture.h"
#include "Window3DFixture.h"
#include "core/settings/ProgramFolder.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/TextFiles.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/forms3d/ExplicitSurfaceScene.h"
#include "topics/forms3d/Forms3DState.h"
#include "topics/forms3d/FunctionPickerEntries.h"
#include "topics/forms3d/Integrals3DState.h"
#include "topics/forms3d/ParamCurveScene.h"
#include "topics/forms3d/ExplicitSurfacesWindow.h"
#include "topics/forms3d/ParametricCurvesWindow.h"
#include "topics/forms3d/Functions3DPicker.h"
#include "topics/forms3d/Integrals3DWindow.h"
#include "view3d/builders/ParamCurveState.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {
namespace {

// Checks which stored formulas each kind of topic is offered, then drives the picker through the
// real windows. The window tests write a formula file, open a topic window, queue steps for the 3D
// panel and then click its graph button, so those steps run while the panel is open. Inside them
// the picker changes three things that are compared side by side: the topic's edits, the global
// scene or integral formulas, and in the curve test the computed segments. The picker is reached
// through one global pointer, which is expected to be null again once it is closed and the
// deferred deletes have run.
TEST(FunctionPickerEntries, EachTopicGetsTheFormulasInItsVariables) {
    const QStringList stored{"2*COS(K)", "K*PI",  "SIN(P*K)", "X^2",  "PI*X^2", "W/2",
                             "COS(W)+P", "X*Y",   "SIN(X)*Y", "17",   "P+1",    "K+X"};
    const struct {
        PickerFormulas kind;
        QStringList offered;
    } cases[] = {
        // no X, Y or W, and a P only in PI (unless the curve has the parameter p)
        {PickerFormulas::Curves, {"2*COS(K)", "K*PI", "17"}},
        {PickerFormulas::CurvesWithParameter, {"2*COS(K)", "K*PI", "SIN(P*K)", "17", "P+1"}},
        {PickerFormulas::IntegralsExplicit, {"X^2", "PI*X^2", "17"}},
        {PickerFormulas::IntegralsParametric, {"2*COS(K)", "K*PI", "17"}},
        {PickerFormulas::IntegralsPolar, {"W/2", "17"}},
        // in X and Y, or without a variable; no letter K, W or P, not even that of PI
        {PickerFormulas::Surfaces, {"X^2", "X*Y", "SIN(X)*Y", "17"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(PickerEntries(stored, c.kind), c.offered);
    }
    EXPECT_FALSE(HasFreeP(QStringLiteral("2*PI+SIN(PI*K)")));
    EXPECT_TRUE(HasFreeP(QStringLiteral("PI*P")));
    EXPECT_TRUE(HasFreeP(QStringLiteral("K+P")));
}

class FunctionPicker : public test::MainWindowTest {
protected:
    // The folders are made after the base set-up and before a test writes a formula file: Formulas
    // holds the curve store, Files the one for surfaces.
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        QDir().mkpath(ProgramFolder + QStringLiteral("/Formulas"));
        QDir().mkpath(ProgramFolder + QStringLiteral("/Files"));
    }
    // IntegralKind3D is a global, so it goes back to 0 here; otherwise the 2 set by the integrals
    // test would leak into the next one. The window is freed and its deferred delete processed
    // before the base class tears down the rest.
    void TearDown() override {
        if (gIntegrals3DWindow) gIntegrals3DWindow->Free();
        test::ProcessDeferredDeletes();
        IntegralKind3D = 0;
        MainWindowTest::TearDown();
    }

    // Shared by the curve test and the parametric integrals test: both topics read their formulas
    // in K from this one file.
    static QString CurveStore() { return ProgramFolder + QStringLiteral("/Formulas/fornorm.fxx"); }

    // Clicks "f" in the open panel and returns the picker.
    static Functions3DPicker& OpenPicker(View3DWindow& panel) {
        EXPECT_TRUE(panel.Btn_Funktion->Visible());
        EXPECT_EQ(panel.Bevel5->Width(), 160);
        test::Click(panel, "Btn_Funktion");
        // EXPECT and not ASSERT, because a fatal gtest assertion can only stand in a function
        // returning void, and this one returns a reference.
        EXPECT_NE(gFunctions3DPicker, nullptr);
        Functions3DPicker* first = gFunctions3DPicker;
        test::Click(panel, "Btn_Funktion");   // open already: the same picker
        EXPECT_EQ(gFunctions3DPicker, first);
        return *gFunctions3DPicker;
    }
    // Sets the row and then calls the click handler directly, which is what applies the formula at
    // once. The index counts in the filtered list, not in the stored file.
    static void Pick(Functions3DPicker& picker, int index) {
        picker.Lb_Formeln->SetItemIndex(index);
        picker.Lb_FormelnClick(picker.Lb_Formeln);
    }
    // A fingerprint of the drawn curve: the start of the segment at index 5, compared before and
    // after a pick. An empty curve gives (0, 0); a curve that is not empty must have at least six
    // segments.
    static QPointF FirstCurvePoint() {
        const SegmentSpan curve = ParamCurveArrayOfResolution();
        return curve.empty() ? QPointF() : QPointF(curve[5].X1, curve[5].Y1);
    }

    test::ModalScript modal;
};

TEST_F(FunctionPicker, SpaceCurvesTakeTheFormulaIntoTheCheckedEditAndCancelBringsTheOldOnesBack) {
    // Of these four lines "SIN(P*K)" drops out for its free P and "X+K" for its X, so row 0 is
    // "2*COS(K)" and row 1 is "K/2".
    WriteTextLines(CurveStore(), {"2*COS(K)", "K/2", "SIN(P*K)", "X+K"});
    test::OpenFrom3DMenu<ParametricCurvesWindow>(
        modal, *gMainWindow, "Form118", "M_3DParamKurven", gParametricCurvesWindow,
        [&](ParametricCurvesWindow& t) {
            // These three texts are the formulas of the opening, to which Cancel must return after
            // the picks below.
            test::SetText(t, "Ed_X", QStringLiteral("2*COS(K)"));
            test::SetText(t, "Ed_Y", QStringLiteral("2*SIN(K)"));
            test::SetText(t, "Ed_z", QStringLiteral("K/3"));
            // Queued before the click on Btn_Graph below, since that click opens the panel and
            // these steps have to be waiting for it.
            test::Expect3DWindow(modal, [&](View3DWindow& panel) {
                Functions3DPicker& picker = OpenPicker(panel);
                EXPECT_EQ(picker.Caption(), QStringLiteral("Functions"));
                EXPECT_EQ(picker.Lb_Formeln->Items().ToStringList(), (QStringList{"2*COS(K)", "K/2"}));
                EXPECT_TRUE(picker.RadioButton3->Visible());
                EXPECT_FALSE(picker.Chb_Fuellen->Visible());
                EXPECT_EQ(picker.Lb_Formeln->Height(), 185);
                // y = f(k) := K/2: the edit, the scene's formula and the picture at once
                const QPointF before = FirstCurvePoint();
                // The checked radio button chooses the target of a pick: the second writes y, the
                // third z.
                picker.RadioButton2->SetChecked(true);
                Pick(picker, 1);
                EXPECT_EQ(t.Ed_Y->Text(), QStringLiteral("K/2"));
                EXPECT_EQ(ParamCurveSceneInput.Curve.Y, QStringLiteral("K/2"));
                EXPECT_NE(FirstCurvePoint(), before);
                EXPECT_EQ(Graph3DShowFunctionTerm, 1);
                picker.RadioButton3->SetChecked(true);
                // The flag is read after the next pick, so the test requires that the unchecked
                // title has reached Graph3DShowFunctionTerm by then, not that the check box alone
                // changes it.
                picker.Chb_Titel->SetChecked(false);
                Pick(picker, 0);
                EXPECT_EQ(t.Ed_z->Text(), QStringLiteral("2*COS(K)"));
                EXPECT_EQ(Graph3DShowFunctionTerm, 0);
                // Cancel: the three formulas of the opening, drawn once more
                test::Click(picker, "Btn_Abbruch");
                // The global pointer is compared with null after this call, because a closed form
                // is deleted later and not within the click.
                test::ProcessDeferredDeletes();
                EXPECT_EQ(gFunctions3DPicker, nullptr);
                EXPECT_EQ(t.Ed_Y->Text(), QStringLiteral("2*SIN(K)"));
                EXPECT_EQ(t.Ed_z->Text(), QStringLiteral("K/3"));
                EXPECT_EQ(ParamCurveSceneInput.Curve.Y, QStringLiteral("2*SIN(K)"));
                EXPECT_EQ(FirstCurvePoint(), before);
                // a formula file gone meanwhile: its message, the file made anew, an empty list
                QFile::remove(CurveStore());
                // The number of boxes so far is also the index of the next one. Exactly one more
                // may appear although OpenPicker clicks twice: the second click finds the picker
                // open and must not report the file again.
                const std::size_t shown = boxes.Shown().size();
                Functions3DPicker& again = OpenPicker(panel);
                ASSERT_EQ(boxes.Shown().size(), shown + 1);
                EXPECT_TRUE(boxes.Shown()[shown].Text.contains(QStringLiteral("is missing or damaged !")));
                EXPECT_TRUE(QFile::exists(CurveStore()));
                EXPECT_EQ(again.Lb_Formeln->Items().Count(), 0);
                // the panel's close ends the picker too
                test::Click(panel, "BitBtn14");
            });
            test::Click(t, "Btn_Graph");
            test::ProcessDeferredDeletes();
            EXPECT_EQ(gFunctions3DPicker, nullptr);
        },
        true);
}

TEST_F(FunctionPicker, ParametricIntegralsKeepTheFormulaInXAndShowItInK) {
    WriteTextLines(CurveStore(), {"K^2", "2*COS(K)", "X^2"});
    // Set before the window is created, so that it opens in the parametric form with formulas in
    // K.
    IntegralKind3D = 2;
    CreateFormIfNeeded(gIntegrals3DWindow);
    gIntegrals3DWindow->Show();
    QApplication::processEvents();
    Integrals3DWindow& w = *gIntegrals3DWindow;
    w.Ed_Oben->SetText(QStringLiteral("K"));
    w.Ed_Unten->SetText(QStringLiteral("K^2/4+1"));
    test::Expect3DWindow(modal, [&](View3DWindow& panel) {
        // The edit holds "K" while the global formula holds "X": the variable is translated on the
        // way in, and back for display.
        EXPECT_EQ(IntegralFormula1, QStringLiteral("X"));
        Functions3DPicker& picker = OpenPicker(panel);
        // "X^2" is left out although the integral formulas are kept in X; the filter goes by K,
        // the variable the user sees.
        EXPECT_EQ(picker.Lb_Formeln->Items().ToStringList(), (QStringList{"K^2", "2*COS(K)"}));
        EXPECT_TRUE(picker.RadioButton2->Visible());
        // There are two formulas here, x and y, hence no third button as for the space curves.
        EXPECT_FALSE(picker.RadioButton3->Visible());
        picker.RadioButton2->SetChecked(true);
        Pick(picker, 1);
        // Row 1, "2*COS(K)", is stored as "2*COS(X)", while the edit goes on showing K.
        EXPECT_EQ(IntegralFormula2, QStringLiteral("2*COS(X)"));
        EXPECT_EQ(w.Ed_Unten->Text(), QStringLiteral("2*COS(K)"));
        // "Fill" switches the filled look
        picker.Chb_Fuellen->SetChecked(!picker.Chb_Fuellen->Checked());
        // Compared with the box's own state after the toggle, so the test does not depend on
        // whether filling was on at the start.
        EXPECT_EQ(Graph3DFill, picker.Chb_Fuellen->Checked() ? 1 : 0);
        test::Click(picker, "Btn_Abbruch");
        // Cancel has to restore both notations: "K^2/4+1" in the edit and "X^2/4+1" in the global
        // formula.
        EXPECT_EQ(IntegralFormula1, QStringLiteral("X"));
        EXPECT_EQ(IntegralFormula2, QStringLiteral("X^2/4+1"));
        EXPECT_EQ(w.Ed_Oben->Text(), QStringLiteral("K"));
        EXPECT_EQ(w.Ed_Unten->Text(), QStringLiteral("K^2/4+1"));
    });
    test::Click(w, "Btn_Graph");
    test::ProcessDeferredDeletes();
    EXPECT_EQ(gFunctions3DPicker, nullptr);
}

TEST_F(FunctionPicker, SurfacesOfferTheirFormulasOnlyWithOneSurfaceAndOkKeepsThePick) {
    WriteTextLines(ProgramFolder + QStringLiteral("/Files/forxy.fdd"), {"X*Y", "SIN(X)+COS(Y)"});
    test::OpenFrom3DMenu<ExplicitSurfacesWindow>(
        modal, *gMainWindow, "Form110", "M_3DGitter", gExplicitSurfacesWindow,
        [&](ExplicitSurfacesWindow& t) {
            test::SetText(t, "Ed_Formel", QStringLiteral("X^2-Y^2"));
            test::Expect3DWindow(modal, [&](View3DWindow& panel) {
                Functions3DPicker& picker = OpenPicker(panel);
                // With a single formula z = f(x, y) there is no target to choose, so even the
                // first button is hidden.
                EXPECT_FALSE(picker.RadioButton1->Visible());
                EXPECT_EQ(picker.Lb_Formeln->Items().ToStringList(), (QStringList{"X*Y", "SIN(X)+COS(Y)"}));
                // The row is set without calling the click handler, so the formula arrives by way
                // of OK.
                picker.Lb_Formeln->SetItemIndex(1);
                test::Click(picker, "BtnOK");
                test::ProcessDeferredDeletes();
                EXPECT_EQ(gFunctions3DPicker, nullptr);
                EXPECT_EQ(t.Ed_Formel->Text(), QStringLiteral("SIN(X)+COS(Y)"));
                EXPECT_EQ(ExplicitSurfaceSceneInput.Surface.Formula, QStringLiteral("SIN(X)+COS(Y)"));
                EXPECT_EQ(GraphFunctionTerm, QStringLiteral("SIN(X)+COS(Y)"));
            });
            test::Click(t, "Btn_Graph");
            test::ProcessDeferredDeletes();
            // "Show 2 surfaces": no "f"
            t.Chb_ZweiEb->SetChecked(true);
            test::SetText(t, "Ed_Formel2", QStringLiteral("X+Y"));
            // A second expectation for a second opening of the panel; the first one was used up by
            // the earlier click on Btn_Graph.
            test::Expect3DWindow(modal, [&](View3DWindow& panel) { EXPECT_FALSE(panel.Btn_Funktion->Visible()); });
            test::Click(t, "Btn_Graph");
            test::ProcessDeferredDeletes();
        },
        true);
}

}  // namespace
}  // namespace kv
