/*
 * Fills the shared 3D colour and frame settings for a plane scene: the stored section is loaded
 * first, then either the fixed set overwrites it or the frame switch is derived from the loaded
 * style.
 */
#include "topics/planes/PlaneSceneColours.h"

#include "core/settings/StartupSettings.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Window3DState.h"

namespace kv {

void SetPlaneSceneBackground() {
    if (HighColourDisplay) {
        // Blue is the high byte and red the low one: 0xFF8000 is blue 255, green 128, red 0.
        Graph3DBackColor1 = 0xFF8000;
        Graph3DBackColor2 = 0;
    } else {
        Graph3DBackColor1 = Graph3DBackColor2 = 0x800000;
    }
}

void LoadPlaneSceneColours(const QString& section, const QStringList& furtherKeys, bool blackBackground,
                           bool greySecondObject) {
    const bool fixed = Graph3DFixedColors != 0;
    const bool keep = Graph3DKeepLayout != 0;
    // Loading must come first, or stored values could replace the fixed colours set below.
    LoadGraph3DSettings(section, Graph3DTopicKeys(furtherKeys, true, fixed, keep));
    if (fixed) {
        Graph3DFillLineColor = 0;
        Graph3DScaleColor = 0xC0C0C0;
        if (blackBackground) Graph3DBackColor1 = Graph3DBackColor2 = 0;
        else SetPlaneSceneBackground();
        Graph3DObjectColor1 = 0xFFFFFF;
        Graph3DObjectColor2 = greySecondObject ? 0xC0C0C0 : 0xFFFFFF;
        if (greySecondObject) Graph3DObjectColor3 = 0xFFFFFF;
        Graph3DFrameFillColor = 0x0000FF;
        Graph3DFrameColor = 0;
        Graph3DFrameColor2 = 0;
        Graph3DTextColor = 0xFFFFFF;
        Graph3DPlaneHatched = 1;
        if (!keep) {
            Graph3DFrameOn = 1;
            Graph3DShowMainAxes = 0;
            Graph3DShowCoordAxes = 1;
            Graph3DFrameStyle = 3;
        }
    }
    // Fixed colours without a kept layout have already switched the frame on above, so only the
    // loaded style is judged here.
    if (!fixed && !keep) Graph3DFrameOn = Graph3DFrameStyle != 0 ? 1 : 0;
}

}  // namespace kv
