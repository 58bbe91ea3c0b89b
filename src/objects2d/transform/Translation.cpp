// The translation's geometry, kind by kind.
#include "objects2d/transform/Translation.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/ArcAndLinePickers.h"
#include "platform/base/Rounding.h"

namespace kv {

namespace {

// Every move is the stored double plus the offset, formed in extended
// precision and stored as a double. The records are packed, so a field is
// copied out and back by its address rather than bound to a double reference.
void Move(void* field, double d) {
    double v;
    std::memcpy(&v, field, sizeof v);
    v = static_cast<double>(static_cast<long double>(v) + d);
    std::memcpy(field, &v, sizeof v);
}

// Moves the elements first to last of a packed array of `bytes` bytes.
void MoveRange(void* array, std::size_t bytes, double d, int first, int last) {
    first = std::max(first, 0);
    // Cuts the range to the array's real size, so a too large count in a record cannot write past
    // its end: an array of four doubles has 32 bytes, so last becomes at most 3. A last of -1, as
    // from a count of zero, leaves the loop without a pass.
    last = std::min(last, static_cast<int>(bytes / sizeof(double)) - 1);
    for (int i = first; i <= last; ++i) Move(static_cast<char*>(array) + i * sizeof(double), d);
}

// A shift keeps the shape, so the radius stays untouched and the centre, the main point and the
// four side points take the same offset.
void MoveCircle(TKreis& r, double dx, double dy) {
    Move(&r.CentreX, dx);
    Move(&r.CentreY, dy);
    Move(&r.MainPointX, dx);
    Move(&r.MainPointY, dy);
    MoveRange(r.SidePointsX, sizeof r.SidePointsX, dx, 0, 3);
    MoveRange(r.SidePointsY, sizeof r.SidePointsY, dy, 0, 3);
}

void Translate(int kind, TKreis& r, double dx, double dy) {
    // This kind also stores the circle's equation, which has to stay in step with the centre; its
    // main and side points are rebuilt from centre and radius instead of being moved.
    if (kind == kKindKKO) {
        Move(&r.CentreX, dx);
        Move(&r.CentreY, dy);
        Move(&r.EquationCentreX, dx);
        Move(&r.EquationCentreY, dy);
        const long double ex = r.EquationCentreX, ey = r.EquationCentreY;
        // The constant depends on the square of the centre, so it is recomputed from the moved
        // centre and cannot simply be shifted. With centre (1, 2) and radius square 4, a move by
        // (2, 0) gives centre (3, 2) and 9 + 4 - 4 = 9.
        r.EquationC = static_cast<double>(ex * ex + ey * ey - static_cast<long double>(r.EquationRadiusSquare));
        r.MainPointX = r.CentreX;
        r.MainPointY = r.CentreY;
        const long double cx = r.CentreX, cy = r.CentreY, radius = r.Radius;
        // The points at distance radius in the directions +x, +y, -x and -y, in the index order of
        // the side points.
        const long double rims[4][2] = {{cx + radius, cy}, {cx, cy + radius}, {cx - radius, cy}, {cx, cy - radius}};
        for (int i = 0; i < 4; ++i) {
            r.SidePointsX[i] = static_cast<double>(rims[i][0]);
            r.SidePointsY[i] = static_cast<double>(rims[i][1]);
        }
        // Leaving here matters: MoveCircle below would add the offset to the centre a second time.
        return;
    }
    MoveCircle(r, dx, dy);
    // This kind additionally holds three pass points and a second set of reference points with
    // their own centre. They all take the same offset, or they would stay behind at the old place.
    if (kind == kKindKDP) {
        MoveRange(r.PassPointX, sizeof r.PassPointX, dx, 0, 2);
        MoveRange(r.PassPointY, sizeof r.PassPointY, dy, 0, 2);
        MoveRange(r.DragRefPointX, sizeof r.DragRefPointX, dx, 0, 2);
        MoveRange(r.DragRefPointY, sizeof r.DragRefPointY, dy, 0, 2);
        Move(&r.DragRefCentreX, dx);
        Move(&r.DragRefCentreY, dy);
    }
}

// A circle section or segment: centre and end points move, and the pickers follow.
template <class R>
    requires std::is_same_v<R, TKreisAusschnitt> || std::is_same_v<R, TKreisAbschnitt>
void Translate(int, R& r, double dx, double dy) {
    Move(&r.CentreX, dx);
    Move(&r.CentreY, dy);
    Move(&r.T1X, dx);
    Move(&r.T1Y, dy);
    Move(&r.T2X, dx);
    Move(&r.T2Y, dy);
    // Comes last, when the centre and both end points already hold their new values.
    PlaceArcPickers(r);
}

void Translate(int, TEllipse& r, double dx, double dy) {
    Move(&r.CentreX, dx);
    Move(&r.CentreY, dy);
    for (double* x : {&r.Vertex1X, &r.Vertex2X, &r.Vertex3X, &r.Vertex4X}) Move(&*x, dx);
    for (double* y : {&r.Vertex1Y, &r.Vertex2Y, &r.Vertex3Y, &r.Vertex4Y}) Move(&*y, dy);
    Move(&r.MainPointX, dx);
    Move(&r.MainPointY, dy);
    MoveRange(r.SidePointsX, sizeof r.SidePointsX, dx, 0, 3);
    MoveRange(r.SidePointsY, sizeof r.SidePointsY, dy, 0, 3);
}

void Translate(int, TPunkt& r, double dx, double dy) {
    Move(&r.X, dx);
    Move(&r.Y, dy);
    // Copied from the moved point and not shifted on its own, so the two are equal afterwards
    // whatever the main point held before.
    r.MainPointX = r.X;
    r.MainPointY = r.Y;
}

template <class R>
void MovePointSeries(R& r, double dx, double dy) {
    // Entries beyond the count keep their values. With a count of zero the four ranges are empty,
    // and only the main point moves.
    MoveRange(r.PointsX, sizeof r.PointsX, dx, 0, r.CountOfPoints - 1);
    MoveRange(r.PointsY, sizeof r.PointsY, dy, 0, r.CountOfPoints - 1);
    MoveRange(r.PointPickerX, sizeof r.PointPickerX, dx, 0, r.CountOfPoints - 1);
    MoveRange(r.PointPickerY, sizeof r.PointPickerY, dy, 0, r.CountOfPoints - 1);
    Move(&r.MainPointX, dx);
    Move(&r.MainPointY, dy);
}
void Translate(int, TPunktFolge& r, double dx, double dy) { MovePointSeries(r, dx, dy); }
void Translate(int, TPoly& r, double dx, double dy) { MovePointSeries(r, dx, dy); }
void Translate(int, TPolygon& r, double dx, double dy) { MovePointSeries(r, dx, dy); }

template <class R>
void MoveLineSeries(R& r, double dx, double dy) {
    // Already an index and not a count, so nothing is subtracted: a value of 2 moves the entries
    // 0, 1 and 2.
    const int last = r.LastSegmentIndex;
    MoveRange(r.X1, sizeof r.X1, dx, 0, last);
    MoveRange(r.X2, sizeof r.X2, dx, 0, last);
    MoveRange(r.Y1, sizeof r.Y1, dy, 0, last);
    MoveRange(r.Y2, sizeof r.Y2, dy, 0, last);
    MoveRange(r.StartPickerX, sizeof r.StartPickerX, dx, 0, last);
    MoveRange(r.StartPickerY, sizeof r.StartPickerY, dy, 0, last);
    MoveRange(r.EndPickerX, sizeof r.EndPickerX, dx, 0, last);
    MoveRange(r.EndPickerY, sizeof r.EndPickerY, dy, 0, last);
    Move(&r.MainPointX, dx);
    Move(&r.MainPointY, dy);
}
void Translate(int, TLinienfolge& r, double dx, double dy) { MoveLineSeries(r, dx, dy); }
void Translate(int, TPfeilfolge& r, double dx, double dy) { MoveLineSeries(r, dx, dy); }

void Translate(int, TPfeil& r, double dx, double dy) {
    Move(&r.X1, dx);
    Move(&r.X2, dx);
    Move(&r.Y1, dy);
    Move(&r.Y2, dy);
    MoveRange(r.PickerX, sizeof r.PickerX, dx, 0, 1);
    MoveRange(r.PickerY, sizeof r.PickerY, dy, 0, 1);
}

void Translate(int kind, TGerade& r, double dx, double dy) {
    switch (kind) {
    case kKindGHE:   // X1 holds the line's y, Y1 its picker's x
        // Only dy shifts the line itself; dx goes into the picker alone. The picker keeps the
        // record's swapped order, y in PickerX and x in PickerY: X1 = 2 and Y1 = 5 moved by (3, 4)
        // give X1 = 6 and the picker entries 6 and 8.
        Move(&r.X1, dy);
        r.PickerX[0] = r.X1;
        r.PickerY[0] = static_cast<double>(static_cast<long double>(r.Y1) + dx);
        return;
    case kKindGVE:   // X1 holds the line's x, Y1 its picker's y
        // The counterpart with dx shifting the line: X1 = 2 and Y1 = 5 moved by (3, 4) give X1 = 5
        // and the picker (5, 9).
        Move(&r.X1, dx);
        r.PickerX[0] = r.X1;
        r.PickerY[0] = static_cast<double>(static_cast<long double>(r.Y1) + dy);
        return;
    default: break;
    }
    // The other kinds are held by two points, and both get the full vector, so the direction of
    // the line is kept.
    Move(&r.X1, dx);
    Move(&r.X2, dx);
    Move(&r.Y1, dy);
    Move(&r.Y2, dy);
    if (kind == kKindGSE) {
        MoveRange(r.PickerX, sizeof r.PickerX, dx, 0, 1);
        MoveRange(r.PickerY, sizeof r.PickerY, dy, 0, 1);
    } else if (kind == kKindGTE) {
        // Needs the moved points, so it follows the four moves above.
        PlaceLineSlope(r);
    }
}

void Translate(int kind, TBereich& r, double dx, double dy) {
    if (kind == kKindBHO) {
        // The two bounds are y values and take dy. The x fields are set to zero before the pickers
        // are formed, so these stand at x = dx: bounds 1 and 5 moved by (3, 4) become 5 and 9,
        // with pickers (3, 5) and (3, 9).
        Move(&r.Y1, dy);
        Move(&r.Y2, dy);
        r.X1 = 0;
        r.X2 = 0;
        r.PickerX[0] = static_cast<double>(static_cast<long double>(r.X1) + dx);
        r.PickerX[1] = static_cast<double>(static_cast<long double>(r.X2) + dx);
        r.PickerY[0] = r.Y1;
        r.PickerY[1] = r.Y2;
    } else {
        // The same with the axes exchanged, for every kind of this record other than kKindBHO.
        Move(&r.X1, dx);
        Move(&r.X2, dx);
        r.Y1 = 0;
        r.Y2 = 0;
        r.PickerX[0] = r.X1;
        r.PickerX[1] = r.X2;
        r.PickerY[0] = static_cast<double>(static_cast<long double>(r.Y1) + dy);
        r.PickerY[1] = static_cast<double>(static_cast<long double>(r.Y2) + dy);
    }
}

void Translate(int, TRechteck& r, double dx, double dy) {
    for (double* x : {&r.X1, &r.X2, &r.X3, &r.X4, &r.MainPointX}) Move(&*x, dx);
    for (double* y : {&r.Y1, &r.Y2, &r.Y3, &r.Y4, &r.MainPointY}) Move(&*y, dy);
    MoveRange(r.SidePointsX, sizeof r.SidePointsX, dx, 0, 3);
    MoveRange(r.SidePointsY, sizeof r.SidePointsY, dy, 0, 3);
}

void Translate(int, TDreieck& r, double dx, double dy) {
    for (double* x : {&r.X1, &r.X2, &r.X3, &r.MainPointX}) Move(&*x, dx);
    for (double* y : {&r.Y1, &r.Y2, &r.Y3, &r.MainPointY}) Move(&*y, dy);
    // Three side points here, so the range ends at 2 and not at 3 as for the rectangle.
    MoveRange(r.SidePointsX, sizeof r.SidePointsX, dx, 0, 2);
    MoveRange(r.SidePointsY, sizeof r.SidePointsY, dy, 0, 2);
}

void Translate(int, TVieleck& r, double dx, double dy) {
    Move(&r.CentreX, dx);
    Move(&r.CentreY, dy);
    // The count is rounded to an integer and held within 0 to 100 before the narrowing to int. It
    // then serves as the last index, inclusive: a count of 6 moves the entries 0 to 6, as far as
    // the array reaches.
    const int n = static_cast<int>(std::clamp<std::int64_t>(Round(r.CornerCount), 0, 100));
    MoveRange(r.CornerX, sizeof r.CornerX, dx, 0, n);
    MoveRange(r.CornerY, sizeof r.CornerY, dy, 0, n);
    Move(&r.MainPointX, dx);
    Move(&r.MainPointY, dy);
    MoveRange(r.SidePointsX, sizeof r.SidePointsX, dx, 0, 3);
    MoveRange(r.SidePointsY, sizeof r.SidePointsY, dy, 0, 3);
    // Taken after the centre has moved, so the copy matches the new centre.
    r.CentreCopyX = r.CentreX;
    r.CentreCopyY = r.CentreY;
}

template <class R>
void MoveText(R& r, double dx, double dy) {
    Move(&r.X, dx);
    Move(&r.Y, dy);
    r.MainPointX = r.X;
    r.MainPointY = r.Y;
}
void Translate(int, TTextzeile& r, double dx, double dy) { MoveText(r, dx, dy); }
void Translate(int, TTextfeld& r, double dx, double dy) { MoveText(r, dx, dy); }

}  // namespace

// Both components have to be zero: (0, 0.001) is accepted, and a negative zero counts as zero.
bool TranslationRefused(double dx, double dy) { return dx == 0 && dy == 0; }

// The kind picks the store, and the type of its record picks the Translate overload at compile
// time. The kind is still passed on, because the circle, line and range records each serve several
// kinds that move differently.
void TranslateObject(int kind, std::int32_t index, double dx, double dy) {
    if (kind < 0 || kind >= kObjectKindCount) return;
    WithObjectKind(kind, [&](auto store) {
        // The sign is tested before the cast, which would turn a negative index into a huge
        // unsigned one.
        if (index < 0 || static_cast<std::size_t>(index) >= store.Live.size()) return;
        Translate(kind, store.Live[static_cast<std::size_t>(index)], dx, dy);
    });
}

}  // namespace kv
