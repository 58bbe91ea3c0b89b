// The auxiliary construction that shows how a circle came from its source
// circle by one of the eight transformations: connecting lines, arcs about
// the centre of a rotation, the reflection line, the tangents from the centre
// of a stretching. Planning computes the figure and the two points on each
// circle (stored in both records, where the labels and the property analysis
// read them); drawing puts the figure on the object layer.
#pragma once
#include <cstdint>
#include <vector>

#include "graph2d/draw/Primitives.h"

namespace kv {

class Canvas;

// The source circle O, the image I and the transformation's parameters, as
// the image's record holds them.
struct CircleTransform {
    std::uint8_t Operation = 0;   // 1 translation .. 8 shearing along y
    WorldPoint SourceCentre;
    long double SourceRadius = 0;
    WorldPoint ImageCentre;
    long double ImageRadius = 0;
    long double TranslationX = 0, TranslationY = 0;   // 1, 7, 8
    WorldPoint RotationCentre;                        // 2
    long double RotationAngle = 0;                    // 2, 6: degrees
    WorldPoint ReflectionCentre;                      // 3
    WorldPoint MirrorPoint1, MirrorPoint2;            // 4
    WorldPoint StretchCentre;                         // 5
    WorldPoint SimilarityCentre;                      // 6
    long double StretchFactor = 0;                    // 5, 6
    WorldPoint RotatedCentre;                         // 6: O's centre turned, not yet scaled
};

// One drawing step of the construction, in the auxiliary pen unless said.
struct ConstructionStep {
    enum class Kind : std::uint8_t {
        Line,             // from a to b
        Arc,              // about centre with radius, counter-clockwise from the ray to a to the ray to b
        Circle,           // about centre with radius
        ReflectionLine,   // through a and b, in the reflection pen
    };
    Kind kind = Kind::Line;
    WorldPoint a, b;
    WorldPoint centre;
    long double radius = 0;
    bool ringAtA = false;   // a reference ring at a (after the move, or after the arc)
    bool ringAtB = false;   // a reference ring at b (after the line, or after the arc)
};

struct CircleConstruction {
    std::vector<ConstructionStep> steps;   // in drawing order
    bool sourcePointsSet = false;          // the stretching leaves the source's points alone
    WorldPoint sourceTP1, sourceTP2;       // written into O when sourcePointsSet
    WorldPoint imageTP1, imageTP2;         // written into I
};

// The construction of an Operation of 1 to 8; any other value gives no steps
// and leaves both circles' points alone.
CircleConstruction PlanCircleConstruction(const CircleTransform& t);
// True when the plan writes the image's points (Operation 1 to 8).
bool ConstructionSetsImagePoints(std::uint8_t operation);

// Draws the steps: the brush clear, the auxiliary pen (the reflection pen for
// a reflection line), reference rings when ReferencePointsOption is set.
void DrawCircleConstruction(Canvas& canvas, const CircleConstruction& plan);

}  // namespace kv
