// The tangram board without its widget: polygon pieces in grid units, the
// piece-set and figure-list readers, the choice of a figure, the grey
// silhouette, dragging in whole grid steps, 45-degree turns, flips and the
// geometric test that decides whether a dropped piece lies validly on the
// figure.
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

namespace kv {

struct TangramPoint {
    std::int32_t x = 0, y = 0;
    bool operator==(const TangramPoint&) const = default;
};

// One polygon piece. Points and Centre are in grid units in the piece's own
// frame; ScreenPoints and ScreenCentre are board pixels:
// screen = model * Scale + Origin, component by component.
struct TangramPiece {
    TangramPoint Points[5]{};
    TangramPoint ScreenPoints[5]{};
    TangramPoint Centre{};
    TangramPoint ScreenCentre{};
    TangramPoint Origin{};
    std::int32_t VertexCount = 0;
    std::uint32_t Colour = 0xFFFFFF;   // $BBGGRR
    std::int32_t Scale = 1;
    std::int32_t Turn = 0;
    bool Selected = false;
    bool Movable = false;
    bool Visible = true;

    void UpdateScreenPoints();
    // A 45-degree turn about Centre, clockwise on the screen; coordinates are
    // rounded to whole grid units (halves to even) after every turn.
    void TurnPiece();
    // Mirrors about the vertical line through Centre.
    void FlipPiece();
    void MovePieceBy(std::int32_t dx, std::int32_t dy);
    void MovePieceTo(std::int32_t gx, std::int32_t gy);
    // Copies everything but Selected, which is cleared.
    void AssignFrom(const TangramPiece& source);
};

struct TangramFigureItem {
    bool Used = false;
    std::int32_t X = 0, Y = 0;   // grid position of the piece's centre on the board
    std::int32_t Turn = 0;
    std::int32_t Mirror = 0;
    std::uint32_t Colour = 0;
};

struct TangramFigure {
    std::vector<TangramFigureItem> Items;   // one per piece of the set
};

// The figure list's colour numbers 0 .. 11.
extern const std::uint32_t TangramColourTable[12];

// Geometry on pixel coordinates.
std::int64_t TangramCrossProduct(TangramPoint a, TangramPoint b, TangramPoint p);
// 1 outside, 2 strictly inside, 3 on a vertex, 4 on an edge (convex pieces).
int ClassifyPoint(const TangramPiece& piece, TangramPoint p);
struct SegmentMeeting {
    bool meet = false, touch = false, parallel = false;
};
SegmentMeeting SegmentsMeet(TangramPoint s1, TangramPoint s2, TangramPoint t1, TangramPoint t2);
// Two segments on one line share a stretch of positive length.
bool CollinearOverlap(TangramPoint s1, TangramPoint s2, TangramPoint t1, TangramPoint t2);

// What the widget has to do after a mouse press.
struct TangramPressOutcome {
    bool repaint = false;
    bool movePointer = false;       // put the mouse pointer onto pointerAt
    TangramPoint pointerAt{};
    bool beep = false;
    bool solved = false;            // show "You did it !"
};

enum class TangramButton { Left, Right, Other };

class TangramBoardModel {
public:
    TangramBoardModel(int width, int height);

    int Width = 0, Height = 0;
    std::int32_t GridUnit = 1, DividerX = 0;
    QString PieceFileName;
    QString ProgramFileFolder;   // the second place a piece set is looked for
    std::vector<TangramPiece> Pieces, HomePieces, Silhouette;
    std::vector<TangramFigure> Figures;
    std::int32_t PlacedCount = 0;
    std::int32_t PieceCount = 0, FigureCount = 0;
    std::int32_t CurrentFigure = 0;
    std::int32_t HeldPiece = -1;

    // False when the file is missing or cannot be read whole; nothing changes then.
    bool LoadPieceSet(const QString& path);
    // Reads a figure list and the piece set it names; the board takes both
    // only when both are read whole. The text returned is the message to
    // show, empty when there is none: a missing or empty list changes
    // nothing silently, a piece set that is missing or damaged gives "File ... not
    // found !", and a list that cannot be read or is damaged (a figure count
    // beyond its figures, a line that is no figure item) gives "File <NAME>
    // is missing or damaged !", naming shownName when given.
    QString LoadFigureList(const QString& path, const QString& shownName = {});
    void SelectFigure(std::int32_t n);
    void ResetPieces();
    void ShowSolution();
    void FlipHeldPiece();

    bool IsValidPlacement() const;
    TangramPressOutcome MouseDown(TangramButton button, std::int32_t x, std::int32_t y);
    // True when the held piece moved.
    bool MouseMove(std::int32_t x, std::int32_t y);

private:
    void PlaceLikeFigure(TangramPiece& piece, const TangramFigureItem& item);
    bool ReadPieceSet(const QString& path, std::vector<TangramPiece>& pieces) const;
    void UsePieces(std::vector<TangramPiece> pieces);
};

}  // namespace kv
