// The lattice of an explicit surface z = f(x,y), or z = f(p,x,y) with the
// parameter p, on a square grid: each grid edge is cut where the surface
// leaves the coordinate cube (or, in segment mode, the segment box). Points
// where f cannot be evaluated are left out with the edges that touch them.
#pragma once
#include <QString>
#include <optional>

#include "view3d/engine/EngineSetup.h"

namespace kv {

// What the builders are given: the topic's formulas and range, as its Graph
// command read them, and the positions of the 3D window's bars at build time.
struct ExplicitSurfaceInput {
    QString Formula;               // z = f(x,y) of the first surface, as typed
    QString Formula2;              // the second surface of "Show 2 surfaces"
    double Range = 0;              // "Coordinate range:"
    bool ShowSegment = false;      // "Show segment": the surface cut to the segment box
    bool ParameterMode = false;    // the formula is z = f(p,x,y)
    int StretchPosition = 100;     // range stretch scroll bar, position / 100
    int ParameterPosition = 0;     // parameter scroll bar: p = position * step + start
};

// What a build did, for the window's caption and its messages.
struct ExplicitSurfaceOutcome {
    QString Caption;               // the picture window's caption
    int Segments = 0;              // segments written (the array holds one more)
    int GridPoints = 0;            // grid values evaluated
    int UndefinedPoints = 0;       // of those, values that could not be evaluated or are not finite
    // The term the grid was evaluated from: the formula trimmed, in parameter
    // mode with p and pi put in as numbers; none when no grid was walked.
    std::optional<QString> Term;
    // No grid value could be used: the surface is undefined everywhere.
    bool UndefinedEverywhere() const { return GridPoints > 0 && UndefinedPoints == GridPoints; }
    // Nothing to draw: undefined everywhere or entirely outside the cube.
    bool Empty() const { return Segments == 0; }
};

// Each builds one surface into its array.
ExplicitSurfaceOutcome BuildExplicitSurfaceCoarse(const ScenePicture& PaintBox, const ExplicitSurfaceInput& Input);
ExplicitSurfaceOutcome BuildSecondExplicitSurfaceCoarse(const ScenePicture& PaintBox,
                                                        const ExplicitSurfaceInput& Input);
ExplicitSurfaceOutcome BuildExplicitSurfaceMedium(const ScenePicture& PaintBox, const ExplicitSurfaceInput& Input);
ExplicitSurfaceOutcome BuildSecondExplicitSurfaceMedium(const ScenePicture& PaintBox,
                                                        const ExplicitSurfaceInput& Input);
ExplicitSurfaceOutcome BuildExplicitSurfaceFine(const ScenePicture& PaintBox, const ExplicitSurfaceInput& Input);

// The box of the segment as 12 edges in SurfaceFrameSegments (length 17),
// from the copies the last surface build left.
void BuildSurfaceSegmentFrame(const ScenePicture& PaintBox);

}  // namespace kv
