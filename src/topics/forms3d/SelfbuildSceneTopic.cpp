// What the 3D window asks of the topic 3D-Selfbuild (gSelfbuild3DWindow).
#include "topics/forms3d/SelfbuildScene.h"
#include "topics/forms3d/Selfbuild3DWindow.h"
#include "view3d/engine/Projection.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/window/SceneTopicRecord.h"

namespace kv {

namespace {

constexpr TSceneKind kKinds[] = {kSceneSelfbuild, kSceneSelfbuildExample};

const SelfbuildScene& Scene() { return SelfbuildSceneInput; }

bool Lines() { return gSelfbuild3DWindow && Scene().Lines; }

SceneBuildOutcome BuildSelfbuild(const ScenePicture& picture, const ScenePanelValues&) {
    if (!gSelfbuild3DWindow) return {};
    BuildSelfbuildLinesPoints(picture, Scene().Entries, Lines());
    return {};
}

// The lines in the first object colour, the points as markers.
void DrawSelfbuild(Bitmap& picture) {
    if (Lines()) DrawSegmentLines(picture, Graph3DObjectColor1, SelfbuildSegments);
    else DrawPointMarkers(picture, 0, Graph3DObjectColor1, SelfbuildSegments, gSelfbuild3DWindow ? Scene().Markers : PointMarkerTopic{});
}

void AddSelfbuildArray(std::vector<SegmentSpan>& arrays) { arrays.push_back(SelfbuildSegments); }

bool WindowOpen() { return gSelfbuild3DWindow != nullptr; }

// The range bar in place of the stretch bars.
ScenePanelRequest RangePanel() {
    if (!WindowOpen()) return {};
    return PanelRequestOf(ScenePanelLayout::Range);
}

}  // namespace

extern const SceneTopicRecord kSelfbuildScene{
    .Name = "3D-Selfbuild (Form3)",
    .Places = {.Help = 40, .Layout = 30},
    .Kinds = kKinds,
    .HelpContext = [] { return gSelfbuild3DWindow ? 1028 : 0; },
    .OffersRelativeRotation = WindowOpen,
    .PanelLayout = RangePanel,
    // While the window opens the first bar leaves the scene of the Graph command alone.
    .QuietWhileOpening = [](int bar) { return bar == 1 && SceneKind == kSceneSelfbuild; },
    .Build = BuildSelfbuild,
    .Draw = DrawSelfbuild,
    .AddArrays = AddSelfbuildArray,
};
const SceneTopicRegistration kSelfbuildSceneRegistration{kSelfbuildScene};

}  // namespace kv
