// The window's own scene of the rotation paraboloid (scene kind 114), which
// the main window's menu opens: its help page and its bars that keep their
// start while the window opens. Frame and axes are all it builds.
#include "view3d/state/Scene3DState.h"
#include "view3d/window/SceneTopicRecord.h"

namespace kv {

namespace {

constexpr TSceneKind kKinds[] = {kSceneRotationParaboloid};

}  // namespace

extern const SceneTopicRecord kRotationParaboloidScene{
    .Name = "3D - Rotation paraboloid",
    .Places = {.Help = 70},
    .Kinds = kKinds,
    .HelpContext = [] { return SceneKind == kSceneRotationParaboloid ? 30061 : 0; },
    .QuietWhileOpening = [](int) { return true; },
};
const SceneTopicRegistration kRotationParaboloidSceneRegistration{kRotationParaboloidScene};

}  // namespace kv
