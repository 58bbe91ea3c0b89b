// What the 3D window asks of the topic Space grid structures (gSpaceGridWindow): the
// lattice points of the chosen type sized by the stretch bar, drawn as the
// cell's model with its points numbered when the window asks for it.
#include "platform/ui/Controls.h"
#include "topics/space-grids/SpaceGridWindow.h"
#include "view3d/engine/SolidFacePainters.h"
#include "view3d/solids/PolyhedronVertices.h"
#include "view3d/solids/SpaceGrids.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/window/SceneTopicRecord.h"

namespace kv {

namespace {

constexpr TSceneKind kKinds[] = {kSceneSpaceGrids};

bool WindowOpen() { return gSpaceGridWindow != nullptr; }

SceneBuildOutcome BuildGrid(const ScenePicture& picture, const ScenePanelValues& panel) {
    if (!gSpaceGridWindow) return {};
    BuildSpaceGrid(picture, panel.FirstBar);
    return {};
}

void DrawGrid(Bitmap& picture) {
    DrawSpaceGridModel(picture, Graph3DObjectColor1, SpaceGridSegments, SolidIndex,
                       gSpaceGridWindow && gSpaceGridWindow->Chb_Text->Checked());
}

void AddGridArray(std::vector<SegmentSpan>& arrays) { arrays.push_back(SpaceGridSegments); }

}  // namespace

extern const SceneTopicRecord kSpaceGridScene{
    .Name = "Space grid structures (Form318)",
    .Places = {.Layout = 8},
    .Kinds = kKinds,
    .OffersRelativeRotation = WindowOpen,
    .PanelLayout = [] { return PanelRequestOf(gSpaceGridWindow ? ScenePanelLayout::Stretching : ScenePanelLayout::Design); },
    // The stretch bar set to 160 while the window opens leaves the scene alone.
    .QuietWhileOpening = [](int) { return true; },
    .Build = BuildGrid,
    .Draw = DrawGrid,
    .AddArrays = AddGridArray,
};
const SceneTopicRegistration kSpaceGridSceneRegistration{kSpaceGridScene};

}  // namespace kv
