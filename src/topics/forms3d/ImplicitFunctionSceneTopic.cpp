// What the 3D window asks of the topic 3D - Implicit functions (gImplicitFunctionsWindow).
#include "topics/forms3d/ImplicitFunctionScene.h"
#include "topics/forms3d/ImplicitFunctionsWindow.h"
#include "view3d/builders/ImplicitLattice.h"
#include "view3d/engine/Projection.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/SceneTopicRecord.h"

namespace kv {

namespace {

constexpr TSceneKind kKinds[] = {kSceneImplicitFunction};

// The lattice is built on the window's full redraws, not on its repaints.
SceneBuildOutcome BuildLattice(const ScenePicture& picture, const ScenePanelValues&) {
    if (RebuildScene3D) BuildImplicitLattice(picture, ImplicitFunctionSceneInput.Formula);
    return {};
}

void DrawLattice(Bitmap& picture) { DrawSegmentLines(picture, Graph3DObjectColor1, ImplicitArrayOfSettings()); }

void AddLatticeArray(std::vector<SegmentSpan>& arrays) { arrays.push_back(ImplicitArrayOfSettings()); }

// While the window opens, lattice, frame and axes are turned 11 steps about
// the first engine axis, so that the base plane is seen from above.
void TurnLattice() {
    const SegmentSpan lattice = ImplicitArrayOfSettings();
    for (int k = 0; k < 11; ++k) {
        RotateSegments(lattice, -1, 0, 0);
        if (Graph3DFrameStyle == 1 || Graph3DFrameStyle == 3) RotateSegments(ScaleFrameSegments, -1, 0, 0);
        else if (Graph3DFrameStyle == 2) RotateSegments(FrameBoxSegments, -1, 0, 0);
        RotateSegments(AxesSegments, -1, 0, 0);
    }
}

}  // namespace

extern const SceneTopicRecord kImplicitFunctionScene{
    .Name = "3D - Implicit functions (Form112)",
    .Places = {.Help = 30},
    .Kinds = kKinds,
    .HelpContext = [] { return gImplicitFunctionsWindow ? 1043 : 0; },
    .OffersRelativeRotation = [] { return gImplicitFunctionsWindow != nullptr; },
    .HidesStretchBars = true,   // the lattice keeps its size: the stretch bars would do nothing
    .Build = BuildLattice,
    .Draw = DrawLattice,
    .AddArrays = AddLatticeArray,
    .DrawnBeneathAxes = true,
    .OptionsTopic = [] { return SceneOptionsTopic{.FunctionDesignations = true}; },
    .OpeningTurn = TurnLattice,
};
const SceneTopicRegistration kImplicitFunctionSceneRegistration{kImplicitFunctionScene};

}  // namespace kv
