// The engine state shared by builders, transformations and renderers, the
// three transformations the 3D window applies to whole arrays, and the two
// clamped pen moves through which every 3D renderer draws.
#pragma once
#include <array>
#include <cstdint>

#include "view3d/engine/Segment3D.h"

namespace kv {

class Canvas;

// Sine or cosine of the rotation steps, indexed -50 .. 50: entry i belongs to
// the angle 2 * i / RotationStep3D degrees.
class RotationTable {
public:
    static constexpr int kLow = -50, kHigh = 50;
    double& operator[](int i) { return values_[static_cast<std::size_t>(i - kLow)]; }
    double operator[](int i) const { return values_[static_cast<std::size_t>(i - kLow)]; }
    void Clear() { values_.fill(0); }

private:
    std::array<double, kHigh - kLow + 1> values_{};
};

inline constinit std::int32_t SegmentCount = 0;        // element the next AppendSegment writes; builders only
inline constinit double WorldFactor = 0;               // 80.0, set by every builder, which scales its array by it
inline constinit double ViewDistance = 0;              // perspective distance D = 1000.0, set by every builder
inline constinit std::int32_t ScreenCentreX = 0;       // pixel of the projection centre (the picture's middle)
inline constinit std::int32_t ScreenCentreY = 0;
inline constinit RotationTable SinTable{};             // rebuilt by every builder from RotationStep3D
inline constinit RotationTable CosTable{};
inline constinit long double ZoomSteps = 0;            // net count of enlarging scalings, whole numbers
inline constinit double TranslateTotalX = 0;           // running totals of the translations of the scene
inline constinit double TranslateTotalY = 0;
inline constinit double TranslateTotalZ = 0;           // kept strictly between -2500 and 2500

// Writes the six coordinates into element SegmentCount and counts it. No
// bound is checked: the builder has sized the array.
void AppendSegment(SegmentSpan Segments, double X1, double Y1, double Z1, double X2, double Y2, double Z2);

// Multiplies elements 0..size-2 about the origin; counts the enlargements in
// ZoomSteps and stops enlarging at 500 of them.
void ScaleSegments(SegmentSpan Segments, double Factor);
// Adds (DX, DY, DZ) to both ends of elements 0..size-2; a z move that would
// take TranslateTotalZ to +-2500 is dropped.
void TranslateSegments(SegmentSpan Segments, int DX, int DY, int DZ);
// Turns elements 0..size-2 about the origin, first about z, then x, then y,
// each by its step of the rotation tables (-50..50; 0 leaves that turn out).
void RotateSegments(SegmentSpan Segments, int StepX, int StepY, int StepZ);

// The pen moved or drawn to (X, Y), each clamped to +-2147483647 and rounded
// halves to even.
void MoveToClamped(Canvas& Canvas, long double X, long double Y);
void LineToClamped(Canvas& Canvas, long double X, long double Y);

}  // namespace kv
