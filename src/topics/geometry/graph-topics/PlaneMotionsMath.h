// The eight motions of the topic "Motions in the plane": their defining
// points, the parameters their scroll bars set, the images of the polygon's
// vertices, the test that ends a parallel stretching between parallel lines,
// and the points the panel presets.
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

namespace kv {

// In the order the figure's sections run.
enum class PlaneMotion : std::uint8_t {
    ParallelStretching,
    Rotation,
    Similarity,
    PointReflection,
    LineReflection,
    Translation,
    TranslationStretching,
    CentralStretching,
};

struct MotionPoint {
    long double x = 0, y = 0;
};

// The number of defining points before the vertices (0, 1, 2 or 4).
int MotionReferenceCount(PlaneMotion motion);
// The labels of the defining points: "RP", "IP", "IP1" .. "IP4"; empty for
// the translations.
QString MotionReferenceLabel(PlaneMotion motion, int k);

// The scroll bar positions: Scr_Winkel, Scr_Verschieb, Scr_Streck.
struct MotionPositions {
    int first = 90, second = 150, third = 150;
};

// The parameters of a motion: the angle in degrees, the shifts and the factor.
struct MotionParameters {
    long double phi = 0, dx = 0, dy = 0, k = 1;
};
MotionParameters MotionParametersOf(PlaneMotion motion, const MotionPositions& positions);

// The slope of the line through two points, 10000 where their x are equal.
long double MotionSlope(MotionPoint a, MotionPoint b);

// Whether the two lines of a parallel stretching (slopes m1, m2) are too
// nearly parallel to map anything.
bool MotionLinesParallel(long double m1, long double m2);

// The image of the vertex (x, y) under the motion with the defining points
// refs (P1 .. P4 as far as the motion has them). Sets the module variables
// the point maps read (centre, factor, mirror line) on the way.
MotionPoint MotionImage(PlaneMotion motion, const std::vector<MotionPoint>& refs, const MotionParameters& p,
                        MotionPoint vertex);
// The rotation of the vertex about the centre by phi degrees, the radius
// 1E-9 where the vertex lies on the centre.
MotionPoint RotatedPoint(MotionPoint centre, long double phi, MotionPoint vertex);

// The preset vertices V(n): (2, 6), (2, 2), (8, 2), then (8, 6) for n = 4,
// (8, 8), (2, 8) for n = 5 and (8, 8), (7, 8), ... for n >= 6.
std::vector<MotionPoint> MotionVertexList(int n);

// The value texts of the panel: the angle as "90 °", a position / 100 with
// two decimals.
QString MotionAngleText(int position);
QString MotionHundredthsText(int position);

}  // namespace kv
