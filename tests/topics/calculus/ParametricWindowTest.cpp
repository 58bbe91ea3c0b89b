// The "Functions in parametric and polar form" window opened from the main
// menu: its lists of stored formulas by form, the hand-over of the curve to
// the graph window and its refusals, saving, deleting and using formulas,
// the range and option handlers, the example formula library, the examples,
// the graph layouts and the curves the graph window draws.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>

#include "StoredFormulaWindowFixture.h"
#include "core/formula/FormulaState.h"
#include "core/forms/NumberFields.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/painters/CurvePainterState.h"
#include "graph2d/state/CalculusGraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/TextFiles.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EscapeKey.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "support/RecordValues.h"
#include "topics/calculus/ParametricFunctionsWindow.h"
#include "topics/calculus/RunningPointPanel.h"

namespace kv {
namespace {

constexpr double kPi = std::numbers::pi;

// What the graph window found when it opened.
struct GraphSeen {
    // Stays false until the graph window has really opened, so a test that checks it first fails
    // there and does not go on to compare start values with expected ones.
    bool shown = false;
    QStringList formulas, items;
    // The start value 255 is none of the values the tests expect here (0 or 1), so a field that
    // was not filled in cannot pass by accident. The colour below starts at -1 for the same
    // reason.
    std::uint8_t curveMode = 255, radians = 255, showText = 255, derivativeOrder = 255;
    double from = 0, to = 0, overPi = 0;
    TColor slot0 = -1;
};

// Fixture of the window tests. The base class opens the window and runs the scripts; this class
// adds a record of the global graph state and three pixel probes. The probes convert world points
// with the global view scale and origin, so they must run while the graph window is open and after
// it has painted, which is why the callers process pending events first.
class ParametricWindow : public test::StoredFormulaWindowTest<ParametricFunctionsWindow> {
protected:
    ParametricWindow() : StoredFormulaWindowTest(gParametricFunctionsWindow, "Form20", "M_ParamPolar", true) {}

    // Reads the globals while the graph window is open, because they are gone afterwards: the
    // hand-over test finds the curve mode back at 0 and both lists null once the click returns.
    // `seen` is captured by reference and must outlive the run of the script. `drive` is passed on
    // for tests that also want to work in the open window.
    static void ExpectGraph(test::ModalScript& modal, GraphSeen& seen,
                            const std::function<void(GraphWindow&)>& drive = {}) {
        ExpectGraphWindow(modal, [&seen] {
            seen.shown = true;
            // A missing list leaves the recorded one empty, so the test fails in its comparison
            // and does not crash on a null pointer.
            if (GraphFormulaList) seen.formulas = *GraphFormulaList;
            if (GraphItemList) seen.items = *GraphItemList;
            seen.curveMode = ParametricCurveMode;
            seen.radians = RadianMode;
            seen.showText = GraphShowText;
            seen.derivativeOrder = DerivativeOrder;
            seen.from = CurveParamFrom;
            seen.to = CurveParamTo;
            seen.overPi = ParameterRangeOverPi;
            seen.slot0 = GraphStyles[2].Colors[0];
        }, drive);
    }

    // Whether the colour lies within `reach` pixels of the world point of the
    // curve painter's plot box.
    static bool Near(GraphWindow& graph, double x, double y, TColor colour, int reach = 2) {
        // The scale is in world units per pixel, and pixel rows grow downwards, hence the minus
        // for y. With a scale of 0.05 on both axes and the origin at pixel (200, 150), the world
        // point (3, 1) lies at 3 / 0.05 + 200 = 260 and 150 - 1 / 0.05 = 130.
        const long px = std::lround(x / ViewScaleX + ViewOriginX), py = std::lround(ViewOriginY - y / ViewScaleY);
        // A reach of 2 searches a square of 5 by 5 pixels. It absorbs the rounding of the point
        // and the straight segments between curve points; the colour itself must match exactly.
        for (long dx = -reach; dx <= reach; ++dx)
            for (long dy = -reach; dy <= reach; ++dy)
                if (graph.PaintBox2Canvas().Pixel(static_cast<int>(px + dx), static_cast<int>(py + dy)) == colour)
                    return true;
        return false;
    }
    // Whether the y axis runs through the plot box in the axis colour.
    static bool YAxisDrawn(GraphWindow& graph) {
        // Counts axis pixels in the single column of the world origin. More than half the height
        // is enough, because curves, marks or text may cover parts of the axis, while a few stray
        // pixels of that colour do not pass for one.
        int axis = 0;
        const int x = static_cast<int>(std::lround(ViewOriginX));
        for (int y = 0; y < graph.Pb_PaintBox2->Height(); ++y) axis += graph.PaintBox2Canvas().Pixel(x, y) == GraphAxisColor;
        return axis > graph.Pb_PaintBox2->Height() / 2;
    }
    // The pixels of the colour in a box beside the world point.
    static int CountBeside(GraphWindow& graph, double x, double y, int left, int top, int right, int bottom, TColor colour) {
        const long px = std::lround(x / ViewScaleX + ViewOriginX), py = std::lround(ViewOriginY - y / ViewScaleY);
        // The four bounds are pixel offsets from the point and are inclusive; negative ones lie to
        // the left or above. Left 8, top -8, right 24, bottom -2 therefore covers 17 by 7 pixels
        // up and to the right of the point.
        int count = 0;
        for (long cx = px + left; cx <= px + right; ++cx)
            for (long cy = py + top; cy <= py + bottom; ++cy)
                count += graph.PaintBox2Canvas().Pixel(static_cast<int>(cx), static_cast<int>(cy)) == colour;
        return count;
    }
};

// The stored formulas cover each way the filter can decide. Those in K alone belong to the
// parametric list and those in W alone to the polar one; X^2 is in neither, and K*P and K*W drop
// out because they hold a second letter. 2*PI*W stays, since PI counts as a constant and not as a
// variable.
TEST_F(ParametricWindow, OpensOnTheParametricFormWithItsStoredFormulas) {
    WithWindow({"SIN(K)", "X^2", "W^2", "K*P", "COS(K)+K", "K*W", "2*PI*W"}, [](ParametricFunctionsWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Functions in parametric and polar form"));
        EXPECT_TRUE(w.Rb_Param->Checked());
        EXPECT_EQ(w.Lb_Formeln->Items().ToStringList(), (QStringList{"SIN(K)", "COS(K)+K"}));
        EXPECT_EQ(w.Lb_Formeln->ItemIndex(), 0);
        // Compared without surrounding blanks, because the number may be padded to its place in
        // the edit.
        EXPECT_EQ(w.Ed_Von->Text().trimmed(), QStringLiteral("-3.14159"));
        EXPECT_EQ(w.Ed_Bis->Text().trimmed(), QStringLiteral("3.14159"));
        EXPECT_EQ(w.Ed_Einzel->Text().trimmed(), QStringLiteral("1.00000"));
        EXPECT_TRUE(w.Chb_Funktion->Checked());
        EXPECT_FALSE(w.Chb_Ableit->Checked());
        EXPECT_TRUE(w.Rb_2->Checked());
        EXPECT_TRUE(w.Rb_Mittel->Checked());
        // Entry 2 of the graph styles belongs to this topic; that is why the tests below set and
        // compare the colours of `GraphStyles[2]`.
        EXPECT_EQ(GraphStyleIndex, 2);
        // The running point's box is offered unticked; its example is a
        // hidden item.
        EXPECT_TRUE(w.Chb_PunktLauf->Enabled());
        EXPECT_FALSE(w.Chb_PunktLauf->Checked());
        EXPECT_FALSE(w.BeispielFunktionsverlauf1->Visible());
        for (const char* item : {"Ausdrucken1", "AlleFormeln1", "GraphLayout11"})
            EXPECT_TRUE(w.findChild<MenuItem*>(item)->Enabled()) << item;
        // Choosing the other form must refill the list from the same store at once, without the
        // window being reopened.
        w.Rb_Polar->SetChecked(true);
        EXPECT_EQ(w.Lb_Formeln->Items().ToStringList(), (QStringList{"W^2", "2*PI*W"}));
        EXPECT_EQ(w.Chb_Einzel->Caption(), QStringLiteral("Text at position w ="));
        test::Snapshot(w, QStringLiteral("parametric"));
    });
}

TEST_F(ParametricWindow, GraphHandsOverTheCurveAndItsRange) {
    struct Case {
        const char* name;
        bool polar;
        const char *x, *y, *r;
        bool function, derivative;
        QStringList formulas, items;
        const char* shownX;   // Ed_X afterwards
        const char* shownY;
        std::uint8_t derivativeOrder;
    };
    // Each row gives the entry, the ticked curves and what must arrive. X and W both become K on
    // the way, and a polar formula is put in brackets with an empty second formula: 20*COS(W)+X
    // arrives as (20*COS(K)+K). An empty x is completed to 0, also in its edit, whereas the
    // conversion to K leaves the edits as typed. Item "0" stands for the function and "1" for the
    // derivative.
    const Case cases[] = {
        {"only y", false, "", "6*SIN(X)", "", true, false, {"0", "6*SIN(K)"}, {"0"}, "0", "6*SIN(X)", 0},
        // The derivative, the last of the two curves, leaves its order behind.
        {"x with X as parameter", false, "X^2", "K", "", true, true, {"K^2", "K"}, {"0", "1"}, "X^2", "K", 1},
        {"polar derivative", true, "", "", "20*COS(W)+X", false, true, {"(20*COS(K)+K)", ""}, {"1"}, "", "", 1},
        {"nothing ticked plots the function", true, "", "", "W", false, false, {"(K)", ""}, {"0"}, "", "", 0},
    };
    // Both separators are run because the range is read from text. The guard is created before the
    // window opens and covers the whole round, so the edits are filled and read under the same
    // setting.
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        test::ScopedDecimalSeparator sep(separator);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + QString(separator).toStdString());
            GraphSeen seen;
            QString shownX, shownY;
            WithWindow(
                {},
                [&](ParametricFunctionsWindow& w) {
                    (c.polar ? w.Rb_Polar : w.Rb_Param)->SetChecked(true);
                    test::SetText(w, "Ed_X", QString::fromLatin1(c.x));
                    test::SetText(w, "Ed_Y", QString::fromLatin1(c.y));
                    test::SetText(w, "Ed_Polar", QString::fromLatin1(c.r));
                    w.Chb_Funktion->SetChecked(c.function);
                    w.Chb_Ableit->SetChecked(c.derivative);
                    w.Ed_Von->SetText(QStringLiteral("-1") + separator + QStringLiteral("5"));
                    w.Ed_Bis->SetText(QStringLiteral("4"));
                    AlignMaskEditNumbers({w.Ed_Von, w.Ed_Bis});   // as leaving them does
                    // The graph window runs inside this click, and the script given below records
                    // the globals there. What follows sees the state after it has closed.
                    test::Click(w, "Btn_Darstellen");
                    shownX = w.Ed_X->Text();
                    shownY = w.Ed_Y->Text();
                    // The curve mode and both lists must be cleared on return, or a graph opened
                    // later by another topic would find the settings of this curve.
                    EXPECT_EQ(ParametricCurveMode, 0);
                    EXPECT_EQ(GraphFormulaList, nullptr);
                    EXPECT_EQ(GraphItemList, nullptr);
                },
                [&](test::ModalScript& modal) { ExpectGraph(modal, seen); });
            ASSERT_TRUE(seen.shown);
            EXPECT_EQ(seen.formulas, c.formulas);
            EXPECT_EQ(seen.items, c.items);
            EXPECT_EQ(seen.curveMode, 1);
            EXPECT_EQ(seen.radians, 1);
            EXPECT_EQ(seen.derivativeOrder, c.derivativeOrder);
            EXPECT_DOUBLE_EQ(seen.from, -1.5);
            EXPECT_DOUBLE_EQ(seen.to, 4);
            // The width of the range in units of pi: from -1.5 to 4 is 5.5, and 5.5 / pi is about
            // 1.75.
            EXPECT_DOUBLE_EQ(seen.overPi, 5.5 / kPi);
            EXPECT_EQ(shownX, QString::fromLatin1(c.shownX));
            EXPECT_EQ(shownY, QString::fromLatin1(c.shownY));
        }
    }
}

// Message 76 is the refusal of a missing function and 74 that of a faulty one. The unused form is
// filled in on purpose in the rows for empty functions, to show that just the chosen form counts.
// A single blank counts as empty. K*W is refused as a polar entry although K is the letter handed
// to the graph.
TEST_F(ParametricWindow, RefusesWhatItCannotDraw) {
    const struct {
        const char* name;
        bool polar;
        const char *x, *y, *r;
        int message;
        const char* text;
    } cases[] = {
        {"both parametric edits empty", false, " ", "", "W", 76, nullptr},
        {"faulty x", false, "SIN(", "K", "", 74, "\rFunction f(k) = x is defined incorrectly  !"},
        {"y with a foreign letter", false, "K", "Y*K", "", 74, "\rFunction f(k) = y is defined incorrectly  !"},
        {"empty polar function", true, "K", "K", "", 76, nullptr},
        {"polar function with K", true, "", "", "K*W", 74, "\rFunction f(w) is defined incorrectly  !"},
        {"faulty polar function", true, "", "", "W+", 74, "\rFunction f(w) is defined incorrectly  !"},
    };
    WithWindow({}, [&](ParametricFunctionsWindow& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // A new script for each row, so that its list of boxes starts empty and the count of
            // one below holds for that row alone.
            test::MessageBoxScript boxes;
            (c.polar ? w.Rb_Polar : w.Rb_Param)->SetChecked(true);
            test::SetText(w, "Ed_X", QString::fromLatin1(c.x));
            test::SetText(w, "Ed_Y", QString::fromLatin1(c.y));
            test::SetText(w, "Ed_Polar", QString::fromLatin1(c.r));
            test::Click(w, "Btn_Darstellen");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, c.message);
            if (c.text) {
                EXPECT_EQ(boxes.Shown()[0].Text, QString::fromLatin1(c.text));
            }
            // The flag would be 1 if the refusal came after the hand-over had begun, so 0 shows
            // that the check comes first or cleans up behind itself.
            EXPECT_EQ(ParametricCurveMode, 0);
        }
        // A range that is no number stops with the conversion error and
        // leaves no painter flag behind.
        test::MessageBoxScript boxes;
        w.Rb_Param->SetChecked(true);
        // The functions must be valid for the range to be reached: x is K, and the y left empty by
        // the last row is completed to 0. The empty start of the range is then what fails.
        w.Ed_X->SetText(QStringLiteral("K"));
        w.Ed_Von->SetText(QString());
        test::Click(w, "Btn_Darstellen");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        // An index of -1 means the box does not carry one of the numbered messages, unlike the
        // refusals above.
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, -1);
        EXPECT_EQ(ParametricCurveMode, 0);
    });
}

TEST_F(ParametricWindow, SavesEachFormInTheFormItsItemNames) {
    WithWindow({"COS(K)"}, [this](ParametricFunctionsWindow& w) {
        struct Save {
            bool polar;
            int choice;          // Rg_Param
            const char* text;    // of the chosen edit
            const char* item;
            int message;
            const char* stored;  // the new last line of the store
            QStringList list;
        };
        // The rows build on each other, since each save adds to the store that the next row reads;
        // they cannot be reordered. The items convert differently in the two forms: M_Polar1 turns
        // K^2 into W^2 from a parametric edit, but W*3 into K*3 from the polar one. K^3 saved a
        // second time gives message 75, and an empty or faulty formula gives 74.
        const Save saves[] = {
            {false, 0, "SIN(X)", "M_Normal1", -1, "SIN(K)", {"COS(K)", "SIN(K)"}},
            {false, 0, "SIN(X)", "M_Param1", -1, "SIN(X)", {"COS(K)", "SIN(K)"}},
            {false, 1, "K^2", "M_Polar1", -1, "W^2", {"COS(K)", "SIN(K)"}},
            {false, 1, "K^3", "M_Polar2", -1, "W^3", {"COS(K)", "SIN(K)"}},
            {false, 1, "K^3", "M_Param2", -1, "K^3", {"COS(K)", "SIN(K)", "K^3"}},
            {false, 1, "K^3", "M_Normal2", 75, "K^3", {"COS(K)", "SIN(K)", "K^3"}},
            {false, 1, "", "M_Normal1", 74, "K^3", {"COS(K)", "SIN(K)", "K^3"}},
            {true, 0, "W*2", "M_Normal1", -1, "W*2", {"W^2", "W^3", "W*2"}},
            {true, 0, "W*3", "M_Polar1", -1, "K*3", {"W^2", "W^3", "W*2"}},
            {true, 0, "X*4", "M_Param1", -1, "X*4", {"W^2", "W^3", "W*2"}},
            {true, 0, "W*5", "M_Param2", -1, "K*5", {"W^2", "W^3", "W*2"}},
            {true, 0, "K*W", "M_Polar2", 74, "K*5", {"W^2", "W^3", "W*2"}},
        };
        for (const Save& s : saves) {
            SCOPED_TRACE(std::string(s.text) + " " + s.item);
            test::MessageBoxScript boxes;
            // Choosing an edit of the pair chooses the parametric form too.
            w.Rg_Param->SetItemIndex(s.choice);
            (s.polar ? w.Rb_Polar : w.Rb_Param)->SetChecked(true);
            // In the polar form there is a single edit, so the choice between x and y matters for
            // the parametric form alone.
            Edit* edit = s.polar ? w.Ed_Polar : s.choice == 1 ? w.Ed_Y : w.Ed_X;
            edit->SetText(QString::fromLatin1(s.text));
            test::Trigger(w, s.item);
            if (s.message < 0) {
                EXPECT_TRUE(boxes.Shown().empty());
            } else {
                ASSERT_EQ(boxes.Shown().size(), 1u);
                EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, s.message);
            }
            // For a refused save the expected line repeats that of the row before, which shows
            // that nothing was appended. The list changes just when the stored form matches the
            // chosen one: SIN(X) saved from a parametric edit reaches the store but not the list.
            EXPECT_EQ(Store().last(), QString::fromLatin1(s.stored));
            EXPECT_EQ(w.Lb_Formeln->Items().ToStringList(), s.list);
            EXPECT_EQ(w.Lb_Formeln->ItemIndex(), 0);
        }
        // Opening the menu names the items by the focused edit.
        w.Ed_Polar->setFocus();
        test::Trigger(w, "Formel1");
        EXPECT_EQ(w.M_Normal1->Caption(), QStringLiteral("in current form"));
        // With the polar edit focused this item offers the parametric form, and with a parametric
        // edit focused the polar one. The captions thus agree with the conversions traced in the
        // rows above.
        EXPECT_EQ(w.M_Polar1->Caption(), QStringLiteral("in parametric form"));
        w.Ed_Y->setFocus();
        test::Trigger(w, "Formel1");
        EXPECT_EQ(w.M_Normal1->Caption(), QStringLiteral("in current form"));
        EXPECT_EQ(w.M_Param1->Caption(), QStringLiteral("in explicit form"));
        EXPECT_EQ(w.M_Polar1->Caption(), QStringLiteral("in polar form"));
        EXPECT_TRUE(w.Formelloeschen1->Enabled());
    });
}

TEST_F(ParametricWindow, UsesAndDeletesStoredFormulas) {
    WithWindow({"SIN(K)", "W^2", "COS(K)"}, [this](ParametricFunctionsWindow& w) {
        Select(w.Lb_Formeln, QStringLiteral("COS(K)"));
        // The choice decides which edit receives the formula: with 1 it goes to y, and x must stay
        // empty.
        w.Rg_Param->SetItemIndex(1);
        test::Trigger(w, "M_Verwenden");
        EXPECT_EQ(w.Ed_Y->Text(), QStringLiteral("COS(K)"));
        EXPECT_TRUE(w.Ed_X->Text().isEmpty());
        {
            test::MessageBoxScript boxes;
            // The answer is queued before the item is triggered, because the question is asked and
            // answered inside that call.
            boxes.Answer(mrYes);
            test::Trigger(w, "Formelloeschen1");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 10);
            EXPECT_TRUE(boxes.Shown()[0].Text.contains(QStringLiteral("[ COS(K) ]")));
        }
        // The store loses one line and keeps the polar formula, although the window was not
        // listing it. Removing by the position in the filtered list would be wrong here: COS(K) is
        // second in the list but third in the store.
        EXPECT_EQ(Store(), (QStringList{"SIN(K)", "W^2"}));
        EXPECT_EQ(w.Lb_Formeln->Items().ToStringList(), QStringList{"SIN(K)"});
        w.Rb_Polar->SetChecked(true);
        Select(w.Lb_Formeln, QStringLiteral("W^2"));
        test::Trigger(w, "M_Verwenden");
        EXPECT_EQ(w.Ed_Polar->Text(), QStringLiteral("W^2"));
        {
            test::MessageBoxScript boxes;
            // Answering no must leave the store untouched, here through the second item that
            // deletes.
            boxes.Answer(mrNo);
            test::Trigger(w, "M_Loeschen");
            EXPECT_EQ(Store(), (QStringList{"SIN(K)", "W^2"}));
        }
    });
}

// Deleting a polar formula in the listing of all saved formulae takes it
// from the window's list too, which goes on listing the polar ones only.
TEST_F(ParametricWindow, DeletingInTheListingOfAllFormulaeRefreshesTheListOfTheForm) {
    QStringList listed;
    WithWindow(
        {"SIN(K)", "W^2", "X^2", "2*W"},
        [&](ParametricFunctionsWindow& w) {
            w.Rb_Polar->SetChecked(true);
            test::Trigger(w, "AlleFormeln1");
            // Read after the trigger has returned, which is after the listing has closed; before
            // that the window's own list need not be refreshed yet.
            listed = w.Lb_Formeln->Items().ToStringList();
        },
        [](test::ModalScript& modal) {
            modal.Expect(QStringLiteral("Form14"), [](Form& listing) {
                auto* list = listing.findChild<ListBox*>(QStringLiteral("Lb_Formeln"));
                // The listing is not filtered by form, so W^2 has index 1 here, while it has index
                // 0 in the window's polar list.
                list->SetSelected(1, true);   // W^2
                test::MessageBoxScript boxes;
                boxes.Answer(mrYes);
                test::Click(listing, "Btn_Bereich");
                // Closing the listing ends its modal run; without it the trigger in the window
                // would not return.
                listing.Close();
            });
        });
    EXPECT_EQ(listed, QStringList{"2*W"});
    EXPECT_EQ(Store(), (QStringList{"SIN(K)", "X^2", "2*W"}));
}

TEST_F(ParametricWindow, EditsChooseTheFormAndTheRangeOffersTheLabels) {
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        SCOPED_TRACE(QString(separator).toStdString());
        test::ScopedDecimalSeparator sep(separator);
        WithWindow({}, [separator](ParametricFunctionsWindow& w) {
            // The handler is called directly, so the result does not depend on whether the edit
            // really gets the focus.
            w.Ed_Polar->OnEnter(w.Ed_Polar);
            EXPECT_TRUE(w.Rb_Polar->Checked());
            EXPECT_EQ(w.Label3->Caption(), QStringLiteral("                Angle from w ="));
            // The caption is shorter in the polar form and the label moves right with it, from 18
            // to 73; text and position have to change together.
            EXPECT_EQ(w.Label3->Left(), 73);
            EXPECT_EQ(w.Label5->Caption(), QStringLiteral("to w ="));
            w.Ed_Y->OnEnter(w.Ed_Y);
            EXPECT_TRUE(w.Rb_Param->Checked());
            EXPECT_EQ(w.Rg_Param->ItemIndex(), 1);
            EXPECT_EQ(w.Label3->Caption(), QStringLiteral("Parameter value of function from k ="));
            EXPECT_EQ(w.Label3->Left(), 18);
            EXPECT_EQ(w.Label5->Caption(), QStringLiteral("to k ="));
            w.Rg_Param->SetItemIndex(0);
            EXPECT_EQ(w.Chb_Einzel->Caption(), QStringLiteral("Text at position k ="));

            // The labels at multiples of pi need the range -pi .. pi.
            w.Chb_Beschrift->SetChecked(true);
            // An end of 2 lies below pi, so the labels must be both unticked and disabled. Putting
            // 3.14159 back has to enable the box again; whether it is ticked is not checked.
            w.Ed_Bis->SetText(QStringLiteral("2"));
            w.Ed_VonExit(w.Ed_Bis);
            EXPECT_FALSE(w.Chb_Beschrift->Checked());
            EXPECT_FALSE(w.Chb_Beschrift->Enabled());
            w.Ed_Bis->SetText(QStringLiteral("3") + separator + QStringLiteral("14159"));
            w.Ed_VonExit(w.Ed_Bis);
            EXPECT_TRUE(w.Chb_Beschrift->Enabled());
            // An end not above the start sends the focus back to the start.
            w.Ed_Bis->setFocus();
            // The start is still -3.14159, so -4 is below it and the range is empty.
            w.Ed_Bis->SetText(QStringLiteral("-4"));
            w.Ed_VonExit(w.Ed_Bis);
            EXPECT_EQ(QApplication::focusWidget(), w.Ed_Von);
            EXPECT_FALSE(w.Chb_Beschrift->Enabled());
        });
    }
}

TEST_F(ParametricWindow, ShowsAndInstallsTheExampleLibrary) {
    // Two of the five lines are there to be left out of both lists: X^2 has neither K nor W, and
    // P*K has a second letter. They matter later, when the whole library must reach the store.
    WriteTextLines(folder.Path() + QStringLiteral("/Examples/fornorm.bsb"), {"SIN(K)", "X^2", "W*2", "K^3", "P*K"});
    WithWindow({"COS(K)"}, [this](ParametricFunctionsWindow& w) {
        {
            test::MessageBoxScript boxes;
            boxes.Answer(mrYes);
            test::Trigger(w, "BspBib_Laden");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 160);
        }
        EXPECT_EQ(w.Lb_Formeln->Items().ToStringList(), (QStringList{"SIN(K)", "K^3"}));
        // While the library is shown the window is in a mode for viewing: the formula menu, the
        // loading item and the deleting item are withdrawn, so that nothing can be saved to or
        // deleted from a list that does not show the user's store.
        EXPECT_TRUE(w.ExampleLibraryShown());
        EXPECT_FALSE(w.Formel1->Enabled());
        EXPECT_FALSE(w.BspBib_Laden->Enabled());
        EXPECT_EQ(w.Ed_X->contextMenuPolicy(), Qt::DefaultContextMenu);
        w.Pop_LoeschenPopup(w.Pop_Loeschen);
        EXPECT_FALSE(w.M_Loeschen->Visible());
        // Switching the form lists the library's formulas of the other form.
        w.Rb_Polar->SetChecked(true);
        EXPECT_EQ(w.Lb_Formeln->Items().ToStringList(), QStringList{"W*2"});
        // Showing the library, even in both forms, must not touch the store. It changes just when
        // the library is installed below.
        EXPECT_EQ(Store(), QStringList{"COS(K)"});
        {
            test::MessageBoxScript boxes;
            boxes.Answer(mrYes);
            test::Trigger(w, "BspBib_Speichern");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 161);
        }
        // Installing replaces the store: COS(K) is gone, and the lines the filter hides are
        // written too. The window then leaves the viewing mode and unlocks its menu.
        EXPECT_EQ(Store(), (QStringList{"SIN(K)", "X^2", "W*2", "K^3", "P*K"}));
        EXPECT_FALSE(w.ExampleLibraryShown());
        EXPECT_TRUE(w.Formel1->Enabled());
    });
}

TEST_F(ParametricWindow, ExamplesDrawTheirCurves) {
    const struct {
        const char* item;
        QStringList formulas;
        bool polar, labels;
        std::uint8_t showText;
    } cases[] = {
        {"Beispiell11", {"6*SIN(K)-SIN(3*K)", "6*COS(-7*K)"}, false, false, 1},
        {"Beispiel21", {"6*SIN(K)-SIN(3*K)", "6*K*SIN(K)"}, false, false, 1},
        {"Beispiel3Parameterform1", {"5*COS(K)-COS(7*K)", "12*SIN(K+1)^2-2"}, false, true, 1},
        {"Beispiel31", {"(6*COS(K*SIN(K)))", ""}, true, false, 0},
        {"Beispiel2Polarform1", {"(20*COS(K)*SIN(K+PI))", ""}, true, false, 1},
        {"Beispiel2Polarform2", {"(K^2-COS(K^2)*2)", ""}, true, true, 1},
    };
    // A colour unlike that of the examples, so the test can tell the two apart: blue while the
    // graph is open, maroon again after it has closed.
    GraphStyles[2].Colors[0] = clMaroon;
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        test::ScopedDecimalSeparator sep(separator);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.item) + " " + QString(separator).toStdString());
            GraphShowText = 0;
            GraphSeen seen;
            // The start values are the opposite of the expected ones where possible, so a value
            // that is never read back fails its check.
            bool labels = !c.labels, polar = !c.polar, spacing = false;
            WithWindow(
                {},
                [&](ParametricFunctionsWindow& w) {
                    // These options are switched on so that the example has something to undo.
                    // Left as they were, the derivative or the single mark would be drawn into the
                    // example's graph.
                    w.Chb_Ableit->SetChecked(true);
                    w.Chb_Einzel->SetChecked(true);
                    w.Rb_3->SetChecked(true);
                    test::Trigger(w, c.item);
                    labels = w.Chb_Beschrift->Checked();
                    polar = w.Rb_Polar->Checked();
                    spacing = w.Rb_2->Checked();
                    EXPECT_FALSE(w.Chb_Ableit->Checked() || w.Chb_Einzel->Checked());
                },
                [&](test::ModalScript& modal) { ExpectGraph(modal, seen); });
            ASSERT_TRUE(seen.shown);
            EXPECT_EQ(seen.formulas, c.formulas);
            // Item "0" alone shows that the derivative ticked before did not come along.
            EXPECT_EQ(seen.items, QStringList{"0"});
            EXPECT_NEAR(seen.from, -3.14159, 1e-12);
            EXPECT_NEAR(seen.to, 3.14159, 1e-12);
            EXPECT_EQ(labels, c.labels);
            EXPECT_EQ(polar, c.polar);
            // The coarser choice is tied to the labels: examples with labels have to switch back
            // to Rb_2, while the others leave the Rb_3 set above.
            EXPECT_EQ(spacing, c.labels);
            EXPECT_EQ(seen.showText, c.showText);
            EXPECT_EQ(seen.slot0, clBlue);   // the example colours of the topic
            EXPECT_EQ(test::Copied(GraphStyles[2].Colors[0]), clMaroon);
            // Must be 0 again after every example, or the next ordinary graph would be taken for
            // one.
            EXPECT_EQ(ExampleRunning, 0);
        }
    }
}

// A range of many periods takes thousands of steps: Esc pressed while a
// curve is drawn ends it there, not only at the head of the next curve.
TEST_F(ParametricWindow, EscEndsACurveWhileItIsDrawn) {
    GraphStyles[2].Colors[0] = clRed;
    // Counts the questions for Esc over all paints. Each paint uses two, so every new one starts
    // on an even count and is again interrupted at its second question.
    int calls = 0;
    // Every paint asks at the head of its curve (not pressed) and then, 512
    // steps on, once more (pressed).
    const EscapeKeyHook previous = SetEscapeKeyHook([&calls] { return calls++ % 2 == 1; });
    // Both start at the failing value, so a graph window that never opens cannot pass.
    bool nearStart = false, farOn = true;
    WithWindow(
        {},
        [](ParametricFunctionsWindow& w) {
            test::SetText(w, "Ed_X", QStringLiteral("K"));
            test::SetText(w, "Ed_Y", QStringLiteral("1"));
            w.Rb_Grob->SetChecked(true);
            w.Ed_Von->SetText(QStringLiteral("1"));
            w.Ed_Bis->SetText(QStringLiteral("200"));
            AlignMaskEditNumbers({w.Ed_Von, w.Ed_Bis});
            test::Click(w, "Btn_Darstellen");
        },
        [&](test::ModalScript& modal) {
            modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
                auto& graph = static_cast<GraphWindow&>(form);
                QCoreApplication::processEvents();
                // Step 512 of the 2939 from 1 to 200 lies at k = 7.
                nearStart = Near(graph, 3, 1, clRed);
                // Since x = k and y = 1, the curve is a level line that grows to the right: x = 3
                // lies before the break at 7, and x = 15 is beyond it.
                farOn = Near(graph, 15, 1, clRed);
                graph.Close();
            });
        });
    // The hook is global; it is put back before the checks, so a failure does not pass it on to
    // the next test.
    SetEscapeKeyHook(previous);
    // Makes sure Esc was really reported as pressed at least once; the first question answers no.
    EXPECT_GT(calls, 1);
    EXPECT_TRUE(nearStart);
    EXPECT_FALSE(farOn);
}

TEST_F(ParametricWindow, GraphLayoutsShowTheSecondPolarExample) {
    // A copy taken before the run. The layout brings its own style for the graph, and comparing
    // the bytes of the whole record covers every field and not just the colours.
    const TopicGraphStyle before = GraphStyles[2];
    GraphSeen seen;
    WithWindow({}, [](ParametricFunctionsWindow& w) { test::Trigger(w, "GraphLayout31"); },
               [&](test::ModalScript& modal) { ExpectGraph(modal, seen); });
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.formulas, (QStringList{"(20*COS(K)*SIN(K+PI))", ""}));
    EXPECT_EQ(std::memcmp(&GraphStyles[2], &before, sizeof before), 0);
}

TEST_F(ParametricWindow, TheGraphDrawsTheCurveItsDerivativeAndTheMarks) {
    // Slot 0 is the pen of the function and slot 1 that of the derivative. Two distinct colours
    // let the pixel probes tell which curve they hit.
    GraphStyles[2].Colors[0] = clRed;
    GraphStyles[2].Colors[1] = clBlue;
    // A circle of radius 2 as a parametric curve, finely resolved.
    int onCircle = 0, inside = 0, afterZoom = 0;
    bool axes = false;
    GraphSeen seen;
    WithWindow(
        {},
        [](ParametricFunctionsWindow& w) {
            test::SetText(w, "Ed_X", QStringLiteral("2*COS(K)"));
            test::SetText(w, "Ed_Y", QStringLiteral("2*SIN(K)"));
            w.Rb_Fein->SetChecked(true);
            test::Click(w, "Btn_Darstellen");
        },
        [&](test::ModalScript& modal) {
            ExpectGraph(modal, seen, [&](GraphWindow& graph) {
                // Lets the window paint before any pixel is read; until then neither the picture
                // nor the view scale needs to belong to this curve.
                QCoreApplication::processEvents();
                for (const double t : {0.3, 1.7, 2.9, -2.2, -0.9}) {
                    onCircle += Near(graph, 2 * std::cos(t), 2 * std::sin(t), clRed);
                    // The same angles at radius 1, where nothing red may lie. This rules out that
                    // the probe finds red everywhere, for instance in a filled area.
                    inside += Near(graph, std::cos(t), std::sin(t), clRed);
                }
                axes = YAxisDrawn(graph);
                test::Snapshot(graph, QStringLiteral("parametric-circle"));
                // Every repaint of the window draws the curve again, here
                // after zooming in.
                graph.activateWindow();
                QCoreApplication::processEvents();
                test::Click(graph, "Sp_Btn_Zoom_Groesser");
                QCoreApplication::processEvents();
                // The probe converts with the scale valid now, so the same world points are sought
                // at their new pixels after the zoom.
                for (const double t : {0.3, 1.7, -2.2}) afterZoom += Near(graph, 2 * std::cos(t), 2 * std::sin(t), clRed);
            });
        });
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(onCircle, 5);
    EXPECT_EQ(inside, 0);
    EXPECT_EQ(afterZoom, 3);
    EXPECT_TRUE(axes);

    // The straight line x = k, y = 0 with its labels above the marks at
    // multiples of pi/4, and the single mark's label below it.
    for (const bool labels : {true, false}) {
        SCOPED_TRACE(labels);
        int above = 0, below = 0;
        bool lineAxes = false;
        WithWindow(
            {},
            [labels](ParametricFunctionsWindow& w) {
                test::SetText(w, "Ed_X", QStringLiteral("K"));
                test::SetText(w, "Ed_Y", QStringLiteral("0"));
                w.Rb_3->SetChecked(true);
                w.Chb_Beschrift->SetChecked(labels);
                // The single mark is on in both rounds, so its label must appear with and without
                // the labels at multiples of pi. At -2 it lies to the left of those marks, which
                // start at 0, and cannot be confused with one.
                w.Chb_Einzel->SetChecked(true);
                w.Ed_Einzel->SetText(QStringLiteral("-2"));
                test::Click(w, "Btn_Darstellen");
            },
            [&](test::ModalScript& modal) {
                modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
                    auto& graph = static_cast<GraphWindow&>(form);
                    QCoreApplication::processEvents();
                    // Looks beside the mark at pi/2, in the rows 8 to 2 above the line. Both boxes
                    // leave out the rows around the line itself, since it is drawn in the same red
                    // and would be counted as text.
                    above = CountBeside(graph, kPi / 2, 0, 8, -8, 24, -2, clRed);
                    below = CountBeside(graph, -2, 0, 8, 8, 40, 20, clRed);
                    // A repaint still due from the window before does not wipe the axes.
                    lineAxes = YAxisDrawn(graph);
                    if (labels) test::Snapshot(graph, QStringLiteral("parametric-marks"));
                    graph.Close();
                });
            });
        EXPECT_EQ(above > 0, labels);
        EXPECT_GT(below, 0);
        EXPECT_TRUE(lineAxes);
    }

    // Only the derivative of x = k, y = k^2: the slope 2k over k, in the pen of slot 1.
    int onSlope = 0, onParabola = 0;
    WithWindow(
        {},
        [](ParametricFunctionsWindow& w) {
            test::SetText(w, "Ed_X", QStringLiteral("K"));
            test::SetText(w, "Ed_Y", QStringLiteral("K^2"));
            w.Chb_Funktion->SetChecked(false);
            w.Chb_Ableit->SetChecked(true);
            test::Click(w, "Btn_Darstellen");
        },
        [&](test::ModalScript& modal) {
            modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
                auto& graph = static_cast<GraphWindow&>(form);
                QCoreApplication::processEvents();
                for (const double t : {-1.2, 0.7, 1.4}) {
                    // The slope is 2k, so k = -1.2, 0.7 and 1.4 are sought at the heights -2.4,
                    // 1.4 and 2.8.
                    onSlope += Near(graph, t, 2 * t, clBlue);
                    // Points where slope and parabola are within 0.5 would not count, as the blue
                    // there could belong to either. The gaps here are 3.84, 0.91 and 0.84, so all
                    // three points take part.
                    onParabola += Near(graph, t, t * t, clBlue) && std::fabs(t * t - 2 * t) > 0.5;
                }
                graph.Close();
            });
        });
    EXPECT_EQ(onSlope, 3);
    EXPECT_EQ(onParabola, 0);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// Counts a colour in the picture of the whole window, not on the canvas of the plot box as the
// other probes do, so it also sees what is drawn over the curve. The masks drop the alpha byte and
// leave red, green and blue to be compared.
int ShownPixels(GraphWindow& graph, QRgb colour) {
    const QImage image = graph.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return count;
}

// "Functional process": the graph window opens the simulation control;
// Start runs the red point once around the circle x = 6 sin k, y = 6 cos k
// and ends with Start and Terminate offered; the box keeps the derivative
// out. The hidden example runs the point along its polar curve at once.
TEST_F(ParametricWindow, TheRunningPointTravelsAlongTheCurve) {
    const struct {
        const char* name;
        bool example;
        QStringList formulas;
    } cases[] = {
        {"the box", false, {"6*SIN(K)", "6*COS(K)"}},
        {"the example", true, {"(10*SIN(K+1)^2)", ""}},
    };
    // The example runs the point as the window shows, at 50 ms a step: Esc,
    // pressed once it runs, leaves it after its first step.
    const EscapeKeyHook previous = SetEscapeKeyHook([] { return SimulationRunning != 0 && RunningPointExample; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString caption;
        bool derivativeOff = false, started = false, finished = false, closeOff = false;
        int red = 0;
        QStringList formulas;
        WithWindow(
            {},
            [&](ParametricFunctionsWindow& w) {
                w.Rb_Grob->SetChecked(true);
                if (c.example) {
                    // The item is hidden, so it is clicked by itself. It enters its own formula
                    // and opens the graph within this call, hence nothing else is set up for this
                    // case.
                    w.BeispielFunktionsverlauf1->Click();
                    return;
                }
                w.Ed_X->SetText(QStringLiteral("6*SIN(K)"));
                w.Ed_Y->SetText(QStringLiteral("6*COS(K)"));
                // Ticked first, so that the running point's box has a derivative to remove and to
                // lock.
                w.Chb_Ableit->SetChecked(true);
                test::Click(w, "Chb_PunktLauf");
                derivativeOff = !w.Chb_Ableit->Checked() && !w.Chb_Ableit->isEnabled() && w.Chb_Funktion->Checked();
                test::Click(w, "Btn_Darstellen");
            },
            [&](test::ModalScript& modal) {
                modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
                    auto& graph = static_cast<GraphWindow&>(form);
                    if (gRunningPointPanel) gRunningPointPanel->Scr_Sleep->SetPosition(1);
                    QCoreApplication::processEvents();
                    ASSERT_NE(gRunningPointPanel, nullptr);
                    caption = gRunningPointPanel->Caption();
                    // Has to be read before the graph closes, as the lists do not outlive it.
                    if (GraphFormulaList) formulas = *GraphFormulaList;
                    if (!c.example) {
                        // Before the first run there is nothing to terminate, so just Start is
                        // offered. After the run both must be, with stop and resume disabled.
                        started = gRunningPointPanel->Btn_NeuStart->Enabled() && !gRunningPointPanel->Btn_SimEnde->Enabled();
                        // The frames on the screen some steps after the point set off; where
                        // the dot lies over the curve or an axis some of its pixels turn
                        // black, so the fullest of several looks counts.
                        int running = 0;
                        // The click on Start returns when the run is over, so the looks have to
                        // come from a timer that fires while the run processes events. It counts
                        // only while the simulation is running; looks 20 to 60 are evaluated, and
                        // the highest count is kept.
                        QTimer look;
                        look.setInterval(10);
                        QObject::connect(&look, &QTimer::timeout, [&] {
                            if (!SimulationRunning) return;
                            ++running;
                            if (running >= 20 && running <= 60)
                                red = std::max(red, ShownPixels(graph, qRgb(255, 0, 0)));
                            if (running == 20) test::Snapshot(graph, QStringLiteral("running-point-curve"));
                        });
                        look.start();
                        test::Click(*gRunningPointPanel, "Btn_NeuStart");
                        look.stop();
                    }
                    finished = gRunningPointPanel->Btn_NeuStart->Enabled() && gRunningPointPanel->Btn_SimEnde->Enabled() &&
                               !gRunningPointPanel->Btn_SimuStop->Enabled() && !gRunningPointPanel->Btn_SimuStart->Enabled();
                    closeOff = !gRunningPointPanel->SpeedButton9->Enabled();
                    if (c.example) test::Snapshot(graph, QStringLiteral("running-point-example"));
                    // The simulation is ended through its own button before the graph closes, so
                    // that its state is wound up first; the flag of the example must then be back
                    // at 0.
                    test::Click(*gRunningPointPanel, "Btn_SimEnde");
                    graph.Close();
                });
            });
        EXPECT_EQ(caption, QStringLiteral("Functional process"));
        EXPECT_EQ(formulas, c.formulas);
        if (!c.example) {
            EXPECT_TRUE(derivativeOff);
            EXPECT_TRUE(started);
        }
        EXPECT_TRUE(finished);
        EXPECT_TRUE(closeOff);
        if (!c.example) {
            EXPECT_GE(red, 4);   // the inside of the point, a dot of 6 pixels with its outline
        }
        EXPECT_EQ(RunningPointExample, 0);
    }
    SetEscapeKeyHook(previous);
}

}  // namespace
}  // namespace kv
