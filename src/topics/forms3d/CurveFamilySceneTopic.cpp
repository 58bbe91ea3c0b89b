// What the 3D window asks of the topic 3D - Curve families of parametric
// curves (gCurveFamilies3DWindow) beyond the scene of kind 102, which the parametric
// curves' record builds for it: the panel offers "Rel. rotation" and shows
// no stretch bar, since the family is drawn at one size.
#include "topics/forms3d/CurveFamilies3DWindow.h"
#include "view3d/window/SceneTopicRecord.h"

namespace kv {

extern const SceneTopicRecord kCurveFamilyScene{
    .Name = "3D - Curve families of parametric curves (Form221)",
    .Places = {.Layout = 45},
    .OffersRelativeRotation = [] { return gCurveFamilies3DWindow != nullptr; },
    .PanelLayout = [] { return PanelRequestOf(gCurveFamilies3DWindow ? ScenePanelLayout::NoStretchBars : ScenePanelLayout::Design); },
};
const SceneTopicRegistration kCurveFamilySceneRegistration{kCurveFamilyScene};

}  // namespace kv
