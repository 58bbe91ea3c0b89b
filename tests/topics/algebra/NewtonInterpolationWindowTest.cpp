// The "Newton interpolation" window opened from the main menu and driven as
// a user would: the examples, the count of pairs, refused input, "Delete",
// the graph hand-off and the two printed reports.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>

#include "../../app/MainWindowFixture.h"
#include "../../reports/ReportFormFixture.h"
#include "core/forms/NumberFieldText.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/algebra/AlgebraGraphValues.h"
#include "topics/algebra/NewtonInterpolationWindow.h"

namespace kv {
namespace {

// Opens the window from the main menu and runs a test's steps while it is open, since the menu
// call returns only after the window has closed. The steps fill the edits, trigger menu items or
// buttons, and then read both the controls and the global values through which the window feeds
// the graph. Graph windows opened on the way need a ModalScript of their own inside the steps.
// Message boxes are counted through the fixture's boxes, as differences, because they add up over
// a test.
class NewtonInterpolationWindowTest : public test::MainWindowTest {
protected:
    // The base fixture must be set up before Start; WithWindow then relies on gMainWindow being
    // there.
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // The expectation has to be registered before the menu item is triggered, because the steps
    // run inside that call. The lists behind NewtonPointsX and NewtonLists are gone once the
    // window is, so whatever a test wants from them it must read within its steps.
    void WithWindow(const std::function<void(NewtonInterpolationWindow&)>& steps) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form86"), [&](Form& form) {
            steps(static_cast<NewtonInterpolationWindow&>(form));
            // Steps may have closed the window themselves, hence the test of the pointer.
            // Otherwise this click ends the modal window and lets the Trigger call below return.
            if (gNewtonInterpolationWindow) test::Click(*gNewtonInterpolationWindow, "Btn_Fertig");
        });
        test::Trigger(*gMainWindow, "M_Newton");
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form86")});
        // The window is destroyed by a deferred delete, so that must run before the pointer and
        // the lists can be expected to be empty.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gNewtonInterpolationWindow, nullptr);
        EXPECT_FALSE(NewtonPointsX);
        EXPECT_FALSE(NewtonLists[0]);
    }
    static QStringList Lines(ListBox* box) {
        QStringList lines;
        for (int i = 0; i < box->Items().Count(); ++i) lines.append(box->Items()[i]);
        return lines;
    }
    static QStringList Lines(Memo* memo) {
        QStringList lines;
        for (int i = 0; i < memo->Lines().Count(); ++i) lines.append(memo->Lines()[i]);
        return lines;
    }
    // The count is set first so that the edits filled afterwards belong to pairs in use. The list
    // should hold two to six pairs, the range to which the count is corrected.
    static void Pairs(NewtonInterpolationWindow& w, std::initializer_list<std::pair<const char*, const char*>> pairs) {
        w.Sp_Anz->SetValue(static_cast<int>(pairs.size()));
        std::size_t k = 0;
        for (const auto& [x, y] : pairs) {
            w.Ed_X[k]->SetText(QString::fromLatin1(x));
            w.Ed_Y[k]->SetText(QString::fromLatin1(y));
            ++k;
        }
    }
};

TEST_F(NewtonInterpolationWindowTest, TheSecondExampleShowsThePolynomialAndItsAnalysis) {
    WithWindow([&](NewtonInterpolationWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Newton interpolation"));
        EXPECT_FALSE(w.Btn_Graph->Enabled());
        EXPECT_EQ(w.PairCount, 3);
        // The example both fills the edits and calculates, so results are there without a click on
        // the calculate button.
        test::Trigger(w, "Beispiel3");
        EXPECT_EQ(Lines(w.Memo1), QStringList{QStringLiteral("-0.28571*X^2-0.14286*X+4.42857")});
        EXPECT_EQ(NewtonPolynomialText, QStringLiteral("-0.28571*X^2-0.14286*X+4.42857"));
        EXPECT_EQ(Lines(w.Lb_Nullstellen), (QStringList{"   ( -4.19493 / 0 )", "   ( 3.69493 / 0 )"}));
        EXPECT_EQ(Lines(w.Lb_Hochpunkte), QStringList{"   Max  ( -0.25000 / 4.44643 )"});
        EXPECT_EQ(Lines(w.Lb_Wendepunkte), QStringList{"None inflection points were found "});
        EXPECT_TRUE(w.Btn_Graph->Enabled());
        EXPECT_TRUE(w.Chb_Stellen->Checked() && w.Chb_Pkt->Checked());
        // The values run from the highest power down, as in NewtonPolynomial: index 3 belongs to
        // x^2, 4 to x and 5 to the constant.
        EXPECT_NEAR(NewtonValues[3], -2.0 / 7, 1e-12);
        EXPECT_NEAR(NewtonValues[4], -1.0 / 7, 1e-12);
        EXPECT_NEAR(NewtonValues[5], 31.0 / 7, 1e-12);
        // The graph gets the pairs in the order entered, not sorted by x.
        EXPECT_EQ(*NewtonPointsX, (QStringList{"-5", "2", "1"}));
        EXPECT_EQ(*NewtonPointsY, (QStringList{"-2", "3", "4"}));
        ASSERT_EQ(NewtonLists[6]->size(), 1);
        // List 6 holds the x of the maxima. For -2/7*x^2 - 1/7*x + 31/7 the vertex lies at (1/7) /
        // (-4/7) = -0.25.
        EXPECT_NEAR(NewtonLists[6]->at(0).toDouble(), -0.25, 1e-7);
        test::Snapshot(w, QStringLiteral("newton-example2"));

        // "Delete" empties the pairs and the results and disables "Graph";
        // the analysis range goes back to its start values -10 .. 10; the
        // graph's lists keep their points.
        test::Click(w, "Btn_Loeschen");
        EXPECT_FALSE(w.Btn_Graph->Enabled());
        EXPECT_TRUE(Lines(w.Lb_Nullstellen).isEmpty());
        EXPECT_TRUE(Lines(w.Memo1).isEmpty());
        EXPECT_EQ(StripBlanks(w.Ed_Von->Text()), QStringLiteral("-10.000"));
        EXPECT_EQ(StripBlanks(w.Ed_Bis->Text()), QStringLiteral("10.000"));
        EXPECT_EQ(NewtonLists[6]->size(), 1);
        // New pairs calculate at once: the line through them, y = x + 1, and
        // its zero -1.
        Pairs(w, {{"0", "1"}, {"1", "2"}, {"2", "3"}});
        // Earlier boxes stay in the list, so a calculation without a message shows as an unchanged
        // count.
        const std::size_t before = boxes.Shown().size();
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(boxes.Shown().size(), before);
        EXPECT_EQ(Lines(w.Memo1), QStringList{QStringLiteral("1*X+1")});
        // The three pairs lie on a line, so the term 0*X^2 is dropped. The text for the graph
        // keeps the "+" that the memo leaves out.
        EXPECT_EQ(NewtonPolynomialText, QStringLiteral("+1*X+1"));
        EXPECT_EQ(Lines(w.Lb_Nullstellen), QStringList{"   ( -1 / 0 )"});
    });
}

TEST_F(NewtonInterpolationWindowTest, TheCountOfPairsEnablesTheirEdits) {
    WithWindow([&](NewtonInterpolationWindow& w) {
        // The window starts with three pairs, so index 2 is the last one enabled.
        EXPECT_TRUE(w.Ed_X[2]->Enabled());
        EXPECT_FALSE(w.Ed_X[3]->Enabled());
        w.Sp_Anz->SetValue(4);
        EXPECT_TRUE(w.Ed_X[3]->Enabled() && w.Ed_Y[3]->Enabled());
        EXPECT_FALSE(w.Ed_X[4]->Enabled());
        // Enter in Y0 goes back to the x of the highest pair in use.
        QApplication::setActiveWindow(&w);
        // A focus widget is reported only for the active window, which is why the window is
        // activated before the key is sent.
        w.Ed_Y[0]->setFocus();
        QTest::keyClick(w.Ed_Y[0], Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), w.Ed_X[3]);
        // The count is corrected to 2 .. 6 at both ends, and PairCount must follow the corrected
        // value rather than the 8 or 1 that was set.
        w.Sp_Anz->SetValue(8);
        EXPECT_EQ(w.Sp_Anz->Value(), 6);
        EXPECT_EQ(w.PairCount, 6);
        w.Sp_Anz->SetValue(1);
        EXPECT_EQ(w.Sp_Anz->Value(), 2);
        EXPECT_EQ(w.PairCount, 2);
        EXPECT_FALSE(w.Ed_X[2]->Enabled());
    });
}

TEST_F(NewtonInterpolationWindowTest, PairsWithoutAPolynomialGiveNoGraph) {
    const struct {
        const char* name;
        std::vector<std::pair<const char*, const char*>> pairs;
        int catalogue;   // -1: no message
    } cases[] = {
        {"two pairs with equal x", {{"1", "2"}, {"3", "4"}, {"1", "5"}}, 104},
        {"two pairs on the x axis", {{"1", "0"}, {"3", "0"}}, -1},
        {"three pairs on the x axis", {{"1", "0"}, {"3", "0"}, {"-2", "0"}}, -1},
    };
    WithWindow([&](NewtonInterpolationWindow& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            test::Trigger(w, "Beispiel3");   // a graph is possible before
            w.Sp_Anz->SetValue(static_cast<int>(c.pairs.size()));
            for (std::size_t k = 0; k < c.pairs.size(); ++k) {
                w.Ed_X[k]->SetText(QString::fromLatin1(c.pairs[k].first));
                w.Ed_Y[k]->SetText(QString::fromLatin1(c.pairs[k].second));
            }
            const std::size_t before = boxes.Shown().size();
            test::ModalScript modal;   // no graph window may open
            test::Click(w, "Btn_Graph");
            EXPECT_TRUE(modal.Shown().empty());
            // Equal x brings up a message, while pairs that all lie on the x axis are turned down
            // without one. In both cases the memo shows the same sentence and the results of the
            // example before are cleared.
            if (c.catalogue >= 0) {
                // The size is asserted because back() on an empty list is undefined. ASSERT_EQ
                // leaves just this lambda, so WithWindow still closes the window.
                ASSERT_EQ(boxes.Shown().size(), before + 1);
                EXPECT_EQ(boxes.Shown().back().CatalogueIndex, c.catalogue);
            } else {
                EXPECT_EQ(boxes.Shown().size(), before);
            }
            EXPECT_EQ(Lines(w.Memo1), QStringList{QStringLiteral("None exactly result !")});
            EXPECT_TRUE(Lines(w.Lb_Nullstellen).isEmpty());
            EXPECT_TRUE(Lines(w.Lb_Hochpunkte).isEmpty());
            EXPECT_FALSE(w.Btn_Graph->Enabled());
            EXPECT_FALSE(w.InterpolationValid);
            EXPECT_TRUE(w.Lbl_Funktion->Caption().isEmpty());
        }
    });
}

TEST_F(NewtonInterpolationWindowTest, RefusesPairsAndRangesThatAreNoNumbers) {
    const struct {
        const char* name;
        // Goes into the second x edit, while from goes into the start of the range. In each row
        // one of the two is refused and the other is valid, so the single message can be traced to
        // its field.
        const char* x1;
        const char* from;
    } cases[] = {
        {"letters", "abc", "-10"},
        {"1E4000", "1E4000", "-10"},
        {"a huge integer", "123456789012345678901", "-10"},
        {"a value beyond the edit", "20000", "-10"},
        {"a range start of letters", "2", "x"},
        {"a range start beyond the edit", "2", "-99999999"},
    };
    WithWindow([&](NewtonInterpolationWindow& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            test::Trigger(w, "Beispiel3");
            // Without its mask the edit takes letters and overlong numbers, so the refusal tested
            // is that of the calculation and not of the typing.
            w.Ed_X[1]->SetEditMask(QString());
            w.Ed_X[1]->SetText(QString::fromLatin1(c.x1));
            w.Ed_Von->SetEditMask(QString());
            w.Ed_Von->SetText(QString::fromLatin1(c.from));
            const std::size_t before = boxes.Shown().size();
            test::ModalScript modal;   // no graph window opens
            test::Click(w, "Btn_Graph");
            ASSERT_EQ(boxes.Shown().size(), before + 1);
            // One box per click: the first refused field ends the calculation, before an analysis
            // or a graph.
            EXPECT_TRUE(boxes.Shown().back().Text.contains(QStringLiteral("is not a valid")));
            // Nothing entered is lost, and no analysis is shown.
            EXPECT_EQ(Trim(w.Ed_X[1]->Text()), QString::fromLatin1(c.x1));
            EXPECT_EQ(Trim(w.Ed_Von->Text()), QString::fromLatin1(c.from));
            EXPECT_TRUE(Lines(w.Lb_Nullstellen).isEmpty());
            EXPECT_TRUE(modal.Shown().empty());
            EXPECT_FALSE(w.InterpolationValid);
        }
    });
}

// The widest range the edits hold, very fine, is a long scan: a key stops it.
TEST_F(NewtonInterpolationWindowTest, AKeyStopsALongScan) {
    WithWindow([&](NewtonInterpolationWindow& w) {
        test::Trigger(w, "Beispiel3");
        w.Ed_Von->SetText(QStringLiteral("-9999"));
        w.Ed_Bis->SetText(QStringLiteral("9999"));
        w.Rb_Sehrfein->SetChecked(true);
        QApplication::processEvents();   // the window's activation has run
        // A posted event waits in the queue until events are processed, so the key can arrive
        // while the scan is running; sending it directly would deliver it before the click. The
        // processEvents call above must therefore come first. Qt takes ownership of the event,
        // which is why it is created with new and not deleted here.
        QCoreApplication::postEvent(w.Ed_X[0], new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
        test::ModalScript modal;   // no graph window opens
        test::Click(w, "Btn_Graph");
        EXPECT_TRUE(modal.Shown().empty());
        EXPECT_FALSE(w.InterpolationValid);
        // A stopped scan has to clear Busy as well, and it leaves no partial results in the list.
        // The key stops the calculation without closing the window.
        EXPECT_FALSE(w.Busy);
        EXPECT_TRUE(Lines(w.Lb_Nullstellen).isEmpty());
        EXPECT_NE(gNewtonInterpolationWindow, nullptr);
    });
}

TEST_F(NewtonInterpolationWindowTest, TheGraphShowsThePolynomialPairsAndRange) {
    WithWindow([&](NewtonInterpolationWindow& w) {
        QString caption;
        QStringList items;
        std::uint8_t running = 0, text = 0;
        test::ModalScript modal;
        // The globals are copied while the graph is open: ExampleRunning is 0 again and
        // GraphItemList is released by the time the Trigger call returns. Closing the graph here
        // is what lets that call return.
        modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
            caption = graph.Caption();
            // Without a list, items stays empty and the comparison below fails, instead of a null
            // pointer being followed.
            if (GraphItemList) items = *GraphItemList;
            running = ExampleRunning;
            text = GraphShowText;
            test::Snapshot(graph, QStringLiteral("newton-graph-example2"));
            graph.Close();
        });
        // Cleared beforehand so that the 1 seen in the graph window must come from the example.
        GraphShowText = 0;
        test::Trigger(w, "Beispiel4");
        EXPECT_EQ(caption, QStringLiteral("Representation of the function f(x) = -0.28571*X^2-0.14286*X+4.42857"));
        EXPECT_EQ(items, QStringList{QStringLiteral("0")});
        EXPECT_EQ(running, 1);
        EXPECT_EQ(text, 1);
        EXPECT_EQ(ExampleRunning, 0);
        EXPECT_FALSE(GraphItemList);
        EXPECT_TRUE(w.Chb_Punkte->Checked() && w.Chb_Extrema->Checked());
        // Removes the closed graph window before a second one is opened.
        test::ProcessDeferredDeletes();

        // Both range marks: two lines and the range between them.
        w.Chb_Mark->SetChecked(true);
        w.Chb_0->SetChecked(true);
        w.Ed_Von->SetText(QStringLiteral("-3"));
        w.Ed_Bis->SetText(QStringLiteral("4"));
        // The first script's expectation was used up by the example's graph, so the second graph
        // needs its own.
        test::ModalScript second;
        second.Expect(QStringLiteral("Form2"), [&](Form& graph) { graph.Close(); });
        test::Click(w, "Btn_Graph");
        EXPECT_EQ(second.Shown().size(), 1u);
        EXPECT_EQ(MarkerX1On, 1);
        EXPECT_EQ(MarkerRangeXOn, 1);
        EXPECT_EQ(MarkerX1, -3);
        EXPECT_EQ(MarkerX2, 4);
        EXPECT_EQ(MarkerRangeXFrom, -3);
        EXPECT_EQ(MarkerRangeXTo, 4);
        // These switches are globals that outlive the window; left on, they would carry the marks
        // into later tests.
        MarkerX1On = MarkerX2On = MarkerRangeXOn = 0;
        test::ProcessDeferredDeletes();
    });
}

TEST_F(NewtonInterpolationWindowTest, PrintsThePairsWithThePolynomialAndTheAnalysis) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    // The directory and both PDF files are removed when this object goes out of scope, so the
    // files have to be read within this test.
    QTemporaryDir dir;
    const QString pairs = dir.filePath(QStringLiteral("pairs.pdf"));
    const QString analysis = dir.filePath(QStringLiteral("analysis.pdf"));
    WithWindow([&](NewtonInterpolationWindow& w) {
        // The reports print calculated results, so an example is run before either of them.
        test::Trigger(w, "Beispiel1");
        EXPECT_EQ(test::PrintPreviewToPdf([&] { test::Trigger(w, "Interpolation1"); }, pairs).Windows, 1);
        EXPECT_EQ(test::PrintPreviewToPdf([&] { test::Trigger(w, "Funtionsanalyse1"); }, analysis).Windows, 1);
    });
    const QStringList lines = test::PdfPageLines(pairs, 1);
    // Asserted because first() must not be called on an empty list.
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("Newton interpolation")) << lines.join(u'|').toStdString();
    const QString text = lines.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("Data pairs:"))) << text.toStdString();
    // The x entered as -0.6 is printed with three decimals.
    EXPECT_TRUE(text.contains(QStringLiteral("-0.600"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Function equation with 4 data pairs:"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Y = -0.08668*X^3+0.06672*X^2+1.52664*X+0.37324"))) << text.toStdString();

    const QStringList analysed = test::PdfPageLines(analysis, 1);
    ASSERT_FALSE(analysed.isEmpty());
    EXPECT_EQ(analysed.first(), QStringLiteral("Newton Interpolation - Function analysis"))
        << analysed.join(u'|').toStdString();
    const QString table = analysed.join(u'\n');
    EXPECT_TRUE(table.contains(QStringLiteral("f(x) = -0.08668*X^3+0.06672*X^2+1.52664*X+0.37324"))) << table.toStdString();
    EXPECT_TRUE(table.contains(QStringLiteral("Analysed range : -10.000 <= x <= 10.000"))) << table.toStdString();
    EXPECT_TRUE(table.contains(QStringLiteral("( -3.68864 / 0 )"))) << table.toStdString();
    // Single blanks are expected in the PDF text, although the row in the list box has two after
    // "Min".
    EXPECT_TRUE(table.contains(QStringLiteral("Min ( -2.17996 / -1.73975 )"))) << table.toStdString();
    EXPECT_TRUE(table.contains(QStringLiteral("( 0.25659 / 0.76790 )"))) << table.toStdString();
    // The column headings stand between the range and the first row, as
    // in the differentiation report of the same kind.
    test::ExpectInOrder(analysed, {QStringLiteral("Analysed range : -10.000 <= x <= 10.000"),
                                   QStringLiteral("Zeros Extrema Inflection points")});
    const auto row = std::find_if(analysed.begin(), analysed.end(),
                                  [](const QString& line) { return line.contains(QStringLiteral("-3.68864")); });
    // The iterator has to be valid before its distance from begin() is used as the row number
    // below.
    ASSERT_NE(row, analysed.end());
    // indexOf compares whole lines and gives -1 for a missing heading, which would pass this
    // check; the ExpectInOrder call above is what requires the heading to be there.
    EXPECT_LT(analysed.indexOf(QStringLiteral("Zeros Extrema Inflection points")), row - analysed.begin())
        << table.toStdString();
}

}  // namespace
}  // namespace kv
