// The "Complex set of equations" window opened from the main menu and driven
// as a user would: its start grids, the examples and the results window,
// systems checked against solutions computed apart, systems without one
// solution, the files and the printout; and the solver and the result lines
// on their own.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <QTemporaryDir>
#include <cmath>
#include <complex>
#include <random>

#include "../../app/MainWindowFixture.h"
#include "../../reports/ReportFormFixture.h"
#include "core/files/ListFiles.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/print/report/Report.h"
#include "platform/print/report/ReportDocument.h"
#include "platform/ui/Controls.h"
#include "support/DialogScript.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/algebra/ComplexSystem.h"
#include "topics/algebra/LinearSystemText.h"
#include "topics/algebra/LinearSystemResultsWindow.h"
#include "topics/algebra/ComplexSystemWindow.h"

namespace kv {
namespace {

// A cell nobody has touched, at its full width: six blanks and "0.000000", 14 characters. Cells
// are compared with their padding, so a change of the cell layout breaks the comparisons with this
// text.
const QString kZero = QStringLiteral("      0.000000");

// One complex coefficient or constant as typed: real part, imaginary part.
struct Parts {
    double re, im;
};
// An equation: its coefficients and its constant.
struct Equation {
    // In the order of the unknowns, a[0] belonging to z 1. EnterSystem reads as many entries here
    // as the system has equations and does not check the size, so a shorter list would be read
    // past its end.
    std::vector<Parts> a;
    Parts b;
};

// Drives the window through three helpers: WithWindow opens it and closes it again, EnterSystem
// fills its grids, ResultsOf runs a command and reads the results window that follows. EnterSystem
// and ResultsOf are used inside the steps handed to WithWindow, while the window is open.
class ComplexSystemWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // The window is modal, so the steps run from inside the Trigger call below. A failing ASSERT
    // in the steps returns from that lambda alone; the click that closes the window still follows.
    void WithWindow(const std::function<void(ComplexSystemWindow&)>& steps) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form202"), [&](Form& form) {
            // The cast is unchecked and rests on the form's name: the script has matched "Form202"
            // before this handler runs.
            steps(static_cast<ComplexSystemWindow&>(form));
            // The steps may have closed the window already; the global pointer is tested so that
            // the button is not clicked on a window that is gone.
            if (gComplexSystemWindow) test::Click(*gComplexSystemWindow, "Btn_Fertig");
        });
        test::Trigger(*gMainWindow, "M_KomplexLGS");
        // Exactly one window may have gone through this script. The results windows opened by the
        // steps are handled by scripts of their own, so they do not appear in this list.
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form202")});
        test::ProcessDeferredDeletes();
    }
    // The command must open the results window once. The lines and, if asked for, the caption are
    // copied out while that window is open, then it is closed so that the command can return. If
    // it does not open, the list comes back empty with a failure noted, so callers check the size
    // before they index.
    static QStringList ResultsOf(const std::function<void()>& command, QString* caption = nullptr) {
        QStringList lines;
        test::ModalScript results;
        results.Expect(QStringLiteral("Form16"), [&](Form& form) {
            auto& window = static_cast<LinearSystemResultsWindow&>(form);
            for (int k = 0; k < window.Lb_Varwerte->Items().Count(); ++k) lines << window.Lb_Varwerte->Items()[k];
            if (caption) *caption = window.Caption();
            test::Snapshot(window, "complex-results");
            test::Click(window, "Btn_Ok");
        });
        command();
        EXPECT_EQ(results.Shown().size(), 1u);
        return lines;
    }
    static void EnterSystem(ComplexSystemWindow& w, const std::vector<Equation>& system) {
        const int n = static_cast<int>(system.size());
        // Must come before the cells are written, because a change of order discards what the
        // grids hold. With an unchanged order the old contents do no harm: the loops below
        // overwrite each coefficient and each constant.
        w.Sp_Anz_Unbekannt->SetValue(n);
        for (int i = 1; i <= n; ++i) {
            const Equation& e = system[std::size_t(i - 1)];
            for (int j = 1; j <= n; ++j) {
                // Equation i takes grid rows 2i - 1 (real) and 2i (imaginary), so equation 2 goes
                // to rows 3 and 4. Row 0 and column 0 hold the headings, which is why the grid
                // counts from 1 and the vectors from 0.
                w.StGd_Links->SetCells(j, 2 * i - 1, ExampleCellText(e.a[std::size_t(j - 1)].re));
                w.StGd_Links->SetCells(j, 2 * i, ExampleCellText(e.a[std::size_t(j - 1)].im));
            }
            // The constants grid has no heading column, so its values sit in column 0, in the same
            // rows as the equation's coefficients.
            w.StdG_Rechts->SetCells(0, 2 * i - 1, ExampleCellText(e.b.re));
            w.StdG_Rechts->SetCells(0, 2 * i, ExampleCellText(e.b.im));
        }
    }
};

TEST_F(ComplexSystemWindowTest, OpensWithThreeEquationsInTwoRowsEach) {
    QString status;
    WithWindow([&](ComplexSystemWindow& w) {
        // Read while the window is open and compared after it has closed, which is why the text is
        // kept in a variable outside the steps.
        status = Panel(1);
        EXPECT_EQ(w.Caption(), QStringLiteral("Complex set of equations"));
        // One heading row and two rows for each of three equations make 7; one heading column and
        // three unknowns make 4. Order 10 gives 21 and 11 in the same way.
        EXPECT_EQ(w.StGd_Links->RowCount(), 7);
        EXPECT_EQ(w.StGd_Links->ColCount(), 4);
        EXPECT_EQ(w.StdG_Rechts->RowCount(), 7);
        EXPECT_EQ(w.StdG_Rechts->Cells(0, 0), QStringLiteral("Value"));
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(w.StGd_Links->Cells(j, 0), QString::number(j));
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(w.StGd_Links->Cells(0, 2 * i - 1), QStringLiteral("Re ") + QString::number(i));
            EXPECT_EQ(w.StGd_Links->Cells(0, 2 * i), QStringLiteral("Im ") + QString::number(i));
        }
        for (int r = 1; r <= 6; ++r) {
            for (int j = 1; j <= 3; ++j) EXPECT_EQ(w.StGd_Links->Cells(j, r), kZero);
            EXPECT_EQ(w.StdG_Rechts->Cells(0, r), kZero);
        }
        EXPECT_EQ(w.Laden1->Caption(), QStringLiteral("Load"));
        // The order runs from 2 to 10; a change discards the input.
        EXPECT_EQ(w.Sp_Anz_Unbekannt->MinValue(), 2);
        EXPECT_EQ(w.Sp_Anz_Unbekannt->MaxValue(), 10);
        // A value other than zero in a cell that exists at both orders, so that the later
        // comparison with kZero shows the input was really discarded.
        w.StGd_Links->SetCells(1, 1, QStringLiteral("      5.000000"));
        w.Sp_Anz_Unbekannt->SetValue(10);
        EXPECT_EQ(w.StGd_Links->RowCount(), 21);
        EXPECT_EQ(w.StGd_Links->ColCount(), 11);
        EXPECT_EQ(w.StGd_Links->Cells(0, 20), QStringLiteral("Im 10"));
        EXPECT_EQ(w.StGd_Links->Cells(1, 1), kZero);
        EXPECT_EQ(w.StdG_Rechts->Cells(0, 20), kZero);
        test::Snapshot(w, "complex-order10");
        // Up and Down leave typed cells as they are here.
        w.StGd_Links->SetCells(1, 1, QStringLiteral("      5.      "));
        // The keys go to the constants grid while the half-typed number stands in the coefficients
        // grid, so a handler that reformatted both grids would be noticed.
        QTest::keyClick(w.StdG_Rechts, Qt::Key_Up);
        QTest::keyClick(w.StdG_Rechts, Qt::Key_Down);
        EXPECT_EQ(w.StGd_Links->Cells(1, 1), QStringLiteral("      5.      "));
    });
    EXPECT_EQ(status, QStringLiteral(" Complex set of equations"));
}

// The expected values: the examples' own, and numpy.linalg.solve of the
// complex systems with the determinant |det A|^2 of the real system.
TEST_F(ComplexSystemWindowTest, TheExamplesShowTheirUnknownsAndTheDeterminant) {
    struct Case {
        const char* item;
        // A blank line stands before each unknown and before the determinant. Order n gives 2n + 2
        // lines, and unknown k is at index 2k - 1: order 3 has 8 lines with z 2 at index 3.
        QStringList lines;
    } const cases[] = {
        {"Beispiell11",
         {" ", "z 1 = 1.500000 -0.500000 i", " ", "z 2 = 1.000000 +1.000000 i", " ", "z 3 = -0.500000 -2.500000 i",
          " ", "DET = 20"}},
        {"Beispiel21",
         {" ", "z 1 = 0.056580 +0.976111 i", " ", "z 2 = 5.231769 -0.108969 i", " ", "z 3 = -2.359179 +3.307209 i",
          " ", "z 4 = -2.158843 +1.544845 i", " ", "DET = 4772"}},
    };
    WithWindow([&](ComplexSystemWindow& w) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.item);
            QString caption;
            // The menu item fills the grids and calculates in one go, so the trigger itself is the
            // command that opens the results window.
            EXPECT_EQ(ResultsOf([&] { test::Trigger(w, c.item); }, &caption), c.lines);
            EXPECT_EQ(caption, QStringLiteral("Results - Complex set of equations"));
        }
        test::Snapshot(w, "complex-example2");
        // Example 2 wrote equation 2's imaginary parts into grid row 4.
        EXPECT_EQ(w.Sp_Anz_Unbekannt->Value(), 4);
        EXPECT_EQ(w.StGd_Links->Cells(1, 4), QStringLiteral("     -2.000000"));
        EXPECT_EQ(w.StdG_Rechts->Cells(0, 4), QStringLiteral("      2.000000"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ComplexSystemWindowTest, TypedSystemsGiveTheSolutionsComputedApart) {
    struct Case {
        const char* name;
        std::vector<Equation> system;
        // DET is |det A|^2 rounded to an integer. For "order 2", det A = 2*3 - i*(-i) = 5, giving
        // 25. For "fractions", det A = -1.03125 - 4.9375i, whose squared modulus is about 25.44
        // and is shown as 25.
        QStringList lines;
    } const cases[] = {
        // numpy.linalg.solve
        {"order 2", {{{{2, 0}, {0, 1}}, {1, 1}}, {{{0, -1}, {3, 0}}, {2, -1}}},
         {" ", "z 1 = 0.400000 +0.200000 i", " ", "z 2 = 0.600000 -0.200000 i", " ", "DET = 25"}},
        {"fractions", {{{{0.5, 0.25}, {1, -1}}, {0.75, 0}}, {{{-2, 3}, {0, 0.125}}, {1, -2.5}}},
         {" ", "z 1 = -0.758224 +0.145434 i", " ", "z 2 = 0.524316 +0.641155 i", " ", "DET = 25"}},
        // by hand: z1 + z2 = 1 + i and z1 - z2 = 1 - i give z1 = 1, z2 = i;
        // an imaginary part of 0 is written after " +"
        {"zero imaginary part", {{{{1, 0}, {1, 0}}, {1, 1}}, {{{1, 0}, {-1, 0}}, {1, -1}}},
         {" ", "z 1 = 1.000000 +0.000000 i", " ", "z 2 = 0.000000 +1.000000 i", " ", "DET = 4"}},
    };
    WithWindow([&](ComplexSystemWindow& w) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            EnterSystem(w, c.system);
            EXPECT_EQ(ResultsOf([&] { test::Click(w, "Btn_Berechnen"); }), c.lines);
        }
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

// |det A|^2 of an integer complex matrix, by elimination with partial pivoting.
long double ComplexDeterminantSquared(const std::vector<std::vector<std::complex<long long>>>& m) {
    using C = std::complex<long double>;
    const std::size_t n = m.size();
    std::vector<std::vector<C>> a(n, std::vector<C>(n));
    // The integers are converted first because the elimination divides, and the quotients are not
    // whole numbers.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) a[i][j] = C(m[i][j].real(), m[i][j].imag());
    C det = 1;
    for (std::size_t k = 0; k < n; ++k) {
        // Picks the row with the largest modulus in column k from the diagonal down. The matrix
        // has to be regular: if that whole part of the column were zero, the factor below would
        // divide by zero.
        std::size_t p = k;
        for (std::size_t i = k + 1; i < n; ++i)
            if (std::abs(a[i][k]) > std::abs(a[p][k])) p = i;
        if (p != k) {
            std::swap(a[p], a[k]);
            // Exchanging two rows changes the sign of the determinant. The squared modulus
            // returned at the end would be the same without it, but det stays the true determinant
            // this way.
            det = -det;
        }
        // After elimination the determinant is the product of the pivots, so the factor is taken
        // once the row exchange has put the final pivot in place.
        det *= a[k][k];
        for (std::size_t i = k + 1; i < n; ++i) {
            const C f = a[i][k] / a[k][k];
            // Starting at k is enough, since the columns to the left are not read again.
            for (std::size_t j = k; j < n; ++j) a[i][j] -= f * a[k][j];
        }
    }
    // std::norm is the squared modulus, not the modulus: 3 + 4i gives 25, not 5.
    return std::norm(det);
}

// Integer systems of every order with an integer solution z: b = A z worked
// out exactly here, so every result line is known.
TEST_F(ComplexSystemWindowTest, SystemsOfTwoToTenUnknownsGiveTheirKnownSolutions) {
    // The fixed seed repeats the same systems on each run with the same library. The expectations
    // do not depend on the draws themselves, because the constants and the determinant are worked
    // out from the matrix drawn.
    std::mt19937 random(20261228);
    std::uniform_int_distribution<int> part(-9, 9);
    WithWindow([&](ComplexSystemWindow& w) {
        for (int n = 2; n <= 10; ++n) {
            SCOPED_TRACE(n);
            using Z = std::complex<long long>;
            const auto size = static_cast<std::size_t>(n);
            std::vector<std::vector<Z>> a(size, std::vector<Z>(size));
            std::vector<Z> z(size), b(size);
            for (Z& v : z) v = Z(part(random), part(random));
            for (int i = 0; i < n; ++i) {
                // The real part 10n on the diagonal outweighs the other parts, which stay within
                // -9 to 9, and makes a nearly singular draw unlikely.
                for (int j = 0; j < n; ++j) a[std::size_t(i)][std::size_t(j)] = Z(i == j ? 10 * n : part(random), part(random));
                // Runs once row i is complete. The products are exact integers and stay small: at
                // order 10 a part of b is at most 981 + 9*162 = 2439, so it passes through the
                // cell text without loss.
                for (int j = 0; j < n; ++j) b[std::size_t(i)] += a[std::size_t(i)][std::size_t(j)] * z[std::size_t(j)];
            }
            std::vector<Equation> system;
            for (int i = 0; i < n; ++i) {
                Equation e;
                // The explicit double is needed: turning long long into double inside braces is a
                // narrowing conversion, which does not compile.
                for (const Z& v : a[std::size_t(i)]) e.a.push_back({double(v.real()), double(v.imag())});
                e.b = {double(b[std::size_t(i)].real()), double(b[std::size_t(i)].imag())};
                system.push_back(e);
            }
            EnterSystem(w, system);
            const QStringList lines = ResultsOf([&] { test::Click(w, "Btn_Berechnen"); });
            // The determinant of the real system is |det A|^2; det A by
            // elimination with partial pivoting in complex arithmetic.
            const long double det = ComplexDeterminantSquared(a);
            // Just under 2^63, about 9.22e18, beyond which the determinant line is left out. The
            // diagonal alone gives an idea of the size: 50^10 is about 9.8e16 at order 5 and fits,
            // 60^12 is about 2.2e21 at order 6 and does not.
            const bool detShown = det < 9.2e18L;
            // Without the determinant its blank line is still there, hence 2n + 1 lines and not
            // 2n. This has to be an ASSERT because the loop below indexes the list.
            ASSERT_EQ(lines.size(), 2 * n + (detShown ? 2 : 1));
            for (int k = 1; k <= n; ++k) {
                const Z v = z[std::size_t(k - 1)];
                // A negative number brings its own minus sign, so %3 adds a plus for zero and
                // positive parts alone. For k = 2 and z = 4 - 7i the text is "z 2 = 4.000000
                // -7.000000 i".
                const QString expected = QStringLiteral("z %1 = %2.000000 %3%4.000000 i")
                                             .arg(k)
                                             .arg(v.real())
                                             .arg(v.imag() < 0 ? "" : "+")
                                             .arg(v.imag());
                QString line = lines[2 * k - 1];
                // A rounding error below 5e-7 either side of 0 keeps its sign.
                line.replace(QStringLiteral(" -0.000000"), QStringLiteral(" 0.000000"))
                    .replace(QStringLiteral("= -0.000000"), QStringLiteral("= 0.000000"));
                // An imaginary part shown as -0.000000 has just lost its sign and now lacks the
                // plus that a zero is written with, so it is put back. The trailing " i" in the
                // pattern keeps the real part out of this.
                EXPECT_EQ(line.replace(QStringLiteral(" 0.000000 i"), QStringLiteral(" +0.000000 i")), expected);
            }
            // Up to order 4 the value is small enough to compare to the last digit. At order 5 it
            // is near 1e17, where two eliminations with different rounding can differ in the last
            // units, so the prefix alone is checked.
            if (n <= 4) {
                EXPECT_EQ(lines.back(), QStringLiteral("DET = %1").arg(std::llround(det)));
            } else if (detShown) {
                EXPECT_TRUE(lines.back().startsWith(QStringLiteral("DET = ")));
            }
        }
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ComplexSystemWindowTest, SystemsWithoutOneSolutionGiveMessageSeventySeven) {
    struct Case {
        const char* name;
        std::vector<Equation> system;
    } const cases[] = {
        {"all zeros", {{{{0, 0}, {0, 0}, {0, 0}}, {0, 0}}, {{{0, 0}, {0, 0}, {0, 0}}, {0, 0}},
                       {{{0, 0}, {0, 0}, {0, 0}}, {0, 0}}}},
        {"two equal equations", {{{{1, 2}, {3, -1}}, {4, 0}}, {{{1, 2}, {3, -1}}, {4, 0}}}},
        {"inconsistent", {{{{1, 1}, {2, 0}}, {1, 0}}, {{{2, 2}, {4, 0}}, {5, 1}}}},
        // regular, but the real determinant 1e-24 is below the absolute bound
        {"small coefficients", {{{{0.000001, 0}, {0, 0}}, {0, 0}}, {{{0, 0}, {0.000001, 0}}, {0, 0}}}},
    };
    WithWindow([&](ComplexSystemWindow& w) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // The message list grows from case to case, so the check asks for exactly one more
            // than before and then looks at the last.
            const std::size_t before = boxes.Shown().size();
            EnterSystem(w, c.system);
            const QString cell = w.StGd_Links->Cells(1, 1);
            // Clicked directly and not through ResultsOf, which would expect a results window to
            // open.
            test::Click(w, "Btn_Berechnen");
            ASSERT_EQ(boxes.Shown().size(), before + 1);
            EXPECT_EQ(boxes.Shown().back().CatalogueIndex, 77);
            EXPECT_EQ(Trim(boxes.Shown().back().Text),
                      QStringLiteral("This set of complex equations does not have an exact result !"));
            EXPECT_EQ(w.StGd_Links->Cells(1, 1), cell);   // the grids keep their contents
        }
    });
}

// Cells that are no number read as 0, without a message: letters, a number
// beyond range, a lone sign, an empty cell. The system is then solved with those zeros.
TEST_F(ComplexSystemWindowTest, CellsThatAreNoNumberReadAsZero) {
    WithWindow([&](ComplexSystemWindow& w) {
        // The window opens at order 3, so this is a change of order and leaves zeros in the cells
        // that are not set below.
        w.Sp_Anz_Unbekannt->SetValue(2);
        // z1 = 2, z2 = 3i from the diagonal; the odd cells count as 0.
        w.StGd_Links->SetCells(1, 1, ExampleCellText(1));
        w.StGd_Links->SetCells(2, 1, QStringLiteral("abc"));
        // Row 2 holds the imaginary part of equation 1. If this text counted as some x, the first
        // coefficient would be 1 + xi and the determinant 1 + x^2 instead of 1.
        w.StGd_Links->SetCells(1, 2, QStringLiteral("1E4000"));
        w.StGd_Links->SetCells(2, 3, ExampleCellText(1));
        w.StGd_Links->SetCells(2, 4, QStringLiteral("-"));
        w.StdG_Rechts->SetCells(0, 1, ExampleCellText(2));
        w.StdG_Rechts->SetCells(0, 2, QString());
        w.StdG_Rechts->SetCells(0, 4, ExampleCellText(3));
        const QStringList lines = ResultsOf([&] { test::Click(w, "Btn_Berechnen"); });
        ASSERT_EQ(lines.size(), 6);
        EXPECT_EQ(lines[1], QStringLiteral("z 1 = 2.000000 +0.000000 i"));
        EXPECT_EQ(lines[3], QStringLiteral("z 2 = 0.000000 +3.000000 i"));
        EXPECT_EQ(lines[5], QStringLiteral("DET = 1"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

// Typed into a cell, letters, a second separator and an eighth integer digit
// are refused: a cell takes only what a number of the cell layout can hold.
// With z1 = b1 and z2 = 1 the typed constant comes back as z1.
TEST_F(ComplexSystemWindowTest, TypedCellsTakeOnlyWhatANumberCanHold) {
    // The point typed below has to be the separator the cells accept, whatever the locale; the
    // setting holds until the end of the test.
    const test::ScopedDecimalSeparator point(u'.');
    WithWindow([&](ComplexSystemWindow& w) {
        EnterSystem(w, {{{{1, 0}, {0, 0}}, {0, 0}}, {{{0, 0}, {1, 0}}, {1, 0}}});
        const struct {
            const char* typed;
            // Seven places stand before the separator and six after it, the sign taking one of the
            // seven. From "-12345678.25.1" the cell keeps "-123456", refuses 7 and 8, takes ".25",
            // refuses the second point and takes the 1, which gives -123456.251.
            const char* cell;
            const char* z1;
        } cases[] = {
            {"abc2.5x", "2      .5     ", "z 1 = 2.500000 +0.000000 i"},
            {"-12345678.25.1", "-123456.251   ", "z 1 = -123456.251000 +0.000000 i"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            StringGrid* grid = w.StdG_Rechts;
            // Without an active window the grid would not get the keyboard focus, and the search
            // for the editor below relies on it.
            QApplication::setActiveWindow(&w);   // again after the results window
            grid->setFocus();
            grid->SetCurrent(0, 1);
            const QString typed = QString::fromLatin1(c.typed);
            // In the second case the cell still holds the first number; the expected text contains
            // none of it, so the first key has to begin a new entry and not append to the old one.
            QTest::keyClicks(grid, typed.left(1));   // the first key opens the cell's editor
            // The editor is reached through the focus, as the grid is not asked for it. The two
            // checks stop the case if the focus is missing or outside the grid, before keys go to
            // a wrong widget.
            QWidget* editor = QApplication::focusWidget();
            ASSERT_NE(editor, nullptr);
            ASSERT_TRUE(grid->isAncestorOf(editor));
            QTest::keyClicks(editor, typed.mid(1));
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents();   // the editor commits after its key
            EXPECT_EQ(grid->Cells(0, 1), QString::fromLatin1(c.cell));
            const QStringList lines = ResultsOf([&] { test::Click(w, "Btn_Berechnen"); });
            ASSERT_EQ(lines.size(), 6);
            EXPECT_EQ(lines[1], QString::fromLatin1(c.z1));
        }
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

// A constant far beyond the grid's places is still a number: the unknown
// takes it, written in exponent form, never as an infinite value.
TEST_F(ComplexSystemWindowTest, AHugeConstantGivesAnUnknownInExponentForm) {
    WithWindow([&](ComplexSystemWindow& w) {
        EnterSystem(w, {{{{1, 0}, {0, 0}}, {0, 0}}, {{{0, 0}, {1, 0}}, {1, 0}}});
        // Set directly, since typing would refuse so many digits. It replaces the zero that
        // EnterSystem wrote as the real part of the first constant; the matrix is the identity, so
        // z 1 must equal it, 1 followed by 20 zeros.
        w.StdG_Rechts->SetCells(0, 1, QStringLiteral("100000000000000000000"));
        const QStringList lines = ResultsOf([&] { test::Click(w, "Btn_Berechnen"); });
        ASSERT_EQ(lines.size(), 6);
        EXPECT_EQ(lines[1], QStringLiteral("z 1 = 1E20 +0.000000 i"));
        EXPECT_EQ(lines[3], QStringLiteral("z 2 = 1.000000 +0.000000 i"));
        for (const QString& line : lines) EXPECT_FALSE(line.contains(QStringLiteral("INF"), Qt::CaseInsensitive));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ComplexSystemWindowTest, SavedSystemsLoadBackAtTheirOrder) {
    const QString path = folder.Path() + QStringLiteral("/three.lkm");
    WithWindow([&](ComplexSystemWindow& w) {
        // Called for its effect and not for its lines: the example fills the grids, and the
        // results window it opens has to be closed before the steps can go on.
        ResultsOf([&] { test::Trigger(w, "Beispiell11"); });
        {
            // The block ends this script before the next one is set up for the load dialog.
            test::DialogScript dialogs;
            dialogs.Save(path);
            test::Trigger(w, "Speichern1");
            ASSERT_EQ(dialogs.ShownDialogs().size(), 1u);
            EXPECT_EQ(dialogs.ShownDialogs()[0].Title, QStringLiteral("Save file"));
            EXPECT_EQ(dialogs.ShownDialogs()[0].Filter, QStringLiteral("Files *.lkm|*.lkm"));
        }
        QStringList lines;
        ASSERT_TRUE(LoadListFileQuiet(path, lines));
        // 2 + 2n*n coefficients in grid row order + 2n constants.
        const auto v = [](const char* t) { return QString::fromLatin1(t); };
        // Order 3 gives 2 + 18 + 6 = 26 lines. The order is written twice, and the numbers are
        // saved without the padding they have in the cells.
        EXPECT_EQ(lines, (QStringList{v("3"), v("3"),
                                      v("1.000000"), v("1.000000"), v("0.000000"),    // Re, equation 1
                                      v("0.000000"), v("0.000000"), v("1.000000"),    // Im, equation 1
                                      v("1.000000"), v("0.000000"), v("1.000000"),    //
                                      v("0.000000"), v("1.000000"), v("0.000000"),    //
                                      v("0.000000"), v("1.000000"), v("1.000000"),    //
                                      v("1.000000"), v("0.000000"), v("0.000000"),    //
                                      v("5.000000"), v("0.000000"), v("0.000000"), v("-2.000000"), v("1.000000"),
                                      v("0.000000")}));
        // Going to order 2 discards the example, so whatever is found after loading must have come
        // from the file, including the order.
        w.Sp_Anz_Unbekannt->SetValue(2);
        {
            test::DialogScript dialogs;
            dialogs.Open(path);
            test::Trigger(w, "Laden1");
        }
        EXPECT_EQ(w.Sp_Anz_Unbekannt->Value(), 3);
        EXPECT_EQ(w.StGd_Links->RowCount(), 7);
        EXPECT_EQ(w.StGd_Links->Cells(3, 2), QStringLiteral("      1.000000"));
        EXPECT_EQ(w.StdG_Rechts->Cells(0, 4), QStringLiteral("     -2.000000"));
        EXPECT_EQ(ResultsOf([&] { test::Click(w, "Btn_Berechnen"); })[1], QStringLiteral("z 1 = 1.500000 -0.500000 i"));
        // Cancelling either dialog changes nothing.
        {
            test::DialogScript dialogs;
            // Two answers are queued, one for the load dialog and one for the save dialog
            // triggered after it.
            dialogs.Cancel().Cancel();
            test::Trigger(w, "Laden1");
            test::Trigger(w, "Speichern1");
        }
        EXPECT_EQ(w.StGd_Links->RowCount(), 7);
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

// A damaged file is refused with its message; the system on screen stays.
TEST_F(ComplexSystemWindowTest, ADamagedFileLeavesTheSystemAsItWas) {
    const QString files = folder.Path() + QStringLiteral("/");
    QByteArray whole = "2\r\n2\r\n";
    for (int k = 0; k < 12; ++k) whole += "1.5\r\n";
    // Twelve values are what order 2 needs, 8 coefficients and 4 constants, so the count is right
    // and the third value alone is bad. Two good values come before it, which would show if they
    // reached the grids.
    folder.WriteFile(QStringLiteral("value.lkm"), "2\r\n2\r\n1\r\n2\r\nabc\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n1\r\n2\r\n3\r\n");
    folder.WriteFile(QStringLiteral("order.lkm"), "11\r\n11\r\n1\r\n");
    folder.WriteFile(QStringLiteral("header.lkm"), "x\r\n2\r\n1\r\n");
    // The whole file has 66 bytes. The first 30 are the two header lines, four complete values and
    // "1.5" with half its line end, so fewer than the twelve values are there.
    folder.WriteFile(QStringLiteral("cut.lkm"), whole.left(30));
    folder.WriteFile(QStringLiteral("empty.lkm"), QByteArray());
    const auto defect = [&](const char* name) { return "File " + (files + name) + " is missing or damaged !"; };
    struct Case {
        const char* name;
        QString message;
    } const cases[] = {
        {"value.lkm", QStringLiteral("'abc' is not a valid floating point value")},
        {"order.lkm", QStringLiteral("'11' is not a valid order of the system")},
        {"header.lkm", QStringLiteral("'x' is not a valid integer value")},
        {"cut.lkm", defect("cut.lkm")},
        {"empty.lkm", defect("empty.lkm")},
    };
    WithWindow([&](ComplexSystemWindow& w) {
        // Order 4 differs from the order 2 named in some of the files, so a load that changed the
        // order before finding the defect would be seen.
        w.Sp_Anz_Unbekannt->SetValue(4);
        w.StGd_Links->SetCells(2, 7, QStringLiteral("      7.500000"));
        w.StdG_Rechts->SetCells(0, 8, QStringLiteral("     -1.250000"));
        // Takes the order and the contents of both grids without the headings, row by row. It
        // reads the window afresh at each call, so the same lambda gives the state before and
        // after a refused load.
        const auto cells = [&w] {
            QStringList texts{IntToStr(w.Sp_Anz_Unbekannt->Value())};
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
            EXPECT_EQ(cells(), before);
        }
    });
}

// The printout: the size row, an empty row, the title, the two grid rows of
// each equation, "RESULTS", the result lines and the determinant.
TEST_F(ComplexSystemWindowTest, TheResultsPrintToThePreviewAndToPdf) {
    WithWindow([&](ComplexSystemWindow& w) {
        std::vector<QStringList> printed;
        QString title;
        // The hook receives the finished document, and its lambda writes into local variables by
        // reference. It must therefore be taken out before they go out of scope.
        const ReportPreviewHook previous = SetReportPreviewHook([&](Report&, const ReportDocument& document) {
            printed.push_back(document.TextsOf(QStringLiteral("QRLabel26")));
            // This label holds the coefficients of z 3, not z 2: the expected column 0, 1, 1, 0,
            // 1, 0 is the third of the example's rows. The middle column is covered by the text of
            // the PDF further down.
            printed.push_back(document.TextsOf(QStringLiteral("QRLabel28")));
            printed.push_back(document.TextsOf(QStringLiteral("QRLabel34")));
            printed.push_back(document.TextsOf(QStringLiteral("QRLabel35")));
            const QStringList titles = document.TextsOf(QStringLiteral("QRLabel36"));
            if (!titles.isEmpty()) title = titles[0];
        });
        test::ModalScript results;
        results.Expect(QStringLiteral("Form16"), [&](Form& form) {
            EXPECT_TRUE(static_cast<LinearSystemResultsWindow&>(form).Drucken12->Enabled());
            test::Trigger(form, "Ausdrucken1");
            test::Click(form, "Btn_Ok");
        });
        test::Trigger(w, "Beispiell11");
        // Put back before the ASSERT that follows: a failure there leaves the lambda at once and
        // would keep a hook pointing at dead variables. The real preview later in the test needs
        // it gone as well.
        SetReportPreviewHook(previous);
        // One call of the hook adds four columns, so four means that a single document was
        // produced.
        ASSERT_EQ(printed.size(), 4u);
        auto blankBefore = [](QStringList cells) {
            // The expected cells get one leading blank, empty ones included, so an empty place in
            // the printout compares as a single blank.
            for (QString& cell : cells) cell.prepend(u' ');
            return cells;
        };
        EXPECT_EQ(printed[0], blankBefore({"Order of the system : 3", "", "COMPLEX SET OF EQUATIONS", "      1.000000",
                                           "      0.000000", "      1.000000", "      0.000000", "      0.000000",
                                           "      1.000000", "RESULTS", "z 1 = 1.500000 -0.500000 i",
                                           "z 2 = 1.000000 +1.000000 i", "z 3 = -0.500000 -2.500000 i", "DET = 20"}));
        EXPECT_EQ(printed[1], blankBefore({"", "", "", "      0.000000", "      1.000000", "      1.000000",
                                           "      0.000000", "      1.000000", "      0.000000", "", "", "", "", ""}));
        EXPECT_EQ(printed[2], blankBefore({"", "", "", " = ", " = ", " = ", " = ", " = ", " = ", "", "", "", "", ""}));
        EXPECT_EQ(printed[3], blankBefore({"", "", "", "      5.000000", "      0.000000", "      0.000000",
                                           "     -2.000000", "      1.000000", "      0.000000", "", "", "", "", ""}));
        EXPECT_EQ(title, QStringLiteral("Complex set of equations"));
        test::ProcessDeferredDeletes();

        // The same printout in the real preview, printed to a PDF file.
        if (test::HavePdfToText()) {
            // The directory is deleted at the end of this block, so the PDF has to be read before
            // that.
            QTemporaryDir dir;
            const QString pdf = dir.filePath(QStringLiteral("complex.pdf"));
            test::PreviewShown shown;
            test::ModalScript again;
            again.Expect(QStringLiteral("Form16"), [&](Form& form) {
                shown = test::PrintPreviewToPdf([&] { test::Trigger(form, "Ausdrucken1"); }, pdf,
                                                QStringLiteral("complex-preview"));
                test::Click(form, "Btn_Ok");
            });
            // The grids still hold the example, so calculating again gives the same results for
            // the real preview.
            test::Click(w, "Btn_Berechnen");
            test::ProcessDeferredDeletes();
            EXPECT_EQ(shown.Windows, 1);
            // The list is searched for whole lines, not for parts of them: each expected text must
            // equal a complete line of page 1.
            const QStringList text = test::PdfPageLines(pdf, 1);
            for (const char* expected : {"Complex set of equations", "Order of the system : 3",
                                         "COMPLEX SET OF EQUATIONS", "1.000000 1.000000 0.000000 = 5.000000",
                                         "0.000000 0.000000 1.000000 = 0.000000", "RESULTS",
                                         "z 2 = 1.000000 +1.000000 i", "DET = 20"})
                EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n"
                                                                          << text.join(u'\n').toStdString();
        }

        // Order nine leaves the print menu disabled.
        w.Sp_Anz_Unbekannt->SetValue(9);
        // Ones in the real rows of the diagonal make the matrix the identity. It is regular, so
        // the results window opens and its menu can be examined; zeros alone would end in message
        // 77.
        for (int i = 1; i <= 9; ++i) w.StGd_Links->SetCells(i, 2 * i - 1, ExampleCellText(1));
        test::ModalScript nine;
        nine.Expect(QStringLiteral("Form16"), [&](Form& form) {
            EXPECT_FALSE(static_cast<LinearSystemResultsWindow&>(form).Drucken12->Enabled());
            test::Click(form, "Btn_Ok");
        });
        test::Click(w, "Btn_Berechnen");
    });
}

TEST(ComplexResultLines, FollowTheLocaleSeparatorAndLeaveOutADeterminantBeyondSixtyFourBits) {
    TRealSystemVector solution{};
    solution[1] = 1.5L;
    solution[2] = -0.5L;
    // The separator is global and shared with other tests. It is restored before the first check,
    // and the lines expected after that are written with a point.
    const QChar separator = FormatSettings.DecimalSeparator;
    FormatSettings.DecimalSeparator = u',';
    const QStringList comma = ComplexResultLines(1, solution, 20);
    FormatSettings.DecimalSeparator = separator;
    EXPECT_EQ(comma, (QStringList{" ", "z 1 = 1,500000 -0,500000 i", " ", "DET = 20"}));
    // 1e19 lies above the signed 64-bit limit of about 9.22e18. The determinant is dropped, but
    // the blank line before it remains.
    EXPECT_EQ(ComplexResultLines(1, solution, 1e19L), (QStringList{" ", "z 1 = 1.500000 -0.500000 i", " "}));
    // Halves of the determinant go to the even neighbour.
    EXPECT_EQ(ComplexResultLines(1, solution, 4772.5L).back(), QStringLiteral("DET = 4772"));
}

// The solver on a real system of order 3 worked out by hand: x = (1, -2, 3),
// det = -16 (expansion along the first row: 2*(-12) - 1*8 + 1*16).
TEST(SolveComplexSet, SolvesARealSystemWithItsDeterminant) {
    // The solver's arrays count from 1, so index 0 stays unused. The empty braces matter for b,
    // which is summed up with += and has to start at zero.
    TRealSystemMatrix a{};
    TRealSystemVector b{};
    const long double rows[3][3] = {{2, 1, 1}, {4, -6, 0}, {-2, 7, 2}};
    const long double x[3] = {1, -2, 3};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            a[std::size_t(i + 1)][std::size_t(j + 1)] = rows[i][j];
            // Works out b = A x as (3, 16, -10), for instance 2*1 + 1*(-2) + 1*3 = 3 in the first
            // row.
            b[std::size_t(i + 1)] += rows[i][j] * x[j];
        }
    }
    long double det = 0;
    // b goes in as the constants and comes back as the solution, so the loop below compares it
    // with x. The matrix here is a general real one, which is why the determinant can be negative,
    // unlike the |det A|^2 of a complex system.
    ASSERT_TRUE(SolveComplexSet(3, 1, a, b, det));
    EXPECT_NEAR(double(det), -16.0, 1e-12);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(double(b[std::size_t(k + 1)]), double(x[k]), 1e-12);
}

}  // namespace
}  // namespace kv
