// The "Matrices" window's .lma files, saved and loaded back, damaged files
// refused, both decimal separators; and the printout of the result window,
// row by row and on printed pages.
#include <QFile>
#include <QTemporaryDir>

#include "../../platform/print/PdfPages.h"
#include "../../reports/ReportFormFixture.h"
#include "MatricesFixture.h"
#include "core/files/ListFiles.h"
#include "platform/print/report/ReportDocument.h"
#include "support/DialogScript.h"

namespace kv {
namespace {

using test::MatrixRows;

const QString kZero = QStringLiteral("      0.000000");
// Matrix A as the example Beispiell11 enters it; kB0 below is its matrix B. The tests compare the
// grids with both after loading a file or after refusing one.
const MatrixRows kA0{{-3, -1, -4}, {3, 3, 2}, {4, 3, 5}};
const MatrixRows kB0{{1, 5, 2}, {0, 3, 2}, {2, 3, 2}};
// What a matrix of order 3 must hold after a file has been loaded into the other one.
const MatrixRows kZero3{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};

// Fixture for the file commands. Write and Lines reach the files directly, without the window,
// while Save and Load go through a menu item and its dialog; a test can so prepare a file one way
// and check it the other way.
class MatrixFileWindow : public test::MatricesWindowTest {
protected:
    QString Path(const char* name) const { return folder.Path() + QStringLiteral("/Files/") + QLatin1String(name); }
    // A file that cannot be read is reported with its path, and the test goes on to compare
    // whatever lines there are.
    static QStringList Lines(const QString& path) {
        QStringList lines;
        EXPECT_TRUE(LoadListFileQuiet(path, lines)) << path.toStdString();
        return lines;
    }
    void Write(const char* name, const QStringList& lines) const { SaveListFile(Path(name), lines); }
    // The script is local and set up before the trigger: it answers the dialog of this one
    // command. A question about overwriting is a message box and has to be answered through boxes
    // beforehand.
    static void Save(MatricesWindow& w, const char* item, const QString& path) {
        test::DialogScript dialogs;
        dialogs.Save(path);
        test::Trigger(w, item);
    }
    static void Load(MatricesWindow& w, const char* item, const QString& path) {
        test::DialogScript dialogs;
        dialogs.Open(path);
        test::Trigger(w, item);
    }
};

TEST_F(MatrixFileWindow, SaveEitherMatrixAndLoadItBackIntoEither) {
    WithWindow([&](MatricesWindow& w) {
        test::Trigger(w, "Beispiell11");
        {
            test::DialogScript dialogs;
            dialogs.Save(Path("a.lma"));
            test::Trigger(w, "MatrixAspeichern1");
            ASSERT_EQ(dialogs.ShownDialogs().size(), 1u);
            EXPECT_EQ(dialogs.ShownDialogs()[0].Title, QStringLiteral("Save file"));
            EXPECT_EQ(dialogs.ShownDialogs()[0].Filter, QStringLiteral("Files *.lma|*.lma"));
            EXPECT_EQ(dialogs.ShownDialogs()[0].InitialDir, folder.Path() + QStringLiteral("/Files"));
        }
        Save(w, "MatrixBspeichern1", Path("b.lma"));
        // The order in two lines, then the nine values of A row by row: 11 lines, with nothing of
        // B among them.
        EXPECT_EQ(Lines(Path("a.lma")), (QStringList{"3", "3", "-3.000000", "-1.000000", "-4.000000", "3.000000",
                                                     "3.000000", "2.000000", "4.000000", "3.000000", "5.000000"}));
        // Skips the two lines of the order; the next three are the first row of B.
        EXPECT_EQ(Lines(Path("b.lma")).mid(2, 3), (QStringList{"1.000000", "5.000000", "2.000000"}));

        // B's file into A: A from the file, B cleared, even at the same order.
        Load(w, "MatrixAladen1", Path("b.lma"));
        ExpectValues(w.StGd_Oben, kB0);
        EXPECT_EQ(w.StGd_Oben->Cells(2, 1), QStringLiteral("      5.000000"));
        ExpectValues(w.StGd_Unten, kZero3);
        EXPECT_EQ(w.Lbl_Det_1->Caption(), QStringLiteral("0"));
        // The other way round: now B comes from the file and A, filled a moment ago, is cleared.
        Load(w, "MatrixBladen1", Path("a.lma"));
        ExpectValues(w.StGd_Oben, kZero3);
        ExpectValues(w.StGd_Unten, kA0);
        EXPECT_EQ(w.StGd_Unten->Cells(1, 1), QStringLiteral("     -3.000000"));

        // A 4 x 4 file while the window holds order 3.
        Write("four.lma", {"4", "4", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14",
                           "15", "-16.5"});
        // The order of the file wins over that of the window: the order field, MatrixOrder and
        // both grids must follow it.
        Load(w, "MatrixAladen1", Path("four.lma"));
        EXPECT_EQ(w.Sp_Anz_Unbekannt->Value(), 4);
        EXPECT_EQ(w.MatrixOrder, 4);
        ExpectValues(w.StGd_Oben, {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, -16.5}});
        // A loaded number keeps its own decimals and is padded so that its whole part ends at the
        // seventh character: four blanks before -16, six before a single digit. ExpectValues would
        // not notice this, as it compares numbers.
        EXPECT_EQ(w.StGd_Oben->Cells(4, 4), QStringLiteral("    -16.5"));
        // Four rows and the heading. B is resized along with A although the file holds just one
        // matrix.
        EXPECT_EQ(w.StGd_Unten->RowCount(), 5);
        ExpectValues(w.StGd_Unten, {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}});

        // Cancelling the open dialog changes nothing.
        test::DialogScript cancel;
        // The script is still in force for the trigger below, so the dialog is cancelled and order
        // 4 must stay.
        cancel.Cancel();
        test::Trigger(w, "MatrixBladen1");
        EXPECT_EQ(w.Sp_Anz_Unbekannt->Value(), 4);
        EXPECT_EQ(w.StGd_Oben->Cells(4, 4), QStringLiteral("    -16.5"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(MatrixFileWindow, AnExistingFileIsReplacedOnlyAfterYes) {
    // Three lines, so the old content cannot be mistaken for the 11 lines of a saved matrix of
    // order 3.
    Write("old.lma", {"1", "1", "7"});
    WithWindow([&](MatricesWindow& w) {
        test::Trigger(w, "Beispiell11");
        // Queued before the save, because the question appears while the command is running.
        boxes.Answer(mrNo);
        Save(w, "MatrixAspeichern1", Path("old.lma"));
        EXPECT_EQ(Lines(Path("old.lma")), (QStringList{"1", "1", "7"}));
        boxes.Answer(mrYes);
        Save(w, "MatrixAspeichern1", Path("old.lma"));
        // 2 lines for the order and 9 values: after Yes the old content is gone completely.
        EXPECT_EQ(Lines(Path("old.lma")).size(), 11);
        // Cancelling the save dialog writes nothing.
        test::DialogScript cancel;
        cancel.Cancel();
        test::Trigger(w, "MatrixBspeichern1");
    });
    // Three save commands but two questions: the cancelled one must not ask.
    ASSERT_EQ(boxes.Shown().size(), 2u);
    for (const MessageBoxRequest& box : boxes.Shown()) {
        EXPECT_EQ(box.CatalogueIndex, 26);
        EXPECT_TRUE(box.Text.contains(Path("old.lma")));
    }
    EXPECT_FALSE(QFile::exists(Path("b.lma")));
}

// A file with a fault is refused with its message and changes neither
// matrix: a header that is no order, a value that is no number, a file cut
// short, an empty file, a file that is not there.
TEST_F(MatrixFileWindow, DamagedFilesAreRefused) {
    const auto defect = [this](const char* name) { return "File " + Path(name) + " is missing or damaged !"; };
    // The order is checked before the values: "11" is refused for itself, though its file is also
    // far too short. The file cut short has 5 lines where order 2 needs 2 + 4 = 6, while the one
    // with "z" has all 6 and fails on that value.
    struct Case {
        const char* name;
        QStringList lines;
        QString error;
    } const cases[] = {
        {"an order that is no whole number", {"abc", "3", "1"}, "'abc' is not a valid integer value"},
        {"an order above 10", {"11", "11", "1", "2"}, "'11' is not a valid order of the matrix"},
        {"order 0", {"0", "0"}, "'0' is not a valid order of the matrix"},
        {"a value that is no number", {"2", "2", "1.5", "2", "z", "4"}, "'z' is not a valid floating point value"},
        {"a file cut short", {"2", "2", "1.5", "2", "3"}, defect("damaged.lma")},
        {"an empty file", {}, defect("damaged.lma")},
    };
    WithWindow([&](MatricesWindow& w) {
        // Fills both matrices with values other than zero. A successful load into A would clear B,
        // so an unchanged B shows that the refusal came before anything was touched.
        test::Trigger(w, "Beispiell11");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Replaces the file of the case before, which is why the damaged-file messages name
            // the same path.
            Write("damaged.lma", c.lines);
            const std::size_t before = boxes.Shown().size();
            Load(w, "MatrixAladen1", Path("damaged.lma"));
            // Secures the back() below against an empty list; when it fails, the lambda ends and
            // the window is still closed.
            ASSERT_EQ(boxes.Shown().size(), before + 1);
            EXPECT_EQ(boxes.Shown().back().Text, c.error);
            EXPECT_EQ(w.Sp_Anz_Unbekannt->Value(), 3);
            ExpectValues(w.StGd_Oben, kA0);
            ExpectValues(w.StGd_Unten, kB0);
        }
        const std::size_t before = boxes.Shown().size();
        // No step writes this file. It goes into B, so the second load command is covered too, and
        // it gets the same message as a damaged file.
        Load(w, "MatrixBladen1", Path("missing.lma"));
        ASSERT_EQ(boxes.Shown().size(), before + 1);
        EXPECT_EQ(boxes.Shown().back().Text, defect("missing.lma"));
        ExpectValues(w.StGd_Unten, kB0);
    });
}

TEST_F(MatrixFileWindow, TheLocaleSeparatorInTheGridsAndThePointInTheFiles) {
    // Stays in force to the end of the test, so loading, showing and saving all run with the
    // comma.
    test::ScopedDecimalSeparator comma(u',');
    Write("comma.lma", {"2", "2", "-0.5", "12.25", "3", "-100.125"});
    WithWindow([&](MatricesWindow& w) {
        Load(w, "MatrixBladen1", Path("comma.lma"));
        // The point of the file becomes a comma in the grid, and the whole parts still end at the
        // seventh character: five blanks before "-0", three before "-100".
        EXPECT_EQ(w.StGd_Unten->Cells(1, 1), QStringLiteral("     -0,5"));
        EXPECT_EQ(w.StGd_Unten->Cells(2, 1), QStringLiteral("     12,25"));
        EXPECT_EQ(w.StGd_Unten->Cells(1, 2), QStringLiteral("      3"));
        EXPECT_EQ(w.StGd_Unten->Cells(2, 2), QStringLiteral("   -100,125"));
        // The way back: the cells hold commas, the saved file must have points again and no
        // padding.
        Save(w, "MatrixBspeichern1", Path("saved.lma"));
    });
    // Loaded cells keep their own length until typed over: saved as they stand.
    EXPECT_EQ(Lines(Path("saved.lma")), (QStringList{"2", "2", "-0.5", "12.25", "3", "-100.125"}));
    EXPECT_TRUE(boxes.Shown().empty());
}

// --- the printout ----------------------------------------------------------------------------

class MatrixPrintout : public test::MatricesWindowTest {};

TEST_F(MatrixPrintout, ListsAAndBTheOperationTheStepsAndCLeavingOutTheLastRow) {
    std::vector<ReportDocument> documents;
    // The hook stores a copy of the document, because the checks come after the windows have
    // closed.
    const ReportPreviewHook previous = SetReportPreviewHook([&](Report& report, const ReportDocument& document) {
        EXPECT_EQ(report.objectName(), QStringLiteral("Rep2"));
        // The columns for printing exist while the report is being made; once the print command is
        // back, the pointer must be null again.
        EXPECT_NE(MatrixPrintColumns, nullptr);
        documents.push_back(document);
    });
    WithWindow([&](MatricesWindow& w) {
        test::Trigger(w, "Beispiell11");
        // The first function opens the result window by multiplying, the second one works in it.
        InResultWindow([&] { test::Trigger(w, "Matrizenmultiplizieren1"); }, [&](MatrixResultWindow& r) {
            // Transposing twice gives C back unchanged, yet both steps must be listed. The first
            // cell of C is then still -3 * 1 - 1 * 0 - 4 * 2 = -11, and det C = det A * det B = -8
            // * 8 = -64.
            test::Click(r, "Btn_Trans");
            test::Click(r, "Btn_Trans");
            test::Trigger(r, "Drucken1");
            EXPECT_EQ(MatrixPrintColumns, nullptr);
        });
    });
    SetReportPreviewHook(previous);
    ASSERT_EQ(documents.size(), 1u);
    const ReportDocument& doc = documents[0];
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel36")), QStringList{"Matrices"});
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel26")),
              (QStringList{" MATRIX A", "      -3.000000", "       3.000000", "       4.000000", " ",
                           " MATRIX B", "       1.000000", "       0.000000", "       2.000000", " ", " ",
                           " OPERATION : 1*A*1*B", " Transpose Matrix C", " Transpose Matrix C", " ",
                           " RESULT MATRIX C ", " DETERMINANT : det C = -64", " ", " ", "      -11.000000",
                           "      7.000000", "      14.000000"}));
    // All n columns of both matrices; the columns past n print empty.
    EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel28")),
              (QStringList{" ", "      -4.000000", "       2.000000", "       5.000000", " ", " ", "       2.000000",
                           "       2.000000", "       2.000000", " ", " ", " ", " ", " ", " ", " ", " ", " ", " ",
                           "      -16.000000", "      16.000000", "      24.000000"}));
    // Order 3 leaves these columns without numbers, but they still print one blank in each of the
    // 22 rows.
    for (int k = 29; k <= 35; ++k)
        EXPECT_EQ(doc.TextsOf(QStringLiteral("QRLabel%1").arg(k)), QStringList(22, " ")) << k;
    // The number texts are wider than their columns: no cell may paint its
    // background over a neighbour's text.
    for (const ReportPage& page : doc.Pages) {
        for (const PlacedText& cell : page.Texts) {
            // Both orders of a pair are looked at, since the roles differ: one cell paints a
            // background, the other has text to lose. Transparent cells and empty neighbours can
            // do no harm and are skipped.
            for (const PlacedText& other : page.Texts) {
                if (&cell == &other || cell.Transparent || other.Text.trimmed().isEmpty()) continue;
                EXPECT_FALSE(cell.Box.intersects(other.Box))
                    << cell.Name.toStdString() << " covers " << other.Text.toStdString();
            }
        }
    }
}

TEST_F(MatrixPrintout, ALongPrintoutRunsOverTwoPages) {
    // The printed pages are read back with an external tool; without it the test is skipped rather
    // than failed.
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("matrices.pdf"));
    test::PreviewShown shown;
    WithWindow([&](MatricesWindow& w) {
        // A is the identity with 2 above the diagonal in its last column; its
        // inverse has -2 there instead.
        MatrixRows a(10, std::vector<double>(10, 0)), b = a;
        for (int i = 0; i < 10; ++i) {
            a[std::size_t(i)][std::size_t(i)] = 1;
            // The last row is left out so that its diagonal element stays 1. The twos form a
            // matrix whose square is zero, so the inverse of 1 + N is 1 - N, and each 2 becomes
            // -2.
            if (i < 9) a[std::size_t(i)][9] = 2;
            b[std::size_t(i)][std::size_t(i)] = 1;
        }
        Enter(w, w.StGd_Oben, a);
        Enter(w, w.StGd_Unten, b);
        // Selects the product 1*A*1*B, as the printout names it below. B is the identity, so C
        // equals A and inverting C gives the inverse of A.
        w.Cb_Operation->SetItemIndex(2);
        InResultWindow([&] { test::Click(w, "Btn_Berechnen"); }, [&](MatrixResultWindow& r) {
            test::Click(r, "Btn_Invers_Res");
            shown = test::PrintPreviewToPdf([&] { test::Trigger(r, "Drucken1"); }, pdf,
                                            QStringLiteral("preview-matrices"));
        });
    });
    EXPECT_EQ(shown.Windows, 1);
    EXPECT_EQ(shown.Pages, 2);
    ASSERT_EQ(test::PdfPageCount(pdf), 2);
    // 24 rows under the title on the first page: "MATRIX A", its ten rows, an
    // empty row, "MATRIX B", its ten rows and an empty row; the other 18 rows
    // on the second page, the last empty row of C left out.
    const QStringList first = test::PdfPageLines(pdf, 1), second = test::PdfPageLines(pdf, 2);
    // The title, two headings and twenty matrix rows make 23 lines: the two empty rows of the page
    // leave no line in the extracted text.
    ASSERT_EQ(first.size(), 1 + 1 + 10 + 1 + 10);
    EXPECT_EQ(first[0], QStringLiteral("Matrices"));
    EXPECT_EQ(first[1], QStringLiteral("MATRIX A"));
    EXPECT_EQ(first[2], QStringLiteral("1 0 0 0 0 0 0 0 0 2"));
    // The rows of A take the positions 2 to 11, so this is the tenth; those of B end at 22 in the
    // same way.
    EXPECT_EQ(first[11], QStringLiteral("0 0 0 0 0 0 0 0 0 1"));
    EXPECT_EQ(first[12], QStringLiteral("MATRIX B"));
    EXPECT_EQ(first[22], QStringLiteral("0 0 0 0 0 0 0 0 0 1"));
    // Four of the 18 rows are empty and leave no line, so four lines of text and the ten rows of C
    // remain.
    ASSERT_EQ(second.size(), 4 + 10);
    EXPECT_EQ(second.mid(0, 4), (QStringList{"OPERATION : 1*A*1*B", "Invert Matrix C", "RESULT MATRIX C",
                                             "DETERMINANT : det C = 1"}));
    // Eight zeros with a blank at the end, so that the two other columns can be joined on either
    // side to make ten. C prints with six decimals, while A and B print as they were typed.
    const QString zeros = QStringLiteral("0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 ");
    EXPECT_EQ(second[4], QStringLiteral("1.000000 ") + zeros + QStringLiteral("-2.000000"));
    EXPECT_EQ(second[13], zeros + QStringLiteral("0.000000 1.000000"));
    EXPECT_TRUE(boxes.Shown().empty());
}

}  // namespace
}  // namespace kv
