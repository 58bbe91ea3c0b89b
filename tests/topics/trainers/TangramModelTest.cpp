// The tangram board without its widget: turning, flipping and dragging pieces,
// the readers of piece sets and figure lists, the choice of figures, the
// placement test and the solved figure, and the figure lists we ship.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "core/files/LineScrambler.h"
#include "support/TestHooks.h"
#include "topics/trainers/TangramBoard.h"

namespace kv {
namespace {

TangramPiece MakePiece(std::initializer_list<TangramPoint> pts, int scale = 1, TangramPoint origin = {0, 0}) {
    TangramPiece p;
    int k = 0;
    for (TangramPoint q : pts) p.Points[k++] = q;
    p.VertexCount = k;
    p.Scale = scale;
    p.Origin = origin;
    p.Movable = true;
    p.UpdateScreenPoints();
    return p;
}

void WriteText(const QString& path, const QString& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

// A set of two 4 x 4 squares and one right triangle; a figure list of two
// figures made of it.
const char* const kSquaresSet =
    "two squares and a triangle\n"
    "3\n"
    "square a\n"
    "2 2 0 0\n"
    "4\n"
    "-2 -2\n2 -2\n2 2\n-2 2\n"
    "square b\n"
    "8 2 0 0\n"
    "4\n"
    "-2 -2\n2 -2\n2 2\n-2 2\n"
    "triangle\n"
    "2 8 0 0\n"
    "3\n"
    "0 0\n4 0\n0 4\n";
// Figure 1: the squares side by side, x 10 .. 18, y 10 .. 14. Figure 2: square
// a alone, the triangle turned half round below it (right angle at (14, 18)).
const char* const kSquaresList =
    "two figures\n"
    "Squares.pvv\n"
    "2\n"
    "side by side\n"
    "1 0 12 12 0 0\n"
    "1 1 16 12 0 0\n"
    "0 2 0 0 0 0\n"
    "square and triangle\n"
    "1 3 12 12 0 0\n"
    "0 4 0 0 0 0\n"
    "1 5 14 18 4 0\n";

class TangramBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        WriteText(dir_.filePath("Squares.pvv"), QString::fromLatin1(kSquaresSet));
        WriteText(dir_.filePath("Squares.tgr"), QString::fromLatin1(kSquaresList));
    }
    // The board of the window: 532 pixels wide.
    TangramBoardModel Board() {
        TangramBoardModel b(532, 400);
        b.ProgramFileFolder = dir_.filePath("nowhere");
        EXPECT_EQ(b.LoadFigureList(dir_.filePath("Squares.tgr")), QString());
        b.SelectFigure(1);
        return b;
    }
    // Picks piece i up at an inner point, drags it so that its centre lands on
    // grid point (gx, gy) of the board and drops it there.
    static TangramPressOutcome DragTo(TangramBoardModel& b, int i, int gx, int gy) {
        const TangramPiece& p = b.Pieces[static_cast<std::size_t>(i)];
        const TangramPoint inner{(p.ScreenPoints[0].x + p.ScreenPoints[1].x + p.ScreenPoints[2].x) / 3,
                                 (p.ScreenPoints[0].y + p.ScreenPoints[1].y + p.ScreenPoints[2].y) / 3};
        const TangramPressOutcome pick = b.MouseDown(TangramButton::Left, inner.x, inner.y);
        EXPECT_EQ(b.HeldPiece, i);
        EXPECT_TRUE(pick.movePointer);
        b.MouseMove(gx * b.GridUnit, gy * b.GridUnit);
        EXPECT_EQ(b.Pieces[static_cast<std::size_t>(i)].ScreenCentre, (TangramPoint{gx * b.GridUnit, gy * b.GridUnit}));
        return b.MouseDown(TangramButton::Left, gx * b.GridUnit, gy * b.GridUnit);
    }
    QTemporaryDir dir_;
};

TEST(TangramPieces, BoardGeometryOfTheWindowsBoard) {
    const TangramBoardModel b(532, 400);
    EXPECT_EQ(b.GridUnit, 9);     // 532 - 354 = 178, div 18
    EXPECT_EQ(b.DividerX, 351);   // 354 div 9 = 39 units
    EXPECT_EQ(b.HeldPiece, -1);
    EXPECT_EQ(b.PlacedCount, 0);
}

TEST(TangramPieces, TurnsRoundToWholeUnits) {
    // (4, 0) closes its cycle in eight turns; (2, 0) does not.
    TangramPiece big = MakePiece({{4, 0}});
    const TangramPoint cycle[] = {{3, 3}, {0, 4}, {-3, 3}, {-4, 0}, {-3, -3}, {0, -4}, {3, -3}, {4, 0}};
    for (int k = 0; k < 8; ++k) {
        big.TurnPiece();
        EXPECT_EQ(big.Points[0], cycle[k]) << k;
        EXPECT_EQ(big.Turn, (k + 1) % 8);
    }
    TangramPiece small = MakePiece({{2, 0}});
    small.TurnPiece();
    EXPECT_EQ(small.Points[0], (TangramPoint{1, 1}));
    for (int k = 1; k < 8; ++k) small.TurnPiece();
    EXPECT_NE(small.Points[0], (TangramPoint{2, 0}));
    // the turn is about the centre, and screen points follow with scale and origin
    TangramPiece moved = MakePiece({{14, 10}}, 9, {100, 50});
    moved.Centre = {10, 10};
    moved.TurnPiece();
    EXPECT_EQ(moved.Points[0], (TangramPoint{13, 13}));
    EXPECT_EQ(moved.ScreenPoints[0], (TangramPoint{13 * 9 + 100, 13 * 9 + 50}));
    EXPECT_EQ(moved.ScreenCentre, (TangramPoint{190, 140}));
}

TEST(TangramPieces, FlipMoveAndAssign) {
    TangramPiece p = MakePiece({{0, 0}, {4, 0}, {0, 4}}, 9, {10, 20});
    p.Centre = {1, 1};
    p.Turn = 3;
    p.FlipPiece();
    EXPECT_EQ(p.Points[0], (TangramPoint{2, 0}));
    EXPECT_EQ(p.Points[1], (TangramPoint{-2, 0}));
    EXPECT_EQ(p.Points[2], (TangramPoint{2, 4}));
    EXPECT_EQ(p.Turn, 3);
    p.MovePieceTo(5, -1);   // by (4, -2)
    EXPECT_EQ(p.Centre, (TangramPoint{5, -1}));
    EXPECT_EQ(p.Points[1], (TangramPoint{2, -2}));
    EXPECT_EQ(p.ScreenPoints[1], (TangramPoint{28, 2}));
    p.Selected = true;
    TangramPiece copy;
    copy.AssignFrom(p);
    EXPECT_FALSE(copy.Selected);
    EXPECT_EQ(copy.ScreenPoints[2], p.ScreenPoints[2]);
}

TEST(TangramGeometry, ClassifyPointOnATriangle) {
    const TangramPiece t = MakePiece({{0, 0}, {40, 0}, {0, 40}});
    const struct {
        TangramPoint p;
        int expected;
    } cases[] = {
        {{5, 5}, 2},     {{0, 0}, 3},   {{40, 0}, 3},   {{0, 40}, 3},   {{20, 0}, 4},
        {{20, 20}, 4},   {{0, 10}, 4},  {{50, 0}, 1},   {{30, 30}, 1},  {{-1, 5}, 1},
        {{5, -1}, 1},    {{60, -20}, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(ClassifyPoint(t, c.p), c.expected) << c.p.x << "," << c.p.y;
    // the same triangle walked the other way round
    const TangramPiece back = MakePiece({{0, 40}, {40, 0}, {0, 0}});
    for (const auto& c : cases) EXPECT_EQ(ClassifyPoint(back, c.p), c.expected) << c.p.x << "," << c.p.y;
}

TEST(TangramGeometry, SegmentsMeetAndOverlap) {
    const struct {
        TangramPoint s1, s2, t1, t2;
        bool meet, touch, parallel, overlap;
    } cases[] = {
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, true, false, false, false},    // proper crossing
        {{0, 0}, {10, 0}, {5, 0}, {5, 10}, true, true, false, false},       // T-junction
        {{0, 0}, {10, 0}, {5, 0}, {15, 0}, true, true, true, true},         // shared stretch
        {{0, 0}, {10, 0}, {10, 0}, {20, 0}, true, true, true, false},       // end to end
        {{0, 0}, {0, 10}, {0, 4}, {0, 6}, true, true, true, true},          // vertical, nested
        {{0, 0}, {10, 0}, {0, 5}, {10, 5}, false, false, false, false},     // parallel apart
        {{0, 0}, {10, 10}, {20, 0}, {30, 10}, false, false, false, false},  // apart
    };
    for (const auto& c : cases) {
        const SegmentMeeting m = SegmentsMeet(c.s1, c.s2, c.t1, c.t2);
        SCOPED_TRACE(testing::Message() << c.t1.x << "," << c.t1.y);
        EXPECT_EQ(m.meet, c.meet);
        EXPECT_EQ(m.touch, c.touch);
        EXPECT_EQ(m.parallel, c.parallel);
        if (c.parallel) {
            EXPECT_EQ(CollinearOverlap(c.s1, c.s2, c.t1, c.t2), c.overlap);
        }
    }
}

TEST_F(TangramBoardTest, ReadsTheSetAndTheFigures) {
    TangramBoardModel b = Board();
    ASSERT_EQ(b.PieceCount, 3);
    ASSERT_EQ(b.FigureCount, 2);
    EXPECT_EQ(b.PieceFileName, dir_.filePath("Squares.pvv"));
    // square a: home (2, 2) right of the divider at 351
    const TangramPiece& a = b.Pieces[0];
    EXPECT_EQ(a.Origin, (TangramPoint{351 + 18, 18}));
    EXPECT_EQ(a.ScreenPoints[0], (TangramPoint{369 - 18, 0}));
    EXPECT_EQ(a.ScreenCentre, (TangramPoint{369, 18}));
    EXPECT_EQ(a.Turn, 0);   // eight turns for a TURN of 0
    EXPECT_TRUE(a.Movable);
    // figure colours reach the pieces; the unused triangle is hidden
    EXPECT_EQ(a.Colour, 0xFF0000u);
    EXPECT_EQ(b.Pieces[1].Colour, 0x0000FFu);
    EXPECT_FALSE(b.Pieces[2].Visible);
    // the silhouette: squares centred on grid (12, 12) and (16, 12)
    ASSERT_EQ(b.Silhouette.size(), 2u);
    EXPECT_EQ(b.Silhouette[0].ScreenCentre, (TangramPoint{108, 108}));
    EXPECT_EQ(b.Silhouette[1].ScreenPoints[2], (TangramPoint{162, 126}));
    EXPECT_FALSE(b.Silhouette[0].Movable);
    EXPECT_EQ(b.Silhouette[0].Colour, 0xFFFFFFu);
    // figure 2: the triangle turned four times about its right angle
    b.SelectFigure(2);
    ASSERT_EQ(b.Silhouette.size(), 2u);
    const TangramPiece& t = b.Silhouette[1];
    EXPECT_EQ(t.ScreenPoints[0], (TangramPoint{14 * 9, 18 * 9}));
    EXPECT_EQ(t.ScreenPoints[1], (TangramPoint{10 * 9, 18 * 9}));
    EXPECT_EQ(t.ScreenPoints[2], (TangramPoint{14 * 9, 14 * 9}));
    EXPECT_TRUE(b.Pieces[2].Visible);
    EXPECT_FALSE(b.Pieces[1].Visible);
}

TEST_F(TangramBoardTest, SelectFigureWrapsBothWays) {
    TangramBoardModel b = Board();
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 1}, {0, 2}, {4, 2}, {5, 1}};
    for (auto [n, shown] : cases) {
        b.SelectFigure(n);
        EXPECT_EQ(b.CurrentFigure, shown) << n;
    }
    // a list of one figure stays on it
    WriteText(dir_.filePath("One.tgr"), QStringLiteral("one\nSquares.pvv\n1\nf\n1 0 12 12 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n"));
    EXPECT_EQ(b.LoadFigureList(dir_.filePath("One.tgr")), QString());
    for (int n : {0, 1, 2}) {
        b.SelectFigure(n);
        EXPECT_EQ(b.CurrentFigure, 1) << n;
    }
}

TEST_F(TangramBoardTest, FigureTurnOfMinusOneGivesNineTurns) {
    WriteText(dir_.filePath("Minus.tgr"),
              QStringLiteral("minus\nSquares.pvv\n1\nf\n0 0 0 0 0 0\n0 0 0 0 0 0\n1 2 10 10 -1 0\n"));
    TangramBoardModel b(532, 400);
    b.LoadFigureList(dir_.filePath("Minus.tgr"));
    b.SelectFigure(1);
    ASSERT_EQ(b.Silhouette.size(), 1u);
    // nine turns: (4, 0) and (0, 4) come out as one turn, (3, 3) and (-3, 3)
    EXPECT_EQ(b.Silhouette[0].ScreenPoints[1], (TangramPoint{13 * 9, 13 * 9}));
    EXPECT_EQ(b.Silhouette[0].ScreenPoints[2], (TangramPoint{7 * 9, 13 * 9}));
    EXPECT_EQ(b.Silhouette[0].Turn, 1);
}

TEST_F(TangramBoardTest, MissingFilesAndBrokenLists) {
    TangramBoardModel b = Board();
    // a missing or an empty figure list changes nothing
    EXPECT_EQ(b.LoadFigureList(dir_.filePath("Missing.tgr")), QString());
    EXPECT_EQ(b.FigureCount, 2);
    WriteText(dir_.filePath("Empty.tgr"), QString());
    EXPECT_EQ(b.LoadFigureList(dir_.filePath("Empty.tgr")), QString());
    EXPECT_EQ(b.FigureCount, 2);
    // a missing piece set is reported and the old figures stay
    WriteText(dir_.filePath("Lost.tgr"), QStringLiteral("lost\nLost.pvv\n1\nf\n1 0 1 1 0 0\n"));
    EXPECT_EQ(b.LoadFigureList(dir_.filePath("Lost.tgr")),
              QStringLiteral("File ") + dir_.filePath("nowhere/Lost.pvv") + QStringLiteral(" not found !"));
    EXPECT_EQ(b.FigureCount, 2);
    EXPECT_EQ(b.PieceCount, 3);
    // the piece set is found beside the program file when not beside the list
    QDir(dir_.path()).mkdir(QStringLiteral("sub"));
    QDir(dir_.path()).mkdir(QStringLiteral("nowhere"));
    QFile::copy(dir_.filePath("Squares.pvv"), dir_.filePath("nowhere/Squares.pvv"));
    QFile::copy(dir_.filePath("Squares.tgr"), dir_.filePath("sub/Squares.tgr"));
    EXPECT_EQ(b.LoadFigureList(dir_.filePath("sub/Squares.tgr")), QString());
    EXPECT_EQ(b.PieceFileName, dir_.filePath("nowhere/Squares.pvv"));
    // a piece with six vertices: the set is refused whole
    WriteText(dir_.filePath("Six.pvv"), QStringLiteral("six\n1\np\n0 0 0 0\n6\n0 0\n1 0\n2 1\n1 2\n0 2\n-1 1\n"));
    WriteText(dir_.filePath("Six.tgr"), QStringLiteral("six\nSix.pvv\n1\nf\n1 0 1 1 0 0\n"));
    EXPECT_FALSE(b.LoadFigureList(dir_.filePath("Six.tgr")).isEmpty());
    EXPECT_EQ(b.PieceCount, 3);
    // a piece placed or shaped far beyond any board: the set is refused whole
    WriteText(dir_.filePath("Far.pvv"),
              QStringLiteral("far\n1\np\n0 0 -2147483647 1\n3\n2147483647 0\n1 -2147483647\n0 1\n"));
    WriteText(dir_.filePath("Far.tgr"), QStringLiteral("far\nFar.pvv\n1\nf\n1 0 1 1 0 0\n"));
    EXPECT_FALSE(b.LoadFigureList(dir_.filePath("Far.tgr")).isEmpty());
    EXPECT_EQ(b.PieceCount, 3);
    // A damaged list is refused with its message, naming the list shown to
    // the user, and the board keeps its pieces and figures: a colour outside
    // the table, a line that is no figure item, a list cut short, a count of
    // figures far beyond the file's.
    b.SelectFigure(2);
    const std::vector<TangramPiece> silhouette = b.Silhouette;
    struct Case {
        const char* name;
        const char* text;
    } const cases[] = {
        {"Colour.tgr", "c\nSquares.pvv\n1\nf\n1 12 12 12 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n"},
        {"Line.tgr", "l\nSquares.pvv\n1\nf\n1 0 12 12 0 0\n1 x 1 1 0 0\n0 0 0 0 0 0\n"},
        {"Short.tgr", "s\nSquares.pvv\n2\nf\n1 0 12 12 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\ng\n1 0 12 12 0 0\n"},
        {"Count.tgr", "n\nSquares.pvv\n2147483647\nf\n1 0 12 12 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteText(dir_.filePath(c.name), QString::fromLatin1(c.text));
        EXPECT_EQ(b.LoadFigureList(dir_.filePath(c.name), QStringLiteral("/kv/Lists/Mittel.tgr")),
                  QStringLiteral("File /kv/Lists/Mittel.tgr is missing or damaged !"));
        EXPECT_EQ(b.FigureCount, 2);
        EXPECT_EQ(b.PieceCount, 3);
        EXPECT_EQ(b.CurrentFigure, 2);
        ASSERT_EQ(b.Silhouette.size(), silhouette.size());
        EXPECT_EQ(b.Silhouette[1].ScreenCentre, silhouette[1].ScreenCentre);
    }
    // a list that is not a file at all names itself
    QDir(dir_.path()).mkdir(QStringLiteral("Folder.tgr"));
    EXPECT_EQ(b.LoadFigureList(dir_.filePath("Folder.tgr")),
              QStringLiteral("File ") + dir_.filePath("Folder.tgr") + QStringLiteral(" is missing or damaged !"));
    b.SelectFigure(1);
    EXPECT_EQ(b.CurrentFigure, 1);
    b.ShowSolution();
    EXPECT_NE(b.Pieces[0].ScreenCentre, b.HomePieces[0].ScreenCentre);
}

TEST_F(TangramBoardTest, PickingUpTurningAndDragging) {
    TangramBoardModel b = Board();
    const TangramPoint centre = b.Pieces[0].ScreenCentre;   // (369, 18)
    // edge and vertex clicks do not pick a piece up
    EXPECT_FALSE(b.MouseDown(TangramButton::Left, centre.x - 18, centre.y).repaint);
    EXPECT_FALSE(b.MouseDown(TangramButton::Left, centre.x - 18, centre.y - 18).repaint);
    EXPECT_FALSE(b.MouseDown(TangramButton::Other, centre.x, centre.y).repaint);
    EXPECT_EQ(b.HeldPiece, -1);
    // a right click picks up and turns at once
    const TangramPressOutcome pick = b.MouseDown(TangramButton::Right, centre.x + 5, centre.y + 5);
    EXPECT_EQ(b.HeldPiece, 0);
    EXPECT_TRUE(b.Pieces[0].Selected);
    EXPECT_TRUE(pick.movePointer);
    EXPECT_EQ(pick.pointerAt, centre);
    EXPECT_EQ(b.Pieces[0].Turn, 1);
    EXPECT_EQ(b.Pieces[0].Points[0], (TangramPoint{0, -3}));   // (-2, -2) turned
    b.MouseDown(TangramButton::Right, 0, 0);
    EXPECT_EQ(b.Pieces[0].Turn, 2);
    // moves of up to one unit do nothing; farther ones go by whole units toward zero
    EXPECT_FALSE(b.MouseMove(centre.x + 9, centre.y - 9));
    EXPECT_TRUE(b.MouseMove(centre.x + 25, centre.y - 3));   // 25 div 9 = 2, -3 div 9 = 0
    EXPECT_EQ(b.Pieces[0].ScreenCentre, (TangramPoint{centre.x + 18, centre.y}));
    EXPECT_TRUE(b.MouseMove(centre.x - 8, centre.y + 28));   // -26 div 9 = -2, 28 div 9 = 3
    EXPECT_EQ(b.Pieces[0].ScreenCentre, (TangramPoint{centre.x, centre.y + 27}));
    // dropped right of the divider it goes home
    b.MouseDown(TangramButton::Left, 0, 0);
    EXPECT_EQ(b.HeldPiece, -1);
    EXPECT_EQ(b.Pieces[0].ScreenCentre, centre);
    EXPECT_EQ(b.Pieces[0].Turn, 0);
    EXPECT_FALSE(b.Pieces[0].Selected);
    // the hidden triangle cannot be taken
    const TangramPiece& t = b.Pieces[2];
    EXPECT_FALSE(b.MouseDown(TangramButton::Left, t.ScreenCentre.x + 4, t.ScreenCentre.y + 4).repaint);
}

TEST_F(TangramBoardTest, WrongDropInTheWorkAreaBeepsAndKeepsThePiece) {
    TangramBoardModel b = Board();
    // square a half off the figure: centre at grid (9, 12)
    const TangramPressOutcome off = DragTo(b, 0, 9, 12);
    EXPECT_TRUE(off.beep);
    EXPECT_EQ(b.HeldPiece, 0);
    EXPECT_EQ(b.PlacedCount, 0);   // taken from the store, nothing was placed
    // on the divider itself it beeps too
    b.MouseMove(b.DividerX, 12 * b.GridUnit);
    EXPECT_EQ(b.Pieces[0].ScreenCentre.x, b.DividerX);
    EXPECT_TRUE(b.MouseDown(TangramButton::Left, 0, 0).beep);
}

TEST_F(TangramBoardTest, OverlappingPiecesAreRefused) {
    TangramBoardModel b = Board();
    EXPECT_FALSE(DragTo(b, 0, 12, 12).beep);   // square a on its place
    EXPECT_EQ(b.PlacedCount, 1);
    // square b on top of square a: both first vertices inside the other
    EXPECT_TRUE(DragTo(b, 1, 12, 12).beep);
    // shifted by one unit: its edges cross square a's
    b.MouseMove(12 * b.GridUnit + 10, 12 * b.GridUnit);   // one unit to the right
    EXPECT_EQ(b.Pieces[1].ScreenCentre.x, 13 * b.GridUnit);
    EXPECT_FALSE(b.IsValidPlacement());
    // on its own place it touches square a along one edge: valid, figure done
    b.MouseMove(16 * b.GridUnit, 12 * b.GridUnit);
    const TangramPressOutcome done = b.MouseDown(TangramButton::Left, 0, 0);
    EXPECT_FALSE(done.beep);
    EXPECT_TRUE(done.solved);
    EXPECT_EQ(b.PlacedCount, 2);
}

TEST_F(TangramBoardTest, SolutionPiecesCountOnlyWhenDroppedAgain) {
    TangramBoardModel b = Board();
    b.SelectFigure(2);
    b.ShowSolution();
    EXPECT_EQ(b.PlacedCount, 0);
    EXPECT_EQ(b.Pieces[2].ScreenPoints[1], b.Silhouette[1].ScreenPoints[1]);
    // lifting a solved piece lowers the count below zero, dropping it raises it
    const TangramPiece& a = b.Pieces[0];
    b.MouseDown(TangramButton::Left, a.ScreenCentre.x + 3, a.ScreenCentre.y + 3);
    EXPECT_EQ(b.PlacedCount, -1);
    EXPECT_FALSE(b.MouseDown(TangramButton::Left, 0, 0).solved);
    EXPECT_EQ(b.PlacedCount, 0);
    // New start: everything home again
    b.ResetPieces();
    EXPECT_EQ(b.Pieces[2].ScreenCentre, b.HomePieces[2].ScreenCentre);
    EXPECT_EQ(b.PlacedCount, 0);
}

TEST_F(TangramBoardTest, TurnedAndFlippedPiecesFitOnlyTheRightWay) {
    TangramBoardModel b = Board();
    b.SelectFigure(2);
    EXPECT_FALSE(DragTo(b, 0, 12, 12).beep);
    // the triangle in its home orientation does not fit the turned silhouette
    EXPECT_TRUE(DragTo(b, 2, 14, 18).beep);
    // flipped, then turned twice it does: (4,0),(0,4) -> (-4,0),(0,4) -> (0,-4),(-4,0)
    b.FlipHeldPiece();
    EXPECT_FALSE(b.IsValidPlacement());
    b.MouseDown(TangramButton::Right, 0, 0);
    b.MouseDown(TangramButton::Right, 0, 0);
    const TangramPressOutcome done = b.MouseDown(TangramButton::Left, 0, 0);
    EXPECT_FALSE(done.beep);
    EXPECT_TRUE(done.solved);
}

// Every figure of every list we ship is solved by laying each piece where the
// solution puts it, one piece after the other; the plain sources and the
// scrambled files agree line by line.
TEST(TangramShippedLists, EveryFigureCanBeSolved) {
    const QString sources = QStringLiteral(KV_TESTS_SOURCE_DIR "/../tools/tangram/");
    const QString lists = test::DataDir() + QStringLiteral("/Lists/");
    for (const char* name : {"Leicht.tgr", "Mittel.tgr", "Schwer.tgr", "SSchwer.tgr", "Soft.pvv", "Tang.pvv"}) {
        SCOPED_TRACE(name);
        QStringList shipped, plain;
        ASSERT_TRUE(LoadScrambledListFile(lists + QString::fromLatin1(name), shipped));
        QFile f(sources + QString::fromLatin1(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
        plain = QString::fromUtf8(f.readAll()).split(u'\n');
        if (!plain.isEmpty() && plain.back().isEmpty()) plain.removeLast();
        EXPECT_EQ(shipped.join(u'|').toStdString(), plain.join(u'|').toStdString());
    }
    for (const char* name : {"Leicht.tgr", "Mittel.tgr", "Schwer.tgr", "SSchwer.tgr"}) {
        TangramBoardModel b(532, 382);
        ASSERT_EQ(b.LoadFigureList(sources + QString::fromLatin1(name)), QString()) << name;
        ASSERT_GT(b.FigureCount, 1) << name;
        for (int figure = 1; figure <= b.FigureCount; ++figure) {
            SCOPED_TRACE(testing::Message() << name << " figure " << figure);
            b.SelectFigure(figure);
            const auto& items = b.Figures[static_cast<std::size_t>(figure - 1)].Items;
            // every piece at home lies in the store and inside the board
            for (const TangramPiece& p : b.HomePieces) {
                for (int k = 0; k < p.VertexCount; ++k) {
                    EXPECT_GT(p.ScreenPoints[k].x, b.DividerX);
                    EXPECT_LT(p.ScreenPoints[k].x, 532);
                    EXPECT_GE(p.ScreenPoints[k].y, 0);
                    EXPECT_LT(p.ScreenPoints[k].y, 382);
                }
            }
            int used = 0;
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (!items[i].Used) continue;
                ++used;
                TangramPiece target = b.Pieces[i];
                target.MovePieceTo(items[i].X - target.Origin.x / target.Scale, items[i].Y - target.Origin.y / target.Scale);
                for (int t = 0; t < 8 - items[i].Turn % 8; ++t) target.TurnPiece();
                if (items[i].Mirror > 0) target.FlipPiece();
                const TangramPiece& p = b.Pieces[i];
                b.MouseDown(TangramButton::Left, (p.ScreenPoints[0].x + p.ScreenPoints[1].x + p.ScreenPoints[2].x) / 3,
                            (p.ScreenPoints[0].y + p.ScreenPoints[1].y + p.ScreenPoints[2].y) / 3);
                ASSERT_EQ(b.HeldPiece, static_cast<int>(i));
                b.Pieces[i] = target;   // laid exactly as the figure says
                b.Pieces[i].Selected = true;
                const TangramPressOutcome drop = b.MouseDown(TangramButton::Left, 0, 0);
                EXPECT_FALSE(drop.beep) << "piece " << i;
                EXPECT_EQ(drop.solved, used == static_cast<int>(b.Silhouette.size())) << "piece " << i;
            }
            EXPECT_EQ(b.PlacedCount, used);
            for (const TangramPiece& s : b.Silhouette) {
                for (int k = 0; k < s.VertexCount; ++k) {
                    EXPECT_GT(s.ScreenPoints[k].x, 0);
                    EXPECT_LT(s.ScreenPoints[k].x, b.DividerX);
                    EXPECT_GT(s.ScreenPoints[k].y, 0);
                    EXPECT_LT(s.ScreenPoints[k].y, 382);
                }
            }
        }
    }
}

}  // namespace
}  // namespace kv
