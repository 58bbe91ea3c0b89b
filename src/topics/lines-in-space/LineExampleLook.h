// The fixed look the examples of the line dialogs (a second line, a line
// beside a plane) give the 3D window.
#pragma once

#include "platform/gfx/Color.h"

namespace kv {

// White objects and text on the blue background, the red-filled three-face
// frame with coordinate axes and hatched planes; scaling and the function
// term switched on where `scalingAndTerm`, the scale in `scaleColour`.
void SetLineExampleLook(bool scalingAndTerm, TColor scaleColour);

}  // namespace kv
