// What the explicit surfaces window hands the 3D window: its Graph command
// reads its controls into this snapshot before it opens the window, and the
// topic's scene record builds and lays out the scene from it.
#pragma once
#include <QString>

#include "view3d/builders/ExplicitSurface.h"

namespace kv {

struct ExplicitSurfaceScene {
    // The formulas, the coordinate range and the modes; the 3D window puts in
    // the positions of its bars when it builds.
    ExplicitSurfaceInput Surface;
    bool MarkSegment = false;    // "Mark segment"
    bool SegmentFrame = false;   // "Segment with frame"
    // The parameter p of z = f(p,x,y): "Parameter from p =" as typed without
    // blanks, and the numbers of "Step width:", "from" and "to p =" (read in
    // the parameter mode only).
    QString ParameterFromText;
    double ParameterStep = 0, ParameterFrom = 0, ParameterTo = 0;
};

inline constinit ExplicitSurfaceScene ExplicitSurfaceSceneInput{};

}  // namespace kv
