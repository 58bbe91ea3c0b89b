// What the 3D window asks of the topic 3D - Curve families of parametric
// curves (Form221) beyond the scene of kind 102, which the parametric
// curves' record builds for it: the panel offers "Rel. rotation".
#include "topics/forms3d/Unit221.h"
#include "view3d/window/SceneTopicRecord.h"

namespace kv {

extern const SceneTopicRecord kCurveFamilyScene{
    .Name = "3D - Curve families of parametric curves (Form221)",
    .OffersRelativeRotation = [] { return Form221 != nullptr; },
};
const SceneTopicRegistration kCurveFamilySceneRegistration{kCurveFamilyScene};

}  // namespace kv
