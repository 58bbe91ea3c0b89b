// The "Matrices" window opened from the main menu, and its result window
// driven from a calculation.
#pragma once
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <ostream>
#include <vector>

#include "../../app/MainWindowFixture.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/algebra/LinearSystemText.h"
#include "topics/algebra/MatricesWindow.h"
#include "topics/algebra/MatrixResultWindow.h"

[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv::test {

using MatrixRows = std::vector<std::vector<double>>;

class MatricesWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    // Opens the window from the Linear Algebra menu, runs `steps` on it and closes it.
    void WithWindow(const std::function<void(MatricesWindow&)>& steps) {
        ModalScript modal;
        modal.Expect(QStringLiteral("Form33"), [&](Form& form) {
            steps(static_cast<MatricesWindow&>(form));
            if (gMatricesWindow) Click(*gMatricesWindow, "Btn_Fertig");
        });
        Trigger(*gMainWindow, "M_Matrizen");
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form33")});
        ProcessDeferredDeletes();
        EXPECT_EQ(gMatricesWindow, nullptr);
    }

    // Runs `command`, which opens the result window, and `drive` on that
    // window (which then closes it; when it leaves it open, "C&ancel").
    static void InResultWindow(const std::function<void()>& command, const std::function<void(MatrixResultWindow&)>& drive) {
        ModalScript result;
        result.Expect(QStringLiteral("Form34"), [&](Form& form) {
            auto& window = static_cast<MatrixResultWindow&>(form);
            drive(window);
            if (window.isVisible() && window.ModalResult() == mrNone) Click(window, "Btn_Fertig");
        });
        command();
        EXPECT_EQ(result.Shown(), std::vector<QString>{QStringLiteral("Form34")});
        ProcessDeferredDeletes();
        EXPECT_EQ(gMatrixResultWindow, nullptr);
    }

    // The values of the n x n cells of a grid, row by row, as the grids read them.
    static MatrixRows ValuesOf(const StringGrid* grid, int n) {
        MatrixRows rows(std::size_t(n), std::vector<double>(std::size_t(n), 0.0));
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                rows[std::size_t(i - 1)][std::size_t(j - 1)] = ReadSystemCell(grid->Cells(j, i));
        return rows;
    }

    static void ExpectValues(const StringGrid* grid, const MatrixRows& expected, double tolerance = 0) {
        const MatrixRows actual = ValuesOf(grid, static_cast<int>(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i)
            for (std::size_t j = 0; j < expected.size(); ++j)
                EXPECT_NEAR(actual[i][j], expected[i][j], tolerance) << "row " << i + 1 << ", column " << j + 1;
    }

    // Types the rows into a grid as plain numbers, the order set first.
    static void Enter(MatricesWindow& w, StringGrid* grid, const MatrixRows& rows) {
        const int n = static_cast<int>(rows.size());
        if (w.Sp_Anz_Unbekannt->Value() != n) w.Sp_Anz_Unbekannt->SetValue(n);
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                grid->SetCells(j, i, QString::number(rows[std::size_t(i - 1)][std::size_t(j - 1)], 'g', 10));
    }
};

}  // namespace kv::test
