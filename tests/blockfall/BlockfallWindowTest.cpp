// The game window driven offscreen: buttons, keys, the fall timer, painting.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <set>
#include <string>
#include <vector>

#include "blockfall/BlockfallWindow.h"
#include "platform/base/Clock.h"
#include "platform/ui/HelpSystem.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Surface.h"
#include "support/TestHooks.h"

namespace kv::blockfall {
namespace {

// Exercises a live window in each test and checks the game's state, the controls and the painted
// pixels against each other. The fixture creates and shows the window through the global
// gBlockfallWindow, and the helpers reach the game, the timer and the surface through that same
// pointer, so they need a window to exist. Tests choose the next piece, send clicks and keys, and
// mostly call the timer handler themselves so that the fall does not depend on the clock. One tick
// brings a piece in, later ticks lower it, and after a drop a further tick lands it.
enum Shape { T = 0, L = 1, J = 2, Z = 3, S = 4, I = 5, O = 6 };

class BlockfallWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        CreateFormIfNeeded(gBlockfallWindow);
        gBlockfallWindow->Show();
        // The pixel checks and simulated clicks need a window that is really on screen. A failure
        // here skips the test body, but TearDown still runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(gBlockfallWindow));
    }
    void TearDown() override {
        // A plain delete leaves its pointer unchanged, so the check below proves that destroying
        // the window clears the global. Deleting null does nothing, which lets a test delete the
        // window itself before this runs.
        delete gBlockfallWindow;
        EXPECT_EQ(gBlockfallWindow, nullptr);
    }

    static BlockfallWindow& W() { return *gBlockfallWindow; }
    static BlockfallGame& G() { return gBlockfallWindow->Game; }
    // Calls the handler directly, so a tick works whether or not the timer is running.
    static void Tick() { gBlockfallWindow->Timer1Timer(gBlockfallWindow->Timer1); }
    static void Click(SpeedButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    static void Key(Qt::Key key) { QTest::keyClick(gBlockfallWindow, key); }

    // Lets the next tick bring `shape` as the falling piece.
    static void Enter(Shape shape) {
        // The caller must have no piece in play, since otherwise the tick would act on that piece
        // instead of bringing this one. The fixed colour 2 lets tests compare pixels with
        // kCellColours[2]. A failed assertion leaves this helper but does not stop the calling
        // test.
        G().NextShape = shape;
        G().NextColour = 2;
        Tick();
        ASSERT_TRUE(G().PieceInPlay);
    }

    // The colour shown on screen inside board cell (row, column).
    static TColor Shown(int row, int column) {
        // Samples one point 5 pixels in from the cell's left and top edges, clear of its border.
        // It reads the surface and not the board, so a cell changed without painting still shows
        // its old colour.
        return FromQColor(QColor(W().ClientSurface()->Image().pixel(CellLeft(column) + 5, CellTop(row) + 5)));
    }

    // Draws a board row as text, one character per column from column 1, so text index 5 is column
    // 6. Any colour number above 0 counts as filled, and the falling piece appears too because it
    // is written into the board's cells.
    static std::string Row(int row) {
        std::string text;
        for (int c = 1; c <= kBoardColumns; ++c) text += G().Cell(row, c) > 0 ? '#' : '.';
        return text;
    }
};

TEST_F(BlockfallWindowTest, OpensWithItsLayoutAndTheButtonsOfAGameNotStarted) {
    EXPECT_EQ(W().Caption(), QStringLiteral("Kalvoria - Blockfall"));
    EXPECT_EQ(W().ClientWidth(), 237);
    EXPECT_EQ(W().ClientHeight(), 338);
    EXPECT_EQ(W().HelpContext, 26900);
    EXPECT_TRUE(W().KeyPreview);
    // Bounds are left, top, width and height. Before a game starts, SpeedButton5 and SpeedButton8
    // are the two buttons that can be pressed.
    struct Place { QWidget* control; QRect bounds; bool enabled; };
    const Place places[] = {
        {W().Bevel3, {1, 2, 148, 330}, true},
        {W().SpeedButton5, {162, 4, 62, 25}, true},
        {W().SpeedButton6, {162, 34, 62, 25}, false},
        {W().SpeedButton7, {162, 65, 62, 25}, false},
        {W().Bevel4, {173, 104, 44, 31}, true},
        {W().SpeedButton1, {152, 149, 24, 25}, false},
        {W().SpeedButton2, {182, 149, 24, 25}, false},
        {W().SpeedButton3, {212, 149, 24, 25}, false},
        {W().SpeedButton4, {182, 180, 24, 25}, false},
        {W().Bevel1, {164, 233, 62, 18}, true},
        {W().Bevel2, {164, 268, 62, 17}, true},
        {W().SpeedButton8, {162, 300, 65, 25}, true},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.control->objectName().toStdString());
        EXPECT_EQ(p.control->geometry(), p.bounds);
        EXPECT_EQ(p.control->isEnabled(), p.enabled);
    }
    EXPECT_EQ(W().Label3->pos(), QPoint(168, 236));
    EXPECT_EQ(W().Label4->pos(), QPoint(168, 271));
    EXPECT_EQ(W().Label1->pos(), QPoint(164, 219));
    EXPECT_EQ(W().Label3->Caption(), QStringLiteral("1"));
    EXPECT_EQ(W().Label4->Caption(), QStringLiteral("0"));
    EXPECT_EQ(W().SpeedButton5->Caption(), QStringLiteral("&Start"));
    EXPECT_EQ(W().SpeedButton2->Hint(), QStringLiteral("Rotate"));
    EXPECT_EQ(W().SpeedButton7->Hint(), QStringLiteral("Reset"));
    // A button that took the focus on a click could draw later key presses away from the window.
    EXPECT_EQ(W().SpeedButton1->focusPolicy(), Qt::NoFocus);
    // The preview starts 4 pixels inside Bevel4: 173 + 4 = 177 across and 104 + 4 = 108 down.
    EXPECT_EQ(W().PreviewLeft, 177);
    EXPECT_EQ(W().PreviewTop, 108);
    EXPECT_FALSE(W().Timer1->Enabled());
    EXPECT_EQ(W().Timer1->Interval(), 550);
    EXPECT_FALSE(G().PieceInPlay);
    // Two opposite corners of the board, 23 rows by 10 columns, show the empty colour.
    EXPECT_EQ(Shown(1, 1), clNavy);
    EXPECT_EQ(Shown(23, 10), clNavy);
}

TEST_F(BlockfallWindowTest, StartLetsTheTimerBringAndDropThePieces) {
    // The shape must be set before the click, because here the real timer brings the piece. The
    // colour is left to chance, so the last check looks it up through PieceColour.
    G().NextShape = I;
    Click(W().SpeedButton5);
    EXPECT_TRUE(W().Timer1->Running());
    EXPECT_FALSE(W().SpeedButton5->isEnabled());
    for (SpeedButton* b : {W().SpeedButton1, W().SpeedButton2, W().SpeedButton3, W().SpeedButton4,
                           W().SpeedButton6, W().SpeedButton7})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    QTRY_VERIFY_WITH_TIMEOUT(G().PieceInPlay, 2000);   // the first tick brings the I
    EXPECT_EQ(G().CurrentShape, I);
    EXPECT_EQ(Row(1), ".....####.");
    QTRY_VERIFY_WITH_TIMEOUT(G().PieceY == 1, 2000);    // the next one drops it a row
    EXPECT_EQ(Row(1), "..........");
    EXPECT_EQ(Row(2), ".....####.");
    EXPECT_EQ(Shown(1, 6), clNavy);
    EXPECT_EQ(Shown(2, 6), kCellColours[G().PieceColour]);
}

TEST_F(BlockfallWindowTest, KeysMoveTurnAndDropThePiece) {
    Enter(T);                                  // row 1 column 7, row 2 columns 6-8
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    // A piece enters at PieceX 5 and its leftmost cell is in column PieceX + 1. Two steps left
    // give 3, so the T's bar covers columns 4 to 6.
    EXPECT_EQ(G().PieceX, 3);
    EXPECT_EQ(Row(2), "...###....");
    Key(Qt::Key_Up);                           // turned counter-clockwise: bump on the left
    EXPECT_EQ(Row(1), "....#.....");
    EXPECT_EQ(Row(2), "...##.....");
    EXPECT_EQ(Row(3), "....#.....");
    Key(Qt::Key_Right);
    EXPECT_EQ(G().PieceX, 4);
    EXPECT_EQ(Shown(2, 5), kCellColours[2]);
    EXPECT_EQ(Shown(2, 4), clNavy);
    Key(Qt::Key_Space);
    // The turned T is three rows high and fills rows PieceY + 1 to PieceY + 3, so 20 puts it on
    // rows 21 to 23, the bottom of the board.
    EXPECT_EQ(G().PieceY, 20);
    EXPECT_EQ(W().Label4->Caption(), QStringLiteral("0"));   // shown from the next tick on
    Tick();
    EXPECT_EQ(W().Label4->Caption(), QStringLiteral("5"));
    Key(Qt::Key_Down);                         // no piece in play after the landing: ignored
    Tick();
    // The label trails the score by a tick: the drop's 5 points appear at the landing tick, and
    // the other 10 at the tick after it.
    EXPECT_EQ(W().Label4->Caption(), QStringLiteral("15"));
    EXPECT_EQ(G().Score, 15);
}

TEST_F(BlockfallWindowTest, PieceButtonsMoveTurnAndSetThePiece) {
    Click(W().SpeedButton5);
    W().StopFallTimer();                       // the test gives the ticks itself
    Enter(L);
    Click(W().SpeedButton3);
    EXPECT_EQ(G().PieceX, 6);
    EXPECT_TRUE(W().Timer1->Running());        // each button restarts the fall countdown
    // Stopped again so that a real tick cannot move the piece between the checks.
    W().StopFallTimer();
    Click(W().SpeedButton1);
    Click(W().SpeedButton1);
    EXPECT_EQ(G().PieceX, 4);
    Click(W().SpeedButton2);
    EXPECT_EQ(Row(1), "....#.....");
    EXPECT_EQ(Row(3), "....##....");
    Click(W().SpeedButton4);
    W().StopFallTimer();
    EXPECT_EQ(G().PieceY, 20);
    EXPECT_EQ(G().Score, 5);
}

TEST_F(BlockfallWindowTest, PauseStopsTheFallWhileKeysStillWork) {
    Click(W().SpeedButton5);
    Enter(O);
    Click(W().SpeedButton6);
    EXPECT_FALSE(W().Timer1->Running());
    EXPECT_EQ(W().SpeedButton6->Caption(), QStringLiteral("&Continue"));
    for (SpeedButton* b : {W().SpeedButton1, W().SpeedButton2, W().SpeedButton3, W().SpeedButton4,
                           W().SpeedButton7})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(W().SpeedButton6->isEnabled());
    Key(Qt::Key_Left);
    Key(Qt::Key_Up);
    // The O entered at 5, so the left key moved it one column even though the timer stands still
    // and the piece buttons are disabled. Turning it leaves PieceX alone.
    EXPECT_EQ(G().PieceX, 4);
    EXPECT_FALSE(W().Timer1->Running());       // keys leave the timer alone

    Click(W().SpeedButton6);
    EXPECT_EQ(W().SpeedButton6->Caption(), QStringLiteral("&Pause"));
    EXPECT_TRUE(W().Timer1->Running());
    EXPECT_TRUE(W().SpeedButton1->isEnabled());
    EXPECT_TRUE(W().SpeedButton7->isEnabled());
}

TEST_F(BlockfallWindowTest, AFullRowVanishesFromBoardAndScreen) {
    for (int c : {1, 2, 3, 4, 5, 10}) G().Cell(23, c) = 3;
    G().Cell(22, 1) = 4;
    // Writing to the cells changes the board but not the picture, so the painting has to be asked
    // for.
    W().PaintChangedCells();
    EXPECT_EQ(Shown(23, 1), kCellColours[3]);
    Enter(I);                                  // columns 6-9
    Key(Qt::Key_Space);
    Tick();                                    // lands: row 23 is full
    EXPECT_EQ(Row(23), "##########");
    EXPECT_EQ(Shown(23, 7), kCellColours[2]);
    Enter(O);                                  // the full row goes as the O enters
    EXPECT_EQ(Row(23), "#.........");
    EXPECT_EQ(Row(22), "..........");
    // The cell of colour 4 came down from row 22, which proves that the rows above shift and keep
    // their colours.
    EXPECT_EQ(Shown(23, 1), kCellColours[4]);
    EXPECT_EQ(Shown(23, 7), clNavy);
    EXPECT_EQ(Shown(22, 1), clNavy);
    test::Snapshot(W(), QStringLiteral("row-cleared"));
}

TEST_F(BlockfallWindowTest, GameOverShowsTheBoxAndReturnsTheButtonsToTheirStart) {
    Click(W().SpeedButton5);
    W().StopFallTimer();
    Enter(Z);
    Key(Qt::Key_Space);
    Tick();
    // A score above zero is needed here, or the later check for 0 would prove nothing.
    ASSERT_EQ(G().Score, 30);
    // Column 10 stays open so that no row is full. Full rows would be removed as the next piece
    // enters, making room for it.
    for (int r = 1; r <= kBoardRows; ++r)
        for (int c = 1; c <= 9; ++c) G().Cell(r, c) = 5;
    G().NextShape = O;
    G().NextColour = 2;
    // Must be in place before the tick, because the box opens inside that call.
    test::MessageBoxScript boxes;
    Tick();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, QStringLiteral("The container is full... Game over!"));
    EXPECT_FALSE(W().Timer1->Running());
    EXPECT_TRUE(W().SpeedButton5->isEnabled());
    for (SpeedButton* b : {W().SpeedButton1, W().SpeedButton2, W().SpeedButton3, W().SpeedButton4,
                           W().SpeedButton6, W().SpeedButton7})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(G().Score, 0);
    // The board has been emptied and the O that found no room now stands at the top, ready for the
    // next game.
    EXPECT_EQ(Row(1), ".....##...");
    EXPECT_EQ(Row(3), "..........");
    EXPECT_EQ(Shown(10, 3), clNavy);
    EXPECT_EQ(Shown(1, 6), kCellColours[2]);
    // The next game starts with the piece that waits at the top.
    Click(W().SpeedButton5);
    EXPECT_TRUE(W().Timer1->Running());
    W().StopFallTimer();
    Tick();
    EXPECT_EQ(Row(2), ".....##...");
    EXPECT_EQ(W().Label4->Caption(), QStringLiteral("0"));
}

TEST_F(BlockfallWindowTest, ResetEmptiesTheBoardAndANewPieceComesAtTheNextTick) {
    Click(W().SpeedButton5);
    W().StopFallTimer();
    Enter(S);
    G().Cell(23, 2) = 6;
    Key(Qt::Key_Down);
    Click(W().SpeedButton7);
    EXPECT_TRUE(W().Timer1->Running());
    // Reset leaves the timer running, so it is stopped to let the test's own tick bring the next
    // piece.
    W().StopFallTimer();
    EXPECT_FALSE(G().PieceInPlay);
    EXPECT_EQ(G().Score, 0);
    EXPECT_EQ(Shown(23, 2), clNavy);
    G().NextShape = J;
    Tick();
    EXPECT_EQ(G().CurrentShape, J);
    EXPECT_EQ(Row(1), ".....###..");
}

TEST_F(BlockfallWindowTest, UncoveringRepaintsEveryCell) {
    Enter(O);
    // Spoils the very pixel that Shown reads, in an empty cell away from the O. The board knows
    // nothing of it, so painting by changes skips the cell, while a full repaint restores it to
    // navy.
    W().ClientSurface()->Image().setPixel(CellLeft(3) + 5, CellTop(3) + 5, qRgb(0, 255, 0));
    W().PaintChangedCells();                   // the rules' painting leaves unchanged cells alone
    EXPECT_EQ(Shown(3, 3), clLime);
    W().Repaint();
    EXPECT_EQ(Shown(3, 3), clNavy);
    EXPECT_EQ(Shown(1, 6), kCellColours[2]);
}

TEST_F(BlockfallWindowTest, EscClosesAtOnceAndExitResetsFirst) {
    struct Case { const char* how; bool byKey; const char* bottomRow; };
    static constexpr Case kCases[] = {{"Esc", true, "#........."}, {"Exit", false, ".........."}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.how);
        // The first pass uses the window from SetUp. Each pass deletes its window at the end, so
        // the second has to create a new one.
        if (!gBlockfallWindow) {
            CreateFormIfNeeded(gBlockfallWindow);
            gBlockfallWindow->Show();
        }
        Click(W().SpeedButton5);
        // This cell tells the two ways of closing apart: Esc leaves it on the board, Exit clears
        // it.
        G().Cell(23, 1) = 1;
        if (c.byKey)
            Key(Qt::Key_Escape);
        else
            Click(W().SpeedButton8);
        // Closing hides the window without destroying it, so its board can still be read below.
        EXPECT_FALSE(W().isVisible());
        EXPECT_EQ(Row(23), c.bottomRow);
        delete gBlockfallWindow;
    }
}

TEST_F(BlockfallWindowTest, F1ShowsTheGamesHelpPage) {
    std::vector<HelpRequest> requests;
    const HelpHook previous = SetHelpHook([&](const HelpRequest& r) { requests.push_back(r); });
    Key(Qt::Key_F1);
    // Put back before the assertions, because a failed ASSERT returns at once and would leave a
    // hook that refers to the local list.
    SetHelpHook(previous);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].What, HelpRequest::Kind::Context);
    EXPECT_EQ(requests[0].Context, 26900);
    EXPECT_EQ(requests[0].HelpFile, QDir::currentPath() + QStringLiteral("/Hilfe/KVHilfe.hlp"));
    // The build copies the program's help pages into the companions' folder.
    EXPECT_TRUE(QFile::exists(test::DataDir() + QStringLiteral("/Help/KVHelp/26900.html")));
}

TEST_F(BlockfallWindowTest, TheDiceGiveEveryShapeAndEveryPieceColour) {
    // SetUp's window was already seeded. The hook must be set before a window is created, so this
    // one is replaced. The fixed seed gives the same pieces in every run.
    delete gBlockfallWindow;
    const RandomizeHook previous = SetRandomizeHook([] { return 20261217u; });
    CreateFormIfNeeded(gBlockfallWindow);
    SetRandomizeHook(previous);
    std::set<int> shapes, colours;
    for (int piece = 0; piece < 300; ++piece) {
        shapes.insert(G().NextShape);
        colours.insert(G().NextColour);
        G().NewPiece();
    }
    EXPECT_EQ(shapes, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    // Colours start at 1 because 0 marks an empty cell, while shapes start at 0. A piece of colour
    // 0 would be invisible to the board.
    EXPECT_EQ(colours, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
}  // namespace kv::blockfall
