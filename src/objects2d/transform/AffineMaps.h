// The four affine maps of the plane construction that change an object's
// size or shape: the stretching from a centre P by a factor k, the
// similarity transformation (the turn about P by an angle, then the
// stretching from P by k), and the shearings along the x axis
// (x' = x + m*y) and along the y axis (y' = y + m*x). One map with its
// parameters, its point functions, the test that refuses its parameters,
// and the operation number and code its images record.
#pragma once
#include <QString>
#include <cstdint>

namespace kv {

enum class AffineOperation : std::uint8_t { Stretching = 5, Similarity = 6, ShearingX = 7, ShearingY = 8 };

struct AffineMap {
    AffineOperation Operation = AffineOperation::Stretching;
    double Px = 0;         // the centre P (stretching, similarity)
    double Py = 0;
    double K = 1;          // the stretching factor (stretching, similarity)
    double Alpha = 0;      // the turn in degrees (similarity)
    double M = 0;          // the shearing factor (shearings)
    QString Text;          // label of the centre (stretching, similarity)
    bool MarkCentre = false;
};

// The stretching from P by k of one coordinate: Px + (x - Px)*k, computed
// from the distance |Px - x| taken as a double.
double StretchMapX(const AffineMap& map, double x, double y);
double StretchMapY(const AffineMap& map, double x, double y);
// The shearings: x + m*y, y + m*x; the other coordinate stays.
double ShearMapX(const AffineMap& map, double x, double y);
double ShearMapY(const AffineMap& map, double x, double y);
double KeepCoordinate(double coordinate);

// The similarity's first step: the turn of (x, y) about P by alpha, as the
// rotation turns a point.
void SimilarityTurn(const AffineMap& map, double& x, double& y);
// The stretching of (x, y) from P by k, both coordinates from the old ones.
void StretchPoint(const AffineMap& map, double& x, double& y);

// The whole map of one point. Under the similarity the point after the turn
// alone is left in *turnedX / *turnedY when they are given.
void MapPoint(const AffineMap& map, double& x, double& y, double* turnedX = nullptr, double* turnedY = nullptr);

// The argument of catalogue message 176 for parameters the map refuses
// (a factor 0, an angle 0 or beyond 360 in size), or empty.
QString AffineMapRefusal(const AffineMap& map);

// What the images record: the operation number 5 .. 8 and "S", "DS", "SX", "SY".
std::uint8_t OperationNumberOf(const AffineMap& map);
QString OperationCodeOf(const AffineMap& map);

}  // namespace kv
