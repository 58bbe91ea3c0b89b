// The "Mathematical functions II" window opened from the main menu: its list
// of stored explicit formulas, the hand-over of curves and markers to the
// graph window and its refusals, saving, deleting and using formulas, the
// example formula library, the "Display" range, the examples, the graph
// layouts and the symbolic derivative.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <cmath>
#include <cstring>
#include <functional>

#include "StoredFormulaWindowFixture.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/painters/DerivedCurves.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/state/GraphOptionsState.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/TextFiles.h"
#include "platform/ui/Controls.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/RecordValues.h"
#include "support/TestHooks.h"
#include "topics/calculus/FunctionsIIWindow.h"
#include "topics/calculus/FormulaListingWindow.h"
#include "topics/calculus/SymbolicDerivativeWindow.h"

namespace kv {
namespace {

// What the graph window found when it opened.
struct GraphSeen {
    // Set only when the graph window opens, so a test can tell a graph that never appeared from
    // one that was handed the wrong curves.
    bool shown = false;
    QStringList formulas, kinds, items;
    // The flags start at 255, which is neither off nor on. A flag that was never copied from the
    // graph state thus fails a comparison with 0 as well as one with 1.
    std::uint8_t onlyF = 255, inverseG = 255, listMode = 255, radians = 255, showText = 255;
    std::uint8_t x1On = 255, x2On = 255, rangeXOn = 255, y1On = 255, y2On = 255, rangeYOn = 255;
    double x1 = 0, x2 = 0, rangeXFrom = 0, rangeXTo = 0, y1 = 0, y2 = 0, rangeYFrom = 0, rangeYTo = 0;
    TColor slot0 = -1;
};

// Opens the window on a given list of stored formulas through the base fixture. A test passes
// WithWindow one function that works the window and, if a modal window will follow, a second one
// that scripts it. The modal part runs while the triggering click or menu command is still in
// progress, so its findings are there when that command returns.
class FunctionsIIWindowTest : public test::StoredFormulaWindowTest<FunctionsIIWindow> {
protected:
    FunctionsIIWindowTest() : StoredFormulaWindowTest(gFunctionsIIWindow, "Form10", "M_MathFunk2", false) {}
    // The window reads this flag when it opens, so it has to be off before a test calls
    // WithWindow. Otherwise the form would start with the taller layout.
    void SetUp() override {
        StoredFormulaWindowTest::SetUp();
        ShowAllFunctionsII = 0;
    }
    // These settings are global and outlive the window. The y markers in particular stay on after
    // it closes, so without the reset they would show up in the graph of the next test.
    void TearDown() override {
        ShowAllFunctionsII = 0;
        MarkerX1On = MarkerX2On = MarkerRangeXOn = MarkerY1On = MarkerY2On = MarkerRangeYOn = 0;
        MainWindowTest::TearDown();
    }
    // Registers what to do when the graph window opens: copy the global graph state into seen,
    // with drive as an optional extra step on the window itself. seen is held by reference, so it
    // must live until the WithWindow call has ended.
    static void ExpectGraph(test::ModalScript& modal, GraphSeen& seen,
                            const std::function<void(GraphWindow&)>& drive = {}) {
        ExpectGraphWindow(modal, [&seen] {
            seen.shown = true;
            // The contents are copied, not the pointers, because the global lists are null again
            // once the graph command has returned. A list that is null here leaves its copy empty.
            if (GraphFormulaList) seen.formulas = *GraphFormulaList;
            if (GraphItemKinds) seen.kinds = *GraphItemKinds;
            if (GraphItemList) seen.items = *GraphItemList;
            seen.onlyF = OnlyFunctionF;
            seen.inverseG = ShowInverseG;
            seen.listMode = GraphFormulaListMode;
            seen.radians = RadianMode;
            seen.showText = GraphShowText;
            seen.x1On = MarkerX1On, seen.x2On = MarkerX2On, seen.rangeXOn = MarkerRangeXOn;
            seen.y1On = MarkerY1On, seen.y2On = MarkerY2On, seen.rangeYOn = MarkerRangeYOn;
            seen.x1 = MarkerX1, seen.x2 = MarkerX2, seen.rangeXFrom = MarkerRangeXFrom, seen.rangeXTo = MarkerRangeXTo;
            seen.y1 = MarkerY1, seen.y2 = MarkerY2, seen.rangeYFrom = MarkerRangeYFrom, seen.rangeYTo = MarkerRangeYTo;
            // The colour has to be read while the graph is open, since the examples put the
            // topic's own colours back afterwards.
            seen.slot0 = GraphStyles[1].Colors[0];
        }, drive);
    }
};

TEST_F(FunctionsIIWindowTest, OpensWithTheStoredExplicitFormulas) {
    // Three of the seven stored formulas qualify. The ones using K, P, W or Y are left out, while
    // 2*PI*X stays because PI is a constant and not a further variable.
    WithWindow({"X^2", "SIN(K)", "P*X", "2*PI*X", "W^2", "X*Y", "SIN(X)+1"}, [](FunctionsIIWindow& w) {
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        EXPECT_EQ(w.Caption(), QStringLiteral("Mathematical functions II"));
        EXPECT_EQ(w.Lb_Formeln->Items().ToStringList(), (QStringList{"X^2", "2*PI*X", "SIN(X)+1"}));
        EXPECT_EQ(w.Lb_Formeln->ItemIndex(), 0);
        EXPECT_TRUE(w.Chb_1->Checked());
        EXPECT_EQ(w.Rg_Auswahl->ItemIndex(), 0);
        // Index 1 selects GraphStyles[1], the entry whose colours the tests below change and
        // compare.
        EXPECT_EQ(GraphStyleIndex, 1);
        // Every command of the window's menus is there to be used.
        for (const char* item : {"Ausdrucken1", "AlleFormeln1", "BeispielLayout1", "Ableitungalgebraisch1"})
            EXPECT_TRUE(w.findChild<MenuItem*>(item)->Enabled()) << item;
        test::Snapshot(w, QStringLiteral("functions-ii"));
    });
}

TEST_F(FunctionsIIWindowTest, GraphHandsOverTheTickedCurvesAndTheMarkers) {
    // The marker edits are read with the current decimal separator, so the same hand-over runs
    // once with "1.5" and once with "1,5". Both have to arrive as 1.5.
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        SCOPED_TRACE(QString(separator).toStdString());
        test::ScopedDecimalSeparator sep(separator);
        GraphSeen seen;
        WithWindow(
            {},
            [separator](FunctionsIIWindow& w) {
                test::SetText(w, "Ed_1", QStringLiteral("SIN(X)"));
                test::SetText(w, "Ed_2", QStringLiteral("X/2"));
                // Chb_1 is not in this list because it is already ticked when the window opens,
                // which is why the curve of kind 0 comes first below. Chb_Ger1 goes with the value
                // in Ed_Vert1, Chb_Ger6 with the range from Ed_Hor3 to Ed_Hor4.
                for (CheckBox* box : {w.Chb_4, w.Chb_2_2, w.Chb_12, w.Chb_Ger1, w.Chb_Ger6}) box->SetChecked(true);
                w.Ed_Vert1->SetText(QStringLiteral("1") + separator + QStringLiteral("5"));
                w.Ed_Hor3->SetText(QStringLiteral("-2"));
                w.Ed_Hor4->SetText(QStringLiteral("3") + separator + QStringLiteral("25"));
                test::Click(w, "Btn_Graph");
                // The click returns only after the graph window has closed. By then the lists must
                // be gone and the list mode off, so that no later graph picks up these curves.
                EXPECT_EQ(GraphFormulaList, nullptr);
                EXPECT_EQ(GraphItemKinds, nullptr);
                EXPECT_EQ(GraphFormulaListMode, 0);
            },
            [&](test::ModalScript& modal) { ExpectGraph(modal, seen); });
        ASSERT_TRUE(seen.shown);
        // Four ticks give four curves in table order, not in the order of ticking. The product
        // puts each formula in brackets, so that SIN(X) and X/2 stay whole factors whatever
        // operators they contain.
        EXPECT_EQ(seen.formulas, (QStringList{"SIN(X)", "SIN(X)", "X/2", "(SIN(X))*(X/2)"}));
        EXPECT_EQ(seen.kinds, (QStringList{"0", "3", "1", "12"}));
        EXPECT_EQ(seen.items, (QStringList{"0", "3", "10", "20"}));
        EXPECT_EQ(seen.onlyF, 0);
        EXPECT_EQ(seen.inverseG, 0);
        EXPECT_EQ(seen.listMode, 1);
        EXPECT_EQ(seen.radians, 1);
        EXPECT_EQ(seen.x1On, 1);
        EXPECT_DOUBLE_EQ(seen.x1, 1.5);
        EXPECT_EQ(seen.x2On, 0);
        EXPECT_EQ(seen.rangeXOn, 0);
        EXPECT_EQ(seen.rangeYOn, 1);
        EXPECT_DOUBLE_EQ(seen.rangeYFrom, -2);
        EXPECT_DOUBLE_EQ(seen.rangeYTo, 3.25);
        // Closing the window clears its x markers; the y markers stay.
        EXPECT_EQ(MarkerX1On, 0);
        EXPECT_EQ(MarkerRangeYOn, 1);
    }
}

TEST_F(FunctionsIIWindowTest, RefusesWhatItCannotDraw) {
    // Message 76 covers three situations: both formulas empty, no box ticked, and a ticked box
    // whose formula is empty. Message 74 is for a formula that is filled in but faulty.
    const struct {
        const char* name;
        const char* f;
        const char* g;
        bool untickAll;
        int message;
        QStringList args;
    } cases[] = {
        {"both empty", "", "", false, 76, {}},
        {"faulty f", "SIN(", "X", false, 74, {"Function f1(x)", ""}},
        {"faulty g", "X", "2*K", false, 74, {"Function g(x)", ""}},
        {"no curve ticked", "X", "X", true, 76, {}},
        {"only g filled, only f ticked", "", "X", false, 76, {}},
    };
    // One window serves all cases, so each case sets both edits and the tick of Chb_1 anew and
    // does not rely on what the case before left behind.
    WithWindow({}, [&](FunctionsIIWindow& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // A fresh script for each case makes the count of one box below refer to this click
            // alone.
            test::MessageBoxScript boxes;
            test::SetText(w, "Ed_1", QString::fromLatin1(c.f));
            test::SetText(w, "Ed_2", QString::fromLatin1(c.g));
            w.Chb_1->SetChecked(!c.untickAll);
            test::Click(w, "Btn_Graph");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, c.message);
            EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
            // The lists are still null, so the refusal came without leaving any curves behind for
            // a later graph.
            EXPECT_EQ(GraphFormulaList, nullptr);
        }
        // A ticked marker whose value is no number stops the graph with the
        // conversion error.
        test::MessageBoxScript boxes;
        w.Chb_1->SetChecked(true);
        test::Trigger(w, "M_Darst");
        w.Chb_Ger2->SetChecked(true);
        w.Ed_Vert2->SetText(QString());
        test::Click(w, "Btn_Graph");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        // The edits still hold the last case, an empty f and X for g, which with only Chb_1 ticked
        // would end in message 76. Getting the box without a catalogue number instead shows that
        // the marker values are read before that refusal.
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, -1);
    });
}

TEST_F(FunctionsIIWindowTest, SavesDeletesAndUsesFormulas) {
    WithWindow({"X+1", "K*2"}, [this](FunctionsIIWindow& w) {
        // One save command and its outcome. A message of -1 means that no box may appear. store is
        // the complete stored list afterwards, whereas list holds just the formulas in x that this
        // window shows.
        struct Save {
            const char* edit;
            const char* text;
            const char* item;
            int message;
            const char* boxText;   // of message 74
            QStringList store, list;
        };
        // The rows build on each other, because every successful save stays in the store for the
        // next row. The polar command stores X^3 as W^3 and the parameter command stores it as
        // K^3, so neither appears in the window's list. Saving X^2 a second time gives message 75
        // and leaves the store as it was.
        const Save saves[] = {
            {"Ed_1", "X^2", "M_Normal1", -1, "", {"X+1", "K*2", "X^2"}, {"X+1", "X^2"}},
            {"Ed_1", "X^3", "M_Polar2", -1, "", {"X+1", "K*2", "X^2", "W^3"}, {"X+1", "X^2"}},
            {"Ed_2", "X^3", "M_Param1", -1, "", {"X+1", "K*2", "X^2", "W^3", "K^3"}, {"X+1", "X^2"}},
            {"Ed_1", "X^2", "M_Normal2", 75, "", {"X+1", "K*2", "X^2", "W^3", "K^3"}, {"X+1", "X^2"}},
            {"Ed_2", "", "M_Normal1", 74, "\rFunction f2(x) is defined incorrectly . This formula cannot be saved !",
             {"X+1", "K*2", "X^2", "W^3", "K^3"}, {"X+1", "X^2"}},
            {"Ed_1", "X+", "M_Polar1", 74, "\rFunction f1(x) is defined incorrectly . This formula cannot be saved !",
             {"X+1", "K*2", "X^2", "W^3", "K^3"}, {"X+1", "X^2"}},
        };
        for (const Save& s : saves) {
            SCOPED_TRACE(std::string(s.text) + " " + s.item);
            test::MessageBoxScript boxes;
            test::SetText(w, s.edit, QString::fromLatin1(s.text));
            // Entering an edit chooses the function the commands refer to.
            w.findChild<Edit*>(s.edit)->OnEnter(w.findChild<Edit*>(s.edit));
            test::Trigger(w, s.item);
            if (s.message < 0) {
                EXPECT_TRUE(boxes.Shown().empty());
            } else {
                ASSERT_EQ(boxes.Shown().size(), 1u);
                EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, s.message);
                // Only message 74 has its text compared, because it names the function: f1 for a
                // save from Ed_1 and f2 for one from Ed_2.
                if (s.message == 74) {
                    EXPECT_EQ(boxes.Shown()[0].Text, QString::fromLatin1(s.boxText));
                }
            }
            EXPECT_EQ(Store(), s.store);
            EXPECT_EQ(w.Lb_Formeln->Items().ToStringList(), s.list);
        }
        // X^2, the formula saved in the first row, is at index 1 and is still the selected entry
        // after the later saves and refusals.
        EXPECT_EQ(w.Lb_Formeln->ItemIndex(), 1);

        // "Use formula" writes into the chosen edit.
        Select(w.Lb_Formeln, QStringLiteral("X+1"));
        // Index 1 makes g the target, so the formula goes to Ed_2. Ed_1 must keep the "X+" that
        // the last row above typed into it.
        w.Rg_Auswahl->SetItemIndex(1);
        test::Trigger(w, "M_Verwenden");
        EXPECT_EQ(w.Ed_2->Text(), QStringLiteral("X+1"));
        EXPECT_EQ(w.Ed_1->Text(), QStringLiteral("X+"));

        // Deleting asks first; No keeps everything.
        {
            test::MessageBoxScript boxes;
            // The answer is set before the command is triggered, because the box opens and is
            // answered inside that call.
            boxes.Answer(mrNo);
            Select(w.Lb_Formeln, QStringLiteral("X^2"));
            test::Trigger(w, "Formelloeschen1");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 10);
            EXPECT_TRUE(boxes.Shown()[0].Text.contains(QStringLiteral("Formula:  [ X^2 ]")));
            EXPECT_EQ(Store().size(), 5);
        }
        {
            test::MessageBoxScript boxes;
            boxes.Answer(mrYes);
            // Nothing is selected again here: after the No, X^2 is still the chosen entry. The
            // store goes from five formulas to four, and the selection moves to the one formula
            // left in the list.
            test::Trigger(w, "M_Loeschen");
            EXPECT_EQ(Store(), (QStringList{"X+1", "K*2", "W^3", "K^3"}));
            EXPECT_EQ(w.Lb_Formeln->Items().ToStringList(), QStringList{"X+1"});
            EXPECT_EQ(w.Lb_Formeln->ItemIndex(), 0);
        }
        // "Delete formula" is offered only while the list has entries.
        test::Trigger(w, "Formel1");
        // The state of the delete command is checked after triggering the menu Formel1, both here
        // with one entry and again below with none.
        EXPECT_TRUE(w.Formelloeschen1->Enabled());
        {
            test::MessageBoxScript boxes;
            boxes.Answer(mrYes);
            test::Trigger(w, "M_Loeschen");
        }
        test::Trigger(w, "Formel1");
        // The store still holds K*2, W^3 and K^3 at this point. What counts for the command is the
        // window's own list, which is now empty.
        EXPECT_FALSE(w.Formelloeschen1->Enabled());
        // The handler that prepares the popup menu is called directly, so the visibility of its
        // items can be checked without opening the menu.
        w.Pop_LoeschenPopup(w.Pop_Loeschen);
        EXPECT_FALSE(w.M_Verwenden->Visible());
        EXPECT_FALSE(w.M_Loeschen->Visible());
    });
}

TEST_F(FunctionsIIWindowTest, ShowsAndInstallsTheExampleLibrary) {
    // The library mixes formulas of several kinds. Of its five lines only SIN(X) and X^3-1 are
    // explicit formulas in x, so the window will list two while installing brings in all five.
    WriteTextLines(LibraryPath(), {"SIN(X)", "K^2", "W*2", "X^3-1", "P*X"});
    WithWindow({"X+1"}, [this](FunctionsIIWindow& w) {
        {
            test::MessageBoxScript boxes;
            boxes.Answer(mrNo);
            test::Trigger(w, "BspBib_Laden");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 160);
            EXPECT_EQ(w.Lb_Formeln->Items().ToStringList(), QStringList{"X+1"});
        }
        {
            test::MessageBoxScript boxes;
            boxes.Answer(mrYes);
            test::Trigger(w, "BspBib_Laden");
            // After Yes the library replaces what the list shows, but it is only a view for now:
            // the store checked at the end of this block still holds X+1 alone.
            EXPECT_EQ(w.Lb_Formeln->Items().ToStringList(), (QStringList{"SIN(X)", "X^3-1"}));
            EXPECT_EQ(w.Lb_Formeln->ItemIndex(), 0);
            EXPECT_TRUE(w.ExampleLibraryShown());
            EXPECT_FALSE(w.Formel1->Enabled());
            EXPECT_FALSE(w.BspBib_Laden->Enabled());
            // With the default policy Ed_1 is back to the context menu Qt provides for the edit
            // itself while the library is shown.
            EXPECT_EQ(w.Ed_1->contextMenuPolicy(), Qt::DefaultContextMenu);
            w.Pop_LoeschenPopup(w.Pop_Loeschen);
            // A library formula can be used but not deleted, as the entries shown are not those of
            // the store.
            EXPECT_TRUE(w.M_Verwenden->Visible());
            EXPECT_FALSE(w.M_Loeschen->Visible());
            EXPECT_EQ(Store(), QStringList{"X+1"});
        }
        {
            test::MessageBoxScript boxes;
            boxes.Answer(mrNo);
            test::Trigger(w, "BspBib_Speichern");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 161);
            EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Warning);
            EXPECT_EQ(Store(), QStringList{"X+1"});
        }
        {
            test::MessageBoxScript boxes;
            boxes.Answer(mrYes);
            test::Trigger(w, "BspBib_Speichern");
            // Installing replaces the whole store and does not add to it: X+1 is gone, and the
            // lines this window does not list, such as K^2, are stored as well.
            EXPECT_EQ(Store(), (QStringList{"SIN(X)", "K^2", "W*2", "X^3-1", "P*X"}));
            EXPECT_FALSE(w.ExampleLibraryShown());
            EXPECT_TRUE(w.Formel1->Enabled());
        }
    });
    // Over an empty list nothing is asked.
    WithWindow({}, [](FunctionsIIWindow& w) {
        test::MessageBoxScript boxes;
        test::Trigger(w, "BspBib_Laden");
        EXPECT_TRUE(boxes.Shown().empty());
        EXPECT_EQ(w.Lb_Formeln->Items().ToStringList(), (QStringList{"SIN(X)", "X^3-1"}));
    });
}

TEST_F(FunctionsIIWindowTest, TheDisplayRangeIsShownHiddenAndRemembered) {
    // Kept outside the first window because the second one, opened further down with the range
    // already on, is measured against it.
    int hiddenHeight = 0;
    WithWindow({}, [&](FunctionsIIWindow& w) {
        hiddenHeight = w.height();
        EXPECT_EQ(w.GroupBox3->Top(), 414);
        EXPECT_EQ(w.M_Darst->Caption(), QStringLiteral("Show form range \"Display\""));
        test::Trigger(w, "M_Darst");
        // Showing the range makes the form 547 - 454 = 93 pixels taller, and GroupBox3 moves up
        // from 414 to 366.
        EXPECT_EQ(w.height() - hiddenHeight, 547 - 454);
        EXPECT_EQ(w.GroupBox3->Top(), 366);
        EXPECT_EQ(w.M_Darst->Caption(), QStringLiteral("Hide form range \"Display\""));
        // The default passed here is the opposite of the expected value, so a missing entry fails
        // the check too. The same holds for the read after hiding, where the default is true.
        EXPECT_TRUE(GlobalIni->ReadBool(QStringLiteral("MFII"), QStringLiteral("All"), false));
        w.Chb_Ger1->SetChecked(true);
        w.Chb_Ger5->SetChecked(true);
        test::Snapshot(w, QStringLiteral("functions-ii-display"));
        test::Trigger(w, "M_Darst");
        EXPECT_EQ(w.height(), hiddenHeight);
        EXPECT_EQ(w.M_Darst->Caption(), QStringLiteral("Show range \"Display\""));
        // Hiding the range also clears its ticks, so that no marker the user can no longer see is
        // handed to the graph.
        EXPECT_FALSE(w.Chb_Ger1->Checked() || w.Chb_Ger5->Checked());
        EXPECT_FALSE(GlobalIni->ReadBool(QStringLiteral("MFII"), QStringLiteral("All"), true));
    });
    // Opened while the range is on, the window shows it at once.
    ShowAllFunctionsII = 1;
    WithWindow({}, [&](FunctionsIIWindow& w) {
        EXPECT_EQ(w.height() - hiddenHeight, 547 - 454);
        EXPECT_EQ(w.GroupBox3->Top(), 366);
        EXPECT_EQ(w.M_Darst->Caption(), QStringLiteral("Hide form range \"Display\""));
    });
}

TEST_F(FunctionsIIWindowTest, ExamplesDrawTheirCurvesAndMarkers) {
    // What one example must hand to the graph window, and whether the form shows the "Display"
    // range afterwards. In the table below that is so for exactly the examples with markers.
    struct Case {
        const char* item;
        QStringList formulas, kinds, items;
        // Each pair points to an "on" flag in GraphSeen and to the value that goes with it, and
        // values[k] is the number expected for pair k. A range needs two pairs with the same flag,
        // as in Beispiel61, where rangeXOn is paired with the ends -6 and 6.
        std::vector<std::pair<std::uint8_t GraphSeen::*, double GraphSeen::*>> markers;
        std::vector<double> values;
        std::uint8_t showText;
        bool rangeAfter;
    };
    // In the examples with two formulas the slots tell them apart. Beispiel51 uses slots 0, 6 and
    // 8 for f, then 9 + 0 = 9 and 9 + 1 = 10 for kinds 0 and 1 of g.
    const Case cases[] = {
        {"Beispiell11", {"2*SIN(X-1)"}, {"0"}, {"0"}, {}, {}, 1, false},
        {"Beispiel21",
         {"3*COS(X/3-1)^3", "3*COS(X/3-1)^3", "3*COS(X/3-1)^3", "3*COS(X/3-1)^3"},
         {"0", "5", "7", "8"},
         {"0", "5", "7", "8"},
         {},
         {},
         1,
         false},
        {"Beispiel31", {"COS(X)-SIN(X+2)^2", "COS(X)-SIN(X+2)^2", "COS(X)-SIN(X+2)^2"}, {"0", "1", "2"},
         {"0", "1", "2"}, {}, {}, 0, false},
        {"Beispiel41",
         {"3*COS(X)^2-0.5", "X^2-2"},
         {"0", "0"},
         {"0", "9"},
         {{&GraphSeen::x1On, &GraphSeen::x1}, {&GraphSeen::x2On, &GraphSeen::x2}},
         {-8, 12},
         1,
         true},
        {"Beispiel51",
         {"SIN(X)^2+1", "SIN(X)^2+1", "SIN(X)^2+1", "COS(X)-SIN(X+2)^2", "COS(X)-SIN(X+2)^2"},
         {"0", "6", "8", "0", "1"},
         {"0", "6", "8", "9", "10"},
         {{&GraphSeen::x1On, &GraphSeen::x1},
          {&GraphSeen::x2On, &GraphSeen::x2},
          {&GraphSeen::y1On, &GraphSeen::y1},
          {&GraphSeen::y2On, &GraphSeen::y2}},
         {-10, 16, -1, -2},
         1,
         true},
        {"Beispiel61",
         {"0.5*(COS(X+1)+1)^2", "0.5*(COS(X+1)+1)^2", "X+SIN(X)", "X+SIN(X)"},
         {"0", "5", "0", "6"},
         {"0", "5", "9", "15"},
         {{&GraphSeen::rangeXOn, &GraphSeen::rangeXFrom}, {&GraphSeen::rangeXOn, &GraphSeen::rangeXTo}},
         {-6, 6},
         1,
         true},
    };
    // A colour that differs from the blue the examples use in this slot. Only so can the checks
    // below see both the change during the example and the return afterwards.
    GraphStyles[1].Colors[0] = clMaroon;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Cleared for each case, so that an expected 1 must come from this example and cannot be
        // left over from the one before.
        GraphShowText = 0;
        GraphSeen seen;
        // Collected in outer variables because the window can be examined only inside its
        // function, while the comparisons come after it has closed.
        bool rangeShown = false, ticked = false;
        WithWindow(
            {},
            [&](FunctionsIIWindow& w) {
                // Ticks left from before do not stay.
                w.Chb_7_2->SetChecked(true);
                test::Trigger(w, c.item);
                // A top of 366 is the position GroupBox3 has while the "Display" range is visible;
                // with the range hidden it is 414.
                rangeShown = w.GroupBox3->Top() == 366;
                ticked = w.Chb_7_2->Checked();
            },
            [&](test::ModalScript& modal) { ExpectGraph(modal, seen); });
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.formulas, c.formulas);
        EXPECT_EQ(seen.kinds, c.kinds);
        EXPECT_EQ(seen.items, c.items);
        for (std::size_t k = 0; k < c.markers.size(); ++k) {
            EXPECT_EQ(seen.*(c.markers[k].first), 1);
            EXPECT_DOUBLE_EQ(seen.*(c.markers[k].second), c.values[k]);
        }
        if (c.markers.empty()) {
            // The sum is 0 only if all six flags are off. A flag that was never copied would add
            // its 255 and fail the check.
            EXPECT_EQ(seen.x1On + seen.x2On + seen.rangeXOn + seen.y1On + seen.y2On + seen.rangeYOn, 0);
        }
        EXPECT_EQ(seen.showText, c.showText);
        // The example colours of the topic, then its own colours again.
        EXPECT_EQ(seen.slot0, clBlue);
        EXPECT_EQ(test::Copied(GraphStyles[1].Colors[0]), clMaroon);
        EXPECT_EQ(rangeShown, c.rangeAfter);
        // Chb_7_2 was ticked by hand before the example. Beispiel61 is the one example that draws
        // this curve itself, kind 6 of g in slot 9 + 6 = 15, so only there may the tick be found
        // afterwards.
        EXPECT_EQ(ticked, QLatin1String(c.item) == QLatin1String("Beispiel61"));
        EXPECT_EQ(ExampleRunning, 0);
    }
    // Their decimal numbers follow the separator.
    test::ScopedDecimalSeparator sep(',');
    GraphSeen seen;
    WithWindow({}, [](FunctionsIIWindow& w) { test::Trigger(w, "Beispiel61"); },
               [&](test::ModalScript& modal) { ExpectGraph(modal, seen); });
    // value(0) gives an empty string if the list is empty, so a graph that never opened fails this
    // comparison and does not cause an access past the end.
    EXPECT_EQ(seen.formulas.value(0), QStringLiteral("0,5*(COS(X+1)+1)^2"));
    EXPECT_EQ(seen.rangeXTo, 6);
}

TEST_F(FunctionsIIWindowTest, GraphLayoutsShowTheFifthExampleInTheirLook) {
    // A full copy of the topic's style, taken before any layout runs. Each layout may change the
    // style for its own graph but has to restore it.
    const TopicGraphStyle before = GraphStyles[1];
    for (const char* layout : {"BeispielLayout1", "BeispielLayout4"}) {
        SCOPED_TRACE(layout);
        GraphSeen seen;
        WithWindow({}, [layout](FunctionsIIWindow& w) { test::Trigger(w, layout); },
                   [&](test::ModalScript& modal) { ExpectGraph(modal, seen); });
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.formulas.value(0), QStringLiteral("SIN(X)^2+1"));
        EXPECT_EQ(seen.items, (QStringList{"0", "6", "8", "9", "10"}));
        // Compares the complete record byte by byte, so a single colour or width that was not
        // restored is enough to fail.
        EXPECT_EQ(std::memcmp(&GraphStyles[1], &before, sizeof before), 0);
    }
}

TEST_F(FunctionsIIWindowTest, TheGraphDrawsTheFunctionAndItsInverse) {
    // The colour index is the slot of the curve: 0 for f itself and 3 for its inverse. Two
    // different colours let the pixel checks tell the curves apart.
    GraphStyles[1].Colors[0] = clRed;
    GraphStyles[1].Colors[3] = clBlue;
    GraphSeen seen;
    int onCurve = 0, onInverse = 0, offCurves = 0;
    WithWindow(
        {},
        [](FunctionsIIWindow& w) {
            // Chb_1 is ticked from the start and draws f, so only Chb_4 has to be added for the
            // inverse.
            test::SetText(w, "Ed_1", QStringLiteral("X/2+1"));
            w.Chb_4->SetChecked(true);
            test::Click(w, "Btn_Graph");
        },
        [&](test::ModalScript& modal) {
            ExpectGraph(modal, seen, [&](GraphWindow& graph) {
                // Lets the pending paint events run first; otherwise the canvas could be read
                // before the curves are on it.
                QCoreApplication::processEvents();
                // Whether the colour lies within two pixels of the world point.
                auto near = [&graph](long double x, long double y, TColor colour) {
                    // Converts world coordinates to pixels. The scales are world units per pixel,
                    // hence the division, and y is subtracted because pixel rows count downwards.
                    // GraphTopOffset then shifts the row down on the canvas.
                    const long x0 = std::lround(static_cast<double>(x / ViewScaleX + ViewOriginX));
                    const long y0 = std::lround(static_cast<double>(ViewOriginY - y / ViewScaleY + GraphTopOffset));
                    // Looks at a square of 5 by 5 pixels, which allows for rounding both here and
                    // in the drawing of the line.
                    for (long dx = -2; dx <= 2; ++dx)
                        for (long dy = -2; dy <= 2; ++dy)
                            if (graph.PaintBox2Canvas().Pixel(static_cast<int>(x0 + dx), static_cast<int>(y0 + dy)) ==
                                colour)
                                return true;
                    return false;
                };
                for (const long double x : {-4.3L, -2.1L, 3.7L}) {
                    // Each hit adds 1, so three sample points give 3. For x = -4.3 the point on f
                    // is (-4.3, -1.15), and the point looked for on the inverse is its mirror
                    // image (-1.15, -4.3).
                    onCurve += near(x, x / 2 + 1, clRed);
                    // The inverse x = y/2 + 1 runs through (y/2 + 1, y).
                    onInverse += near(x / 2 + 1, x, clBlue);
                    // A counter-check two units above f, where neither curve passes. It would
                    // catch a canvas simply filled with one of the colours, which the other two
                    // counts would accept.
                    offCurves += near(x, x / 2 + 3, clRed) || near(x, x / 2 + 3, clBlue);
                }
                test::Snapshot(graph, QStringLiteral("functions-ii-inverse"));
            });
        });
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(onCurve, 3);
    EXPECT_EQ(onInverse, 3);
    EXPECT_EQ(offCurves, 0);
}

TEST_F(FunctionsIIWindowTest, TheSymbolicWindowTakesTheChosenFunction) {
    QString handed, label;
    WithWindow(
        {},
        [](FunctionsIIWindow& w) {
            test::SetText(w, "Ed_1", QStringLiteral("SIN(X)"));
            test::SetText(w, "Ed_2", QStringLiteral(" X^2 "));
            // Index 1 chooses g, so the content of Ed_2 is handed over and the label reads g(x).
            // The spaces around X^2 are expected to be removed on the way.
            w.Rg_Auswahl->SetItemIndex(1);
            test::Trigger(w, "Ableitungalgebraisch1");
        },
        [&](test::ModalScript& modal) {
            modal.Expect(QStringLiteral("Form184"), [&](Form& window) {
                // The cast is not checked at run time. It relies on the form named Form184 being
                // the symbolic derivative window.
                handed = static_cast<SymbolicDerivativeWindow&>(window).Ed_Formel->Text();
                label = static_cast<SymbolicDerivativeWindow&>(window).Label17->Caption();
                // The menu command waits for this modal window, so the script has to close it
                // before the test can go on.
                window.Close();
            });
        });
    EXPECT_EQ(handed, QStringLiteral("X^2"));
    EXPECT_EQ(label, QStringLiteral("Y = g(x) ="));

    // The examples calculate at once.
    const struct {
        // Each example is paired with the formula it must enter and with a derivative worked out
        // by hand. The computed result is compared with it by value, because one derivative can be
        // written in many ways.
        const char* item;
        const char* formula;
        double (*derivative)(double);
    } cases[] = {
        {"Ableitung1Beispiel", "SIN(X-1)", [](double x) { return std::cos(x - 1); }},
        {"Ableitung2Beispiel", "(COS(X)-SIN(X-1)/10)^3/X",
         [](double x) {
             // The quotient rule for u^3/x with u = cos x - sin(x-1)/10 gives (3u^2 u' x -
             // u^3)/x^2, where du stands for u'.
             const double u = std::cos(x) - std::sin(x - 1) / 10, du = -std::sin(x) - std::cos(x - 1) / 10;
             return (3 * u * u * du * x - u * u * u) / (x * x);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        QString formula, result;
        bool ticked = false;
        WithWindow(
            {},
            [&](FunctionsIIWindow& w) {
                // Ticked beforehand to show that the example clears earlier choices and leaves f
                // itself ticked.
                w.Chb_3->SetChecked(true);
                test::Trigger(w, c.item);
                ticked = w.Chb_1->Checked() && !w.Chb_3->Checked();
            },
            [&](test::ModalScript& modal) {
                modal.Expect(QStringLiteral("Form184"), [&](Form& window) {
                    formula = static_cast<SymbolicDerivativeWindow&>(window).Ed_Formel->Text();
                    result = static_cast<SymbolicDerivativeWindow&>(window).Memo1->Text().trimmed();
                    window.Close();
                });
            });
        EXPECT_EQ(formula, QString::fromLatin1(c.formula));
        EXPECT_TRUE(ticked);
        ASSERT_FALSE(result.isEmpty());
        // std::sin and std::cos work in radians, so the evaluator must do so as well before the
        // two values can be compared.
        RadianMode = 1;
        // Zero is left out on purpose, since the second formula and its derivative divide by x.
        for (const double x : {-1.5, 0.5, 2.0}) {
            // Global state of the evaluator, set back before each call so that every x starts from
            // the same point.
            ReuseBracketCount = 0;
            EXPECT_NEAR(static_cast<double>(EvaluateLongFormula(result, 0, x)), c.derivative(x), 1e-7)
                << result.toStdString();
        }
        EXPECT_EQ(DerivativeExampleRunning, 0);
    }
}

TEST_F(FunctionsIIWindowTest, DeletingInTheListingOfAllFormulaeRefreshesTheList) {
    WithWindow(
        {"X^2", "K^2", "SIN(X)"},
        [](FunctionsIIWindow& w) {
            test::Trigger(w, "AlleFormeln1");
            // The listing has closed by the time the command returns. The window must already have
            // dropped SIN(X), without being opened again; K^2 was never in its list.
            EXPECT_EQ(w.Lb_Formeln->Items().ToStringList(), QStringList{"X^2"});
        },
        [](test::ModalScript& modal) {
            modal.Expect(QStringLiteral("Form14"), [](Form& listing) {
                auto& l = static_cast<FormulaListingWindow&>(listing);
                // This listing also contains formulas that are not in x, so index 2 counts through
                // all three stored ones and means SIN(X). In the window's own list the same
                // formula is at index 1.
                l.Lb_Formeln->SetSelected(2, true);
                // Created inside the modal step so that it is in place when the delete button asks
                // its question, and given its answer before the click.
                test::MessageBoxScript boxes;
                boxes.Answer(mrYes);
                test::Click(l, "Btn_Bereich");
                listing.Close();
            });
        });
    EXPECT_EQ(Store(), (QStringList{"X^2", "K^2"}));
}

}  // namespace
}  // namespace kv
