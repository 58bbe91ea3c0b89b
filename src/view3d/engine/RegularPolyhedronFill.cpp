/*
 * Fills the faces of the five regular solids from their edge segments. SolidType picks a constant
 * table in which each face names its corners as ends of particular segments, together with a
 * colour and the turn it must show. The fill projects those corners with its own arithmetic,
 * leaving the segments' screen fields untouched, tests the turn and paints the polygon. The tables
 * hold only if the segments arrive in the order the tables were written for.
 */
#include "view3d/engine/RegularPolyhedronFill.h"

#include <QPoint>
#include <array>
#include <cmath>
#include <span>

#include "platform/base/Rounding.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "view3d/engine/SegmentStore.h"

namespace kv {

namespace {

// A corner: the start (false) or end (true) point of an element.
struct Corner {
    std::uint8_t Element;
    bool End;
};
constexpr Corner S(std::uint8_t k) { return {k, false}; }
constexpr Corner E(std::uint8_t k) { return {k, true}; }

// The low byte is red and the high byte blue, so kRed is 0x0000FF and kBlue 0xFF0000.
enum : TColor {
    kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0x0000FF, kLime = 0x00FF00, kGreen = 0x008000, kBlue = 0xFF0000,
    kNavy = 0x800000, kYellow = 0x00FFFF, kAqua = 0xFFFF00, kFuchsia = 0xFF00FF, kPurple = 0x800080,
    kMaroon = 0x000080, kSilver = 0xC0C0C0, kGray = 0x808080
};

// Corners run around the outline, and Positive belongs to their order: swapping two of the first
// three turns the sign round, so the two must be changed together.
struct Face {
    std::array<Corner, 5> Corners;
    std::uint8_t Count;
    TColor Color;
    bool Positive;   // drawn when the turn is > 0; otherwise when it is <= 0
};

// The first face joins the start of element 0 with the ends of elements 1 and 2. The other tables
// read the same way.
constexpr Face kTetrahedron[] = {
    {{S(0), E(1), E(2)}, 3, kRed, true},
    {{S(0), S(3), E(2)}, 3, kYellow, false},
    {{E(1), S(3), E(2)}, 3, kWhite, true},
    {{E(1), S(0), S(3)}, 3, kLime, true},
};

constexpr Face kOctahedron[] = {
    {{S(0), E(2), E(6)}, 3, kRed, true},     {{S(0), E(2), E(8)}, 3, kYellow, false},
    {{S(5), E(1), E(6)}, 3, kGreen, false},  {{S(5), E(1), E(8)}, 3, kWhite, true},
    {{E(1), E(6), E(2)}, 3, kBlue, true},    {{E(1), E(8), E(2)}, 3, kAqua, false},
    {{E(6), S(0), S(5)}, 3, kPurple, false}, {{E(8), S(0), S(5)}, 3, kLime, true},
};

constexpr Face kHexahedron[] = {
    {{S(0), E(1), E(2), E(3)}, 4, kRed, false},   {{S(4), E(5), E(6), E(7)}, 4, kYellow, true},
    {{E(3), E(7), E(6), E(2)}, 4, kGreen, true},  {{S(0), S(4), E(7), E(3)}, 4, kPurple, true},
    {{S(0), S(4), E(5), E(1)}, 4, kAqua, false},  {{E(1), E(2), E(6), E(5)}, 4, kWhite, true},
};

constexpr Face kIcosahedron[] = {
    {{S(0), E(1), E(2)}, 3, kRed, false},     {{S(3), E(2), E(4)}, 3, kBlue, false},
    {{S(5), E(5), S(4)}, 3, kWhite, true},    {{S(4), E(5), E(3)}, 3, kYellow, true},
    {{S(4), E(4), E(3)}, 3, kGreen, false},   {{S(5), E(5), E(7)}, 3, kPurple, false},
    {{S(5), E(7), E(8)}, 3, kAqua, false},    {{S(5), E(6), E(8)}, 3, kLime, true},
    {{E(8), E(7), E(9)}, 3, kBlue, false},    {{E(0), E(7), E(10)}, 3, kWhite, true},
    {{E(9), E(7), E(10)}, 3, kFuchsia, false}, {{E(0), E(3), E(10)}, 3, kPurple, false},
    {{S(9), E(3), E(10)}, 3, kYellow, true},  {{S(9), E(9), E(10)}, 3, kAqua, false},
    {{S(9), E(9), E(11)}, 3, kMaroon, true},  {{E(8), E(9), E(11)}, 3, kSilver, false},
    {{E(8), E(2), E(11)}, 3, kWhite, true},   {{E(2), E(4), E(11)}, 3, kRed, true},
    {{S(9), E(4), E(11)}, 3, kGreen, false},  {{E(3), E(4), S(9)}, 3, kGray, false},
};

constexpr Face kDodecahedron[] = {
    {{S(0), E(1), E(6), E(8), E(2)}, 5, kGray, false},
    {{E(2), E(7), E(14), E(17), E(8)}, 5, kBlue, true},
    {{E(2), E(7), E(3), E(0), S(0)}, 5, kMaroon, false},
    {{E(14), E(17), E(25), E(27), E(19)}, 5, kWhite, false},
    {{E(14), E(19), E(10), E(3), E(7)}, 5, kNavy, false},
    {{E(3), E(10), E(11), E(4), E(0)}, 5, kAqua, false},
    {{E(10), E(19), E(27), E(20), E(11)}, 5, kPurple, false},
    {{E(8), E(6), E(16), E(25), E(17)}, 5, kRed, false},
    {{E(6), E(1), E(5), E(13), E(16)}, 5, kWhite, false},
    {{S(0), E(0), E(4), E(5), E(1)}, 5, kBlue, false},
    {{E(4), E(11), E(20), E(13), E(5)}, 5, kGreen, false},
    {{E(13), E(20), E(27), E(25), E(16)}, 5, kYellow, false},
};

// Elements is the least array size the table can be used with; it guards the unchecked indexing in
// the fill loop.
struct Table {
    std::span<const Face> Faces;
    std::size_t Elements;   // the elements the faces refer to
};

// The position in this array is the SolidType: 0 is the tetrahedron, 4 the dodecahedron.
// Reordering the rows would paint the wrong solid.
constexpr Table kTables[] = {{kTetrahedron, 6}, {kOctahedron, 12}, {kHexahedron, 12}, {kIcosahedron, 30},
                             {kDodecahedron, 30}};

// Thrown by Pixel and caught in the fill function, to leave the nested loops when a coordinate has
// no usable pixel.
struct Fault {};

// The perspective pixel of one coordinate: centre + round(v * D / (D + z)),
// kept to its low 32 bits. No near limit.
std::int32_t Pixel(long double v, long double depth, std::int32_t centre) {
    const long double d = ViewDistance;
    // A point exactly in the eye's plane has no projection. A negative depth passes and mirrors
    // the point: v = 100, D = 1000 and depth -500 give -200.
    if (depth == 0) throw Fault{};
    const long double p = v * d / depth;
    // Written as a negation so that NaN fails too. The bound lies just under 2^63, about 9.223e18,
    // which leaves room to add the centre in 64 bits.
    if (!(std::fabs(p) < 9.2e18L)) throw Fault{};
    // Far pixels wrap instead of throwing as ProjectPoint does: 4294967301, which is 2^32 + 5,
    // becomes 5.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(Round(p) + centre)));
}

// y is negated because screen rows grow downwards.
QPoint Project(const TSegment3D& s, bool end) {
    const double x = end ? s.X2 : s.X1, y = end ? s.Y2 : s.Y1, z = end ? s.Z2 : s.Z1;
    const long double depth = static_cast<long double>(ViewDistance) + z;
    return {Pixel(x, depth, ScreenCentreX), Pixel(-static_cast<long double>(y), depth, ScreenCentreY)};
}

}  // namespace

void FillRegularPolyhedronFaces(Bitmap& Bitmap, TColor Color, SegmentSpan Segments, std::uint8_t SolidType) {
    Canvas& canvas = Bitmap.Canvas();
    canvas.Pen.Color = Color;
    canvas.Brush.SetStyle(BrushStyle::Solid);
    canvas.Brush.SetColor(kGreen);
    canvas.Pen.Color = kBlack;
    // An unknown type paints nothing, but the pen and brush have been set by then.
    if (SolidType >= std::size(kTables)) return;
    const Table& table = kTables[SolidType];
    // Compares the full size, not the processed count, so six segments are enough for the
    // tetrahedron.
    if (Segments.size() < table.Elements) return;
    try {
        for (const Face& face : table.Faces) {
            std::array<QPoint, 5> p{};
            for (std::size_t k = 0; k < face.Count; ++k) {
                const Corner c = face.Corners[k];
                p[k] = Project(Segments[c.Element], c.End);
            }
            // the turn of the first three corners with the screen's y axis upwards
            const long double x0 = p[0].x(), x1 = p[1].x(), x2 = p[2].x();
            const long double y0 = -static_cast<long double>(p[0].y()), y1 = -static_cast<long double>(p[1].y()),
                              y2 = -static_cast<long double>(p[2].y());
            // Pixels (0,0), (10,0), (0,10) become y values 0, 0, -10 and give 10 * -10 - 0 = -100:
            // painted when Positive is false, skipped when it is true.
            const long double turn = (x1 - x0) * (y2 - y0) - (y1 - y0) * (x2 - x0);
            // A turn of exactly 0, a face seen edge-on, counts with the negative side and is still
            // painted when Positive is false.
            if (face.Positive ? !(turn > 0) : !(turn <= 0)) continue;
            canvas.Brush.SetColor(face.Color);
            // The span stops at Count, so the unused zero points of a triangle or square do not
            // become corners.
            canvas.Polygon(std::span<const QPoint>(p.data(), face.Count));
        }
    } catch (const Fault&) {
        // the faces painted so far stay
    }
}

}  // namespace kv
