// The "Piecewise defined functions" window opened from the main menu: typing
// pieces and plotting them, the messages for input it refuses, the piece its
// radio buttons choose, the examples and layouts, saving a piece's formula,
// and the road into the parameter mode with the graph window's panel.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEnterEvent>
#include <QTest>
#include <cmath>
#include <functional>

#include "../../app/MainWindowFixture.h"
#include "core/forms/NumberFields.h"
#include "core/formula/FormulaState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/PiecewiseParameterState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/Rounding.h"
#include "platform/base/TextFiles.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/calculus/PiecewiseState.h"
#include "topics/calculus/FormulaLibraryWindow.h"
#include "topics/calculus/PiecewiseFunctionsWindow.h"
#include "topics/calculus/PiecewisePanel.h"

namespace kv {
namespace {

// What the graph window found when it opened.
struct GraphSeen {
    // Stays false if the graph window did not open, so a test asserts it before it trusts the
    // other fields.
    bool shown = false;
    // The tests expect 0, 1 or a mode constant here, so 255 shows a value that was not recorded.
    std::uint8_t mode = 255, topicFormOpen = 255, formulaListMode = 255, showText = 255, linear = 255;
    // Copies, because the global lists are released again by the time the tests compare them.
    QStringList formulas, items, left, right;
    bool panel = false;
};

class PiecewiseWindow : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    // Opens the window from the main menu, runs `action` on it and closes it.
    void WithWindow(const std::function<void(PiecewiseFunctionsWindow&)>& action,
                    const std::function<void(test::ModalScript&)>& more = {}) {
        // The script has to know its windows before the menu command runs, since the command
        // returns after the window has closed.
        test::ModalScript modal;
        // The action is captured by reference, which holds because this function is still running
        // while the window is open.
        modal.Expect(QStringLiteral("Form117"), [&action](Form& form) {
            form.Repaint();
            action(static_cast<PiecewiseFunctionsWindow&>(form));
            // An action may already have closed the window, so Escape is sent just while the
            // global pointer is set.
            if (gPiecewiseFunctionsWindow) QTest::keyClick(&form, Qt::Key_Escape);
        });
        // Adds the windows the action will open. They come after Form117 in the script, in the
        // order in which the action opens them.
        if (more) more(modal);
        test::Trigger(*gMainWindow, "M_Stueckweise");
        // Runs the pending deletions first, so that the check below sees the state after the
        // window object is gone.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gPiecewiseFunctionsWindow, nullptr);
    }

    // The graph window records what it was handed and closes, after `drive`.
    static void ExpectGraph(test::ModalScript& modal, GraphSeen& seen,
                            const std::function<void(GraphWindow&)>& drive = {}) {
        // The handler runs long after this function has returned. Therefore drive is copied into
        // it, while seen is a reference and must outlive the whole window run.
        modal.Expect(QStringLiteral("Form2"), [&seen, drive](Form& graph) {
            seen.shown = true;
            seen.mode = GraphMode;
            seen.topicFormOpen = TopicFormOpen;
            seen.formulaListMode = GraphFormulaListMode;
            seen.showText = GraphShowText;
            seen.linear = LinearScaling;
            // Each of these globals may be null, in which case the field keeps its empty list.
            if (GraphFormulaList) seen.formulas = *GraphFormulaList;
            if (GraphItemList) seen.items = *GraphItemList;
            if (PiecewiseLeftBounds) seen.left = *PiecewiseLeftBounds;
            if (PiecewiseRightBounds) seen.right = *PiecewiseRightBounds;
            seen.panel = gPiecewisePanel != nullptr;
            // Handles the events still waiting from opening the window, so that the snapshot and
            // drive meet a settled graph.
            QCoreApplication::processEvents();
            test::Snapshot(graph, QStringLiteral("graph-mode%1").arg(GraphMode));
            // A failed ASSERT inside drive leaves just that function, so the graph is still closed
            // below and the command waiting for it can go on.
            if (drive) drive(static_cast<GraphWindow&>(graph));
            graph.Close();
        });
    }

    // Types piece n (1..5) as a user does, leaving the range edits aligned.
    static void Piece(PiecewiseFunctionsWindow& w, int n, const QString& formula, const QString& left, const QString& right) {
        // The pieces are counted from 1 in the tests, as in the messages, but from 0 in the
        // accessors of the window.
        w.Formula(n - 1)->SetText(formula);
        w.Left(n - 1)->SetText(left);
        w.Right(n - 1)->SetText(right);
        // Setting the text from code skips what leaving the field would do, so the alignment is
        // called here. A bound typed as 3.5 then reaches the graph as 3.500.
        AlignMaskEditNumbers({w.Left(n - 1), w.Right(n - 1)});
    }
};

TEST_F(PiecewiseWindow, OpensFromTheMenuInThePlainMode) {
    QString status;
    WithWindow([&status, this](PiecewiseFunctionsWindow& w) {
        // The status text is read while the window is open and compared after it has closed.
        status = Panel(1);
        EXPECT_EQ(w.Caption(), QStringLiteral("Piecewise defined functions"));
        EXPECT_TRUE(w.RB_Fix->Checked());
        EXPECT_FALSE(w.Rb_Variabel->Checked());
        EXPECT_TRUE(w.Chb_Markier->Enabled());
        // The slider test below looks for the curve in the first colour of this same style record.
        EXPECT_EQ(GraphStyleIndex, 3);
        EXPECT_TRUE(w.GraphLayout11->Enabled());
        // These are object names, not captions. The result of findChild is used at once, so the
        // list must follow a renaming in the window.
        for (const char* name : {"Formelholen1", "Formelspeichern1", "AlleFormeln1", "Beispiell11", "Beispiel41"})
            EXPECT_TRUE(w.findChild<MenuItem*>(QString::fromLatin1(name))->Enabled()) << name;
        test::Snapshot(w, QStringLiteral("start"));
    });
    EXPECT_EQ(status, QStringLiteral(" Piecewise defined functions"));
}

TEST_F(PiecewiseWindow, RefusedInputGivesItsMessageAndNoGraph) {
    const struct {
        const char* what;
        bool parameterMode;
        const char* formula;
        const char* left;
        const char* right;
        // The value also selects the path: a refusal of the check carries its catalogue number, a
        // bound that cannot be converted comes back through the error of the number reader.
        int message;          // catalogue number; -1 for the number reader's error
        const char* text;     // the box's text where it matters
    } cases[] = {
        {"no piece", false, "", "1", "2", 133, "\rRepresentation without function not possible !"},
        {"P without the parameter mode", false, "P*X", "0", "1", 74, "\r2. function segment is defined incorrectly  !"},
        {"a broken formula with the parameter", true, "SIN(", "0", "1", 74,
         "\r2. function segment is defined incorrectly  !"},
        {"equal bounds", false, "X", "5", "5", 85, "\rLower limit x must be smaller then upper limit for x  !"},
        {"a bound that is no number", false, "X", "", "5", -1, nullptr},
    };
    // All rows run in one window, so each of them has to set the mode and the whole of piece 2
    // again. The other pieces stay empty, which is why the formula messages name segment 2.
    WithWindow([&](PiecewiseFunctionsWindow& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            // Both buttons are set, so that the mode does not depend on whether setting one from
            // code releases the other.
            w.Rb_Variabel->SetChecked(c.parameterMode);
            w.RB_Fix->SetChecked(!c.parameterMode);
            Piece(w, 2, QString::fromLatin1(c.formula), QString::fromLatin1(c.left), QString::fromLatin1(c.right));
            // This must come after Piece, whose alignment may rewrite the field; the row needs a
            // bound without any digits.
            if (!*c.left) w.Ed_2_Li->SetText(QString());   // emptied by the user
            // The list of boxes grows over the rows, so each row counts from here and demands
            // exactly one more.
            const std::size_t before = boxes.Shown().size();
            test::Click(w, "Btn_Graph");
            ASSERT_EQ(boxes.Shown().size(), before + 1);
            const MessageBoxRequest& box = boxes.Shown().back();
            EXPECT_EQ(box.CatalogueIndex, c.message);
            EXPECT_EQ(box.Type, MsgDlgType::Error);
            // A row without a text leaves the wording of the reader's message open.
            if (c.text) {
                EXPECT_EQ(box.Text, QString::fromLatin1(c.text));
            }
            // A refused command must not leave lists behind that a later graph would pick up.
            EXPECT_EQ(GraphFormulaList, nullptr);
        }
    });
}

// X^2 on -2 .. 2 and -X on 0 .. 3 would give two values for every x from 0
// to 2: the graph command names both pieces and opens no graph.
TEST_F(PiecewiseWindow, OverlappingRangesAreRefusedNamingBothPieces) {
    WithWindow([&](PiecewiseFunctionsWindow& w) {
        // Each piece is sound by itself, so the checks of formulas and bounds pass and the
        // comparison of the ranges is reached.
        Piece(w, 1, QStringLiteral("X^2"), QStringLiteral("-2"), QStringLiteral("2"));
        Piece(w, 2, QStringLiteral("-X"), QStringLiteral("0"), QStringLiteral("3"));
        test::Snapshot(w, QStringLiteral("overlap"));
        const std::size_t before = boxes.Shown().size();
        test::Click(w, "Btn_Graph");
        // No graph window is announced to the script here; the message is the one thing the click
        // may show.
        ASSERT_EQ(boxes.Shown().size(), before + 1);
        const MessageBoxRequest& box = boxes.Shown().back();
        EXPECT_EQ(box.Type, MsgDlgType::Error);
        // This refusal brings its own text instead of a catalogue number, so type and wording are
        // compared.
        EXPECT_EQ(box.Text,
                  QStringLiteral("The ranges of the 1. function segment and the 2. function segment overlap !"));
        EXPECT_EQ(GraphFormulaList, nullptr);
    });
}

TEST_F(PiecewiseWindow, HandsThePiecesToTheGraphWindow) {
    // Filled by the two graph windows in turn and read after the piecewise window has closed.
    GraphSeen plain, parameter;
    WithWindow(
        [&](PiecewiseFunctionsWindow& w) {
            // Only piece 3, in the plain mode.
            Piece(w, 3, QStringLiteral("x^2/4"), QStringLiteral("-2"), QStringLiteral("3.5"));
            // The click returns when the graph has been closed, so the lines below see what the
            // command leaves behind: no lists and no mode.
            test::Click(w, "Btn_Graph");
            EXPECT_EQ(GraphFormulaList, nullptr);
            EXPECT_EQ(PiecewiseLeftBounds, nullptr);
            EXPECT_EQ(GraphMode, kModeNone);
            // Two pieces with P; the parameter mode does not compare the bounds.
            test::Click(w, "Rb_Variabel");
            // Marking belongs to the plain mode; the start test finds the same box enabled.
            EXPECT_FALSE(w.Chb_Markier->Enabled());
            // Piece 3 is still filled from the first plot, so this graph gets two pieces. Bounds 5
            // and 5 would be refused with message 85 in the plain mode.
            Piece(w, 1, QStringLiteral("P*X"), QStringLiteral("5"), QStringLiteral("5"));
            test::Click(w, "Btn_Graph");
            EXPECT_EQ(GraphMode, kModeNone);
            EXPECT_EQ(GraphItemList, nullptr);
        },
        [&](test::ModalScript& modal) {
            // The order must match the two clicks: the first graph is the plain one.
            ExpectGraph(modal, plain);
            ExpectGraph(modal, parameter);
        });
    ASSERT_TRUE(plain.shown);
    EXPECT_EQ(plain.mode, kModeNone);
    EXPECT_EQ(plain.topicFormOpen, 0);
    EXPECT_EQ(plain.formulaListMode, 1);
    EXPECT_EQ(plain.formulas, QStringList{"X^2/4"});   // shown in capitals
    // The zero-based slot of piece 3, not the position in the list, which is 0.
    EXPECT_EQ(plain.items, QStringList{"2"});
    EXPECT_EQ(plain.left, QStringList{"-2.000"});
    EXPECT_EQ(plain.right, QStringList{"3.500"});
    EXPECT_FALSE(plain.panel);

    ASSERT_TRUE(parameter.shown);
    EXPECT_EQ(parameter.mode, kModePiecewiseFunctions);
    EXPECT_EQ(parameter.topicFormOpen, 1);
    EXPECT_EQ(parameter.showText, 1);
    EXPECT_EQ(parameter.linear, 1);
    // The lists follow the slots and not the order of typing: piece 1 was entered last and still
    // comes first.
    EXPECT_EQ(parameter.formulas, (QStringList{"P*X", "X^2/4"}));
    EXPECT_EQ(parameter.items, (QStringList{"0", "2"}));
    // The panel exists just for the parameter graph. The bounds are left out here, because the
    // points of the panel may move them.
    EXPECT_TRUE(parameter.panel);
}

TEST_F(PiecewiseWindow, ThePieceBeingEditedIsTheOneTheFormulaCommandsUse) {
    // The folder has to exist before the file can be written into it.
    QDir().mkpath(folder.Path() + QStringLiteral("/Formulas"));
    const QString store = folder.Path() + QStringLiteral("/Formulas/fornorm.fxx");
    WriteTextLines(store, {QStringLiteral("SIN(X)")});
    WithWindow([&](PiecewiseFunctionsWindow& w) {
        EXPECT_TRUE(w.Rb_1->Checked());
        // The choice follows the user in three ways, each tried on another piece: a click into the
        // formula, typing into it, and a change of a bound.
        QTest::mouseClick(w.Ed_Formel_4, Qt::LeftButton);
        EXPECT_TRUE(w.Rb_4->Checked());
        w.Ed_Formel_2->setFocus();
        // Real key events are needed here, as they also show that small letters turn into capitals
        // while typing.
        QTest::keyClicks(w.Ed_Formel_2, QStringLiteral("cos(x)"));
        EXPECT_TRUE(w.Rb_2->Checked());
        EXPECT_EQ(w.Ed_Formel_2->Text(), QStringLiteral("COS(X)"));
        // Piece 2 was chosen before, so the button of piece 1 can be set here just by the change
        // of the bound.
        w.Ed_1_Re->SetText(QStringLiteral("7"));
        EXPECT_TRUE(w.Rb_1->Checked());
        EXPECT_EQ(w.ChosenFormula(), w.Ed_Formel_1);

        // "Save formula" stores the chosen piece, refusing one with P.
        w.Rb_2->SetChecked(true);
        test::Trigger(w, "M_normal2");
        w.Ed_Formel_3->SetText(QStringLiteral("P*X"));
        // Chosen outright, so the refusal below does not depend on whether setting a formula from
        // code moves the choice.
        w.Rb_3->SetChecked(true);
        const std::size_t before = boxes.Shown().size();
        test::Trigger(w, "M_normal2");
        ASSERT_EQ(boxes.Shown().size(), before + 1);
        // The number is the one the graph command uses for a broken formula, but the text is
        // another, so both are compared.
        EXPECT_EQ(boxes.Shown().back().CatalogueIndex, 74);
        EXPECT_EQ(boxes.Shown().back().Text,
                  QStringLiteral("\rfunction segment is defined incorrectly . This formula cannot be saved !"));
    });
    // Saving appends to the lines already stored, and the refused P*X has left no trace.
    EXPECT_EQ(ReadTextLines(store), (QStringList{"SIN(X)", "COS(X)"}));
}

// "Get formula" lists the formulas that fit the mode and writes the chosen
// one into the chosen piece.
TEST_F(PiecewiseWindow, GetFormulaFillsTheChosenPiece) {
    QDir().mkpath(folder.Path() + QStringLiteral("/Formulas"));
    // One formula for either mode, one that needs the parameter, and one with K that neither mode
    // may list.
    WriteTextLines(folder.Path() + QStringLiteral("/Formulas/fornorm.fxx"),
                   {QStringLiteral("SIN(X)"), QStringLiteral("P*X^2"), QStringLiteral("K^2")});
    QStringList plainList, parameterList;
    QString piece2, piece5;
    WithWindow(
        [&](PiecewiseFunctionsWindow& w) {
            w.Rb_2->SetChecked(true);
            // Returns after the library window has closed, so the field already holds the chosen
            // formula.
            test::Trigger(w, "Formelholen1");
            piece2 = w.Ed_Formel_2->Text();
            test::ProcessDeferredDeletes();   // as the event loop does between two commands
            test::Click(w, "Rb_Variabel");
            w.Rb_5->SetChecked(true);
            test::Trigger(w, "Formelholen1");
            piece5 = w.Ed_Formel_5->Text();
        },
        [&](test::ModalScript& modal) {
            // Builds the handler for one visit to the library. The line is copied, while the list
            // is written through a reference to a variable of the test, which outlives the
            // handler.
            auto use = [](QStringList& listed, int line) {
                return [&listed, line](Form& form) {
                    auto& library = static_cast<FormulaLibraryWindow&>(form);
                    listed = library.Lb_Formeln->Items().ToStringList();
                    // The index counts the lines shown, not those of the file. The two can differ,
                    // because the list leaves out formulas that do not fit the mode.
                    library.Lb_Formeln->SetItemIndex(line);
                    test::Click(library, "Btn_Uebernehmen");
                    // Applying the formula may already have closed the library, so the pointer is
                    // asked first.
                    if (gFormulaLibraryWindow) library.Close();
                };
            };
            modal.Expect(QStringLiteral("Form113"), use(plainList, 0));
            modal.Expect(QStringLiteral("Form113"), use(parameterList, 1));
        });
    EXPECT_EQ(plainList, QStringList{"SIN(X)"});
    EXPECT_EQ(parameterList, (QStringList{"SIN(X)", "P*X^2"}));
    EXPECT_EQ(piece2, QStringLiteral("SIN(X)"));
    EXPECT_EQ(piece5, QStringLiteral("P*X^2"));
}

TEST_F(PiecewiseWindow, ExamplesFillThePiecesAndPlotThem) {
    // The left bounds stand in slot order and need not rise: the second example starts with 14.137
    // and goes on with -9999.999.
    const struct {
        const char* item;
        std::uint8_t mode;
        std::uint8_t showText;   // GraphShowText is 0 before the example
        bool marked;
        QStringList formulas, items, left;
    } cases[] = {
        {"Beispiell11", kModeNone, 1, true, {"ABS(X)", "2", "-X^2/100", "COS(X)-4"}, {"0", "1", "2", "3"},
         {"-2.000", "-30.000", "0.000", "20.716"}},
        {"Beispiel21", kModeNone, 0, false, {"SIN(X)", "-2*COS(X)^2+1", "1"}, {"0", "1", "2"},
         {"14.137", "-9999.999", "4.712"}},
        {"Beispiel31", kModePiecewiseFunctions, 1, false, {"5*SIN(X-P*COS(X-P))"}, {"0"}, {"0.000"}},
        {"Beispiel41", kModePiecewiseFunctions, 1, false, {"P*SIN(X-SIN((X^2)/45))", "-P*X^2/10"}, {"0", "1"},
         {"0.000", "0.000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        GraphSeen seen;
        bool marked = false, fixed = false;
        // Reset for each row, since the value is global and would carry over. A 1 seen in the
        // graph was therefore set by the example, and the second example leaves the 0.
        GraphShowText = 0;
        WithWindow(
            [&](PiecewiseFunctionsWindow& w) {
                // The example fills the pieces and plots them in one go; the graph window opens
                // and closes inside this call.
                test::Trigger(w, c.item);
                marked = w.Chb_Markier->Checked();
                fixed = w.RB_Fix->Checked();
                // The flag has to be back at 0 once the example is over, even though a graph
                // window ran in between.
                EXPECT_EQ(ExampleRunning, 0);
            },
            [&](test::ModalScript& modal) { ExpectGraph(modal, seen); });
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.mode, c.mode);
        EXPECT_EQ(seen.showText, c.showText);
        EXPECT_EQ(marked, c.marked);
        // The radio button has to agree with the mode the graph saw, whichever of the two the
        // example needs.
        EXPECT_EQ(fixed, c.mode == kModeNone);
        EXPECT_EQ(seen.formulas, c.formulas);
        EXPECT_EQ(seen.items, c.items);
        // The bounds as typed, or as the panel's points moved them.
        if (c.mode == kModeNone) {
            EXPECT_EQ(seen.left, c.left);
        } else {
            // The panel may already have moved the bounds when the graph records them, so just
            // their number is fixed.
            EXPECT_EQ(seen.left.size(), c.left.size());
        }
    }
}

// With the decimal comma the example writes and hands over its bounds with a
// comma, and the graph command reads them.
TEST_F(PiecewiseWindow, TheBoundsFollowTheDecimalComma) {
    // Set before the window opens, so that filling, aligning and reading the bounds all meet the
    // comma.
    test::ScopedDecimalSeparator separator(u',');
    GraphSeen seen;
    QString right3;
    WithWindow(
        [&](PiecewiseFunctionsWindow& w) {
            test::Trigger(w, "Beispiell11");
            right3 = w.Ed_3_Re->Text();
        },
        [&](test::ModalScript& modal) { ExpectGraph(modal, seen); });
    ASSERT_TRUE(seen.shown);
    // The field shows the number padded on the left to ten characters, while the lists below hold
    // it without the blanks.
    EXPECT_EQ(right3, QStringLiteral("    20,716"));
    EXPECT_EQ(seen.left, (QStringList{"-2,000", "-30,000", "0,000", "20,716"}));
    // The right bounds meet the left ones of other pieces at -2, 0 and 20.716. Ranges that just
    // touch are no overlap, so the example passes the check.
    EXPECT_EQ(seen.right, (QStringList{"0,000", "-2,000", "20,716", "30,000"}));
    // A bound that could not be read with the comma would have raised a box here.
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(PiecewiseWindow, TheGraphLayoutsShowThePlainFirstExample) {
    GraphSeen seen;
    bool fixed = false;
    WithWindow(
        [&](PiecewiseFunctionsWindow& w) {
            // Starts from the other mode on purpose; otherwise the check of the buttons would hold
            // without the layout command doing anything.
            test::Click(w, "Rb_Variabel");
            test::Trigger(w, "GraphLayout21");
            fixed = w.RB_Fix->Checked() && !w.Rb_Variabel->Checked();
        },
        [&](test::ModalScript& modal) { ExpectGraph(modal, seen); });
    EXPECT_TRUE(fixed);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.mode, kModeNone);
    // As many pieces as the first example has in the test above.
    EXPECT_EQ(seen.formulas.size(), 4);
}

// From the menu through "Display 1 with parameter" to the panel: the slider
// moves P, its label shows it, and the curve follows.
TEST_F(PiecewiseWindow, ThePanelsSliderMovesTheParameterOfThePieces) {
    QString labelAtStart, labelMoved;
    bool curveAtStart = false, curveMoved = false, oldCurveGone = false;
    // Whether the curve of 5*SIN(X-P*COS(X-P)) passes its sampled column nearest to x.
    auto curveAt = [](long double x, long double p) {
        // Halving before rounding and doubling afterwards gives an even column, because the curve
        // is computed at every second pixel.
        const int column = 2 * static_cast<int>(Round((x - ViewXMin) / ViewScaleX / 2));
        // Takes x back from the column. Where the curve is steep, the wanted x itself could give a
        // row too far from the drawn one.
        const long double xs = column * static_cast<long double>(ViewScaleX) + ViewXMin;
        const long double y = 5 * std::sin(xs - p * std::cos(xs - p));
        const int row = static_cast<int>(Round((ViewYTop - y) / ViewScaleY + GraphTopOffset));
        // One row of play on either side absorbs differences in rounding between this formula and
        // the painter.
        for (int dy = -1; dy <= 1; ++dy)
            if (GraphObjectLayer->Canvas().Pixel(column, row + dy) == GraphStyles[3].Colors[0]) return true;
        return false;
    };
    GraphSeen seen;
    WithWindow([](PiecewiseFunctionsWindow& w) { test::Trigger(w, "Beispiel31"); },
               [&](test::ModalScript& modal) {
                   ExpectGraph(modal, seen, [&](GraphWindow& graph) {
                       ASSERT_NE(gPiecewisePanel, nullptr);
                       graph.MausOperation(graph.Pb_PaintBox2);
                       // Before the slider was entered P is the initial value -5.
                       labelAtStart = gPiecewisePanel->Label1->Caption();
                       // Two places are needed, since one of them may hold for other parameters
                       // too: at x = -2 the curves for P = -5 and P = -1.5 lie at about -3.09 and
                       // -3.16, at x = 1 at about -2.32 and -1.00.
                       curveAtStart = curveAt(-2, -5) && curveAt(1, -5);
                       QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
                       // Delivered at once, so the slider has been entered before its position
                       // changes; the label read above belongs to the state before that.
                       QCoreApplication::sendEvent(gPiecewisePanel->ScrollBar1, &enter);
                       gPiecewisePanel->ScrollBar1->SetPosition(35);   // -5 + 35 * 0.1
                       labelMoved = gPiecewisePanel->Label1->Caption();
                       curveMoved = curveAt(-2, -1.5L) && curveAt(1, -1.5L);
                       // Asks that not both places still match. Near x = -2 the two curves almost
                       // meet, so demanding a miss at each place could fail on a correct picture.
                       oldCurveGone = !(curveAt(-2, -5) && curveAt(1, -5));
                       test::Snapshot(graph, QStringLiteral("parameter"));
                   });
               });
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(labelAtStart, QStringLiteral("-5.000"));
    EXPECT_EQ(labelMoved, QStringLiteral("-1.500"));
    EXPECT_TRUE(curveAtStart);
    EXPECT_TRUE(curveMoved);
    EXPECT_TRUE(oldCurveGone);
    // The panel goes with the graph window and must not leave its global pointer set.
    EXPECT_EQ(gPiecewisePanel, nullptr);
}

// The slider steps the parameter by the panel's step width from the start:
// twenty clicks on its right arrow give -5 + 20 * 0.1 = -3.
TEST_F(PiecewiseWindow, TheSliderStepsByThePanelsStepWidthFromTheStart) {
    QString label;
    GraphSeen seen;
    WithWindow([](PiecewiseFunctionsWindow& w) { test::Trigger(w, "Beispiel31"); },
               [&](test::ModalScript& modal) {
                   ExpectGraph(modal, seen, [&](GraphWindow&) {
                       ASSERT_NE(gPiecewisePanel, nullptr);
                       ScrollBar* slider = gPiecewisePanel->ScrollBar1;
                       // Four pixels from the right end and at half height, which lies on the
                       // arrow and not on the track, where a click could move by a larger step.
                       const QPoint rightArrow(slider->width() - 4, slider->height() / 2);
                       for (int i = 0; i < 20; ++i)
                           QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, rightArrow);
                       QCoreApplication::processEvents();
                       // One position per click; the label then shows that each position stands
                       // for 0.1 of the parameter.
                       EXPECT_EQ(slider->Position(), 20);
                       label = gPiecewisePanel->Label1->Caption();
                   });
               });
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(label.toStdString(), "-3.000");
}

}  // namespace
}  // namespace kv
