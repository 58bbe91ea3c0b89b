// What the parametric curves window hands the 3D window: its Graph command
// reads its controls into this snapshot before it opens the window, and the
// topic's scene record builds and lays out the scene from it.
#pragma once
#include <QString>

#include "view3d/builders/ParamCurves.h"

namespace kv {

struct ParamCurveScene {
    // The formulas, the coordinate range and the bounds of k; the 3D window
    // puts in the positions of its bars when it builds.
    ParamCurveInput Curve;
    bool PlainMode = false;   // "x = f(k)" is chosen (the other mode: ParameterMode)
    // The parameter p: "Parameter from p =" as typed without blanks, and the
    // numbers of "Step width:", "from" and "to p =" (read in the parameter mode only).
    QString ParameterFromText;
    double ParameterStep = 0, ParameterFrom = 0, ParameterTo = 0;
};

inline constinit ParamCurveScene ParamCurveSceneInput{};

}  // namespace kv
