// What the 3D window asks of the topic 3D - Surfaces in parametric form (gParametricSurfacesWindow).
#include "topics/forms3d/ParametricSurfaceScene.h"
#include "topics/forms3d/ParametricSurfacesWindow.h"
#include "view3d/builders/ParametricSurface.h"
#include "view3d/engine/Projection.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/SceneTopicRecord.h"

namespace kv {

namespace {

constexpr TSceneKind kKinds[] = {kSceneParametricSurface};

// The lattice is built on the window's full redraws, not on its repaints.
SceneBuildOutcome BuildLattice(const ScenePicture& picture, const ScenePanelValues&) {
    if (RebuildScene3D && gParametricSurfacesWindow) BuildParametricSurface(picture, ParametricSurfaceSceneInput.LatticeLines);
    return {};
}

void DrawLattice(Bitmap& picture) { DrawSegmentLines(picture, Graph3DObjectColor1, ParamSurfaceSegments); }

void AddLatticeArray(std::vector<SegmentSpan>& arrays) { arrays.push_back(ParamSurfaceSegments); }

}  // namespace

extern const SceneTopicRecord kParametricSurfaceScene{
    .Name = "3D - Surfaces in parametric form (Form201)",
    .Places = {.Help = 20},
    .Kinds = kKinds,
    .HelpContext = [] { return gParametricSurfacesWindow ? 1041 : 0; },
    .OffersRelativeRotation = [] { return gParametricSurfacesWindow != nullptr; },
    .HidesStretchBars = true,   // the lattice keeps its size: the stretch bars would do nothing
    .Build = BuildLattice,
    .Draw = DrawLattice,
    .AddArrays = AddLatticeArray,
    .OptionsTopic = [] { return SceneOptionsTopic{.FunctionDesignations = true}; },
};
const SceneTopicRegistration kParametricSurfaceSceneRegistration{kParametricSurfaceScene};

}  // namespace kv
