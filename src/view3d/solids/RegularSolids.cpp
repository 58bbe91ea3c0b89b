/*
 * Builds the edge lists of the five regular solid scenes. BuildRegularSolid picks a builder by
 * number; that builder sets up its vertex and edge tables and hands them to BuildEdges, which
 * scales the end points by SceneScale and stores them in the solid's own entry of
 * RegularSolidSegments. The arrays of the other solids are not touched.
 */
#include "view3d/solids/RegularSolids.h"

#include <array>
#include <cmath>
#include <span>

#include "view3d/engine/SegmentStore.h"
#include "view3d/engine/SolidSceneArrays.h"
#include "view3d/state/Scene3DState.h"

namespace kv {

namespace {

struct Vertex {
    double X, Y, Z;
};
// Both numbers index the vertex table passed along with the edges; BuildEdges does not check them.
struct Edge {
    std::uint8_t From, To;
};

// Fills the array of solid k with its edges between the vertices, in order.
void BuildEdges(const ScenePicture& PaintBox, std::size_t k, std::span<const Vertex> v, std::span<const Edge> edges) {
    BeginSceneBuild();
    SegmentArray& array = RegularSolidSegments[k];
    // The resize comes before the span is taken, since it can move the storage and leave an
    // earlier span dangling. The extra element is the spare: 6 tetrahedron edges give length 7.
    array.resize(edges.size() + 1);
    SegmentSpan a(array);
    const long double s = SceneScale;
    auto scaled = [s](double c) { return static_cast<double>(c * s); };
    for (const Edge& e : edges) {
        const Vertex& p = v[e.From];
        const Vertex& q = v[e.To];
        AppendSegment(a, scaled(p.X), scaled(p.Y), scaled(p.Z), scaled(q.X), scaled(q.Y), scaled(q.Z));
    }
    FinishSceneBuild(PaintBox, {a});
}

}  // namespace

// About 1.618, computed in long double and rounded to double once at the end.
double GoldenRatio() { return static_cast<double>((1 + std::sqrt(5.0L)) / 2); }

void BuildTetrahedron(const ScenePicture& PaintBox) {
    // Four alternate corners of the cube with coordinates -1 and 1. Two of them differ in exactly
    // two coordinates, so each edge has length sqrt(8) before scaling.
    static constexpr Vertex v[] = {{-1, -1, -1}, {-1, 1, 1}, {1, -1, 1}, {1, 1, -1}};
    static constexpr Edge e[] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {2, 3}, {3, 1}};
    BuildEdges(PaintBox, 0, v, e);
}

void BuildOctahedron(const ScenePicture& PaintBox) {
    const double h = static_cast<double>(std::sqrt(static_cast<long double>(GoldenRatio())));
    const Vertex v[] = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}, {0, h, 0}, {0, -h, 0}};
    // The first four edges run round the square at y = 0, the next four join it to vertex 4 and
    // the last four to vertex 5.
    static constexpr Edge e[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {1, 4},
                                 {2, 4}, {3, 4}, {0, 5}, {1, 5}, {2, 5}, {3, 5}};
    BuildEdges(PaintBox, 1, v, e);
}

void BuildHexahedron(const ScenePicture& PaintBox) {
    // The bits of a vertex number give its signs: bit 0 set means x = 1, bit 1 set y = -1, bit 2
    // set z = -1. Vertex 5 (binary 101) is thus (1, 1, -1), and an edge joins two numbers that
    // differ in one bit.
    static constexpr Vertex v[] = {{-1, 1, 1},  {1, 1, 1},  {-1, -1, 1},  {1, -1, 1},
                                   {-1, 1, -1}, {1, 1, -1}, {-1, -1, -1}, {1, -1, -1}};
    static constexpr Edge e[] = {{0, 1}, {0, 2}, {2, 3}, {3, 1}, {4, 5}, {4, 6},
                                 {6, 7}, {7, 5}, {4, 0}, {6, 2}, {7, 3}, {5, 1}};
    BuildEdges(PaintBox, 2, v, e);
}

void BuildIcosahedron(const ScenePicture& PaintBox) {
    const double f = GoldenRatio();
    // The corners of three golden rectangles, one in each coordinate plane. Edges have length 2
    // before scaling, for example 0 to 2 from z = 1 to z = -1.
    const Vertex v[] = {{0, f, 1},  {f, 1, 0},  {0, f, -1},  {-f, 1, 0},  {1, 0, f},   {-1, 0, f},
                        {1, 0, -f}, {-1, 0, -f}, {0, -f, 1}, {0, -f, -1}, {f, -1, 0}, {-f, -1, 0}};
    static constexpr Edge e[] = {{0, 1},  {0, 2},  {0, 3},  {0, 4},  {0, 5},  {2, 1},  {2, 3},  {2, 6},
                                 {2, 7},  {8, 9},  {8, 10}, {8, 11}, {8, 4},  {8, 5},  {9, 10}, {9, 11},
                                 {9, 6},  {9, 7},  {1, 10}, {1, 4},  {1, 6},  {3, 11}, {3, 5},  {3, 7},
                                 {10, 4}, {10, 6}, {11, 5}, {11, 7}, {4, 5},  {6, 7}};
    BuildEdges(PaintBox, 3, v, e);
}

void BuildDodecahedron(const ScenePicture& PaintBox) {
    const long double f = GoldenRatio();
    const long double k = 1.0 / 3.0;   // a third as a double
    // With c as the unit, a is c / f and b is c * f: about 0.539, 1.412 and 0.873. This ratio
    // makes all 30 edges equally long, 2 * a or about 1.079 before scaling.
    const double a = static_cast<double>(f * k), b = static_cast<double>(f * f * f * k),
                 c = static_cast<double>(f * f * k);
    const Vertex v[] = {{a, b, 0},   {-a, b, 0},   {c, c, c},   {c, c, -c},  {-c, c, -c}, {-c, c, c},  {0, a, b},
                        {b, 0, a},   {0, a, -b},   {b, 0, -a},  {-b, 0, -a}, {-b, 0, a},  {0, -a, b},  {0, -a, -b},
                        {c, -c, c},  {c, -c, -c},  {-c, -c, -c}, {-c, -c, c}, {a, -b, 0}, {-a, -b, 0}};
    static constexpr Edge e[] = {{0, 1},   {0, 2},   {0, 3},   {1, 4},   {1, 5},   {2, 6},   {2, 7},   {3, 8},
                                 {3, 9},   {4, 8},   {4, 10},  {5, 11},  {5, 6},   {6, 12},  {8, 13},  {7, 9},
                                 {7, 14},  {9, 15},  {10, 11}, {10, 16}, {11, 17}, {12, 14}, {12, 17}, {13, 15},
                                 {13, 16}, {14, 18}, {15, 18}, {16, 19}, {17, 19}, {18, 19}};
    BuildEdges(PaintBox, 4, v, e);
}

void BuildRegularSolid(const ScenePicture& PaintBox, std::uint8_t Solid) {
    switch (Solid) {
    case 0: BuildTetrahedron(PaintBox); break;
    case 1: BuildOctahedron(PaintBox); break;
    case 2: BuildHexahedron(PaintBox); break;
    case 3: BuildIcosahedron(PaintBox); break;
    case 4: BuildDodecahedron(PaintBox); break;
    // Another number builds nothing and leaves every array as it was.
    default: break;
    }
}

}  // namespace kv
