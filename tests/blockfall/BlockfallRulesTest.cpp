// The game rules without a window: a recording view and fixed dice.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "blockfall/BlockfallRules.h"
#include "support/TestHooks.h"

namespace kv::blockfall {
namespace {

// Runs the falling-block rules against a view that draws nothing and dice whose values the tests
// choose. RecordingView counts the game's calls and keeps the timer state, FixedDice hands out
// queued numbers, and the fixture joins both to one game. Tests put a piece or filled rows on the
// board, call a tick, a move or a command, and compare the board as text. No real timer runs, so a
// piece falls only when a test ticks. Landing takes one tick and the entry of the next piece
// another.
struct RecordingView : BlockfallView {
    void PaintChangedCells() override { ++paints; }
    void MarkAllCellsForRepaint() override { ++repaintMarks; }
    void StopFallTimer() override { running = false; ++stops; }
    void StartFallTimer() override { running = true; ++starts; }
    void SetFallInterval(int ms) override { interval = ms; }
    void ShowLevelAndScore() override { ++labelUpdates; }
    void ShowButtonsBeforeGame() override { ++buttonResets; }
    int paints = 0, repaintMarks = 0, stops = 0, starts = 0, labelUpdates = 0, buttonResets = 0;
    int interval = 0;
    bool running = false;
};

// Dice that return the queued values, then 0.
struct FixedDice {
    std::deque<int> values;
    int operator()(int range) {
        // The range is only checked to be positive; a queued value is returned as it is, so a test
        // must queue values that fit the draw.
        EXPECT_GT(range, 0);
        if (values.empty()) return 0;
        const int v = values.front();
        values.pop_front();
        return v;
    }
};

// The values are the game's own shape codes, so a queued shape draw of 3 makes the next shape Z.
enum Shape { T = 0, L = 1, J = 2, Z = 3, S = 4, I = 5, O = 6 };

class BlockfallRules : public ::testing::Test {
protected:
    // The lambda reads the dice member at each call, so a test can fill the queue after the game
    // has been built.
    BlockfallRules() : game(view, [this](int range) { return dice(range); }) {}

    // Makes `shape` the falling piece at its start place, as a tick does.
    void Spawn(Shape shape, int colour = 2) {
        // NewPiece takes the shape and colour from these two fields and then overwrites them with
        // fresh draws, so they are set before the call.
        game.NextShape = shape;
        game.NextColour = static_cast<CellCode>(colour);
        game.NewPiece();
        // A failure here ends only Spawn; the calling test goes on.
        ASSERT_TRUE(game.PlacePiece(mkDown));
        game.PieceInPlay = true;
    }

    // The board as text, rows 1..23 from the top: '.' empty, '#' filled.
    std::vector<std::string> Rows(int first, int last) const {
        // Falling piece and landed blocks look the same in this text, since both are cells above
        // 0.
        std::vector<std::string> rows;
        for (int r = first; r <= last; ++r) {
            std::string row;
            for (int c = 1; c <= kBoardColumns; ++c) row += game.Cell(r, c) > 0 ? '#' : '.';
            rows.push_back(row);
        }
        return rows;
    }

    // Replaces the whole row, so a '.' also empties a cell that was filled. The pattern needs a
    // character for each board column.
    void FillRow(int row, const std::string& pattern) {
        for (int c = 1; c <= kBoardColumns; ++c)
            game.Cell(row, c) = pattern[static_cast<std::size_t>(c - 1)] == '#' ? 1 : 0;
    }

    // The piece matrix as text, four rows of four.
    std::string Matrix() const {
        std::string text;
        for (const auto& row : game.PieceMatrix) {
            for (CellCode cell : row) text += cell > 0 ? '#' : '.';
            text += '/';
        }
        return text;
    }

    RecordingView view;
    FixedDice dice;
    // Declared after the view and the dice, because its constructor is given both and members are
    // built in the order of declaration.
    BlockfallGame game;
};

TEST_F(BlockfallRules, NewPieceTakesTheNextShapeAndDrawsTheFollowingOne) {
    // The shape is drawn first, then the colour, which is the draw plus one: 4 becomes colour 5.
    dice.values = {3, 4};   // next shape Z, next colour 5
    game.NextShape = I;
    game.NextColour = 6;
    game.NewPiece();
    EXPECT_EQ(game.CurrentShape, I);
    EXPECT_EQ(game.PieceColour, 6);
    // PieceX and PieceY count from 0 while board cells count from 1: PieceX 5 puts the first
    // matrix column in board column 6, and PieceY 0 puts the first matrix row in row 1.
    EXPECT_EQ(game.PieceX, 5);
    EXPECT_EQ(game.PieceY, 0);
    EXPECT_EQ(game.Rotation, 3);
    EXPECT_EQ(game.NextShape, Z);
    EXPECT_EQ(game.NextColour, 5);
    EXPECT_EQ(view.stops, 1);
    EXPECT_EQ(view.starts, 1);
    EXPECT_TRUE(view.running);

    ASSERT_TRUE(game.PlacePiece(mkDown));
    EXPECT_EQ(Rows(1, 2), (std::vector<std::string>{".....####.", ".........."}));
    for (int c = 6; c <= 9; ++c) EXPECT_EQ(game.Cell(1, c), 6) << "column " << c;
}

TEST_F(BlockfallRules, TurnsGoCounterClockwiseAndFourTurnsComeBack) {
    struct Case { Shape shape; const char* once; };
    static constexpr Case kCases[] = {
        {T, ".#../##../.#../..../"},
        {L, "#.../#.../##../..../"},
        {J, "##../#.../#.../..../"},
        {Z, ".#../##../#.../..../"},
        {S, "#.../##../.#../..../"},
        {I, "#.../#.../#.../#.../"},
        {O, "##../##../..../..../"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.shape);
        // The turned piece of the last case stands where this one will turn, and would block it.
        game.ClearBoard();
        Spawn(c.shape);
        // The piece is taken off the board before its position is changed; otherwise its old cells
        // would stay behind as blocks.
        game.RemovePiece();
        game.PieceY = 5;
        game.PieceX = 2;
        const std::string start = Matrix();
        game.RotatePiece();
        EXPECT_EQ(Matrix(), c.once);
        EXPECT_EQ(game.Rotation, 2);
        EXPECT_EQ(game.PieceX, 2);
        EXPECT_EQ(game.PieceY, 5);
        // With the turn above this makes four. Rotation starts at 3, is 2 after one turn and is
        // back at 3 after the fourth.
        for (int turn = 0; turn < 3; ++turn) game.RotatePiece();
        EXPECT_EQ(Matrix(), start);
        EXPECT_EQ(game.Rotation, 3);
        // Matrix() shows only filled or empty, so the colour is checked apart. T and S have an
        // empty first cell in their top row, so their first block is at index 1; the 2 is Spawn's
        // default colour.
        EXPECT_EQ(game.PieceMatrix[0][c.shape == T || c.shape == S ? 1 : 0], 2) << "coloured blocks";
    }
}

TEST_F(BlockfallRules, TurnsAtTheRightWall) {
    Spawn(I);
    game.RemovePiece();
    game.PieceX = 6;   // horizontal in columns 7-10
    game.PieceY = 3;
    ASSERT_TRUE(game.PlacePiece(mkDown));
    game.RotatePiece();   // vertical in column 7, rows 4-7
    EXPECT_EQ(game.PieceX, 6);
    EXPECT_EQ(Rows(4, 8), (std::vector<std::string>{"......#...", "......#...", "......#...",
                                                    "......#...", ".........."}));

    game.RemovePiece();
    game.PieceX = 9;   // vertical in column 10
    ASSERT_TRUE(game.PlacePiece(mkDown));
    // Four cells from column 10 would reach column 13. The game shifts the piece left until it
    // ends at column 10, which makes PieceX 10 - 4 = 6, and turns it instead of refusing.
    game.RotatePiece();   // horizontal again, pulled back into columns 7-10
    EXPECT_EQ(game.PieceX, 6);
    EXPECT_EQ(game.PieceY, 3);
    EXPECT_EQ(Rows(4, 5), (std::vector<std::string>{"......####", ".........."}));
}

// A turn is tried as a whole: if a cell of the turned piece is taken or below row 23, then matrix,
// rotation, position and board must all be as before. Block row 0 means that the case adds no
// block.
TEST_F(BlockfallRules, RefusedTurnLeavesThePieceAsItWas) {
    struct Case { const char* what; int pieceY; int blockRow; };
    static constexpr Case kCases[] = {
        {"overlaps a filled cell", 5, 9},   // vertical I would cover rows 6-9
        {"reaches below the floor", 20, 0},  // vertical I would cover rows 21-24
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        game.ClearBoard();
        Spawn(I);
        game.RemovePiece();
        game.PieceX = 2;
        game.PieceY = c.pieceY;
        ASSERT_TRUE(game.PlacePiece(mkDown));
        if (c.blockRow > 0) game.Cell(c.blockRow, 3) = 4;
        // Copied with the piece on the board, so the comparison also proves that a refused turn
        // puts the piece back.
        const auto before = game.Board;
        game.RotatePiece();
        EXPECT_EQ(game.Rotation, 3);
        EXPECT_EQ(game.PieceX, 2);
        EXPECT_EQ(game.PieceY, c.pieceY);
        EXPECT_EQ(Matrix(), "####/..../..../..../");
        EXPECT_EQ(game.Board, before);
    }
}

TEST_F(BlockfallRules, MovesStopAtWallsAndAtFilledCells) {
    Spawn(O);                       // columns 6-7
    game.MoveRight();
    game.MoveRight();
    game.MoveRight();
    game.MoveRight();               // the wall stops it at columns 9-10
    EXPECT_EQ(game.PieceX, 8);
    EXPECT_EQ(Rows(1, 1)[0], "........##");
    // Eight steps bring PieceX from 8 to 0; the other two meet the wall. A step refused by a wall
    // leaves the piece on the board, unlike one refused by a filled cell further down.
    for (int i = 0; i < 10; ++i) game.MoveLeft();
    EXPECT_EQ(game.PieceX, 0);
    EXPECT_EQ(Rows(1, 1)[0], "##........");

    game.Cell(2, 4) = 3;            // a block right of the piece's lower row
    // The first step reaches columns 2-3. The second and third are both refused, as PieceX 2 would
    // need column 4 in row 2.
    game.MoveRight();
    game.MoveRight();
    game.MoveRight();               // refused: would cover column 4
    EXPECT_EQ(game.PieceX, 1);
    // A refused step leaves the piece out of the board until the next placement.
    EXPECT_EQ(Rows(1, 2), (std::vector<std::string>{"..........", "...#......"}));
    game.MoveLeft();
    EXPECT_EQ(Rows(1, 2), (std::vector<std::string>{"##........", "##.#......"}));
}

TEST_F(BlockfallRules, TicksLetThePieceFallAndLandingScores) {
    Spawn(O);
    game.Score = 0;
    // PieceY goes from 0 to 21, one row a tick. The piece is still in play on the floor, because
    // landing is noticed only by the tick that fails to move it.
    for (int tick = 0; tick < 21; ++tick) game.Tick();   // rows 1-2 down to rows 22-23
    EXPECT_EQ(game.PieceY, 21);
    EXPECT_TRUE(game.PieceInPlay);
    EXPECT_EQ(view.labelUpdates, 21);
    game.Tick();                                         // cannot fall further: landed
    EXPECT_FALSE(game.PieceInPlay);
    EXPECT_EQ(game.Score, 20);
    EXPECT_EQ(Rows(22, 23), (std::vector<std::string>{".....##...", ".....##..."}));

    dice.values = {0, 0};
    game.NextShape = T;
    game.Tick();                                         // the next piece enters
    EXPECT_TRUE(game.PieceInPlay);
    EXPECT_EQ(game.CurrentShape, T);
    EXPECT_EQ(Rows(1, 2), (std::vector<std::string>{"......#...", ".....###.."}));
}

// Each shape has its own landing score: T 10, I 15, O 20, Z and S 25, L and J 30. A level needs a
// score above its threshold, so 300 stays at level 1 and 3000 at level 5. The interval is 710 -
// 100 * level, from 610 ms at level 1 to 10 ms at level 7.
TEST_F(BlockfallRules, LandingScoreSetsLevelAndFallInterval) {
    struct Case { int scoreBefore; Shape shape; int score; int level; int interval; };
    static constexpr Case kCases[] = {
        {0, T, 10, 1, 610},
        {280, O, 300, 1, 610},    // 300 is not above the first threshold
        {295, O, 315, 2, 510},
        {690, L, 720, 3, 410},
        {1290, I, 1305, 4, 310},
        {1995, Z, 2020, 5, 210},
        {2990, T, 3000, 5, 210},
        {2990, S, 3015, 6, 110},
        {4990, J, 5020, 7, 10},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.scoreBefore);
        game.ClearBoard();
        Spawn(c.shape);
        game.Level = 1;
        game.Score = c.scoreBefore;
        game.DropPiece();
        // Takes off the 5 points of the drop. The first case then goes from 0 to 5, back to 0, and
        // to 10 with the landing of the T.
        game.Score -= 5;                // only the landing is of interest here
        game.Tick();
        EXPECT_FALSE(game.PieceInPlay);
        EXPECT_EQ(game.Score, c.score);
        EXPECT_EQ(game.Level, c.level);
        EXPECT_EQ(game.FallInterval, c.interval);
        EXPECT_EQ(view.interval, c.interval);
    }
}

// The drop pays 5 points whatever the distance, even for no movement at all, and leaves the piece
// in play; the landing is scored by the next tick. Here that is 5 + 5 + 10 = 20.
TEST_F(BlockfallRules, DropFallsAsFarAsPossibleAndAlwaysScoresFive) {
    FillRow(20, "....###...");
    Spawn(T);                           // columns 6-8
    game.DropPiece();
    EXPECT_EQ(game.PieceY, 17);         // lowest rows 18-19, resting on row 20
    EXPECT_EQ(game.Score, 5);
    game.DropPiece();                   // cannot move at all
    EXPECT_EQ(game.PieceY, 17);
    EXPECT_EQ(game.Score, 10);
    game.Tick();                        // lands where it was dropped
    EXPECT_EQ(Rows(18, 20), (std::vector<std::string>{"......#...", ".....###..", "....###..."}));
    EXPECT_EQ(game.Score, 20);
}

TEST_F(BlockfallRules, FullRowsVanishInOnePassAndNothingIsScored) {
    FillRow(19, "#.........");
    FillRow(20, "##########");
    FillRow(21, "#.#.#.#.#.");
    FillRow(22, "##########");
    FillRow(23, "##.#######");
    game.Score = 40;
    // Two full rows with a partial one between them test that each row falls by the number of full
    // rows below it: row 19 falls two to row 21, row 21 falls one to row 22, and row 23 stays.
    game.ClearFullRows();
    EXPECT_EQ(Rows(1, 23).front(), "..........");
    EXPECT_EQ(Rows(19, 23), (std::vector<std::string>{"..........", "..........",
                                                      "#.........", "#.#.#.#.#.", "##.#######"}));
    EXPECT_EQ(game.Score, 40);
}

TEST_F(BlockfallRules, RowCompletedByALandingVanishesWhenTheNextPieceEnters) {
    FillRow(23, "#####....#");
    Spawn(I);                            // columns 6-9
    game.DropPiece();
    game.Tick();                         // lands and is written back: the row is full
    EXPECT_EQ(Rows(23, 23)[0], "##########");
    EXPECT_EQ(game.Score, 5 + 15);
    game.NextShape = O;
    // The new piece must still be in rows 1-2 afterwards: the shift that closes the gap at row 23
    // must not carry it down.
    game.Tick();                         // the O enters, the full row goes
    EXPECT_EQ(Rows(22, 23), (std::vector<std::string>{"..........", ".........."}));
    EXPECT_EQ(Rows(1, 2), (std::vector<std::string>{".....##...", ".....##..."}));
}

TEST_F(BlockfallRules, GameOverWhenANewPieceDoesNotFit) {
    // The only gap is column 7, but the lower row of the T needs columns 6-8 of row 2, so the
    // piece cannot enter.
    FillRow(2, "######.###");
    FillRow(23, "#########.");
    game.Score = 120;
    game.Level = 2;
    game.FallInterval = 510;
    game.NextShape = T;
    game.PieceInPlay = false;
    // Set by hand because no piece has started the timer yet; without it the later check for a
    // stopped timer would pass even if nothing had stopped it.
    view.running = true;
    // Has to exist before the tick, which opens the box while it runs.
    test::MessageBoxScript boxes;
    game.Tick();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, QStringLiteral("The container is full... Game over!"));
    EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Information);
    EXPECT_EQ(boxes.Shown()[0].Buttons, mbOK);
    EXPECT_FALSE(view.running);
    EXPECT_EQ(view.buttonResets, 1);
    EXPECT_EQ(view.repaintMarks, 1);
    EXPECT_EQ(game.Score, 0);
    EXPECT_EQ(game.Level, 1);
    EXPECT_EQ(game.FallInterval, 510);
    // The first piece of the next game waits at its start place on an empty board.
    EXPECT_TRUE(game.PieceInPlay);
    EXPECT_EQ(game.PieceX, 5);
    EXPECT_EQ(game.PieceY, 0);
    // This is a T again because the dice queue is empty: the draw made when the refused piece was
    // created gave 0, the code of T.
    EXPECT_EQ(Rows(1, 23)[0], "......#...");
    EXPECT_EQ(Rows(1, 23)[1], ".....###..");
    for (int r = 3; r <= 23; ++r) EXPECT_EQ(Rows(r, r)[0], "..........") << "row " << r;
}

// A message box can let timer events through while the outer tick is still waiting for it.
// TickBusy makes such nested ticks return at once, so the piece stays at PieceY 0 and the labels
// are updated once, by the outer tick.
TEST_F(BlockfallRules, TicksDuringTheGameOverBoxDoNothing) {
    FillRow(1, "##########");
    game.NextShape = O;
    // Starts at a value the game does not give here, so the check for 0 also proves that the box
    // was opened.
    int nestedPieceY = -1;
    const MessageBoxHandler previous = SetMessageBoxHandler([&](const MessageBoxRequest&) {
        game.Tick();                     // the fall timer fires while the box is open
        game.Tick();
        nestedPieceY = game.PieceY;
        return static_cast<int>(mrOk);
    });
    game.Tick();
    // The handler refers to local variables of this test, so it must not stay installed after the
    // test ends.
    SetMessageBoxHandler(previous);
    EXPECT_EQ(nestedPieceY, 0);
    EXPECT_FALSE(game.TickBusy);
    EXPECT_EQ(view.labelUpdates, 1);
}

TEST_F(BlockfallRules, ResetEmptiesTheBoardAndGoesOnWithANewPiece) {
    FillRow(23, "###.######");
    Spawn(L);
    game.Score = 350;
    game.Level = 2;
    game.FallInterval = 510;
    game.Reset();
    // Unlike after a game over, no piece is waiting here; the next tick brings it in.
    EXPECT_FALSE(game.PieceInPlay);
    EXPECT_EQ(game.Score, 0);
    EXPECT_EQ(game.Level, 1);
    EXPECT_EQ(game.FallInterval, 510);
    EXPECT_TRUE(view.running);
    for (int r = 1; r <= 23; ++r) EXPECT_EQ(Rows(r, r)[0], "..........") << "row " << r;
    game.NextShape = S;
    game.Tick();
    EXPECT_TRUE(game.PieceInPlay);
    EXPECT_EQ(game.CurrentShape, S);
}

TEST_F(BlockfallRules, KeysActOnlyOnAPieceInPlayAndLeaveTheTimerAlone) {
    Spawn(O);
    const int stops = view.stops;
    game.KeyCommand(PieceCommand::Left);
    game.KeyCommand(PieceCommand::Drop);
    EXPECT_EQ(game.PieceX, 4);
    EXPECT_EQ(game.PieceY, 21);
    EXPECT_EQ(game.Score, 5);
    EXPECT_EQ(view.stops, stops);

    // Stands for a key that arrives while another is being handled; the command is dropped, not
    // kept for later.
    game.KeyBusy = true;                 // a key is still being handled
    game.KeyCommand(PieceCommand::Right);
    EXPECT_EQ(game.PieceX, 4);
    game.KeyBusy = false;

    game.Tick();                         // lands; no piece in play until the next tick
    game.KeyCommand(PieceCommand::Drop);
    game.KeyCommand(PieceCommand::Left);
    // Only the first drop and the landing of the O count. A key drop without a piece in play would
    // otherwise add 5 more.
    EXPECT_EQ(game.Score, 5 + 20);
    EXPECT_EQ(Rows(22, 23), (std::vector<std::string>{"....##....", "....##...."}));
}

// Each button command starts the timer anew, even when no piece is in play: two before the drop,
// the drop itself and two after the landing make five starts. The last two change neither score
// nor board.
TEST_F(BlockfallRules, ButtonsRestartTheCountdownAndLeaveALandedPieceInTheStack) {
    Spawn(O);
    const int starts = view.starts;
    game.ButtonCommand(PieceCommand::Right);
    game.ButtonCommand(PieceCommand::Rotate);
    EXPECT_EQ(game.PieceX, 6);
    EXPECT_EQ(view.starts, starts + 2);
    EXPECT_TRUE(view.running);

    game.ButtonCommand(PieceCommand::Drop);
    game.Tick();                         // landed, written back into the board
    ASSERT_FALSE(game.PieceInPlay);
    game.ButtonCommand(PieceCommand::Drop);
    game.ButtonCommand(PieceCommand::Left);
    EXPECT_EQ(Rows(22, 23), (std::vector<std::string>{"......##..", "......##.."}));
    EXPECT_EQ(game.Score, 5 + 20);
    EXPECT_EQ(view.starts, starts + 5);
}

}  // namespace
}  // namespace kv::blockfall
