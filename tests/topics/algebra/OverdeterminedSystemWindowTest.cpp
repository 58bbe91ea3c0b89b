// The "Overdetermined linear set of equations" window opened from the main
// menu and driven as a user would: its two counts and their rules, the
// examples, least-squares solutions checked against ones computed apart,
// systems without one solution, the files and the printout; and the normal
// equations on their own.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <QTemporaryDir>

#include "../../app/MainWindowFixture.h"
#include "../../reports/ReportFormFixture.h"
#include "core/files/ListFiles.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/print/report/Report.h"
#include "platform/print/report/ReportDocument.h"
#include "platform/ui/Controls.h"
#include "support/DialogScript.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/algebra/LinearSystemText.h"
#include "topics/algebra/OverdeterminedSystem.h"
#include "topics/algebra/LinearSystemResultsWindow.h"
#include "topics/algebra/OverdeterminedSystemWindow.h"

namespace kv {
namespace {

// Most tests drive the window inside its modal loop: WithWindow opens it from the menu, runs the
// steps and presses the closing button. EnterSystem sizes the two grids and fills them, and
// ResultsOf issues a command and reads the solution from the second modal window it opens.
// Refusals arrive in the fixture's boxes, which add up over a test, so loops compare counts before
// and after. File dialogs are answered by a DialogScript that lives only for one command. The last
// test needs no window and calls the two steps of the calculation directly, with arrays counted
// from 1.
const QString kZero = QStringLiteral("      0.000000");

class OverdeterminedSystemWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // The handler is queued before the menu command, because the command returns only after the
    // window has closed. Anything the steps want to check later has to be copied out by them.
    void WithWindow(const std::function<void(OverdeterminedSystemWindow&)>& steps) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form232"), [&](Form& form) {
            steps(static_cast<OverdeterminedSystemWindow&>(form));
            // The global pointer is null if the steps closed the window themselves.
            if (gOverdeterminedSystemWindow) test::Click(*gOverdeterminedSystemWindow, "Btn_Fertig");
        });
        test::Trigger(*gMainWindow, "M_UeberbestLGS");
        // Results windows opened during the steps are taken by scripts of their own, so this one
        // must have seen the main window alone.
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form232")});
        test::ProcessDeferredDeletes();
    }
    // The command must open exactly one results window. That window is modal too, so lines and
    // caption are filled by the time command() returns. A system that is refused opens none, so
    // such tests click the button directly and look at the boxes.
    static QStringList ResultsOf(const std::function<void()>& command, QString* caption = nullptr) {
        QStringList lines;
        test::ModalScript results;
        results.Expect(QStringLiteral("Form16"), [&](Form& form) {
            auto& window = static_cast<LinearSystemResultsWindow&>(form);
            for (int k = 0; k < window.Lb_Varwerte->Items().Count(); ++k) lines << window.Lb_Varwerte->Items()[k];
            if (caption) *caption = window.Caption();
            test::Snapshot(window, "overdetermined-results");
            // The button ends the inner modal loop; without it command() would not return.
            test::Click(window, "Btn_Ok");
        });
        command();
        EXPECT_EQ(results.Shown().size(), 1u);
        return lines;
    }
    // Rows of coefficients, each followed by its constant.
    static void EnterSystem(OverdeterminedSystemWindow& w, const std::vector<std::vector<double>>& rows) {
        const int m = static_cast<int>(rows.size());
        // The last number of a row is the constant, so a row of three numbers means two unknowns.
        // The first row sets the width for all, and the list must not be empty.
        const int k = static_cast<int>(rows[0].size()) - 1;
        // The counts come first, since changing them discards what the cells hold.
        w.SetCounts(k, m);
        for (int i = 1; i <= m; ++i) {
            // Row 0 and column 0 of the left grid hold the headings, so coefficient (i, j) goes to
            // column j, row i. The vectors count from 0, hence the - 1.
            for (int j = 1; j <= k; ++j) w.StGd_Links->SetCells(j, i, ExampleCellText(rows[std::size_t(i - 1)][std::size_t(j - 1)]));
            // The grid of constants has a heading row but no column of numbers, so its only column
            // is 0.
            w.StdG_Rechts->SetCells(0, i, ExampleCellText(rows[std::size_t(i - 1)][std::size_t(k)]));
        }
    }
};

TEST_F(OverdeterminedSystemWindowTest, OpensWithTwoUnknownsInThreeEquations) {
    QString status;
    WithWindow([&](OverdeterminedSystemWindow& w) {
        w.Repaint();
        // The panel is read while the window is open and compared after it has closed.
        status = Panel(1);
        EXPECT_EQ(w.Caption(), QStringLiteral("Overdetermined linear set of equations"));
        EXPECT_EQ(w.GroupBox1->Caption(), QStringLiteral("Options"));
        EXPECT_EQ(w.Label1->Caption(), QStringLiteral("Number of unknowns:"));
        EXPECT_EQ(w.Label3->Caption(), QStringLiteral("Number of equations:"));
        EXPECT_EQ(w.Sp_Anz_Links->Value(), 2);
        EXPECT_EQ(w.Sp_Anz_Rechts->Value(), 3);
        // Both grids have one row more than there are equations, for the headings; the left one
        // also has an extra column for the equation numbers.
        EXPECT_EQ(w.StGd_Links->RowCount(), 4);
        EXPECT_EQ(w.StGd_Links->ColCount(), 3);
        EXPECT_EQ(w.StdG_Rechts->RowCount(), 4);
        EXPECT_EQ(w.StGd_Links->Cells(1, 0), QStringLiteral(" a 1"));
        EXPECT_EQ(w.StGd_Links->Cells(2, 0), QStringLiteral(" a 2"));
        EXPECT_EQ(w.StdG_Rechts->Cells(0, 0), QStringLiteral("b"));
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(w.StGd_Links->Cells(0, i), QString::number(i));
            // An untouched cell holds a formatted zero, not an empty text. Cell texts are filled
            // with blanks on the left to 14 characters.
            for (int j = 1; j <= 2; ++j) EXPECT_EQ(w.StGd_Links->Cells(j, i), kZero);
            EXPECT_EQ(w.StdG_Rechts->Cells(0, i), kZero);
        }
        test::Snapshot(w, "overdetermined-start");
        // Up and Down realign typed cells.
        w.StGd_Links->SetCells(1, 1, QStringLiteral("      5.      "));
        // The key goes to the grid of constants, yet the cell checked is in the grid of
        // coefficients: a key in one grid formats the other as well.
        QTest::keyClick(w.StdG_Rechts, Qt::Key_Up);
        EXPECT_EQ(w.StGd_Links->Cells(1, 1), QStringLiteral("      5.000000"));
    });
    EXPECT_EQ(status, QStringLiteral(" Overdetermined linear set of equations"));
}

// The number of unknowns never exceeds the number of equations; every
// effective change sizes the grids anew and discards the cells.
TEST_F(OverdeterminedSystemWindowTest, TheCountsKeepNoMoreUnknownsThanEquations) {
    // The steps build on each other: each starts from the counts the one before it left, the first
    // from 2 unknowns and 3 equations.
    struct Step {
        const char* control;   // "k" or "m"
        int value;
        int k, m;              // the counts afterwards
    } const steps[] = {
        {"k", 3, 3, 3},    // up to the equations: allowed
        {"k", 4, 3, 3},    // above them: snaps back
        {"m", 6, 3, 6},
        {"k", 5, 5, 6},
        {"m", 4, 5, 5},    // below the unknowns: snaps back to them
        {"m", 20, 5, 20},
        {"k", 2, 2, 20},
    };
    WithWindow([&](OverdeterminedSystemWindow& w) {
        for (const Step& s : steps) {
            SCOPED_TRACE(std::string(s.control) + " := " + std::to_string(s.value));
            // This value has to be gone after each step, also after one that snaps back to the old
            // counts.
            w.StGd_Links->SetCells(1, 1, QStringLiteral("      5.000000"));
            (s.control[0] == 'k' ? w.Sp_Anz_Links : w.Sp_Anz_Rechts)->SetValue(s.value);
            EXPECT_EQ(w.Sp_Anz_Links->Value(), s.k);
            EXPECT_EQ(w.Sp_Anz_Rechts->Value(), s.m);
            // The counts are also kept in globals, which have to agree with the two controls after
            // a correction too.
            EXPECT_EQ(OverdetUnknownCount, s.k);
            EXPECT_EQ(OverdetEquationCount, s.m);
            EXPECT_EQ(w.StGd_Links->ColCount(), s.k + 1);
            EXPECT_EQ(w.StGd_Links->RowCount(), s.m + 1);
            EXPECT_EQ(w.StdG_Rechts->RowCount(), s.m + 1);
            EXPECT_EQ(w.StGd_Links->Cells(1, 1), kZero);
            // The last cell shows that rows and columns added by a step are filled with zeros.
            EXPECT_EQ(w.StGd_Links->Cells(s.k, s.m), kZero);
        }
    });
}

// The expected values: the examples' own, and numpy.linalg.lstsq.
TEST_F(OverdeterminedSystemWindowTest, TheExamplesShowTheirLeastSquaresSolutions) {
    // The first example comes again at the end, so that the window also has to shrink from 3
    // unknowns in 6 equations back to 2 in 3. The results list puts a line with one blank between
    // two unknowns.
    struct Case {
        const char* item;
        int k, m;
        QStringList lines;
    } const cases[] = {
        {"Beispiell11", 2, 3, {" X 1  ~  1.300000", " ", " X 2  ~  -1.700000"}},
        {"Beispiel21", 3, 6, {" X 1  ~  0.733460", " ", " X 2  ~  0.103204", " ", " X 3  ~  0.172423"}},
        {"Beispiell11", 2, 3, {" X 1  ~  1.300000", " ", " X 2  ~  -1.700000"}},
    };
    WithWindow([&](OverdeterminedSystemWindow& w) {
        // Example 2 reaches 3 and 6 from any state, here 5 and 5.
        w.SetCounts(5, 5);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.item);
            QString caption;
            // Choosing an example fills the grids and calculates at once; the compute button is
            // not pressed.
            EXPECT_EQ(ResultsOf([&] { test::Trigger(w, c.item); }, &caption), c.lines);
            EXPECT_EQ(caption, QStringLiteral("Results - Overdetermined linear set of equations"));
            EXPECT_EQ(w.Sp_Anz_Links->Value(), c.k);
            EXPECT_EQ(w.Sp_Anz_Rechts->Value(), c.m);
        }
        test::Snapshot(w, "overdetermined-example1");
        // The first example is in the grids again after the loop. These two cells are its second
        // coefficient in equation 1 and the constant of equation 2.
        EXPECT_EQ(w.StGd_Links->Cells(2, 1), QStringLiteral("     -1.000000"));
        EXPECT_EQ(w.StdG_Rechts->Cells(0, 2), QStringLiteral("     -3.000000"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(OverdeterminedSystemWindowTest, TypedSystemsGiveTheLeastSquaresSolutionsComputedApart) {
    // The first case can be done by hand: for x = 0 to 4 the sums are 10 for x, 15 for y, 30 for
    // x^2 and 38 for xy. The slope is (5 * 38 - 10 * 15) / (5 * 30 - 100) = 0.8 and the intercept
    // 3 - 0.8 * 2 = 1.4. The parabola has the columns 1, x and x^2.
    struct Case {
        const char* name;
        std::vector<std::vector<double>> rows;
        QStringList lines;
    } const cases[] = {
        // numpy.linalg.lstsq
        {"straight line through five points", {{1, 0, 1}, {1, 1, 3}, {1, 2, 2}, {1, 3, 5}, {1, 4, 4}},
         {" X 1  ~  1.400000", " ", " X 2  ~  0.800000"}},
        {"parabola through seven points",
         {{1, 1, 1, 2.5}, {1, 2, 4, 1}, {1, 3, 9, -0.5}, {1, 4, 16, 3}, {1, 5, 25, 7.25}, {1, -1, 1, 0},
          {1, 0.5, 0.25, 1.5}},
         {" X 1  ~  0.548119", " ", " X 2  ~  -0.373495", " ", " X 3  ~  0.290291"}},
        // as many equations as unknowns: the exact solution (1, 1, 1)
        {"square system", {{2, 1, 0, 3}, {1, 3, 1, 5}, {0, 1, 4, 5}},
         {" X 1  ~  1.000000", " ", " X 2  ~  1.000000", " ", " X 3  ~  1.000000"}},
    };
    WithWindow([&](OverdeterminedSystemWindow& w) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            EnterSystem(w, c.rows);
            EXPECT_EQ(ResultsOf([&] { test::Click(w, "Btn_Berechnen"); }), c.lines);
        }
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(OverdeterminedSystemWindowTest, SingularNormalEquationsGiveMessageSeventySeven) {
    // In each case the columns are linearly dependent, so A^T A has no inverse. For the
    // proportional columns it is [[6, 12], [12, 24]], with the determinant 6 * 24 - 12 * 12 = 0.
    struct Case {
        const char* name;
        std::vector<std::vector<double>> rows;
    } const cases[] = {
        {"all zeros", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"a zero column", {{1, 0, 2}, {2, 0, 1}, {3, 0, 4}, {1, 0, 1}}},
        {"proportional columns", {{1, 2, 1}, {2, 4, 0}, {-1, -2, 3}}},
    };
    WithWindow([&](OverdeterminedSystemWindow& w) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // The boxes of earlier cases are still in the list, so only the increase counts.
            const std::size_t before = boxes.Shown().size();
            EnterSystem(w, c.rows);
            test::Click(w, "Btn_Berechnen");
            // This has to stop the test on failure, because back() on an empty list is undefined.
            ASSERT_EQ(boxes.Shown().size(), before + 1);
            EXPECT_EQ(boxes.Shown().back().CatalogueIndex, 77);
            // Trim removes the white space around the message, so only its wording is compared.
            EXPECT_EQ(Trim(boxes.Shown().back().Text),
                      QStringLiteral("This set of linear equations does not have an exact result !"));
        }
    });
}

// Numbers whose products overflow. With one coefficient of 1e200 the
// solution is still found: x1 ~ 1e-200 and x2 = 1 minimise
// (1e200 x1 - 1)^2 + (x2 - 1)^2 + (x1 + x2 - 1)^2. A whole row of them
// leaves no pivot, and two constants of 1e308 make A^T b overflow: message
// 77 both times, never an infinite or undefined value shown.
TEST_F(OverdeterminedSystemWindowTest, NumbersWhoseProductsOverflowNeverShowAnUndefinedValue) {
    // The number is written out as a 1 with 200 zeros. It fits a double itself, but its square of
    // 1e400 is far above the limit of about 1.8e308.
    const QString huge = QStringLiteral("1") + QString(200, u'0');
    WithWindow([&](OverdeterminedSystemWindow& w) {
        EnterSystem(w, {{1, 0, 1}, {0, 1, 1}, {1, 1, 1}});
        // EnterSystem has set the counts and ordinary values; the large number then replaces one
        // cell as text, the way it would be typed.
        w.StGd_Links->SetCells(1, 1, huge);
        EXPECT_EQ(ResultsOf([&] { test::Click(w, "Btn_Berechnen"); }),
                  (QStringList{" X 1  ~  0.000000", " ", " X 2  ~  1.000000"}));
        EXPECT_TRUE(boxes.Shown().empty());

        EnterSystem(w, {{1, 1, 1}, {1, 2, 1}, {1, 1, 1}});
        // With both coefficients of one equation this large, all four sums in A^T A overflow, and
        // not just the one on the diagonal.
        w.StGd_Links->SetCells(1, 1, huge);
        w.StGd_Links->SetCells(2, 1, huge);
        test::Click(w, "Btn_Berechnen");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 77);

        const QString largest = QStringLiteral("1") + QString(308, u'0');
        EnterSystem(w, {{1, 0, 1}, {0, 1, 1}, {1, 1, 1}});
        // Equations 1 and 3 both have the coefficient 1 for the first unknown, so the first
        // element of A^T b is 1e308 + 1e308 = 2e308. Each constant alone would still fit a double.
        w.StdG_Rechts->SetCells(0, 1, largest);
        w.StdG_Rechts->SetCells(0, 3, largest);
        test::Click(w, "Btn_Berechnen");
        // The box of the system before it is counted too, so this one is the second.
        ASSERT_EQ(boxes.Shown().size(), 2u);
        EXPECT_EQ(boxes.Shown()[1].CatalogueIndex, 77);
    });
}

TEST_F(OverdeterminedSystemWindowTest, SavedSystemsRestoreBothCounts) {
    const QString path = folder.Path() + QStringLiteral("/three-five.lue");
    WithWindow([&](OverdeterminedSystemWindow& w) {
        // The first four equations agree with (1, 2, 3), while the last has a negative and a
        // broken coefficient, so that its row can be told apart in the file.
        EnterSystem(w, {{1, 0, 0, 1}, {0, 1, 0, 2}, {0, 0, 1, 3}, {1, 1, 0, 3}, {0, -0.5, 2.25, 5}});
        {
            // The script answers one dialog and ends with the block, before the next one is set up
            // for loading.
            test::DialogScript dialogs;
            dialogs.Save(path);
            test::Trigger(w, "Speichern1");
            ASSERT_EQ(dialogs.ShownDialogs().size(), 1u);
            EXPECT_EQ(dialogs.ShownDialogs()[0].Filter, QStringLiteral("Files *.lue|*.lue"));
        }
        QStringList lines;
        ASSERT_TRUE(LoadListFileQuiet(path, lines));
        // The file has 2 counts, 3 * 5 = 15 coefficients and 5 constants, one to a line.
        ASSERT_EQ(lines.size(), 22);
        EXPECT_EQ(lines.mid(0, 5), (QStringList{"3", "5", "1.000000", "0.000000", "0.000000"}));
        // The coefficients are stored equation by equation after the two counts, so the fifth
        // equation starts at 2 + 4 * 3 = 14.
        EXPECT_EQ(lines.mid(14, 3), (QStringList{"0.000000", "-0.500000", "2.250000"}));
        // The constants follow as a block of their own, from 2 + 15 = 17 on. The texts in the file
        // carry no leading blanks.
        EXPECT_EQ(lines.mid(17), (QStringList{"1.000000", "2.000000", "3.000000", "3.000000", "5.000000"}));

        // Other counts are set first, so that loading has to size the grids itself and cannot
        // succeed on leftover cells.
        w.SetCounts(2, 2);
        {
            test::DialogScript dialogs;
            dialogs.Open(path);
            test::Trigger(w, "Laden1");
        }
        EXPECT_EQ(w.Sp_Anz_Links->Value(), 3);
        EXPECT_EQ(w.Sp_Anz_Rechts->Value(), 5);
        EXPECT_EQ(w.StGd_Links->ColCount(), 4);
        EXPECT_EQ(w.StGd_Links->RowCount(), 6);
        EXPECT_EQ(w.StGd_Links->Cells(3, 5), QStringLiteral("      2.250000"));
        EXPECT_EQ(w.StdG_Rechts->Cells(0, 5), QStringLiteral("      5.000000"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(OverdeterminedSystemWindowTest, ADamagedFileLeavesTheSystemAsItWas) {
    const QString files = folder.Path() + QStringLiteral("/");
    // The number of lines is right for 2 unknowns in 3 equations, 2 + 6 + 3, so only the text in
    // the third coefficient can be the reason for refusing it.
    folder.WriteFile(QStringLiteral("value.lue"), "2\r\n3\r\n1\r\n2\r\nabc\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n");
    // Both counts are in range one by one, but 4 unknowns need at least 4 equations. The message
    // names the second number.
    folder.WriteFile(QStringLiteral("counts.lue"), "4\r\n3\r\n1\r\n");
    // 20 equations are the most the window accepts, so 21 is the first count refused.
    folder.WriteFile(QStringLiteral("many.lue"), "2\r\n21\r\n1\r\n");
    folder.WriteFile(QStringLiteral("header.lue"), "2\r\nthree\r\n1\r\n");
    // The header promises 9 numbers and only 3 follow.
    folder.WriteFile(QStringLiteral("cut.lue"), "2\r\n3\r\n1\r\n2\r\n3\r\n");
    folder.WriteFile(QStringLiteral("one.lue"), "2\r\n");
    folder.WriteFile(QStringLiteral("empty.lue"), QByteArray());
    // A file that ends too early is reported with its full path, unlike a wrong entry, which is
    // quoted itself.
    const auto defect = [&](const char* name) { return "File " + (files + name) + " is missing or damaged !"; };
    struct Case {
        const char* name;
        QString message;
    } const cases[] = {
        {"value.lue", QStringLiteral("'abc' is not a valid floating point value")},
        {"counts.lue", QStringLiteral("'3' is not a valid order of the system")},
        {"many.lue", QStringLiteral("'21' is not a valid order of the system")},
        {"header.lue", QStringLiteral("'three' is not a valid integer value")},
        {"cut.lue", defect("cut.lue")},
        {"one.lue", defect("one.lue")},
        {"empty.lue", defect("empty.lue")},
    };
    WithWindow([&](OverdeterminedSystemWindow& w) {
        // The counts differ from the 2 and 3 in several of the files, and one cell is not zero, so
        // a load that sets only the sizes or only clears the grids is noticed.
        w.SetCounts(2, 4);
        w.StGd_Links->SetCells(2, 4, QStringLiteral("      7.500000"));
        // Takes down both counts and the text of each coefficient and constant, to compare the
        // whole state with one check.
        const auto cells = [&w] {
            QStringList texts{IntToStr(w.Sp_Anz_Links->Value()), IntToStr(w.Sp_Anz_Rechts->Value())};
            for (int i = 1; i < w.StGd_Links->RowCount(); ++i) {
                for (int j = 1; j < w.StGd_Links->ColCount(); ++j) texts << w.StGd_Links->Cells(j, i);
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
            // A file has to be read and checked completely before it touches the window: "abc"
            // comes only after two good numbers, which must not have been entered.
            EXPECT_EQ(cells(), before);
        }
    });
}

TEST_F(OverdeterminedSystemWindowTest, TheResultsPrintToThePreviewAndToPdf) {
    WithWindow([&](OverdeterminedSystemWindow& w) {
        std::vector<QStringList> printed;
        QString title;
        // The hook receives the finished document in place of a preview window. It refers to local
        // variables, so the earlier hook is put back before they go out of scope.
        const ReportPreviewHook previous = SetReportPreviewHook([&](Report&, const ReportDocument& document) {
            printed.push_back(document.TextsOf(QStringLiteral("QRLabel26")));
            printed.push_back(document.TextsOf(QStringLiteral("QRLabel34")));
            printed.push_back(document.TextsOf(QStringLiteral("QRLabel35")));
            const QStringList titles = document.TextsOf(QStringLiteral("QRLabel36"));
            if (!titles.isEmpty()) title = titles[0];
        });
        test::ModalScript results;
        // Printing starts from the results window, so the command is triggered there before the
        // window is closed.
        results.Expect(QStringLiteral("Form16"), [&](Form& form) {
            test::Trigger(form, "Ausdrucken1");
            test::Click(form, "Btn_Ok");
        });
        test::Trigger(w, "Beispiell11");
        SetReportPreviewHook(previous);
        // One preview adds three lists, so this also shows that the report was made exactly once.
        // It has to stop the test, as the lists are accessed by index below.
        ASSERT_EQ(printed.size(), 3u);
        // Each printed text has one more blank in front than the text it comes from, and that
        // holds for empty cells too.
        auto blankBefore = [](QStringList cells) {
            for (QString& cell : cells) cell.prepend(u' ');
            return cells;
        };
        // The three lists are columns of one table, and equal positions belong to the same printed
        // line. The equations fill positions 3 to 5: the first coefficient is here, the sign and
        // the constant are in the next two lists.
        EXPECT_EQ(printed[0], blankBefore({"Count of unknowns : 2    Count of equations : 3", "",
                                           "OVERDETERMINED LINEAR SET OF EQUATIONS", "      1.000000", "      2.000000",
                                           "      4.000000", "RESULTS", " X 1  ~  1.300000", " X 2  ~  -1.700000"}));
        EXPECT_EQ(printed[1], blankBefore({"", "", "", " ~ ", " ~ ", " ~ ", "", "", ""}));
        EXPECT_EQ(printed[2], blankBefore({"", "", "", "      2.000000", "     -3.000000", "      4.000000", "", "", ""}));
        EXPECT_EQ(title, QStringLiteral("Overdetermined linear set of equations"));
        test::ProcessDeferredDeletes();

        // This part needs an external tool that turns PDF into text, and it is left out where
        // there is none.
        if (test::HavePdfToText()) {
            QTemporaryDir dir;
            const QString pdf = dir.filePath(QStringLiteral("overdetermined.pdf"));
            test::PreviewShown shown;
            test::ModalScript again;
            again.Expect(QStringLiteral("Form16"), [&](Form& form) {
                shown = test::PrintPreviewToPdf([&] { test::Trigger(form, "Ausdrucken1"); }, pdf,
                                                QStringLiteral("overdetermined-preview"));
                test::Click(form, "Btn_Ok");
            });
            // The first example is still in the grids, so a plain calculation opens the same
            // results again.
            test::Click(w, "Btn_Berechnen");
            test::ProcessDeferredDeletes();
            EXPECT_EQ(shown.Windows, 1);
            // The lines read back have single blanks between words and join the columns of a row.
            // Here the second coefficient is seen too, in the line with 2.000000 and 3.000000.
            const QStringList text = test::PdfPageLines(pdf, 1);
            for (const char* expected : {"Overdetermined linear set of equations",
                                         "Count of unknowns : 2 Count of equations : 3",
                                         "OVERDETERMINED LINEAR SET OF EQUATIONS", "2.000000 3.000000 ~ -3.000000",
                                         "RESULTS", "X 1 ~ 1.300000", "X 2 ~ -1.700000"})
                EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n"
                                                                          << text.join(u'\n').toStdString();
        }

        // Three unknowns in nine equations cannot be printed.
        EnterSystem(w, {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1},
                        {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}});
        QStringList nineLines;
        test::ModalScript nine;
        // The solution itself is not refused: only the print command is disabled, and the list is
        // filled as usual. Each unknown is set to 1 by three equations, so the result is exact.
        nine.Expect(QStringLiteral("Form16"), [&](Form& form) {
            auto& results9 = static_cast<LinearSystemResultsWindow&>(form);
            EXPECT_FALSE(results9.Drucken12->Enabled());
            for (int k = 0; k < results9.Lb_Varwerte->Items().Count(); ++k) nineLines << results9.Lb_Varwerte->Items()[k];
            test::Click(form, "Btn_Ok");
        });
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(nineLines, (QStringList{" X 1  ~  1.000000", " ", " X 2  ~  1.000000", " ", " X 3  ~  1.000000"}));
    });
}

// The normal equations of Example 1 by hand: A^T A = [[21, 9], [9, 11]],
// A^T b = (12, -7); their solution (1.3, -1.7).
TEST(NormalEquations, OfExampleOneAreFormedAndSolved) {
    // Index 0 is not used in these arrays: rows, columns and unknowns count from 1, as in the
    // grids. The braces set everything to zero.
    TOverdetMatrix a{}, c{};
    TOverdetVector b{}, d{}, x{};
    const double rows[3][3] = {{1, -1, 2}, {2, 3, -3}, {4, 1, 4}};
    for (int i = 0; i < 3; ++i) {
        a[std::size_t(i + 1)][1] = rows[i][0];
        a[std::size_t(i + 1)][2] = rows[i][1];
        b[std::size_t(i + 1)] = rows[i][2];
    }
    // The last two arguments are the 3 equations and the 2 unknowns; c receives A^T A and d
    // receives A^T b.
    BuildNormalEquations(a, b, c, d, 3, 2);
    // The sums are 1 + 4 + 16 = 21, -1 + 6 + 4 = 9 and 1 + 9 + 1 = 11, all exact in a double, so
    // no tolerance is needed.
    EXPECT_EQ(c[1][1], 21);
    EXPECT_EQ(c[1][2], 9);
    EXPECT_EQ(c[2][1], 9);
    EXPECT_EQ(c[2][2], 11);
    // 2 - 6 + 16 = 12, and for the second column -2 - 9 + 4 = -7.
    EXPECT_EQ(d[1], 12);
    EXPECT_EQ(d[2], -7);
    // The flag starts at 1 to show that a solvable system sets it back to 0.
    std::uint8_t singular = 1;
    SolveNormalEquations(c, d, x, singular, 2);
    EXPECT_EQ(singular, 0);
    // The determinant is 21 * 11 - 9 * 9 = 150, which gives 195 / 150 = 1.3 and -255 / 150 = -1.7.
    // The divisions round, hence the small tolerance.
    EXPECT_NEAR(x[1], 1.3, 1e-12);
    EXPECT_NEAR(x[2], -1.7, 1e-12);

    // A singular system leaves x as it was.
    TOverdetMatrix zero{};
    // 7 is not a solution of anything here, so any write to x would show. A caller must look at
    // the flag before it uses x.
    x[1] = 7;
    SolveNormalEquations(zero, d, x, singular, 2);
    EXPECT_EQ(singular, 1);
    EXPECT_EQ(x[1], 7);
}

}  // namespace
}  // namespace kv
