// The "Annual interest calculation" window and its results window, driven
// from the main menu with a decimal comma and "." between day and month: the
// three examples (day counts from the calendar), the messages in the order
// of their checks, the entry fields, the ".zin" files (written, read back,
// refused when damaged) and the print preview of the results.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "../../app/MainWindowFixture.h"
#include "../../platform/print/PdfPages.h"
#include "../../reports/ReportFormFixture.h"
#include "platform/base/FormatSettings.h"
#include "core/forms/NumberFieldText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskEdit.h"
#include "support/BaseScripts.h"
#include "support/DialogScript.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/numbers/AnnualInterestWindow.h"
#include "topics/numbers/AnnualInterestResultsWindow.h"

namespace kv {
namespace {

// Tests pass a script to Run, which opens the window from the main menu, runs the script and
// closes the window again. Widgets are gone once Run returns, so scripts check them on the spot or
// copy values out, while the text of the results windows is kept in `results`.
class AnnualInterestWindowTest : public test::MainWindowTest {
protected:
    // The separator is set after the base class has prepared itself but before Start, so that the
    // main window already starts with it.
    void SetUp() override {
        MainWindowTest::SetUp();
        FormatSettings.DateSeparator = u'.';
        Start(false);
    }
    // FormatSettings outlives the test, so the old separator is put back for the tests that
    // follow. The base class tears down first, still under the separator the test ran with.
    void TearDown() override {
        MainWindowTest::TearDown();
        FormatSettings.DateSeparator = previousDateSeparator_;
    }
    // Opens the window and runs `script` in it; `results` holds the lines of
    // every results window the script opened.
    void Run(const std::function<void(AnnualInterestWindow&)>& script, int resultWindows = 0) {
        // Expectations are queued in the order in which the windows appear: Form225 first, then
        // one Form226 for each results window that the script opens from inside it.
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form225"), [&](Form& form) {
            auto& window = static_cast<AnnualInterestWindow&>(form);
            // Qt gives keyboard focus only within the active window, and the entries react to
            // gaining and losing focus. Without the activation and the event round, clicks and
            // setFocus in the scripts would not set off that behaviour reliably.
            QApplication::setActiveWindow(&window);
            QCoreApplication::processEvents();
            form.Repaint();
            script(window);
            // Closes the window so that the Trigger call below can return. It also runs after an
            // ASSERT has failed in the script, because that leaves just the script's own lambda.
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        for (int k = 0; k < resultWindows; ++k)
            modal.Expect(QStringLiteral("Form226"), [&](Form& form) {
                auto& window = static_cast<AnnualInterestResultsWindow&>(form);
                // Taken before onResults runs, so the text is recorded whatever that callback does
                // to the window.
                results.push_back(window.Memo1->Lines().ToStringList().join(u'\n').toStdString());
                if (onResults) onResults(window);
                QTest::keyClick(&window, Qt::Key_Escape);
            });
        test::Trigger(*gMainWindow, "M_Jahreszinsen");
        std::vector<QString> expected{QStringLiteral("Form225")};
        for (int k = 0; k < resultWindows; ++k) expected.push_back(QStringLiteral("Form226"));
        // Compares order and number: a calculation that ended in a message instead of results, or
        // one results window too many, shows up here.
        EXPECT_EQ(modal.Shown(), expected);
        // The checks below need the closed windows to be really destroyed, which a deferred delete
        // does not do until it is processed.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gAnnualInterestWindow, nullptr);
        EXPECT_EQ(gAnnualInterestResultsWindow, nullptr);
        EXPECT_EQ(AnnualInterestResults, nullptr);
        EXPECT_EQ(InterestFileLinesRead, nullptr);
    }
    // Builds the expected memo text: the rate line, two empty lines, then the given lines, joined
    // in the same way as the texts in `results`.
    static std::string Report(const char* rate, std::initializer_list<const char*> lines) {
        QStringList all = {QStringLiteral("Interest rate: ") + QString::fromLatin1(rate) + u'%', QString(), QString()};
        for (const char* l : lines) all << QString::fromLatin1(l);
        return all.join(u'\n').toStdString();
    }
    // `row` counts from 1, the arrays from 0. The clicks enter the fields as a user would, and
    // moving the focus to Ed_Zins at the end makes the amount field finish its entry: "100"
    // becomes "100,00", and an amount left empty ends up without text.
    static void Fill(AnnualInterestWindow& form, int row, const char* date, const char* amount) {
        MaskEdit* x = form.Ed_X[static_cast<std::size_t>(row - 1)];
        MaskEdit* y = form.Ed_Y[static_cast<std::size_t>(row - 1)];
        QTest::mouseClick(x, Qt::LeftButton);
        x->SetText(QString::fromLatin1(date));
        QTest::mouseClick(y, Qt::LeftButton);
        y->SetText(QString::fromLatin1(amount));
        form.Ed_Zins->setFocus();
    }
    // Grows with each results window and is not cleared by Run; a test that calls Run repeatedly
    // has to clear it itself.
    std::vector<std::string> results;
    // Optional; has to be set before Run, which calls it while the results window is still open.
    std::function<void(AnnualInterestResultsWindow&)> onResults;
    test::ScopedDecimalSeparator comma_{u','};
    // Initialised when the fixture is constructed, thus before SetUp overwrites the setting.
    QChar previousDateSeparator_ = FormatSettings.DateSeparator;
};

TEST_F(AnnualInterestWindowTest, OpensWithTheRate10AndEmptyEntries) {
    Run([&](AnnualInterestWindow& form) {
        EXPECT_EQ(form.Caption(), QStringLiteral("Annual interest calculation"));
        EXPECT_EQ(Panel(1), QStringLiteral(" Annual interest calculation"));
        EXPECT_EQ(Trim(form.Ed_Zins->Text()), QStringLiteral("10,00"));
        // An entry without a mask gives a truly empty text; the blanks and separator of a mask
        // would show up here.
        for (MaskEdit* e : form.Ed_X) EXPECT_EQ(e->Text(), QString());
        for (MaskEdit* e : form.Ed_Y) EXPECT_FALSE(e->IsMasked());
        EXPECT_FALSE(form.Lbl_Jahreszins->Visible());
        // The list exists while the window is open, and Run checks that it is gone after closing.
        ASSERT_NE(InterestFileLinesRead, nullptr);
        test::Snapshot(form, QStringLiteral("annual-empty"));
    });
}

TEST_F(AnnualInterestWindowTest, TheThreeExamples) {
    // Declared outside the script because the label they are read from no longer exists when they
    // are compared.
    QString label1, label2, label3;
    Run(
        [&](AnnualInterestWindow& form) {
            // The example also calculates, and its results window is opened and closed before
            // Trigger returns. The label read next therefore belongs to this example.
            test::Trigger(form, "Beispiele11");
            label1 = form.Lbl_Jahreszins->Caption();
            test::Trigger(form, "Beispiele21");
            label2 = form.Lbl_Jahreszins->Caption();
            test::Trigger(form, "Beispiele31");
            label3 = form.Lbl_Jahreszins->Caption();
            EXPECT_TRUE(form.Lbl_Jahreszins->Visible());
            // Index 6 is the seventh and last row of the example; the row after it must be empty,
            // with nothing left from before.
            EXPECT_EQ(Trim(form.Ed_X[6]->Text()), QStringLiteral("12.12"));
            EXPECT_EQ(Trim(form.Ed_Y[6]->Text()), QStringLiteral("50,00"));
            EXPECT_EQ(form.Ed_X[7]->Text(), QString());
            test::Snapshot(form, QStringLiteral("annual-example3"));
        },
        3);
    ASSERT_EQ(results.size(), 3u);
    // Days are counted from the calendar but divided by a year of 360: 100 * 10% * 364 / 360 =
    // 10,11. The first day is not counted, hence 364 and not 365.
    EXPECT_EQ(results[0], Report("10,00", {"From 01.01 to 31.12  (Sum of days: 364)", "Capital:  100,00 PDS",
                                           "Interest:  10,11 PDS", "", "", "Interest per year: 10,11 PDS"}));
    // Each amount is the capital from its own date up to the next one, and the last runs to 31.12:
    // 100 * 10% * 35 / 360 = 0,97 and 200 * 10% * 270 / 360 = 15,00, together 15,97.
    EXPECT_EQ(results[1], Report("10,00", {"From 01.03 to 05.04  (Sum of days: 35)", "Capital:  100,00 PDS",
                                           "Interest:  0,97 PDS", "", "From 05.04 to 31.12  (Sum of days: 270)",
                                           "Capital:  200,00 PDS", "Interest:  15,00 PDS", "", "",
                                           "Interest per year: 15,97 PDS"}));
    const char* periods[][4] = {{"07.02", "29.03", "50", "1,39"},  {"29.03", "30.04", "32", "2,67"},
                                {"30.04", "07.05", "7", "0,39"},   {"07.05", "09.07", "63", "7,70"},
                                {"09.07", "01.10", "84", "20,53"}, {"01.10", "12.12", "72", "6,00"},
                                {"12.12", "31.12", "19", "0,26"}};
    // The amounts as entered, not running totals. The fifth period, for example, gives 880 * 10% *
    // 84 / 360 = 20,53.
    const char* capitals[] = {"100,00", "300,00", "200,00", "440,00", "880,00", "300,00", "50,00"};
    QStringList third = {QStringLiteral("Interest rate: 10,00%"), QString(), QString()};
    for (int k = 0; k < 7; ++k)
        third << QStringLiteral("From %1 to %2  (Sum of days: %3)").arg(periods[k][0], periods[k][1], periods[k][2])
              << QStringLiteral("Capital:  %1 PDS").arg(capitals[k])
              << QStringLiteral("Interest:  %1 PDS").arg(periods[k][3]) << QString();
    // The empty line added here follows the one that ends the last period, so two empty lines
    // stand before the sum.
    third << QString() << QStringLiteral("Interest per year: 38,94 PDS");
    EXPECT_EQ(results[2], third.join(u'\n').toStdString());
    EXPECT_EQ(label1, QStringLiteral("10,11"));
    EXPECT_EQ(label2, QStringLiteral("15,97"));
    EXPECT_EQ(label3, QStringLiteral("38,94"));
    EXPECT_TRUE(boxes.Shown().empty());
}

// A locale that writes dates with blanks ("07 02 1999") or another mark: the
// entries take "." in place of a blank, which stripping the blanks would
// lose, and the locale's own mark otherwise.
TEST_F(AnnualInterestWindowTest, DatesOfLocalesWithOtherSeparators) {
    for (const auto& [locale, shown] : {std::pair{u' ', "01.03"}, std::pair{u'/', "01/03"}, std::pair{u'-', "01-03"}}) {
        SCOPED_TRACE(shown);
        // Changed after the main window has started but before Run opens the calculation window.
        // TearDown puts the original value back.
        FormatSettings.DateSeparator = locale;
        results.clear();
        QString entry;
        Run(
            [&](AnnualInterestWindow& form) {
                test::Trigger(form, "Beispiele21");
                entry = Trim(form.Ed_X[0]->Text());
                // The same interest as under "." proves that the dates were read back correctly
                // with the other mark, not merely displayed with it.
                EXPECT_EQ(form.Lbl_Jahreszins->Caption(), QStringLiteral("15,97"));
            },
            1);
        EXPECT_EQ(entry, QString::fromLatin1(shown));
        ASSERT_EQ(results.size(), 1u);
        EXPECT_NE(results[0].find(std::string("From ") + shown), std::string::npos) << results[0];
        EXPECT_TRUE(boxes.Shown().empty());
    }
}

TEST_F(AnnualInterestWindowTest, MessagesInTheOrderOfTheirChecks) {
    // Run is told to expect no results window, so every calculation in this script has to stop at
    // a message.
    Run([&](AnnualInterestWindow& form) {
        const auto calculate = [&] {
            const std::size_t before = boxes.Shown().size();
            test::Click(form, "Btn_Berechnen");
            // Exactly one more box for each click: the checks stop at the first failure instead of
            // reporting them all.
            EXPECT_EQ(boxes.Shown().size(), before + 1);
            EXPECT_FALSE(form.Lbl_Jahreszins->Visible());
            return boxes.Shown().back();
        };
        // Rate 0 comes first, even with nothing entered.
        test::SetText(form, "Ed_Zins", QStringLiteral("0"));
        EXPECT_EQ(calculate().CatalogueIndex, 210);
        test::SetText(form, "Ed_Zins", QStringLiteral("10"));
        EXPECT_EQ(calculate().CatalogueIndex, 211);
        // A date in row 1, its amount in row 2.
        Fill(form, 1, "01.01", "");
        // Both rows are half filled, so the number of dates equals the number of amounts and only
        // a comparison row by row finds the mismatch.
        Fill(form, 2, "", "100");
        EXPECT_EQ(Trim(form.Ed_Y[1]->Text()), QStringLiteral("100,00"));
        EXPECT_EQ(form.Ed_Y[0]->Text(), QString());   // left empty: no mask, no text
        const MessageBoxRequest unpaired = calculate();
        EXPECT_EQ(unpaired.CatalogueIndex, 212);
        EXPECT_EQ(unpaired.Type, MsgDlgType::Error);
        Fill(form, 1, "05.05", "1");
        Fill(form, 2, "04.05", "1");
        Fill(form, 3, "06.05", "1");
        // The dates now run 05.05, 04.05, 06.05: all valid and paired, but the second lies before
        // the first.
        EXPECT_EQ(calculate().CatalogueIndex, 209);
        // 29 February of a year of 365 days.
        Fill(form, 2, "29.02", "1");
        // With row 1 still at 05.05, 29.02 would also be out of order. Moving it to 01.01 leaves
        // the invalid date as the sole reason for a message.
        Fill(form, 1, "01.01", "1");
        const MessageBoxRequest date = calculate();
        // This message carries -1 instead of a catalogue number, so it is identified by its text.
        EXPECT_EQ(date.CatalogueIndex, -1);
        EXPECT_EQ(date.Text, QStringLiteral("'29.02' is not a valid date"));
        // Nothing entered is lost.
        EXPECT_EQ(Trim(form.Ed_X[2]->Text()), QStringLiteral("06.05"));
        EXPECT_EQ(Trim(form.Ed_Y[2]->Text()), QStringLiteral("1,00"));
        // A date entry left with nothing in it loses its mask.
        QTest::mouseClick(form.Ed_X[9], Qt::LeftButton);
        EXPECT_TRUE(form.Ed_X[9]->IsMasked());
        form.Ed_Zins->setFocus();
        EXPECT_FALSE(form.Ed_X[9]->IsMasked());
        EXPECT_EQ(form.Ed_X[9]->Text(), QString());
    });
}

TEST_F(AnnualInterestWindowTest, DeleteEmptiesTheEntriesAndKeepsTheRate) {
    Run(
        [&](AnnualInterestWindow& form) {
            QTest::mouseClick(form.Ed_Zins, Qt::LeftButton);   // selects the whole text
            QTest::keyClicks(form.Ed_Zins, QStringLiteral("   4,5"));
            QTest::mouseClick(form.Ed_X[0], Qt::LeftButton);   // leaving the rate aligns it
            // The example fills in dates and amounts but leaves the rate alone, which is why the
            // report at the end starts with 4,50% and not 10,00%.
            test::Trigger(form, "Beispiele21");
            test::Click(form, "Btn_Loeschen");
            for (MaskEdit* e : form.Ed_X) EXPECT_EQ(e->Text(), QString());
            for (MaskEdit* e : form.Ed_Y) EXPECT_EQ(e->Text(), QString());
            EXPECT_FALSE(form.Lbl_Jahreszins->Visible());
            EXPECT_EQ(Trim(form.Ed_Zins->Text()), QStringLiteral("4,50"));
        },
        1);
    ASSERT_EQ(results.size(), 1u);
    // The first 20 characters are precisely the rate line's text; the periods below it are not of
    // interest here.
    EXPECT_EQ(results[0].substr(0, 20), "Interest rate: 4,50%");
}

TEST_F(AnnualInterestWindowTest, SavesAndOpensTheEntries) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("example3.zin"));
    test::DialogScript dialogs;
    // Answers in the order in which the dialogs appear: the first save writes the file, the second
    // names the same file again, the first open is cancelled and the second reads the file.
    dialogs.Save(path).Save(path).Cancel().Open(path);
    boxes.Answer(mrNo);
    Run(
        [&](AnnualInterestWindow& form) {
            test::Trigger(form, "Beispiele31");
            test::Trigger(form, "Speichern1");
            // Saving again asks first; No leaves the file as it is.
            test::Click(form, "Btn_Loeschen");
            // The entries are empty by now, so if the answer No were ignored, the file would be
            // overwritten with blanks and the byte comparison at the end would fail.
            test::Trigger(form, "Speichern1");
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 26);
            // Cancelling the open dialog leaves the entries alone.
            Fill(form, 1, "03.03", "7");
            test::Trigger(form, "ffnen1");
            EXPECT_EQ(Trim(form.Ed_X[0]->Text()), QStringLiteral("03.03"));
            // A rate unlike the one in force at saving: it still stands after the file has been
            // read, which shows that opening a file leaves the rate alone.
            test::SetText(form, "Ed_Zins", QStringLiteral("3,00"));
            test::Trigger(form, "ffnen1");
            const char* dates[] = {"07.02", "29.03", "30.04", "07.05", "09.07", "01.10", "12.12"};
            const char* amounts[] = {"100,00", "300,00", "200,00", "440,00", "880,00", "300,00", "50,00"};
            for (int r = 0; r < 7; ++r) {
                EXPECT_EQ(Trim(form.Ed_X[std::size_t(r)]->Text()), QString::fromLatin1(dates[r]));
                EXPECT_EQ(Trim(form.Ed_Y[std::size_t(r)]->Text()), QString::fromLatin1(amounts[r]));
            }
            EXPECT_EQ(form.Ed_X[7]->Text(), QString());
            EXPECT_EQ(StripBlanks(form.Ed_Zins->Text()), QStringLiteral("3,00"));
        },
        1);
    EXPECT_EQ(dialogs.ShownDialogs().size(), 4u);
    EXPECT_EQ(dialogs.ShownDialogs()[0].Title, QStringLiteral("Save file"));
    EXPECT_EQ(dialogs.ShownDialogs()[0].Filter, QStringLiteral("Files *.zin|*.zin"));
    EXPECT_EQ(dialogs.ShownDialogs()[3].Title, QStringLiteral("Open file"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Date and amount alternate, one to a line with CR LF, in the form the entries show them.
    // Reading in binary mode keeps the line ends visible to the comparison.
    QByteArray expected = "07.02\r\n100,00\r\n29.03\r\n300,00\r\n30.04\r\n200,00\r\n07.05\r\n440,00\r\n09.07\r\n"
                          "880,00\r\n01.10\r\n300,00\r\n12.12\r\n50,00\r\n";
    // The file covers all 30 rows, or 60 lines. Seven filled rows take 14 of them, and the other
    // 46 hold a single blank for each empty entry.
    for (int k = 0; k < 46; ++k) expected += " \r\n";
    EXPECT_EQ(bytes, expected);
}

TEST_F(AnnualInterestWindowTest, ADamagedFileIsRefusedWithAMessage) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("damaged.zin"));
    {
        // The inner scope destroys the QFile, which flushes and closes it before the window reads
        // the path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The first pair is valid on purpose: a reader that filled the rows as it went along would
        // already have replaced 03.03 and 7,00 in row 1 before reaching the bad line.
        file.write("07.02\r\n100,00\r\nnot a date\r\n5\r\n");
    }
    test::DialogScript dialogs;
    dialogs.Open(path);
    Run([&](AnnualInterestWindow& form) {
        Fill(form, 1, "03.03", "7");
        test::Trigger(form, "ffnen1");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].Text, QStringLiteral("File ") + path + QStringLiteral(" is missing or damaged !"));
        EXPECT_EQ(Trim(form.Ed_X[0]->Text()), QStringLiteral("03.03"));
        EXPECT_EQ(Trim(form.Ed_Y[0]->Text()), QStringLiteral("7,00"));
        EXPECT_EQ(form.Ed_X[1]->Text(), QString());
    });
}

TEST_F(AnnualInterestWindowTest, TheResultsPrintToThePreview) {
    test::PreviewCapture capture;
    onResults = [](AnnualInterestResultsWindow& window) {
        EXPECT_EQ(window.Caption(), QStringLiteral("Results annual interest calculation"));
        EXPECT_FALSE(window.Hilfe1->Visible());
        test::Snapshot(window, QStringLiteral("annual-results"));
        MenuItem* print = window.findChild<MenuItem*>(QStringLiteral("Drucken1"));
        ASSERT_NE(print, nullptr);
        EXPECT_TRUE(print->Enabled());
        test::Trigger(window, "Drucken1");
    };
    Run([&](AnnualInterestWindow& form) { test::Trigger(form, "Beispiele21"); }, 1);
    ASSERT_EQ(capture.documents.size(), 1u);
    EXPECT_EQ(capture.reports[0], QStringLiteral("Rep_1"));
    const ReportDocument& doc = capture.documents[0];
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel1")), QStringList{QStringLiteral("Annual interest calculation")});
    const QStringList cells = doc.TextsOf(QStringLiteral("QRLabel2"));
    // One cell for each memo line, empty ones included: the rate, two empty lines, three lines and
    // an empty one for each of the two periods, another empty line and the sum make 13. Index 3 is
    // thus the first period.
    ASSERT_EQ(cells.size(), 13);
    EXPECT_EQ(cells.at(0), QStringLiteral(" Interest rate: 10,00%"));
    EXPECT_EQ(cells.at(3), QStringLiteral(" From 01.03 to 05.04  (Sum of days: 35)"));
    EXPECT_EQ(cells.back(), QStringLiteral(" Interest per year: 15,97 PDS"));
    // These labels of the report must leave no text on the page.
    for (const char* other : {"QRLabel4", "QRLabel5", "QRLabel7", "QRLabel31", "QRLabel35"})
        EXPECT_TRUE(doc.TextsOf(QString::fromLatin1(other)).isEmpty()) << other;
}

TEST_F(AnnualInterestWindowTest, TheResultsPrintToPdf) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("annual.pdf"));
    test::PreviewShown shown;
    onResults = [&](AnnualInterestResultsWindow& window) {
        shown = test::PrintPreviewToPdf([&] { test::Trigger(window, "Drucken1"); }, path,
                                        QStringLiteral("preview-annual"));
    };
    Run([&](AnnualInterestWindow& form) { test::Trigger(form, "Beispiele21"); }, 1);
    EXPECT_EQ(shown.Windows, 1);
    ASSERT_EQ(test::PdfPageCount(path), 1);
    // The text read from the PDF has neither the empty lines nor the double blanks of the memo, so
    // ten lines remain, including the title and the page footer.
    const QStringList expected = {
        QStringLiteral("Annual interest calculation"),
        QStringLiteral("Interest rate: 10,00%"),
        QStringLiteral("From 01.03 to 05.04 (Sum of days: 35)"),
        QStringLiteral("Capital: 100,00 PDS"),
        QStringLiteral("Interest: 0,97 PDS"),
        QStringLiteral("From 05.04 to 31.12 (Sum of days: 270)"),
        QStringLiteral("Capital: 200,00 PDS"),
        QStringLiteral("Interest: 15,00 PDS"),
        QStringLiteral("Interest per year: 15,97 PDS"),
        QStringLiteral("Page : 1"),
    };
    EXPECT_EQ(test::PdfPageLines(path, 1).join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

TEST_F(AnnualInterestWindowTest, HelpAndTheEnterKey) {
    test::HelpRecorder help;
    Run([&](AnnualInterestWindow& form) {
        test::Trigger(form, "Hilfe1");
        form.Ed_X[0]->setFocus();
        QTest::keyClick(form.Ed_X[0], Qt::Key_Return);
        // Enter goes from a date to the amount in the same row.
        EXPECT_EQ(QApplication::focusWidget(), form.Ed_Y[0]);
        // The last amount leads back to the first date.
        form.Ed_Y[29]->setFocus();
        QTest::keyClick(form.Ed_Y[29], Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), form.Ed_X[0]);
    });
    ASSERT_EQ(help.Requests().size(), 1u);
    EXPECT_EQ(help.Requests()[0].Context, 7810);
}

}  // namespace
}  // namespace kv
