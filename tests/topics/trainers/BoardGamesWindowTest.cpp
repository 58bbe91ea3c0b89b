// The checker board and the min-max paths windows opened from the Games
// menu: turns of the user and the computer, the compulsory jump, the end of
// a game, and the walk with its counts and best paths.
#include <gtest/gtest.h>

#include <QTest>

#include "../../app/MainWindowFixture.h"
#include "platform/base/Clock.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/trainers/MinMaxPathsWindow.h"
#include "topics/trainers/CheckersWindow.h"

[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

using enum CheckerPiece;

class BoardGamesWindow : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        previousSleep_ = SetSleepHook([](int) {});
    }
    void TearDown() override {
        SetSleepHook(previousSleep_);
        MainWindowTest::TearDown();
    }
    template <class F>
    void Run(const char* item, const char* name, F*& variable, const std::function<void(F&)>& script) {
        test::ModalScript modal;
        modal.Expect(QString::fromLatin1(name), [&](Form& form) {
            QApplication::setActiveWindow(&form);
            QCoreApplication::processEvents();
            status_ = Panel(1);
            script(static_cast<F&>(form));
            if (variable) QTest::keyClick(variable, Qt::Key_Escape);
        });
        test::Trigger(*gMainWindow, item);
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QString::fromLatin1(name)});
        test::ProcessDeferredDeletes();
        EXPECT_EQ(variable, nullptr);
    }
    // The user drags the piece of square (c1, r1) onto square (c2, r2).
    static void Drag(CheckersWindow& w, int c1, int r1, int c2, int r2) {
        const auto centre = [&](int c, int r) { return QPoint(c * 47 + 23, r * 47 + 23); };
        QTest::mousePress(w.CheckerBoard, Qt::LeftButton, {}, centre(c1, r1));
        QTest::mouseMove(w.CheckerBoard, centre(c2, r2));
        QTest::mouseRelease(w.CheckerBoard, Qt::LeftButton, {}, centre(c2, r2));
    }
    static int Count(const CheckersWindow& w, CheckerPiece piece) {
        int n = 0;
        for (int c = 0; c < 8; ++c)
            for (int r = 0; r < 8; ++r) n += w.Board.At(c, r) == piece;
        return n;
    }
    SleepHook previousSleep_;
    QString status_;
};

TEST_F(BoardGamesWindow, CheckersTurnsOfTheUserAndTheComputer) {
    Run<CheckersWindow>("M_Dame", "Form346", gCheckersWindow, [](CheckersWindow& w) {
        EXPECT_EQ(w.StaticText1->Caption(), QStringLiteral("Your Turn !"));
        EXPECT_EQ(w.Board.Moves.size(), 7u);
        Drag(w, 2, 5, 2, 4);   // not diagonal: refused
        EXPECT_FALSE(w.ComputerToMove);
        Drag(w, 2, 5, 3, 4);
        EXPECT_TRUE(w.ComputerToMove);
        EXPECT_EQ(w.Board.At(3, 4), Blue);
        EXPECT_EQ(w.Board.At(2, 5), Empty);
        w.Timer1Timer();   // the computer answers
        EXPECT_FALSE(w.ComputerToMove);
        EXPECT_EQ(w.StaticText1->Caption(), QStringLiteral("Your Turn !"));
        EXPECT_EQ(Count(w, Red), 12);
        int reds = 0;
        for (int c = 0; c < 8; ++c) reds += w.Board.At(c, 3) == Red;   // one man came forward
        EXPECT_EQ(reds, 1);
        test::Snapshot(w, QStringLiteral("checker-board"));
    });
    EXPECT_EQ(status_, QStringLiteral(" Queens"));
}

TEST_F(BoardGamesWindow, CheckersJumpIsCompulsoryAndTheEndIsTold) {
    test::MessageBoxScript boxes;
    Run<CheckersWindow>("M_Dame", "Form346", gCheckersWindow, [](CheckersWindow& w) {
        for (auto& column : w.Board.Squares) column.fill(Empty);
        w.Board.Set(2, 5, Blue);
        w.Board.Set(6, 5, Blue);
        w.Board.Set(3, 4, Red);
        w.UpdateGame();
        EXPECT_EQ(w.StaticText1->Caption(), QStringLiteral("You have to make a jump !"));
        Drag(w, 6, 5, 7, 4);   // a simple move while a jump is open: ignored
        EXPECT_EQ(w.Board.At(6, 5), Blue);
        EXPECT_FALSE(w.ComputerToMove);
        Drag(w, 2, 5, 4, 3);
        EXPECT_EQ(w.Board.At(3, 4), Empty);
        EXPECT_EQ(w.Board.At(4, 3), Blue);
        EXPECT_TRUE(w.ComputerToMove);
        w.Timer1Timer();       // the computer has no piece left: the user won
    });
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, QStringLiteral("Very good !"));
}

TEST_F(BoardGamesWindow, CheckersEasyLevelStartsANewGameAndTellsItsOwnVerdicts) {
    test::MessageBoxScript boxes;
    Run<CheckersWindow>("M_Dame", "Form346", gCheckersWindow, [](CheckersWindow& w) {
        Drag(w, 2, 5, 3, 4);
        w.rbtnEasy->SetChecked(true);   // a new game at once
        EXPECT_EQ(w.Board.At(2, 5), Blue);
        EXPECT_EQ(w.Board.At(3, 4), Empty);
        for (auto& column : w.Board.Squares) column.fill(Empty);
        w.Board.Set(0, 7, Blue);        // one man that cannot move: blocked by a Red and the edge
        w.Board.Set(1, 6, Red);
        w.Board.Set(2, 5, Red);
        QTest::mousePress(w.CheckerBoard, Qt::LeftButton, {}, QPoint(23, 7 * 47 + 23));   // reads the level
        QTest::mouseRelease(w.CheckerBoard, Qt::LeftButton, {}, QPoint(23, 7 * 47 + 23));
        w.ComputerToMove = false;
        w.UpdateGame();
    });
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, QStringLiteral("You lost at level Easy...Moron!"));
}

TEST_F(BoardGamesWindow, MinMaxPathsWalksEveryPath) {
    Run<MinMaxPathsWindow>("M_MinMax", "Form344", gMinMaxPathsWindow, [](MinMaxPathsWindow& w) {
        EXPECT_EQ(w.Label9->Caption(), QStringLiteral("Number of grids : 12"));
        EXPECT_EQ(w.GridSize, 13);
        w.speedbar->SetPosition(4);
        EXPECT_EQ(w.GridSize, 5);
        EXPECT_EQ(w.Label9->Caption(), QStringLiteral("Number of grids : 4"));
        // Row 3 of the field: S, three numbers, E; row 1 only its middle cell.
        EXPECT_EQ(w.CellTexts[10], QStringLiteral("999"));
        EXPECT_EQ(w.CellTexts[0], QStringLiteral("00"));
        EXPECT_NE(w.CellTexts[2], QStringLiteral("00"));
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(w.Label1->Caption(), QStringLiteral("19"));
        // " a b c (Sum = s)" with the sum of the three numbers.
        const QStringList parts = w.Label3->Caption().split(u' ', Qt::SkipEmptyParts);
        ASSERT_EQ(parts.size(), 6);
        EXPECT_EQ(parts[0].toInt() + parts[1].toInt() + parts[2].toInt(), parts[5].chopped(1).toInt());
        EXPECT_FALSE(w.Label4->Caption().isEmpty());
        // Shown paths: every cell of every path turns blue and back.
        w.CheckBox1->SetChecked(true);
        EXPECT_TRUE(w.AnimatePaths);
        EXPECT_TRUE(w.animatebtn->isVisible());
        int blue = 0, white = 0;
        const SleepHook quiet = SetSleepHook([&](int ms) {
            EXPECT_EQ(ms, 50);
            (w.HighlightMode ? blue : white) += 1;
        });
        test::Click(w, "Btn_Berechnen");
        SetSleepHook(quiet);
        // The cells visited column by column: S, 3, 9, 19 and E once per path.
        EXPECT_EQ(blue, 1 + 3 + 9 + 19 + 19);
        EXPECT_EQ(blue, white);
        EXPECT_EQ(w.Label1->Caption(), QStringLiteral("19"));
        EXPECT_FALSE(w.HighlightMode);
        EXPECT_TRUE(w.AnimatePaths);   // the next walk is shown too
        // "Stop" during a walk ends its animation.
        w.CheckBox1->SetChecked(false);
        EXPECT_FALSE(w.AnimatePaths);
        EXPECT_FALSE(w.animatebtn->isVisible());
        w.speedbar->SetPosition(8);
        EXPECT_FALSE(w.CheckBox1->Checked());
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(w.Label1->Caption(), QStringLiteral("73789"));
        test::Snapshot(w, QStringLiteral("min-max-paths"));
    });
    EXPECT_EQ(status_, QStringLiteral(" Min - Max - Paths"));
}

}  // namespace
}  // namespace kv
