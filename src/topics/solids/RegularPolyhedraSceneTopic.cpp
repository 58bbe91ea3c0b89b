// What the 3D window asks of the topic Regular polyhedrons (gRegularPolyhedraWindow).
#include "platform/gfx/Bitmap.h"
#include "topics/solids/RegularPolyhedraScene.h"
#include "topics/solids/RegularPolyhedraWindow.h"
#include "view3d/engine/Projection.h"
#include "view3d/engine/RegularPolyhedronFill.h"
#include "view3d/engine/SceneRenderer.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SolidSceneArrays.h"
#include "view3d/solids/RegularSolids.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/window/SceneTopicRecord.h"

namespace kv {

namespace {

constexpr TSceneKind kKinds[] = {kSceneRegularPolyhedra};

TColor SolidColour(std::size_t k) {
    const TColor colours[5] = {Graph3DObjectColor1, Graph3DObjectColor2, Graph3DObjectColor3, Graph3DObjectColor4,
                               Graph3DObjectColor5};
    return colours[k];
}

bool PolyhedronFilled() { return gRegularPolyhedraWindow && RegularPolyhedraSceneInput.Filled; }

// The solids the scene shows: the chosen one when filled, otherwise those
// whose box is checked.
std::vector<std::size_t> ShownSolids() {
    std::vector<std::size_t> solids;
    if (!gRegularPolyhedraWindow) return solids;
    const RegularPolyhedraScene& scene = RegularPolyhedraSceneInput;
    if (PolyhedronFilled()) {
        if (scene.Chosen >= 0 && scene.Chosen < 5) solids.push_back(static_cast<std::size_t>(scene.Chosen));
        return solids;
    }
    for (std::size_t k = 0; k < scene.Shown.size(); ++k) {
        if (scene.Shown[k]) solids.push_back(k);
    }
    return solids;
}

SceneBuildOutcome BuildSolids(const ScenePicture& picture, const ScenePanelValues&) {
    for (std::size_t k : ShownSolids()) BuildRegularSolid(picture, static_cast<std::uint8_t>(k));
    return {};
}

void AddSolidArrays(std::vector<SegmentSpan>& arrays) {
    for (std::size_t k : ShownSolids()) arrays.push_back(RegularSolidSegments[k]);
}

// The solids with thick edges, or the chosen one filled through the scene
// renderer (its fill pass hands it to the painter below).
void DrawSolids(Bitmap& picture) {
    for (std::size_t k : ShownSolids()) {
        if (PolyhedronFilled()) RenderSegments(picture, SolidColour(k), RegularSolidSegments[k]);
        else DrawThickSegments(picture, SolidColour(k), RegularSolidSegments[k]);
    }
}

// The fill pass while the window is open: the faces of the solid chosen.
void FillChosenSolid(Bitmap& picture, SegmentSpan) {
    const int chosen = RegularPolyhedraSceneInput.Chosen;
    if (chosen < 0 || chosen >= 5) return;
    const auto k = static_cast<std::size_t>(chosen);
    FillRegularPolyhedronFaces(picture, SolidColour(k), RegularSolidSegments[k], static_cast<std::uint8_t>(k));
}

const SceneFillPainter kRegularPolyhedraPainter{
    .Name = "Regular polyhedrons (Form77)",
    .Place = 110,
    .Applies = [] { return gRegularPolyhedraWindow != nullptr; },
    .Paint = FillChosenSolid,
};
const SceneFillPainterRegistration kRegularPolyhedraPainterRegistration{kRegularPolyhedraPainter};

// The options offer a colour for each polyhedron shown, none while one is filled.
SceneOptionsTopic PolyhedraOptions() {
    SceneOptionsTopic topic;
    topic.Filled = PolyhedronFilled();
    topic.Bodies = RegularPolyhedraSceneInput.Shown;
    return topic;
}

}  // namespace

extern const SceneTopicRecord kRegularPolyhedraScene{
    .Name = "Regular polyhedrons (Form77)",
    .Kinds = kKinds,
    .Build = BuildSolids,
    .Draw = DrawSolids,
    .AddArrays = AddSolidArrays,
    .Filled = PolyhedronFilled,
    .LoopSkipsLineFrameWhenFilled = true,
    .OptionsTopic = PolyhedraOptions,
};
const SceneTopicRegistration kRegularPolyhedraSceneRegistration{kRegularPolyhedraScene};

}  // namespace kv
