// What the 3D window asks of the topic Regular polyhedrons (Form77).
#include "platform/gfx/Bitmap.h"
#include "topics/solids/RegularPolyhedraScene.h"
#include "topics/solids/Unit77.h"
#include "view3d/engine/Projection.h"
#include "view3d/engine/RegularPolyhedronFill.h"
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

bool PolyhedronFilled() { return Form77 && RegularPolyhedraSceneInput.Filled; }

// The solids the scene shows: the chosen one when filled, otherwise those
// whose box is checked.
std::vector<std::size_t> ShownSolids() {
    std::vector<std::size_t> solids;
    if (!Form77) return solids;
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

// The solids with thick edges; a filled one with its faces and the axes again over it.
void DrawSolids(Bitmap& picture) {
    bool axesAgain = false;
    for (std::size_t k : ShownSolids()) {
        if (PolyhedronFilled()) {
            FillRegularPolyhedronFaces(picture, SolidColour(k), RegularSolidSegments[k], static_cast<std::uint8_t>(k));
            axesAgain = true;
        } else {
            DrawThickSegments(picture, SolidColour(k), RegularSolidSegments[k]);
        }
    }
    if (axesAgain && Graph3DShowCoordAxes) {
        const std::uint8_t pass = Graph3DFillPass;
        Graph3DFillPass = 0;
        DrawSegmentLines(picture, Graph3DScaleColor, AxesSegments);
        Graph3DFillPass = pass;
    }
}

}  // namespace

extern const SceneTopicRecord kRegularPolyhedraScene{
    .Name = "Regular polyhedrons (Form77)",
    .Kinds = kKinds,
    .Build = BuildSolids,
    .Draw = DrawSolids,
    .AddArrays = AddSolidArrays,
};
const SceneTopicRegistration kRegularPolyhedraSceneRegistration{kRegularPolyhedraScene};

}  // namespace kv
