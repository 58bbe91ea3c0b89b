// The "Linear set of equations" window opened from the main menu and driven
// as a user would: its start grids, the examples and the results window, a
// singular system, large systems against known solutions, the files and the
// printout of the results.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <random>

#include "../../app/MainWindowFixture.h"
#include "core/files/ListFiles.h"
#include "core/numeric/LinearSolvers.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/print/report/Report.h"
#include "platform/print/report/ReportDocument.h"
#include "platform/ui/Controls.h"
#include "support/DialogScript.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/algebra/LinearSystemText.h"
#include "topics/algebra/LinearSystemWindow.h"
#include "topics/algebra/LinearSystemResultsWindow.h"

namespace kv {
namespace {

// The zero text every cell starts with, aligned.
const QString kZero = QStringLiteral("      0.000000");

// Fixture that starts the program and drives the window from its menu item. A test passes its
// steps to WithWindow, which runs them while the modal window is up; inside those steps
// EnterSystem fills the grids, and ResultsOf wraps a command that is expected to open the results
// window. Checks that need the window belong inside the steps, since it has been closed by the
// time WithWindow returns.
class LinearSystemWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // Opens the window from the Linear Algebra menu, runs `steps` on it and closes it.
    void WithWindow(const std::function<void(LinearSystemWindow&)>& steps) {
        test::ModalScript modal;
        // The expectation is registered before the menu item is triggered: the window is modal, so
        // the steps have to run while that call is still in progress.
        modal.Expect(QStringLiteral("Form15"), [&](Form& form) {
            steps(static_cast<LinearSystemWindow&>(form));
            // The steps may have closed the window themselves, so the global pointer is tested
            // before the close button is pressed.
            if (gLinearSystemWindow) test::Click(*gLinearSystemWindow, "Btn_Fertig");
        });
        test::Trigger(*gMainWindow, "M_LGS");
        // Compares the whole list, so a menu item that opens nothing, a different form or a second
        // window fails here.
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form15")});
        // Qt destroys an object released with deleteLater when the deferred event is handled.
        // Handling it here keeps such a window from living on into the next step of the test.
        test::ProcessDeferredDeletes();
    }
    // Runs `command` and returns the result lines the results window showed.
    static QStringList ResultsOf(const std::function<void()>& command) {
        QStringList lines;
        test::ModalScript results;
        // The handler runs inside command() and fills the local list by reference, which is why
        // the list can be returned once the command is back.
        results.Expect(QStringLiteral("Form16"), [&](Form& form) {
            auto& window = static_cast<LinearSystemResultsWindow&>(form);
            // The lines are copied while the window is still up, before its Ok button closes it.
            for (int k = 0; k < window.Lb_Varwerte->Items().Count(); ++k) lines << window.Lb_Varwerte->Items()[k];
            test::Snapshot(window, "results");
            test::Click(window, "Btn_Ok");
        });
        command();
        // A command that ends in a message box instead of a results window fails here and yields
        // an empty list.
        EXPECT_EQ(results.Shown().size(), 1u);
        return lines;
    }
    // Takes the matrix as rows counted from 0 and writes it to the grids, whose row 0 and column 0
    // hold the headings. With n = 2, a[0][1] goes to column 2, row 1 of the left grid and b[1] to
    // row 2 of the right one.
    static void EnterSystem(LinearSystemWindow& w, const std::vector<std::vector<long long>>& a, const std::vector<long long>& b) {
        const int n = static_cast<int>(b.size());
        // The order has to come first: changing it resets the cells to zero, so values entered
        // before it would be lost.
        w.Sp_Anz_Unbekannt->SetValue(n);
        for (int i = 1; i <= n; ++i) {
            // SetCells takes the column before the row, hence (j, i) against a[i - 1][j - 1].
            for (int j = 1; j <= n; ++j)
                w.StGd_Links->SetCells(j, i, QString::number(a[std::size_t(i - 1)][std::size_t(j - 1)]));
            // The right-hand side has no heading column; its values stand in column 0, below the
            // heading "b".
            w.StdG_Rechts->SetCells(0, i, QString::number(b[std::size_t(i - 1)]));
        }
    }
};

TEST_F(LinearSystemWindowTest, OpensWithAThreeByThreeSystemOfZeros) {
    QString status;
    WithWindow([&](LinearSystemWindow& w) {
        w.Repaint();
        // Read while the window is open, and compared after WithWindow has closed it.
        status = Panel(1);
        EXPECT_EQ(w.Caption(), QStringLiteral("Linear set of equations"));
        // One heading row above the three equations gives four rows; the columns count the same
        // way.
        EXPECT_EQ(w.StGd_Links->RowCount(), 4);
        EXPECT_EQ(w.StGd_Links->ColCount(), 4);
        EXPECT_EQ(w.StdG_Rechts->RowCount(), 4);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(w.StGd_Links->Cells(k, 0), QStringLiteral(" a ") + QString::number(k));
            EXPECT_EQ(w.StGd_Links->Cells(0, k), QString::number(k));
            for (int j = 1; j <= 3; ++j) EXPECT_EQ(w.StGd_Links->Cells(j, k), kZero);
            EXPECT_EQ(w.StdG_Rechts->Cells(0, k), kZero);
        }
        EXPECT_EQ(w.StdG_Rechts->Cells(0, 0), QStringLiteral("b"));
        // Changing the order discards the input.
        w.StGd_Links->SetCells(1, 1, QStringLiteral("      5.000000"));
        w.Sp_Anz_Unbekannt->SetValue(5);
        // Order 5 plus the heading row. The 5 typed into the first cell must have gone back to the
        // zero text.
        EXPECT_EQ(w.StGd_Links->RowCount(), 6);
        EXPECT_EQ(w.StGd_Links->Cells(1, 1), kZero);
        EXPECT_EQ(w.StGd_Links->Cells(5, 5), kZero);
        EXPECT_EQ(w.StGd_Links->Cells(5, 0), QStringLiteral(" a 5"));
    });
    EXPECT_EQ(status, QStringLiteral(" Linear set of equations"));
}

TEST_F(LinearSystemWindowTest, TheExamplesShowTheirSolutionsInTheResultsWindow) {
    struct Case {
        const char* item;
        // A line with one blank separates neighbouring unknowns, so n unknowns give 2n - 1 lines:
        // five for order 3, three for order 2.
        QStringList lines;
    } const cases[] = {
        {"Beispiell11", {" X 1  =  -8.250000", " ", " X 2  =  5.750000", " ", " X 3  =  3.750000"}},
        {"Beispiel21", {" X 1  =  -2.000000", " ", " X 2  =  1.500000"}},
    };
    WithWindow([&](LinearSystemWindow& w) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.item);
            // The menu item fills the grids and calculates in one go, so no click on Btn_Berechnen
            // is needed. The first example can be checked by hand with its first equation: -3 *
            // -8.25 - 5.75 - 4 * 3.75 = 24.75 - 5.75 - 15 = 4.
            EXPECT_EQ(ResultsOf([&] { test::Trigger(w, c.item); }), c.lines);
        }
        test::Snapshot(w, "example");
        // The cells stay as the example wrote them.
        EXPECT_EQ(w.StGd_Links->Cells(1, 1), QStringLiteral("     -4.000000"));
        // These cells belong to Beispiel21, the case that ran last.
        EXPECT_EQ(w.StdG_Rechts->Cells(0, 2), QStringLiteral("      1.000000"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(LinearSystemWindowTest, SingularAndInconsistentSystemsGiveMessageSeventySeven) {
    // The cases fail for different reasons but share one message. In "dependent rows" the second
    // equation is twice the first, right side included, so there are infinitely many solutions; in
    // "inconsistent" the same left side is to equal both 1 and 2, so there is none.
    struct Case {
        const char* name;
        std::vector<std::vector<long long>> a;
        std::vector<long long> b;
    } const cases[] = {
        {"all zeros", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {0, 0, 0}},
        {"dependent rows", {{1, 2}, {2, 4}}, {3, 6}},
        {"inconsistent", {{1, 1, 1}, {1, 1, 1}, {0, 1, 2}}, {1, 2, 3}},
    };
    WithWindow([&](LinearSystemWindow& w) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // The boxes add up over the cases, so each case is measured against the count before
            // it.
            const std::size_t before = boxes.Shown().size();
            EnterSystem(w, c.a, c.b);
            test::Click(w, "Btn_Berechnen");
            // Must hold before back() is used, which is undefined on an empty vector. A failing
            // ASSERT leaves just this lambda, so WithWindow still closes the window.
            ASSERT_EQ(boxes.Shown().size(), before + 1);
            EXPECT_EQ(boxes.Shown().back().CatalogueIndex, 77);
            EXPECT_EQ(Trim(boxes.Shown().back().Text),
                      QStringLiteral("This set of linear equations does not have an exact result !"));
        }
    });
}

TEST_F(LinearSystemWindowTest, SystemsOfTwoToTwentyUnknownsGiveTheirKnownSolutions) {
    // The fixed seed makes a run repeatable with the same standard library, so a failing order can
    // be looked at again.
    std::mt19937 random(20261218);
    std::uniform_int_distribution<int> coefficient(-9, 9);
    WithWindow([&](LinearSystemWindow& w) {
        for (int n = 2; n <= 20; ++n) {
            SCOPED_TRACE(n);
            // A diagonally dominant integer matrix and an integer solution: b = A x exactly.
            const auto size = static_cast<std::size_t>(n);
            // The diagonal is 10n, while the other entries of a row add up to at most 9(n - 1) in
            // absolute value: 20 against 9 for n = 2, 200 against 171 for n = 20. Such a matrix is
            // never singular, so the drawn x is the one solution.
            std::vector<std::vector<long long>> a(size, std::vector<long long>(size));
            std::vector<long long> x(size), b(size, 0);
            for (int j = 0; j < n; ++j) x[std::size_t(j)] = coefficient(random);
            for (int i = 0; i < n; ++i) {
                for (int j = 0; j < n; ++j)
                    a[std::size_t(i)][std::size_t(j)] = i == j ? 10 * n : coefficient(random);
                // Integer arithmetic keeps b exact. For n = 20 it stays within 200 * 9 + 19 * 81 =
                // 3339, far from any overflow.
                for (int j = 0; j < n; ++j) b[std::size_t(i)] += a[std::size_t(i)][std::size_t(j)] * x[std::size_t(j)];
            }
            EnterSystem(w, a, b);
            const QStringList lines = ResultsOf([&] { test::Click(w, "Btn_Berechnen"); });
            // Checked before the loop indexes the list: order 20 must give 39 lines.
            ASSERT_EQ(lines.size(), 2 * n - 1);
            for (int k = 1; k <= n; ++k) {
                const QString expected = QStringLiteral(" X %1  =  %2.000000").arg(k).arg(x[std::size_t(k - 1)]);
                // The solutions stand at the even positions: X 1 at 0, X 2 at 2, X 20 at 38. The
                // string is a copy because replace() below edits it in place.
                QString line = lines[2 * (k - 1)];
                // A solution of 0 may come out as a tiny negative number and print as -0.000000.
                // The sign is dropped so that it matches the expected text.
                EXPECT_EQ(line.replace(QStringLiteral("-0.000000"), QStringLiteral("0.000000")), expected);
            }
        }
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST(LinearSystemSolver, HilbertSystemsAreSolvedWithinTheirConditioning) {
    // H x = b with x = (1, ..., 1): b_i is the sum of 1 / (i + j - 1). The
    // grids hold six decimals only, so these go straight to the solver.
    const double tolerance[] = {0, 0, 1e-12, 1e-11, 1e-10, 1e-8, 1e-7};
    for (int n = 2; n <= 6; ++n) {
        SCOPED_TRACE(n);
        for (int i = 1; i <= n; ++i) {
            // The right-hand side is summed from the same rounded entries that go into the matrix,
            // so x = (1, ..., 1) solves the stored system up to rounding. For n = 2 the second sum
            // is 1/2 + 1/3 = 0.8333.
            double sum = 0;
            for (int j = 1; j <= n; ++j) {
                const double h = 1.0 / (i + j - 1);
                // The solver's arrays are filled from index 1, as the loops count; element 0 is
                // left alone.
                LinSysMatrix[std::size_t(i)][std::size_t(j)] = h;
                sum += h;
            }
            LinSysRhs[std::size_t(i)] = sum;
        }
        SolveLinearSystem(n, LinSysMatrix, LinSysRhs, LinSysSolution);
        ASSERT_EQ(LinSysSingular, 0);
        // The tolerance is looked up by order, so its first two entries are mere fillers. It
        // widens from 1e-12 at n = 2 to 1e-7 at n = 6 because Hilbert matrices quickly become
        // ill-conditioned.
        for (int k = 1; k <= n; ++k) EXPECT_NEAR(LinSysSolution[std::size_t(k)], 1.0, tolerance[n]);
    }
}

TEST_F(LinearSystemWindowTest, SavedSystemsLoadBackAtTheirOrder) {
    const QString small = folder.Path() + QStringLiteral("/three.lga");
    const QString large = folder.Path() + QStringLiteral("/twenty.lga");
    WithWindow([&](LinearSystemWindow& w) {
        // The example opens the results window, which has to be answered even though its lines are
        // not needed here.
        ResultsOf([&] { test::Trigger(w, "Beispiell11"); });
        {
            // Each block has its own script, so the answers and the recorded dialogs of one step
            // do not mix with those of the next.
            test::DialogScript dialogs;
            dialogs.Save(small);
            test::Trigger(w, "Speichern1");
            ASSERT_EQ(dialogs.ShownDialogs().size(), 1u);
            EXPECT_EQ(dialogs.ShownDialogs()[0].Title, QStringLiteral("Save file"));
            EXPECT_EQ(dialogs.ShownDialogs()[0].Filter, QStringLiteral("Files *.lga|*.lga"));
        }
        QStringList lines;
        ASSERT_TRUE(LoadListFileQuiet(small, lines));
        // Layout of the file: the order in two lines, the coefficients row by row, then the
        // right-hand side, without the padding of the cells. Order 3 makes 2 + 9 + 3 = 14 lines.
        EXPECT_EQ(lines, (QStringList{"3", "3", "-3.000000", "-1.000000", "-4.000000", "3.000000", "3.000000",
                                      "2.000000", "4.000000", "3.000000", "5.000000", "4.000000", "0.000000",
                                      "3.000000"}));

        w.Sp_Anz_Unbekannt->SetValue(20);
        for (int i = 1; i <= 20; ++i) {
            for (int j = 1; j <= 20; ++j) w.StGd_Links->SetCells(j, i, ExampleCellText(i == j ? 2 : -0.5));
            w.StdG_Rechts->SetCells(0, i, ExampleCellText(i));
        }
        {
            test::DialogScript dialogs;
            dialogs.Save(large);
            test::Trigger(w, "Speichern1");
        }
        ASSERT_TRUE(LoadListFileQuiet(large, lines));
        // 2 lines for the order, 400 coefficients and 20 right-hand values.
        EXPECT_EQ(lines.size(), 422);

        // Loading the small file resizes the grids to order 3 first.
        {
            test::DialogScript dialogs;
            dialogs.Open(small);
            test::Trigger(w, "Laden1");
        }
        EXPECT_EQ(w.Sp_Anz_Unbekannt->Value(), 3);
        EXPECT_EQ(w.StGd_Links->RowCount(), 4);
        // Loading puts the padding back that saving had removed.
        EXPECT_EQ(w.StGd_Links->Cells(1, 1), QStringLiteral("     -3.000000"));
        EXPECT_EQ(w.StdG_Rechts->Cells(0, 3), QStringLiteral("      3.000000"));
        // Calculating shows that the loaded cells also read back as the right numbers, not just as
        // the right text.
        EXPECT_EQ(ResultsOf([&] { test::Click(w, "Btn_Berechnen"); }).first(), QStringLiteral(" X 1  =  -8.250000"));

        {
            test::DialogScript dialogs;
            dialogs.Open(large);
            test::Trigger(w, "Laden1");
        }
        EXPECT_EQ(w.StGd_Links->RowCount(), 21);
        EXPECT_EQ(w.StGd_Links->Cells(20, 20), QStringLiteral("      2.000000"));
        // The neighbour of the last diagonal cell: a shift by one column while loading would show
        // here.
        EXPECT_EQ(w.StGd_Links->Cells(19, 20), QStringLiteral("     -0.500000"));
        EXPECT_EQ(w.StdG_Rechts->Cells(0, 20), QStringLiteral("     20.000000"));

        // Cancelling either dialog changes nothing.
        {
            test::DialogScript dialogs;
            // Two answers in the order of use: the first for the open dialog, the second for the
            // save dialog.
            dialogs.Cancel().Cancel();
            test::Trigger(w, "Laden1");
            test::Trigger(w, "Speichern1");
        }
        EXPECT_EQ(w.StGd_Links->RowCount(), 21);
    });
    // Neither file existed before it was saved, so no question about overwriting may have come up
    // either.
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(LinearSystemWindowTest, OverwritingAFileAsksFirst) {
    const QString path = folder.Path() + QStringLiteral("/kept.lga");
    SaveListFile(path, {QStringLiteral("old")});
    WithWindow([&](LinearSystemWindow& w) {
        // The answer No is queued beforehand, as the question comes up during the save command
        // below.
        boxes.Answer(mrNo);
        test::DialogScript dialogs;
        dialogs.Save(path);
        test::Trigger(w, "Speichern1");
    });
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 26);
    QStringList lines;
    // The content is what counts: after No the file must still hold its one old line.
    ASSERT_TRUE(LoadListFileQuiet(path, lines));
    EXPECT_EQ(lines, QStringList{QStringLiteral("old")});
}

// A file with a fault is refused with its message and leaves the system on
// screen as it was: a value that is no number, a file cut to 1 or to 100
// bytes, an empty file, a folder, and a file longer than any system.
TEST_F(LinearSystemWindowTest, ADamagedFileLeavesTheSystemAsItWas) {
    const QString files = folder.Path() + QStringLiteral("/");
    const QByteArray saved = "3\r\n3\r\n-3.000000\r\n-1.000000\r\n-4.000000\r\n3.000000\r\n3.000000\r\n"
                             "2.000000\r\n4.000000\r\n3.000000\r\n5.000000\r\n-3.000000\r\n1.000000\r\n2.000000\r\n";
    // The text has 130 bytes. Its first 100 hold the order, all nine coefficients and a lone "-"
    // of the right-hand side, so cut100.lga breaks off inside a number; the message expected is
    // still the one for a damaged file.
    ASSERT_GT(saved.size(), 100);
    // The eight lines are the right number for order 2 (2 + 4 + 2), so "abc" is the one thing
    // wrong with this file.
    folder.WriteFile(QStringLiteral("value.lga"), "2\r\n2\r\n1\r\n2\r\nabc\r\n4\r\n5\r\n6\r\n");
    folder.WriteFile(QStringLiteral("cut1.lga"), saved.left(1));
    folder.WriteFile(QStringLiteral("cut100.lga"), saved.left(100));
    folder.WriteFile(QStringLiteral("empty.lga"), QByteArray());
    QByteArray longer = "2\r\n2\r\n";
    // With the order this makes 502 lines, while order 2 needs 8 and order 20 needs 422.
    for (int k = 0; k < 500; ++k) longer += "1.000000\r\n";
    folder.WriteFile(QStringLiteral("longer.lga"), longer);
    // A folder under a file's name: the path exists but cannot be read as a list of lines.
    ASSERT_TRUE(QDir(files).mkdir(QStringLiteral("folder.lga")));
    const auto defect = [&](const char* name) { return "File " + (files + name) + " is missing or damaged !"; };
    struct Case {
        const char* name;
        QString message;
    } const cases[] = {
        {"value.lga", QStringLiteral("'abc' is not a valid floating point value")},
        {"cut1.lga", defect("cut1.lga")},
        {"cut100.lga", defect("cut100.lga")},
        {"empty.lga", defect("empty.lga")},
        {"folder.lga", defect("folder.lga")},
        {"longer.lga", defect("longer.lga")},
    };
    WithWindow([&](LinearSystemWindow& w) {
        // The order differs from the 3 named in the cut files and two cells are not zero, so
        // resizing or clearing the grids before a file is refused would be noticed.
        w.Sp_Anz_Unbekannt->SetValue(2);
        w.StGd_Links->SetCells(1, 1, QStringLiteral("      7.500000"));
        w.StdG_Rechts->SetCells(0, 2, QStringLiteral("     -1.250000"));
        // Takes the order and the texts of both grids as one list, 1 + 2 * 3 = 7 entries, so that
        // one comparison covers the whole system.
        const auto cells = [&w] {
            QStringList texts{IntToStr(w.Sp_Anz_Unbekannt->Value())};
            for (int i = 1; i <= 2; ++i) {
                for (int j = 1; j <= 2; ++j) texts << w.StGd_Links->Cells(j, i);
                texts << w.StdG_Rechts->Cells(0, i);
            }
            return texts;
        };
        const QStringList before = cells();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const std::size_t shown = boxes.Shown().size();
            test::DialogScript dialogs;
            dialogs.Open(files + c.name);
            test::Trigger(w, "Laden1");
            ASSERT_EQ(boxes.Shown().size(), shown + 1);
            EXPECT_EQ(boxes.Shown().back().Text, c.message);
            // Compared after each file, so the case named in the trace is the one that did the
            // damage.
            EXPECT_EQ(cells(), before);
        }
    });
}

TEST_F(LinearSystemWindowTest, TheResultsPrintUpToOrderEight) {
    WithWindow([&](LinearSystemWindow& w) {
        std::vector<QStringList> printed;
        // The hook receives the finished report, so its cells can be compared as text. It writes
        // to a local vector and must be taken out again before that vector is gone.
        const ReportPreviewHook previous = SetReportPreviewHook([&](Report& report, const ReportDocument& document) {
            EXPECT_EQ(report.objectName(), QStringLiteral("Rep2"));
            printed.push_back(document.TextsOf(QStringLiteral("QRLabel26")));
            printed.push_back(document.TextsOf(QStringLiteral("QRLabel34")));
        });
        test::ModalScript results;
        // Three calls are nested here: the example opens the results window, this handler triggers
        // its print item, and that runs the hook above.
        results.Expect(QStringLiteral("Form16"), [&](Form& form) {
            EXPECT_EQ(form.Caption(), QStringLiteral("Results linear set of equations"));
            test::Trigger(form, "Ausdrucken1");
            test::Click(form, "Btn_Ok");
        });
        test::Trigger(w, "Beispiell11");
        SetReportPreviewHook(previous);
        // One report adds two lists; any other count means that it was not printed exactly once.
        ASSERT_EQ(printed.size(), 2u);
        // The report prints every cell after one blank.
        auto blankBefore = [](QStringList cells) {
            for (QString& cell : cells) cell.prepend(u' ');
            return cells;
        };
        EXPECT_EQ(printed[0], blankBefore({"Order of the system : 3", "", "LINEAR SET OF EQUATIONS", "     -3.000000",
                                           "      3.000000", "      4.000000", "RESULTS", " X 1  =  -8.250000",
                                           " X 2  =  5.750000", " X 3  =  3.750000"}));
        // Row by row beside the list above: the " = " stands in the rows of the three equations
        // and the rest is empty, ten entries in both.
        EXPECT_EQ(printed[1], blankBefore({"", "", "", " = ", " = ", " = ", "", "", "", ""}));
        test::ProcessDeferredDeletes();

        // Order nine leaves the print menu disabled.
        w.Sp_Anz_Unbekannt->SetValue(9);
        // The new order cleared the grids, so ones on the diagonal make an identity matrix with
        // zeros on the right. It is regular, so the results window opens instead of the message
        // about a singular system.
        for (int i = 1; i <= 9; ++i) w.StGd_Links->SetCells(i, i, ExampleCellText(1));
        test::ModalScript nine;
        nine.Expect(QStringLiteral("Form16"), [&](Form& form) {
            EXPECT_FALSE(static_cast<LinearSystemResultsWindow&>(form).Drucken12->Enabled());
            test::Click(form, "Btn_Ok");
        });
        test::Click(w, "Btn_Berechnen");
    });
}

}  // namespace
}  // namespace kv
