// The calculation of the "Polygons" topic, free of widgets: the measures of a
// polygon of 3 to 12 vertices, its images under a chain of up to four maps
// of the plane (each map acting on the image of the one before) and the
// texts in which the image points are listed and printed. The window and the
// graph window's polygon figure both compute through these routines.
#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace kv {

inline constexpr int kPolygonMaxVertices = 12;
inline constexpr int kPolygonMaxMaps = 4;

// The kind codes of the maps: the index of a map row's kind list plus 1.
enum PolygonMapKind : std::uint8_t {
    kPolygonNoMap = 0,
    kPolygonTranslation = 1,
    kPolygonPointReflection = 2,
    kPolygonLineReflection = 3,
    kPolygonStretching = 4,
    kPolygonRotation = 5,
    kPolygonSimilarity = 6,
    kPolygonShearX = 7,
    kPolygonShearY = 8,
};

struct PolygonPoint {
    double X = 0;
    double Y = 0;
    bool operator==(const PolygonPoint&) const = default;
};

// One map of the chain and the values it reads: the translation vector, the
// first line point or the centre of a stretching, rotation or similarity in
// Point; the point reflection's centre in Centre; the second line point in
// Point2; the angle in degrees (positive turns counterclockwise); the factor
// of a stretching, similarity or shearing.
struct PolygonMap {
    std::uint8_t Kind = kPolygonNoMap;
    PolygonPoint Point{};
    PolygonPoint Centre{};
    PolygonPoint Point2{};
    double Angle = 0;
    double Factor = 0;
};

// Perimeter (the closing edge included), signed shoelace area (positive when
// the vertices run counterclockwise) and the mean of the vertices.
struct PolygonMeasures {
    double Perimeter = 0;
    double Area = 0;
    PolygonPoint Mean{};
};

PolygonMeasures MeasurePolygon(std::span<const PolygonPoint> vertices);

// The image of one point under one map; a map of kind 0 leaves it. The line
// reflection needs two different points (the window refuses others); for
// equal points the point stays.
PolygonPoint MapPolygonPoint(const PolygonMap& map, PolygonPoint v);
// The image of every vertex.
std::vector<PolygonPoint> MapPolygon(const PolygonMap& map, std::span<const PolygonPoint> vertices);
// The images of the chain: entry t is the image of map t + 1, which acts on
// entry t - 1 (map 1 on the polygon itself).
std::vector<std::vector<PolygonPoint>> MapPolygonChain(std::span<const PolygonMap> maps,
                                                       std::span<const PolygonPoint> vertices);
// For a rotation or similarity: the vertex rotated about the centre, before
// the similarity's stretching (the point its auxiliary line starts from).
PolygonPoint RotatePolygonPoint(const PolygonMap& map, PolygonPoint v);

// "(" + x + " ; " + y + ")", each fixed with two decimals.
QString PolygonPointText(PolygonPoint p);
// The texts of a polygon's points in three groups, points 1-4, 5-8 and 9-12,
// each point after two blanks; a group without points is empty.
std::array<QString, 3> GroupedPolygonPointTexts(std::span<const PolygonPoint> points);
// The coordinate list's line of a polygon: every point after two blanks.
QString PolygonPointLine(std::span<const PolygonPoint> points);

}  // namespace kv
