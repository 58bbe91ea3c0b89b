// The side panels of the circle, polynomial and piecewise topics in the graph
// window: their start states, what each control writes for the figure, the
// piecewise parameter's range, "&Hide" and Esc, and the point coordinate list
// each opens, with its layouts, refusals and write-back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEnterEvent>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <functional>

#include "GraphWindowFixture.h"
#include "core/messages/MessageCatalogue.h"
#include "graph2d/state/PiecewiseParameterState.h"
#include "topics/calculus/CircleLinePointPanel.h"
#include "topics/calculus/PolynomialsIIPanel.h"
#include "topics/calculus/PiecewisePanel.h"
#include "topics/calculus/CurvePointsDialog.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

// The picker of a world point, worked out from the view as the graph window
// maps it: pixels of the plot, five pixels lower.
QPoint ExpectedPicker(double x, double y) {
    // World y grows upwards and pixel y downwards, so y is subtracted from the origin while x is
    // added. The five pixels are added before rounding, and lrint rounds to the nearest pixel
    // where a plain cast would cut towards zero.
    return {static_cast<int>(std::lrint(x / ViewScaleX + ViewOriginX)),
            static_cast<int>(std::lrint(ViewOriginY - y / ViewScaleY + 5))};
}

// The picker the circle figure leaves after its redraw: the point's pixel in
// the plot, shifted by the graph's top offset.
QPoint FigurePicker(double x, double y) { return {WorldToPlotX(x), WorldToPlotY(y)}; }

// A missing list yields a marker text instead of a null dereference, so a comparison fails with a
// readable message and an absent list is not mistaken for an empty one.
QStringList Items() {
    return GraphItemList ? *GraphItemList : QStringList{QStringLiteral("<no list>")};
}

// Shared ground for the panel tests: RunTopic brings up the graph window with a topic's panel
// already open, and WithPointList opens the modal list from that panel. Actions run inside those
// calls, so checks made after either call see the state left once the window or list has closed.
class PointPanels : public test::GraphWindowTest {
protected:
    // Opens the graph window in the topic mode, as the topic's menu command does.
    void RunTopic(std::uint8_t mode, const std::function<void(GraphWindow&)>& action) {
        // These globals have to be set before the window runs, because the actions expect the
        // panel to exist from their first line.
        GraphMode = mode;
        TopicFormOpen = 1;
        PickersEnabled = 1;
        RunGraphWindow(action);
    }
    // Opens the point coordinates with the panel's points button and acts in them.
    static void WithPointList(QWidget* button, const std::function<void(CurvePointsDialog&)>& action) {
        // The script must be in place before the click, because the list is modal and the click
        // returns only once it has closed. Each action therefore has to end the list itself, by
        // Close, OK, Cancel or Esc. A failed ASSERT here leaves this helper but not the calling
        // test.
        test::ModalScript modal;
        // The cast is unchecked: the form name is what ties the scripted form to
        // CurvePointsDialog.
        modal.Expect(QStringLiteral("Form326"), [&](Form& form) { action(static_cast<CurvePointsDialog&>(form)); });
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(modal.Shown().size(), 1u);
    }
    // Counts the shown rows and checks on the way that both edits, the label and the separator of
    // a row appear or vanish together. Edits are numbered from 1, the label and separator arrays
    // from 0. The count does not tell which rows are shown, so callers check captions or texts as
    // well.
    static int VisibleRows(const CurvePointsDialog& list) {
        int rows = 0;
        for (int k = 1; k <= CurvePointsDialog::kRows; ++k) {
            const bool shown = list.XEdit(k)->Visible();
            EXPECT_EQ(list.YEdit(k)->Visible(), shown);
            EXPECT_EQ(list.RowLabels[k - 1]->Visible(), shown);
            EXPECT_EQ(list.Separators[k - 1]->Visible(), shown);
            if (shown) ++rows;
        }
        return rows;
    }
    // Types a number as the user does: the text, then leaving the edit aligns it.
    static void TypeInList(CurvePointsDialog& list, MaskEdit* edit, const QString& text) {
        // Setting the text does not leave the edit, so the exit handler is called by hand. One
        // handler serves all the edits and learns from its argument which one was left.
        edit->SetText(text);
        list.Ed_P1XExit(edit);
    }
};

// The case order matters: the panel starts on Rb_Kreis_Punkt, which comes last in the table, so
// every click really changes the choice. A new case should keep neighbouring buttons different.
TEST_F(PointPanels, CircleRadioButtonsSetUpTheirFigureAndResetThePoints) {
    RunTopic(kModeCircleLinePoint, [](GraphWindow& graph) {
        ASSERT_NE(gCircleLinePointPanel, nullptr);
        EXPECT_TRUE(gCircleLinePointPanel->isVisible());
        // The panel sits flush with the right edge of the usable screen area. QRect::right() is
        // one less than left plus width, but both sides use it, so the comparison holds.
        EXPECT_EQ(gCircleLinePointPanel->frameGeometry().right(), graph.screen()->availableGeometry().right());
        EXPECT_EQ(gCircleLinePointPanel->Caption(), QStringLiteral("Circle-Straight line-Point"));
        // Start states.
        EXPECT_TRUE(gCircleLinePointPanel->Rb_Kreis_Punkt->Checked());
        EXPECT_EQ(gCircleLinePointPanel->Scr_Radius_1->Position(), 400);
        EXPECT_EQ(gCircleLinePointPanel->Scr_Radius_1->Min(), 1);
        EXPECT_EQ(gCircleLinePointPanel->Scr_Radius_1->Max(), 2000);
        EXPECT_FALSE(gCircleLinePointPanel->Scr_Radius_2->Visible());
        EXPECT_FALSE(gCircleLinePointPanel->Label2->Visible());
        EXPECT_FALSE(gCircleLinePointPanel->Label3->Visible());
        EXPECT_FALSE(gCircleLinePointPanel->Chb_Chord->Visible());
        // The chord box counts as checked even while it is hidden, so it is already on when a
        // figure with two circles shows it.
        for (CheckBox* box : {gCircleLinePointPanel->Chb_Punkte, gCircleLinePointPanel->Chb_Koord, gCircleLinePointPanel->Chb_Bez, gCircleLinePointPanel->Chb_Fuellen,
                              gCircleLinePointPanel->Chb_Chord})
            EXPECT_TRUE(box->Checked()) << box->Name().toStdString();

        // One row per figure: the item list it leaves, the two slider captions, which controls
        // appear, the second slider's range and the start position of point 2. The figure with a
        // slope stands apart, with a range that includes negative values and point 2 at (4, 6)
        // instead of (5, 2).
        const struct {
            RadioButton* button;
            QStringList items;
            const char* first;
            const char* second;
            bool secondShown, chordShown;
            int secondMin, secondMax;
            double p2x, p2y;
        } cases[] = {
            {gCircleLinePointPanel->Rb_Kreis_Kreis, {"0", "1", "4"}, "Radius r1:", "Radius r2:", true, true, 1, 2000, 5, 2},
            {gCircleLinePointPanel->Rb_Kreis_Gerade, {"0", "2"}, "Radius r:", "Radius r2:", false, false, 1, 2000, 5, 2},
            {gCircleLinePointPanel->Rb_Kreis_Ger_Punkte, {"0", "2"}, "Radius r:", "Slope m:", true, false, -1000, 1000, 4, 6},
            {gCircleLinePointPanel->Rb_Alles, {"0", "1", "2", "3", "4"}, "Radius r1:", "Radius r2:", true, true, 1, 2000, 5, 2},
            {gCircleLinePointPanel->Rb_Kreis_Punkt, {"0", "3"}, "Radius r:", "Radius r2:", false, false, 1, 2000, 5, 2},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.button->Caption().toStdString());
            // A figure moved and resized before the choice.
            gCircleLinePointPanel->Scr_Radius_1->SetPosition(700);
            // 700 and 150 differ from the 400 and 200 the reset must restore. 150 also fits both
            // ranges, 1 to 2000 and -1000 to 1000, so it can be set whichever figure came before.
            gCircleLinePointPanel->Scr_Radius_2->SetPosition(150);
            // Points 1 and 4 are displaced here. Point 2 is tested by the table itself: the slope
            // figure leaves it at (4, 6), and the next case must bring it back to (5, 2).
            PointX[1] = 9, PointY[1] = -9, PointX[4] = 8;
            QTest::mouseClick(c.button, Qt::LeftButton);
            ASSERT_TRUE(c.button->Checked());
            EXPECT_EQ(Items(), c.items);
            EXPECT_EQ(gCircleLinePointPanel->Label118->Caption(), QString::fromLatin1(c.first));
            EXPECT_EQ(gCircleLinePointPanel->Label2->Caption(), QString::fromLatin1(c.second));
            EXPECT_EQ(gCircleLinePointPanel->Scr_Radius_2->Visible(), c.secondShown);
            EXPECT_EQ(gCircleLinePointPanel->Label2->Visible(), c.secondShown);
            EXPECT_EQ(gCircleLinePointPanel->Label3->Visible(), c.secondShown);
            EXPECT_EQ(gCircleLinePointPanel->Chb_Chord->Visible(), c.chordShown);
            EXPECT_EQ(gCircleLinePointPanel->Scr_Radius_2->Min(), c.secondMin);
            EXPECT_EQ(gCircleLinePointPanel->Scr_Radius_2->Max(), c.secondMax);
            // The common reset, also for the slope's range.
            EXPECT_EQ(gCircleLinePointPanel->Scr_Radius_1->Position(), 400);
            EXPECT_EQ(gCircleLinePointPanel->Scr_Radius_2->Position(), 200);
            EXPECT_EQ(PointX[1], 0);
            EXPECT_EQ(PointY[1], 0);
            EXPECT_EQ(PointX[2], c.p2x);
            EXPECT_EQ(PointY[2], c.p2y);
            EXPECT_EQ(PointX[3], -4);
            EXPECT_EQ(PointY[3], 4);
            EXPECT_EQ(PointX[4], -3);
            EXPECT_EQ(PointY[4], -3);
            EXPECT_EQ(PointX[5], 1);
            EXPECT_EQ(PointY[5], 5);
            // Stops the test if no point is in use, since the picker below would then say nothing
            // about this redraw.
            ASSERT_GE(PointCount, 1);
            EXPECT_EQ(PointPickers[1], FigurePicker(0, 0));
            if (c.button == gCircleLinePointPanel->Rb_Alles) test::Snapshot(*gCircleLinePointPanel, QStringLiteral("circle-panel-all"));
        }
        test::Snapshot(graph, QStringLiteral("circle-graph"));

        // A slider or a box only redraws: the list empties, the points stay.
        PointX[1] = 3, PointY[1] = 2;
        // Setting the position in code fires the same redraw as dragging. Point 1 was moved to (3,
        // 2) beforehand, so a reset by mistake would show up as 0 and a picker at the origin.
        gCircleLinePointPanel->Scr_Radius_1->SetPosition(650);
        EXPECT_EQ(Items(), QStringList{});
        EXPECT_EQ(PointX[1], 3);
        EXPECT_EQ(PointPickers[1], FigurePicker(3, 2));
        *GraphItemList = QStringList{QStringLiteral("0")};
        // The slider had already emptied the list, so an item was put back just before this click;
        // otherwise the empty list below would prove nothing about the box.
        QTest::mouseClick(gCircleLinePointPanel->Chb_Fuellen, Qt::LeftButton);
        EXPECT_FALSE(gCircleLinePointPanel->Chb_Fuellen->Checked());
        EXPECT_EQ(Items(), QStringList{});
        EXPECT_EQ(gCircleLinePointPanel->Scr_Radius_1->Position(), 650);
    });
}

// A polynomial of order n is fixed by n + 1 points. The orders 5, 1 and 4 make the count grow,
// shrink and grow again from the initial 3, and no two neighbours are equal, so each SetValue is a
// real change.
TEST_F(PointPanels, PolynomialOrderFixesTheNumberOfPoints) {
    RunTopic(kModePolynomialsII, [](GraphWindow&) {
        ASSERT_NE(gPolynomialsIIPanel, nullptr);
        EXPECT_TRUE(gPolynomialsIIPanel->isVisible());
        EXPECT_EQ(gPolynomialsIIPanel->Spin_Grad->Value(), 3);
        EXPECT_TRUE(gPolynomialsIIPanel->Chb_Punkte->Checked());
        EXPECT_FALSE(gPolynomialsIIPanel->Chb_Koord->Checked());
        const struct {
            int order, points;
        } cases[] = {{5, 6}, {1, 2}, {4, 5}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.order);
            // The pixel (-7, -7) marks pickers nobody has written. For order 5 the picker of point
            // 6 must then be overwritten and number 7 must keep the mark, which shows that the
            // redraw stops at the last point.
            PointPickers.fill(QPoint(-7, -7));
            gPolynomialsIIPanel->Spin_Grad->SetValue(c.order);
            EXPECT_EQ(PointCount, c.points);
            EXPECT_EQ(PointPickers[c.points], ExpectedPicker(PointX[c.points], PointY[c.points]));
            EXPECT_EQ(PointPickers[c.points + 1], QPoint(-7, -7));
        }
        // The loop ended at order 4. Order 5 gives the snapshot the full set of points and is the
        // source of the count of 6 expected after the box is clicked.
        gPolynomialsIIPanel->Spin_Grad->SetValue(5);
        test::Snapshot(*gPolynomialsIIPanel, QStringLiteral("polynomial-panel"));
        // The boxes redraw with the points of the current order.
        PointCount = 0;
        // With the count cleared just before, the 6 can only come from this click.
        QTest::mouseClick(gPolynomialsIIPanel->Chb_Koord, Qt::LeftButton);
        EXPECT_EQ(PointCount, 6);
    });
}

// The three panels are found by form name and handled through the common Form type, so the same
// steps check that they hide, come back and close alike.
TEST_F(PointPanels, HideAndEscapeOfEveryPanel) {
    const struct {
        std::uint8_t mode;
        const char* name;
        const char* caption;
    } cases[] = {
        {kModeCircleLinePoint, "Form296", "Circle-Straight line-Point"},
        {kModePolynomialsII, "Form307", "Polynomials II"},
        {kModePiecewiseFunctions, "Form322", "Piecewise defined functions"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The pieces are taken from the formula list, so it has to be filled before the window
        // opens.
        if (c.mode == kModePiecewiseFunctions)
            GraphFormulaList = std::make_unique<QStringList>(QStringList{"X", "2"});
        RunTopic(c.mode, [&](GraphWindow& graph) {
            Form* panel = ParameterFormNamed(QString::fromLatin1(c.name));
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->Caption(), QString::fromLatin1(c.caption));
            EXPECT_TRUE(panel->isVisible());
            // The graph's button is the way back to a hidden panel, so its enabled state is the
            // opposite of the panel's visibility: off at the start, on after hiding, and off again
            // once the panel is back.
            EXPECT_FALSE(graph.Btn_Operationsformular->Enabled());
            test::Click(*panel, "Btn_Hide");
            EXPECT_FALSE(panel->isVisible());
            EXPECT_TRUE(graph.Btn_Operationsformular->Enabled());
            test::Click(graph, "Btn_Operationsformular");
            EXPECT_TRUE(panel->isVisible());
            EXPECT_FALSE(graph.Btn_Operationsformular->Enabled());
            // Esc ends the topic; the graph window stays.
            QTest::keyClick(panel, Qt::Key_Escape);
            // The closed panel is destroyed by a deferred delete, which has to run before the
            // lookup can return null. The panel pointer must not be used after this point.
            test::ProcessDeferredDeletes();
            EXPECT_EQ(ParameterFormNamed(QString::fromLatin1(c.name)), nullptr);
            EXPECT_EQ(GraphMode, 0);
            EXPECT_EQ(TopicFormOpen, 0);
            EXPECT_NE(gGraphWindow, nullptr);
            EXPECT_TRUE(graph.isVisible());
        });
    }
    // The global pointers are cleared as well as the lookup by name, so later code that tests them
    // for null does not reach a destroyed panel.
    EXPECT_EQ(gCircleLinePointPanel, nullptr);
    EXPECT_EQ(gPolynomialsIIPanel, nullptr);
    EXPECT_EQ(gPiecewisePanel, nullptr);
}

// Runs its tests once per decimal separator. GetParam() supplies the separator, which each test
// installs before it opens the window.
class PiecewisePanelTest : public PointPanels, public testing::WithParamInterface<QChar> {
protected:
    // The panel takes over changed range edits when the mouse enters the slider. Sending the event
    // directly has it handled before this returns, without moving the real pointer.
    static void EnterSlider() {
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(gPiecewisePanel->ScrollBar1, &enter);
    }
    // A number typed into a range edit and the edit left.
    static void TypeRange(MaskEdit* edit, const QString& text) {
        // As in the point list, one exit handler serves all three range edits. It aligns the
        // number and marks the range as edited, and the slider acts on that mark at the next
        // enter.
        edit->SetText(text);
        gPiecewisePanel->Ed_VonExit(edit);
    }
    // Expected texts are written with a dot and turned into the separator under test. The leading
    // blanks are part of the comparison, because the edits pad their numbers to a fixed width.
    static QString Num(const char* text) {
        QString s = QString::fromLatin1(text);
        return s.replace(u'.', GetParam());
    }
};

TEST_P(PiecewisePanelTest, TheSliderRunsFromTheInitialValueInStepsOfTheStepWidth) {
    // Installed before the window opens, because the edits are filled with formatted numbers as
    // the panel is created, and kept until the test ends.
    test::ScopedDecimalSeparator separator(GetParam());
    GraphFormulaList = std::make_unique<QStringList>(QStringList{"X", "X^2", "2"});
    RunTopic(kModePiecewiseFunctions, [](GraphWindow&) {
        ASSERT_NE(gPiecewisePanel, nullptr);
        EXPECT_TRUE(gPiecewisePanel->isVisible());
        // Start states, in the locale's separator.
        EXPECT_EQ(gPiecewisePanel->Ed_Von->Text(), Num("  -5.000"));
        EXPECT_EQ(gPiecewisePanel->Ed_Bis->Text(), Num("   5.000"));
        EXPECT_EQ(gPiecewisePanel->Ed_SW->Text(), Num(" 0.100"));
        EXPECT_TRUE(gPiecewisePanel->Chb_Bereich->Checked());
        EXPECT_EQ(gPiecewisePanel->focusWidget(), gPiecewisePanel->Chb_Bereich);
        EXPECT_EQ(PiecewiseOffset, -5);
        // The slider is set up from the edits as the panel opens.
        EXPECT_EQ(gPiecewisePanel->ScrollBar1->Min(), 0);
        // Dividing the distance 10 by 0.1 would give 100. Replacing the repeated addition by a
        // division would therefore change this maximum.
        EXPECT_EQ(gPiecewisePanel->ScrollBar1->Max(), 101);
        EXPECT_FALSE(gPiecewisePanel->RangeEdited);

        // 0.1 from -5 to 5: the hundredth addition is still just below 5;
        // entering the slider keeps that.
        EnterSlider();
        EXPECT_EQ(gPiecewisePanel->ScrollBar1->Min(), 0);
        EXPECT_EQ(gPiecewisePanel->ScrollBar1->Max(), 101);
        EXPECT_EQ(gPiecewisePanel->ScrollBar1->Position(), 0);
        EXPECT_FALSE(gPiecewisePanel->RangeEdited);
        EXPECT_DOUBLE_EQ(PiecewiseScale, 0.1);
        EXPECT_EQ(PiecewiseOffset, -5);
        // At position 0 the caption shows the initial value itself, without the padding the edits
        // have.
        EXPECT_EQ(gPiecewisePanel->Label1->Caption(), Num("-5.000"));

        // Without an edit left, entering again keeps the slider where it is.
        gPiecewisePanel->ScrollBar1->SetPosition(30);
        // No edit was left since the slider was set up, so RangeEdited is false and position 30
        // must survive.
        EnterSlider();
        EXPECT_EQ(gPiecewisePanel->ScrollBar1->Position(), 30);
        // A range edit left starts the slider afresh.
        TypeRange(gPiecewisePanel->Ed_SW, Num("0.5"));
        EXPECT_TRUE(gPiecewisePanel->RangeEdited);
        EnterSlider();
        EXPECT_EQ(gPiecewisePanel->ScrollBar1->Position(), 0);
        // 0.5 is exact in binary, so the additions from -5 hit 5 precisely and no extra step
        // appears: 10 / 0.5 = 20.
        EXPECT_EQ(gPiecewisePanel->ScrollBar1->Max(), 20);

        // From 5 down to -5 the slider has no steps, yet a step up to the
        // distance is accepted.
        TypeRange(gPiecewisePanel->Ed_Von, QStringLiteral("5"));
        TypeRange(gPiecewisePanel->Ed_Bis, QStringLiteral("-5"));
        // 10 equals the distance between 5 and -5, taken without its sign, so this is the widest
        // step that still passes.
        TypeRange(gPiecewisePanel->Ed_SW, QStringLiteral("10"));
        EnterSlider();
        // Minimum and maximum are both 0, so the slider cannot move and the parameter stays at its
        // initial value of 5.
        EXPECT_EQ(gPiecewisePanel->ScrollBar1->Max(), 0);
        EXPECT_EQ(PiecewiseOffset, 5);
        EXPECT_EQ(gPiecewisePanel->Label1->Caption(), Num("5.000"));
        // A refused step would leave this 0 in place, so the 6 below also shows that the range was
        // accepted.
        PointCount = 0;
        QTest::mouseClick(gPiecewisePanel->Chb_Punkte, Qt::LeftButton);
        EXPECT_EQ(PointCount, 6);   // two range marks for each of the three pieces
        test::Snapshot(*gPiecewisePanel, QStringLiteral("piecewise-panel"));
    });
}

// The range check runs when a box is clicked, not when an edit is left. An unsuitable step can
// therefore stand in its edit until the next redraw, while a zero is replaced on leaving the edit.
TEST_P(PiecewisePanelTest, AStepWiderThanTheRangeIsRefusedAndAStepOfZeroBecomesOne) {
    test::ScopedDecimalSeparator separator(GetParam());
    GraphFormulaList = std::make_unique<QStringList>(QStringList{"X", "2"});
    RunTopic(kModePiecewiseFunctions, [](GraphWindow&) {
        ASSERT_NE(gPiecewisePanel, nullptr);
        // Enter in the initial value skips the maximum.
        gPiecewisePanel->Ed_Von->setFocus();
        QTest::keyClick(gPiecewisePanel->Ed_Von, Qt::Key_Return);
        EXPECT_EQ(gPiecewisePanel->focusWidget(), gPiecewisePanel->Ed_SW);
        QTest::keyClick(gPiecewisePanel->Ed_SW, Qt::Key_Return);
        EXPECT_EQ(gPiecewisePanel->focusWidget(), gPiecewisePanel->Chb_Punkte);
        TypeRange(gPiecewisePanel->Ed_Von, QStringLiteral("1"));
        TypeRange(gPiecewisePanel->Ed_Bis, QStringLiteral("3"));
        // The range from 1 to 3 is 2 wide, so 2.5 is too much, while the 2 typed later just fits.
        TypeRange(gPiecewisePanel->Ed_SW, Num("2.5"));
        // 9 is a count no redraw gives here: two pieces have four range marks, or none with the
        // marking off.
        PointCount = 9;
        {
            // The script has to exist before the click, since the message box is modal. Its block
            // ends before the next redraw, which must pass without a message.
            test::MessageBoxScript boxes;
            // The click also switches the marking off, and the box stays off although the redraw
            // is refused. The later count of 0 relies on that.
            QTest::mouseClick(gPiecewisePanel->Chb_Bereich, Qt::LeftButton);
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 86);
            EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
            EXPECT_EQ(PointCount, 9);   // stopped before anything was set
        }
        // "Mark range" off: no range marks.
        TypeRange(gPiecewisePanel->Ed_SW, QStringLiteral("2"));
        QTest::mouseClick(gPiecewisePanel->Chb_Koord, Qt::LeftButton);
        EXPECT_FALSE(gPiecewisePanel->Chb_Bereich->Checked());
        EXPECT_EQ(PointCount, 0);

        // With a step of 0 the repeated addition would never get from the initial value to the
        // maximum.
        TypeRange(gPiecewisePanel->Ed_SW, QStringLiteral("0"));
        // The step width is padded to six characters, the two range ends to eight, as the text of
        // Ed_Von below shows.
        EXPECT_EQ(gPiecewisePanel->Ed_SW->Text(), Num(" 1.000"));
        // Only the step width is mended.
        TypeRange(gPiecewisePanel->Ed_Von, QStringLiteral("0"));
        EXPECT_EQ(gPiecewisePanel->Ed_Von->Text(), Num("   0.000"));
    });
}

// Every TEST_P of this fixture runs twice, once with a dot and once with a comma.
INSTANTIATE_TEST_SUITE_P(BothSeparators, PiecewisePanelTest, testing::Values(QChar(u'.'), QChar(u',')));

// The point list by the open panel: rows, labels and heights.
TEST_F(PointPanels, ThePointListShowsTheRowsOfTheCircleFigure) {
    RunTopic(kModeCircleLinePoint, [this](GraphWindow&) {
        ASSERT_NE(gCircleLinePointPanel, nullptr);
        // The frame height follows from the number of rows as 17 + 32 per row: two rows give 81,
        // three 113 and five 177. Labels are not tied to a row: P1 and P2 stand in rows 2 and 3
        // for a circle with a line, but in rows 4 and 5 when everything is shown.
        const struct {
            RadioButton* button;
            QStringList labels;
            int bevel;
        } cases[] = {
            {gCircleLinePointPanel->Rb_Kreis_Kreis, {"MP1:", "MP2:"}, 81},
            {gCircleLinePointPanel->Rb_Kreis_Gerade, {"MP:", "P1:", "P2:"}, 113},
            {gCircleLinePointPanel->Rb_Kreis_Ger_Punkte, {"MP:", "P:"}, 81},
            {gCircleLinePointPanel->Rb_Alles, {"MP1:", "P:", "MP2:", "P1:", "P2:"}, 177},
            {gCircleLinePointPanel->Rb_Kreis_Punkt, {"MP:", "P:"}, 81},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.button->Caption().toStdString());
            QTest::mouseClick(c.button, Qt::LeftButton);
            WithPointList(gCircleLinePointPanel->Btn_Punkte, [&](CurvePointsDialog& list) {
                EXPECT_EQ(list.Caption(), QStringLiteral("Point coordinates"));
                EXPECT_EQ(VisibleRows(list), c.labels.size());
                for (qsizetype k = 0; k < c.labels.size(); ++k)
                    EXPECT_EQ(list.RowLabels[static_cast<std::size_t>(k)]->Caption(), c.labels[k]);
                EXPECT_EQ(list.Bevel1->Height(), c.bevel);
                if (c.button == gCircleLinePointPanel->Rb_Alles) test::Snapshot(list, QStringLiteral("circle-point-list-all"));
                // The buttons stay inside the window, below the rows.
                EXPECT_GT(list.Btn_OK->mapTo(&list, QPoint(0, 0)).y(), list.Bevel1->mapTo(&list, QPoint(0, c.bevel)).y());
                EXPECT_LE(list.Btn_OK->mapTo(&list, QPoint(0, list.Btn_OK->Height())).y(), list.ClientHeight());
                list.Close();
            });
        }
    });
}

TEST_F(PointPanels, ThePointListHasARowForEachPointOfThePolynomial) {
    RunTopic(kModePolynomialsII, [this](GraphWindow&) {
        ASSERT_NE(gPolynomialsIIPanel, nullptr);
        // Order n gives n + 1 rows, and the frame grows by 32 for each: order 1 has 17 + 2 * 32 =
        // 81, order 5 has 17 + 6 * 32 = 209.
        const struct {
            int order, rows, bevel;
        } cases[] = {{1, 2, 81}, {2, 3, 113}, {3, 4, 145}, {4, 5, 177}, {5, 6, 209}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.order);
            gPolynomialsIIPanel->Spin_Grad->SetValue(c.order);
            WithPointList(gPolynomialsIIPanel->Btn_Punkte, [&](CurvePointsDialog& list) {
                EXPECT_EQ(VisibleRows(list), c.rows);
                EXPECT_EQ(list.RowLabels[0]->Caption(), QStringLiteral("P1:"));
                EXPECT_EQ(list.Bevel1->Height(), c.bevel);
                if (c.order == 5) test::Snapshot(list, QStringLiteral("polynomial-point-list"));
                list.Close();
            });
        }
        // Enter runs through the shown rows and on to "&OK".
        gPolynomialsIIPanel->Spin_Grad->SetValue(1);
        WithPointList(gPolynomialsIIPanel->Btn_Punkte, [](CurvePointsDialog& list) {
            // With order 1 the list ends at row 2. The next edit in sequence would be in the
            // hidden row 3, so Enter has to go to the button instead.
            list.Ed_P2Y->setFocus();
            QTest::keyClick(list.Ed_P2Y, Qt::Key_Return);
            EXPECT_EQ(list.focusWidget(), list.Btn_OK);
            list.Ed_P1X->setFocus();
            QTest::keyClick(list.Ed_P1X, Qt::Key_Return);
            EXPECT_EQ(list.focusWidget(), list.Ed_P1Y);
            list.Close();
        });
        // With all six rows Enter goes round; Esc closes the list.
        gPolynomialsIIPanel->Spin_Grad->SetValue(5);
        WithPointList(gPolynomialsIIPanel->Btn_Punkte, [](CurvePointsDialog& list) {
            list.Ed_P6Y->setFocus();
            QTest::keyClick(list.Ed_P6Y, Qt::Key_Return);
            EXPECT_EQ(list.focusWidget(), list.Ed_P1X);
            // Esc ends the modal list by itself, so this action needs no Close.
            QTest::keyClick(&list, Qt::Key_Escape);
            EXPECT_EQ(list.ModalResult(), mrCancel);
        });
        // The global pointer is null again once the list has closed, so it must not be used
        // outside the modal call.
        EXPECT_EQ(gCurvePointsDialog, nullptr);
    });
}

TEST_P(PiecewisePanelTest, ThePointListShowsTheRangesAndRefusesOnlyAReversedLastRange) {
    test::ScopedDecimalSeparator separator(GetParam());
    GraphFormulaList = std::make_unique<QStringList>(QStringList{"X", "X^2", "2"});
    RunTopic(kModePiecewiseFunctions, [](GraphWindow&) {
        ASSERT_NE(gPiecewisePanel, nullptr);
        // Every x value is different, so a text in the list reveals the index it came from: 3.5
        // can only be PointX[4]. The 7 in the y values shows which of them get cleared, and index
        // 11 lies just beyond the ten values of five rows.
        for (int k = 1; k <= 11; ++k) {
            PointX[k] = k - 0.5;
            PointY[k] = 7;
        }
        WithPointList(gPiecewisePanel->Btn_Punkte, [](CurvePointsDialog& list) {
            EXPECT_EQ(VisibleRows(list), 3);
            for (int k = 1; k <= 3; ++k) {
                EXPECT_EQ(list.RowLabels[k - 1]->Caption(), QStringLiteral("Range %1:").arg(k));
                EXPECT_EQ(list.Separators[k - 1]->Caption(), QStringLiteral("<= x <= "));
            }
            EXPECT_EQ(list.Bevel1->Height(), 113);
            // These pixel values belong to the layout for ranges, so a change to that layout has
            // to be repeated here.
            EXPECT_EQ(list.Bevel1->Width(), 329);
            EXPECT_EQ(list.Ed_P1X->Left(), 88);
            EXPECT_EQ(list.Ed_P1Y->Left(), 234);
            EXPECT_EQ(list.Btn_OK->Left(), 63);
            EXPECT_EQ(list.Btn_Abbruch->Left(), 188);
            test::Snapshot(list, QStringLiteral("piecewise-point-list"));
            // Range k runs from PointX[2k - 1] to PointX[2k].
            EXPECT_EQ(list.Ed_P1X->Text(), Num("  0.500"));
            EXPECT_EQ(list.Ed_P2Y->Text(), Num("  3.500"));
            // Row 5 is hidden with three pieces, yet its edits are filled: 2 * 5 = 10, and
            // PointX[10] is 9.5.
            EXPECT_EQ(list.Ed_P5Y->Text(), Num("  9.500"));
            // The y values are cleared as the list opens, before any button is pressed.
            EXPECT_EQ(PointY[1], 0);   // the ranges have no y values
            EXPECT_EQ(PointY[10], 0);
            EXPECT_EQ(PointY[11], 7);

            // A reversed range of the last piece keeps the list open and writes nothing.
            TypeInList(list, list.Ed_P3X, QStringLiteral("4"));
            TypeInList(list, list.Ed_P3Y, QStringLiteral("-4"));
            QTest::mouseClick(list.Btn_OK, Qt::LeftButton);
            // A modal result of mrNone keeps the modal loop running, so the user can correct the
            // entry in the same list.
            EXPECT_EQ(list.ModalResult(), mrNone);
            EXPECT_TRUE(list.isVisible());
            EXPECT_EQ(PointX[5], 4.5);
            // Reversed earlier ranges pass.
            TypeInList(list, list.Ed_P3Y, Num("6.25"));
            TypeInList(list, list.Ed_P1X, QStringLiteral("2"));
            TypeInList(list, list.Ed_P1Y, QStringLiteral("-2"));
            QTest::mouseClick(list.Btn_OK, Qt::LeftButton);
            EXPECT_EQ(list.ModalResult(), mrOk);
        });
        // Row 1 goes back to PointX[1] and PointX[2], row 3 to PointX[5] and PointX[6]. The hidden
        // row 5 is written too and keeps its 9.5.
        EXPECT_EQ(PointX[1], 2);
        EXPECT_EQ(PointX[2], -2);
        EXPECT_EQ(PointX[5], 4);
        EXPECT_EQ(PointX[6], 6.25);
        EXPECT_EQ(PointX[10], 9.5);
        EXPECT_EQ(PointY[1], 0);
        EXPECT_EQ(PointY[11], 7);
    });
}

// Adds the separator parameter for the circle's list alone, so the other PointPanels tests still
// run once.
class CirclePointList : public PointPanels, public testing::WithParamInterface<QChar> {};

TEST_P(CirclePointList, ALineThroughOnePointTwiceIsRefusedAndTypedPointsAreWrittenBack) {
    test::ScopedDecimalSeparator separator(GetParam());
    const auto num = [](const char* text) { return QString::fromLatin1(text).replace(u'.', GetParam()); };
    RunTopic(kModeCircleLinePoint, [&](GraphWindow&) {
        ASSERT_NE(gCircleLinePointPanel, nullptr);
        QTest::mouseClick(gCircleLinePointPanel->Rb_Kreis_Gerade, Qt::LeftButton);
        // The circle figures show no row 6. Its values are set to see that hidden edits are loaded
        // and written back unchanged, and both are exact in binary, so they can be compared for
        // equality.
        PointX[6] = 1.25, PointY[6] = -0.5;
        PointCount = 3;
        WithPointList(gCircleLinePointPanel->Btn_Punkte, [&](CurvePointsDialog& list) {
            // The points as the panel left them, in the locale's separator.
            EXPECT_EQ(list.Ed_P2X->Text(), num("  5.000"));
            EXPECT_EQ(list.Ed_P3Y->Text(), num("  4.000"));
            EXPECT_EQ(list.Ed_P6X->Text(), num("  1.250"));
            EXPECT_EQ(list.Ed_P6Y->Text(), num(" -0.500"));
            // P1 and P2 of the straight line alike, once typed as 2.5 and once as 2.50.
            TypeInList(list, list.Ed_P2X, num("2.5"));
            TypeInList(list, list.Ed_P2Y, QStringLiteral("3"));
            TypeInList(list, list.Ed_P3X, num("2.50"));
            TypeInList(list, list.Ed_P3Y, num("3.0"));
            QTest::mouseClick(list.Btn_OK, Qt::LeftButton);
            EXPECT_EQ(list.ModalResult(), mrNone);
            EXPECT_EQ(PointX[2], 5);
            // Changing y alone is enough. Both points keep x = 2.5, so a vertical line must be
            // accepted.
            TypeInList(list, list.Ed_P3Y, num("3.5"));
            TypeInList(list, list.Ed_P1X, QStringLiteral("-1"));
            QTest::mouseClick(list.Btn_OK, Qt::LeftButton);
            EXPECT_EQ(list.ModalResult(), mrOk);
        });
        // OK writes all rows at once: the centre's x is the typed -1, while its y is still the 0
        // from the panel's reset.
        EXPECT_EQ(PointX[1], -1);
        EXPECT_EQ(PointY[1], 0);
        EXPECT_EQ(PointX[2], 2.5);
        EXPECT_EQ(PointY[2], 3);
        EXPECT_EQ(PointY[3], 3.5);
        EXPECT_EQ(PointX[6], 1.25);   // hidden rows are written back as they were
        EXPECT_EQ(PointY[6], -0.5);
        // The picker has moved with the point, so OK also redraws the figure and does more than
        // store the numbers.
        EXPECT_EQ(PointPickers[3], FigurePicker(2.5, 3.5));

        // "Show all" compares rows 4 and 5; Cancel leaves the points alone.
        QTest::mouseClick(gCircleLinePointPanel->Rb_Alles, Qt::LeftButton);
        WithPointList(gCircleLinePointPanel->Btn_Punkte, [&](CurvePointsDialog& list) {
            TypeInList(list, list.Ed_P5X, QStringLiteral("-3"));
            TypeInList(list, list.Ed_P5Y, QStringLiteral("-3"));
            QTest::mouseClick(list.Btn_OK, Qt::LeftButton);
            EXPECT_EQ(list.ModalResult(), mrNone);
            QTest::mouseClick(list.Btn_Abbruch, Qt::LeftButton);
        });
        // Still the values from the reset: neither the refused OK nor Cancel stored the typed -3.
        EXPECT_EQ(PointX[5], 1);
        EXPECT_EQ(PointY[5], 5);
    });
}

// This suite needs its own instantiation, because the one for PiecewisePanelTest does not cover
// it.
INSTANTIATE_TEST_SUITE_P(BothSeparators, CirclePointList, testing::Values(QChar(u'.'), QChar(u',')));

}  // namespace
}  // namespace kv
