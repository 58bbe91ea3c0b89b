// What the 3D window asks of the graphical vector addition: the vectors
// added head to tail (or the entries joined as a path) and, on request, the
// boxes of their coordinates. The window fills the entries and
// VectorAdditionSceneInput and sets the scene kind.
#include "topics/solids/VectorAdditionScene.h"
#include "view3d/builders/VectorAddition.h"
#include "view3d/engine/VectorRenderers.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/window/SceneTopicRecord.h"

namespace kv {

namespace {

constexpr TSceneKind kKinds[] = {kSceneVectorChain, kSceneVectorPath};

SceneBuildOutcome BuildVectors(const ScenePicture& picture, const ScenePanelValues&) {
    if (SceneKind == kSceneVectorChain) BuildVectorChain(picture);
    else BuildVectorPointPath(picture);
    if (VectorAdditionSceneInput.HelperLines) BuildVectorHelperLines(picture);
    return {};
}

SegmentSpan ChainOrPath() { return SceneKind == kSceneVectorChain ? SegmentSpan(VectorChainSegments) : SegmentSpan(VectorPathSegments); }

void DrawVectors(Bitmap& picture) {
    DrawVectorChain(picture, Graph3DObjectColor1, ChainOrPath());
    if (VectorAdditionSceneInput.HelperLines) DrawVectorHelperLines(picture, Graph3DObjectColor1, VectorHelperSegments);
}

void AddVectorArrays(std::vector<SegmentSpan>& arrays) {
    arrays.push_back(ChainOrPath());
    if (VectorAdditionSceneInput.HelperLines) arrays.push_back(VectorHelperSegments);
}

}  // namespace

extern const SceneTopicRecord kVectorAdditionScene{
    .Name = "Graphical vector addition (3D)",
    .Kinds = kKinds,
    .Build = BuildVectors,
    .Draw = DrawVectors,
    .AddArrays = AddVectorArrays,
};
const SceneTopicRegistration kVectorAdditionSceneRegistration{kVectorAdditionScene};

}  // namespace kv
