/*
 * Writes one fixed set of colours, frame and axis switches into the shared 3D settings, so a
 * caller must run it before the 3D window draws. A false scalingAndTerm leaves both switches as
 * they were instead of clearing them.
 */
#include "topics/lines-in-space/LineExampleLook.h"

#include "core/settings/StartupSettings.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {

void SetLineExampleLook(bool scalingAndTerm, TColor scaleColour) {
    if (scalingAndTerm) {
        Graph3DShowScaling = 1;
        Graph3DShowFunctionTerm = 1;
    }
    Graph3DScaleColor = scaleColour;
    // Colours are blue-green-red: 0xFF8000 is full blue with half green.
    if (HighColourDisplay) {
        Graph3DBackColor1 = 0xFF8000;
        Graph3DBackColor2 = 0;
    } else {
        Graph3DBackColor1 = Graph3DBackColor2 = 0x800000;
    }
    Graph3DObjectColor1 = Graph3DObjectColor2 = Graph3DObjectColor3 = Graph3DObjectColor4 = 0xFFFFFF;
    Graph3DFrameFillColor = 0x0000FF;
    Graph3DFrameColor = 0;
    Graph3DFrameColor2 = 0;
    Graph3DTextColor = 0xFFFFFF;
    Graph3DPlaneHatched = 1;
    Graph3DFrameOn = 1;
    Graph3DShowMainAxes = 0;
    Graph3DShowCoordAxes = 1;
    Graph3DFrameStyle = 3;
}

}  // namespace kv
