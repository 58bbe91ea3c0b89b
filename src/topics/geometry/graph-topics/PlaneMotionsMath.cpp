/*
 * Computes the motions without drawing: slider positions become parameters, and MotionImage
 * applies these and the defining points to one vertex at a time. Several maps take their centre,
 * factor or mirror line from shared module variables, which are written just before the map is
 * called, so the order of those steps matters and a call overwrites earlier values. The preset
 * vertices and the value texts of the panel are made here too.
 */
#include "topics/geometry/graph-topics/PlaneMotionsMath.h"

#include <cmath>

#include "core/formula/FormulaEngine.h"
#include "core/formula/FormulaText.h"
#include "graph2d/painters/IllustrationRoutines.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

// Stands for the slope of a vertical line. It is compared for exact equality, so it must be the
// same value in MotionSlope and MotionLinesParallel.
constexpr long double kSteepSlope = 10000;
constexpr long double kPi = 3.14159265358979323846L;

// StretchedX and StretchedY receive just the point; centre and factor reach them through the
// shared variables, which must be set first.
MotionPoint Stretched(MotionPoint centre, long double k, MotionPoint p) {
    PolygonCentreX = static_cast<double>(centre.x);
    PolygonCentreY = static_cast<double>(centre.y);
    PolygonMapFactor = static_cast<double>(k);
    const auto x = static_cast<double>(p.x), y = static_cast<double>(p.y);
    return {StretchedX(x, y), StretchedY(x, y)};
}

}  // namespace

// Defining points come first in the topic's list, so this number is also the index of the first
// vertex. The panel adds it to the vertex count to get PointCount.
int MotionReferenceCount(PlaneMotion motion) {
    switch (motion) {
        case PlaneMotion::ParallelStretching: return 4;
        case PlaneMotion::LineReflection: return 2;
        case PlaneMotion::Translation:
        case PlaneMotion::TranslationStretching: return 0;
        default: return 1;
    }
}

QString MotionReferenceLabel(PlaneMotion motion, int k) {
    switch (motion) {
        case PlaneMotion::Rotation:
        case PlaneMotion::Similarity: return QStringLiteral("RP");
        case PlaneMotion::PointReflection:
        case PlaneMotion::CentralStretching: return QStringLiteral("IP");
        case PlaneMotion::ParallelStretching:
        case PlaneMotion::LineReflection: return QStringLiteral("IP") + IntToStr(k);
        default: return {};
    }
}

// One slider serves several quantities: the first is an angle in whole degrees for the rotation
// and the similarity, but hundredths otherwise, so 150 means 1.5. Parameters a motion does not use
// keep their neutral values, no shift and a factor of 1.
MotionParameters MotionParametersOf(PlaneMotion motion, const MotionPositions& s) {
    MotionParameters p;
    switch (motion) {
        case PlaneMotion::ParallelStretching:
        case PlaneMotion::CentralStretching: p.k = s.first / 100.0L; break;
        case PlaneMotion::Rotation: p.phi = s.first; break;
        case PlaneMotion::Similarity:
            p.phi = s.first;
            p.k = s.second / 100.0L;
            break;
        case PlaneMotion::Translation:
            p.dx = s.first / 100.0L;
            p.dy = s.second / 100.0L;
            break;
        case PlaneMotion::TranslationStretching:
            p.dx = s.first / 100.0L;
            p.dy = s.second / 100.0L;
            p.k = s.third / 100.0L;
            break;
        default: break;
    }
    return p;
}

long double MotionSlope(MotionPoint a, MotionPoint b) {
    return a.x == b.x ? kSteepSlope : (b.y - a.y) / (b.x - a.x);
}

bool MotionLinesParallel(long double m1, long double m2) {
    // With exactly one steep line the two cannot be parallel.
    if ((m1 == kSteepSlope) != (m2 == kSteepSlope)) return false;
    // The tolerance widens with the steepness of the first line, since slopes grow quickly near
    // the vertical. Slopes 0.5 and 0.505 count as parallel (0.005 < 0.01), 2 and 2.1 do not (0.1
    // >= 0.05), and 25 and 28 do (3 < 5). Equal slopes pass in any band.
    const long double a = std::fabs(m1), d = std::fabs(m1 - m2);
    return (a < 1 && d < 0.01L) || (a >= 1 && d < 0.05L) || (a >= 20 && d < 5);
}

MotionPoint RotatedPoint(MotionPoint c, long double phi, MotionPoint v) {
    long double r = std::sqrt((v.x - c.x) * (v.x - c.x) + (v.y - c.y) * (v.y - c.y));
    // Keeps the division below from being 0 / 0 when the vertex lies on the centre.
    if (r == 0) r = 1e-9L;
    long double alpha = ClampedArcCos((v.x - c.x) / r) * 180 / kPi;
    // The arc cosine yields 0 to 180 degrees, so points below the centre need the sign. About the
    // origin, (0, -2) has alpha = -90, and turning it by 90 gives beta = 0 and the image (2, 0).
    if (v.y <= c.y) alpha = -alpha;
    const long double beta = alpha + phi;
    return {c.x + r * std::cos(kPi * beta / 180), c.y + r * std::sin(kPi * beta / 180)};
}

MotionPoint MotionImage(PlaneMotion motion, const std::vector<MotionPoint>& refs, const MotionParameters& p,
                        MotionPoint v) {
    // A defining point that is not in the list is taken as the origin.
    const auto ref = [&refs](std::size_t i) { return i < refs.size() ? refs[i] : MotionPoint{}; };
    const MotionPoint c = ref(0);
    switch (motion) {
        case PlaneMotion::ParallelStretching: {
            const long double m1 = MotionSlope(ref(0), ref(1)), m2 = MotionSlope(ref(2), ref(3));
            PolygonMapFactor = static_cast<double>(p.k);
            // The vertex is split into a part along slope m1, which stays, and a part along slope
            // m2, which is multiplied by k. With m1 = 0, m2 = 1 and k = 2, (3, 1) is (2, 0) + (1,
            // 1) and maps to (4, 2). Position does not enter, just the slopes, so the origin is
            // the fixed point. Equal slopes would divide by zero; PaintPlaneMotions stops before
            // that.
            const long double d = m2 - m1;
            return {v.x * (m2 - p.k * m1) / d + v.y * (p.k - 1) / d,
                    v.x * m1 * m2 * (1 - p.k) / d + v.y * (p.k * m2 - m1) / d};
        }
        case PlaneMotion::Rotation:
            PolygonCentreX = static_cast<double>(c.x);
            PolygonCentreY = static_cast<double>(c.y);
            return RotatedPoint(c, p.phi, v);
        case PlaneMotion::Similarity: return Stretched(c, p.k, RotatedPoint(c, p.phi, v));
        case PlaneMotion::PointReflection: {
            PolygonCentreX = static_cast<double>(c.x);
            PolygonCentreY = static_cast<double>(c.y);
            const auto x = static_cast<double>(v.x), y = static_cast<double>(v.y);
            return {PointReflectedX(x, y), PointReflectedY(x, y)};
        }
        case PlaneMotion::LineReflection: {
            const MotionPoint b = ref(1);
            const auto x = static_cast<double>(v.x), y = static_cast<double>(v.y);
            // The reflection nudges a steep line's first x; each coordinate
            // starts from the line as given.
            const auto setLine = [&] {
                IllustrationLineX1 = static_cast<double>(c.x);
                IllustrationLineY1 = static_cast<double>(c.y);
                IllustrationLineX2 = static_cast<double>(b.x);
                IllustrationLineY2 = static_cast<double>(b.y);
            };
            setLine();
            const double rx = LineReflectedX(x, y);
            setLine();
            const double ry = LineReflectedY(x, y);
            return {rx, ry};
        }
        case PlaneMotion::Translation: return {v.x + p.dx, v.y + p.dy};
        case PlaneMotion::TranslationStretching: return Stretched(c, p.k, {v.x + p.dx, v.y + p.dy});
        case PlaneMotion::CentralStretching: return Stretched(c, p.k, v);
    }
    return v;
}

std::vector<MotionPoint> MotionVertexList(int n) {
    std::vector<MotionPoint> v = {{2, 6}, {2, 2}, {8, 2}};
    if (n == 4) v.push_back({8, 6});
    if (n == 5) {
        v.push_back({8, 8});
        v.push_back({2, 8});
    }
    if (n >= 6) {
        v.push_back({8, 8});
        // The top side is filled leftwards in steps of 1: n = 6 adds (7, 8) and (6, 8) after (8,
        // 8), and n = 10 ends at (2, 8).
        for (int k = 5; k <= n; ++k) v.push_back({12.0L - k, 8});
    }
    return v;
}

QString MotionAngleText(int position) { return IntToStr(position) + QStringLiteral(" \u00b0"); }

QString MotionHundredthsText(int position) { return FixedText(position / 100.0L, 10, 2); }

}  // namespace kv
