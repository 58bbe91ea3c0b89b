// The stretching, the similarity transformation and the two shearings.
#include "objects2d/transform/AffineMaps.h"

#include <cmath>

#include "objects2d/transform/Rotation.h"

namespace kv {

namespace {

// Px + |Px - x|*k on the far side of P from x: x' - Px = (x - Px)*k.
double Stretch(double centre, double x, double k) {
    // The signed distance is rounded to double before the product is taken in long double, so its
    // order of rounding is part of the result. With centre 2, x 5 and k 2, d is -3, far is 6 and
    // the result 8; with k -1, far is -3 and the point lands at -1, across the centre.
    const double d = static_cast<double>(static_cast<long double>(centre) - x);
    const long double far = static_cast<long double>(std::fabs(d)) * k;
    return static_cast<double>(centre > x ? centre - far : centre + far);
}

}  // namespace

double StretchMapX(const AffineMap& map, double x, double y) {
    (void)y;
    return Stretch(map.Px, x, map.K);
}

double StretchMapY(const AffineMap& map, double x, double y) {
    (void)x;
    return Stretch(map.Py, y, map.K);
}

double ShearMapX(const AffineMap& map, double x, double y) {
    // The sum is formed in long double and rounded once: m = 2 takes (1, 3) to x = 7.
    return static_cast<double>(static_cast<long double>(x) + static_cast<long double>(map.M) * y);
}

double ShearMapY(const AffineMap& map, double x, double y) {
    return static_cast<double>(static_cast<long double>(y) + static_cast<long double>(map.M) * x);
}

double KeepCoordinate(double coordinate) { return coordinate; }

void SimilarityTurn(const AffineMap& map, double& x, double& y) {
    RotationParameters turn;
    turn.Px = map.Px;
    turn.Py = map.Py;
    turn.Alpha = map.Alpha;
    RotatePoint(turn, x, y);
}

void StretchPoint(const AffineMap& map, double& x, double& y) {
    const double sx = StretchMapX(map, x, y), sy = StretchMapY(map, x, y);
    x = sx;
    y = sy;
}

void MapPoint(const AffineMap& map, double& x, double& y, double* turnedX, double* turnedY) {
    switch (map.Operation) {
    case AffineOperation::Stretching: StretchPoint(map, x, y); return;
    case AffineOperation::Similarity:
        // The turn works in place, so x and y hold the turned point when it is handed out, and the
        // stretching then starts from it. About P = (0, 0) with 180 degrees and k = 2, (1, 0) is
        // turned to (-1, 0) and ends at (-2, 0), apart from rounding.
        SimilarityTurn(map, x, y);
        if (turnedX) *turnedX = x;
        if (turnedY) *turnedY = y;
        StretchPoint(map, x, y);
        return;
    case AffineOperation::ShearingX: {
        const double sx = ShearMapX(map, x, y);
        y = KeepCoordinate(y);
        x = sx;
        return;
    }
    case AffineOperation::ShearingY: {
        const double sy = ShearMapY(map, x, y);
        x = KeepCoordinate(x);
        y = sy;
        return;
    }
    }
}

QString AffineMapRefusal(const AffineMap& map) {
    switch (map.Operation) {
    case AffineOperation::Stretching:
        // Only 0 is refused, since it would collapse the figure onto P. Negative factors pass and
        // put the image on the other side of P.
        return map.K == 0 ? QStringLiteral("stretching factor") : QString();
    case AffineOperation::Similarity:
        // The angle is tested before the factor, so when both are bad the angle is the one named.
        // Both 360 and -360 are still accepted.
        if (std::fabs(map.Alpha) == 0 || std::fabs(map.Alpha) > 360) return QStringLiteral("absolute rotation angle");
        return map.K == 0 ? QStringLiteral("real stretching factor") : QString();
    case AffineOperation::ShearingX:
    case AffineOperation::ShearingY:
        return map.M == 0 ? QStringLiteral("real shearing factor") : QString();
    }
    return QString();
}

// The recorded number is the enumerator's own value, so renumbering AffineOperation would change
// what images store.
std::uint8_t OperationNumberOf(const AffineMap& map) { return static_cast<std::uint8_t>(map.Operation); }

QString OperationCodeOf(const AffineMap& map) {
    switch (map.Operation) {
    case AffineOperation::Stretching: return QStringLiteral("S");
    case AffineOperation::Similarity: return QStringLiteral("DS");
    case AffineOperation::ShearingX: return QStringLiteral("SX");
    case AffineOperation::ShearingY: return QStringLiteral("SY");
    }
    return QString();
}

}  // namespace kv
