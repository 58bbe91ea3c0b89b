// The "Numbers" window opened from the main menu: the set-up of each kind,
// the calculations and examples, the refusal of an empty edit, Buffon's
// needle picture and its factor, stopping by a key, and the print preview.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "../../platform/print/PdfPages.h"
#include "../../reports/TopicReportFixture.h"
#include "core/forms/NumberFieldText.h"
#include "platform/ui/Controls.h"
#include "support/FormDriver.h"
#include "topics/numbers/NumbersWindow.h"

// Drives the window through its controls and compares list rows, labels, picture and printed pages
// with worked results. InWindow opens the window, runs a test's lambda in it and then checks that
// it is gone, so whatever a test needs later is copied into its own locals. Inside a lambda the
// order is kind first, then edits, then the calculation, because picking a kind puts that kind's
// starting values into the edits. The QString printer stands outside namespace kv because
// googletest looks it up in the namespace of the printed type, and QString is a global type.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

class NumbersWindowTest : public test::TopicReportTest {
protected:
    // Activation and event handling come before the steps because key presses and focus need an
    // active window. The reference handed to the steps is dead once this returns.
    void InWindow(const std::function<void(NumbersWindow&)>& steps) {
        InMenuWindow<NumbersWindow>("M_Zahlen", "Form237", gNumbersWindow, [&](NumbersWindow& w) {
            QApplication::setActiveWindow(&w);
            QCoreApplication::processEvents();
            w.Repaint();
            steps(w);
        });
        // A deletion may still wait in the event queue here, so it is carried out first; the
        // global pointer could otherwise still be set when it is checked.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gNumbersWindow, nullptr);
    }
    // Copies the rows, so a result stays readable after the next calculation replaces the list.
    // Columns within a row are separated by tabs.
    static QStringList Lines(NumbersWindow& w) {
        QStringList lines;
        for (int i = 0; i < w.Lb_Werte->Items().Count(); ++i) lines << w.Lb_Werte->Items()[i];
        return lines;
    }
    // Setting the index is enough to run the set-up of the kind: the tests read changed labels and
    // visibility right after this call.
    static void Kind(NumbersWindow& w, int kind) { w.Rg_Auswahl->SetItemIndex(kind); }
};

TEST_F(NumbersWindowTest, KindsAndTheirResults) {
    QString status;
    InWindow([&](NumbersWindow& w) {
        status = Panel(1);
        EXPECT_EQ(w.Caption(), QStringLiteral("Numbers"));
        EXPECT_EQ(w.Rg_Auswahl->ItemIndex(), 0);
        // The edits are masked and can hold blanks at unfilled places, hence the stripping before
        // the comparison.
        EXPECT_EQ(StripBlanks(w.Ed_1->Text()), QStringLiteral("10"));
        EXPECT_EQ(StripBlanks(w.Ed_2->Text()), QStringLiteral("2"));
        test::Click(w, "Btn_Berechnen");
        // Rows count from 0, so index 5 is the row labelled 5. For 10 the steps run 5, then (5 +
        // 10/5)/2 = 3.5, then (3.5 + 10/3.5)/2 = 3.1785714286, and so on.
        EXPECT_EQ(Lines(w).value(5), QStringLiteral("5\t3.1622776602"));
        EXPECT_EQ(Lines(w).last(), QStringLiteral("Exactly  3.16227766016838"));

        Kind(w, 1);
        EXPECT_EQ(w.Label3->Caption(), QStringLiteral("From"));
        EXPECT_EQ(w.Label9->Caption(), QStringLiteral("to"));
        EXPECT_TRUE(w.Label4->isVisible());
        w.Ed_2->SetText(QStringLiteral("20"));
        test::Click(w, "Btn_Berechnen");
        // The start is 3 from the set-up of this kind. Multiples such as 6 8 10 are left out, and
        // 7 24 25 goes past 20.
        EXPECT_EQ(Lines(w), (QStringList{"3\t4\t5", "5\t12\t13", "8\t15\t17"}));
        EXPECT_EQ(w.Label4->Caption(), QStringLiteral("Count: 3"));
        // From 30 to 20 is an empty range: the old rows vanish and the count is blank, not "Count:
        // 0".
        w.Ed_1->SetText(QStringLiteral("30"));
        test::Click(w, "Btn_Berechnen");
        EXPECT_TRUE(Lines(w).isEmpty());
        EXPECT_TRUE(w.Label4->Caption().isEmpty());

        Kind(w, 2);
        EXPECT_EQ(w.Label3->Caption(), QStringLiteral("Number of digits"));
        EXPECT_FALSE(w.Ed_2->isVisible());
        test::Click(w, "Btn_Berechnen");
        // The set-up puts 100 digits into the edit in place of the 30 typed above. They fill two
        // rows, the first being "3." with 48 decimals.
        EXPECT_EQ(Lines(w).size(), 2);
        EXPECT_EQ(Lines(w).first(), QStringLiteral("3.141592653589793238462643383279502884197169399375"));

        Kind(w, 3);
        EXPECT_FALSE(w.Ed_1->isVisible());
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(Lines(w).size(), 1001);

        Kind(w, 4);
        // Too large a count is cut to 32000 and written back, so the edit shows what was really
        // listed.
        w.Ed_1->SetText(QStringLiteral("40000"));
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(Lines(w).size(), 32000);
        EXPECT_EQ(StripBlanks(w.Ed_1->Text()), QStringLiteral("32000"));

        Kind(w, 5);
        EXPECT_EQ(w.Label9->Caption(), QStringLiteral("Range"));
        w.Ed_1->SetText(QStringLiteral("7"));
        w.Ed_2->SetText(QStringLiteral("3"));
        test::Click(w, "Btn_Berechnen");
        // A failing ASSERT leaves just this lambda, so the window is still closed in the normal
        // way.
        ASSERT_EQ(Lines(w).size(), 7);
        for (const QString& line : Lines(w)) EXPECT_LT(line.section(u'\t', 1).toInt(), 3);

        Kind(w, 7);
        EXPECT_EQ(w.Label3->Caption(), QStringLiteral("Start value:"));
        w.Ed_1->SetText(QStringLiteral("6"));
        test::Click(w, "Btn_Berechnen");
        // The start value itself is not listed: 6 gives 3, then 3*3+1 = 10, and the series ends on
        // reaching 1.
        EXPECT_EQ(Lines(w), (QStringList{"1\t3", "2\t10", "3\t5", "4\t16", "5\t8", "6\t4", "7\t2", "8\t1"}));
        test::Snapshot(w, QStringLiteral("numbers-3a+1"));
    });
    EXPECT_EQ(status, QStringLiteral(" Numbers"));
}

TEST_F(NumbersWindowTest, AnEmptyEditShowsTheConversionMessage) {
    // Has to exist before the window opens, so that it is there to take the message boxes raised
    // during the steps.
    test::MessageBoxScript boxes;
    InWindow([&](NumbersWindow& w) {
        // Kind 3 hides this edit and kind 6 is the needle picture, so neither belongs in the loop.
        for (int kind : {1, 2, 4, 5, 7}) {
            SCOPED_TRACE(kind);
            Kind(w, kind);
            w.Ed_1->SetText(QString());
            test::Click(w, "Btn_Berechnen");
            EXPECT_TRUE(Lines(w).isEmpty());
            // A refused input must also end the busy state.
            EXPECT_FALSE(w.Busy);
        }
        // Heron too: an empty radicand or root exponent lists nothing (no
        // root of another number in its place) and says why.
        Kind(w, 0);
        // Both edits are filled again in each round, so exactly one of them is empty when the
        // calculation starts.
        for (MaskEdit* empty : {w.Ed_1, w.Ed_2}) {
            w.Ed_1->SetText(QStringLiteral("10"));
            w.Ed_2->SetText(QStringLiteral("2"));
            empty->SetText(QString());
            test::Click(w, "Btn_Berechnen");
            EXPECT_TRUE(Lines(w).isEmpty()) << Lines(w).join(u'|').toStdString();
            EXPECT_FALSE(w.Busy);
        }
    });
    // Five kinds in the loop and two rounds for Heron, one box each.
    EXPECT_EQ(boxes.Shown().size(), 7u);
}

TEST_F(NumbersWindowTest, ExamplesRunTheirKinds) {
    InWindow([&](NumbersWindow& w) {
        test::Trigger(w, "Beispiel11");
        EXPECT_EQ(w.Rg_Auswahl->ItemIndex(), 0);
        // The third root of 100.
        EXPECT_EQ(Lines(w).value(10), QStringLiteral("10\t4.6415888336"));
        test::Trigger(w, "Beispiel21");
        EXPECT_EQ(w.Rg_Auswahl->ItemIndex(), 1);
        EXPECT_EQ(w.Label4->Caption(), QStringLiteral("Count: 90"));
        test::Trigger(w, "Beispiel31");
        EXPECT_EQ(Lines(w).size(), 2);
        test::Trigger(w, "Beispiel41");
        // The last row holds the sum the series has reached: it lies about 0.001 below pi, as 1000
        // terms of 4 - 4/3 + 4/5 - ... do.
        EXPECT_EQ(Lines(w).last(), QStringLiteral("Exactly: 3.14059265383979"));
        test::Trigger(w, "Beispiel51");
        EXPECT_EQ(Lines(w).size(), 100);
        test::Trigger(w, "Beispiel61");
        EXPECT_EQ(Lines(w).size(), 100);
        // Item names do not follow the kinds: this one lists a 3a+1 series, while Beispiel71 below
        // runs the needle tosses.
        test::Trigger(w, "BeispielNadelexperiment1");
        EXPECT_EQ(Lines(w).size(), 25);   // 100 reaches 1 in 25 steps
        test::Trigger(w, "Beispiel71");
        EXPECT_EQ(w.Rg_Auswahl->ItemIndex(), 6);
        EXPECT_EQ(w.TossCount, 1000);
        EXPECT_EQ(w.LabelGroupCount->Caption(), QStringLiteral("1,000"));
        test::Snapshot(w, QStringLiteral("numbers-buffon"));
    });
}

TEST_F(NumbersWindowTest, BuffonsNeedle) {
    InWindow([&](NumbersWindow& w) {
        Kind(w, 6);
        EXPECT_TRUE(w.ImageTosses->isVisible());
        EXPECT_FALSE(w.Lb_Werte->isVisible());
        EXPECT_FALSE(w.PrintMenu->Enabled());
        EXPECT_EQ(w.LineSpacing, 19);
        // Seventeen lines have sixteen gaps, and 16 * 19 = 304 is the height of the lowest line
        // sampled below.
        EXPECT_EQ(w.LinesDrawn, 17);
        // Without a toss there is no quotient to show yet.
        EXPECT_TRUE(w.LabelPIApproxValue->Caption().isEmpty());
        EXPECT_FALSE(w.LabelPIApprox->isVisible());
        // the lines are black at y = 0, 19, ..., 304 and the frame red
        const QImage& picture = w.ImageTosses->Picture();
        EXPECT_EQ(QColor(picture.pixel(100, 19)), QColor(Qt::black));
        EXPECT_EQ(QColor(picture.pixel(100, 304)), QColor(Qt::black));
        // White directly below the line at 19 shows that the line is one pixel thick on that side.
        EXPECT_EQ(QColor(picture.pixel(100, 20)), QColor(Qt::white));
        EXPECT_EQ(QColor(picture.pixel(0, 100)), QColor(Qt::red));
        EXPECT_EQ(w.TossesPerClick, 10);
        // the factor runs 1 .. 1,000,000 and stops at both ends
        for (int k = 0; k < 8; ++k) test::Click(w, "SpinButtonGroupCountUp");
        // From 10 five clicks reach the limit in steps of ten; the other three must change
        // nothing.
        EXPECT_EQ(w.TossesPerClick, 1000000);
        EXPECT_EQ(w.LabelGroupCount->Caption(), QStringLiteral("1,000,000"));
        for (int k = 0; k < 8; ++k) test::Click(w, "SpinButtonGroupCountDown");
        EXPECT_EQ(w.TossesPerClick, 1);
        EXPECT_EQ(w.LabelGroupCount->Caption(), QStringLiteral("1"));
        // 1 becomes 10, 100, 1000, so the two calculations below add up to 2000 tosses.
        for (int k = 0; k < 3; ++k) test::Click(w, "SpinButtonGroupCountUp");
        test::Click(w, "Btn_Berechnen");
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(w.TossCount, 2000);
        EXPECT_EQ(w.LabelTosses->Caption(),
                  QStringLiteral("Tosses: 2000   Crosses: ") + QString::number(w.CrossCount));
        EXPECT_TRUE(w.LabelPIApprox->isVisible());
        // The tosses are random, so the value gets a wide margin and the caption above takes its
        // crosses from the window.
        EXPECT_NEAR(w.LabelPIApproxValue->Caption().toDouble(), 3.14, 0.3);
        test::Click(w, "ButtonReset");
        EXPECT_EQ(w.TossCount, 0);
        EXPECT_EQ(w.CrossCount, 0);
        // Changing the number of lines redraws the picture with a new spacing at once, without a
        // calculation.
        w.SpinEditParallelLines->SetValue(5);
        EXPECT_EQ(w.LineSpacing, 63);
        EXPECT_EQ(w.LinesDrawn, 5);
        // not typeable, but its Up key steps it
        w.SpinEditParallelLines->setFocus();
        QTest::keyClick(w.SpinEditParallelLines, Qt::Key_Up);
        EXPECT_EQ(w.SpinEditParallelLines->Value(), 6);
        EXPECT_LT(w.LineSpacing, 63);   // the experiment started again with six lines
    });
}

TEST_F(NumbersWindowTest, AKeyStopsTheDigitsOfPi) {
    InWindow([&](NumbersWindow& w) {
        Kind(w, 2);
        w.Ed_1->SetText(QStringLiteral("200000"));
        // The timer is set first because the click returns only when the calculation has ended.
        // The key can arrive only if the calculation lets events through, and 200000 digits must
        // keep it busy beyond 200 ms.
        QTimer::singleShot(200, &w, [&w] { QTest::keyClick(&w, Qt::Key_Space); });
        test::Click(w, "Btn_Berechnen");
        // Digits already found are dropped; the notice is the single row.
        EXPECT_EQ(Lines(w), QStringList{QStringLiteral(" Calculation aborted")});
        EXPECT_FALSE(w.Busy);
    });
}

TEST_F(NumbersWindowTest, PrintsTheResultsInColumns) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    // The directory and both files are removed when this object goes, so the pages are read within
    // the test.
    QTemporaryDir dir;
    const QString heron = dir.filePath(QStringLiteral("heron.pdf"));
    const QString triples = dir.filePath(QStringLiteral("triples.pdf"));
    InWindow([&](NumbersWindow& w) {
        test::Click(w, "Btn_Berechnen");
        test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, heron, QStringLiteral("preview-heron"));
        Kind(w, 1);
        w.Ed_2->SetText(QStringLiteral("20"));
        test::Click(w, "Btn_Berechnen");
        test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, triples, QStringLiteral("preview-triples"));
    });
    // The page count is asserted before page 1 is read.
    ASSERT_EQ(test::PdfPageCount(heron), 1);
    EXPECT_EQ(test::PdfPageLines(heron, 1),
              (QStringList{"Heron's formula", "Number: 10 Radical: 2", "0 5.0000000000", "1 3.5000000000",
                           "2 3.1785714286", "3 3.1623194222", "4 3.1622776604", "5 3.1622776602",
                           "Exactly 3.16227766016838", "Page : 1"}));
    ASSERT_EQ(test::PdfPageCount(triples), 1);
    EXPECT_EQ(test::PdfPageLines(triples, 1), (QStringList{"Pythagorean Triple", "from: 3 to: 20", "3 4 5",
                                                           "5 12 13", "8 15 17", "Page : 1"}));
}

TEST_F(NumbersWindowTest, ReportColumnsByKind) {
    // Collects the reports in the order of printing, which fixes the indexes 0, 1 and 2 used
    // below.
    test::PreviewCapture capture;
    InWindow([&](NumbersWindow& w) {
        Kind(w, 2);
        test::Click(w, "Btn_Berechnen");
        test::Trigger(w, "Ausdrucken1");
        Kind(w, 3);
        test::Click(w, "Btn_Berechnen");
        test::Trigger(w, "Ausdrucken1");
        Kind(w, 7);
        w.Ed_1->SetText(QStringLiteral("6"));
        test::Click(w, "Btn_Berechnen");
        test::Trigger(w, "Ausdrucken1");
    });
    ASSERT_EQ(capture.documents.size(), 3u);
    const ReportDocument& pi = capture.documents[0];
    EXPECT_EQ(pi.TextsOf(QStringLiteral("QRLabel1")), QStringList{QStringLiteral("Circle number PI")});
    EXPECT_EQ(pi.TextsOf(QStringLiteral("QRLabel31")), QStringList{QStringLiteral("Count of digits 100")});
    // The digits of pi have one input and one column, so the second parameter and the second
    // column stay empty.
    EXPECT_TRUE(pi.TextsOf(QStringLiteral("QRLabel32")).isEmpty());
    EXPECT_EQ(pi.TextsOf(QStringLiteral("QRLabel2")).value(0),
              QStringLiteral(" 3.141592653589793238462643383279502884197169399375"));
    EXPECT_TRUE(pi.TextsOf(QStringLiteral("QRLabel4")).isEmpty());
    const ReportDocument& leibniz = capture.documents[1];
    EXPECT_EQ(leibniz.TextsOf(QStringLiteral("QRLabel1")).value(0), QStringLiteral("Leibniz Formula"));
    // Leibniz takes no input, hence no parameter line.
    EXPECT_TRUE(leibniz.TextsOf(QStringLiteral("QRLabel31")).isEmpty());
    EXPECT_EQ(leibniz.TextsOf(QStringLiteral("QRLabel2")).value(0), QStringLiteral(" 0"));
    // Row 0 already holds two terms, 4 - 4/3; the error next to it is this value minus pi.
    EXPECT_EQ(leibniz.TextsOf(QStringLiteral("QRLabel4")).value(0), QStringLiteral(" 2.6666666667"));
    EXPECT_EQ(leibniz.TextsOf(QStringLiteral("QRLabel5")).value(0), QStringLiteral(" Error =  -0.4749259869"));
    const ReportDocument& collatz = capture.documents[2];
    EXPECT_EQ(collatz.TextsOf(QStringLiteral("QRLabel1")), QStringList{QStringLiteral("Number series 3a+1")});
    EXPECT_EQ(collatz.TextsOf(QStringLiteral("QRLabel2")),
              (QStringList{" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8"}));
    EXPECT_EQ(collatz.TextsOf(QStringLiteral("QRLabel4")),
              (QStringList{" 3", " 10", " 5", " 16", " 8", " 4", " 2", " 1"}));
}

}  // namespace
}  // namespace kv
