// The tangram board's pieces, files, figures and placement test.
#include "topics/trainers/TangramBoard.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/base/Error.h"
#include "platform/base/Strings.h"
#include "platform/base/TextFiles.h"

namespace kv {

// The figure files choose a colour by its index here, 0 to 11. LoadFigureList checks that range
// before it looks a colour up, so a change in the table's length must be matched there.
const std::uint32_t TangramColourTable[12] = {
    0xFF0000,   // blue
    0x0000FF,   // red
    0x00FFFF,   // yellow
    0x008000,   // green
    0x800080,   // purple
    0x00FF00,   // lime
    0xFF00FF,   // fuchsia
    0xFFFF00,   // aqua
    0x808000,   // teal
    0x800000,   // navy
    0x000080,   // maroon
    0x008080,   // olive
};

// --- pieces ---------------------------------------------------------------------------

void TangramPiece::UpdateScreenPoints() {
    // Corners are kept in grid units relative to Origin, which is in pixels: with Scale 16 and
    // Origin.x 592, a corner at x = -2 lands on pixel 560. All five slots are converted, but
    // readers stop at VertexCount. Whatever changes Points, Centre, Scale or Origin must call this
    // again, because hit and placement tests read the screen copies.
    for (int k = 0; k < 5; ++k) {
        ScreenPoints[k] = {Points[k].x * Scale + Origin.x, Points[k].y * Scale + Origin.y};
    }
    ScreenCentre = {Centre.x * Scale + Origin.x, Centre.y * Scale + Origin.y};
}

void TangramPiece::TurnPiece() {
    // Turn counts steps of 45 degrees and wraps from 7 to 0.
    Turn = (Turn + 1) % 8;
    const double angle = 0.7853981633974483;
    const double c = std::cos(angle), s = std::sin(angle);
    for (int k = 0; k < VertexCount; ++k) {
        // Both offsets are taken before either coordinate is overwritten, since the new y also
        // needs the old x. Results are rounded to the grid at each turn: the offset (4, 0) becomes
        // (3, 3) and then (0, 4).
        const double px = Points[k].x - Centre.x, py = Points[k].y - Centre.y;
        // nearbyint rounds halves to even in the default rounding mode
        Points[k].x = static_cast<std::int32_t>(std::nearbyint(c * px - s * py)) + Centre.x;
        Points[k].y = static_cast<std::int32_t>(std::nearbyint(s * px + c * py)) + Centre.y;
    }
    UpdateScreenPoints();
}

void TangramPiece::FlipPiece() {
    // Mirrors left and right about the vertical line through Centre: with Centre.x = 10, a corner
    // at 7 goes to 13. This reverses the direction in which the corners run, which ClassifyPoint
    // accepts, and leaves Turn unchanged.
    for (int k = 0; k < VertexCount; ++k) Points[k].x = 2 * Centre.x - Points[k].x;
    UpdateScreenPoints();
}

void TangramPiece::MovePieceBy(std::int32_t dx, std::int32_t dy) {
    for (int k = 0; k < VertexCount; ++k) {
        Points[k].x += dx;
        Points[k].y += dy;
    }
    // The centre moves with the corners, so a later turn or flip happens in place. Origin stays
    // where it is, and dx and dy are grid steps, not pixels.
    Centre.x += dx;
    Centre.y += dy;
    UpdateScreenPoints();
}

void TangramPiece::MovePieceTo(std::int32_t gx, std::int32_t gy) { MovePieceBy(gx - Centre.x, gy - Centre.y); }

void TangramPiece::AssignFrom(const TangramPiece& source) {
    *this = source;
    // Everything else is copied, including Colour and Visible; that is how SelectFigure's changes
    // to HomePieces reach the playing pieces.
    Selected = false;
}

// --- geometry -------------------------------------------------------------------------

std::int64_t TangramCrossProduct(TangramPoint a, TangramPoint b, TangramPoint p) {
    // The sign tells on which side of the line from a to b the point p lies, and 0 means on the
    // line. For a = (0, 0), b = (10, 0), p = (5, 5) the result is 50. One factor of each product
    // is widened first, so the multiplication is done in 64 bits.
    return std::int64_t{b.x - a.x} * (p.y - a.y) - std::int64_t{p.x - a.x} * (b.y - a.y);
}

// Returns 1 for outside, 2 for strictly inside, 3 for a corner and 4 for an edge. The test holds
// for convex pieces: a point is inside when it lies on the same side of all edges, whichever way
// round the corners run.
int ClassifyPoint(const TangramPiece& piece, TangramPoint p) {
    const int n = piece.VertexCount;
    std::int64_t previous = 0;
    for (int k = 0; k < n; ++k) {
        const TangramPoint a = piece.ScreenPoints[k], b = piece.ScreenPoints[(k + 1) % n];
        if (p == a) return 3;
        const std::int64_t c = TangramCrossProduct(a, b, p);
        if (c == 0) {
            // The point is on the edge's line, but perhaps beyond its ends. In a convex piece such
            // a point lies outside, so no further edge needs checking.
            if (p.x < std::min(a.x, b.x) || p.x > std::max(a.x, b.x) || p.y < std::min(a.y, b.y) ||
                p.y > std::max(a.y, b.y)) {
                return 1;
            }
            return p == b ? 3 : 4;
        }
        // At the first edge previous is still 0, so neither comparison can hold and that edge
        // merely sets the side to compare with.
        if ((c < 0 && previous > 0) || (c > 0 && previous < 0)) return 1;
        previous = c;
    }
    return 2;
}

namespace {

int Sign(std::int64_t v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

struct SideResult {
    int sign = 0;   // sign of the product of the two cross products
    bool touch = false;
};

SideResult SideProduct(TangramPoint l1, TangramPoint l2, TangramPoint p, TangramPoint q) {
    SideResult r;
    // The product is -1 when p and q lie on opposite sides of the line, 1 when they share a side,
    // and 0 when at least one lies on it. Multiplying signs instead of the cross products
    // themselves cannot overflow.
    r.sign = Sign(TangramCrossProduct(l1, l2, p)) * Sign(TangramCrossProduct(l1, l2, q));
    // A line whose two ends coincide gives zero for any point, so it is not reported as a touch.
    r.touch = !(l1 == l2) && r.sign == 0;
    return r;
}

double SegmentSlope(TangramPoint a, TangramPoint b) {
    // A vertical segment would divide by zero; it gets a value far above any slope between board
    // points, so two vertical segments compare equal.
    if (a.x == b.x) return 1E10;
    // The slope is kept in rounded tenths, so nearly equal directions count as parallel: 10 / 20
    // gives 5, and 10 / 21 gives 4.76, which also rounds to 5.
    return std::nearbyint(10.0 * (b.y - a.y) / (b.x - a.x));
}

bool InsideOrOn(const TangramPiece& piece, TangramPoint p) { return ClassifyPoint(piece, p) >= 2; }

}  // namespace

SegmentMeeting SegmentsMeet(TangramPoint s1, TangramPoint s2, TangramPoint t1, TangramPoint t2) {
    const SideResult r1 = SideProduct(s1, s2, t1, t2);
    const SideResult r2 = SideProduct(t1, t2, s1, s2);
    SegmentMeeting m;
    m.touch = r1.touch || r2.touch;
    // Segments meet when neither has both ends on one side of the other's line. meet without touch
    // is a true crossing, such as (0,0)-(10,0) with (5,-5)-(5,5). Separate segments on one common
    // line also give meet and touch, so callers need CollinearOverlap to tell them apart.
    m.meet = r1.sign <= 0 && r2.sign <= 0;
    m.parallel = m.meet && SegmentSlope(s1, s2) == SegmentSlope(t1, t2);
    return m;
}

bool CollinearOverlap(TangramPoint s1, TangramPoint s2, TangramPoint t1, TangramPoint t2) {
    // For segments on one line a single axis is enough: x if the first is horizontal, otherwise y,
    // which then differs between its ends.
    const bool horizontal = s1.y == s2.y;
    int a1 = horizontal ? s1.x : s1.y, a2 = horizontal ? s2.x : s2.y;
    int b1 = horizontal ? t1.x : t1.y, b2 = horizontal ? t2.x : t2.y;
    if (a1 > a2) std::swap(a1, a2);
    if (b1 > b2) std::swap(b1, b2);
    if (a1 > b1) {
        std::swap(a1, b1);
        std::swap(a2, b2);
    }
    // After sorting, a starts first, so the two overlap if a ends beyond the start of b. Sharing
    // just an end point is no overlap: 0 to 4 and 4 to 9 give false, 0 to 5 and 4 to 9 give true.
    return a2 > b1;
}

// --- reading --------------------------------------------------------------------------

namespace {

// Every number of the board files (counts, grid positions, corners, turns,
// colours) lies far within this bound; a larger one is damage, and would
// overflow the board's pixel arithmetic.
constexpr std::int32_t kLargestBoardNumber = 100000;

// Reads the plain tangram files group by group: each group of integers comes
// from one line, and the rest of that line is skipped.
class IntLineReader {
public:
    explicit IntLineReader(QStringList lines) : lines_(std::move(lines)) {}
    bool SkipLine() {
        if (next_ >= lines_.size()) return false;
        ++next_;
        return true;
    }
    bool ReadLine(QString& line) {
        if (next_ >= lines_.size()) return false;
        line = lines_[next_++];
        return true;
    }
    bool ReadInts(int count, std::int32_t* out) {
        QString line;
        if (!ReadLine(line)) return false;
        // Tabs and repeated spaces are reduced to single spaces first. Words after the first count
        // numbers are ignored, so a line may carry a remark; on failure out may already be partly
        // filled.
        const QStringList words = line.simplified().split(u' ', Qt::SkipEmptyParts);
        if (words.size() < count) return false;
        for (int k = 0; k < count; ++k) {
            bool ok = false;
            out[k] = words[k].toInt(&ok);
            if (!ok || out[k] > kLargestBoardNumber || out[k] < -kLargestBoardNumber) return false;
        }
        return true;
    }

private:
    QStringList lines_;
    qsizetype next_ = 0;
};

// The lines of a board file; false when it cannot be read (no regular
// file, a read error, larger than any list).
bool ReadBoardFile(const QString& path, QStringList& lines) {
    try {
        lines = ReadTextLines(path);
        return true;
    } catch (const InOutError&) {
        return false;
    }
}

}  // namespace

TangramBoardModel::TangramBoardModel(int width, int height) : Width(width), Height(height) {
    const int d = (width * 2) / 3;
    // A width of 900 gives d = 600, a GridUnit of 300 / 18 = 16 and a DividerX of 37 * 16 = 592.
    // The lower limit of 1 prevents division by zero on narrow boards, and rounding DividerX down
    // to the grid keeps piece origins on whole grid units.
    GridUnit = std::max(1, (width - d) / 18);
    DividerX = (d / GridUnit) * GridUnit;
    ProgramFileFolder = QCoreApplication::applicationDirPath();
}

bool TangramBoardModel::ReadPieceSet(const QString& path, std::vector<TangramPiece>& pieces) const {
    QStringList lines;
    if (!QFileInfo::exists(path) || !ReadBoardFile(path, lines)) return false;
    IntLineReader in(lines);
    std::int32_t n = 0;
    if (!in.SkipLine() || !in.ReadInts(1, &n) || n < 0) return false;
    // From here on a failure leaves the vector partly filled, so callers pass a fresh one and
    // discard it when the result is false.
    pieces.clear();
    for (std::int32_t i = 0; i < n; ++i) {
        TangramPiece piece;
        piece.Scale = GridUnit;
        std::int32_t home[4];
        std::int32_t v = 0;
        // At most five corners are accepted because a piece has room for five; fewer than three
        // enclose no area.
        if (!in.SkipLine() || !in.ReadInts(4, home) || !in.ReadInts(1, &v) || v < 3 || v > 5) return false;
        piece.Origin = {DividerX + home[0] * GridUnit, home[1] * GridUnit};
        piece.VertexCount = v;
        for (int k = 0; k < v; ++k) {
            std::int32_t xy[2];
            if (!in.ReadInts(2, xy)) return false;
            piece.Points[k] = {xy[0], xy[1]};
        }
        piece.Centre = {0, 0};
        piece.Colour = 0xFFFFFF;
        piece.Movable = true;
        // The file's turn runs against TurnPiece's direction: a value of 3 gives 8 - 3 = 5 turns
        // forward, which equals three back. The flip comes after the turns, as in PlaceLikeFigure,
        // since the other order gives a different position.
        const int r = home[2] % 8;
        for (int t = 0; t < 8 - r; ++t) piece.TurnPiece();
        if (home[3] > 0) piece.FlipPiece();
        piece.UpdateScreenPoints();
        pieces.push_back(piece);
    }
    return true;
}

void TangramBoardModel::UsePieces(std::vector<TangramPiece> pieces) {
    // The copy must come first, because the move on the next line empties the parameter. HeldPiece
    // is reset as it would otherwise index the old set.
    HomePieces = pieces;
    Pieces = std::move(pieces);
    PieceCount = static_cast<std::int32_t>(Pieces.size());
    HeldPiece = -1;
}

bool TangramBoardModel::LoadPieceSet(const QString& path) {
    // read into a fresh set so that a broken file leaves the old pieces whole
    std::vector<TangramPiece> pieces;
    if (!ReadPieceSet(path, pieces)) return false;
    UsePieces(std::move(pieces));
    return true;
}

QString TangramBoardModel::LoadFigureList(const QString& path, const QString& shownName) {
    // An empty result means there is nothing to report: it stands for a loaded list, but also for
    // a file that does not exist or holds no lines.
    if (!QFileInfo::exists(path)) return {};
    const QString defect = QStringLiteral("File ") + (shownName.isEmpty() ? path : shownName) +
                           QStringLiteral(" is missing or damaged !");
    QStringList lines;
    if (!ReadBoardFile(path, lines)) return defect;
    // An empty list, such as the copy of a stored list that could not be
    // read (which was reported then), changes nothing.
    if (lines.isEmpty()) return {};
    IntLineReader in(lines);
    QString setName;
    if (!in.SkipLine() || !in.ReadLine(setName)) return defect;
    setName = setName.trimmed();
    QString pieceFile = QFileInfo(path).absolutePath() + u'/' + setName;
    // The folder of the list is tried first, so a piece set beside it takes precedence over one of
    // the same name in the program's folder.
    if (!QFileInfo::exists(pieceFile)) pieceFile = ProgramFileFolder + u'/' + setName;
    const QString notFound = QStringLiteral("File ") + pieceFile + QStringLiteral(" not found !");
    std::vector<TangramPiece> pieces;
    if (!ReadPieceSet(pieceFile, pieces)) return notFound;

    // The whole list is read before anything changes: a count beyond the
    // figures the file holds, or a damaged line, leaves the board with the
    // pieces and figures it had.
    std::int32_t f = 0;
    if (!in.ReadInts(1, &f) || f < 0) return defect;
    std::vector<TangramFigure> figures;
    for (std::int32_t k = 0; k < f; ++k) {
        TangramFigure figure;
        // A figure has one item per piece, matched by index, so the piece set must be read before
        // the figures.
        figure.Items.resize(pieces.size());
        if (!in.SkipLine()) return defect;
        for (auto& item : figure.Items) {
            std::int32_t v[6];
            // The six numbers are used flag, colour, x, y, turn and mirror. The colour index is
            // checked for unused pieces too, because it is looked up before the flag is tested.
            if (!in.ReadInts(6, v) || v[1] < 0 || v[1] > 11) return defect;
            item.Colour = TangramColourTable[v[1]];
            if (v[0] > 0) {
                item.Used = true;
                item.X = v[2];
                item.Y = v[3];
                item.Turn = v[4];
                item.Mirror = v[5];
            }
        }
        figures.push_back(std::move(figure));
    }
    // No check can fail past this point, so pieces and figures are replaced together and keep
    // matching by index.
    PieceFileName = pieceFile;
    UsePieces(std::move(pieces));
    Figures = std::move(figures);
    FigureCount = f;
    // Figures are numbered from 1; 0 means none is chosen until SelectFigure is called.
    CurrentFigure = 0;
    Silhouette.clear();
    return {};
}

// --- figures --------------------------------------------------------------------------

void TangramBoardModel::ResetPieces() {
    const std::size_t n = std::min(Pieces.size(), HomePieces.size());
    for (std::size_t i = 0; i < n; ++i) Pieces[i].AssignFrom(HomePieces[i]);
    PlacedCount = 0;
    HeldPiece = -1;
}

void TangramBoardModel::PlaceLikeFigure(TangramPiece& piece, const TangramFigureItem& item) {
    // The figure stores board positions, while MovePieceTo expects them relative to the piece's
    // Origin. With Origin.x 592 and Scale 16, item X = 10 becomes 10 - 37 = -27, which shows at
    // pixel 160, or 10 * 16. The turns add to the piece's present position, so it must have just
    // been reset to home.
    piece.MovePieceTo(item.X - piece.Origin.x / piece.Scale, item.Y - piece.Origin.y / piece.Scale);
    const int r = item.Turn % 8;
    for (int t = 0; t < 8 - r; ++t) piece.TurnPiece();
    if (item.Mirror > 0) piece.FlipPiece();
}

void TangramBoardModel::SelectFigure(std::int32_t n) {
    const std::int32_t count = FigureCount;
    Silhouette.clear();
    if (count <= 0 || Figures.empty()) {
        // no figures: the pieces wait at home and nothing is to be laid
        CurrentFigure = 0;
        ResetPieces();
        return;
    }
    // Numbers outside the range wrap round, so callers can step by one: with 5 figures, 0 selects
    // figure 5 and 6 selects ((6 - 1) % 5) + 1 = 1.
    if (n <= 0) CurrentFigure = count;
    else if (n > count) CurrentFigure = ((n - 1) % count) + 1;
    else CurrentFigure = n;
    // The shadows below are copied from Pieces and must start from the home position, not from
    // wherever the player left them.
    ResetPieces();
    auto& items = Figures[static_cast<std::size_t>(CurrentFigure - 1)].Items;
    const std::size_t pieces = std::min({items.size(), Pieces.size(), HomePieces.size()});
    for (std::size_t i = 0; i < pieces; ++i) {
        TangramFigureItem& item = items[i];
        HomePieces[i].Colour = item.Colour;
        if (item.Used) {
            HomePieces[i].Visible = true;
            TangramPiece shadow;
            shadow.AssignFrom(Pieces[i]);
            item.Turn = item.Turn % 8;
            PlaceLikeFigure(shadow, item);
            shadow.Colour = 0xFFFFFF;
            shadow.Movable = false;
            // One shadow is added per used piece, so the size of Silhouette is also the number of
            // pieces to be laid.
            Silhouette.push_back(shadow);
        } else {
            HomePieces[i].Visible = false;
        }
    }
    // The second reset carries the new colours and visibility from HomePieces over to the playing
    // pieces.
    ResetPieces();
}

void TangramBoardModel::ShowSolution() {
    ResetPieces();
    if (CurrentFigure <= 0 || CurrentFigure > static_cast<std::int32_t>(Figures.size())) return;
    const auto& items = Figures[static_cast<std::size_t>(CurrentFigure - 1)].Items;
    const std::size_t pieces = std::min(items.size(), Pieces.size());
    for (std::size_t i = 0; i < pieces; ++i) {
        // The same call built the silhouette from the same home position, so each piece lands
        // exactly on its shadow.
        if (items[i].Used) PlaceLikeFigure(Pieces[i], items[i]);
    }
}

void TangramBoardModel::FlipHeldPiece() {
    if (HeldPiece >= 0 && HeldPiece < static_cast<std::int32_t>(Pieces.size())) {
        Pieces[static_cast<std::size_t>(HeldPiece)].FlipPiece();
    }
}

// --- the placement test ---------------------------------------------------------------

bool TangramBoardModel::IsValidPlacement() const {
    if (HeldPiece < 0 || HeldPiece >= static_cast<std::int32_t>(Pieces.size())) return false;
    // All tests below use screen points, because pieces have different origins and their grid
    // corners cannot be compared directly.
    const TangramPiece& h = Pieces[static_cast<std::size_t>(HeldPiece)];
    const int n = h.VertexCount;
    // 1. every vertex on the silhouette
    for (int k = 0; k < n; ++k) {
        const bool onFigure = std::any_of(Silhouette.begin(), Silhouette.end(), [&](const TangramPiece& s) {
            return InsideOrOn(s, h.ScreenPoints[k]);
        });
        if (!onFigure) return false;
    }
    // edge k runs from vertex k - 1 to vertex k (edge 0 from the last vertex)
    auto edgeStart = [](const TangramPiece& p, int k) { return p.ScreenPoints[(k + p.VertexCount - 1) % p.VertexCount]; };
    for (std::size_t q = 0; q < Pieces.size(); ++q) {
        // The held piece would meet its own edges and fail the test.
        if (static_cast<std::int32_t>(q) == HeldPiece) continue;
        const TangramPiece& other = Pieces[q];
        // 2. touching, not crossing, the pieces on the figure
        if (other.ScreenCentre.x < DividerX && other.VertexCount > 0) {
            int sharedEdges = 0, verticesOn = 0;
            for (int e = 0; e < n; ++e) {
                const TangramPoint e1 = edgeStart(h, e), e2 = h.ScreenPoints[e];
                for (int f = 0; f < other.VertexCount; ++f) {
                    const TangramPoint f1 = edgeStart(other, f), f2 = other.ScreenPoints[f];
                    const SegmentMeeting m = SegmentsMeet(e1, e2, f1, f2);
                    // A true crossing means that the two pieces overlap.
                    if (m.meet && !m.touch) return false;
                    if (m.meet && m.touch && m.parallel && CollinearOverlap(e1, e2, f1, f2)) {
                        // Convex pieces lying side by side can share one edge at most; a second
                        // shared edge shows that one lies on the other.
                        if (++sharedEdges > 1) return false;
                    }
                }
                // For the same reason no more than two corners of the held piece, the ends of one
                // edge, can rest on a neighbour.
                if (InsideOrOn(other, e2) && ++verticesOn > 2) return false;
            }
        }
        // 3. neither piece starts inside the other
        if (n > 0 && ClassifyPoint(other, h.ScreenPoints[0]) == 2) return false;
        // A piece wholly within another crosses none of its edges, so one corner is tested in each
        // direction.
        if (other.VertexCount > 0 && ClassifyPoint(h, other.ScreenPoints[0]) == 2) return false;
    }
    return true;
}

// --- the mouse ------------------------------------------------------------------------

TangramPressOutcome TangramBoardModel::MouseDown(TangramButton button, std::int32_t x, std::int32_t y) {
    TangramPressOutcome out;
    if (button == TangramButton::Other) return out;
    if (HeldPiece < 0) {
        for (std::size_t i = 0; i < Pieces.size(); ++i) {
            // The first piece in list order that contains the point is taken; a press exactly on
            // an edge or corner takes none.
            TangramPiece& p = Pieces[i];
            // a piece the figure does not use is not drawn and cannot be taken
            if (!p.Movable || !p.Visible || ClassifyPoint(p, {x, y}) != 2) continue;
            out.movePointer = true;
            // MouseMove draws the piece's centre towards the pointer, so a pointer placed at the
            // centre keeps the piece from jumping on the next move.
            out.pointerAt = p.ScreenCentre;
            HeldPiece = static_cast<std::int32_t>(i);
            p.Selected = true;
            // A piece left of the divider counted as placed; it is taken off the count now and
            // added again when it is laid down.
            if (p.ScreenCentre.x < DividerX) --PlacedCount;
            if (button == TangramButton::Right) p.TurnPiece();
            out.repaint = true;
            return out;
        }
        return out;
    }
    TangramPiece& held = Pieces[static_cast<std::size_t>(HeldPiece)];
    if (button == TangramButton::Right) {
        held.TurnPiece();
        out.repaint = true;
        return out;
    }
    if (IsValidPlacement()) {
        held.Selected = false;
        ++PlacedCount;
        out.repaint = true;
        HeldPiece = -1;
        // The number of pieces is compared, not their positions, so any arrangement that passes
        // the placement test solves the figure.
        out.solved = PlacedCount == static_cast<std::int32_t>(Silhouette.size());
    } else if (held.ScreenCentre.x > DividerX) {
        // Dropped right of the divider, the piece returns to its home position and orientation.
        // PlacedCount needs no change because picking it up already settled that.
        held.AssignFrom(HomePieces[static_cast<std::size_t>(HeldPiece)]);
        out.repaint = true;
        HeldPiece = -1;
    } else {
        // Over the figure an invalid drop leaves the piece in hand, so the player can go on moving
        // or turning it.
        out.beep = true;
    }
    return out;
}

bool TangramBoardModel::MouseMove(std::int32_t x, std::int32_t y) {
    if (HeldPiece < 0 || HeldPiece >= static_cast<std::int32_t>(Pieces.size())) return false;
    TangramPiece& p = Pieces[static_cast<std::size_t>(HeldPiece)];
    const std::int32_t dx = x - p.ScreenCentre.x, dy = y - p.ScreenCentre.y;
    // The piece follows in whole grid steps and stays put while the pointer is within one step of
    // its centre. With Scale 16, a dx of 40 moves it 2 steps, or 32 pixels, and the remaining 8
    // wait for the next move.
    if (std::abs(dx) <= p.Scale && std::abs(dy) <= p.Scale) return false;
    p.MovePieceBy(dx / p.Scale, dy / p.Scale);
    return true;
}

}  // namespace kv
