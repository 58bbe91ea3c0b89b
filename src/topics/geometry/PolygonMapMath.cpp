/*
 * Computes the measures of a polygon and its images under a chain of plane maps, and turns points
 * into text. MapPolygonChain feeds each image into MapPolygon for the next map, which in turn
 * sends every vertex through MapPolygonPoint, where the map's kind selects the formula. Rotation,
 * stretching and line reflection calculate in long double and round to double once per coordinate
 * at the end. Nothing is stored between calls, so the results depend on the arguments alone, apart
 * from the number formatting.
 */
#include "topics/geometry/PolygonMapMath.h"

#include <cmath>
#include <numbers>

#include "platform/base/NumberText.h"

namespace kv {

namespace {

using Real = long double;

// The sine and cosine of an angle in degrees; whole multiples of 90 degrees
// give exact values, so a quarter turn lands on the axes.
void DegreeSinCos(double degrees, Real& s, Real& c) {
    // fmod keeps the sign, so the angle ends up between -360 and 360, both excluded; 450 becomes
    // 90.
    const Real turned = std::fmod(static_cast<Real>(degrees), 360.0L);
    const Real quarter = turned / 90.0L;
    if (quarter == std::nearbyint(quarter)) {
        static constexpr Real kSin[4] = {0, 1, 0, -1};
        static constexpr Real kCos[4] = {1, 0, -1, 0};
        // Brings negative quarters into 0..3, as % keeps the sign in C++: -90 degrees gives -1,
        // then 3, hence sine -1 and cosine 0.
        const int k = (static_cast<int>(quarter) % 4 + 4) % 4;
        s = kSin[k];
        c = kCos[k];
        return;
    }
    const Real radians = turned * std::numbers::pi_v<Real> / 180.0L;
    s = std::sin(radians);
    c = std::cos(radians);
}

// Here k is the cosine. Turning (2, 1) by 90 degrees about (1, 1) has dx = 1, dy = 0, s = 1 and k
// = 0, which gives (1, 2).
PolygonPoint Rotate(PolygonPoint c, double angle, PolygonPoint v) {
    Real s = 0, k = 1;
    DegreeSinCos(angle, s, k);
    const Real dx = static_cast<Real>(v.X) - c.X, dy = static_cast<Real>(v.Y) - c.Y;
    return {static_cast<double>(c.X + k * dx - s * dy), static_cast<double>(c.Y + s * dx + k * dy)};
}

// A negative factor puts the image on the other side of the centre. With centre (1, 1) and factor
// 2, (2, 3) goes to (3, 5).
PolygonPoint Stretch(PolygonPoint c, double factor, PolygonPoint v) {
    return {static_cast<double>(c.X + static_cast<Real>(factor) * (static_cast<Real>(v.X) - c.X)),
            static_cast<double>(c.Y + static_cast<Real>(factor) * (static_cast<Real>(v.Y) - c.Y))};
}

// The mirror image at the line through p1 and p2: twice the foot of the
// perpendicular minus the point.
PolygonPoint Reflect(PolygonPoint p1, PolygonPoint p2, PolygonPoint v) {
    const Real dx = static_cast<Real>(p2.X) - p1.X, dy = static_cast<Real>(p2.Y) - p1.Y;
    const Real length2 = dx * dx + dy * dy;
    // Without this test equal points would lead to a division by zero below.
    if (length2 == 0) return v;
    // t is the position of the foot along the line, 0 at p1 and 1 at p2. For the line through (0,
    // 0) and (1, 1) the point (2, 0) has t = 1, foot (1, 1) and image (0, 2).
    const Real t = ((static_cast<Real>(v.X) - p1.X) * dx + (static_cast<Real>(v.Y) - p1.Y) * dy) / length2;
    const Real fx = p1.X + t * dx, fy = p1.Y + t * dy;
    return {static_cast<double>(2 * fx - v.X), static_cast<double>(2 * fy - v.Y)};
}

}  // namespace

PolygonMeasures MeasurePolygon(std::span<const PolygonPoint> v) {
    PolygonMeasures m;
    const std::size_t n = v.size();
    // An empty polygon returns zeros; the index arithmetic and the mean below would otherwise
    // divide by zero.
    if (n == 0) return m;
    Real perimeter = 0, twiceArea = 0, sx = 0, sy = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const PolygonPoint& a = v[k];
        const PolygonPoint& next = v[(k + 1) % n];
        // n is added before the 1 is taken off because the index is unsigned and would wrap at k =
        // 0.
        const PolygonPoint& before = v[(k + n - 1) % n];
        perimeter += std::hypot(static_cast<Real>(next.X) - a.X, static_cast<Real>(next.Y) - a.Y);
        // Shoelace sum in the form x * (next y - previous y). For (0, 0), (4, 0), (0, 3) only the
        // second vertex contributes, 4 * (3 - 0) = 12, so the area is 6; in the opposite order it
        // is -6.
        twiceArea += static_cast<Real>(a.X) * (static_cast<Real>(next.Y) - before.Y);
        sx += a.X;
        sy += a.Y;
    }
    m.Perimeter = static_cast<double>(perimeter);
    m.Area = static_cast<double>(twiceArea / 2);
    m.Mean = {static_cast<double>(sx / static_cast<Real>(n)), static_cast<double>(sy / static_cast<Real>(n))};
    return m;
}

PolygonPoint RotatePolygonPoint(const PolygonMap& map, PolygonPoint v) { return Rotate(map.Point, map.Angle, v); }

PolygonPoint MapPolygonPoint(const PolygonMap& map, PolygonPoint v) {
    switch (map.Kind) {
    case kPolygonTranslation: return {v.X + map.Point.X, v.Y + map.Point.Y};
    case kPolygonPointReflection: return {2 * map.Centre.X - v.X, 2 * map.Centre.Y - v.Y};
    case kPolygonLineReflection: return Reflect(map.Point, map.Point2, v);
    case kPolygonStretching: return Stretch(map.Point, map.Factor, v);
    case kPolygonRotation: return Rotate(map.Point, map.Angle, v);
    // Both steps use the same centre, and the inner one is what RotatePolygonPoint returns for the
    // auxiliary line.
    case kPolygonSimilarity: return Stretch(map.Point, map.Factor, Rotate(map.Point, map.Angle, v));
    // Shearing is relative to the coordinate axes and reads no point of the map: factor 2 takes
    // (1, 3) to (7, 3).
    case kPolygonShearX: return {v.X + map.Factor * v.Y, v.Y};
    case kPolygonShearY: return {v.X, v.Y + map.Factor * v.X};
    default: return v;
    }
}

std::vector<PolygonPoint> MapPolygon(const PolygonMap& map, std::span<const PolygonPoint> vertices) {
    std::vector<PolygonPoint> image;
    image.reserve(vertices.size());
    for (const PolygonPoint& v : vertices) image.push_back(MapPolygonPoint(map, v));
    return image;
}

std::vector<std::vector<PolygonPoint>> MapPolygonChain(std::span<const PolygonMap> maps,
                                                       std::span<const PolygonPoint> vertices) {
    std::vector<std::vector<PolygonPoint>> images;
    images.reserve(maps.size());
    for (const PolygonMap& map : maps) {
        // The span looks into the last image, which MapPolygon has finished reading before
        // push_back can move anything. A shift by (1, 0) followed by a reflection at the origin
        // takes (2, 1) to (3, 1) and then to (-3, -1).
        const std::span<const PolygonPoint> source = images.empty() ? vertices : std::span(images.back());
        images.push_back(MapPolygon(map, source));
    }
    return images;
}

QString PolygonPointText(PolygonPoint p) {
    return QStringLiteral("(") + FloatToStrF(p.X, ffFixed, 10, 2) + QStringLiteral(" ; ") +
           FloatToStrF(p.Y, ffFixed, 10, 2) + QStringLiteral(")");
}

std::array<QString, 3> GroupedPolygonPointTexts(std::span<const PolygonPoint> points) {
    std::array<QString, 3> groups{};
    // The limit of 12 keeps k / 4 within the three groups; further points are dropped.
    for (std::size_t k = 0; k < points.size() && k < kPolygonMaxVertices; ++k)
        groups[k / 4] += QStringLiteral("  ") + PolygonPointText(points[k]);
    return groups;
}

QString PolygonPointLine(std::span<const PolygonPoint> points) {
    QString line;
    for (const PolygonPoint& p : points) line += QStringLiteral("  ") + PolygonPointText(p);
    return line;
}

}  // namespace kv
