// The "Determinants" window opened from the main menu: its start grid, the
// examples, determinants of orders 2 to 10 against hand calculations, its
// .ldt files with the last file put back when the open dialog is cancelled,
// damaged files refused, both decimal separators, and its printout.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <ostream>

#include "../../app/MainWindowFixture.h"
#include "../../platform/print/PdfPages.h"
#include "../../reports/ReportFormFixture.h"
#include "core/files/ListFiles.h"
#include "platform/print/report/Report.h"
#include "platform/print/report/ReportDocument.h"
#include "platform/ui/Controls.h"
#include "support/DialogScript.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/algebra/PrintColumns.h"
#include "topics/algebra/DeterminantsWindow.h"

// Runs the modal window from inside a script: WithWindow queues a handler for the form, triggers
// the menu command, and the handler passes the open window to the test's steps before it closes
// it. Enter fills the grid, Load answers the open dialog, and Lines reads a written file back for
// comparison. Values are compared as exact caption and cell text, so blanks, decimals and sign
// count. Message boxes gather in the fixture's boxes over a whole test, which is why several tests
// check them only after the window has closed.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

using Rows = std::vector<std::vector<double>>;

// Seven positions for the whole part with its sign, then the point and six decimals. A minus sign
// takes one of the blanks, so -3 becomes five blanks and "-3.000000".
const QString kZero = QStringLiteral("      0.000000");

// Gives each test a running main window and the helpers to drive the form. The helpers name
// controls and menu items by their object names, so renaming one in the form breaks the tests at
// run time, not when they are compiled.
class DeterminantsWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // Opens the form by its menu command, runs the steps while it is modal and then checks that it
    // is gone. An ASSERT inside the steps leaves only that lambda, so the window is still closed
    // and the test goes on after this call.
    void WithWindow(const std::function<void(DeterminantsWindow&)>& steps) {
        test::ModalScript modal;
        // The handler must be queued before the menu command, because the command does not return
        // until the modal window has closed.
        modal.Expect(QStringLiteral("Form82"), [&](Form& form) {
            steps(static_cast<DeterminantsWindow&>(form));
            // The steps may have closed the window themselves. The global pointer is then null and
            // there is no button left to click.
            if (gDeterminantsWindow) test::Click(*gDeterminantsWindow, "Btn_Fertig");
        });
        test::Trigger(*gMainWindow, "M_Determinanten");
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form82")});
        // Deletions that were put off to the event loop are carried out here, so that the null
        // check below sees the final state and the next opening starts with a new window.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gDeterminantsWindow, nullptr);
    }
    // Takes a square matrix whose order lies within the spin box range of 2 to 10. The numbers are
    // written with a decimal point whatever the locale, so the helper fits only tests that run
    // with the point.
    static void Enter(DeterminantsWindow& w, const Rows& rows) {
        const int n = static_cast<int>(rows.size());
        // The order has to come first: changing it empties the grid, and cells written earlier
        // would be lost.
        w.Sp_Anz_Unbekannt->SetValue(n);
        // The grid is addressed column first and counts from 1, since row 0 and column 0 hold the
        // headings. The entry rows[0][1] therefore goes to SetCells(2, 1).
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                w.StGd_Det->SetCells(j, i, QString::number(rows[std::size_t(i - 1)][std::size_t(j - 1)], 'g', 10));
    }
    // True only if all three labels show; a false result proves no more than that one of them is
    // hidden. isVisibleTo asks for the state relative to the window, so it does not depend on the
    // window itself being on screen.
    static bool ResultShown(const DeterminantsWindow& w) {
        return w.Lbl_Det_Text->isVisibleTo(&w) && w.Lbl_Det_Text_2->isVisibleTo(&w) && w.Lbl_Wert->isVisibleTo(&w);
    }
    QString Path(const char* name) const { return folder.Path() + QStringLiteral("/Files/") + QLatin1String(name); }
    // A file that cannot be read is recorded as a failure but does not stop the test; the caller
    // then gets whatever lines there are.
    static QStringList Lines(const QString& path) {
        QStringList lines;
        EXPECT_TRUE(LoadListFileQuiet(path, lines)) << path.toStdString();
        return lines;
    }
    // An empty path stands for pressing Cancel. The script must be alive while the menu command
    // runs, because the dialog opens and is answered within that call.
    static void Load(DeterminantsWindow& w, const QString& path) {
        test::DialogScript dialogs;
        if (path.isEmpty()) dialogs.Cancel();
        else dialogs.Open(path);
        test::Trigger(w, "Laden1");
    }
};

TEST_F(DeterminantsWindowTest, OpensWithAThreeByThreeGridOfZerosAndNoResult) {
    QString status;
    WithWindow([&](DeterminantsWindow& w) {
        w.Repaint();
        // The panel text is taken after a repaint and while the window is still open; it is
        // compared only once the window has closed.
        status = Panel(1);
        EXPECT_EQ(w.Caption(), QStringLiteral("Determinants"));
        EXPECT_EQ(w.HelpContext, 7500);
        EXPECT_EQ(w.DeterminantOrder, 3);
        // Order 3 needs four rows and four columns, one of each for the headings.
        EXPECT_EQ(w.StGd_Det->RowCount(), 4);
        EXPECT_EQ(w.StGd_Det->ColCount(), 4);
        for (int k = 1; k <= 3; ++k) {
            // Row 0 holds the column headings " a 1" to " a 3", and column 0 holds the plain row
            // numbers.
            EXPECT_EQ(w.StGd_Det->Cells(k, 0), QStringLiteral(" a ") + QString::number(k));
            EXPECT_EQ(w.StGd_Det->Cells(0, k), QString::number(k));
            for (int j = 1; j <= 3; ++j) EXPECT_EQ(w.StGd_Det->Cells(j, k), kZero);
        }
        EXPECT_FALSE(ResultShown(w));
        EXPECT_EQ(w.Sp_Anz_Unbekannt->MinValue(), 2);
        EXPECT_EQ(w.Sp_Anz_Unbekannt->MaxValue(), 10);
        test::Click(w, "Btn_Berechnen");
        EXPECT_TRUE(ResultShown(w));
        // The value is shown without padding or trailing decimals, unlike the cells, so a zero
        // matrix gives just "0".
        EXPECT_EQ(w.Lbl_Wert->Caption(), QStringLiteral("0"));
        // A new order empties the grid and hides the result.
        w.StGd_Det->SetCells(1, 1, QStringLiteral("4"));
        w.Sp_Anz_Unbekannt->SetValue(10);
        EXPECT_EQ(w.DeterminantOrder, 10);
        EXPECT_EQ(w.StGd_Det->RowCount(), 11);
        EXPECT_EQ(w.StGd_Det->Cells(10, 0), QStringLiteral(" a 10"));
        EXPECT_EQ(w.StGd_Det->Cells(1, 1), kZero);
        EXPECT_EQ(w.StGd_Det->Cells(10, 10), kZero);
        EXPECT_FALSE(ResultShown(w));
        test::Snapshot(w, "start");
    });
    EXPECT_EQ(status, QStringLiteral(" Determinants"));
}

TEST_F(DeterminantsWindowTest, TheExamplesShowTheirValues) {
    WithWindow([&](DeterminantsWindow& w) {
        // Starting from order 5 proves that the example sets its own order and does not merely
        // fill the grid it finds.
        w.Sp_Anz_Unbekannt->SetValue(5);
        test::Trigger(w, "Beispiell11");
        EXPECT_EQ(w.Sp_Anz_Unbekannt->Value(), 3);
        EXPECT_EQ(w.StGd_Det->Cells(1, 1), QStringLiteral("     -3.000000"));
        EXPECT_EQ(w.StGd_Det->Cells(3, 3), QStringLiteral("      5.000000"));
        EXPECT_TRUE(ResultShown(w));
        // With the rows -3 -1 -4, 3 3 2 and 4 3 5: -3*(15-6) + 1*(15-8) - 4*(9-12) = -27 + 7 + 12
        // = -8. The example calculates at once, without a click on the button.
        EXPECT_EQ(w.Lbl_Wert->Caption(), QStringLiteral("-8"));
        test::Snapshot(w, "example1");
        test::Trigger(w, "Beispiel21");
        EXPECT_EQ(w.StGd_Det->RowCount(), 3);
        EXPECT_EQ(w.StGd_Det->Cells(2, 2), QStringLiteral("     -2.000000"));
        // The rows are 2 -1 and 3 -2, so the value is 2*(-2) - (-1)*3 = -1.
        EXPECT_EQ(w.Lbl_Wert->Caption(), QStringLiteral("-1"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(DeterminantsWindowTest, ValuesOfOrdersTwoToTenAgainstHandCalculations) {
    // Has 2 on the diagonal and -1 beside it. Expanding gives D(n) = 2*D(n-1) - D(n-2) with D(1) =
    // 2 and D(2) = 3, hence D(n) = n + 1: 8 for order 7 and 11 for order 10.
    auto tridiagonal = [](int n) {
        Rows rows(std::size_t(n), std::vector<double>(std::size_t(n), 0.0));
        for (int i = 0; i < n; ++i) {
            rows[std::size_t(i)][std::size_t(i)] = 2;
            if (i > 0) rows[std::size_t(i)][std::size_t(i - 1)] = -1;
            if (i + 1 < n) rows[std::size_t(i)][std::size_t(i + 1)] = -1;
        }
        return rows;
    };
    // Rows swapped in pairs until the first column's nonzero entry is last.
    auto shifted = [](int n) {
        Rows rows(std::size_t(n), std::vector<double>(std::size_t(n), 0.0));
        // Row i holds i + 1 one column to the right of the diagonal, and the last row wraps round
        // to column 0. For n = 6 the only entry of the first column is the 6 in the last row, so
        // elimination cannot start without exchanging rows.
        for (int i = 0; i < n; ++i) rows[std::size_t(i)][std::size_t((i + 1) % n)] = i + 1;
        return rows;
    };
    // The value is the exact caption text, so rounding noise from the elimination would fail a
    // case. By hand, order 2 gives 2*4 - 3*1 = 5, and the decimals give 0.5*(1.5*1 - 2*0.25) =
    // 0.5.
    struct Case {
        const char* name;
        Rows rows;
        const char* value;
    } const cases[] = {
        {"order 2", {{2, 3}, {1, 4}}, "5"},
        {"order 3 with decimals", {{0.5, 0, 0}, {0, 1.5, 2}, {0, 0.25, 1}}, "0.5"},
        {"order 4, one row exchange", {{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, "-1"},
        {"first column zero", {{0, 1, 2, 3}, {0, 4, 5, 6}, {0, 7, 8, 9}, {0, 1, 1, 1}}, "0"},
        {"order 5, equal first columns",
         {{1, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1}, {0, 0, 1, 1, 1}}, "0"},
        // A cyclic shift of the columns of diag(1..n): sign (-1)^(n-1), value n!.
        {"order 6 shifted", shifted(6), "-720"},
        {"order 9 shifted", shifted(9), "362880"},
        {"order 7 tridiagonal", tridiagonal(7), "8"},
        {"order 10 tridiagonal", tridiagonal(10), "11"},
        {"order 10 shifted", shifted(10), "-3628800"},
    };
    WithWindow([&](DeterminantsWindow& w) {
        // All cases share one window, so the order goes up and down between them and anything left
        // over from the case before would show in the next value.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Enter(w, c.rows);
            test::Click(w, "Btn_Berechnen");
            EXPECT_EQ(w.Lbl_Wert->Caption(), QString::fromLatin1(c.value));
        }
    });
    // The singular matrices must give a plain 0 and no message either.
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(DeterminantsWindowTest, ACellThatIsNoNumberGivesTheConversionError) {
    WithWindow([&](DeterminantsWindow& w) {
        test::Trigger(w, "Beispiel21");
        w.StGd_Det->SetCells(2, 1, QStringLiteral("?"));
        test::Click(w, "Btn_Berechnen");
        // The failed calculation leaves the value of the example standing; only the message box
        // tells of the error.
        EXPECT_EQ(w.Lbl_Wert->Caption(), QStringLiteral("-1"));
        // Outside the first column of an order above 3 it reads as 0.
        Enter(w, {{1, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 3, 0}, {0, 0, 0, 4}});
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(w.Lbl_Wert->Caption(), QStringLiteral("24"));
        w.StGd_Det->SetCells(2, 2, QStringLiteral("?"));
        test::Click(w, "Btn_Berechnen");
        // With the 2 read as 0 the product 1*0*3*4 is 0. This click raises no message, which is
        // why exactly one box is expected at the end of the test.
        EXPECT_EQ(w.Lbl_Wert->Caption(), QStringLiteral("0"));
    });
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, QStringLiteral("'?' is not a valid floating point value"));
    EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
}

TEST_F(DeterminantsWindowTest, SavedDeterminantsLoadBackAndCancelPutsTheLastFileBack) {
    WithWindow([&](DeterminantsWindow& w) {
        test::Trigger(w, "Beispiell11");
        {
            // The script lives in a block of its own, so it is gone before Load sets up the next
            // one.
            test::DialogScript dialogs;
            dialogs.Save(Path("three.ldt"));
            test::Trigger(w, "Speichern1");
            ASSERT_EQ(dialogs.ShownDialogs().size(), 1u);
            EXPECT_EQ(dialogs.ShownDialogs()[0].Title, QStringLiteral("Save file"));
            EXPECT_EQ(dialogs.ShownDialogs()[0].Filter, QStringLiteral("Files *.ldt|*.ldt"));
            EXPECT_EQ(dialogs.ShownDialogs()[0].FileName, QStringLiteral("*.txt"));
            EXPECT_EQ(dialogs.ShownDialogs()[0].InitialDir, folder.Path() + QStringLiteral("/Files"));
        }
        // The order is written twice, then the cells row by row without their leading blanks: 2 +
        // 9 = 11 lines for order 3.
        EXPECT_EQ(Lines(Path("three.ldt")), (QStringList{"3", "3", "-3.000000", "-1.000000", "-4.000000", "3.000000",
                                                         "3.000000", "2.000000", "4.000000", "3.000000", "5.000000"}));
        // Cancelling the open dialog right after the save puts the saved
        // determinant back, at its own order.
        w.Sp_Anz_Unbekannt->SetValue(5);
        Load(w, QString());
        EXPECT_EQ(w.Sp_Anz_Unbekannt->Value(), 3);
        EXPECT_EQ(w.StGd_Det->Cells(1, 1), QStringLiteral("     -3.000000"));
        EXPECT_EQ(w.StGd_Det->Cells(3, 3), QStringLiteral("      5.000000"));

        // Loading into a window of order 5 switches to order 3 and fills all
        // nine cells; the result labels keep their state, nothing is calculated.
        test::Click(w, "Btn_Berechnen");
        w.Sp_Anz_Unbekannt->SetValue(5);
        // Puts a calculated 0 on display at order 5, so that the load below has a shown result to
        // deal with.
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(w.Lbl_Wert->Caption(), QStringLiteral("0"));
        // Written straight to disk, without the window. The last cell is 10 because 9 would make
        // the matrix singular, and a wrong calculation could then pass as 0.
        SaveListFile(Path("other.ldt"), {"3", "3", "1", "2", "3", "4", "5", "6", "7", "8", "10"});
        Load(w, Path("other.ldt"));
        EXPECT_EQ(w.StGd_Det->RowCount(), 4);
        EXPECT_EQ(w.StGd_Det->Cells(1, 1), QStringLiteral("      1"));
        // Loaded numbers keep the decimals they have in the file. Only the whole part is padded to
        // seven positions, so 10 gets five blanks and no decimals.
        EXPECT_EQ(w.StGd_Det->Cells(3, 3), QStringLiteral("     10"));
        EXPECT_FALSE(ResultShown(w));
        test::Click(w, "Btn_Berechnen");
        // 1*(50-48) - 2*(40-42) + 3*(32-35) = 2 + 4 - 9 = -3.
        EXPECT_EQ(w.Lbl_Wert->Caption(), QStringLiteral("-3"));
        // Cancelling now puts back the file last loaded.
        Enter(w, {{9, 9}, {9, 9}});
        Load(w, QString());
        EXPECT_EQ(w.StGd_Det->Cells(3, 3), QStringLiteral("     10"));

        // An existing file is replaced only after "Yes".
        test::Trigger(w, "Beispiell11");
        // The answer has to be queued before the save, since the question appears while the menu
        // command is still running.
        boxes.Answer(mrNo);
        test::DialogScript no;
        no.Save(Path("other.ldt"));
        test::Trigger(w, "Speichern1");
        // The last line tells the two contents apart: 10 belongs to the loaded matrix, 5.000000 to
        // the example that was to replace it.
        EXPECT_EQ(Lines(Path("other.ldt")).last(), QStringLiteral("10"));
        boxes.Answer(mrYes);
        test::DialogScript yes;
        yes.Save(Path("other.ldt"));
        test::Trigger(w, "Speichern1");
        EXPECT_EQ(Lines(Path("other.ldt")).last(), QStringLiteral("5.000000"));
    });
    // Two questions in all, both from replacing other.ldt; the first save, to a new name, asked
    // nothing.
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 26);
    EXPECT_EQ(boxes.Shown()[1].CatalogueIndex, 26);
}

// A file with a fault is refused with its message and leaves the window
// showing example 2 as it was: a header that is no order, a value that is
// no number, a file cut short, an empty file.
TEST_F(DeterminantsWindowTest, DamagedFilesAreRefused) {
    const QString path = Path("damaged.ldt");
    const QString defect = "File " + path + " is missing or damaged !";
    // Each case breaks the file at a later point of reading: the order line, its range of 2 to 10,
    // a cell after two good ones, and the end of the lines.
    struct Case {
        const char* name;
        QStringList lines;
        QString error;
    } const cases[] = {
        {"an order that is no whole number", {"x", "3", "1"}, "'x' is not a valid integer value"},
        {"order 1", {"1", "1", "5"}, "'1' is not a valid order of the matrix"},
        {"an order above 10", {"12", "12", "1"}, "'12' is not a valid order of the matrix"},
        {"a value that is no number", {"3", "3", "7", "8", "abc"}, "'abc' is not a valid floating point value"},
        {"a file cut short", {"3", "3", "7", "8"}, defect},
        {"an empty file", {}, defect},
    };
    WithWindow([&](DeterminantsWindow& w) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // The example is put back before each case, so a grid changed by one bad file cannot
            // hide or cause a failure in the next.
            test::Trigger(w, "Beispiel21");
            SaveListFile(path, c.lines);
            const std::size_t before = boxes.Shown().size();
            Load(w, path);
            // Exactly one message for each file. The ASSERT also keeps back() from being called on
            // an empty list.
            ASSERT_EQ(boxes.Shown().size(), before + 1);
            EXPECT_EQ(boxes.Shown().back().Text, c.error);
            EXPECT_EQ(w.Sp_Anz_Unbekannt->Value(), 2);
            // The files with an order of 3 hold the good values 7 and 8 first. Neither they nor
            // the new order may reach the window before the whole file has been read.
            EXPECT_EQ(w.StGd_Det->Cells(1, 1), QStringLiteral("      2.000000"));
            EXPECT_EQ(w.StGd_Det->Cells(2, 2), QStringLiteral("     -2.000000"));
        }
        // No file was taken: cancelling the dialog now changes nothing.
        Load(w, QString());
        EXPECT_EQ(w.StGd_Det->Cells(1, 1), QStringLiteral("      2.000000"));
    });
}

TEST_F(DeterminantsWindowTest, TheCommaLocaleReadsWritesAndCalculatesWithTheComma) {
    // Set before the window opens, because the start grid is already written with the separator.
    test::ScopedDecimalSeparator comma(u',');
    // Files hold the decimal point whatever the locale, so the same file can be read under either
    // separator.
    SaveListFile(Path("comma.ldt"), {"2", "2", "-0.5", "12.25", "2", "4"});
    WithWindow([&](DeterminantsWindow& w) {
        EXPECT_EQ(w.StGd_Det->Cells(1, 1), QStringLiteral("      0,000000"));
        Load(w, Path("comma.ldt"));
        EXPECT_EQ(w.StGd_Det->Cells(1, 1), QStringLiteral("     -0,5"));
        EXPECT_EQ(w.StGd_Det->Cells(2, 1), QStringLiteral("     12,25"));
        test::Click(w, "Btn_Berechnen");
        // -0.5*4 - 12.25*2 = -2 - 24.5 = -26.5, shown with the comma.
        EXPECT_EQ(w.Lbl_Wert->Caption(), QStringLiteral("-26,5"));
        test::DialogScript dialogs;
        dialogs.Save(Path("saved.ldt"));
        test::Trigger(w, "Speichern1");
    });
    // Saving turns the comma back into the point and drops the padding, so the lines equal those
    // that were loaded.
    EXPECT_EQ(Lines(Path("saved.ldt")), (QStringList{"2", "2", "-0.5", "12.25", "2", "4"}));
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(DeterminantsWindowTest, ThePrintoutListsOrderValueAndCellsWithoutTheLastRow) {
    std::vector<ReportDocument> documents;
    // The hook receives the finished document. It refers to the local documents list, so the
    // previous hook has to be put back before the test ends.
    const ReportPreviewHook previous = SetReportPreviewHook([&](Report& report, const ReportDocument& document) {
        EXPECT_EQ(report.objectName(), QStringLiteral("Rep2"));
        // The columns are set only while the report is being built; once the print command has
        // returned, the pointer is null again.
        EXPECT_NE(DeterminantPrintColumns, nullptr);
        documents.push_back(document);
    });
    WithWindow([&](DeterminantsWindow& w) {
        test::Trigger(w, "Beispiel21");
        test::Trigger(w, "Drucken1");
        EXPECT_EQ(DeterminantPrintColumns, nullptr);
    });
    SetReportPreviewHook(previous);
    ASSERT_EQ(documents.size(), 1u);
    const ReportDocument& doc = documents[0];
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel36")), QStringList{"Determinants"});
    // Each label gives one text for each printed row: four heading rows, then the two matrix rows.
    // This label carries the first matrix column, 2 and 3, with one more blank than in the grid.
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel26")),
              (QStringList{" Value of the determinant : 2", " Value of the determinant : det A = -1", " ",
                           " DETERMINANT", "       2.000000", "       3.000000"}));
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel27")),
              (QStringList{" ", " ", " ", " ", "      -1.000000", "      -2.000000"}));
    // An order 2 matrix has no third column, so its label holds a blank in all six rows.
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel35")), QStringList(6, " "));
}

TEST_F(DeterminantsWindowTest, AnOrderTenDeterminantPrintsOnOnePage) {
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("determinant.pdf"));
    test::PreviewShown shown;
    WithWindow([&](DeterminantsWindow& w) {
        w.Sp_Anz_Unbekannt->SetValue(10);
        // Only the diagonal needs to be set, as the change to order 10 has filled the grid with
        // zeros. The entries run from 0.500000 to 9.500000.
        for (int i = 1; i <= 10; ++i) w.StGd_Det->SetCells(i, i, QStringLiteral("      %1.500000").arg(i - 1));
        test::Click(w, "Btn_Berechnen");
        shown = test::PrintPreviewToPdf([&] { test::Trigger(w, "Drucken1"); }, pdf,
                                        QStringLiteral("preview-determinant"));
    });
    EXPECT_EQ(shown.Windows, 1);
    ASSERT_EQ(test::PdfPageCount(pdf), 1);
    const QStringList lines = test::PdfPageLines(pdf, 1);
    // 0.5 * 1.5 * ... * 9.5
    ASSERT_EQ(lines.size(), 1 + 3 + 10);
    // The exact product is 639383.8623046875; the window shows it with 15 significant digits,
    // which gives 639383.862304688. Leading blanks and runs of blanks do not survive reading the
    // page text, so they are missing here.
    EXPECT_EQ(lines.mid(0, 4), (QStringList{"Determinants", "Value of the determinant : 10",
                                            "Value of the determinant : det A = 639383.862304688", "DETERMINANT"}));
    EXPECT_EQ(lines[4], QStringLiteral("0.500000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
                                       "0.000000 0.000000"));
    // Four heading lines come first, so matrix row i stands at index 3 + i and row 10 at index 13.
    EXPECT_EQ(lines[13], QStringLiteral("0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
                                        "0.000000 9.500000"));
}

}  // namespace
}  // namespace kv
