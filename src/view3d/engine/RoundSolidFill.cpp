/*
 * Turns a wire mesh into a painted surface by index arithmetic alone: FillRoundSolidMesh walks the
 * element indices, asks AppendRoundSolidCells for the cells tied to each index, projects their
 * corners, tests the facing and paints polygons in that order. What is painted later covers what
 * came before, so both the order of indices and the order of Add calls within a recipe shape the
 * picture. The recipes depend on the exact element order of the meshes; a changed element count or
 * order there needs new numbers here. For types other than the two topic spheres a second pass
 * draws the mesh lines over the fill.
 */
#include "view3d/engine/RoundSolidFill.h"

#include <QPoint>
#include <algorithm>
#include <exception>
#include <initializer_list>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "view3d/engine/Projection.h"
#include "view3d/engine/SceneRenderer.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {

namespace {

constexpr RoundSolidCorner S(int k) { return {k, false}; }
constexpr RoundSolidCorner E(int k) { return {k, true}; }

// Count doubles as the write position, so a list may hold at most the four corners the array has
// room for.
void Add(std::vector<RoundSolidCell>& cells, CellFacing facing, std::initializer_list<RoundSolidCorner> corners) {
    RoundSolidCell cell;
    cell.Facing = facing;
    for (const RoundSolidCorner& c : corners) cell.Corners[static_cast<std::size_t>(cell.Count++)] = c;
    cells.push_back(cell);
}

// The band quadrilateral of the ring meshes whose rings are 24 elements apart.
void RingBand24(std::vector<RoundSolidCell>& c, int i, int from, int to, CellFacing f) {
    // The index looks back one ring: i = 97 gives elements 97, 96, 72, 73. At the start of a ring
    // i - 1 already belongs to the ring before, so the seam takes i + 23 instead: i = 96 gives 96,
    // 119, 95, 72. The upper limit is exclusive.
    if (i < from || i >= to) return;
    if (i % 24 != 0) Add(c, f, {S(i), S(i - 1), S(i - 25), S(i - 24)});
    else Add(c, f, {S(i), S(i + 23), S(i - 1), S(i - 24)});
}

// The band quadrilateral of the meshes that alternate chords and connecting
// lines (rings 48 elements apart).
void RingBand48(std::vector<RoundSolidCell>& c, int i, int to) {
    // This one looks forward a ring: i = 48 gives 48, 96, 98, 50. Index 47 of a ring wraps to
    // index 1, so i = 95 gives 95, 143, 97, 49; index 46 adds nothing. The lowest ring is skipped
    // here, and its closing cell S(46), S(95), S(49), S(1) comes from the callers.
    if (i < 48 || i >= to) return;
    if (i % 48 <= 45) Add(c, CellFacing::F2, {S(i), S(i + 48), S(i + 50), S(i + 2)});
    else if (i % 48 == 47) Add(c, CellFacing::F2, {S(i), S(i + 48), S(i + 2), S(i - 46)});
}

// The base disc of the 48-element meshes: triangles from the base centre.
void BaseDisc48(std::vector<RoundSolidCell>& c, int i) {
    if (i < 48 && i % 2 == 0) Add(c, CellFacing::F2, {E(1), S(i), S(i + 2)});
}

// Index 0 supplies the cell between S(0), S(1) and the ends of the ring 24 .. 47, and index 24
// adds none. From 25 on the band rule holds: 25 gives 25, 24, 0, 1, and 503 is the last index
// used.
void Sphere(std::vector<RoundSolidCell>& c, int i) {
    if (i == 0) Add(c, CellFacing::F3, {S(0), S(1), S(24), S(47)});
    if (i >= 25) RingBand24(c, i, i % 24 == 0 ? 48 : 25, 504, CellFacing::F3);
}

// The fan around S(498) closes the row 456 .. 479. It is added at indices 0 .. 22 without a facing
// test, thus before the bands from 25 on, which can paint over it. Its corners lie beyond the 480
// indices of the loop, so the array must reach element 498 for the fan to appear.
void TopicSphere(std::vector<RoundSolidCell>& c, int i) {
    if (i == 0) Add(c, CellFacing::F3, {S(0), S(1), S(24), S(47)});
    if (i >= 25) RingBand24(c, i, i % 24 == 0 ? 48 : 25, 480, CellFacing::F3);
    if (i <= 22) Add(c, CellFacing::None, {S(i + 456), S(i + 457), S(498)});
    if (i == 0) Add(c, CellFacing::None, {S(456), S(479), S(498)});
}

void SphericalSegment(std::vector<RoundSolidCell>& c, int i) {
    RingBand48(c, i, 338);
    BaseDisc48(c, i);
    // Odd indices 337 .. 381 fan around S(385); the last triangle is S(381), S(383), S(385), and
    // the cell with S(384) below closes the circle.
    if (i >= 336 && i < 383 && i % 2 == 1) Add(c, CellFacing::F1, {S(i), S(i + 2), S(385)});
    if (i == 0) {
        Add(c, CellFacing::F1, {S(383), S(384), S(385)});
        Add(c, CellFacing::F2, {S(46), S(95), S(49), S(1)});
    }
}

void SphericalSector(std::vector<RoundSolidCell>& c, int i) {
    RingBand48(c, i, 288);
    BaseDisc48(c, i);
    // The corners lie 49 and 47 elements behind the index: i = 337 gives S(288), S(290) and i =
    // 379 gives S(330), S(332). The loop therefore has to run well past the elements it paints.
    if (i >= 336 && i < 381 && i % 2 == 1) Add(c, CellFacing::F1, {S(i - 49), S(i - 47), E(335)});
    if (i == 0) {
        Add(c, CellFacing::F2, {S(332), S(333), S(334)});
        Add(c, CellFacing::F1, {S(287), S(288), E(334)});
        Add(c, CellFacing::F2, {S(46), S(95), S(49), S(1)});
    }
}

void SphereCap(std::vector<RoundSolidCell>& c, int i) {
    RingBand48(c, i, 240);
    BaseDisc48(c, i);
    // Elements from 289 on are read in threes. Index 289 gives the triangle E(296), S(289), S(292)
    // and, from the next line, the quadrilateral S(292), S(289), S(288), S(291); index 290 gives
    // S(293), S(290), S(289), S(292). The cells at index 0 close the circle between the last three
    // and the first.
    if (i >= 287 && i < 354 && i % 3 == 1) Add(c, CellFacing::F1, {E(i + 7), S(i), S(i + 3)});
    if (i >= 289 && i < 354 && i % 3 != 0) Add(c, CellFacing::F1, {S(i + 3), S(i), S(i - 1), S(i + 2)});
    if (i == 0) {
        Add(c, CellFacing::F2, {S(287), S(285), S(355), S(358)});
        Add(c, CellFacing::F2, {S(288), S(287), S(358), S(289)});
        Add(c, CellFacing::F1, {S(355), S(358), E(296)});
        Add(c, CellFacing::F1, {S(358), S(289), E(296)});
        Add(c, CellFacing::F2, {S(46), S(95), S(49), S(1)});
    }
}

// Band O0 .. O1 of the cylinder and the cone (O0 j is the start of element 3j).
void LowestBand(std::vector<RoundSolidCell>& c, int i) {
    // The ring below has three elements per step against one here, hence the factor 3: i = 72
    // joins S(72), S(73) to S(0), S(3), and i = 94 joins S(94), S(95) to S(66), S(69).
    if (i >= 72 && i <= 94) Add(c, CellFacing::F1, {S(i), S(3 * i - 216), S(3 * i - 213), S(i + 1)});
    if (i == 95) Add(c, CellFacing::F1, {S(1), S(72), S(95), S(69)});
}

// The base disc of the cylinder and the cone (26.e is the base centre).
void CentreDisc(std::vector<RoundSolidCell>& c, int i) {
    if (i <= 68 && i % 2 == 0) Add(c, CellFacing::F1, {S(i), E(26), S(i + 2)});
    if (i == 70) Add(c, CellFacing::F1, {S(70), E(26), S(1)});
}

void Cylinder(std::vector<RoundSolidCell>& c, int i) {
    RingBand24(c, i, 96, 288, CellFacing::F3);
    // The upper row has two elements per step and the ring below one, so i is halved: 288 gives
    // S(288), S(290), S(265), S(264). The closing cell at 334 runs round its corners in the
    // opposite sense, which is why it takes F3 where these take F4.
    if (i >= 288 && i <= 332 && i % 2 == 0) Add(c, CellFacing::F4, {S(i), S(i + 2), S(i / 2 + 121), S(i / 2 + 120)});
    if (i == 334) Add(c, CellFacing::F3, {S(264), S(288), S(334), S(287)});
    CentreDisc(c, i);
    // The cone to the top point is tried for every even index from 288 on;
    // beyond 334 its cells lie on zero elements and have no area.
    if (i >= 288 && i % 2 == 0 && i != 334) Add(c, CellFacing::F2, {S(i), E(301), S(i + 2)});
    if (i == 334) Add(c, CellFacing::F2, {S(334), E(301), S(288)});
    LowestBand(c, i);
}

// No cell is tested for facing, so index order alone decides what stays visible. Two blocks of
// 24-element rings, 72 .. 287 and 384 .. 575, follow the band rule; the remaining lines join rows
// of different spacing, and an extra cell closes each of them.
void HollowCylinder(std::vector<RoundSolidCell>& c, int i) {
    constexpr CellFacing n = CellFacing::None;
    if ((i >= 72 && i < 288) || (i >= 384 && i < 576)) {
        if (i % 24 != 0) Add(c, n, {S(i), S(i - 1), S(i - 25), S(i - 24)});
        else Add(c, n, {S(i), S(i + 23), S(i - 1), S(i - 24)});
    }
    // Row spacing sets the factor: two elements per step below 48 (i = 48 gives S(48), S(0), S(2),
    // S(49)), three from 288 on (i = 360 gives S(360), S(288), S(291), S(361)), two again from 576
    // on (i = 576 gives S(576), S(578), S(265), S(264)).
    if (i >= 48 && i <= 70) Add(c, n, {S(i), S(2 * i - 96), S(2 * i - 94), S(i + 1)});
    if (i == 71) Add(c, n, {S(1), S(48), S(71), S(46)});
    if (i >= 360 && i <= 382) Add(c, n, {S(i), S(3 * i - 792), S(3 * i - 789), S(i + 1)});
    if (i == 383) Add(c, n, {S(357), S(288), S(360), S(383)});
    if (i >= 288 && i <= 354 && i % 3 == 0) Add(c, n, {S(i), S(i + 3), S(i + 5), S(i + 2)});
    if (i == 357) Add(c, n, {S(357), S(288), S(290), S(359)});
    if (i >= 576 && i <= 620 && i % 2 == 0) Add(c, n, {S(i), S(i + 2), S(i / 2 - 23), S(i / 2 - 24)});
    if (i == 622) Add(c, n, {S(622), S(576), S(264), S(287)});
}

void Cone(std::vector<RoundSolidCell>& c, int i) {
    RingBand24(c, i, 96, 312, CellFacing::F3);
    CentreDisc(c, i);
    LowestBand(c, i);
}

void Frustum(std::vector<RoundSolidCell>& c, int i) {
    if (i <= 44 && i % 2 == 0) Add(c, CellFacing::F2, {E(1), S(i), S(i + 2)});
    if (i == 46) Add(c, CellFacing::F2, {E(1), S(46), S(0)});
    RingBand24(c, i, 72, 168, CellFacing::F3);
    if (i >= 48 && i <= 70) Add(c, CellFacing::F1, {S(i), S(2 * i - 96), S(2 * i - 94), S(i + 1)});
    if (i == 71) Add(c, CellFacing::F1, {S(1), S(48), S(71), S(46)});
    // The last ring meets a row of three elements per step: i = 144 gives S(144), S(145), S(171),
    // S(168). That row, 168 .. 237, is also the rim of the fan around E(212).
    if (i >= 144 && i <= 166) Add(c, CellFacing::F1, {S(i), S(i + 1), S(3 * i - 261), S(3 * i - 264)});
    if (i == 167) Add(c, CellFacing::F1, {S(167), S(144), S(168), S(237)});
    if (i >= 168 && i <= 234 && i % 3 == 0) Add(c, CellFacing::F2, {S(i), E(212), S(i + 3)});
    if (i == 237) Add(c, CellFacing::F2, {S(237), E(212), S(168)});
}

// Odd indices carry the cells: 27 gives S(26), S(24), S(27), E(27). Where i % 48 is 25 a new row
// begins, so i - 3 would fall on the wrong element of the row before; index 73 takes S(71) instead
// of S(70). Index 25 itself is served by the cell at 0.
void Torus(std::vector<RoundSolidCell>& c, int i) {
    if (i >= 27 && i % 2 == 1 && i % 48 != 25) Add(c, CellFacing::F3, {S(i - 1), S(i - 3), S(i), E(i)});
    if (i >= 73 && i % 48 == 25) Add(c, CellFacing::F3, {S(i - 1), S(i - 2), S(i), E(i)});
    if (i == 0) Add(c, CellFacing::F3, {S(23), S(25), S(27), S(0)});
}

// The cells along the cut of the elliptical cylinder, all start points but
// the third corner of cell 44.
constexpr int kCutCells[47][4] = {
    {263, 240, 264, 281}, {281, 264, 282, 295}, {295, 282, 296, 309}, {309, 296, 310, 321}, {321, 310, 322, 331},
    {331, 322, 332, 339}, {320, 321, 331, 330}, {330, 331, 339, 338}, {322, 323, 333, 332}, {323, 324, 334, 333},
    {324, 325, 335, 334}, {317, 318, 328, 327}, {318, 319, 329, 328}, {319, 320, 330, 329}, {320, 321, 331, 330},
    {328, 329, 337, 336}, {329, 330, 338, 337}, {314, 315, 28, 326},  {301, 302, 33, 315},  {248, 249, 48, 272},
    {249, 250, 53, 48},   {250, 251, 58, 53},   {325, 326, 23, 335},  {334, 335, 18, 13},   {333, 334, 13, 8},
    {332, 333, 8, 3},     {339, 332, 3, 118},   {338, 339, 118, 113}, {337, 338, 113, 108}, {254, 255, 78, 73},
    {253, 254, 73, 68},   {271, 272, 43, 38},   {272, 48, 43, 43},    {335, 23, 18, 18},    {326, 28, 23, 23},
    {315, 33, 28, 28},    {328, 98, 103, 103},  {337, 103, 108, 108}, {93, 98, 317, 317},   {88, 304, 93, 93},
    {83, 289, 88, 88},    {274, 275, 289, 83},  {273, 274, 83, 78},   {33, 38, 302, 302},   {270, 271, 288, 288},
    {63, 58, 251, 251},   {63, 68, 253, 253},
};

// Both ends of a range belong to it, unlike the exclusive upper limits of the ring bands.
bool InRanges(int i, std::initializer_list<std::pair<int, int>> ranges) {
    for (const auto& [from, to] : ranges) {
        if (i >= from && i <= to) return true;
    }
    return false;
}

void EllipticalCylinder(std::vector<RoundSolidCell>& c, int i) {
    constexpr CellFacing f1 = CellFacing::F1;
    // The first 120 elements come in groups of five, 24 groups in all: offset 0 is the rim of the
    // fan around E(1), offset 3 that around E(24). The closing triangle at 115 names its corners
    // in reverse order, so F1 there matches F2 here.
    if (i < 120 && i % 5 == 0 && i != 115) Add(c, CellFacing::F2, {E(1), S(i), S(i + 5)});
    if (i == 115) Add(c, f1, {E(1), S(0), S(115)});
    if (i >= 3 && i < 120 && i % 5 == 3 && i != 118) Add(c, f1, {E(24), S(i), S(i + 5)});
    if (i == 118) Add(c, f1, {E(24), S(118), S(3)});
    // Group i / 5 meets the ring that starts at 120: i = 5 gives S(5), S(10), S(122), S(121).
    if (i < 120 && i % 5 == 0 && i != 115) Add(c, f1, {S(i), S(i + 5), S(121 + i / 5), S(120 + i / 5)});
    if (i == 115) Add(c, f1, {S(115), S(0), S(120), S(143)});
    if (i >= 120 && i < 248) {
        if (i % 24 != 23) Add(c, f1, {S(i), S(i + 1), S(i + 25), S(i + 24)});
        else Add(c, f1, {S(i), S(i - 23), S(i + 1), S(i + 24)});
    }
    // Above the full rings the rows get shorter, so the distance to the next row drops from 18 to
    // 14 to 12: 255 joins 273, 275 joins 289, 304 joins 316. The gaps between the ranges are row
    // ends, where i + 1 would leave the row.
    if (InRanges(i, {{255, 262}, {264, 269}})) Add(c, f1, {S(i), S(i + 1), S(i + 19), S(i + 18)});
    if (InRanges(i, {{275, 280}, {282, 287}, {289, 294}, {296, 300}}))
        Add(c, f1, {S(i), S(i + 1), S(i + 15), S(i + 14)});
    if (InRanges(i, {{304, 308}, {310, 313}})) Add(c, f1, {S(i), S(i + 1), S(i + 13), S(i + 12)});
    // All cut cells are added at index 0, so cells of later indices are painted over them, and
    // none appears if element 0 fails the depth test.
    if (i == 0) {
        for (int k = 0; k < 47; ++k) {
            const int* q = kCutCells[k];
            Add(c, CellFacing::F3, {S(q[0]), S(q[1]), k == 44 ? E(q[2]) : S(q[2]), S(q[3])});
        }
        Add(c, f1, {S(288), E(288), S(38), S(302)});
    }
}

// Three and four corners have fixed cells, all at index 0; fewer than three give none. From five
// on each corner k owns seven elements starting at 7k.
void Prism(std::vector<RoundSolidCell>& c, int i, int n) {
    constexpr CellFacing f = CellFacing::None;
    if (n == 3 && i == 0) {
        Add(c, f, {S(0), E(1), E(2), S(3)});
        Add(c, f, {S(3), E(4), E(5), S(6)});
        Add(c, f, {S(6), E(7), E(8), S(0)});
        Add(c, f, {S(0), E(0), E(3)});
    } else if (n == 4 && i == 0) {
        Add(c, f, {S(0), E(1), E(2), S(3)});
        Add(c, f, {S(3), E(4), E(5), S(6)});
        Add(c, f, {S(6), E(7), E(8), S(9)});
        Add(c, f, {S(9), E(10), E(11), E(9)});
        Add(c, f, {S(0), E(0), S(6), E(6)});
    } else if (n >= 5) {
        // Returns the corner number k when i is offset + 7k with k below n, else -1. For i = 16
        // and offset 9 it gives 1, and the cell is S(7), E(8), E(7).
        auto corner = [n, i](int offset) {
            const int d = i - offset;
            return d >= 0 && d % 7 == 0 && d / 7 < n ? d / 7 : -1;
        };
        if (const int k = corner(9); k >= 0) Add(c, f, {S(7 * k), E(7 * k + 1), E(7 * k)});
        if (const int k = corner(10); k >= 0) Add(c, f, {S(7 * k), E(7 * k + 3), E(7 * k + 4), E(7 * k)});
        if (const int k = corner(13); k >= 0) Add(c, f, {S(7 * k + 4), E(7 * k + 5), E(7 * k + 4)});
    }
}

// The index plays no part: the same five cells come back at every index, so a single element that
// passes the depth test is enough to paint them.
void Pyramid(std::vector<RoundSolidCell>& c) {
    constexpr CellFacing f = CellFacing::None;
    Add(c, f, {S(0), S(1), S(2), S(3)});
    Add(c, f, {S(0), S(1), E(4)});
    Add(c, f, {S(1), S(2), E(4)});
    Add(c, f, {S(2), S(3), E(4)});
    Add(c, f, {S(3), S(0), E(4)});
}

// F3 and F4 read the fourth point, so they suit quadrilaterals; the triangles in the recipes use
// F1, F2 or None. A cell seen edge-on gives 0, which passes F1 and F3 but fails F2 and F4.
bool Passes(CellFacing facing, const QPoint* p) {
    auto c = [p](int a, int b, int d) {
        return FaceOrientation(p[a].x(), p[a].y(), p[b].x(), p[b].y(), p[d].x(), p[d].y());
    };
    switch (facing) {
    case CellFacing::None: return true;
    case CellFacing::F1: return c(0, 1, 2) >= 0;
    case CellFacing::F2: return c(0, 1, 2) < 0;
    case CellFacing::F3: return c(0, 2, 3) >= 0;
    case CellFacing::F4: return c(0, 2, 3) < 0;
    }
    return false;
}

bool IsSphereOfTopic(std::uint8_t type) { return type == kRoundSolidFirstSphere || type == kRoundSolidSecondSphere; }

}  // namespace

int RoundSolidCellLoopCount(std::uint8_t SolidType, int PrismCorners) {
    switch (SolidType) {
    case 0: return 504;
    case 8: return 1176;
    case kRoundSolidFirstSphere:
    case kRoundSolidSecondSphere: return 480;
    // The last prism cells sit at index 13 + 7(n - 1) = 7n + 6, so the loop needs 7n + 7 passes.
    // For n = 5 that is 42 against 8n = 40; from n = 7 on 8n is enough.
    case kRoundSolidPrism: return std::max(8 * PrismCorners, 7 * PrismCorners + 7);
    case kRoundSolidPyramid: return 50;
    // An upper bound for the other types; the caller cuts it to the array's size.
    default: return 1000;
    }
}

int RoundSolidLinePassCount(std::uint8_t SolidType, int PrismCorners) {
    return SolidType == kRoundSolidPrism ? 8 * PrismCorners : RoundSolidCellLoopCount(SolidType, PrismCorners);
}

void AppendRoundSolidCells(std::uint8_t SolidType, int I, int PrismCorners, std::vector<RoundSolidCell>& Cells) {
    switch (SolidType) {
    case 0: Sphere(Cells, I); break;
    case 1: SphericalSegment(Cells, I); break;
    case 2: SphericalSector(Cells, I); break;
    case 3: SphereCap(Cells, I); break;
    case 4: Cylinder(Cells, I); break;
    case 5: HollowCylinder(Cells, I); break;
    case 6: Cone(Cells, I); break;
    case 7: Frustum(Cells, I); break;
    case 8: Torus(Cells, I); break;
    case 9: EllipticalCylinder(Cells, I); break;
    case kRoundSolidFirstSphere:
    case kRoundSolidSecondSphere: TopicSphere(Cells, I); break;
    case kRoundSolidPrism: Prism(Cells, I, PrismCorners); break;
    case kRoundSolidPyramid: Pyramid(Cells); break;
    default: break;
    }
}

RoundSolidPaint RoundSolidPaintOf(std::uint8_t SolidType, bool SphereOutlines, int PrismCorners) {
    RoundSolidPaint paint;
    const bool second = SolidType == kRoundSolidSecondSphere;
    paint.Fill = second ? Graph3DFillColor2 : Graph3DFillColor;
    paint.Line = second ? Graph3DFillLineColor2 : Graph3DFillLineColor;
    paint.SphereOutlines = SphereOutlines;
    paint.PrismCorners = PrismCorners;
    return paint;
}

void FillRoundSolidMesh(Bitmap& Bitmap, TColor Color, SegmentSpan Segments, std::uint8_t SolidType,
                        const RoundSolidPaint& Paint) {
    (void)Color;
    Canvas& canvas = Bitmap.Canvas();
    canvas.Brush.SetStyle(BrushStyle::Solid);
    canvas.Pen.Color = Paint.Line;
    canvas.Brush.SetColor(Paint.Fill);
    const bool sphere = IsSphereOfTopic(SolidType);
    const int size = static_cast<int>(Segments.size());
    // The recipe's count may exceed the mesh, and the loop reads Segments[i] directly.
    const int cellLoop = std::min(RoundSolidCellLoopCount(SolidType, Paint.PrismCorners), size);
    std::vector<RoundSolidCell> cells;
    try {
        for (int i = 0; i < cellLoop; ++i) {
            // The depth test concerns element i alone: if it fails, every cell tied to i is
            // dropped, even one whose corners belong to other elements.
            if (!SegmentInFront(Segments[static_cast<std::size_t>(i)], kNearLimitLines)) continue;
            canvas.Brush.SetColor(Paint.Fill);
            // An outline in the fill colour merges with the cell, so no mesh shows on the sphere.
            if (sphere && !Paint.SphereOutlines) canvas.Pen.Color = Paint.Fill;
            // AppendRoundSolidCells only adds, so cells of the previous index must go first.
            cells.clear();
            AppendRoundSolidCells(SolidType, i, Paint.PrismCorners, cells);
            for (const RoundSolidCell& cell : cells) {
                QPoint p[4];
                bool inside = true;
                for (int k = 0; k < cell.Count && inside; ++k) {
                    const RoundSolidCorner& q = cell.Corners[static_cast<std::size_t>(k)];
                    // Recipes reach ahead of i, for example to i + 50 in RingBand48, so a valid i
                    // does not make the corners valid. One bad corner drops the whole cell.
                    if (q.Element < 0 || q.Element >= size) {
                        inside = false;
                        break;
                    }
                    const TSegment3D& s = Segments[static_cast<std::size_t>(q.Element)];
                    const ProjectedPoint pp = q.End ? ProjectPoint(s.X2, s.Y2, s.Z2) : ProjectPoint(s.X1, s.Y1, s.Z1);
                    p[k] = QPoint(pp.X, pp.Y);
                }
                if (!inside || !Passes(cell.Facing, p)) continue;
                canvas.Polygon(std::span<const QPoint>(p, static_cast<std::size_t>(cell.Count)));
            }
        }
    } catch (const std::exception&) {
        // A fault ends the cells; those drawn stay.
    }
    // Only the spheres can have changed the pen in the loop, so the line pass below still draws in
    // Paint.Line.
    if (sphere) return;
    try {
        const int lines = std::min(RoundSolidLinePassCount(SolidType, Paint.PrismCorners),
                                   static_cast<int>(ProcessedCount(Segments)));
        for (int i = 0; i < lines; ++i) {
            // A reference, since ProjectSegment leaves the pixels in the element itself.
            TSegment3D& s = Segments[static_cast<std::size_t>(i)];
            if (!SegmentInFront(s, kNearLimitLines)) continue;
            ProjectSegment(s);
            MoveToClamped(canvas, s.ScreenX1, s.ScreenY1);
            LineToClamped(canvas, s.ScreenX2, s.ScreenY2);
        }
    } catch (const std::exception&) {
        // A fault ends the lines.
    }
}

}  // namespace kv
