/*
 * Moves a whole group rigidly by treating each object record as raw bytes and driving it from
 * constant tables of byte offsets. StoreGroupDragOffsets has to run first: it writes reference
 * minus position into the members, and MoveDraggedGroup then subtracts those offsets from each new
 * reference. Both go through ForEachMember, which filters the live records by block name or mark
 * and hands over the runs of the kind. The offsets live inside the records, so membership and
 * point counts must stay the same between storing and moving.
 */
#include "objects2d/mouse/GroupDrag.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "objects2d/editing/ObjectStore.h"
#include "platform/base/TextFiles.h"

namespace kv {

namespace {

// One run of coordinate pairs that a group drag moves: pair k has its x at
// byte XAt + 8k and its y at YAt + 8k of the packed record, and keeps its
// offset from the reference at XOff + 8k and YOff + 8k. Points are doubles
// in world units, pickers 32-bit pixels.
enum class Count : std::uint8_t { Fixed, Points, Segments };
// The 8-byte step suits both forms: doubles stand in separate x and y arrays, pixels as
// interleaved 32-bit x and y. With {false, 125, 157, ...} pair 2 has its x at 141 and its y at
// 173; with {true, 197, 201, ...} it has them at 213 and 217. In a counted run N is 0 and is not
// read.
struct Run {
    bool Pixel;
    std::uint16_t XAt, YAt, XOff, YOff;
    std::uint8_t N;               // pairs of a fixed run
    Count Counted = Count::Fixed; // or as many as the series has points or segments
    bool KeptOnMove = false;      // a series' point pickers wait for the next picker update
};

// The runs of the kinds of one record layout.
constexpr Run kCircle[] = {
    {false, 109, 117, 349, 357, 1}, {true, 189, 193, 429, 433, 1},
    {false, 125, 157, 365, 397, 4}, {true, 197, 201, 437, 441, 4},
};
// Beyond the runs of kCircle this also shifts the passing points at 481 and their reference copies
// at 37. A rim drag stretches the copies into the passing points, so moving one set without the
// other would make the circle's points jump at the next rim drag.
constexpr Run kCircleThreePoints[] = {
    {false, 109, 117, 349, 357, 1}, {true, 189, 193, 429, 433, 1}, {false, 125, 157, 365, 397, 4},
    {true, 197, 201, 437, 441, 4},  {false, 37, 61, 229, 253, 3},  {false, 481, 505, 277, 301, 3},
    {false, 93, 101, 333, 341, 1},
};
constexpr Run kArrow[] = {{false, 46, 62, 94, 110, 2}, {true, 78, 82, 126, 130, 2}};
constexpr Run kEllipse[] = {
    {false, 53, 61, 173, 181, 1}, {true, 133, 137, 253, 257, 1},
    {false, 69, 101, 189, 221, 4}, {true, 141, 145, 261, 265, 4},
};
// Slope and intercept are absent, because subtracting from a reference does not yield them;
// RecomputeSlope derives them from the moved points.
constexpr Run kLine[] = {{false, 128, 144, 176, 192, 2}, {true, 160, 164, 208, 212, 2}};
constexpr Run kRectangle[] = {
    {false, 77, 85, 261, 269, 1},   {true, 221, 225, 405, 409, 1}, {false, 157, 189, 341, 373, 4},
    {false, 93, 125, 277, 309, 4},  {true, 229, 233, 413, 417, 4},
};
constexpr Run kTriangle[] = {
    {false, 125, 133, 285, 293, 1}, {false, 61, 69, 221, 229, 1},  {true, 189, 193, 349, 353, 1},
    {false, 141, 165, 301, 325, 3}, {false, 77, 101, 237, 261, 3}, {true, 197, 201, 357, 361, 3},
};
constexpr Run kRegularPolygon[] = {
    {false, 1685, 1693, 1805, 1813, 1}, {true, 1765, 1769, 1885, 1889, 1},
    {false, 1701, 1733, 1821, 1853, 4}, {true, 1773, 1777, 1893, 1897, 4},
};
constexpr Run kPoint[] = {{false, 37, 45, 61, 69, 1}, {true, 53, 57, 77, 81, 1}};
constexpr Run kSector[] = {
    {false, 156, 164, 228, 236, 1}, {true, 204, 208, 276, 280, 1}, {false, 43, 51, 300, 308, 1},
    {false, 59, 67, 316, 324, 1},   {false, 172, 188, 244, 260, 2}, {true, 212, 216, 284, 288, 2},
};
constexpr Run kSegment[] = {
    {false, 97, 105, 169, 177, 1}, {true, 145, 149, 217, 221, 1}, {false, 43, 51, 241, 249, 1},
    {false, 59, 67, 257, 265, 1},  {false, 113, 129, 185, 201, 2}, {true, 153, 157, 225, 229, 2},
};
constexpr Run kTextLine[] = {{false, 177, 185, 201, 209, 1}, {true, 193, 197, 217, 221, 1}};
constexpr Run kTextField[] = {{false, 2189, 2197, 2213, 2221, 1}, {true, 2205, 2209, 2229, 2233, 1}};
// The x and y arrays lie 2481 - 1673 = 808 bytes apart, which is room for 101 doubles. The
// distance from a position to its offset differs between runs, 4080 bytes for 1633 but 7312 for
// 1665, so both have to be listed.
constexpr Run kPolygon[] = {
    {false, 1633, 1641, 5713, 5721, 1},
    {false, 1649, 1657, 5729, 5737, 1},
    {true, 1665, 1669, 8977, 8981, 1},
    {false, 1673, 2481, 5745, 6553, 0, Count::Points},
    {false, 3289, 4097, 7361, 8169, 0, Count::Points},
    {true, 4905, 4909, 8985, 8989, 0, Count::Points, true},
};
constexpr Run kPolyline[] = {
    {false, 1698, 1706, 5778, 5786, 1},
    {false, 1714, 1722, 5794, 5802, 1},
    {true, 1730, 1734, 5810, 5814, 1},
    {false, 1738, 2546, 5818, 6626, 0, Count::Points},
    {false, 3354, 4162, 7434, 8242, 0, Count::Points},
    {true, 4970, 4974, 9050, 9054, 0, Count::Points, true},
};
constexpr Run kPointSeries[] = {
    {false, 1637, 1645, 5717, 5725, 1},
    {false, 1653, 1661, 5733, 5741, 1},
    {true, 1669, 1673, 5749, 5753, 1},
    {false, 1677, 2485, 5757, 6565, 0, Count::Points},
    {false, 3293, 4101, 7373, 8181, 0, Count::Points},
    {true, 4909, 4913, 8989, 8993, 0, Count::Points, true},
};
// Each segment carries four world points and two pickers, hence six counted runs; a segment's
// index is the same k in all of them.
constexpr Run kArrowSeries[] = {
    {false, 3252, 3260, 11372, 11380, 1},
    {false, 3268, 3276, 11388, 11396, 1},
    {true, 3284, 3288, 11404, 11408, 1},
    {false, 3292, 4100, 11412, 12220, 0, Count::Segments},
    {false, 4908, 5716, 13028, 13836, 0, Count::Segments},
    {false, 6524, 7332, 14644, 15452, 0, Count::Segments},
    {false, 8140, 8948, 16260, 17068, 0, Count::Segments},
    {true, 9756, 9760, 17876, 17880, 0, Count::Segments, true},
    {true, 10564, 10568, 18684, 18688, 0, Count::Segments, true},
};
constexpr Run kLineSeries[] = {
    {false, 3310, 3318, 11430, 11438, 1},
    {false, 3326, 3334, 11446, 11454, 1},
    {true, 3342, 3346, 11462, 11466, 1},
    {false, 3350, 4158, 11470, 12278, 0, Count::Segments},
    {false, 4966, 5774, 13086, 13894, 0, Count::Segments},
    {false, 6582, 7390, 14702, 15510, 0, Count::Segments},
    {false, 8198, 9006, 16318, 17126, 0, Count::Segments},
    {true, 9814, 9818, 17934, 17938, 0, Count::Segments, true},
    {true, 10622, 10626, 18742, 18746, 0, Count::Segments, true},
};

// The named fields the table's first runs stand for, so a change of layout
// cannot slip past the table.
static_assert(offsetof(TKreis, MainPointX) == 109 && offsetof(TKreis, SidePickers) == 197);
// A table entry is a bare number, so a shifted field would let a drag overwrite its neighbours.
// These checks turn that into a build error.
static_assert(offsetof(TKreis, DragRefPointX) == 37 && offsetof(TKreis, PassPointX) == 481);
static_assert(offsetof(TPfeil, PickerX) == 46 && offsetof(TPfeil, PickerPixels) == 78);
static_assert(offsetof(TEllipse, MainPointX) == 53 && offsetof(TEllipse, SidePickers) == 141);
static_assert(offsetof(TGerade, PickerX) == 128 && offsetof(TGerade, PickerPixels) == 160);
static_assert(offsetof(TRechteck, MainPointX) == 77 && offsetof(TRechteck, RelX) == 93);
static_assert(offsetof(TDreieck, MainPointX) == 125 && offsetof(TDreieck, MainPointCopyX) == 61);
static_assert(offsetof(TVieleck, MainPointX) == 1685 && offsetof(TVieleck, SidePickers) == 1773);
static_assert(offsetof(TPunkt, MainPointX) == 37 && offsetof(TPunkt, DragOffsetX) == 61);
static_assert(offsetof(TKreisAusschnitt, MainPointX) == 156 && offsetof(TKreisAusschnitt, T1X) == 43);
static_assert(offsetof(TKreisAbschnitt, MainPointX) == 97 && offsetof(TKreisAbschnitt, T2X) == 59);
static_assert(offsetof(TTextzeile, MainPointX) == 177 && offsetof(TTextfeld, MainPointX) == 2189);
static_assert(offsetof(TPolygon, MainPointX) == 1633 && offsetof(TPolygon, PointPickerX) == 1673);
static_assert(offsetof(TPoly, MainPointX) == 1698 && offsetof(TPunktFolge, MainPointX) == 1637);
static_assert(offsetof(TPfeilfolge, MainPointX) == 3252 && offsetof(TLinienfolge, MainPointX) == 3310);
static_assert(offsetof(TGerade, Slope) == 45 && offsetof(TGerade, Intercept) == 53);

// Taking the array by reference keeps its length, so a table can gain a run without a separate
// count to update.
template <std::size_t N>
constexpr std::pair<const Run*, std::size_t> Runs(const Run (&runs)[N]) {
    return {runs, N};
}

// The runs of a kind; none for the horizontal and vertical lines and ranges.
std::pair<const Run*, std::size_t> RunsOf(int kind) {
    // A kind that falls to the default gets a count of 0 and is skipped by ForEachMember, so a new
    // kind stays out of group drags until it has a case here.
    switch (kind) {
    case kKindKRE: case kKindKKO: case kKindKRV: return Runs(kCircle);
    case kKindKDP: return Runs(kCircleThreePoints);
    case kKindSTR: case kKindPFE: case kKindPFD: return Runs(kArrow);
    case kKindELL: return Runs(kEllipse);
    case kKindGPE: case kKindGTE: case kKindGSE: return Runs(kLine);
    case kKindREC: return Runs(kRectangle);
    case kKindDRE: return Runs(kTriangle);
    case kKindVIE: return Runs(kRegularPolygon);
    case kKindPKT: return Runs(kPoint);
    case kKindKRA: case kKindKRB: return Runs(kSector);
    case kKindKRS: return Runs(kSegment);
    case kKindTEE: return Runs(kTextLine);
    case kKindTME: return Runs(kTextField);
    case kKindPLY: return Runs(kPolygon);
    case kKindPOL: return Runs(kPolyline);
    case kKindPUF: return Runs(kPointSeries);
    case kKindPFO: return Runs(kArrowSeries);
    case kKindLFO: return Runs(kLineSeries);
    default: return {nullptr, 0};
    }
}

// Offsets such as 109 are not aligned for a double, so the value is copied bytewise instead of
// being read through a cast pointer.
template <class T>
T Get(const unsigned char* r, std::size_t at) {
    T v;
    std::memcpy(&v, r + at, sizeof v);
    return v;
}

// T is deduced from the value and decides how much is written: 4 bytes for a pixel, 8 for a world
// coordinate. A wider type for a pixel x would overwrite the y right behind it.
template <class T>
void Put(unsigned char* r, std::size_t at, T v) {
    std::memcpy(r + at, &v, sizeof v);
}

// Pairs of a run in this record: fixed, or the series' point or segment
// count (never beyond its 101 places).
template <class R>
int PairsOf(const R& r, const Run& run) {
    if (run.Counted == Count::Fixed) return run.N;
    std::int32_t n = 0;
    // The requires tests let one template serve record types that lack these fields; for those n
    // stays 0.
    if constexpr (requires { r.CountOfPoints; }) {
        if (run.Counted == Count::Points) n = r.CountOfPoints;
    }
    if constexpr (requires { r.LastSegmentIndex; }) {
        // LastSegmentIndex 4 means five segments, and -1 means none.
        if (run.Counted == Count::Segments) n = r.LastSegmentIndex + 1;
    }
    // Without the upper limit, place 101 of an x array would already be the first y.
    return std::clamp<std::int32_t>(n, 0, 101);
}

// The block name as upper-cased record bytes (ASCII letters only).
std::vector<std::uint8_t> NameBytes(const QString& name) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(name.size()));
    for (QChar c : name) {
        std::uint8_t b = CharToWindows1252(c);
        // Only a to z are folded, here and in IsMember alike, so accented letters have to match
        // exactly.
        if (b >= 'a' && b <= 'z') b = static_cast<std::uint8_t>(b - 'a' + 'A');
        bytes.push_back(b);
    }
    return bytes;
}

template <class R>
bool IsMember(const R& r, const std::vector<std::uint8_t>& name) {
    // An object outside a block takes part by its mark alone, whatever name is sought; for a block
    // member the mark does not count.
    if (r.BlockMember == 0) return r.SnapRangeMark != 0;
    // Limited to the size of the character array, so that a larger stored length cannot cause a
    // read past it.
    const std::size_t length = std::min<std::size_t>(r.BlockName.Length, sizeof r.BlockName.Chars);
    if (length != name.size()) return false;
    for (std::size_t i = 0; i < length; ++i) {
        std::uint8_t b = r.BlockName.Chars[i];
        if (b >= 'a' && b <= 'z') b = static_cast<std::uint8_t>(b - 'a' + 'A');
        // Only the record's byte was folded here; name has to arrive upper-cased, as NameBytes
        // delivers it.
        if (b != name[i]) return false;
    }
    return true;
}

// Every member record of every kind that takes part.
template <class F>
void ForEachMember(const QString& BlockName, F&& f) {
    const std::vector<std::uint8_t> name = NameBytes(BlockName);
    ForEachObjectKind([&](auto store) {
        const auto [runs, count] = RunsOf(store.Kind);
        if (count == 0) return;
        // The inner max keeps a negative LastIndex + 1 from turning into a huge unsigned count,
        // and the min keeps the loop inside the vector.
        const auto n = std::min<std::size_t>(store.Live.size(),
                                             static_cast<std::size_t>(std::max<std::int32_t>(store.LastIndex + 1, 0)));
        for (std::size_t i = 0; i < n; ++i) {
            auto& r = store.Live[i];
            // The record type changes with the kind, so f must be a generic callable that compiles
            // for each of them.
            if (IsMember(r, name)) f(store.Kind, r, runs, count);
        }
    });
}

// The slope form's line through its two moved points; for equal x a steep
// line through its first point.
void RecomputeSlope(TGerade& g) {
    // Points (1, 2) and (3, 6) give slope 2 and intercept 0. With both x equal to 1 the division
    // is avoided: slope 1000 and intercept 2 - 1000 = -998 still pass through (1, 2).
    if (g.PickerX[1] != g.PickerX[0]) {
        g.Slope = (g.PickerY[1] - g.PickerY[0]) / (g.PickerX[1] - g.PickerX[0]);
        g.Intercept = g.PickerY[0] - g.Slope * g.PickerX[0];
    } else {
        g.Slope = 1000;
        g.Intercept = g.PickerY[0] - 1000 * g.PickerX[0];
    }
}

}  // namespace

// Stores reference minus position: reference 10 and point 7 give offset 3. The offsets of the
// KeptOnMove runs are written too, although the move does not read them.
void StoreGroupDragOffsets(std::int32_t PixelX, std::int32_t PixelY, const QString& BlockName, double WorldX,
                           double WorldY) {
    ForEachMember(BlockName, [&](int, auto& r, const Run* runs, std::size_t count) {
        auto* bytes = reinterpret_cast<unsigned char*>(&r);
        for (std::size_t j = 0; j < count; ++j) {
            const Run& run = runs[j];
            const int pairs = PairsOf(r, run);
            for (int k = 0; k < pairs; ++k) {
                const std::size_t s = 8 * static_cast<std::size_t>(k);
                if (run.Pixel) {
                    Put(bytes, run.XOff + s, PixelX - Get<std::int32_t>(bytes, run.XAt + s));
                    Put(bytes, run.YOff + s, PixelY - Get<std::int32_t>(bytes, run.YAt + s));
                } else {
                    Put(bytes, run.XOff + s, WorldX - Get<double>(bytes, run.XAt + s));
                    Put(bytes, run.YOff + s, WorldY - Get<double>(bytes, run.YAt + s));
                }
            }
        }
    });
}

// Inverts the stored difference: with offset 3 a new reference 12 puts the point at 9. Positions
// are computed afresh from the offsets instead of being advanced step by step, so rounding does
// not build up over a long drag.
void MoveDraggedGroup(std::int32_t PixelX, std::int32_t PixelY, const QString& BlockName, double WorldX,
                      double WorldY) {
    ForEachMember(BlockName, [&](int kind, auto& r, const Run* runs, std::size_t count) {
        auto* bytes = reinterpret_cast<unsigned char*>(&r);
        for (std::size_t j = 0; j < count; ++j) {
            const Run& run = runs[j];
            if (run.KeptOnMove) continue;
            const int pairs = PairsOf(r, run);
            for (int k = 0; k < pairs; ++k) {
                const std::size_t s = 8 * static_cast<std::size_t>(k);
                if (run.Pixel) {
                    Put(bytes, run.XAt + s, PixelX - Get<std::int32_t>(bytes, run.XOff + s));
                    Put(bytes, run.YAt + s, PixelY - Get<std::int32_t>(bytes, run.YOff + s));
                } else {
                    Put(bytes, run.XAt + s, WorldX - Get<double>(bytes, run.XOff + s));
                    Put(bytes, run.YAt + s, WorldY - Get<double>(bytes, run.YOff + s));
                }
            }
        }
        // The requires test is needed because this lambda is compiled for record types without a
        // slope, and the kind test because other line kinds share the record. It has to follow the
        // loop, since it reads the points just moved.
        if constexpr (requires { r.Slope; }) {
            if (kind == kKindGTE) RecomputeSlope(r);
        }
    });
}

}  // namespace kv
