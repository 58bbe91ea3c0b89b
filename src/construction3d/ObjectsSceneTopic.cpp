// What the 3D window asks of the 3D construction with objects (scene kind
// 305): the objects scene, the construction's windows around the 3D window,
// and the panel without stretch bars.
#include <exception>

#include "construction3d/ObjectStore.h"
#include "construction3d/ObjectWindows3D.h"
#include "construction3d/SpaceToolsWindow.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/window/SceneTopicRecord.h"

namespace kv {

namespace {

constexpr TSceneKind kKinds[] = {kSceneObjects};

bool ObjectsScene() { return SceneKind == kSceneObjects; }

SceneBuildOutcome BuildObjects(const ScenePicture&, const ScenePanelValues&) {
    // The first picture of a construction example loads its scene file.
    if (SelfbuildExample3D >= 1 && SelfbuildExample3D <= 3 && gSpaceToolsWindow) {
        const int example = SelfbuildExample3D;
        SelfbuildExample3D = 100;
        gSpaceToolsWindow->LoadConstructionExample(example);
    }
    try {
        BuildObjectsScene();
    } catch (const std::exception&) {
        // A damaged object name ends the build; what was built is shown.
    }
    return {};
}

}  // namespace

extern const SceneTopicRecord kObjectsScene{
    .Name = "3D - Construction with objects",
    .Places = {.Help = 90},
    .Kinds = kKinds,
    .HelpContext = [] { return ObjectsScene() ? 11000 : 0; },
    .OffersRelativeRotation = ObjectsScene,
    .ClientHeight = 350,
    .HidesStretchBars = true,
    .WindowCreated = ConstructionWindowCreated3D,
    .WindowShown = ShowConstructionTools3D,
    .WindowClosing = CloseConstructionWindows3D,
    .ShowTools =
        [] {
            ToolsFromGraph3D = 1;
            ShowConstructionTools3D();
        },
    .Build = BuildObjects,
    .Draw = DrawObjectsScene3D,
    .AddArrays = [](std::vector<SegmentSpan>& arrays) { arrays.push_back(SolidsSceneSegments); },
};
const SceneTopicRegistration kObjectsSceneRegistration{kObjectsScene};

}  // namespace kv
