// The 3D integrals window driven as a user would: its two forms, Calculate
// with its refusals and its stop on a key, the saved formula list, and the
// hand-off of the solid of rotation to the 3D window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>

#include "../../app/MainWindowFixture.h"
#include "Window3DFixture.h"
#include "core/forms/NumberFields.h"
#include "core/formula/FormulaState.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/IniFile.h"
#include "platform/base/NumberText.h"
#include "platform/base/TextFiles.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskEdit.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/forms3d/Forms3DState.h"
#include "topics/forms3d/Integrals3DState.h"
#include "topics/forms3d/Integral3DValuesWindow.h"
#include "topics/forms3d/Integrals3DWindow.h"
#include "view3d/builders/RotationSolid.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/View3DWindow.h"

namespace kv {
namespace {

// Works on the integrals window directly: Open sets the form (1 explicit, 2 parametric), creates
// the window and shows it without a modal loop, so a test can keep using the reference. Calculate
// is judged by the rows of its list and the message boxes, Graph by the globals it hands over,
// read inside the 3D window through InWindow. Much of the state is global and outlives a window,
// which is why SetUp and TearDown reset it and why tests switching forms free the old window
// first.
class Integrals3DWindowTest : public test::MainWindowTest {
protected:
    // The six stored formulas probe the list filter: the explicit form may show just PI*X^2, the
    // parametric form just K^2. The rest contain P, W or Y. The store is written before the
    // program starts.
    void SetUp() override {
        MainWindowTest::SetUp();
        QDir().mkpath(folder_.Path() + QStringLiteral("/Formulas"));
        WriteTextLines(StorePath(), {QStringLiteral("SIN(P*X)"), QStringLiteral("PI*X^2"), QStringLiteral("K^2"),
                                     QStringLiteral("W+1"), QStringLiteral("X+Y"), QStringLiteral("COS(K)+P")});
        Start(false);
        // These globals would carry over from an earlier test in the same process. The expected
        // texts are written with a decimal point.
        DecimalComma = 0;
        Graph3DFixedColors = Graph3DKeepLayout = 0;
        // The 3D window's stretch bars at their start; no simulation running.
        IntegralScaleX = IntegralScaleY = 1.0;
        Graph3DSimulationRunning = 0;
    }
    // A test may end with its window open. The window goes first, while the form number and the
    // program around it are still in place.
    void TearDown() override {
        if (gIntegrals3DWindow) gIntegrals3DWindow->Free();
        test::ProcessDeferredDeletes();
        IntegralKind3D = 0;
        RadianMode = 0;
        MainWindowTest::TearDown();
    }
    QString StorePath() const { return folder_.Path() + QStringLiteral("/Formulas/fornorm.fxx"); }
    // The form number is set before the window is created, since captions, ranges and list depend
    // on it. An open window has to be freed before another form is asked for.
    Integrals3DWindow& Open(std::uint8_t kind) {
        IntegralKind3D = kind;
        CreateFormIfNeeded(gIntegrals3DWindow);
        gIntegrals3DWindow->Show();
        // The keyboard tests need an active window. The result of the wait is ignored, so a
        // desktop that grants no activation does not fail here.
        gIntegrals3DWindow->activateWindow();
        (void)QTest::qWaitForWindowActive(gIntegrals3DWindow);
        QApplication::processEvents();
        return *gIntegrals3DWindow;
    }
    static QStringList Lines(ListBox* list) {
        QStringList lines;
        for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
        return lines;
    }
    // Sets the numeric range that Calculate uses. Graph has its own range fields, Ed_X_Von and
    // Ed_X_Bis.
    static void Fill(Integrals3DWindow& w, const char* upper, const char* lower, const char* from, const char* to) {
        w.Ed_Oben->SetText(QString::fromLatin1(upper));
        w.Ed_Unten->SetText(QString::fromLatin1(lower));
        w.Ed_Von->SetText(QString::fromLatin1(from));
        w.Ed_Bis->SetText(QString::fromLatin1(to));
    }
    // Clicks Graph; in the 3D window it opens, `view` runs once the scene is drawn.
    void InWindow(Integrals3DWindow& w, const std::function<void(View3DWindow&)>& view) { InWindow(w, nullptr, view); }
    // The same for a menu command of the window.
    void InWindow(Integrals3DWindow& w, const char* command, const std::function<void(View3DWindow&)>& view) {
        // Tells a 3D window that never opened from one whose checks passed.
        bool shown = false;
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form42"), [&](Form& form) {
            shown = true;
            ASSERT_TRUE(test::WaitForScene());
            view(static_cast<View3DWindow&>(form));
            form.Close();
        });
        // Both ways return after the 3D window has closed, so `shown` and the globals can be read
        // right below.
        if (command) test::Trigger(w, command);
        else test::Click(w, "Btn_Graph");
        test::ProcessDeferredDeletes();
        EXPECT_TRUE(shown);
    }

    // References to the base fixture's members, not copies: answers and boxes are shared with it.
    test::TempProgramFolder& folder_ = folder;
    test::MessageBoxScript& boxes_ = boxes;
};

TEST_F(Integrals3DWindowTest, EachFormStartsWithItsCaptionsRangesAndList) {
    {
        // The block ends the reference together with its window; the same name is used for the
        // second form below.
        Integrals3DWindow& w = Open(1);
        EXPECT_EQ(w.Caption(), QStringLiteral("3D - Integrals of functions in explicit form"));
        EXPECT_EQ(w.Rg_Auswahl->Items()[0], QStringLiteral("f1(x) ="));
        EXPECT_TRUE(w.GroupBox7->isVisible());
        EXPECT_TRUE(w.Chb_Intervall->isVisible());
        EXPECT_EQ(test::Caption(w, "Lbl_Num_links"), QStringLiteral("Integration from x1 ="));
        EXPECT_EQ(w.Ed_Von->Text().trimmed(), QStringLiteral("-3.000"));
        EXPECT_TRUE(w.Rb_X->Checked());
        EXPECT_TRUE(w.Rb_1->Checked());
        // P only in PI, none of K, W, Y.
        EXPECT_EQ(Lines(w.Lb_Formeln), QStringList{QStringLiteral("PI*X^2")});
        // Free and the processing of deletions belong together here, so that Open(2) builds a new
        // window.
        w.Free();
        test::ProcessDeferredDeletes();
    }
    Integrals3DWindow& w = Open(2);
    EXPECT_EQ(w.Caption(), QStringLiteral("3D - Integrals of functions in parametric form"));
    EXPECT_EQ(w.Rg_Auswahl->Items()[1], QStringLiteral("y = f(k)"));
    EXPECT_FALSE(w.GroupBox7->isVisible());
    EXPECT_FALSE(w.Chb_Intervall->isVisible());
    EXPECT_TRUE(w.Lbl_2->isVisible());
    EXPECT_EQ(test::Caption(w, "Lbl_Num_links"), QStringLiteral("Integration from  k1 ="));
    // The parameter starts at -pi, where the explicit form starts at -3.
    EXPECT_EQ(w.Ed_Von->Text().trimmed(), QStringLiteral("-3.14159"));
    EXPECT_EQ(w.M_Funk1->Caption(), QStringLiteral("Function values"));
    EXPECT_FALSE(w.M_Funk2->Visible());
    // the value table of the parametric curve and its example
    EXPECT_TRUE(w.M_Funk1->Enabled());
    EXPECT_TRUE(w.Beispiel5->Enabled());
    EXPECT_EQ(Lines(w.Lb_Formeln), QStringList{QStringLiteral("K^2")});
    test::Snapshot(w, QStringLiteral("parametric"));
}

// The line y = 2 over 0..1 turns into a cylinder of radius 2 and length 1, whose values can be
// checked by hand.
TEST_F(Integrals3DWindowTest, CalculateListsTheIntegralsOfTheCylinder) {
    Integrals3DWindow& w = Open(1);
    Fill(w, "2", "", "0", "1");
    AlignMaskEditNumbers(w.RangeEdits());   // as leaving the edits does
    test::Click(w, "Btn_Berechnen");
    const QStringList lines = Lines(w.Lb_Ausgabe);
    // One explicit function gives 13 rows, two give 12 and the parametric form gives 10. The row
    // numbers used in these tests depend on that.
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0], QStringLiteral(" Integration from x1 = 0.000 to x2 = 1.000"));
    // pi * 2^2 * 1 = 12.566. The surface below gives the same number as 2 * pi * 2 * 1, the curved
    // side without the two end discs.
    EXPECT_EQ(lines[3], QStringLiteral(" Vol. of rotation around x-axis V(x): \t12.566"));
    EXPECT_EQ(lines[9], QStringLiteral(" Surface area of bodies A(x): \t12.566"));
    // The integral of x * 2 over 0..1 is 1.
    EXPECT_EQ(lines[12], QStringLiteral(" First moment of mass M(y): \t1.000"));
    test::Snapshot(w, QStringLiteral("explicit"));
    EXPECT_EQ(GraphFunctionTerm, QStringLiteral("2"));
    EXPECT_EQ(GraphFormulaListMode, 0);
    // Cleared again after the run; the window uses it to tell a running calculation from an idle
    // state.
    EXPECT_FALSE(w.Busy);
}

TEST_F(Integrals3DWindowTest, CalculateRefusalsLeaveTheListEmpty) {
    struct Case {
        std::uint8_t kind;
        const char *upper, *lower, *from, *to;
        int message;
    };
    // 74 stands for a missing or malformed formula, in either field, and 85 for a range whose
    // start is not below its end, equal ends included.
    const Case cases[] = {
        {1, "", "", "0", "1", 74}, {1, "X", "", "1", "1", 85}, {1, "X", "SIN(", "0", "1", 74},
        {2, "", "", "0", "1", 74}, {2, "K", "K", "2", "1", 85},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.upper) + " / " + c.lower);
        Integrals3DWindow& w = Open(c.kind);
        // An earlier result must not stay in the list beside a refusal.
        w.Lb_Ausgabe->Items().Add(QStringLiteral("old"));
        Fill(w, c.upper, c.lower, c.from, c.to);
        // Boxes add up over the cases, so each round counts from here.
        const std::size_t seen = boxes_.Shown().size();
        test::Click(w, "Btn_Berechnen");
        ASSERT_EQ(boxes_.Shown().size(), seen + 1);
        EXPECT_EQ(boxes_.Shown().back().CatalogueIndex, c.message);
        EXPECT_EQ(w.Lb_Ausgabe->count(), 0);
        w.Free();
        test::ProcessDeferredDeletes();
    }
}

// x = k and y = 0 for k from 0 to 1: the empty field is filled in and the calculation goes on
// without a message.
TEST_F(Integrals3DWindowTest, ParametricWithOneFormulaFillsTheOtherWithZero) {
    Integrals3DWindow& w = Open(2);
    Fill(w, "K", "", "0", "1");
    test::Click(w, "Btn_Berechnen");
    EXPECT_EQ(w.Ed_Unten->Text(), QStringLiteral("0"));
    const QStringList lines = Lines(w.Lb_Ausgabe);
    ASSERT_EQ(lines.size(), 10);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral(" Integration from k1 = ")));
    // The curve y = 0 sweeps nothing; it is 1 long.
    EXPECT_EQ(lines[3], QStringLiteral(" Vol. of rotation around x-axis V(x): \t0.000"));
    EXPECT_EQ(lines[7], QStringLiteral(" Length of curve of function s: \t1.000"));
    EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(Integrals3DWindowTest, AnyKeyStopsALongRunAndEscDoesNotCloseIt) {
    Integrals3DWindow& w = Open(1);
    Fill(w, "SIN(X)*X^2", "COS(X)", "-5", "5");
    // A long run, so that the key press arrives before it has finished.
    w.Scr_Bar_Int->SetPosition(20000);
    EXPECT_EQ(test::Caption(w, "Lbl_Anz"), QStringLiteral("20000"));
    bool busyWhenPressed = false;
    // Queued before the click. It fires when the calculation lets events through, so the key
    // reaches the window in the middle of the run; Busy is noted first, as the key ends the run.
    QTimer::singleShot(0, &w, [&w, &busyWhenPressed] {
        busyWhenPressed = w.Busy;
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    test::Click(w, "Btn_Berechnen");
    EXPECT_TRUE(busyWhenPressed);
    // The notice stands alone: no partial results are listed.
    EXPECT_EQ(Lines(w.Lb_Ausgabe), QStringList{QStringLiteral(" Calculation aborted")});
    test::ProcessDeferredDeletes();
    // The same key closes an idle window, so the window has to be proved alive before the second
    // press.
    ASSERT_EQ(gIntegrals3DWindow, &w);
    QTest::keyClick(&w, Qt::Key_Escape);   // idle: Esc closes
    test::ProcessDeferredDeletes();
    EXPECT_EQ(gIntegrals3DWindow, nullptr);
}

// One store serves every form. A formula saved for another form is rewritten in that form's
// variable and then stays out of this window's list.
TEST_F(Integrals3DWindowTest, SavingConvertsTheVariableAndListsOnlyItsOwnForm) {
    Integrals3DWindow& w = Open(1);
    w.Ed_Oben->SetText(QStringLiteral("X^3"));
    w.Rg_Auswahl->SetItemIndex(0);
    test::Trigger(w, "Formeln1");   // opening the menu names the sub-items
    EXPECT_EQ(w.Speichern_Zweit1->Caption(), QStringLiteral("in parametric form"));
    // X^3 is stored as K^3 at the end of the file, while the list, filtered for X, does not
    // change.
    test::Trigger(w, "Speichern_Zweit1");
    EXPECT_EQ(ReadTextLines(StorePath()).last(), QStringLiteral("K^3"));
    EXPECT_EQ(Lines(w.Lb_Formeln), QStringList{QStringLiteral("PI*X^2")});
    test::Trigger(w, "Speichern_Polar1");
    EXPECT_EQ(ReadTextLines(StorePath()).last(), QStringLiteral("W^3"));
    EXPECT_EQ(w.Lb_Formeln->count(), 1);
    // Stored as typed, so it appears in the list and becomes the selected row.
    test::Trigger(w, "Speichern_Aktuell1");
    EXPECT_EQ(Lines(w.Lb_Formeln), (QStringList{QStringLiteral("PI*X^2"), QStringLiteral("X^3")}));
    EXPECT_EQ(w.Lb_Formeln->ItemIndex(), 1);
    EXPECT_TRUE(boxes_.Shown().empty());
    // The same formula again: the notice, nothing appended.
    const qsizetype before = ReadTextLines(StorePath()).size();
    // The field still holds X^3, which becomes the K^3 already stored: duplicates are judged after
    // the conversion.
    test::Trigger(w, "Speichern_Zweit1");
    ASSERT_EQ(boxes_.Shown().size(), 1u);
    EXPECT_EQ(boxes_.Shown()[0].CatalogueIndex, 75);
    EXPECT_EQ(ReadTextLines(StorePath()).size(), before);
    // An empty f2(x) cannot be saved.
    w.Rg_Auswahl->SetItemIndex(1);
    test::Trigger(w, "Speichern_Aktuell1");
    ASSERT_EQ(boxes_.Shown().size(), 2u);
    EXPECT_EQ(boxes_.Shown()[1].CatalogueIndex, 74);
    // The message names the chosen function, f2(x), not the filled f1(x).
    EXPECT_TRUE(boxes_.Shown()[1].Text.contains(QStringLiteral("Function f2(x)")));
    EXPECT_EQ(ReadTextLines(StorePath()).size(), before);
}

TEST_F(Integrals3DWindowTest, DeletingAsksAndNoKeepsTheFormula) {
    Integrals3DWindow& w = Open(2);
    const QStringList stored = ReadTextLines(StorePath());
    // The answer is queued ahead of each command, because the question is asked while the command
    // runs.
    boxes_.Answer(mrNo);
    test::Trigger(w, "FormelLoeschen1");
    EXPECT_EQ(ReadTextLines(StorePath()), stored);
    EXPECT_EQ(Lines(w.Lb_Formeln), QStringList{QStringLiteral("K^2")});
    boxes_.Answer(mrYes);
    test::Trigger(w, "FormelLoeschen1");
    ASSERT_EQ(boxes_.Shown().size(), 2u);
    EXPECT_EQ(boxes_.Shown()[1].CatalogueIndex, 10);
    EXPECT_FALSE(ReadTextLines(StorePath()).contains(QStringLiteral("K^2")));
    EXPECT_EQ(w.Lb_Formeln->count(), 0);
    // Opening the menu brings its items up to date; with an empty list there is nothing to delete.
    test::Trigger(w, "Formeln1");
    EXPECT_FALSE(w.FormelLoeschen1->Enabled());
}

TEST_F(Integrals3DWindowTest, SmallHandlersOfTheControls) {
    Integrals3DWindow& w = Open(1);
    w.Ed_Y_Von_Rot_X->SetText(QStringLiteral("0"));
    w.RangeEditExit(w.Ed_Y_Von_Rot_X);
    EXPECT_EQ(w.Ed_Y_Von_Rot_X->Text().trimmed(), QStringLiteral("1.000"));
    // With both functions shown, filling is switched off and locked. Going back to one function
    // unlocks it.
    test::Click(w, "Rb_3");
    EXPECT_FALSE(w.Chb_Fuellen->Checked());
    EXPECT_FALSE(w.Chb_Fuellen->Enabled());
    test::Click(w, "Rb_2");
    EXPECT_TRUE(w.Chb_Fuellen->Enabled());    // one function again: its solid can be filled
    test::Click(w, "Rb_Grob");
    EXPECT_EQ(IntegralGridFineness, 1);
    test::Click(w, "Rb_SehrFein");
    EXPECT_EQ(IntegralGridFineness, 4);
    w.Lb_Formeln->SetItemIndex(0);
    // The choice decides where the double-click puts the formula: index 1 is the lower field.
    w.Rg_Auswahl->SetItemIndex(1);
    w.Lb_FormelnDblClick(w.Lb_Formeln);
    EXPECT_EQ(w.Ed_Unten->Text(), QStringLiteral("PI*X^2"));
}

TEST_F(Integrals3DWindowTest, GraphRefusals) {
    struct Case {
        std::uint8_t kind;
        const char *upper, *lower;
        const char* choice;   // radio button clicked first
        const char *xFrom, *xTo;
        int message;
    };
    // Codes: 133 the chosen function is missing, 85 the range runs backwards, 74 a malformed
    // formula, 76 no parametric formula at all, 186 the parameter range is too wide. The width
    // limit is 2 pi + 0.2 = 6.483; 1..6 and -4..3 both add up to 7. For 1..-1 the sum is 2, so the
    // order of the ends is what gets refused.
    const Case cases[] = {
        {1, "X", "", "Rb_3", "-3", "3", 133},   // both functions without f2
        {1, "", "X", "Rb_1", "-3", "3", 133},
        {1, "X", "", "Rb_1", "3", "-3", 85},
        {1, "X+", "", "Rb_1", "-3", "3", 74},
        {2, "", "", "Rb_X", "-3", "3", 76},
        {2, "K", "K", "Rb_X", "1", "6", 186},   // |1| + |6| > 2 pi + 0.2
        {2, "K", "K", "Rb_X", "-4", "3", 186},
        {2, "K", "K", "Rb_X", "1", "-1", 85},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.upper) + " / " + c.lower + " " + c.xFrom + ".." + c.xTo);
        Integrals3DWindow& w = Open(c.kind);
        w.Ed_Oben->SetText(QString::fromLatin1(c.upper));
        w.Ed_Unten->SetText(QString::fromLatin1(c.lower));
        test::Click(w, c.choice);
        w.Ed_X_Von->SetText(QString::fromLatin1(c.xFrom));
        w.Ed_X_Bis->SetText(QString::fromLatin1(c.xTo));
        const std::size_t seen = boxes_.Shown().size();
        // Set to 0 so that a refused command that still handed over a scene would show up below.
        SceneKind = 0;
        test::Click(w, "Btn_Graph");   // no 3D window may open
        ASSERT_EQ(boxes_.Shown().size(), seen + 1);
        EXPECT_EQ(boxes_.Shown().back().CatalogueIndex, c.message);
        EXPECT_EQ(SceneKind, 0);
        w.Free();
        test::ProcessDeferredDeletes();
    }
}

TEST_F(Integrals3DWindowTest, GraphHandsTheCylinderToThe3DWindow) {
    Integrals3DWindow& w = Open(1);
    w.Ed_Oben->SetText(QStringLiteral("1"));
    w.Ed_Unten->SetText(QStringLiteral("X"));
    test::Click(w, "Rb_Grob");
    w.Chb_Fuellen->SetChecked(false);
    // Starts at the opposite of the expected 0, so the check in the 3D window proves that Graph
    // writes it.
    IntegralSecondFunction = 1;
    InWindow(w, [](View3DWindow&) {
        EXPECT_EQ(SceneKind, 100);
        EXPECT_EQ(IntegralFormula1, QStringLiteral("1"));
        EXPECT_EQ(IntegralFormula2, QStringLiteral("X"));
        EXPECT_EQ(IntegralSecondFunction, 0);
        EXPECT_EQ(IntegralBothFunctions, 0);
        EXPECT_EQ(IntegralGridFineness, 1);
        EXPECT_EQ(Graph3DFill, 0);
        // 13 rings of radius 1 over -3..3, all inside the view.
        const SegmentArray& solid = RotationSolidSegments[0];
        // The array has 660 places, of which 600 are used; the other 60 hold zeros. Hence the loop
        // counts segments with at least one coordinate other than 0.
        ASSERT_EQ(solid.size(), 660u);
        int drawn = 0;
        for (const TSegment3D& s : solid) drawn += (s.X1 != 0 || s.Y1 != 0 || s.Z1 != 0 || s.X2 != 0 || s.Y2 != 0 ||
                                                     s.Z2 != 0);
        // Fits 24 segments for the first ring and 48 for each of the 12 others, 24 around and 24
        // lengthwise.
        EXPECT_EQ(drawn, 24 + 12 * 48);
        if (gView3DPictureWindow) test::Snapshot(*gView3DPictureWindow, QStringLiteral("cylinder"));
    });
    // "Functions f1(x) and f2(x)" leaves the colour choice as it was.
    test::Click(w, "Rb_3");
    // Set to 1 once more: with both functions shown, Graph must leave it alone, unlike the run
    // above.
    IntegralSecondFunction = 1;
    w.Ed_Unten->SetText(QStringLiteral("2+SIN(X)/2"));
    InWindow(w, [](View3DWindow&) {
        if (gView3DPictureWindow) test::Snapshot(*gView3DPictureWindow, QStringLiteral("both"));
        EXPECT_EQ(IntegralBothFunctions, 1);
        EXPECT_EQ(IntegralSecondFunction, 1);
    });
    EXPECT_TRUE(boxes_.Shown().empty());
}

// Runs `command` in the integrals window and `steps` in the value table it opens.
void InValueTable(Integrals3DWindow& w, const char* command, const std::function<void(Integral3DValuesWindow&)>& steps) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form181"), [&](Form& form) {
        shown = true;
        steps(static_cast<Integral3DValuesWindow&>(form));
        form.Close();
    });
    test::Trigger(w, command);
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    // Closing the table also clears the shared columns, so `steps` is the place to read them.
    EXPECT_EQ(gIntegral3DValuesWindow, nullptr);
    EXPECT_EQ(IntegralValueColumns[0], nullptr);
}

TEST_F(Integrals3DWindowTest, ValueTablesOfTheSolid) {
    Integrals3DWindow& w = Open(1);
    test::Trigger(w, "M_Funk2");   // no f2(x)
    ASSERT_EQ(boxes_.Shown().size(), 1u);
    EXPECT_EQ(boxes_.Shown()[0].CatalogueIndex, 74);
    EXPECT_TRUE(boxes_.Shown()[0].Text.contains(QStringLiteral("Function f2(x)")));

    // A formula that is negative left of x = 1, to show that the table lists the radius as an
    // absolute value.
    w.Ed_Oben->SetText(QStringLiteral("X-1"));
    InValueTable(w, "M_Funk1", [&](Integral3DValuesWindow& t) {
        EXPECT_EQ(t.Caption(),
                  QStringLiteral("Values of function in explicit form at rotation by x-axis - Radius at pos. x"));
        EXPECT_EQ(t.Ed_Formel->Text(), QStringLiteral("X-1"));
        EXPECT_EQ(t.Lb_Werte->count(), 0);
        test::Click(t, "Btn_Berechnen");
        ASSERT_EQ(t.Lb_Werte->count(), 101);   // -5 .. 5 by 0.1
        // Row 50 is x = -5 + 50 * 0.1 = 0, where |0 - 1| = 1.
        EXPECT_TRUE(t.Lb_Werte->item(50)->text().endsWith(QStringLiteral("\t1.000000")));
        EXPECT_EQ((*IntegralValueColumns[1])[50], QStringLiteral("1.000000"));
        // Too many rows are refused with message 185 before any are listed as a new table.
        t.Ed_Bis->SetText(QStringLiteral("1001"));
        test::Click(t, "Btn_Berechnen");   // 10060 values
        ASSERT_EQ(boxes_.Shown().size(), 2u);
        EXPECT_EQ(boxes_.Shown()[1].CatalogueIndex, 185);
    });
    InValueTable(w, "M_Funk5", [&](Integral3DValuesWindow& t) {   // the circle at x = 1 in degrees
        EXPECT_FALSE(t.Ed_Von->isVisible());
        t.Cb_Schrittweite->SetItemIndex(7);   // 90 degrees
        test::Click(t, "Btn_Berechnen");
        // -180 to 180 in steps of 90 gives 360 / 90 + 1 = 5 rows.
        ASSERT_EQ(t.Lb_Werte->count(), 5);
        EXPECT_EQ(*IntegralValueColumns[0], (QStringList{"-180°", "-90°", "0°", "90°", "180°"}));
        // The radius belongs to x = 1, where X-1 is 0.
        EXPECT_EQ(test::Caption(t, "Lbl_Rad"), QStringLiteral("0.00000"));
    });
}

// Rows are expected without a click on the table's button; the example asks for the calculation
// itself.
TEST_F(Integrals3DWindowTest, LocalValuesExampleCalculatesAtOnce) {
    Integrals3DWindow& w = Open(1);
    InValueTable(w, "Beispiel6", [&](Integral3DValuesWindow& t) {
        EXPECT_EQ(t.Ed_Formel->Text(), QStringLiteral("1/2*TAN(X/2)^2-X-1"));
        // -3.141593 up to 3.141593 by 0.1: 63 angles.
        EXPECT_EQ(t.Lb_Werte->count(), 63);
        // |f(1)| = |tan(0.5)^2 / 2 - 2|
        EXPECT_EQ(test::Caption(t, "Lbl_Rad"), QStringLiteral("1.85078"));
        test::Snapshot(t, QStringLiteral("local-values"));
    });
    // The request is used up, so a table opened later waits for its button.
    EXPECT_EQ(IntegralTableAutoCalc, 0);
}

TEST_F(Integrals3DWindowTest, NumericExamplesFillTheWindowAndCalculate) {
    Integrals3DWindow& w = Open(1);
    // The example enters formulas and range and also calculates, so the list is read without a
    // click.
    test::Trigger(w, "BeispielNum2");
    EXPECT_EQ(w.Ed_Oben->Text(), QStringLiteral("3*SIN(X/1.1)"));
    EXPECT_EQ(w.Ed_Unten->Text(), QStringLiteral("COS(X)"));
    const QStringList lines = Lines(w.Lb_Ausgabe);
    ASSERT_EQ(lines.size(), 12);   // the two-function list
    EXPECT_EQ(lines[0], QStringLiteral(" Integration from x1 = -3.000 to x2 = 3.000"));
    EXPECT_TRUE(lines[8].startsWith(QStringLiteral(" Length of curve of function f2(x) s2: ")));
    // Both are odd or even about 0: M(y) = integral of x (3 sin(x/1.1) - cos x)
    // = 3 (1.21 sin(3/1.1) - 3.3 cos(3/1.1)) over -3..3, by hand.
    const double my = 6 * (1.21 * std::sin(3 / 1.1) - 3.3 * std::cos(3 / 1.1));
    // The number follows the tab. The tolerance covers its three decimals and the error of the
    // numerical integration.
    EXPECT_NEAR(StrToFloat(lines[11].section(u'\t', 1)), my, 0.002);
}

// "Example 1 numerically" of the parametric form: the ellipse x = 2 sin k,
// y = 3 cos k, turned about the x-axis, V(x) = 48 pi, its perimeter 15.865.
TEST_F(Integrals3DWindowTest, ParametricExampleOneGivesTheEllipsesSolid) {
    Integrals3DWindow& w = Open(2);
    test::Trigger(w, "BeispielNum1");
    EXPECT_EQ(w.Ed_Oben->Text(), QStringLiteral("2*SIN(K)"));
    EXPECT_EQ(w.Ed_Unten->Text(), QStringLiteral("3*COS(K)"));
    const QStringList lines = Lines(w.Lb_Ausgabe);
    ASSERT_EQ(lines.size(), 10);
    // The ellipsoid with half axes 2 and 3 holds 4/3 * pi * 2 * 9 = 24 pi. A full turn of k runs
    // through the upper and the lower half of the curve, each sweeping that volume, hence 48 pi =
    // 150.796.
    EXPECT_EQ(lines[3], QStringLiteral(" Vol. of rotation around x-axis V(x): \t150.796"));
    EXPECT_EQ(lines[7], QStringLiteral(" Length of curve of function s: \t15.865"));
    test::Snapshot(w, QStringLiteral("parametric-example-1"));
}

// 1/X on -1..1: the pole at 0 lists every value as OVERFLOW.
TEST_F(Integrals3DWindowTest, APoleInTheRangeListsNoNumber) {
    Integrals3DWindow& w = Open(1);
    Fill(w, "1/X", "", "-1", "1");
    AlignMaskEditNumbers(w.RangeEdits());
    test::Click(w, "Btn_Berechnen");
    const QStringList lines = Lines(w.Lb_Ausgabe);
    ASSERT_EQ(lines.size(), 13);
    // The list keeps its full 13 rows at a pole; these are the rows whose value is checked.
    for (int line : {3, 4, 7, 9, 11, 12}) {
        EXPECT_TRUE(lines[line].endsWith(QStringLiteral("\tOVERFLOW"))) << lines[line].toStdString();
    }
    test::Snapshot(w, QStringLiteral("pole"));
}

TEST_F(Integrals3DWindowTest, GraphicExamplesBringTheirPresetAndKeepTheFillColours) {
    Integrals3DWindow& w = Open(1);
    // Arbitrary colours that must be back after the run, although the example draws with its own.
    Graph3DFillColor = 0x123456;
    Graph3DFillLineColor = 0x654321;
    w.Chb_Intervall->SetChecked(true);
    // "Example 4 graphically": f1 = 1 on -3..3, a cylinder of radius 1.
    InWindow(w, "BeispielGrafik4", [&](View3DWindow&) {
        EXPECT_EQ(Graph3DFillColor, 0x00FFFF);
        EXPECT_EQ(Graph3DShowScaling, 1);   // forced for the run
        EXPECT_EQ(Graph3DShowCoordAxes, 1);
        EXPECT_EQ(Graph3DFrameStyle, 3);
        EXPECT_EQ(IntegralFormula1, QStringLiteral("1"));
    });
    // pi * 1^2 * 6 = 18.850, the cylinder over -3..3. This example also fills the numeric list.
    EXPECT_EQ(Lines(w.Lb_Ausgabe)[3], QStringLiteral(" Vol. of rotation around x-axis V(x): \t18.850"));
    EXPECT_FALSE(w.Chb_Intervall->Checked());
    EXPECT_EQ(Graph3DFillColor, 0x123456);
    EXPECT_EQ(Graph3DFillLineColor, 0x654321);
    // Example number and forced scaling apply to one run; left set, they would change the next
    // plain Graph.
    EXPECT_EQ(w.ExampleNumber, 0);
    EXPECT_EQ(w.ForceScaling, 0);

    // "Example 2 graphically": both functions.
    InWindow(w, "BeispielGrafik2", [&](View3DWindow&) {
        EXPECT_EQ(IntegralBothFunctions, 1);
        EXPECT_EQ(IntegralFormula2, QStringLiteral("1.5*SQRT(2^SIN(X))"));
    });
    EXPECT_TRUE(w.Rb_3->Checked());
    EXPECT_EQ(Lines(w.Lb_Ausgabe).size(), 12);

    // "Graph - Layout &4" leaves the display interval as it was.
    w.Chb_Intervall->SetChecked(true);
    InWindow(w, "GraphLayout4", [&](View3DWindow&) { EXPECT_EQ(Graph3DObjectColor1, 0xFFFFFF); });
    EXPECT_TRUE(w.Chb_Intervall->Checked());
    EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(Integrals3DWindowTest, ParametricPresetsRunOnlyGraph) {
    Integrals3DWindow& w = Open(2);
    InWindow(w, "BeispielGrafik5", [&](View3DWindow&) {   // preset 10: about the y-axis
        // The formulas arrive written in X, although the variable of this form is K.
        EXPECT_EQ(IntegralFormula1, QStringLiteral("1+COS(X)"));
        EXPECT_EQ(IntegralFormula2, QStringLiteral("3*(1-SIN(1-X/3))-1"));
    });
    EXPECT_TRUE(w.Rb_Y->Checked());
    // Unlike the graphic examples of the explicit form, this one leaves the numeric list empty.
    EXPECT_EQ(w.Lb_Ausgabe->count(), 0);
    EXPECT_TRUE(boxes_.Shown().empty());
}

// The 3D window of the integrals has no page of its own: F1 in its control
// panel and in its picture opens the page of the integrals window, of the
// form (explicit or parametric) that opened it.
TEST_F(Integrals3DWindowTest, F1InThe3DWindowOpensThePageOfTheIntegralsWindow) {
    const struct {
        std::uint8_t kind;
        const char* example;
        int page;
    } cases[] = {{1, "BeispielGrafik4", 5010}, {2, "BeispielGrafik5", 5020}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.example);
        Integrals3DWindow& w = Open(c.kind);
        // Made anew in each round, so it holds the requests of one form alone.
        test::HelpRecorder help;
        InWindow(w, c.example, [](View3DWindow& panel) {
            // The key goes to the widget with the focus, as a user's would, or to the window
            // itself when nothing has it.
            QTest::keyClick(panel.focusWidget() ? panel.focusWidget() : &panel, Qt::Key_F1);
            ASSERT_NE(gView3DPictureWindow, nullptr);
            QTest::keyClick(gView3DPictureWindow->focusWidget() ? gView3DPictureWindow->focusWidget() : gView3DPictureWindow, Qt::Key_F1);
        });
        std::vector<int> pages;
        for (const HelpRequest& r : help.Requests()) pages.push_back(r.Context);
        // One request from the control panel and one from the picture, with the same page number.
        EXPECT_EQ(pages, (std::vector<int>{c.page, c.page}));
        w.Close();
        // The window has to be gone before the next round, which asks for the other form.
        test::ProcessDeferredDeletes();
    }
}

}  // namespace
}  // namespace kv
