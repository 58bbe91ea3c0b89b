// The prime number, sieve, number analysis and number type windows opened
// from the main menu: their examples, refused inputs, the stop of a long
// run, the sieve's picture, and their reports printed to PDF and read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "../../app/MainWindowFixture.h"
#include "../../reports/ListingReportFixture.h"
#include "../../reports/ReportFormFixture.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/gfx/Color.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/numbers/PrimeNumbersWindow.h"
#include "topics/numbers/EratosthenesSieveWindow.h"
#include "topics/numbers/NumberAnalysisWindow.h"
#include "topics/numbers/NumberTypesWindow.h"

namespace kv {
namespace {

// Opens one number window at a time from the main menu and works it through its own menu items,
// buttons and fields. Run does the opening, the closing and the check that the window's global
// pointer is cleared; the script in between holds the checks that need live controls. Whatever is
// needed later, such as a status text or a PDF path, lives in locals outside the script. Reports
// go into a temporary directory and are read back after the window has closed.
class NumberTopicWindows : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    void TearDown() override {
        // The report form goes first, while what the base fixture set up is still there.
        test::DropReportForm();
        MainWindowTest::TearDown();
    }
    // Opens the window of `command` from the main menu, runs `script` in it and closes it with Esc.
    template <class W>
    void Run(const char* command, const char* name, W*& variable, const std::function<void(W&)>& script) {
        test::ModalScript modal;
        modal.Expect(QString::fromLatin1(name), [&](Form& form) {
            // The cast is unchecked, so the form name passed by the caller must be that of W.
            auto& window = static_cast<W&>(form);
            QApplication::setActiveWindow(&window);
            // Handles the activation before the script starts, so that the status panel and the
            // painted picture are up to date when they are read.
            QCoreApplication::processEvents();
            form.Repaint();
            script(window);
            // Esc closes the window only when no calculation is running, so a script must leave it
            // idle.
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        test::Trigger(*gMainWindow, command);
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QString::fromLatin1(name)});
        test::ProcessDeferredDeletes();
        // The pointer was passed by reference, so this reads its value after the deletion and not
        // a copy taken at the call.
        EXPECT_EQ(variable, nullptr);
    }
    static QStringList Items(ListBox* list) { return list->Items().ToStringList(); }
    QString Pdf(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir_;
    test::FixedPrintTime time_;
};

TEST_F(NumberTopicWindows, PrimeNumberExamplesListTheirRowsAndCounts) {
    QString status;
    Run<PrimeNumbersWindow>("M_Primzahlen1", "Form109", gPrimeNumbersWindow, [&](PrimeNumbersWindow& w) {
        // Kept in a local because the text belongs to the open window, while the comparison comes
        // after closing.
        status = Panel(1);
        EXPECT_EQ(w.Caption(), QStringLiteral("Prime numbers"));
        EXPECT_EQ(Trim(w.Ed_Von->Text()), QStringLiteral("1"));
        EXPECT_EQ(Trim(w.Ed_Bis->Text()), QStringLiteral("400"));
        EXPECT_TRUE(w.Rb_Prim1->Checked());
        // The first rows also fix the row formats: a single prime is padded with blanks, groups
        // are parted by tabs. The row f (100) = 40 is Euler's function: 100 * 1/2 * 4/5 = 40
        // numbers up to 100 share no divisor with it.
        const struct {
            const char* item;
            const char* display;
            int rows;
            const char* first;
        } cases[] = {
            {"Beispiel1", "Prime numbers between", 62, "       2"},
            {"Beispiel2", "Prime number twins between", 20, "227\t229"},
            {"Beispiel3", "Quadruplets between", 5, "5\t7\t11\t13"},
            {"Beispiel4", "Prime factors between", 50, "1\t=  1"},
            {"Beispiel5", "(m) between", 101, "f (100)\t=  40"},
            {"Beispiel6", "4n+1 prime numbers between", 80, "5\t =   1^2 + 2^2"},
            {"Beispiel7", "Cousin-Prime numbers between", 41, "3\t7"},
            {"Beispiel8", "Sexy-Prime numbers between", 74, "5\t11"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.item);
            test::Trigger(w, c.item);
            EXPECT_EQ(w.Lbl_Anzeige->Caption(), QString::fromLatin1(c.display));
            // This label is visible for Euler's function alone, so it must also disappear again
            // when the sixth example follows the fifth.
            EXPECT_EQ(w.Label4->isVisibleTo(&w), std::string(c.item) == "Beispiel5");
            if (std::string(c.item) == "Beispiel5") test::Snapshot(w, QStringLiteral("prime-numbers-euler"));
            const QStringList rows = Items(w.Lb_Prim);
            // Ends the test on a wrong count, before front() could be called on an empty list.
            ASSERT_EQ(rows.size(), c.rows);
            EXPECT_EQ(rows.front(), QString::fromLatin1(c.first));
            EXPECT_EQ(w.Lbl_Prim->Caption(), IntToStr(c.rows));
            // The progress label is hidden again once a run has finished.
            EXPECT_FALSE(w.Lbl_Count->isVisibleTo(&w));
            EXPECT_FALSE(w.Busy);
        }
        test::Snapshot(w, QStringLiteral("prime-numbers-sexy"));
    });
    EXPECT_EQ(status, QStringLiteral(" Prime numbers"));
}

TEST_F(NumberTopicWindows, PrimeNumberRangesAreRefusedWithTheirMessages) {
    Run<PrimeNumbersWindow>("M_Primzahlen1", "Form109", gPrimeNumbersWindow, [&](PrimeNumbersWindow& w) {
        // The table sits inside the script because its button pointers exist only while the window
        // is open. Zero is refused for Euler's function, also when written "00", but a plain prime
        // list may start at 0. Twins lie 2 apart, so 7 to 7 cannot hold a pair; the quadruplet 5,
        // 7, 11, 13 spans 8, more than 7 to 9 offers.
        const struct {
            RadioButton* button;
            const char* from;
            const char* to;
            int message;
            const char* text;
        } cases[] = {
            {w.Rb_Prim1, "", "400", 125, "For computation integer values are necessary !"},
            {w.Rb_Prim1, "5", "", 125, "For computation integer values are necessary !"},
            {w.Rb_Euler, "0", "10", 125, "For computation integer values are necessary !"},
            {w.Rb_Euler, "00", "10", 125, "For computation integer values are necessary !"},
            {w.Rb_Prim1, "10", "9", 126, "Left number must be smaller than or equal to right number!"},
            {w.Rb_Prim2, "7", "7", 127, "Range too small to find prime number twins !"},
            {w.Rb_Prim3, "7", "9", 127, "Range too small to find quadruplets !"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.text);
            // Fills the list first, so that the count of 0 below shows that a refused input
            // empties it. It must come before the button and the range are set, because an example
            // brings its own.
            test::Trigger(w, "Beispiel1");
            c.button->SetChecked(true);
            w.Ed_Von->SetText(QString::fromLatin1(c.from));
            w.Ed_Bis->SetText(QString::fromLatin1(c.to));
            // Created after the example has run, so it records the boxes of this one click.
            test::MessageBoxScript boxes;
            test::Click(w, "Btn_Berechnen");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, c.message);
            EXPECT_EQ(boxes.Shown()[0].Text.trimmed(), QString::fromLatin1(c.text));
            EXPECT_EQ(w.Lb_Prim->count(), 0);
            EXPECT_FALSE(w.Busy);
        }
    });
}

// A key during a run over the whole range stops it; Esc then does not close
// the window while the run ends, a second Esc afterwards does.
TEST_F(NumberTopicWindows, AKeyStopsALongRunAndEscClosesOnlyWhenIdle) {
    bool openAfterRun = false;
    Run<PrimeNumbersWindow>("M_Primzahlen1", "Form109", gPrimeNumbersWindow, [&](PrimeNumbersWindow& w) {
        // The run must still be going when the timer fires after 200 ms, hence the very wide
        // range.
        w.Ed_Von->SetText(QStringLiteral("0"));
        w.Ed_Bis->SetText(QStringLiteral("9999999"));
        bool sawBusy = false, sawProgress = false;
        // Started before the click, because Click returns only when the run is over. The callback
        // is therefore reached from inside the run, and it stores what it saw for the checks
        // afterwards.
        QTimer::singleShot(200, &w, [&] {
            sawBusy = w.Busy;
            sawProgress = w.Lbl_Count->isVisibleTo(&w) && !w.Lbl_Count->Caption().isEmpty();
            // a second Calculate does not start a run inside the running one
            test::Click(w, "Btn_Berechnen");
            // This Esc stops the run and must leave the window open. The one that Run sends after
            // the script closes it.
            QTest::keyClick(&w, Qt::Key_Escape);
        });
        test::Click(w, "Btn_Berechnen");
        EXPECT_TRUE(sawBusy);
        EXPECT_TRUE(sawProgress);
        EXPECT_FALSE(w.Busy);
        // Taken after the run has ended and before Run closes the window.
        openAfterRun = gPrimeNumbersWindow == &w && w.isVisible();
        const QStringList rows = Items(w.Lb_Prim);
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_EQ(rows.back(), QStringLiteral("Calculation aborted"));
        // Exactly one notice: a second one would point to a run started by the click inside the
        // callback.
        EXPECT_EQ(rows.count(QStringLiteral("Calculation aborted")), 1);
        // The notice is a row of the list but not a result: with 500 results the list has 501 rows
        // and the label shows 500.
        EXPECT_EQ(w.Lbl_Prim->Caption(), IntToStr(rows.size() - 1));
    });
    EXPECT_TRUE(openAfterRun);
}

TEST_F(NumberTopicWindows, ThePrimeNumberReportPrintsTheListInItsColumns) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    // One file per report, since all four are read only after the window has closed.
    const QString quadruplets = Pdf("quadruplets.pdf"), primes = Pdf("primes.pdf"), euler = Pdf("euler.pdf"),
                  cousin = Pdf("cousin.pdf");
    Run<PrimeNumbersWindow>("M_Primzahlen1", "Form109", gPrimeNumbersWindow, [&](PrimeNumbersWindow& w) {
        test::Trigger(w, "Beispiel3");
        EXPECT_EQ(test::PrintPreviewToPdf([&] { test::Trigger(w, "Drucken1"); }, quadruplets,
                                          QStringLiteral("preview-quadruplets"))
                      .Windows,
                  1);
        // Example 3 left the quadruplets selected, so the range and the kind of list are both set
        // anew before calculating.
        w.Ed_Von->SetText(QStringLiteral("1"));
        w.Ed_Bis->SetText(QStringLiteral("20"));
        w.Rb_Prim1->SetChecked(true);
        test::Click(w, "Btn_Berechnen");
        test::PrintPreviewToPdf([&] { test::Trigger(w, "Drucken1"); }, primes);
        test::Trigger(w, "Beispiel5");
        test::PrintPreviewToPdf([&] { test::Trigger(w, "Drucken1"); }, euler);
        test::Trigger(w, "Beispiel7");
        test::PrintPreviewToPdf([&] { test::Trigger(w, "Drucken1"); }, cousin);
    });
    const QStringList q = test::PdfPageLines(quadruplets, 1);
    // The tabs between the numbers of a row come back as single blanks. The quantity 5 agrees with
    // the five rows listed.
    test::ExpectInOrder(q, {"Quadruplets", "Prime numbers between: 0 and 1000 Quantity: 5", "5 7 11 13",
                            "11 13 17 19", "101 103 107 109", "191 193 197 199", "821 823 827 829"});
    // Eight primes up to 20, each on its own line.
    const QStringList p = test::PdfPageLines(primes, 1);
    test::ExpectInOrder(p, {"Prime numbers", "Prime numbers between: 1 and 20 Quantity: 8", "2", "3", "5", "7",
                            "11", "13", "17", "19"});
    // the titles of the lists of Euler's function and of the cousin primes
    test::ExpectInOrder(test::PdfPageLines(euler, 1), {"Euler's function"});
    test::ExpectInOrder(test::PdfPageLines(cousin, 1), {"Cousin - Prime numbers"});
}

TEST_F(NumberTopicWindows, TheSieveShowsEachSectionWithItsPrimes) {
    Run<EratosthenesSieveWindow>("M_Sieb", "Form231", gEratosthenesSieveWindow, [&](EratosthenesSieveWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Sieve of Eratosthenes"));
        // The window opens on the first section, which holds the 25 primes below 100.
        EXPECT_EQ(w.Lbl_Scroll->Caption(), QStringLiteral("1 - 100"));
        EXPECT_EQ(w.Lbl_Anz->Caption(), QStringLiteral("25"));
        const QImage& picture = w.SieveBitmap();
        // a point inside a cell away from its text and its crossing lines
        const auto probe = [&](int number) {
            // Place within the section of 100, counted from 0: 47 gives 46 and so CellRect(4, 6),
            // 999907 gives 6 and CellRect(0, 6), 1000000 gives 99 and CellRect(9, 9).
            const int k = (number - 1) % 100;
            const QRect cell = EratosthenesSieveWindow::CellRect(k / 10, k % 10);
            return picture.pixelColor(cell.right() - 3, cell.center().y());
        };
        // A prime has a white cell; 49 = 7*7 and the number 1, which is no prime, have the face
        // colour.
        EXPECT_EQ(probe(47), QColor(Qt::white));
        EXPECT_EQ(probe(49), ToQColor(kTopicFaceColor));
        EXPECT_EQ(probe(1), ToQColor(kTopicFaceColor));
        // the two crossing lines of 49 pass a column right of its text; the cell of 47 has none
        const auto blackInColumn = [&](int number) {
            const int k = (number - 1) % 100;
            const QRect cell = EratosthenesSieveWindow::CellRect(k / 10, k % 10);
            int black = 0;
            // Leaves out three pixel rows at the top and three at the bottom, so that the cell's
            // border is not counted.
            for (int y = cell.top() + 3; y < cell.bottom() - 2; ++y)
                black += picture.pixelColor(cell.left() + 40, y) == QColor(Qt::black) ? 1 : 0;
            return black;
        };
        // At least two, because each of the two lines crosses the column and may cover more than
        // one pixel there.
        EXPECT_GE(blackInColumn(49), 2);
        EXPECT_EQ(blackInColumn(47), 0);
        w.Chb_Teiler->SetChecked(true);
        test::Snapshot(w, QStringLiteral("sieve-crossing"));
        // The last section: position 9999 starts at 9999*100 + 1 = 999901 and ends at 1000000.
        w.ScrollBar1->SetPosition(9999);
        EXPECT_EQ(w.Lbl_Scroll->Caption(), QStringLiteral("999901 - 1000000"));
        EXPECT_EQ(w.Lbl_Anz->Caption(), QStringLiteral("8"));
        EXPECT_EQ(probe(999907), QColor(Qt::white));
        EXPECT_EQ(probe(1000000), ToQColor(kTopicFaceColor));
    });
}

TEST_F(NumberTopicWindows, NumberAnalysisExamplesAndRefusals) {
    Run<NumberAnalysisWindow>("M_Zahlanalyse", "Form81", gNumberAnalysisWindow, [&](NumberAnalysisWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Number analysis"));
        // The results stay hidden until the first calculation.
        EXPECT_FALSE(w.Lbl_Summe->isVisibleTo(&w));
        test::Trigger(w, "Beispiel11");
        EXPECT_EQ(Items(w.Lb_Zahl_1), (QStringList{"1", "7"}));
        // 368 = 2^4 * 23 has (4+1)*(1+1) = 10 divisors, the count shown in the second caption.
        EXPECT_EQ(Items(w.Lb_Zahl_2), (QStringList{"1", "2", "4", "8", "16", "23", "46", "92", "184", "368"}));
        EXPECT_EQ(w.LbL_Teiler1->Caption(), QStringLiteral("First number has 2 divisors"));
        EXPECT_EQ(w.LbL_Teiler2->Caption(), QStringLiteral("Second number has 10 divisors"));
        EXPECT_EQ(w.Lbl_Summe->Caption(), QStringLiteral("375"));
        EXPECT_EQ(w.Lbl_Produkt->Caption(), QStringLiteral("2576"));
        // 7 / 368 = 0.0190217391..., rounded to eight decimals.
        EXPECT_EQ(w.Lbl_Quotient->Caption(), QStringLiteral("0.01902174"));
        EXPECT_EQ(w.Lbl_ggT->Caption(), QStringLiteral("1"));
        // With a common divisor of 1 the least common multiple equals the product, 7*368 = 2576.
        EXPECT_EQ(w.Lbl_kGV->Caption(), QStringLiteral("2576"));
        EXPECT_TRUE(w.Lbl_Summe->isVisibleTo(&w));
        EXPECT_TRUE(w.PrintMenu->Enabled());
        test::Snapshot(w, QStringLiteral("number-analysis-divisors"));
        test::Trigger(w, "Beispiel21");
        EXPECT_EQ(w.Lbl_ggT->Caption(), QStringLiteral("3"));
        EXPECT_EQ(w.Lbl_kGV->Caption(), QStringLiteral("78810"));
        // The closing zero is kept: the quotient has eight decimals here too. These results fit
        // 222 and 1065, as 222/1065 = 0.208450704... and 222*1065 = 3*78810.
        EXPECT_EQ(w.Lbl_Quotient->Caption(), QStringLiteral("0.20845070"));
        test::Trigger(w, "Beispiel31");
        EXPECT_EQ(w.PageControl1->ActivePageIndex(), 1);
        EXPECT_EQ(w.Lbl_Faktoren->Caption(), QStringLiteral("666 =  2*3*3*37"));
        EXPECT_TRUE(w.Lbl_Faktoren->isVisibleTo(&w));
        // Printing is offered for the divisors, not for the factors, so the menu is disabled when
        // the example changes the page.
        EXPECT_FALSE(w.PrintMenu->Enabled());
        test::Snapshot(w, QStringLiteral("number-analysis-factors"));
        const struct {
            const char* number;
            int message;
        } factorCases[] = {{"", 112}, {"0", 112}};
        // After a refusal the factors of the earlier example must not stay visible beside the new
        // input.
        for (const auto& c : factorCases) {
            test::MessageBoxScript boxes;
            w.Ed_Zahl->SetText(QString::fromLatin1(c.number));
            test::Click(w, "Btn_Berechnen");
            ASSERT_EQ(boxes.Shown().size(), 1u) << c.number;
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, c.message);
            EXPECT_FALSE(w.Lbl_Faktoren->isVisibleTo(&w));
        }
        // Both pages are calculated with the same button, so the page has to be changed before the
        // number pairs are tried.
        w.PageControl1->SetActivePageIndex(0);
        const struct {
            const char* a;
            const char* b;
            int message;
        } pairCases[] = {{"", "5", 112}, {"5", "", 112}, {"0", "5", 112}, {"9", "5", 113}};
        for (const auto& c : pairCases) {
            SCOPED_TRACE(c.a);
            // Fills the lists and the results anew for each pair, which gives the two checks at
            // the end of the loop something to compare with.
            test::Trigger(w, "Beispiel11");
            test::MessageBoxScript boxes;
            w.Ed_Von->SetText(QString::fromLatin1(c.a));
            w.Ed_Bis->SetText(QString::fromLatin1(c.b));
            test::Click(w, "Btn_Berechnen");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, c.message);
            // A refused pair empties the divisor list, while the sum keeps the caption from the
            // example, 7 + 368 = 375.
            EXPECT_EQ(w.Lb_Zahl_1->count(), 0);
            EXPECT_EQ(w.Lbl_Summe->Caption(), QStringLiteral("375"));
        }
    });
}

TEST_F(NumberTopicWindows, TheNumberAnalysisReportPrintsBothDivisorListsAndTheResults) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    const QString path = Pdf("analysis.pdf");
    Run<NumberAnalysisWindow>("M_Zahlanalyse", "Form81", gNumberAnalysisWindow, [&](NumberAnalysisWindow& w) {
        test::Trigger(w, "Beispiel11");
        test::PrintPreviewToPdf([&] { test::Trigger(w, "Ausdrucken1"); }, path, QStringLiteral("preview-analysis"));
    });
    const QStringList lines = test::PdfPageLines(path, 1);
    // The two divisor lists stand side by side: "7 2" is the second divisor of each number. From
    // the third row on 7 has no more divisors, so the line holds those of 368 alone.
    test::ExpectInOrder(lines, {"Number analysis", "Number 1: 7 Number 2: 368",
                                "Divisors of 1. number Divisors of 2. number", "1 1", "7 2", "4", "8", "16", "23",
                                "46", "92", "184", "368", "Sum; 375", "Product: 2576", "Quotient: 0.01902174",
                                "G.C.D: 1", "L.C.M: 2576"});
}

TEST_F(NumberTopicWindows, NumberTypeExamplesConversionsAndTheirReport) {
    // Asked once at the start but acted on at the end, so the conversions are checked even where
    // the PDF cannot be read.
    const bool pdf = test::HavePdfToText();
    const QString path = Pdf("types.pdf");
    Run<NumberTypesWindow>("M_Zahlentypen", "Form84", gNumberTypesWindow, [&](NumberTypesWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Conversion of number types"));
        EXPECT_TRUE(w.Rb_Dezi->Checked());
        // Reads the five fields afresh on each call, in the order decimal, hexadecimal, binary,
        // octal, Roman, which the expected lists below follow.
        const auto fields = [&w] {
            return QStringList{Trim(w.Ed_Dezi->Text()), Trim(w.Ed_Hex->Text()), Trim(w.Ed_Bin->Text()),
                               Trim(w.Ed_Okt->Text()), Trim(w.Ed_Roem->Text())};
        };
        test::Trigger(w, "Beispiel11");
        // 4D4 is 4*256 + 13*16 + 4 = 1236, and octal 2324 is 2*512 + 3*64 + 2*8 + 4 = 1236.
        EXPECT_EQ(fields(), (QStringList{"1236", "4D4", "10011010100", "2324", "MCCXXXVI"}));
        test::Trigger(w, "Beispiel21");
        EXPECT_TRUE(w.Rb_Hex->Checked());
        // Here the hexadecimal field is the source: 1EF is 256 + 14*16 + 15 = 495.
        EXPECT_EQ(fields(), (QStringList{"495", "1EF", "111101111", "757", "CDXCV"}));
        // the largest value shows all its binary digits, 3888 all its Roman letters
        w.Rb_Hex->SetChecked(true);
        w.Ed_Hex->SetText(QStringLiteral("7FFFFFFF"));
        test::Click(w, "Btn_Berechnen");
        // 2^31 - 1 has 31 binary ones. No Roman number is given for it, so that field shows
        // dashes.
        EXPECT_EQ(fields(),
                  (QStringList{"2147483647", "7FFFFFFF", "1111111111111111111111111111111", "17777777777", "---------"}));
        // The checked button decides which field is converted, so it is changed before the click.
        w.Rb_Dezi->SetChecked(true);
        w.Ed_Dezi->SetText(QStringLiteral("3888"));
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(Trim(w.Ed_Roem->Text()), QStringLiteral("MMMDCCCLXXXVIII"));
        // a letter typed into the decimal field is refused by its mask
        w.Ed_Dezi->SetText(QString());
        // Focus and cursor position are set first, so that the typed keys arrive at the start of
        // the emptied field.
        w.Ed_Dezi->setFocus();
        w.Ed_Dezi->setCursorPosition(0);
        QTest::keyClicks(w.Ed_Dezi, QStringLiteral("12a"));
        EXPECT_EQ(Trim(w.Ed_Dezi->Text()), QStringLiteral("12"));
        // typing in a field makes it the source
        w.Ed_Roem->setFocus();
        // Focus alone is enough, as no key is sent here; the pending events are handled before the
        // button is checked.
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.Rb_Roem->Checked());
        {
            test::MessageBoxScript boxes;
            w.Rb_Okt->SetChecked(true);
            // 9 is not an octal digit, so the conversion is refused.
            w.Ed_Okt->SetText(QStringLiteral("19"));
            test::Click(w, "Btn_Berechnen");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].Text.trimmed(), QStringLiteral("With this input value no octal number is defined !"));
            // The refused input stays in its field, the decimal, hexadecimal and binary fields are
            // emptied, and the Roman field still shows the 3888 from before.
            EXPECT_EQ(fields(), (QStringList{"", "", "", "19", "MMMDCCCLXXXVIII"}));
        }
        // Brings back the values of 1236, which the report below expects, after the refusal has
        // emptied three fields.
        test::Trigger(w, "Beispiel11");
        test::Snapshot(w, QStringLiteral("number-types"));
        if (pdf) test::PrintPreviewToPdf([&] { test::Trigger(w, "Drucken1"); }, path, QStringLiteral("preview-types"));
    });
    if (!pdf) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    test::ExpectInOrder(test::PdfPageLines(path, 1),
                        {"Conversion of number types", "Decimal: 1236", "Hexadecimal: 4D4", "Binary: 10011010100",
                         "Octal: 2324", "Roman number: MCCXXXVI"});
}

}  // namespace
}  // namespace kv
