#include "construction3d/Construction3DEntry.h"

#include "construction3d/ObjectWindows3D.h"
#include "platform/base/Error.h"
#include "platform/ui/Form.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/window/View3DWindow.h"

namespace kv {

void OpenConstruction3D() {
    try {
        LoadGraph3DSettings(Graph3DSection(kSceneObjects), Graph3DTopicKeys({}, false, false, false));
    } catch (const ConvertError&) {
        // A damaged settings section: the 3D window's usual colours.
        Graph3DScaleColor = 0xC0C0C0;
        Graph3DBackColor1 = 0xFF8000;
        Graph3DBackColor2 = 0;
        Graph3DFrameColor = 0x808000;
        Graph3DTextColor = 0xFFFFFF;
        Graph3DShowCoordAxes = 1;
        Graph3DFrameStyle = 0;
    }
    Graph3DFrameOn = Graph3DFrameStyle != 0 ? 1 : 0;
    AxisLabelRange = 2.0;
    SceneScaleBase = 1.0;
    SceneScale = 1.0;
    AxisExtent = 2.0;
    SceneKind = kSceneObjects;
    CreateFormIfNeeded(gView3DWindow);
    ShowFormModal(gView3DWindow, 1);
}

}  // namespace kv
