// The "Curve families - Functions with parameters" window opened from the
// main menu: its start, the hand-over of each form of family to the graph
// window and its refusals, the focus handlers, "Save formula", the examples,
// the graph layouts, the family's pens and the curves the graph window draws.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QCoreApplication>
#include <QTest>
#include <cmath>
#include <functional>

#include "StoredFormulaWindowFixture.h"
#include "core/formula/FormulaState.h"
#include "core/forms/NumberFields.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/painters/CurvePainterState.h"
#include "graph2d/painters/CurvePens.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Menus.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/RecordValues.h"
#include "support/TestHooks.h"
#include "topics/calculus/CurveFamiliesWindow.h"
#include "topics/calculus/FunctionParametersPanel.h"

namespace kv {
namespace {

// What the graph window found when it opened.
struct GraphSeen {
    // Stays false when no graph window opens, so the tests assert it before they read the other
    // fields.
    bool shown = false;
    // Copies, because GraphFormulaList, GraphItemList and the two CurveFamilyFormulas lists are
    // gone again once the graph window has closed and the click returns.
    QStringList formulas, xs, ys, items;
    bool hasX = false, hasY = false;
    // 255 is a value no test here expects, so a field that was not filled in cannot pass for a
    // real 0 or 1.
    std::uint8_t curveMode = 255, listMode = 255, mode = 255, radians = 255, showText = 255, topicForm = 255;
    double from = 0, to = 0;
    // The first colour of style 4 while the graph is open. The examples plot with a colour of
    // their own and put the user's back afterwards, so it has to be taken at this moment.
    TColor slot0 = -1;
};

// WithWindow takes the formulas the store starts with, a body that works on the open window and,
// where a graph will open, a function that prepares the modal script. The graph runs modally
// inside the body's click or menu trigger: the script looks at it and drives it, and only then
// does the body go on.
class CurveFamiliesWindowTest : public test::StoredFormulaWindowTest<CurveFamiliesWindow> {
protected:
    CurveFamiliesWindowTest() : StoredFormulaWindowTest(gCurveFamiliesWindow, "Form25", "M_Kurvenscharen", true) {}

    // Prepares the script for one graph window. The globals are copied into `seen` first and
    // `drive` runs afterwards, so `seen` holds the state at opening even when `drive` changes it.
    // `seen` is captured by reference and must outlive the WithWindow call.
    static void ExpectGraph(test::ModalScript& modal, GraphSeen& seen,
                            const std::function<void(GraphWindow&)>& drive = {}) {
        ExpectGraphWindow(modal, [&seen] {
            seen.shown = true;
            // A null list leaves its copy empty. For the x and y formulas the tests must tell "no
            // list" from "an empty list", hence the separate hasX and hasY.
            if (GraphFormulaList) seen.formulas = *GraphFormulaList;
            if (GraphItemList) seen.items = *GraphItemList;
            seen.hasX = CurveFamilyFormulas1 != nullptr;
            seen.hasY = CurveFamilyFormulas2 != nullptr;
            if (CurveFamilyFormulas1) seen.xs = *CurveFamilyFormulas1;
            if (CurveFamilyFormulas2) seen.ys = *CurveFamilyFormulas2;
            seen.curveMode = ParametricCurveMode;
            seen.listMode = GraphFormulaListMode;
            seen.mode = GraphMode;
            seen.radians = RadianMode;
            seen.showText = GraphShowText;
            seen.topicForm = TopicFormOpen;
            seen.from = CurveParamFrom;
            seen.to = CurveParamTo;
            seen.slot0 = GraphStyles[4].Colors[0];
        }, drive);
    }

    // Overwrites the formula edits of all three forms, so cases that share one window inherit
    // nothing from each other. The k range is left alone: a test that needs another one sets it
    // after this call.
    static void Fill(CurveFamiliesWindow& w, RadioButton* form, const char* formula, const char* x, const char* y,
                     const char* r, const char* from, const char* to, const char* step) {
        form->SetChecked(true);
        test::SetText(w, "Ed_Formel", QString::fromLatin1(formula));
        test::SetText(w, "Ed_X", QString::fromLatin1(x));
        test::SetText(w, "Ed_Y", QString::fromLatin1(y));
        test::SetText(w, "Ed_Polar", QString::fromLatin1(r));
        w.Ed_Von_Norm->SetText(QString::fromLatin1(from));
        w.Ed_Bis_Norm->SetText(QString::fromLatin1(to));
        w.Ed_SW_Norm->SetText(QString::fromLatin1(step));
        // Brings the masked numbers into the layout of their fields. The text read back may
        // therefore differ from the string passed in, and tests that compare it read the field
        // again.
        AlignMaskEditNumbers({w.Ed_Von_Norm, w.Ed_Bis_Norm, w.Ed_SW_Norm});
    }

    // Whether the colour lies within `reach` pixels of the world point of the
    // curve painter's plot box.
    static bool Near(GraphWindow& graph, double x, double y, TColor colour, int reach = 2) {
        // World to pixel: the scales are world units per pixel, and y is subtracted because pixel
        // rows grow downwards. With a scale of 0.01 and an origin at (300, 200), the point (2, 1)
        // gives px = 2 / 0.01 + 300 = 500 and py = 200 - 1 / 0.01 = 100.
        const long px = std::lround(x / ViewScaleX + ViewOriginX), py = std::lround(ViewOriginY - y / ViewScaleY);
        // Looks at a square of (2 * reach + 1)^2 pixels, 25 for the default reach and 9 for a
        // reach of 1. The colour must match exactly; a blend with the background does not count.
        for (long dx = -reach; dx <= reach; ++dx)
            for (long dy = -reach; dy <= reach; ++dy)
                if (graph.PaintBox2Canvas().Pixel(static_cast<int>(px + dx), static_cast<int>(py + dy)) == colour)
                    return true;
        return false;
    }
};

TEST_F(CurveFamiliesWindowTest, OpensOnTheExplicitFormWithItsRanges) {
    WithWindow({}, [](CurveFamiliesWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Curve families - Functions with parameters"));
        EXPECT_TRUE(w.Rb_Normal->Checked());
        EXPECT_TRUE(w.RadioButton1->Checked());
        EXPECT_TRUE(w.Chb_Farbig->Checked());
        // The number fields pad their text with blanks, so it is trimmed before comparing.
        EXPECT_EQ(w.Ed_Von_Norm->Text().trimmed(), QStringLiteral("-3.000"));
        EXPECT_EQ(w.Ed_Bis_Norm->Text().trimmed(), QStringLiteral("3.000"));
        EXPECT_EQ(w.Ed_SW_Norm->Text().trimmed(), QStringLiteral("1.00"));
        EXPECT_EQ(w.Ed_K_Von->Text().trimmed(), QStringLiteral("-3.14159"));
        EXPECT_EQ(w.Ed_K_Bis->Text().trimmed(), QStringLiteral("3.14159"));
        EXPECT_EQ(w.Label11->Caption(), QStringLiteral("Parameter k from"));
        // The window works with style 4, which is why the tests below prepare and inspect
        // GraphStyles[4].
        EXPECT_EQ(GraphStyleIndex, 4);
        EXPECT_TRUE(w.RadioButton2->Enabled());
        // RadioButton2 switches to one curve with a movable parameter. Several colours make no
        // sense there, so the colour box is hidden and also cleared; going back to RadioButton1
        // shows it and ticks it again.
        w.RadioButton2->SetChecked(true);
        EXPECT_FALSE(w.Chb_Farbig->isVisible());
        EXPECT_FALSE(w.Chb_Farbig->Checked());
        w.RadioButton1->SetChecked(true);
        EXPECT_TRUE(w.Chb_Farbig->isVisible());
        EXPECT_TRUE(w.Chb_Farbig->Checked());
        for (const char* item : {"Beispiell11", "Beispiel2Polarform1", "Beispiel7", "Beispiel12", "GraphLayout11",
                                 "AlleFormeln1"})
            EXPECT_TRUE(w.findChild<MenuItem*>(item)->Enabled()) << item;
        test::Snapshot(w, QStringLiteral("curve-families"));
    });
}

TEST_F(CurveFamiliesWindowTest, GraphHandsOverEachFormOfFamily) {
    {
        SCOPED_TRACE("explicit");
        GraphSeen seen;
        WithWindow(
            {},
            [&](CurveFamiliesWindow& w) {
                // From -2 to 2 in steps of 0.5 gives (2 - (-2)) / 0.5 + 1 = 9 curves, both ends
                // included. Entry 4 belongs to p = -2 + 4 * 0.5 = 0.
                Fill(w, w.Rb_Normal, "P+(P*X^2/10)", "", "", "", "-2", "2", "0.5");
                test::Click(w, "Btn_Graph");
                // The click returns after the graph has closed. By then the lists must be released
                // and the list mode reset, or the next graph would start with this family.
                EXPECT_EQ(GraphFormulaList, nullptr);
                EXPECT_EQ(GraphItemList, nullptr);
                EXPECT_EQ(GraphFormulaListMode, 0);
            },
            [&](test::ModalScript& modal) { ExpectGraph(modal, seen); });
        ASSERT_TRUE(seen.shown);
        ASSERT_EQ(seen.formulas.size(), 9);
        // The value replaces P in brackets, so a negative one keeps its sign next to an operator
        // or a power: P*X^2 becomes (-2)*X^2.
        EXPECT_EQ(seen.formulas[0], QStringLiteral("(-2)+((-2)*X^2/10)"));
        EXPECT_EQ(seen.formulas[4], QStringLiteral("(0)+((0)*X^2/10)"));
        // One entry stands for the whole family of nine curves.
        EXPECT_EQ(seen.items, QStringList{"0"});
        EXPECT_FALSE(seen.hasX);
        EXPECT_EQ(seen.curveMode, 0);
        EXPECT_EQ(seen.listMode, 1);
        EXPECT_EQ(seen.mode, kModeNone);
        EXPECT_EQ(seen.topicForm, 0);
        EXPECT_EQ(seen.radians, 1);
    }
    {
        SCOPED_TRACE("parametric, only y");
        GraphSeen seen;
        QString shownX;
        WithWindow(
            {},
            [&](CurveFamiliesWindow& w) {
                // The x formula is left empty on purpose: the window fills in "0" and draws the
                // curve with x = 0 instead of refusing it.
                Fill(w, w.Rb_Param, "", "", "P*SIN(K)", "", "1", "3", "1");
                // Set after Fill, which does not touch the k range. These two values must arrive
                // as CurveParamFrom and CurveParamTo.
                w.Ed_K_Von->SetText(QStringLiteral("-1.5"));
                w.Ed_K_Bis->SetText(QStringLiteral("4"));
                test::Click(w, "Btn_Graph");
                // Read inside the body, while the window still exists.
                shownX = w.Ed_X->Text();
                EXPECT_EQ(CurveFamilyFormulas1, nullptr);
                EXPECT_EQ(CurveFamilyFormulas2, nullptr);
                EXPECT_EQ(ParametricCurveMode, 0);
            },
            [&](test::ModalScript& modal) { ExpectGraph(modal, seen); });
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(shownX, QStringLiteral("0"));
        // The x formula has no P, yet it gets one entry for each of p = 1, 2 and 3, so that entry
        // i of the x list belongs to entry i of the y list.
        EXPECT_EQ(seen.xs, (QStringList{"(0)", "(0)", "(0)"}));
        EXPECT_EQ(seen.ys, (QStringList{"((1)*SIN(K))", "((2)*SIN(K))", "((3)*SIN(K))"}));
        // For a parametric family GraphFormulaList carries the x formulas as well.
        EXPECT_EQ(seen.formulas, seen.xs);
        EXPECT_EQ(seen.curveMode, 1);
        EXPECT_DOUBLE_EQ(seen.from, -1.5);
        EXPECT_DOUBLE_EQ(seen.to, 4);
    }
    {
        SCOPED_TRACE("polar");
        GraphSeen seen;
        WithWindow(
            {},
            [&](CurveFamiliesWindow& w) {
                Fill(w, w.Rb_Polar, "", "", "", "P*W", "-3", "3", "1");
                test::Click(w, "Btn_Graph");
            },
            [&](test::ModalScript& modal) { ExpectGraph(modal, seen); });
        ASSERT_TRUE(seen.shown);
        ASSERT_EQ(seen.formulas.size(), 7);
        EXPECT_EQ(seen.formulas[0], QStringLiteral("((-3)*W)"));
        EXPECT_EQ(seen.formulas[6], QStringLiteral("((3)*W)"));
        // A polar family shares curve mode 1 with the parametric one but brings no x list. That
        // missing list is what tells the two apart here.
        EXPECT_FALSE(seen.hasX);
        EXPECT_EQ(seen.curveMode, 1);
        // The range is the text of the k field as the window opens, -3.14159, and not pi itself:
        // the two differ by about 2.7e-6, far more than this tolerance.
        EXPECT_NEAR(seen.from, -3.14159, 1e-12);
    }
}

TEST_F(CurveFamiliesWindowTest, RefusesWhatItCannotDrawAndKeepsWhatWasTyped) {
    // `message` is the catalogue index expected for the box, with -1 for the unreadable number,
    // and `text` is a part of its wording, or null where the index is enough. A null `from` stands
    // for a field left blank. In the first case the step of 7 exceeds the range of 6; in the
    // fourth, 19998 / 0.01 + 1 would make 1999801 curves.
    const struct {
        const char* name;
        bool polar;
        const char *formula, *r, *from, *to, *step;
        int message;
        const char* text;
    } cases[] = {
        {"step wider than the range", false, "P*X", "", "-3", "3", "7", 86, nullptr},
        {"step of zero", false, "P*X", "", "-3", "3", "0", 84, nullptr},
        {"p range reversed", false, "P*X", "", "3", "-3", "1", 85,
         "Lower limit p must be smaller then upper limit for p  !"},
        {"too many curves", false, "P*X", "", "-9999", "9999", "0.01", 96, nullptr},
        {"empty formula", false, " ", "", "-3", "3", "1", 74, "Function f(p,x) is defined incorrectly  !"},
        {"polar formula with K", true, "", "P*K", "-3", "3", "1", 74, "Function f(p,w) is defined incorrectly  !"},
        {"a range that is no number", false, "P*X", "", nullptr, "3", "1", -1, nullptr},
    };
    WithWindow({}, [&](CurveFamiliesWindow& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // A new script for each case, so Shown() holds the boxes of this click alone and a
            // count of one means that a single refusal stopped the hand-over.
            test::MessageBoxScript boxes;
            Fill(w, c.polar ? w.Rb_Polar : w.Rb_Normal, c.formula, "", "", c.r, c.from ? c.from : "0", c.to, c.step);
            // Fill has put "0" there, so its alignment works on a number; the field is blanked
            // only afterwards.
            if (!c.from) w.Ed_Von_Norm->SetText(QString());   // the mask's blanks alone
            // The texts are read back from the edits and not taken from the table, because the
            // masks and the alignment may have changed them. They must survive the refusal exactly
            // as they stand now.
            const QString formula = w.Ed_Formel->Text(), polar = w.Ed_Polar->Text(), from = w.Ed_Von_Norm->Text();
            test::Click(w, "Btn_Graph");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, c.message);
            if (c.text) {
                EXPECT_TRUE(boxes.Shown()[0].Text.contains(QString::fromLatin1(c.text)));
            }
            EXPECT_EQ(w.Ed_Formel->Text(), formula);
            EXPECT_EQ(w.Ed_Polar->Text(), polar);
            EXPECT_EQ(w.Ed_Von_Norm->Text(), from);
            // A refusal must leave no half-prepared hand-over behind: neither a formula list nor
            // the parametric mode may be set.
            EXPECT_EQ(GraphFormulaList, nullptr);
            EXPECT_EQ(ParametricCurveMode, 0);
        }
        // The k range is tested in every form.
        test::MessageBoxScript boxes;
        // The formula and the p range are valid and an explicit curve does not use k at all, so
        // the reversed k range from 2 to 1 is the one thing left to refuse.
        Fill(w, w.Rb_Normal, "P*X", "", "", "", "-3", "3", "1");
        w.Ed_K_Von->SetText(QStringLiteral("2"));
        w.Ed_K_Bis->SetText(QStringLiteral("1"));
        test::Click(w, "Btn_Graph");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 85);
        // A reversed k range has the same index 85 as a reversed p range; the wording shows which
        // of them was meant.
        EXPECT_TRUE(boxes.Shown()[0].Text.contains(QStringLiteral("for k")));
    });
}

TEST_F(CurveFamiliesWindowTest, EditsChooseTheirFormAndTheCaptionOfTheRange) {
    WithWindow({}, [](CurveFamiliesWindow& w) {
        test::Click(w, "Ed_Polar");
        EXPECT_TRUE(w.Rb_Polar->Checked());
        // Reaching the polar form through its edit gives a caption with two leading blanks;
        // choosing the radio button itself, further down, gives it without them. Both spellings
        // are fixed here.
        EXPECT_EQ(w.Label11->Caption(), QStringLiteral("  Angle w from"));
        test::Click(w, "Ed_Y");
        EXPECT_TRUE(w.Rb_Param->Checked());
        EXPECT_EQ(w.Label11->Caption(), QStringLiteral("Parameter k from"));
        test::Click(w, "Ed_Formel");
        EXPECT_TRUE(w.Rb_Normal->Checked());
        w.Rb_Polar->SetChecked(true);
        EXPECT_EQ(w.Label11->Caption(), QStringLiteral("Angle w from"));
    });
}

TEST_F(CurveFamiliesWindowTest, SavesTheFocusedFormulaInTheFormItsItemNames) {
    // The store starts with one formula, so a save must append to it and not replace it.
    WithWindow({"COS(X)"}, [this](CurveFamiliesWindow& w) {
        // The order of the rows matters: the second repeats the first and is refused because
        // P*SIN(W) is stored by then. What an item means depends on the edit in use: M_Polar2
        // turns the X of the explicit edit into W, but the W of the polar edit into K. The last
        // row fails because K is not the variable of a polar formula.
        const struct {
            const char* edit;
            const char* text;
            const char* item;
            int message;          // -1: stored
            const char* stored;
        } saves[] = {
            {"Ed_Formel", "P*SIN(X)", "M_Polar2", -1, "P*SIN(W)"},
            {"Ed_Formel", "P*SIN(X)", "M_Polar2", 75, nullptr},
            {"Ed_Formel", "P*X", "M_normal2", -1, "P*X"},
            {"Ed_Y", "P*K^2", "M_Param2", -1, "P*X^2"},
            {"Ed_Polar", "P*W", "M_Polar2", -1, "P*K"},
            {"Ed_Polar", "P*K", "M_normal2", 74, nullptr},
        };
        for (const auto& s : saves) {
            SCOPED_TRACE(std::string(s.edit) + " " + s.text + " " + s.item);
            auto* edit = w.findChild<Edit*>(QString::fromLatin1(s.edit));
            edit->SetText(QString::fromLatin1(s.text));
            test::Click(w, s.edit);
            // The save takes its formula from the focused edit. The events are processed so that
            // the focus change has arrived before the handler looks for it.
            edit->setFocus();
            QCoreApplication::processEvents();
            // Taken anew for each row, since earlier rows add to the store. A successful save must
            // equal this list plus one entry at its end; a refused one must equal it unchanged.
            const QStringList before = Store();
            test::MessageBoxScript boxes;
            // The handler is called directly with the menu item as its sender, because the sender
            // decides the form in which the formula is stored.
            w.Btn_Form_SpeichernClick(w.findChild<MenuItem*>(QString::fromLatin1(s.item)));
            if (s.message < 0) {
                EXPECT_TRUE(boxes.Shown().empty());
                EXPECT_EQ(Store(), before + QStringList{QString::fromLatin1(s.stored)});
            } else {
                ASSERT_EQ(boxes.Shown().size(), 1u);
                EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, s.message);
                EXPECT_EQ(Store(), before);
            }
        }
        // Opening "Save formula" names the items by the focused edit.
        w.Ed_X->setFocus();
        QCoreApplication::processEvents();
        // The submenu is passed as the sender, as if it were being opened. From a parametric edit,
        // M_normal2 then offers the parametric form and M_Param2 the explicit one, so the object
        // names no longer say what the items do.
        w.PopupMenu1Popup(w.Formelspeichern1);
        EXPECT_EQ(w.M_normal2->Caption(), QStringLiteral("in parametric form"));
        EXPECT_EQ(w.M_Param2->Caption(), QStringLiteral("in explicit form"));
        EXPECT_EQ(w.M_Polar1->Caption(), QStringLiteral("in polar form"));
    });
}

// The dark pixels in the top left corner of the plot, right of the axis
// numbers, where the legend's lines stand: the grid is grey and the curves
// of the examples stay below.
int LegendInk(GraphWindow& graph) {
    // The paint box draws on the window at its place.
    const QRect box(graph.Pb_PaintBox1->mapTo(&graph, QPoint(0, 0)), graph.Pb_PaintBox1->size());
    const QImage picture = graph.grab(box).toImage();
    int ink = 0;
    // At most 70 rows by 250 columns are read, and the tests on the picture's size keep the pixel
    // access in range when the plot is smaller.
    for (int y = 0; y < 70 && y < picture.height(); ++y) {
        for (int x = 50; x < 300 && x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // All three channels must be dark. Pure blue, with its blue channel at 255, and a
            // middle grey of 128 are therefore not counted, while black text is.
            if (c.red() < 80 && c.green() < 80 && c.blue() < 80) ++ink;
        }
    }
    return ink;
}

TEST_F(CurveFamiliesWindowTest, ExamplesPlotTheirFamilies) {
    // `count` is the number of curves and `first` the formula at the first p. The first example
    // starts at p = 1, the second at p = -2, and the others at -3 or -2.
    const struct {
        const char* item;
        bool param, polar;
        int count;
        const char* first;        // the first line of GraphFormulaList
        const char* firstY;       // parametric: the first y formula
    } cases[] = {
        {"Beispiell11", false, false, 4, "SIN(X/2)+SIN(COS((1)+X))", nullptr},
        {"Beispiel21", false, false, 9, "(-2)+((-2)*X^2/10)", nullptr},
        {"Beispiel31", true, false, 7, "(3*(2*SIN(K)-SIN((-3)*K)))", "(3*(2*COS(K)+COS((-3)*K)))"},
        {"Beispiel2Parameterform1", true, false, 7, "(6*SIN(K)-SIN(3*K))", "(4*K*SIN(K+(-3)))"},
        {"Beispiel1Parameterform2", false, true, 5, "(3*(-2)*SIN(W+(-2)*COS(W)))", nullptr},
        {"Beispiel2Polarform1", false, true, 7, "((-3)/2*W^2-COS(W^2))", nullptr},
    };
    // A colour the examples do not use. If it is there again after the graph has closed, the
    // example has put back what it replaced.
    GraphStyles[4].Colors[0] = clMaroon;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        GraphSeen seen;
        bool othersEmpty = false;
        int legendInk = 0;
        QString textItem;
        WithWindow(
            {},
            [&](CurveFamiliesWindow& w) {
                // Filled beforehand so that the check for empty edits has something to find: an
                // example must clear the edits of the forms it does not use.
                w.Ed_Formel->SetText(QStringLiteral("X"));
                w.Ed_Polar->SetText(QStringLiteral("W"));
                test::Trigger(w, c.item);
                // The edit of the example's own form is exempt. An explicit example needs Ed_X and
                // Ed_Polar empty, a parametric one Ed_Polar and Ed_Formel, a polar one Ed_X and
                // Ed_Formel.
                othersEmpty = (c.param || w.Ed_X->Text().isEmpty()) && (c.polar || w.Ed_Polar->Text().isEmpty()) &&
                              (!(c.param || c.polar) || w.Ed_Formel->Text().isEmpty());
                EXPECT_EQ(ExampleRunning, 0);
                EXPECT_TRUE(w.RadioButton1->Checked());
                EXPECT_TRUE(w.Chb_Farbig->Checked());
            },
            [&](test::ModalScript& modal) {
                ExpectGraph(modal, seen, [&](GraphWindow& graph) {
                    // Lets the pending paint events run, so that the legend is drawn before its
                    // pixels are counted.
                    QCoreApplication::processEvents();
                    test::Snapshot(graph, QString::fromLatin1(c.item));
                    textItem = graph.M_Text->Caption();
                    legendInk = LegendInk(graph);
                });
            });
        ASSERT_TRUE(seen.shown);
        EXPECT_TRUE(othersEmpty);
        // The example shows its legend: the switch is on, the menu offers to
        // hide it, and its lines stand in the top left corner of the plot.
        EXPECT_EQ(seen.showText, 1);
        EXPECT_EQ(textItem, QStringLiteral("Hide text"));
        EXPECT_GT(legendInk, 40);
        EXPECT_EQ(seen.curveMode, (c.param || c.polar) ? 1 : 0);
        if (c.param) {
            ASSERT_EQ(seen.xs.size(), c.count);
            EXPECT_EQ(seen.xs[0], QString::fromLatin1(c.first));
            EXPECT_EQ(seen.ys[0], QString::fromLatin1(c.firstY));
        } else {
            ASSERT_EQ(seen.formulas.size(), c.count);
            EXPECT_EQ(seen.formulas[0], QString::fromLatin1(c.first));
        }
        // Blue while the graph was open and maroon after it: the example's colour applies to its
        // own plot and does not stay in the user's style.
        EXPECT_EQ(seen.slot0, clBlue);   // the example colour of the topic
        EXPECT_EQ(test::Copied(GraphStyles[4].Colors[0]), clMaroon);
    }
}

TEST_F(CurveFamiliesWindowTest, GraphLayoutsPlotTheFirstExplicitExample) {
    GraphSeen seen;
    WithWindow({}, [](CurveFamiliesWindow& w) { test::Trigger(w, "GraphLayout11"); },
               [&](test::ModalScript& modal) { ExpectGraph(modal, seen); });
    ASSERT_TRUE(seen.shown);
    ASSERT_EQ(seen.formulas.size(), 4);
    // The last of the four curves, with p = 4.
    EXPECT_EQ(seen.formulas[3], QStringLiteral("SIN(X/2)+SIN(COS((4)+X))"));
    // The other layouts plot the formula that stands.
    GraphSeen second;
    // P is not given a range here. The range the window opens with, -3 to 3 in steps of 1, would
    // give seven curves; the four expected ones, p = 1 to 4, show that the layout brings its own
    // range.
    WithWindow(
        {},
        [](CurveFamiliesWindow& w) {
            w.Ed_Formel->SetText(QStringLiteral("P*X"));
            test::Trigger(w, "GraphLayout21");
        },
        [&](test::ModalScript& modal) { ExpectGraph(modal, second); });
    ASSERT_TRUE(second.shown);
    EXPECT_EQ(second.formulas, (QStringList{"(1)*X", "(2)*X", "(3)*X", "(4)*X"}));
}

TEST_F(CurveFamiliesWindowTest, AMultiColouredFamilyGivesEachCurveItsColour) {
    GraphStyles[4].Colors[0] = clRed;
    // No graph window runs in this test, so the list the pen code expects is set up by hand and
    // released by hand at the end.
    GraphItemList = std::make_unique<QStringList>(QStringList{QStringLiteral("0")});
    // Created without WithWindow, because the pens look at the colour box of the living window and
    // nothing needs to be shown.
    CreateFormIfNeeded(gCurveFamiliesWindow);
    Bitmap bitmap(10, 10);
    Canvas& canvas = bitmap.Canvas();
    std::uint8_t dot = 0;
    // Fifteen colours, then the row starts again: curve 15 is black like curve 0.
    const TColor expected[] = {clBlack, clNavy, clGreen, clTeal, clMaroon, clPurple, clOlive, clSilver,
                               clGray, clBlue, clLime, clAqua, clRed, clFuchsia, clYellow, clBlack};
    for (int j = 0; j < 16; ++j) {
        ApplyCurvePen(canvas, j, dot);
        EXPECT_EQ(canvas.Pen.Color, expected[j]) << j;
    }
    gCurveFamiliesWindow->Chb_Farbig->SetChecked(false);
    // With the box cleared, the index no longer counts: curve 3, teal before, now takes the red of
    // the style's first slot.
    ApplyCurvePen(canvas, 3, dot);
    EXPECT_EQ(canvas.Pen.Color, clRed);
    gCurveFamiliesWindow->Free();
    GraphItemList.reset();
}

TEST_F(CurveFamiliesWindowTest, TheGraphDrawsEveryCurveOfAParametricOrPolarFamily) {
    // Red is not among the first two family colours, black and navy, so a curve drawn in one
    // colour cannot be taken for a multi-coloured one.
    GraphStyles[4].Colors[0] = clRed;
    GraphStyles[4].TextZeig = 1;   // with the legend
    // The colours expected on the circles of radius 2 and 3. Multi-coloured, they are the first
    // two family colours; otherwise both circles have the colour of the style.
    const struct {
        const char* name;
        bool polar, multi;
        TColor radius2, radius3;
    } cases[] = {
        {"parametric circles, multi-coloured", false, true, clBlack, clNavy},
        {"parametric circles, one colour", false, false, clRed, clRed},
        {"polar circles, multi-coloured", true, true, clBlack, clNavy},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int onFirst = 0, onSecond = 0, between = 0;
        GraphSeen seen;
        WithWindow(
            {},
            [&](CurveFamiliesWindow& w) {
                // With r = P the radius does not depend on the angle, so p = 2 and p = 3 give two
                // circles round the origin, the same ones as the parametric pair.
                if (c.polar) Fill(w, w.Rb_Polar, "", "", "", "P", "2", "3", "1");
                else Fill(w, w.Rb_Param, "", "P*COS(K)", "P*SIN(K)", "", "2", "3", "1");
                w.Chb_Farbig->SetChecked(c.multi);
                test::Click(w, "Btn_Graph");
            },
            [&](test::ModalScript& modal) {
                ExpectGraph(modal, seen, [&](GraphWindow& graph) {
                    QCoreApplication::processEvents();
                    // The angles lie within the k range of the window, -3.14159 to 3.14159, are
                    // spread round the circle and put no sample on an axis.
                    for (const double t : {0.4, 1.9, 2.8, -2.3, -1.0}) {
                        onFirst += Near(graph, 2 * std::cos(t), 2 * std::sin(t), c.radius2);
                        onSecond += Near(graph, 3 * std::cos(t), 3 * std::sin(t), c.radius3);
                        // Halfway between the circles no curve runs. A reach of 1 keeps the search
                        // away from both of them, and any hit would mean that the colour covers
                        // more than the lines.
                        between += Near(graph, 2.5 * std::cos(t), 2.5 * std::sin(t), c.radius3, 1);
                    }
                    // Blanks become hyphens and commas are dropped, which gives
                    // "parametric-circles-multi-coloured" for the first case.
                    test::Snapshot(graph, QString::fromLatin1(c.name).replace(u' ', u'-').remove(u','));
                });
            });
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(onFirst, 5);
        EXPECT_EQ(onSecond, 5);
        EXPECT_EQ(between, 0);
    }
}

// The count is the range divided by the step: 10 / 1 = 10 and 2 / 0.5 = 4. A step of 0 is not
// divided by and gives 10 for this range, an empty range gives 0, and a step of 20 over a range of
// 10 still gives 1.
TEST(FunctionParameterPanel, CountsTheStepsOfItsSlider) {
    const struct {
        double from, to, step;
        int steps;
    } cases[] = {
        {-5, 5, 1, 10}, {-5, 5, 0, 10}, {0, 1, 0.1, 11}, {-1, 1, 0.5, 4}, {3, 3, 1, 0}, {-5, 5, 20, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(ParameterSliderSteps(c.from, c.to, c.step), c.steps) << c.from << " " << c.step;
}

// "Functions with parameters": the formula goes over once with its P, the
// panel's slider moves p, and the one curve of that p is drawn.
TEST_F(CurveFamiliesWindowTest, ThePanelsSliderMovesTheParameterOfTheFunction) {
    GraphStyles[4].Colors[0] = clRed;
    const struct {
        const char* name;
        // A pointer to member, because the table is built before any window exists; `w.*c.form`
        // finds the button once there is one.
        RadioButton* CurveFamiliesWindow::*form;
        const char *formula, *x, *y, *r;
        const char* opened;             // GraphFormulaList once the graph is drawn, at the panel's first p, -5
        QStringList atTwo;              // GraphFormulaList at p = 2
        QStringList yAtTwo;             // parametric: the y formula at p = 2
    } cases[] = {
        {"explicit", &CurveFamiliesWindow::Rb_Normal, "P*X", "", "", "", "(-5)*X", {"(2)*X"}, {}},
        {"parametric", &CurveFamiliesWindow::Rb_Param, "", "P*COS(K)", "SIN(K)", "", "((-5)*COS(K))", {"((2)*COS(K))"},
         {"(SIN(K))"}},
        {"polar", &CurveFamiliesWindow::Rb_Polar, "", "", "", "P", "((-5))", {"((2))"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GraphSeen seen;
        // Each flag starts with the value its check rejects, so a graph that was not driven fails
        // the test.
        bool panel = false, curveAtTwo = false, curveAtMinusFive = true;
        QString label;
        QStringList atTwo, yAtTwo;
        WithWindow(
            {},
            [&](CurveFamiliesWindow& w) {
                // The range -3 to 3 typed here is not the one in use: the graph opens with the
                // panel's first p, -5.
                Fill(w, w.*c.form, c.formula, c.x, c.y, c.r, "-3", "3", "1");
                w.RadioButton2->SetChecked(true);
                test::Click(w, "Btn_Graph");
                EXPECT_EQ(GraphMode, kModeNone);
                EXPECT_EQ(GraphFormulaList, nullptr);
            },
            [&](test::ModalScript& modal) {
                ExpectGraph(modal, seen, [&](GraphWindow& graph) {
                    panel = gFunctionParametersPanel != nullptr;
                    // Leaves the callback alone; the check of `panel` after the window has closed
                    // reports the failure.
                    if (!panel) return;
                    gFunctionParametersPanel->Ed_Von->SetText(QStringLiteral("-5"));
                    gFunctionParametersPanel->Ed_Bis->SetText(QStringLiteral("5"));
                    gFunctionParametersPanel->Ed_SW->SetText(QStringLiteral("1"));
                    // The pointer entering the slider is simulated after the fields are filled.
                    // The slider must then cover (5 - (-5)) / 1 = 10 steps.
                    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
                    QCoreApplication::sendEvent(gFunctionParametersPanel->ScrollBar1, &enter);
                    EXPECT_EQ(gFunctionParametersPanel->ScrollBar1->Max(), 10);
                    gFunctionParametersPanel->ScrollBar1->SetPosition(7);   // -5 + 7 * 1
                    // The label, the lists and the pixels are read after the events of the move
                    // have been handled.
                    QCoreApplication::processEvents();
                    label = gFunctionParametersPanel->Label1->Caption();
                    if (GraphFormulaList) atTwo = *GraphFormulaList;
                    if (CurveFamilyFormulas2) yAtTwo = *CurveFamilyFormulas2;
                    // The explicit curve y = 2x on the object layer, sampled at its columns.
                    if (c.form == &CurveFamiliesWindow::Rb_Normal) {
                        auto onCurve = [](long double p, long double x) {
                            // Takes the nearest column that is a multiple of 3. With ViewXMin = -5
                            // and a scale of 0.02, x = 1.5 gives 6.5 / 0.02 / 3 = 108.3, so column
                            // 324.
                            const int column = 3 * static_cast<int>(std::lround((x - ViewXMin) / ViewScaleX / 3));
                            // Goes back from the column to its own x, 324 * 0.02 - 5 = 1.48 in
                            // that example. Using 1.5 instead would put the expected row off the
                            // curve, the more so the steeper it is.
                            const long double xs = column * static_cast<long double>(ViewScaleX) + ViewXMin;
                            const long double r = (ViewYTop - p * xs) / ViewScaleY + GraphTopOffset + (LinearScaling ? 0 : 1);
                            // One row up and down allows for rounding.
                            for (int dy = -1; dy <= 1; ++dy)
                                if (GraphObjectLayer->Canvas().Pixel(column, static_cast<int>(std::lround(r)) + dy) == clRed)
                                    return true;
                            return false;
                        };
                        curveAtTwo = onCurve(2, 1.5) && onCurve(2, -2);
                        // The curve of the first p must have been erased, not just joined by the
                        // new one.
                        curveAtMinusFive = onCurve(-5, 1.5) && onCurve(-5, -1);
                    }
                    test::Snapshot(graph, QString::fromLatin1(c.name));
                });
            });
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.mode, kModeFunctionParameters);
        EXPECT_EQ(seen.topicForm, 1);
        // In the polar case one pair of brackets comes from replacing P and the other from
        // enclosing the whole formula, hence "((-5))".
        EXPECT_EQ(seen.formulas, QStringList{QString::fromLatin1(c.opened)});
        EXPECT_TRUE(panel);
        EXPECT_EQ(label, QStringLiteral("2.000"));
        EXPECT_EQ(atTwo, c.atTwo);
        if (!c.yAtTwo.isEmpty()) {
            EXPECT_EQ(yAtTwo, c.yAtTwo);
        }
        if (c.form == &CurveFamiliesWindow::Rb_Normal) {
            EXPECT_TRUE(curveAtTwo);
            EXPECT_FALSE(curveAtMinusFive);
        }
        // The panel goes away together with the graph window it belongs to.
        EXPECT_EQ(gFunctionParametersPanel, nullptr);
    }
}

TEST_F(CurveFamiliesWindowTest, APanelStepWiderThanItsRangeIsRefused) {
    int message = 0;
    GraphSeen seen;
    WithWindow(
        {},
        [](CurveFamiliesWindow& w) {
            Fill(w, w.Rb_Normal, "P*X", "", "", "", "-3", "3", "1");
            w.RadioButton2->SetChecked(true);
            test::Click(w, "Btn_Graph");
        },
        [&](test::ModalScript& modal) {
            ExpectGraph(modal, seen, [&](GraphWindow&) {
                ASSERT_NE(gFunctionParametersPanel, nullptr);
                // A step of 20 in a range of only 10, from -5 to 5. The message is expected when
                // the slider moves, not while the fields are being filled.
                gFunctionParametersPanel->Ed_SW->SetText(QStringLiteral("20"));
                gFunctionParametersPanel->Ed_Von->SetText(QStringLiteral("-5"));
                gFunctionParametersPanel->Ed_Bis->SetText(QStringLiteral("5"));
                // Set up just before the move, so that it counts the box of this move. If an
                // assertion fails in here, only the callback ends; `message` then stays 0 and the
                // check at the end fails.
                test::MessageBoxScript boxes;
                gFunctionParametersPanel->ScrollBar1->SetPosition(3);
                ASSERT_EQ(boxes.Shown().size(), 1u);
                message = boxes.Shown()[0].CatalogueIndex;
            });
        });
    EXPECT_EQ(message, 86);
}

// The slider steps p by the step width of the panel from the start: twenty
// clicks on its right arrow give p = -5 + 20 * 0.1 = -3.
TEST_F(CurveFamiliesWindowTest, TheSliderStepsByThePanelsStepWidthFromTheStart) {
    QString label;
    GraphSeen seen;
    WithWindow(
        {},
        [](CurveFamiliesWindow& w) {
            Fill(w, w.Rb_Normal, "P*X", "", "", "", "-3", "3", "1");
            w.RadioButton2->SetChecked(true);
            test::Click(w, "Btn_Graph");
        },
        [&](test::ModalScript& modal) {
            ExpectGraph(modal, seen, [&](GraphWindow&) {
                ASSERT_NE(gFunctionParametersPanel, nullptr);
                ScrollBar* slider = gFunctionParametersPanel->ScrollBar1;
                // Four pixels inside the right edge at half height, which is on the arrow and not
                // on the track, where a click could move by more than one step.
                const QPoint rightArrow(slider->width() - 4, slider->height() / 2);
                for (int i = 0; i < 20; ++i) QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, rightArrow);
                QCoreApplication::processEvents();
                // One position for each click. The panel's own start and step width are used, as
                // nothing is typed into it here.
                EXPECT_EQ(slider->Position(), 20);
                label = gFunctionParametersPanel->Label1->Caption();
            });
        });
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(label.toStdString(), "-3.000");
}

TEST_F(CurveFamiliesWindowTest, TheExamplesWithParametersOpenThePanel) {
    const struct {
        const char* item;
        QStringList handed;
    } cases[] = {
        // The graph draws the curve of the panel's first p, -5.
        {"Beispiel7", {"SIN(X/2)+SIN(COS((-5)+X))"}},
        {"Beispiel8", {"2*COS(-(-5)+SIN((-5)/3*X-(-5)))"}},
        {"Beispiel12", {"((-5)*W)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        GraphSeen seen;
        // Again the opposite of what is expected at the end, so a step that did not run cannot
        // pass.
        bool panel = false, withParameters = false, farbig = true;
        WithWindow(
            {},
            [&](CurveFamiliesWindow& w) {
                test::Trigger(w, c.item);
                // Read after the graph has closed: the example leaves the window switched to one
                // curve with a parameter and the colour box cleared.
                withParameters = w.RadioButton2->Checked();
                farbig = w.Chb_Farbig->Checked();
            },
            [&](test::ModalScript& modal) { ExpectGraph(modal, seen, [&](GraphWindow&) { panel = gFunctionParametersPanel != nullptr; }); });
        ASSERT_TRUE(seen.shown);
        EXPECT_TRUE(panel);
        EXPECT_EQ(seen.mode, kModeFunctionParameters);
        // The brackets matter most in the second example, where -P becomes -(-5) and not two minus
        // signs in a row.
        EXPECT_EQ(seen.formulas, c.handed);
        EXPECT_TRUE(withParameters);
        EXPECT_FALSE(farbig);
    }
}

}  // namespace
}  // namespace kv
