// The "Fourier Series" window, opened from the main menu: its start state,
// the coefficient list, its refusals (nothing typed is lost), the stop by a
// key, the hand-off to the graph window, whose curves are the partial sum
// and the function, the examples, and the printed report.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "../../app/MainWindowFixture.h"
#include "../../reports/ReportFormFixture.h"
#include "core/forms/NumberFieldText.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopics.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/MaskEdit.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/calculus/FourierSeries.h"
#include "topics/calculus/FourierSeriesWindow.h"

namespace kv {
namespace {

// Copies the row texts out of the list box in order. The result does not depend on the control, so
// a test can still compare the rows after the window has been closed and deleted.
QStringList Lines(const ListBox* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
}

// The window under test is modal, so the test body cannot act on it directly. A test passes its
// steps as a lambda, which WithWindow runs while the menu call is still waiting for the window to
// close. Locals captured by reference carry results out for checks after the closing.
class FourierWindow : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    void TearDown() override {
        // The coefficients and their count are globals that outlive the window. They are cleared
        // here so that the next test in the same process does not start with the values of the
        // last calculation.
        FourierCoefficients.fill(0);
        FourierCoefficients2.fill(0);
        FourierTermCount = 0;
        MainWindowTest::TearDown();
    }

    // Opens the window from the main menu, runs `action` on it and closes it.
    void WithWindow(const std::function<void(FourierSeriesWindow&)>& action,
                    const std::function<void(test::ModalScript&)>& more = {}) {
        test::ModalScript modal;
        // The handler must be queued before the menu item is triggered, because the trigger
        // returns only after the window has been closed again.
        modal.Expect(QStringLiteral("Form115"), [&action](Form& form) {
            // Waits up to two seconds for the window to become active. The result is dropped on
            // purpose, so a display that never activates the window does not fail the test at this
            // point.
            form.activateWindow();
            (void)QTest::qWaitForWindowActive(&form, 2000);
            action(static_cast<FourierSeriesWindow&>(form));
            // The global pointer tells whether the window still exists. If the action has already
            // closed it, no Esc is sent to a form that may be gone.
            if (gFourierSeriesWindow) QTest::keyClick(&form, Qt::Key_Escape);
        });
        // Handlers for windows opened from within this one, such as the graph or its examples, are
        // queued after Form115, in the order in which the windows appear.
        if (more) more(modal);
        test::Trigger(*gMainWindow, "M_Fourier");
        // The pointer is checked only after the pending deferred deletions have run, since closing
        // the form need not delete it at once.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gFourierSeriesWindow, nullptr);
    }

    // Fills both inputs without starting anything. The second field takes n, the highest index,
    // and the list then shows the rows 0 to n.
    static void Inputs(FourierSeriesWindow& w, const QString& f, const QString& n) {
        test::SetText(w, "Ed_Analyse", f);
        w.Ed_Absziss->SetText(n);
    }
};

TEST_F(FourierWindow, OpensFromTheMenuWithItsStartState) {
    QString status;
    WithWindow([&status, this](FourierSeriesWindow& w) {
        // The status panel is read while the window is open and compared after it has closed.
        status = Panel(1);
        EXPECT_EQ(w.Caption(), QStringLiteral("Fourier Series"));
        // Blanks in the count field are padding and not part of the value, so they are stripped
        // before the comparison.
        EXPECT_EQ(StripBlanks(w.Ed_Absziss->Text()), QStringLiteral("5"));
        EXPECT_TRUE(w.Ed_Analyse->Text().isEmpty());
        EXPECT_TRUE(w.Rb_Analyse->Checked());
        // The radio button is checked but hidden, so its state is fixed for the user.
        EXPECT_FALSE(w.Rb_Analyse->isVisible());
        EXPECT_FALSE(w.Chb_Bereich->Checked());
        EXPECT_FALSE(w.Chb_Mark->Checked());
        EXPECT_EQ(w.Lb_Ausgabe->count(), 0);
        test::Snapshot(w, QStringLiteral("fourier-start"));
    });
    EXPECT_EQ(status, QStringLiteral(" Fourier Series"));
}

TEST_F(FourierWindow, CalculateListsOneRowPerCoefficient) {
    WithWindow([](FourierSeriesWindow& w) {
        // The formula is set in small letters to show that the calculation writes it back to the
        // field in capitals.
        Inputs(w, QStringLiteral("sin(x)"), QStringLiteral("3"));
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(w.Ed_Analyse->Text(), QStringLiteral("SIN(X)"));
        const QStringList rows = Lines(w.Lb_Ausgabe);
        // With n = 3 the indices run from 0 to 3, which makes four rows.
        ASSERT_EQ(rows.size(), 4);
        EXPECT_EQ(rows[0].section(u'\t', 0, 0), QStringLiteral("0"));
        // The columns of a row are separated by tabs: index, a[i], b[i]. For sin(x) the first sine
        // coefficient is 1, so column 2 of row 1 reads 1.00000.
        EXPECT_EQ(rows[1].section(u'\t', 2, 2).trimmed(), QStringLiteral("1.00000"));
        // The global holds n itself, not the number of rows.
        EXPECT_EQ(FourierTermCount, 3);
        // An empty count becomes 6: seven rows.
        w.Ed_Absziss->SetText(QString());
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(StripBlanks(w.Ed_Absziss->Text()), QStringLiteral("6"));
        EXPECT_EQ(w.Lb_Ausgabe->count(), 7);
        test::Snapshot(w, QStringLiteral("fourier-rows"));
    });
}

// Each refusal shows its message, keeps what was typed and the rows of the
// last calculation, and opens no graph.
TEST_F(FourierWindow, RefusesBadInputWithItsMessages) {
    // Each case spoils one input, so the expected message has a single cause. name74 is the
    // function name that message 74 must contain, and nullptr skips that check. A malformed
    // formula is called f1(x) by the graph button, while an empty one is called f(x) by both
    // buttons. The counts 0 and 37 lie just outside the accepted range.
    const struct {
        const char* name;
        const char16_t* formula;
        const char16_t* count;
        const char* button;
        int message;
        const char16_t* name74;
    } cases[] = {
        {"empty formula", u"", u"5", "Btn_Berechnen", 74, u"Function f(x)"},
        {"empty formula, graph", u"", u"5", "Btn_Graph", 74, u"Function f(x)"},
        {"malformed", u"SIN(X", u"5", "Btn_Berechnen", 74, u"Function f(x)"},
        {"malformed, graph", u"SIN(X", u"5", "Btn_Graph", 74, u"Function f1(x)"},
        {"letters", u"ABC", u"5", "Btn_Berechnen", 74, u"Function f(x)"},
        {"number beyond range", u"1E4000*X", u"5", "Btn_Berechnen", 74, u"Function f(x)"},
        {"sign", u"SGN(X)", u"5", "Btn_Berechnen", 165, nullptr},
        {"sign, graph", u"X*SGN(X)", u"5", "Btn_Graph", 165, nullptr},
        {"count 0", u"X", u"0", "Btn_Berechnen", 131, nullptr},
        {"count 37", u"X", u"37", "Btn_Berechnen", 131, nullptr},
        {"count 37, graph", u"X", u"37", "Btn_Graph", 131, nullptr},
        {"count 99", u"X", u"99", "Btn_Graph", 131, nullptr},
    };
    WithWindow([&](FourierSeriesWindow& w) {
        // A valid run first puts three rows into the list, so that the cases below can show that a
        // refusal leaves them alone.
        Inputs(w, QStringLiteral("X"), QStringLiteral("2"));
        test::Click(w, "Btn_Berechnen");
        // A failed ASSERT inside the lambda leaves only the lambda. WithWindow then still sends
        // Esc, so the modal window does not stay open.
        ASSERT_EQ(w.Lb_Ausgabe->count(), 3);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // The boxes of all cases add up in one script, so each case compares with the count
            // before it and must add exactly one. The ASSERT below also guards the call of back().
            const std::size_t before = boxes.Shown().size();
            Inputs(w, QString::fromUtf16(c.formula), QString::fromUtf16(c.count));
            test::Click(w, c.button);
            ASSERT_EQ(boxes.Shown().size(), before + 1);
            const MessageBoxRequest& box = boxes.Shown().back();
            EXPECT_EQ(box.CatalogueIndex, c.message);
            EXPECT_EQ(box.Type, MsgDlgType::Error);
            if (c.name74) {
                EXPECT_TRUE(box.Text.contains(QString::fromUtf16(c.name74) + QStringLiteral(" is defined incorrectly")))
                    << box.Text.toStdString();
            }
            EXPECT_EQ(w.Ed_Analyse->Text(), QString::fromUtf16(c.formula));
            EXPECT_EQ(StripBlanks(w.Ed_Absziss->Text()), QString::fromUtf16(c.count));
            EXPECT_EQ(w.Lb_Ausgabe->count(), 3);
            EXPECT_EQ(gGraphWindow, nullptr);
        }
    });
}

// Huge values, poles and a formula undefined everywhere give numbers, never
// inf or NaN.
TEST_F(FourierWindow, NoRowShowsInfinityOrNotANumber) {
    // Over 0 .. 2 pi, X^5000 reaches about 10^3991, beyond a double, and X^99999 about 10^79817,
    // beyond an 80-bit long double too. 1/(X-PI) has its pole in the middle of the range, TAN(X)
    // at pi/2 and 3 pi/2, and LN(-1-X^2) has a negative argument at every x.
    WithWindow([](FourierSeriesWindow& w) {
        for (const char16_t* f : {u"X^5000", u"X^99999", u"1/(X-PI)", u"LN(-1-X^2)", u"99999999999999999999999*X", u"TAN(X)"}) {
            SCOPED_TRACE(QString::fromUtf16(f).toStdString());
            Inputs(w, QString::fromUtf16(f), QStringLiteral("4"));
            test::Click(w, "Btn_Berechnen");
            const QStringList rows = Lines(w.Lb_Ausgabe);
            // A formula without a single defined value still gives the full n + 1 = 5 rows and no
            // refusal.
            ASSERT_EQ(rows.size(), 5);
            for (const QString& row : rows) {
                EXPECT_FALSE(row.contains(QStringLiteral("INF"), Qt::CaseInsensitive)) << row.toStdString();
                EXPECT_FALSE(row.contains(QStringLiteral("NAN"), Qt::CaseInsensitive)) << row.toStdString();
            }
            // The stored numbers are checked besides the row texts, because the graph's partial
            // sum is built from the coefficients and not from the list.
            for (int i = 0; i <= 4; ++i) {
                EXPECT_TRUE(std::isfinite(FourierCoefficients[i]));
                EXPECT_TRUE(std::isfinite(FourierCoefficients2[i]));
            }
        }
    });
}

TEST_F(FourierWindow, AKeyPressStopsTheCalculation) {
    WithWindow([](FourierSeriesWindow& w) {
        // 36 terms are the most the window accepts, as 37 is refused, which gives the loop the
        // longest work to be stopped in.
        Inputs(w, QStringLiteral("X"), QStringLiteral("36"));
        // The key waits in the queue until the loop pumps the events.
        QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
        // The key was posted, not sent: a sent key would be handled before the click and there
        // would be no calculation to stop. Qt owns the posted event and deletes it.
        test::Click(w, "Btn_Berechnen");
        // The abort leaves one line in place of the rows, so no partial result can be taken for a
        // finished one. Busy must fall back to false as well.
        EXPECT_EQ(Lines(w.Lb_Ausgabe), QStringList{QStringLiteral("Calculation aborted")});
        EXPECT_FALSE(w.Busy);
        EXPECT_EQ(gGraphWindow, nullptr);
    });
}

// The graph draws the partial sum of the coefficients as curve 0 and the
// function as curve 1; with "Only section" the sum has points only over
// 0 .. 2 pi; "Mark range" marks 0 and 2 pi.
TEST_F(FourierWindow, TheGraphDrawsThePartialSumAndTheFunction) {
    QStringList formulas, items;
    // -1 means that the graph handler never ran, 0 that a marker was wrong and 1 that both were
    // set as expected.
    int markers = -1;
    double marker2 = 0;
    struct Sample {
        long double x;
        long double curve0, curve1;
        int error0;
    };
    std::vector<Sample> samples;
    bool busyWhileShown = false;
    WithWindow(
        [&](FourierSeriesWindow& w) {
            Inputs(w, QStringLiteral("X"), QStringLiteral("3"));
            w.Chb_Bereich->SetChecked(true);
            w.Chb_Mark->SetChecked(true);
            test::Click(w, "Btn_Graph");
            EXPECT_EQ(w.Lb_Ausgabe->count(), 4);
            EXPECT_FALSE(w.Busy);
            // The formula list exists only while the graph is shown. The handler below therefore
            // copies the lists and takes the samples, and the checks follow after the window has
            // closed.
            EXPECT_EQ(GraphFormulaList, nullptr);
        },
        [&](test::ModalScript& modal) {
            modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
                busyWhileShown = gFourierSeriesWindow && gFourierSeriesWindow->Busy;
                if (GraphFormulaList) formulas = *GraphFormulaList;
                if (GraphItemList) items = *GraphItemList;
                markers = MarkerX1On && MarkerX2On && MarkerX1 == 0 ? 1 : 0;
                marker2 = MarkerX2;
                const CurveTopics topics = CurrentCurveTopics();
                // -1 and 7 lie outside the section 0 .. 2 pi, the other three points inside.
                for (long double x : {-1.0L, 0.5L, 2.0L, 6.0L, 7.0L}) {
                    // 999999 is a value neither curve takes at these points, so a call that writes
                    // no result shows up in the comparisons.
                    Sample s{x, 999999, 999999, 0};
                    // The error flag is a global, so it is cleared for each point and read before
                    // curve 1 is evaluated. Otherwise an error from outside the section would be
                    // counted for the next point.
                    EvaluationError = 0;
                    FormulaListValue(topics, 0, x, s.curve0);
                    s.error0 = EvaluationError;
                    FormulaListValue(topics, 1, x, s.curve1);
                    samples.push_back(s);
                }
                test::Snapshot(graph, QStringLiteral("fourier-graph"));
                graph.Close();
            });
        });
    EXPECT_TRUE(busyWhileShown);
    // Curve 0 has no formula text, as its values come from the coefficients. Two blanks hold its
    // place, so that the function stays at index 1.
    EXPECT_EQ(formulas, (QStringList{QStringLiteral("  "), QStringLiteral("X")}));
    EXPECT_EQ(items, (QStringList{QStringLiteral("1"), QStringLiteral("0")}));
    EXPECT_EQ(markers, 1);
    EXPECT_DOUBLE_EQ(marker2, 6.283185307179586);
    // Without this check an empty sample list would pass the loop below without testing anything.
    ASSERT_EQ(samples.size(), 5u);
    for (const Sample& s : samples) {
        SCOPED_TRACE(static_cast<double>(s.x));
        const bool inside = s.x >= 0 && s.x < 6.283185307179586;
        EXPECT_EQ(s.error0, inside ? 0 : 1);
        // The partial sum pi - 2 sin x - sin 2x - 2/3 sin 3x, to the digits of
        // Simpson's rule with 100 steps.
        if (inside) {
            const long double x = s.x;
            // For f(x) = x the mean is pi, the cosine terms vanish and b[k] = -2/k, which gives
            // -2, -1 and -2/3. At x = 2 the sum is 3.14159 - 1.81859 + 0.75680 + 0.18628 =
            // 2.26608.
            const long double sum = 3.14159265L - 2 * std::sin(x) - std::sin(2 * x) - 2.0L / 3 * std::sin(3 * x);
            EXPECT_NEAR(static_cast<double>(s.curve0), static_cast<double>(sum), 1e-4);
        }
        // The section limits only the partial sum. The function itself must have its value at -1
        // and 7 too.
        EXPECT_NEAR(static_cast<double>(s.curve1), static_cast<double>(s.x), 1e-9);
    }
}

TEST_F(FourierWindow, TheExamplesFillTheWindowAndRunIt) {
    int graphs = 0;
    QStringList formulas;
    WithWindow(
        [&](FourierSeriesWindow& w) {
            const struct {
                const char* item;
                const char16_t* f;
                const char16_t* n;
                bool section;
                int rows;
            } cases[] = {
                {"Beispiel1", u"X^2/50*(-X)", u"5", true, 6},
                {"Beispiel2", u"COS(-2-X^2)/2+X/3", u"5", true, 6},
                {"Beispiel21", u"X^2/50*(-X)", u"4", false, 5},
                {"Beispiel3HarmonischeAnalysegraphisch1", u"X^2/50*(-X)", u"4", true, 5},
            };
            for (const auto& c : cases) {
                SCOPED_TRACE(c.item);
                test::Trigger(w, c.item);
                EXPECT_EQ(w.Ed_Analyse->Text(), QString::fromUtf16(c.f));
                EXPECT_EQ(StripBlanks(w.Ed_Absziss->Text()), QString::fromUtf16(c.n));
                EXPECT_EQ(w.Chb_Bereich->Checked(), c.section);
                // One row per index, so n = 5 gives six rows. The last case leaves the
                // coefficients of -X^3/50 behind, whose a0 is the mean over 0 .. 2 pi: -(2 pi)^3 /
                // 200 = -248.05 / 200 = -1.24025.
                EXPECT_EQ(w.Lb_Ausgabe->count(), c.rows);
            }
            // Example 1: a0 = -1.24025 (scipy's Simpson rule).
            EXPECT_NEAR(static_cast<double>(FourierCoefficients[0]), -1.24025, 6e-6);
            EXPECT_EQ(ExampleRunning, 0);
            // A graph layout shows "Example &1 graphically".
            w.Ed_Analyse->SetText(QStringLiteral("X"));
            // The field was set to X just before, so the example's formula can only have come from
            // this menu item.
            test::Trigger(w, "GraphLayout21");
            EXPECT_EQ(w.Ed_Analyse->Text(), QStringLiteral("X^2/50*(-X)"));
            EXPECT_FALSE(w.Chb_Bereich->Checked());
        },
        [&](test::ModalScript& modal) {
            // Five items are triggered but three graphs are expected. Beispiel2 opens none, as its
            // COS formula would otherwise appear among the collected ones.
            for (int k = 0; k < 3; ++k)
                modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
                    ++graphs;
                    // Index 1 is the function, index 0 the partial sum. value() gives an empty
                    // string for a list that is too short, where at() would stop the program.
                    if (GraphFormulaList) formulas << GraphFormulaList->value(1);
                    graph.Close();
                });
        });
    EXPECT_EQ(graphs, 3);
    EXPECT_EQ(formulas, QStringList(3, QStringLiteral("X^2/50*(-X)")));
}

// The report: the title, the function, the headings and one row per
// coefficient, index, a[i] and b[i] in their columns.
TEST_F(FourierWindow, PrintsTheHarmonicAnalysis) {
    // The printed text is read back from the PDF with this tool, so without it there is nothing to
    // compare and the test is skipped.
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("fourier.pdf"));
    QStringList shown;
    WithWindow([&](FourierSeriesWindow& w) {
        Inputs(w, QStringLiteral("X"), QStringLiteral("3"));
        test::Click(w, "Btn_Berechnen");
        // The rows are copied before the window closes and later serve as the expected text of the
        // printout.
        shown = Lines(w.Lb_Ausgabe);
        const test::PreviewShown preview =
            test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, pdf, QStringLiteral("fourier-preview"));
        EXPECT_EQ(preview.Windows, 1);
    });
    ASSERT_EQ(shown.size(), 4);
    const QStringList lines = test::PdfPageLines(pdf, 1);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("Harmonic Analysis"));
    QStringList expected{QStringLiteral("f(x) = X"), QStringLiteral("Index No. A[I] B[I]")};
    // The PDF text has single blanks between the columns. Tabs become blanks here and runs of
    // blanks shrink to one, so that a padded list row matches its printed line.
    for (const QString& row : shown) expected << QString(row).replace(u'\t', u' ').simplified();
    test::ExpectInOrder(lines, expected);
    // The values the sawtooth's Simpson rule gives, in the printed rows.
    EXPECT_TRUE(lines.contains(QStringLiteral("0 3.14159"))) << lines.join(u'|').toStdString();
    // a[1] is zero apart from rounding, so its printed sign may be either one. b[1] is -2.
    EXPECT_TRUE(lines.contains(QStringLiteral("1 -0.00000 -2.00000")) || lines.contains(QStringLiteral("1 0.00000 -2.00000")))
        << lines.join(u'|').toStdString();
}

}  // namespace
}  // namespace kv
