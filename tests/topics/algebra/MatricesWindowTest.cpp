// The "Matrices" window opened from the main menu and driven as a user
// would: its start state and order changes, the examples, sums, differences
// and products in the result window, transposing, inverting, determinants,
// and taking the result over as matrix A.
#include "MatricesFixture.h"

#include <QLineEdit>

#include "platform/base/Strings.h"

namespace kv {
namespace {

using test::MatrixRows;

// The cell text of a zero entry while the decimal separator is a point: right-aligned to 14
// characters with six decimals, as "     -3.000000" is for -3. The comparisons with it are exact,
// so the blanks count.
const QString kZero = QStringLiteral("      0.000000");
// The example matrices A and B that the menu item Beispiell11 loads, written row by row. Their
// determinants are -8 and 8, from which many expected values below follow: det(A * B) = -64, and
// det of A's inverse = -1/8.
const MatrixRows kA0{{-3, -1, -4}, {3, 3, 2}, {4, 3, 5}};
const MatrixRows kB0{{1, 5, 2}, {0, 3, 2}, {2, 3, 2}};

// Adds nothing to the shared fixture; it gives the tests here a suite name of their own.
class MatricesWindowFixture : public test::MatricesWindowTest {};

TEST_F(MatricesWindowFixture, OpensWithTwoZeroMatricesOfOrderThree) {
    // Filled while the window is open and compared after it has closed, so it has to live outside
    // the lambda.
    QString status;
    WithWindow([&](MatricesWindow& w) {
        w.Repaint();
        status = Panel(1);
        EXPECT_EQ(w.Caption(), QStringLiteral("Matrices"));
        EXPECT_EQ(w.HelpContext, 7400);
        // Four rows and columns for order 3: row 0 and column 0 hold the headings, and the entries
        // start at (1, 1). Cells takes the column first, so Cells(k, 0) is a column heading and
        // Cells(0, k) a row heading.
        for (StringGrid* grid : {w.StGd_Oben, w.StGd_Unten}) {
            EXPECT_EQ(grid->RowCount(), 4);
            EXPECT_EQ(grid->ColCount(), 4);
            for (int k = 1; k <= 3; ++k) {
                EXPECT_EQ(grid->Cells(k, 0), QString::number(k));
                EXPECT_EQ(grid->Cells(0, k), QString::number(k));
                for (int j = 1; j <= 3; ++j) EXPECT_EQ(grid->Cells(j, k), kZero);
            }
        }
        EXPECT_EQ(w.Ed_Faktor1->Text(), QStringLiteral("      1.000"));
        EXPECT_EQ(w.Ed_Faktor2->Text(), QStringLiteral("      1.000"));
        EXPECT_EQ(w.Cb_Operation->Text(), QStringLiteral("+"));
        EXPECT_EQ(w.Lbl_Det_1->Caption(), QStringLiteral("0"));
        EXPECT_EQ(w.Lbl_Det_2->Caption(), QStringLiteral("0"));
        test::Snapshot(w, "start");

        // Order 1 disables transposing; every order change discards both matrices.
        w.StGd_Oben->SetCells(1, 1, QStringLiteral("5"));
        // The 5 entered just before must be gone after the change from order 3 to 1. Without that
        // entry the check for zero would pass even if the old cells were kept.
        w.Sp_Anz_Unbekannt->SetValue(1);
        EXPECT_FALSE(w.Btn_Trans1->isEnabled());
        EXPECT_FALSE(w.Btn_Trans2->isEnabled());
        EXPECT_EQ(w.StGd_Oben->Cells(1, 1), kZero);
        test::Click(w, "Btn_Invers_1");   // the zero matrix of order 1 cannot be inverted
        w.StGd_Oben->SetCells(1, 1, QStringLiteral("4"));
        test::Click(w, "Btn_Invers_1");
        EXPECT_EQ(w.StGd_Oben->Cells(1, 1), QStringLiteral("      0.250000"));
        EXPECT_EQ(w.Lbl_Det_1->Caption(), QStringLiteral("0.25"));   // the single entry, 1/4
        // From the smallest order used here to 10: transposing is offered again, the grids grow to
        // 11 rows with the heading, and the 0.25 left by the inversion is discarded in its turn.
        w.Sp_Anz_Unbekannt->SetValue(10);
        EXPECT_TRUE(w.Btn_Trans1->isEnabled());
        EXPECT_EQ(w.StGd_Unten->RowCount(), 11);
        EXPECT_EQ(w.StGd_Unten->Cells(10, 0), QStringLiteral("10"));
        EXPECT_EQ(w.StGd_Oben->Cells(1, 1), kZero);
        EXPECT_EQ(w.StGd_Oben->Cells(10, 10), kZero);
    });
    EXPECT_EQ(status, QStringLiteral(" Matrices"));
    // The one message comes from inverting the zero matrix of order 1. The later inversion of 4
    // and the order changes must add none.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 87);
}

TEST_F(MatricesWindowFixture, TheExampleItemsFollowWhetherTheExampleMatricesAreThere) {
    WithWindow([&](MatricesWindow& w) {
        // Clicking the parent item brings the enabled states up to date, so the click has to come
        // before they are read. The first value is the item that loads the examples, the other
        // four are the commands that work on them.
        auto offered = [&w] {
            w.Beispiele1->Click();   // opening the menu
            return std::vector<bool>{w.Beispiell11->Enabled(), w.Beispiel21->Enabled(), w.Beispiel31->Enabled(),
                                     w.Matrizenmultiplizieren1->Enabled(), w.Matrizenaddieren1->Enabled()};
        };
        EXPECT_EQ(offered(), (std::vector<bool>{true, false, false, false, false}));
        // The factor 7 and the order 5 are set on purpose: loading the examples must put back both
        // the factor 1 and the order 3, not just fill the cells.
        w.Ed_Faktor1->SetText(QStringLiteral("7"));
        w.Sp_Anz_Unbekannt->SetValue(5);
        test::Trigger(w, "Beispiell11");
        EXPECT_EQ(w.Sp_Anz_Unbekannt->Value(), 3);
        EXPECT_EQ(w.Ed_Faktor1->Text(), QStringLiteral("      1.000"));
        EXPECT_EQ(w.StGd_Oben->Cells(1, 1), QStringLiteral("     -3.000000"));
        // Column 2, row 1 of B, the 5 in its first row. A grid filled with rows and columns
        // swapped would show the 0 from row 2 here.
        EXPECT_EQ(w.StGd_Unten->Cells(2, 1), QStringLiteral("      5.000000"));
        ExpectValues(w.StGd_Oben, kA0);
        ExpectValues(w.StGd_Unten, kB0);
        EXPECT_EQ(w.Lbl_Det_1->Caption(), QStringLiteral("-8"));
        EXPECT_EQ(w.Lbl_Det_2->Caption(), QStringLiteral("8"));
        // The states turn round: with both examples in place there is nothing to load, and the
        // four commands on them are offered.
        EXPECT_EQ(offered(), (std::vector<bool>{false, true, true, true, true}));
        // Another matrix B: the examples need fetching again.
        w.StGd_Unten->SetCells(3, 3, QStringLiteral("9"));
        EXPECT_EQ(offered(), (std::vector<bool>{true, false, false, false, false}));
    });
}

TEST_F(MatricesWindowFixture, SumsDifferencesAndProductsShowInTheResultWindow) {
    // One calculation: the command that opens the result window, the expected matrix C, the text
    // of its determinant, and the exact text of the cell in column 1, row 1, which checks the
    // layout as well as the value.
    struct Case {
        const char* name;
        std::function<void(MatricesWindow&)> command;
        MatrixRows c;
        QString det;
        QString firstCell;
    } const cases[] = {
        {"Example Multiply matrices", [](MatricesWindow& w) { test::Trigger(w, "Matrizenmultiplizieren1"); },
         {{-11, -30, -16}, {7, 30, 16}, {14, 44, 24}}, "-64", "     -11.000000"},
        {"Example Add matrices", [](MatricesWindow& w) { test::Trigger(w, "Matrizenaddieren1"); },
         {{-2, 4, -2}, {3, 6, 4}, {6, 6, 7}}, "12", "     -2.000000"},
        {"2*A - 3*B",
         [](MatricesWindow& w) {
             // The factors scale the matrices before the subtraction: the first entry is 2 * -3 -
             // 3 * 1 = -9, the second 2 * -1 - 3 * 5 = -17. Item 1 of Cb_Operation is "-".
             w.Ed_Faktor1->SetText(QStringLiteral("2"));
             w.Ed_Faktor2->SetText(QStringLiteral("3"));
             w.Cb_Operation->SetItemIndex(1);
             test::Click(w, "Btn_Berechnen");
         },
         {{-9, -17, -14}, {6, -3, -2}, {2, -3, 4}}, "806", "     -9.000000"},
        {"0.5*A * 4*B",
         [](MatricesWindow& w) {
             // The leading blanks are part of the test: a factor laid out as the window writes it
             // must be read like a bare "4". In a product the factors multiply, 0.5 * 4 = 2, so C
             // is twice A * B and its determinant 2^3 * -64 = -512.
             w.Ed_Faktor1->SetText(QStringLiteral("      0.500"));
             w.Ed_Faktor2->SetText(QStringLiteral("4"));
             w.Cb_Operation->SetItemIndex(2);
             test::Click(w, "Btn_Berechnen");
         },
         {{-22, -60, -32}, {14, 60, 32}, {28, 88, 48}}, "-512", "     -22.000000"},
        {"a zero factor gives zero entries",
         [](MatricesWindow& w) {
             w.Ed_Faktor1->SetText(QStringLiteral("0"));
             w.Ed_Faktor2->SetText(QStringLiteral("0"));
             w.Cb_Operation->SetItemIndex(0);
             test::Click(w, "Btn_Berechnen");
         },
         {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, "0", "      0.000"},
    };
    WithWindow([&](MatricesWindow& w) {
        // One window serves all cases, so each case starts from the matrices, factors and
        // operation the one before has left. The two example commands come first, while both
        // factors are still 1.
        test::Trigger(w, "Beispiell11");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // The first lambda opens the result window, the second makes the checks while that
            // window is open.
            InResultWindow([&] { c.command(w); }, [&](MatrixResultWindow& r) {
                EXPECT_EQ(r.Caption(), QStringLiteral("Matrices"));
                EXPECT_EQ(r.StGd_Ergebnis->RowCount(), 4);
                EXPECT_EQ(r.StGd_Ergebnis->Cells(2, 0), QStringLiteral("2"));
                EXPECT_EQ(r.StGd_Ergebnis->Cells(0, 3), QStringLiteral("3"));
                ExpectValues(r.StGd_Ergebnis, c.c);
                EXPECT_EQ(r.StGd_Ergebnis->Cells(1, 1), c.firstCell);
                EXPECT_EQ(r.Lbl_Det_1->Caption(), c.det);
                EXPECT_TRUE(r.Btn_Trans->isEnabled());
                test::Snapshot(r, "result");
            });
            // "C&ancel" hands nothing over.
            ExpectValues(w.StGd_Oben, kA0);
            ExpectValues(w.StGd_Unten, kB0);
        }
        // Nor do Esc and "&Close".
        InResultWindow([&] { test::Click(w, "Btn_Berechnen"); }, [](MatrixResultWindow& r) {
            // The last case left both factors at 0, so C is the zero matrix here. If Esc or
            // Beenden1 handed it over, A would lose its example values and the comparison after
            // both steps would fail.
            QTest::keyClick(&r, Qt::Key_Escape);
            EXPECT_EQ(r.ModalResult(), mrCancel);
        });
        InResultWindow([&] { test::Click(w, "Btn_Berechnen"); }, [](MatrixResultWindow& r) {
            test::Trigger(r, "Beenden1");
            EXPECT_EQ(r.ModalResult(), mrCancel);
        });
        ExpectValues(w.StGd_Oben, kA0);
        ExpectValues(w.StGd_Unten, kB0);
        // A factor that is no number: the conversion error, no result window.
        w.Ed_Faktor2->SetEditMask(QString());
        w.Ed_Faktor2->SetText(QStringLiteral("x"));
        test::Click(w, "Btn_Berechnen");
        // The pointer to the result window is still null after the click, so the factor was
        // refused before any window was made.
        EXPECT_EQ(gMatrixResultWindow, nullptr);
    });
    // The unreadable factor accounts for the one message; all the calculations before it, zero
    // factors included, run without any.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, QStringLiteral("'x' is not a valid floating point value"));
}

TEST_F(MatricesWindowFixture, TransposingTwiceRestoresTheMatrix) {
    WithWindow([&](MatricesWindow& w) {
        // The menu command and Btn_Trans1 act on the same matrix and share one state: the menu
        // transposes A, the button then reads "Restore" and its click brings A back. The
        // determinant stays at -8, since a transpose has the same one.
        test::Trigger(w, "Beispiell11");
        test::Trigger(w, "Beispiel21");   // "Example Transpose matrix"
        ExpectValues(w.StGd_Oben, {{-3, 3, 4}, {-1, 3, 3}, {-4, 2, 5}});
        EXPECT_EQ(w.Btn_Trans1->Caption(), QStringLiteral("Restore"));
        EXPECT_EQ(w.Lbl_Det_1->Caption(), QStringLiteral("-8"));
        test::Click(w, "Btn_Trans1");
        ExpectValues(w.StGd_Oben, kA0);
        EXPECT_EQ(w.Btn_Trans1->Caption(), QStringLiteral("Transpose"));

        // B's determinant shows in the general number text after its transpose,
        // in the result text after a mouse action on its grid.
        Enter(w, w.StGd_Unten, {{1, 0, 0}, {0, 1, 0}, {0, 0, 0.333333}});
        // The determinant of this diagonal matrix is its last entry, 0.333333. Six decimals tell
        // the two texts apart: the general number text keeps all of them, the result text has
        // five, 0.33333.
        test::Click(w, "Btn_Trans2");
        EXPECT_EQ(w.Btn_Trans2->Caption(), QStringLiteral("Restore"));
        EXPECT_EQ(w.Lbl_Det_2->Caption(), QStringLiteral("0.333333"));
        // A click near the corner of the grid, with nothing typed: it makes the window work out
        // the determinant again but changes no cell.
        QTest::mouseClick(w.StGd_Unten->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(w.Lbl_Det_2->Caption(), QStringLiteral("0.33333"));
        // A changed order gives back the caption "Transpose".
        w.Sp_Anz_Unbekannt->SetValue(4);
        // B was still in its transposed state, with the caption "Restore". The new order discards
        // B, so there is nothing left to restore.
        EXPECT_EQ(w.Btn_Trans2->Caption(), QStringLiteral("Transpose"));
    });
}

TEST_F(MatricesWindowFixture, InvertsInPlaceAndRefusesSingularMatrices) {
    WithWindow([&](MatricesWindow& w) {
        test::Trigger(w, "Beispiell11");
        test::Trigger(w, "Beispiel31");   // "Example Invert matrix"
        // The inverse is the adjugate of A divided by -8: its first entry is (3 * 5 - 2 * 3) / -8
        // = 9 / -8 = -1.125. It replaces A in the same grid, and the label shows the determinant
        // of the new content, 1 / -8.
        ExpectValues(w.StGd_Oben, {{-1.125, 0.875, -1.25}, {0.875, -0.125, 0.75}, {0.375, -0.625, 0.75}});
        EXPECT_EQ(w.StGd_Oben->Cells(1, 1), QStringLiteral("     -1.125000"));
        EXPECT_EQ(w.StGd_Oben->Cells(2, 1), QStringLiteral("      0.875000"));
        EXPECT_EQ(w.Lbl_Det_1->Caption(), QStringLiteral("-0.125"));
        // 0 after an inversion that succeeded; the singular matrices below set it to 1.
        EXPECT_EQ(w.InverseFailed, 0);
        test::Click(w, "Btn_Invers_1");
        // Inverting the inverse must lead back to A. The wider tolerance leaves room for the
        // rounding of two inversions.
        ExpectValues(w.StGd_Oben, kA0, 1e-6);
        EXPECT_EQ(w.Lbl_Det_1->Caption(), QStringLiteral("-8"));
        test::Click(w, "Btn_Invers_2");
        ExpectValues(w.StGd_Unten, {{0, -0.5, 0.5}, {0.5, -0.25, -0.25}, {-0.75, 0.875, 0.375}});
        EXPECT_EQ(w.Lbl_Det_2->Caption(), QStringLiteral("0.125"));

        // Orders 2 to 10 against inverses worked by hand.
        Enter(w, w.StGd_Oben, {{2, 3}, {1, 4}});
        test::Click(w, "Btn_Invers_1");
        ExpectValues(w.StGd_Oben, {{0.8, -0.6}, {-0.2, 0.4}});
        EXPECT_EQ(w.Lbl_Det_1->Caption(), QStringLiteral("0.2"));
        // An order 10 matrix with 1 on the diagonal and 2 just above it. Both matrices start as
        // zeros, so the loop writes just the entries that differ from 0.
        MatrixRows bidiagonal(10, std::vector<double>(10, 0)), inverse = bidiagonal;
        for (int i = 0; i < 10; ++i) {
            bidiagonal[std::size_t(i)][std::size_t(i)] = 1;
            if (i < 9) bidiagonal[std::size_t(i)][std::size_t(i + 1)] = 2;
            // The inverse has (-2)^(j-i) on and above the diagonal, negative for an odd distance:
            // distance 1 gives -2, distance 2 gives 4, and row 1, column 10 gives -(1 << 9) =
            // -512. All of these are whole numbers of few digits, so the cells hold them without
            // rounding.
            for (int j = i; j < 10; ++j)
                inverse[std::size_t(i)][std::size_t(j)] = (j - i) % 2 ? -(1 << (j - i)) : 1 << (j - i);
        }
        Enter(w, w.StGd_Unten, bidiagonal);
        test::Click(w, "Btn_Invers_2");
        ExpectValues(w.StGd_Unten, inverse);
        EXPECT_EQ(w.StGd_Unten->Cells(10, 1), QStringLiteral("   -512.000000"));
        // The inverse of a triangular matrix with ones on the diagonal has such a diagonal too, so
        // its determinant is 1.
        EXPECT_EQ(w.Lbl_Det_2->Caption(), QStringLiteral("1"));

        // Two equal rows, a zero row, dependent rows: message 87, nothing changes.
        const MatrixRows singular[] = {{{1, 2, 3}, {1, 2, 3}, {0, 1, 4}},
                                       {{1, 2, 3}, {0, 0, 0}, {4, 5, 6}},
                                       {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}};
        for (const MatrixRows& rows : singular) {
            // Counted anew for each matrix, because boxes collects the messages of the whole test.
            // The count is taken before the cells are entered, so a message caused by entering
            // them would fail the test too.
            const std::size_t before = boxes.Shown().size();
            Enter(w, w.StGd_Oben, rows);
            test::Click(w, "Btn_Invers_1");
            ASSERT_EQ(boxes.Shown().size(), before + 1);
            EXPECT_EQ(boxes.Shown().back().CatalogueIndex, 87);
            EXPECT_EQ(boxes.Shown().back().Type, MsgDlgType::Error);
            EXPECT_EQ(Trim(boxes.Shown().back().Text), QStringLiteral("This matrix is not invertible !"));
            EXPECT_EQ(w.InverseFailed, 1);
            // The refused matrix must still be in its grid: the inversion may write cells only
            // once it has succeeded as a whole.
            ExpectValues(w.StGd_Oben, rows);
        }

        // An inverse entry the cells cannot hold: refused, the matrix kept.
        const std::size_t before = boxes.Shown().size();
        Enter(w, w.StGd_Oben, {{0.000001, 0.000002}, {0, 0.000001}});   // inverse (1e6, -2e6), (0, 1e6)
        // The matrix itself is invertible, and its small entries are accepted. The failure comes
        // from the result: -2000000 belongs in column 2, row 1, and is below what a cell takes,
        // while the 1000000 in column 1 still fits. The message names the cell as [column/row].
        test::Click(w, "Btn_Invers_1");
        ASSERT_EQ(boxes.Shown().size(), before + 1);
        EXPECT_EQ(boxes.Shown().back().CatalogueIndex, 46);
        EXPECT_EQ(Trim(boxes.Shown().back().Text),
                  QStringLiteral("Result in cell [2/1] too small for far operations !"));
        ExpectValues(w.StGd_Oben, {{0.000001, 0.000002}, {0, 0.000001}});
    });
}

TEST_F(MatricesWindowFixture, DeterminantsOfOrdersTwoToTen) {
    // 2 on the diagonal and -1 beside it. Expanding along the last row gives D(n) = 2 * D(n-1) -
    // D(n-2) with D(1) = 2 and D(2) = 3, so the determinant is n + 1: 7 for order 6 and 11 for
    // order 10.
    auto tridiagonal = [](int n) {
        MatrixRows rows(std::size_t(n), std::vector<double>(std::size_t(n), 0));
        for (int i = 0; i < n; ++i) {
            rows[std::size_t(i)][std::size_t(i)] = 2;
            if (i > 0) rows[std::size_t(i)][std::size_t(i - 1)] = -1;
            if (i + 1 < n) rows[std::size_t(i)][std::size_t(i + 1)] = -1;
        }
        return rows;
    };
    // A matrix and the label text expected for it. The cases include a zero in the first pivot
    // place, which needs a row exchange and turns the sign, a first column of zeros, a second
    // column that is twice the first, and decimals: 0.5 * 2 * 1.5 * -0.25 = -0.375.
    struct Case {
        const char* name;
        MatrixRows rows;
        const char* det;
    } const cases[] = {
        {"order 2", {{2, 3}, {1, 4}}, "5"},
        {"a row exchange", {{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, "-1"},
        {"first column zero", {{0, 1, 2, 3}, {0, 4, 5, 6}, {0, 7, 8, 9}, {0, 1, 1, 1}}, "0"},
        {"singular order 5",
         {{1, 2, 3, 0, 1}, {2, 4, 1, 1, 0}, {0, 0, 2, 5, 1}, {3, 6, 0, 1, 1}, {1, 2, 1, 1, 4}}, "0"},
        {"order 6", tridiagonal(6), "7"},
        {"order 10", tridiagonal(10), "11"},
        {"order 8 with decimals", {{0.5, 0, 0, 0, 0, 0, 0, 0}, {0, 2, 0, 0, 0, 0, 0, 0}, {0, 0, 1.5, 0, 0, 0, 0, 0},
                                   {0, 0, 0, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 0, 0, 0}, {0, 0, 0, 0, 0, 1, 0, 0},
                                   {0, 0, 0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 0, 0, 0, -0.25}}, "-0.375"},
    };
    WithWindow([&](MatricesWindow& w) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Enter(w, w.StGd_Oben, c.rows);
            // The mouse action on A's grid has the determinant worked out from the cells just
            // entered.
            QTest::mouseClick(w.StGd_Oben->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_EQ(w.Lbl_Det_1->Caption(), QString::fromLatin1(c.det));
            // B is the zero matrix throughout the loop, so its label must stay at 0 whatever A
            // shows.
            EXPECT_EQ(w.Lbl_Det_2->Caption(), QStringLiteral("0"));
        }
        // A cell that is no number: the conversion error, the label kept.
        Enter(w, w.StGd_Unten, {{1, 2}, {3, 4}});
        w.StGd_Unten->SetCells(2, 2, QStringLiteral("x"));
        // Had the x been read as 0, the label would now show 1 * 0 - 2 * 3 = -6. It keeps its 0,
        // and the conversion error is the one message of the test.
        QTest::mouseClick(w.StGd_Unten->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(w.Lbl_Det_2->Caption(), QStringLiteral("0"));
    });
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, QStringLiteral("'x' is not a valid floating point value"));
}

// A cell typed in the grid's own editor and committed with Enter refreshes
// the determinant of its matrix at once, without a further click.
// By hand: rows (1, 2, 0), (3, 4, 0), (0, 0, 1) give 4 - 6 = -2; with -9 in
// the last cell the determinant is -2 * -9 = 18.
TEST_F(MatricesWindowFixture, TheDeterminantFollowsACellCommittedWithEnter) {
    WithWindow([&](MatricesWindow& w) {
        // A grid with the label of its own determinant and the label of the other matrix. Running
        // both sides catches an edit in one grid that refreshes the wrong label.
        struct Side {
            StringGrid* grid;
            Label* det;
            Label* other;
        } const sides[] = {{w.StGd_Oben, w.Lbl_Det_1, w.Lbl_Det_2}, {w.StGd_Unten, w.Lbl_Det_2, w.Lbl_Det_1}};
        for (const Side& side : sides) {
            SCOPED_TRACE(side.grid->objectName().toStdString());
            Enter(w, side.grid, {{1, 2, 0}, {3, 4, 0}, {0, 0, 1}});
            QTest::mouseClick(side.grid->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
            // The starting value is asserted, as the 18 expected after the edit means something
            // only if the label showed -2 before it.
            ASSERT_EQ(side.det->Caption(), QStringLiteral("-2"));
            // The other label is compared with its own text from just before the edit, so no fixed
            // value has to be known for either pass.
            const QString before = side.other->Caption();
            side.grid->setFocus();
            side.grid->SetCurrent(3, 3);
            // editItem opens Qt's in-place editor, a QLineEdit that is a child of the grid's
            // viewport. Typing into it follows a user's path, which SetCells would bypass.
            side.grid->editItem(side.grid->item(3, 3));
            // The editor has no name to look it up by, so it is found as the visible line edit
            // below the viewport. Hidden ones are passed over.
            QLineEdit* editor = nullptr;
            for (QLineEdit* e : side.grid->viewport()->findChildren<QLineEdit*>())
                if (e->isVisible()) editor = e;
            ASSERT_NE(editor, nullptr);
            // Selects the old 1 so that the typed text replaces it instead of being added to it.
            editor->selectAll();
            QTest::keyClicks(editor, QStringLiteral("-9"));
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents();   // the editor commits after its key
            // The cell keeps the text as typed: committing it does not bring it into the
            // 14-character layout.
            EXPECT_EQ(side.grid->Cells(3, 3), QStringLiteral("-9"));
            EXPECT_EQ(side.det->Caption(), QStringLiteral("18"));
            EXPECT_EQ(side.other->Caption(), before);
        }
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(MatricesWindowFixture, TheResultWindowTransposesAndInvertsC) {
    WithWindow([&](MatricesWindow& w) {
        test::Trigger(w, "Beispiell11");
        // C is A + B with determinant 12. All the steps below run in one result window and build
        // on each other: transpose, restore, then invert the restored C.
        InResultWindow([&] { test::Trigger(w, "Matrizenaddieren1"); }, [&](MatrixResultWindow& r) {
            test::Click(r, "Btn_Trans");
            EXPECT_EQ(r.Btn_Trans->Caption(), QStringLiteral("Restore"));
            ExpectValues(r.StGd_Ergebnis, {{-2, 3, 6}, {4, 6, 6}, {-2, 4, 7}});
            EXPECT_EQ(r.Lbl_Det_1->Caption(), QStringLiteral("12"));
            test::Click(r, "Btn_Trans");
            EXPECT_EQ(r.Btn_Trans->Caption(), QStringLiteral("Transpose"));
            ExpectValues(r.StGd_Ergebnis, {{-2, 4, -2}, {3, 6, 4}, {6, 6, 7}});
            test::Click(r, "Btn_Invers_Res");
            // C^-1 = adj(C) / det C, worked by hand.
            ExpectValues(r.StGd_Ergebnis, {{1.5, -10 / 3.0, 7 / 3.0}, {0.25, -1 / 6.0, 1 / 6.0}, {-1.5, 3, -2}}, 1e-6);
            // The grid holds -10/3 to six decimals, about 3.3e-7 away from the exact value; the
            // tolerance of 1e-6 in the comparison above allows for that.
            EXPECT_EQ(r.StGd_Ergebnis->Cells(2, 1), QStringLiteral("     -3.333333"));
            EXPECT_EQ(r.Lbl_Det_1->Caption(), QStringLiteral("0.08333"));
            // The log keeps the steps in the order they were made, and restoring is entered as one
            // more transposing, so the first two entries are the same.
            EXPECT_EQ(*r.OperationsLog,
                      (QStringList{"Transpose Matrix C", "Transpose Matrix C", "Invert Matrix C"}));
        });
        // The matrices of the window stay as they were.
        ExpectValues(w.StGd_Oben, kA0);
        EXPECT_EQ(w.Lbl_Det_1->Caption(), QStringLiteral("-8"));

        // A singular C (A - A): message 87, C kept, and the step still listed.
        Enter(w, w.StGd_Unten, kA0);
        // Both factors are 1 and both matrices equal, so item 1, "-", makes C the zero matrix.
        w.Cb_Operation->SetItemIndex(1);
        InResultWindow([&] { test::Click(w, "Btn_Berechnen"); }, [&](MatrixResultWindow& r) {
            test::Click(r, "Btn_Invers_Res");
            ExpectValues(r.StGd_Ergebnis, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
            EXPECT_EQ(r.Lbl_Det_1->Caption(), QStringLiteral("0"));
            // Just the one entry: the three steps of the earlier result window are not carried
            // over, and a refused inversion counts as a step.
            EXPECT_EQ(*r.OperationsLog, QStringList{"Invert Matrix C"});
            test::Snapshot(r, "inverted");
        });
        // Order 1: no transposing, "det C" is C's single entry, 3 + 0.
        w.Sp_Anz_Unbekannt->SetValue(1);
        w.StGd_Oben->SetCells(1, 1, QStringLiteral("3"));
        InResultWindow([&] { test::Click(w, "Btn_Berechnen"); }, [&](MatrixResultWindow& r) {
            // One heading row and one row for the single entry.
            EXPECT_EQ(r.StGd_Ergebnis->RowCount(), 2);
            EXPECT_FALSE(r.Btn_Trans->isEnabled());
            EXPECT_EQ(r.Lbl_Det_1->Caption(), QStringLiteral("3"));
        });
    });
    // The refused inversion of A - A is the one message; transposing and the inversion of A + B
    // give none.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 87);
}

TEST_F(MatricesWindowFixture, UseMakesCTheNewMatrixAAndBTheZeroMatrix) {
    WithWindow([&](MatricesWindow& w) {
        Enter(w, w.StGd_Oben, {{1.5, -20}, {300, 0}});
        Enter(w, w.StGd_Unten, {{0, 0}, {0, 0}});
        // Two clicks bring A back to what was entered, while the single click on Btn_Trans2 leaves
        // B in the "Restore" state. Use must end that state, since it replaces B.
        test::Click(w, "Btn_Trans1");
        test::Click(w, "Btn_Trans1");
        test::Click(w, "Btn_Trans2");
        EXPECT_EQ(w.Btn_Trans2->Caption(), QStringLiteral("Restore"));
        Enter(w, w.StGd_Unten, {{1, 1}, {1, 1}});
        // C is A plus a matrix of ones, so each entry of A grows by 1: 2.5 and -19 in row 1, 301
        // and 1 in row 2. Its determinant is 2.5 * 1 - (-19) * 301 = 5721.5.
        InResultWindow([&] { test::Click(w, "Btn_Berechnen"); }, [&](MatrixResultWindow& r) {
            test::Click(r, "Btn_Uebernehmen");
            EXPECT_EQ(r.ModalResult(), mrOk);
        });
        // The entries taken over are right-aligned to 14 characters, one example each with one,
        // two and three digits before the point. Column 2, row 1 holds the -19, which also shows
        // that rows and columns are not swapped.
        EXPECT_EQ(w.StGd_Oben->Cells(1, 1), QStringLiteral("      2.500000"));
        EXPECT_EQ(w.StGd_Oben->Cells(2, 1), QStringLiteral("    -19.000000"));
        EXPECT_EQ(w.StGd_Oben->Cells(1, 2), QStringLiteral("    301.000000"));
        EXPECT_EQ(w.StGd_Oben->Cells(2, 2), QStringLiteral("      1.000000"));
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j) EXPECT_EQ(w.StGd_Unten->Cells(j, i), kZero);
        EXPECT_EQ(w.Btn_Trans2->Caption(), QStringLiteral("Transpose"));
        EXPECT_EQ(w.Lbl_Det_1->Caption(), QStringLiteral("5721.5"));
        EXPECT_EQ(w.Lbl_Det_2->Caption(), QStringLiteral("0"));

        // The layout of the taken-over entries, zero included.
        Enter(w, w.StGd_Oben, {{1.5, -20}, {300, 0}});
        // B is still the zero matrix from the first handing over, so C equals A, and its 0 goes
        // through the layout for A's cells too, with six decimals.
        InResultWindow([&] { test::Click(w, "Btn_Berechnen"); },
                       [&](MatrixResultWindow& r) { test::Click(r, "Btn_Uebernehmen"); });
        EXPECT_EQ(w.StGd_Oben->Cells(1, 1), QStringLiteral("      1.500000"));
        EXPECT_EQ(w.StGd_Oben->Cells(2, 1), QStringLiteral("    -20.000000"));
        EXPECT_EQ(w.StGd_Oben->Cells(1, 2), QStringLiteral("    300.000000"));
        EXPECT_EQ(w.StGd_Oben->Cells(2, 2), QStringLiteral("      0.000000"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(MatricesWindowFixture, UseRefusesEntriesOutOfRangeWithMessageFortySix) {
    // A is added to a matrix of ones after its factor is applied. "too great" gives 100 *
    // 123456.78 + 1 = 12345679 in column 1, row 1. In "columns first" both off-diagonal entries
    // are out of range; going row by row would meet [2/1] first and report "too great".
    struct Case {
        const char* name;
        MatrixRows a;
        QString factor;
        QString text;
    } const cases[] = {
        {"too great", {{123456.78, 0}, {0, 1}}, "100", "Result in cell [1/1] too great for far operations !"},
        {"too small", {{1, 2}, {-1000001, 4}}, "1", "Result in cell [1/2] too small for far operations !"},
        // The columns are checked first: column 1 before column 2.
        {"columns first", {{1, 99999999}, {-99999999, 4}}, "1", "Result in cell [1/2] too small for far operations !"},
    };
    WithWindow([&](MatricesWindow& w) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Enter(w, w.StGd_Oben, c.a);
            Enter(w, w.StGd_Unten, {{1, 1}, {1, 1}});
            w.Ed_Faktor1->SetText(c.factor);
            const std::size_t before = boxes.Shown().size();
            InResultWindow([&] { test::Click(w, "Btn_Berechnen"); }, [&](MatrixResultWindow& r) {
                test::Click(r, "Btn_Uebernehmen");
                // Neither mrOk nor mrCancel: the click on Btn_Uebernehmen ends with a result of
                // its own when an entry is refused.
                EXPECT_EQ(r.ModalResult(), mrAbort);
            });
            ASSERT_EQ(boxes.Shown().size(), before + 1);
            EXPECT_EQ(boxes.Shown().back().CatalogueIndex, 46);
            EXPECT_EQ(Trim(boxes.Shown().back().Text), c.text);
            // The refusal must leave both matrices alone: A keeps its entries, and B is not set to
            // zero as it is after a successful handing over.
            ExpectValues(w.StGd_Oben, c.a);
            ExpectValues(w.StGd_Unten, {{1, 1}, {1, 1}});
        }
    });
}

TEST_F(MatricesWindowFixture, TheDecimalCommaRunsThroughCellsFactorsAndLabels) {
    // Set before the window is opened, because the first cell and factor texts are already written
    // with it, and kept until the test ends.
    test::ScopedDecimalSeparator comma(u',');
    WithWindow([&](MatricesWindow& w) {
        EXPECT_EQ(w.StGd_Oben->Cells(1, 1), QStringLiteral("      0,000000"));
        EXPECT_EQ(w.Ed_Faktor1->Text(), QStringLiteral("      1,000"));
        test::Trigger(w, "Beispiell11");
        EXPECT_EQ(w.StGd_Oben->Cells(1, 1), QStringLiteral("     -3,000000"));
        test::Trigger(w, "Beispiel31");
        EXPECT_EQ(w.StGd_Oben->Cells(1, 1), QStringLiteral("     -1,125000"));
        EXPECT_EQ(w.Lbl_Det_1->Caption(), QStringLiteral("-0,125"));
        // Inverts the inverse, which brings A back for the calculation that follows.
        test::Click(w, "Btn_Invers_1");
        w.Ed_Faktor1->SetText(QStringLiteral("      0,500"));
        w.Ed_Faktor2->SetText(QStringLiteral("      0,000"));
        // With the factors 0.5 and 0 and the operation "+", C is half of A: -1.5 and -0.5 in row 1
        // and 2.5 in the last cell. Its determinant is 0.5^3 * -8 = -1. A factor whose decimals
        // were lost at the comma would give other values.
        InResultWindow([&] { test::Click(w, "Btn_Berechnen"); }, [&](MatrixResultWindow& r) {
            EXPECT_EQ(r.StGd_Ergebnis->Cells(1, 1), QStringLiteral("     -1,500000"));
            EXPECT_EQ(r.StGd_Ergebnis->Cells(2, 1), QStringLiteral("     -0,500000"));
            EXPECT_EQ(r.Lbl_Det_1->Caption(), QStringLiteral("-1"));
            test::Click(r, "Btn_Uebernehmen");
        });
        EXPECT_EQ(w.StGd_Oben->Cells(1, 1), QStringLiteral("     -1,500000"));
        EXPECT_EQ(w.StGd_Oben->Cells(3, 3), QStringLiteral("      2,500000"));
        EXPECT_EQ(w.StGd_Unten->Cells(1, 1), QStringLiteral("      0,000000"));
        EXPECT_EQ(w.Lbl_Det_1->Caption(), QStringLiteral("-1"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

// A matrix of order 1 is its single entry, and so is its determinant: the
// labels of A, B and C show it (by hand: C = A * B = 4 * -2.5 = -10).
TEST_F(MatricesWindowFixture, TheDeterminantOfOrderOneIsTheEntry) {
    WithWindow([&](MatricesWindow& w) {
        w.Sp_Anz_Unbekannt->SetValue(1);
        // The order of the cases matters: the last one puts 4 back into A after 0.125, so that the
        // product below is 4 * -2.5.
        struct Case {
            StringGrid* grid;
            Label* label;
            const char* entry;
            const char* det;
        } const cases[] = {
            {w.StGd_Oben, w.Lbl_Det_1, "4", "4"},
            {w.StGd_Unten, w.Lbl_Det_2, "-2.5", "-2.5"},
            {w.StGd_Oben, w.Lbl_Det_1, "0.125", "0.125"},
            {w.StGd_Oben, w.Lbl_Det_1, "4", "4"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.entry);
            c.grid->SetCells(1, 1, QString::fromLatin1(c.entry));
            QTest::mouseClick(c.grid->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_EQ(c.label->Caption(), QString::fromLatin1(c.det));
        }
        w.Cb_Operation->SetItemIndex(2);   // "*"
        test::Snapshot(w, "order-one");
        InResultWindow([&] { test::Click(w, "Btn_Berechnen"); }, [&](MatrixResultWindow& r) {
            EXPECT_EQ(r.Lbl_Det_1->Caption(), QStringLiteral("-10"));
            test::Snapshot(r, "order-one-result");
        });
        // Multiplying leaves the labels of A and B as they were; C's determinant shows in the
        // result window.
        EXPECT_EQ(w.Lbl_Det_1->Caption(), QStringLiteral("4"));
        EXPECT_EQ(w.Lbl_Det_2->Caption(), QStringLiteral("-2.5"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

// A cell that is no number is not taken as 0: Calculate and Inverse Matrix
// report the cell and change nothing (no result window opens, the matrix
// keeps its cells), as the determinant does.
TEST_F(MatricesWindowFixture, ACellThatIsNoNumberStopsTheCommand) {
    struct Case {
        const char* name;
        bool inA;             // the bad cell lies in A (else in B)
        const char* button;
    } const cases[] = {
        {"Calculate, a letter in A", true, "Btn_Berechnen"},
        {"Calculate, a letter in B", false, "Btn_Berechnen"},
        {"Inverse of A", true, "Btn_Invers_1"},
        {"Inverse of B", false, "Btn_Invers_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so that the count of messages starts at zero and the single
        // message can be tied to this command.
        test::MessageBoxScript shown;
        WithWindow([&](MatricesWindow& w) {
            Enter(w, w.StGd_Oben, {{2, 0}, {0, 4}});
            Enter(w, w.StGd_Unten, {{1, 0}, {0, 1}});
            StringGrid* bad = c.inA ? w.StGd_Oben : w.StGd_Unten;
            // The replaced entry was 0. If the x were taken as 0, both matrices would be as before
            // and the command would succeed, so only a real refusal passes.
            bad->SetCells(2, 1, QStringLiteral("x"));
            test::Click(w, c.button);   // a result window here fails the script
            EXPECT_EQ(bad->Cells(2, 1), QStringLiteral("x"));
            ExpectValues(c.inA ? w.StGd_Unten : w.StGd_Oben, c.inA ? MatrixRows{{1, 0}, {0, 1}} : MatrixRows{{2, 0}, {0, 4}});
            // The first entry of the matrix with the x, 2 in A and 1 in B. An inversion of A that
            // went ahead would have left 0.5 there.
            EXPECT_EQ(ReadSystemCell(bad->Cells(1, 1)), c.inA ? 2 : 1);
        });
        ASSERT_EQ(shown.Shown().size(), 1u);
        EXPECT_EQ(shown.Shown()[0].Text, QStringLiteral("'x' is not a valid floating point value"));
    }
}

}  // namespace
}  // namespace kv
