// The face tables of all 121 polyhedra with their vertex tables: every solid
// is closed (Euler's formula, each edge once in each direction), its faces are
// planar, convex and turned outward as their orientation flag says, the faces
// by number of sides are those of the named solid, and its edges are of one
// length (the Catalan solids: every edge touches one sphere about the centre).
// The counts are the published counts of each solid; the worked tables are
// the ones given for the cuboctahedron, J1, the square antiprism and the
// rhombic dodecahedron.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "view3d/solids/PolyhedronFaceTables.h"

namespace kv {
namespace {

// The expected counts of one solid. The slots of sides follow SideSlot: triangles, squares,
// pentagons, hexagons, octagons, decagons, with omitted trailing entries zero. Every row must
// balance twice: {12, 14, 24, {8, 6}} has 8 + 6 = 14 faces, and its 8 * 3 + 6 * 4 = 48 sides are
// twice the 24 edges, since two faces share each edge.
struct Counts {
    int vertices, faces, edges;
    std::array<int, 6> sides;   // 3, 4, 5, 6, 8, 10
};

// Rows are matched to the vertex and face tables by position alone, so their order must stay that
// of the PolyhedronList::Archimedean indices; entry 3, for example, is the cuboctahedron.
constexpr Counts kArchimedean[13] = {
    {24, 38, 60, {32, 6}},         {60, 92, 150, {80, 0, 12}},   {24, 14, 36, {8, 0, 0, 0, 6}},
    {12, 14, 24, {8, 6}},          {12, 8, 18, {4, 0, 0, 4}},    {24, 26, 48, {8, 18}},
    {24, 14, 36, {0, 6, 0, 8}},    {30, 32, 60, {20, 0, 12}},    {48, 26, 72, {0, 12, 0, 8, 6}},
    {60, 62, 120, {20, 30, 12}},   {60, 32, 90, {20, 0, 0, 0, 0, 12}}, {60, 32, 90, {0, 0, 12, 20}},
    {120, 62, 180, {0, 30, 0, 20, 0, 12}},
};

// J1 .. J92; entry 44 is J45, the gyroelongated square bicupola.
constexpr Counts kJohnson[92] = {
    {5, 5, 8, {4, 1}},            {6, 6, 10, {5, 0, 1}},          {9, 8, 15, {4, 3, 0, 1}},
    {12, 10, 20, {4, 5, 0, 0, 1}}, {15, 12, 25, {5, 5, 1, 0, 0, 1}}, {20, 17, 35, {10, 0, 6, 0, 0, 1}},
    {7, 7, 12, {4, 3}},           {9, 9, 16, {4, 5}},             {11, 11, 20, {5, 5, 1}},
    {9, 13, 20, {12, 1}},         {11, 16, 25, {15, 0, 1}},       {5, 6, 9, {6}},
    {7, 10, 15, {10}},            {8, 9, 15, {6, 3}},             {10, 12, 20, {8, 4}},
    {12, 15, 25, {10, 5}},        {10, 16, 24, {16}},             {15, 14, 27, {4, 9, 0, 1}},
    {20, 18, 36, {4, 13, 0, 0, 1}}, {25, 22, 45, {5, 15, 1, 0, 0, 1}}, {30, 27, 55, {10, 10, 6, 0, 0, 1}},
    {15, 20, 33, {16, 3, 0, 1}},  {20, 26, 44, {20, 5, 0, 0, 1}}, {25, 32, 55, {25, 5, 1, 0, 0, 1}},
    {30, 37, 65, {30, 0, 6, 0, 0, 1}}, {8, 8, 14, {4, 4}},        {12, 14, 24, {8, 6}},
    {16, 18, 32, {8, 10}},        {16, 18, 32, {8, 10}},          {20, 22, 40, {10, 10, 2}},
    {20, 22, 40, {10, 10, 2}},    {25, 27, 50, {15, 5, 7}},       {25, 27, 50, {15, 5, 7}},
    {30, 32, 60, {20, 0, 12}},    {18, 20, 36, {8, 12}},          {18, 20, 36, {8, 12}},
    {24, 26, 48, {8, 18}},        {30, 32, 60, {10, 20, 2}},      {30, 32, 60, {10, 20, 2}},
    {35, 37, 70, {15, 15, 7}},    {35, 37, 70, {15, 15, 7}},      {40, 42, 80, {20, 10, 12}},
    {40, 42, 80, {20, 10, 12}},   {18, 26, 42, {20, 6}},          {24, 34, 56, {24, 10}},
    {30, 42, 70, {30, 10, 2}},    {35, 47, 80, {35, 5, 7}},       {40, 52, 90, {40, 0, 12}},
    {7, 8, 13, {6, 2}},           {8, 11, 17, {10, 1}},           {9, 14, 21, {14}},
    {11, 10, 19, {4, 4, 2}},      {12, 13, 23, {8, 3, 2}},        {13, 11, 22, {4, 5, 0, 2}},
    {14, 14, 26, {8, 4, 0, 2}},   {14, 14, 26, {8, 4, 0, 2}},     {15, 17, 30, {12, 3, 0, 2}},
    {21, 16, 35, {5, 0, 11}},     {22, 20, 40, {10, 0, 10}},      {22, 20, 40, {10, 0, 10}},
    {23, 24, 45, {15, 0, 9}},     {10, 12, 20, {10, 0, 2}},       {9, 8, 15, {5, 0, 3}},
    {10, 10, 18, {7, 0, 3}},      {15, 14, 27, {8, 3, 0, 3}},     {28, 22, 48, {12, 5, 0, 0, 5}},
    {32, 30, 60, {16, 10, 0, 0, 4}}, {65, 42, 105, {25, 5, 1, 0, 0, 11}}, {70, 52, 120, {30, 10, 2, 0, 0, 10}},
    {70, 52, 120, {30, 10, 2, 0, 0, 10}}, {75, 62, 135, {35, 15, 3, 0, 0, 9}}, {60, 62, 120, {20, 30, 12}},
    {60, 62, 120, {20, 30, 12}},  {60, 62, 120, {20, 30, 12}},    {60, 62, 120, {20, 30, 12}},
    {55, 52, 105, {15, 25, 11, 0, 0, 1}}, {55, 52, 105, {15, 25, 11, 0, 0, 1}}, {55, 52, 105, {15, 25, 11, 0, 0, 1}},
    {55, 52, 105, {15, 25, 11, 0, 0, 1}}, {50, 42, 90, {10, 20, 10, 0, 0, 2}}, {50, 42, 90, {10, 20, 10, 0, 0, 2}},
    {50, 42, 90, {10, 20, 10, 0, 0, 2}}, {45, 32, 75, {5, 15, 9, 0, 0, 3}}, {8, 12, 18, {12}},
    {16, 26, 40, {24, 2}},        {10, 14, 22, {12, 2}},          {11, 17, 26, {16, 1}},
    {12, 18, 28, {16, 2}},        {14, 21, 33, {18, 3}},          {16, 24, 38, {20, 4}},
    {14, 14, 26, {8, 2, 4}},      {18, 20, 36, {13, 3, 3, 1}},
};

// Some rows are equal (5 and 11, 8 and 9, 10 and 12), so the counts alone would not notice two
// such solids being swapped. The worked vertex table of entry 5 and the edge ratios of entries 11
// and 12 tell their pairs apart.
constexpr Counts kFurther[16] = {
    {26, 24, 48, {0, 24}},  {62, 60, 120, {0, 60}}, {26, 48, 72, {48}},     {62, 120, 180, {120}},
    {10, 12, 20, {10, 0, 2}}, {8, 12, 18, {12}},    {38, 24, 60, {0, 0, 24}}, {92, 60, 150, {0, 0, 60}},
    {32, 60, 90, {60}},     {32, 60, 90, {60}},     {14, 24, 36, {24}},     {8, 12, 18, {12}},
    {14, 24, 36, {24}},     {8, 10, 16, {8, 2}},    {32, 30, 60, {0, 30}},  {14, 12, 24, {0, 12}},
};

struct V3 {
    double x, y, z;
};
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator*(V3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The order of the arguments sets the sign: corners running counter-clockwise as seen from outside
// give an outward normal, clockwise ones an inward normal. (1, 0, 0) with (0, 1, 0) gives (0, 0,
// 1).
V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Norm(V3 a) { return std::sqrt(Dot(a, a)); }

// Maps a number of sides to its slot in Counts::sides. The result is -1 for sizes none of the
// solids has, such as 7 or 9, which pass the range check of 3 to 10; the caller must test for it
// before indexing.
int SideSlot(int sides) {
    switch (sides) {
    case 3: return 0;
    case 4: return 1;
    case 5: return 2;
    case 6: return 3;
    case 8: return 4;
    case 10: return 5;
    default: return -1;
    }
}

// How the edges of a solid are measured: by their length, or by the distance of their line from
// the centre. Catalan solids need the second, as their edges differ in length.
enum class EdgeRule { OneLength, TouchOneSphere };

// One solid to test: where its faces are found, its vertices and what is expected of it. The span
// only refers to the vertex table, so the table has to outlive the entry.
struct Entry {
    PolyhedronList list;
    std::size_t index;
    std::span<const ArchimedeanVertex> vertices;
    Counts counts;
    EdgeRule edges;
};

// Joins the three lists into one run of 13 + 92 + 16 = 121 solids, pairing tables and expected
// counts by the same index k.
std::vector<Entry> AllEntries() {
    std::vector<Entry> all;
    for (std::size_t k = 0; k < 13; ++k)
        all.push_back({PolyhedronList::Archimedean, k, ArchimedeanVertices(k), kArchimedean[k], EdgeRule::OneLength});
    for (std::size_t k = 0; k < 92; ++k)
        all.push_back({PolyhedronList::Johnson, k, JohnsonVertices(k), kJohnson[k], EdgeRule::OneLength});
    for (std::size_t k = 0; k < 16; ++k) {
        // Entries 4 and 13 are the pentagonal and the square antiprism, recognisable by their two
        // pentagons or two squares among triangles. They have edges of one length, unlike the rest
        // of this list.
        const bool antiprism = k == 4 || k == 13;
        all.push_back({PolyhedronList::Further, k, FurtherPolyhedronVertices(k), kFurther[k],
                       antiprism ? EdgeRule::OneLength : EdgeRule::TouchOneSphere});
    }
    return all;
}

// The tables store rounded coordinates (three decimals for most special
// polyhedra): planarity, convexity and the edge rules hold to 1 % of the
// circumradius or of the edge.
constexpr double kTolerance = 0.01;

TEST(PolyhedronFaceTables, EverySolidIsClosedConvexAndTurnedOutward) {
    for (const Entry& e : AllEntries()) {
        SCOPED_TRACE(testing::Message() << "list " << static_cast<int>(e.list) << " entry " << e.index);
        const auto faces = PolyhedronFaces(e.list, e.index);
        std::vector<V3> p;
        for (const ArchimedeanVertex& v : e.vertices) p.push_back({v.X, v.Y, v.Z});
        // The two size checks come first because the later loops index p up to the expected number
        // of vertices. An ASSERT leaves the whole test, so a wrong size here also keeps the
        // following solids from being tested, while a failed EXPECT lets them run.
        ASSERT_EQ(static_cast<int>(p.size()), e.counts.vertices);
        ASSERT_EQ(static_cast<int>(faces.size()), e.counts.faces);
        // The mean of the vertices serves as the inner point that "outward" is judged from, and
        // the largest distance from it gives the scale for the tolerances.
        V3 centre{0, 0, 0};
        double radius = 0;
        for (V3 v : p) centre = centre + v * (1.0 / static_cast<double>(p.size()));
        for (V3 v : p) radius = std::max(radius, Norm(v - centre));

        std::array<int, 6> sides{};
        std::set<std::pair<int, int>> directed;
        std::set<std::pair<int, int>> edges;
        bool allUnique = true;
        for (const TPolyhedronFace& f : faces) {
            ASSERT_GE(f.Count, 3);
            ASSERT_LE(f.Count, 10);
            const int slot = SideSlot(f.Count);
            ASSERT_GE(slot, 0);
            ++sides[static_cast<std::size_t>(slot)];
            std::vector<int> ring(f.Indices, f.Indices + f.Count);
            // This has to precede every p[i] below, which would otherwise read past the end of the
            // vertices.
            for (int i : ring) ASSERT_LT(i, e.counts.vertices);
            // A set drops duplicates, so the sizes agree only if no corner occurs twice in the
            // face.
            EXPECT_EQ(std::set<int>(ring.begin(), ring.end()).size(), ring.size());
            // the normal of the first three corners, turned outward by the flag
            V3 n = Cross(p[ring[1]] - p[ring[0]], p[ring[2]] - p[ring[0]]);
            // The flag means that the corners run clockwise seen from outside, so their normal
            // points inward. J1's first face 0, 1, 4, 3 gives about (-0.59, -0.61, -2.28) while
            // its centre lies at (0.05, 0.06, 0.21); the flag is set and the reversed normal
            // points outward.
            if (f.Clockwise) n = n * -1.0;
            // With unit length the products below are distances, comparable with a share of the
            // radius.
            n = n * (1.0 / Norm(n));
            V3 faceCentre{0, 0, 0};
            for (int i : ring) faceCentre = faceCentre + p[i] * (1.0 / ring.size());
            EXPECT_GT(Dot(n, faceCentre - centre), 0) << "face turned inward";
            // The plane of the face is Dot(n, x) = d. It is fixed by the first three corners, so
            // the planarity check matters only from the fourth corner on.
            const double d = Dot(n, p[ring[0]]);
            for (int i : ring) EXPECT_NEAR(Dot(n, p[i]), d, kTolerance * radius) << "face not planar";
            // Convexity: no vertex of the whole solid may lie beyond the plane of any face. The
            // face's own corners lie on it, hence the tolerance instead of a plain zero.
            for (std::size_t i = 0; i < p.size(); ++i) EXPECT_LT(Dot(n, p[i]) - d, kTolerance * radius) << i;
            // each edge once in each direction once the clockwise faces are reversed
            if (f.Clockwise) std::reverse(ring.begin(), ring.end());
            // The modulo closes the ring from the last corner to the first. J1's face 0, 1, 4, 3
            // is reversed to 3, 4, 1, 0 and contributes 1 -> 0; its neighbour 0, 2, 1, reversed to
            // 1, 2, 0, contributes 0 -> 1.
            for (std::size_t k = 0; k < ring.size(); ++k) {
                const int a = ring[k], b = ring[(k + 1) % ring.size()];
                // The insertion stands before the && so that it runs even after a duplicate was
                // found; the other way round, the remaining directed edges would be lost and
                // reported as open.
                allUnique = directed.insert({a, b}).second && allUnique;
                // Smaller index first, so both directions of an edge fall together and the set
                // counts each edge once.
                edges.insert({std::min(a, b), std::max(a, b)});
            }
        }
        EXPECT_TRUE(allUnique) << "an edge runs twice the same way";
        // Together with the uniqueness above this means that exactly two faces meet at each edge,
        // running along it in opposite directions: no hole, and no face turned against its
        // neighbour.
        for (const auto& [a, b] : directed) EXPECT_TRUE(directed.count({b, a})) << "open edge " << a << "-" << b;
        EXPECT_EQ(sides, e.counts.sides);
        EXPECT_EQ(static_cast<int>(edges.size()), e.counts.edges);
        // Euler's formula V - E + F = 2, for J1 5 - 8 + 5.
        EXPECT_EQ(e.counts.vertices - static_cast<int>(edges.size()) + static_cast<int>(faces.size()), 2);

        // one edge length, or every edge touching one sphere about the centre
        std::vector<double> measure;
        for (const auto& [a, b] : edges) {
            const V3 u = p[b] - p[a];
            if (e.edges == EdgeRule::OneLength) {
                measure.push_back(Norm(u));
            } else {
                // The foot of the perpendicular from the centre to the edge's line is p[a] + u *
                // t, from requiring (p[a] - centre + u * t) to be at right angles to u. For a =
                // (1, 0, 0), b = (0, 1, 0) and the centre at the origin, t = 1 / 2, the foot is
                // (0.5, 0.5, 0) and the distance 0.707.
                const double t = -Dot(p[a] - centre, u) / Dot(u, u);
                measure.push_back(Norm(p[a] + u * t - centre));
            }
        }
        const auto [lo, hi] = std::minmax_element(measure.begin(), measure.end());
        // The spread is taken relative to the smallest measure, so the size of the solid does not
        // matter: 1.000 to 1.009 passes, 1.000 to 1.011 fails.
        EXPECT_LT((*hi - *lo) / *lo, kTolerance);

        // numbered along the edges: each vertex after the first shares one with a lower number
        if (e.list != PolyhedronList::Archimedean) {
            // Vertex 0 has no predecessor, so the check starts at 1. By induction, every vertex
            // can be reached from vertex 0 while only numbers already passed are used.
            for (int v = 1; v < e.counts.vertices; ++v) {
                bool joined = false;
                for (const auto& [a, b] : edges) joined = joined || (b == v && a < v) || (a == v && b < v);
                EXPECT_TRUE(joined) << v;
            }
        }
    }
}

// The first index past each list, and one far beyond, must give an empty span, so callers can
// detect the end by empty().
TEST(PolyhedronFaceTables, NoEntryBeyondTheLists) {
    EXPECT_TRUE(PolyhedronFaces(PolyhedronList::Archimedean, 13).empty());
    EXPECT_TRUE(PolyhedronFaces(PolyhedronList::Johnson, 92).empty());
    EXPECT_TRUE(PolyhedronFaces(PolyhedronList::Further, 16).empty());
    EXPECT_TRUE(PolyhedronFaces(PolyhedronList::Johnson, 255).empty());
    EXPECT_TRUE(JohnsonVertices(92).empty());
    EXPECT_TRUE(FurtherPolyhedronVertices(16).empty());
}

// The special tables: centred on their vertex mean, largest coordinate magnitude exactly 1.
TEST(PolyhedronFaceTables, SpecialTablesAreCentredAndScaled) {
    for (const Entry& e : AllEntries()) {
        if (e.list == PolyhedronList::Archimedean) continue;
        SCOPED_TRACE(testing::Message() << "list " << static_cast<int>(e.list) << " entry " << e.index);
        double largest = 0, mx = 0, my = 0, mz = 0;
        for (const ArchimedeanVertex& v : e.vertices) {
            // The largest magnitude over all three axes together, as one common scale keeps the
            // shape undistorted.
            largest = std::max({largest, std::fabs(v.X), std::fabs(v.Y), std::fabs(v.Z)});
            mx += v.X / e.vertices.size();
            my += v.Y / e.vertices.size();
            mz += v.Z / e.vertices.size();
        }
        // Compared exactly, without a tolerance: some coordinate must be stored as 1.0 or -1.0
        // itself. The means get 1e-3 instead, because the rounding of the stored coordinates
        // shifts them.
        EXPECT_EQ(largest, 1.0);
        EXPECT_NEAR(mx, 0, 1e-3);
        EXPECT_NEAR(my, 0, 1e-3);
        EXPECT_NEAR(mz, 0, 1e-3);
    }
}

// An expected face: its corners in table order and its orientation flag.
struct GivenFace {
    std::vector<int> indices;
    bool clockwise;
};

// Compares literally: the order of the faces, the starting corner and the direction all count, so
// 1, 2, 0 does not match 0, 1, 2 although it is the same triangle. The ASSERT on the size protects
// the indexing and leaves only this helper; the calling test goes on with its next list.
void ExpectFaces(PolyhedronList list, std::size_t index, const std::vector<GivenFace>& given) {
    const auto faces = PolyhedronFaces(list, index);
    ASSERT_EQ(faces.size(), given.size());
    for (std::size_t k = 0; k < given.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(std::vector<int>(faces[k].Indices, faces[k].Indices + faces[k].Count), given[k].indices);
        EXPECT_EQ(faces[k].Clockwise, given[k].clockwise);
    }
}

TEST(PolyhedronFaceTables, WorkedFaceLists) {
    ExpectFaces(PolyhedronList::Archimedean, 3,
                {{{1, 2, 8, 5}, true}, {{3, 9, 10, 4}, false}, {{0, 3, 7, 2}, true}, {{5, 6, 10, 11}, false},
                 {{7, 9, 11, 8}, true}, {{1, 6, 4, 0}, true}, {{3, 9, 7}, true}, {{2, 7, 8}, true},
                 {{0, 1, 2}, false}, {{1, 5, 6}, true}, {{4, 6, 10}, true}, {{0, 3, 4}, false},
                 {{9, 10, 11}, true}, {{11, 5, 8}, true}});
    // The flags are part of the data, not derived from the order: 0, 2, 1 (clockwise) and 0, 2, 3
    // (not) both list their shared edge as 0 -> 2, and only reversing the first makes the two
    // directions opposite.
    ExpectFaces(PolyhedronList::Johnson, 0,
                {{{0, 1, 4, 3}, true}, {{0, 2, 1}, true}, {{0, 2, 3}, false}, {{3, 2, 4}, false}, {{4, 2, 1}, false}});
    ExpectFaces(PolyhedronList::Further, 13,
                {{{2, 3, 7, 6}, true}, {{1, 5, 4, 0}, true}, {{0, 3, 2}, true}, {{0, 2, 1}, true},
                 {{1, 2, 6}, true}, {{1, 6, 5}, true}, {{5, 6, 7}, true}, {{5, 7, 4}, true}, {{3, 0, 4}, true},
                 {{7, 3, 4}, true}});
}

// The tolerance is chosen by the caller to suit the number of decimals in the expected table. As
// the vertices are compared by position, a renumbering fails even if the solid is unchanged.
void ExpectTable(std::span<const ArchimedeanVertex> got, const std::vector<ArchimedeanVertex>& want, double tol) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(got[k].X, want[k].X, tol);
        EXPECT_NEAR(got[k].Y, want[k].Y, tol);
        EXPECT_NEAR(got[k].Z, want[k].Z, tol);
    }
}

TEST(PolyhedronFaceTables, WorkedVertexTables) {
    // J1 is given to about eight decimals and checked to 1e-9; the tables below have three
    // decimals and are checked to 1e-3.
    ExpectTable(JohnsonVertices(0),
                {{-0.5041253, 1.0, 0.097515}, {0.96551893, 0.55147095, -0.16527405},
                 {-0.215577, -0.22253064, -0.82561804}, {-0.85773042, -0.44020563, 0.57808307},
                 {0.61191379, -0.88873468, 0.31523752}},
                1e-9);
    ExpectTable(FurtherPolyhedronVertices(4),
                {{0.0, 1.0, 0.0}, {0.0, 0.447, 0.894}, {0.851, 0.447, 0.276}, {0.526, 0.447, -0.724},
                 {-0.526, 0.447, -0.724}, {-0.526, -0.447, 0.724}, {0.526, -0.447, 0.724}, {0.0, -0.447, -0.894},
                 {-0.851, -0.447, -0.276}, {0.0, -1.0, 0.0}},
                1e-3);
    // This antiprism stands tilted, with vertex 0 alone at the top. Its squares are 0, 1, 5, 4 and
    // 2, 3, 7, 6, as in the worked face list.
    ExpectTable(FurtherPolyhedronVertices(13),
                {{0.0, 1.0, 0.0}, {0.0, 0.261, 0.965}, {0.944, 0.261, 0.2}, {0.391, 0.261, -0.882},
                 {-0.782, 0.261, -0.565}, {-0.782, -0.478, 0.4}, {0.391, -0.784, 0.483}, {-0.162, -0.784, -0.6}},
                1e-3);
    ExpectTable(FurtherPolyhedronVertices(5),
                {{0.333, 0.516, 0.258}, {0.167, 0.516, -0.387}, {-1.0, 0.516, 0.258}, {0.167, 0.0, 0.645},
                 {1.0, -0.516, -0.258}, {-0.167, 0.0, -0.645}, {-0.167, -0.516, 0.387}, {-0.333, -0.516, -0.258}},
                1e-3);
    ExpectTable(FurtherPolyhedronVertices(15),
                {{0.333, 0.816, 0.471}, {0.667, 0.816, -0.471}, {-0.333, 0.816, -0.471}, {-0.667, 0.816, 0.471},
                 {-0.333, 0.0, 0.943}, {0.667, 0.0, 0.943}, {1.0, 0.0, 0.0}, {0.333, 0.0, -0.943},
                 {-0.667, 0.0, -0.943}, {-1.0, 0.0, 0.0}, {-0.667, -0.816, 0.471}, {0.333, -0.816, 0.471},
                 {0.667, -0.816, -0.471}, {-0.333, -0.816, -0.471}},
                1e-3);
}

// The triakis tetrahedron's long edges are 5/3 of its short ones, the
// tetrakis hexahedron's 4/3 (from the duals' closed forms).
TEST(PolyhedronFaceTables, CatalanEdgeRatios) {
    // Keys are indices in the Further list: 11 the triakis tetrahedron, 12 the tetrakis
    // hexahedron. A ratio of lengths does not depend on the scaling of the tables to a largest
    // coordinate of 1.
    for (const auto& [index, ratio] : std::map<std::size_t, double>{{11, 5.0 / 3}, {12, 4.0 / 3}}) {
        SCOPED_TRACE(index);
        const auto v = FurtherPolyhedronVertices(index);
        std::vector<double> lengths;
        for (const TPolyhedronFace& f : PolyhedronFaces(PolyhedronList::Further, index)) {
            // Each edge is measured twice, once from either face, which leaves the minimum and
            // maximum unchanged.
            for (std::size_t k = 0; k < f.Count; ++k) {
                const ArchimedeanVertex a = v[f.Indices[k]], b = v[f.Indices[(k + 1) % f.Count]];
                lengths.push_back(std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z));
            }
        }
        const auto [lo, hi] = std::minmax_element(lengths.begin(), lengths.end());
        // The tolerance is absolute here: for 5/3 the ratio may lie between about 1.657 and 1.677.
        EXPECT_NEAR(*hi / *lo, ratio, 0.01);
    }
}

}  // namespace
}  // namespace kv
