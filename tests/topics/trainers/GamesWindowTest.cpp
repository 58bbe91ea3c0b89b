// Puzzle 15 and the towers of Hanoi driven from the main menu's Games menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "../../app/MainWindowFixture.h"
#include "platform/base/Clock.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/trainers/HanoiWindow.h"
#include "topics/trainers/SlidingPuzzleWindow.h"

namespace kv {
namespace {

// Opens the two game windows from the main menu, plays them with clicks and keys, and compares
// board state, captions, list lines and message boxes with known results. A script is registered
// before the menu item is triggered, because it has to act while the modal window is open. What it
// learns leaves through captured locals, which the test checks after the window has closed. The
// sleep hook is replaced before each test and put back afterwards, and the window globals must be
// null once their windows are gone.
class GamesWindow : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        // Waits made through the hook now cost no time. The old hook is kept so that TearDown can
        // put it back.
        previousSleep_ = SetSleepHook([](int) {});
    }
    void TearDown() override {
        SetSleepHook(previousSleep_);
        SetRandomizeHook({});
        MainWindowTest::TearDown();
    }
    // Opens the window of `item`, runs `script` in it and closes it by Esc.
    template <class F>
    void Run(const char* item, const char* formName, const std::function<void(F&)>& script) {
        test::ModalScript modal;
        modal.Expect(QString::fromLatin1(formName), [&](Form& form) {
            QApplication::setActiveWindow(&form);
            QCoreApplication::processEvents();
            // The cast is unchecked, so F, formName and the menu item must all belong to the same
            // window.
            script(static_cast<F&>(form));
            QTest::keyClick(&form, Qt::Key_Escape);
        });
        test::Trigger(*gMainWindow, item);
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QString::fromLatin1(formName)});
        // The null checks on the window globals that follow a Run rely on the deferred deletes
        // being carried out here.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(Panel(1), QString());
    }
    // A user's click on tile `tile`.
    static void ClickTile(SlidingPuzzleWindow& form, int tile) {
        // Tiles is indexed by the number on the tile, not by the cell it lies in.
        QTest::mouseClick(form.Board->Tiles[static_cast<std::size_t>(tile)], Qt::LeftButton);
    }
    SleepHook previousSleep_;
};

TEST_F(GamesWindow, PuzzleMovesSolvesAndScrambles) {
    std::vector<int> solvedAfter;
    std::size_t boxesAt = 0;
    QString status;
    Run<SlidingPuzzleWindow>("M_Puzzle15", "Form343", [&](SlidingPuzzleWindow& form) {
        // Read while the window is open, since Run expects the same panel to be empty after
        // closing.
        status = Panel(1);
        // A failed ASSERT here leaves only the script; Run still sends Esc, so the window does not
        // stay open.
        ASSERT_NE(form.Board, nullptr);
        EXPECT_EQ(form.Board->Model.Cols, 4);
        EXPECT_EQ(form.Board->TileSize, 76);
        // solved before any scramble: a tile that cannot move reports it at once
        ClickTile(form, 1);
        solvedAfter.push_back(static_cast<int>(boxes.Shown().size()));
        // a movable tile moves and reports nothing; moving it back solves
        ClickTile(form, 15);
        // In goal order tile 15 lies in cell 14 beside the blank in cell 15. The click swaps them,
        // so the tile now stands in column 3 at x = 228.
        EXPECT_EQ(form.Board->Model.Board[15], 15);
        EXPECT_EQ(form.Board->Tiles[15]->x(), 3 * 76);
        EXPECT_EQ(test::Caption(form, "Label2"), QStringLiteral("1"));
        solvedAfter.push_back(static_cast<int>(boxes.Shown().size()));
        ClickTile(form, 15);
        EXPECT_EQ(test::Caption(form, "Label2"), QStringLiteral("2"));
        solvedAfter.push_back(static_cast<int>(boxes.Shown().size()));

        // scrambling from fixed dice: the position of the board model, no moves counted
        SetRandomizeHook([] { return 4711u; });
        test::Click(form, "BitBtn4");
        // The seed is the value the hook gave the window, so the reference model draws the same
        // sequence and must reach the same board.
        RandSeed = 4711;
        SliderBoardModel expected(4);
        expected.Scramble([](int) {});
        EXPECT_EQ(form.Board->Model.Board, expected.Board);
        EXPECT_EQ(test::Caption(form, "Label2"), QStringLiteral("0"));
        EXPECT_EQ(form.Board->Model.MoveCount, 0);
        // Compares the tile widgets with the model: cell 6, for example, is column 2, row 1, so
        // its tile belongs at (152, 76). Entry 0 is the blank and is skipped.
        for (std::size_t cell = 0; cell < 16; ++cell) {
            const int tile = form.Board->Model.Board[cell];
            if (tile == 0) continue;
            EXPECT_EQ(form.Board->Tiles[static_cast<std::size_t>(tile)]->pos(),
                      QPoint(static_cast<int>(cell % 4) * 76, static_cast<int>(cell / 4) * 76));
        }
        test::Snapshot(form, QStringLiteral("scrambled"));
        boxesAt = boxes.Shown().size();
        // "Solution" puts everything back without a message
        test::Click(form, "BitBtn3");
        EXPECT_TRUE(form.Board->Model.IsSolved());
        EXPECT_EQ(boxes.Shown().size(), boxesAt);
        // another size builds a new board in goal order
        form.SizeGrp->SetItemIndex(0);
        form.SizeGrpClick(form.SizeGrp);
        // The board keeps its edge of 304 pixels: 2 * 152 = 4 * 76.
        EXPECT_EQ(form.Board->Model.Cols, 2);
        EXPECT_EQ(form.Board->TileSize, 152);
        EXPECT_TRUE(form.Board->Model.TileCanMove(1));
        EXPECT_TRUE(form.Board->Model.TileCanMove(2));
    });
    EXPECT_EQ(status, QStringLiteral(" Puzzle 15"));
    // One message after the click on the blocked tile, still one after tile 15 moved away, two
    // after it moved back.
    EXPECT_EQ(solvedAfter, (std::vector<int>{1, 1, 2}));
    for (const auto& box : boxes.Shown()) EXPECT_EQ(box.CatalogueIndex, 235);
    EXPECT_EQ(gSlidingPuzzleWindow, nullptr);
}

TEST_F(GamesWindow, HanoiShowsTheStartThenSolves) {
    QString status;
    Run<HanoiWindow>("M_Hanoi", "Form342", [&](HanoiWindow& form) {
        status = Panel(1);
        // the first activation only shows five discs on peg 1
        EXPECT_EQ(Hanoi.PegCount, (std::array<std::int32_t, 3>{5, 0, 0}));
        EXPECT_EQ(form.ListBox1->Items().Count(), 0);
        EXPECT_EQ(test::Caption(form, "Label4"), QStringLiteral("5"));
        EXPECT_EQ(test::Caption(form, "Label5"), QStringLiteral("50ms"));
        form.ScrollBar2->SetPosition(3);
        EXPECT_EQ(test::Caption(form, "Label4"), QStringLiteral("3"));
        test::Click(form, "Button1");
        // Three discs take 2^3 - 1 = 7 moves, and the second list gets three lines for each of
        // them, 21 in all.
        EXPECT_EQ(form.ListBox1->Items().Count(), 7);
        EXPECT_EQ(form.ListBox1->Items()[0], QStringLiteral("1. move : from 1 to 3"));
        EXPECT_EQ(form.ListBox1->Items()[6], QStringLiteral("7. move : from 1 to 3"));
        EXPECT_EQ(form.ListBox2->Items().Count(), 21);
        EXPECT_EQ(form.ListBox2->Items()[0], QStringLiteral("From field\t[1 - 3 ]"));
        EXPECT_EQ(form.ListBox2->Items()[1], QStringLiteral("to field\t[3 - 1 ]"));
        EXPECT_EQ(test::Caption(form, "Label3"), QStringLiteral("Number of moves: 7"));
        EXPECT_EQ(Hanoi.PegCount, (std::array<std::int32_t, 3>{0, 0, 3}));
        test::Snapshot(form, QStringLiteral("solved"));
        // a new start begins afresh from peg 1
        form.CheckBox1->SetChecked(true);
        form.ScrollBar2->SetPosition(4);
        test::Click(form, "Button1");
        // 2^4 - 1 = 15 lines, not 7 + 15 = 22: the new run has cleared the list of the one before.
        EXPECT_EQ(form.ListBox1->Items().Count(), 15);
        EXPECT_EQ(Hanoi.PegCount, (std::array<std::int32_t, 3>{0, 0, 4}));
        test::Snapshot(form, QStringLiteral("rounded"));
    });
    EXPECT_EQ(status, QStringLiteral(" Towers of Hanoi"));
    EXPECT_EQ(gHanoiWindow, nullptr);
    EXPECT_EQ(HanoiBitmap, nullptr);
}

TEST_F(GamesWindow, HanoiClosedWhileARunGoesOn) {
    // Stays -1 unless the script gets to its last line, which the check for at least 0 relies on.
    int movesLogged = -1;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form342"), [&](Form& form) {
        auto& hanoi = static_cast<HanoiWindow&>(form);
        QApplication::setActiveWindow(&hanoi);
        QCoreApplication::processEvents();
        hanoi.ScrollBar2->SetPosition(10);
        // "Close" is pressed while the solution runs
        QTimer::singleShot(0, &hanoi, [&hanoi] { test::Click(hanoi, "Btn_Fertig"); });
        test::Click(hanoi, "Button1");
        movesLogged = hanoi.ListBox1->Items().Count();
    });
    test::Trigger(*gMainWindow, "M_Hanoi");
    EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form342")});
    test::ProcessDeferredDeletes();
    EXPECT_GE(movesLogged, 0);
    // Ten discs need 2^10 - 1 = 1023 moves, so a smaller count shows that the run was cut short.
    EXPECT_LT(movesLogged, 1023);
    EXPECT_TRUE(Hanoi.HanoiStopped);
    EXPECT_EQ(gHanoiWindow, nullptr);
    EXPECT_EQ(HanoiBitmap, nullptr);
}

}  // namespace
}  // namespace kv
