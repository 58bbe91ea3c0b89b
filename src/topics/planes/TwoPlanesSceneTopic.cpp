// What the 3D window asks of the two-plane windows opened from "Operations
// with two planes" (gTwoPlanesWindow): both planes and their line of intersection.
#include <array>

#include "topics/space-parts/LineClip.h"
#include "topics/planes/TwoPlanesWindow.h"
#include "view3d/builders/LineScene.h"
#include "view3d/builders/PlanePolygon.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/VectorRenderers.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/window/SceneTopicRecord.h"

namespace kv {

namespace {

// The first kind and one more for each further window of the pair.
constexpr auto kKinds = [] {
    std::array<TSceneKind, kSceneTwoPlanesLast - kSceneTwoPlanesFirst + 1> kinds{};
    for (std::size_t k = 0; k < kinds.size(); ++k) kinds[k] = kSceneTwoPlanesFirst + static_cast<TSceneKind>(k);
    return kinds;
}();

// The clipped line of the scene, when the planes meet.
std::optional<SceneLinePiece> LineOfScene() {
    const ClippedLine* line = ClippedLineOfKind(SceneKind);
    if (!line) return std::nullopt;
    return SceneLinePiece{line->X[0], line->Y[0], line->Z[0], line->X[1], line->Y[1], line->Z[1]};
}

SceneBuildOutcome BuildPlanes(const ScenePicture& picture, const ScenePanelValues&) {
    // The normal and spanning vectors of the planes are not drawn yet, so the
    // polygon keeps no places for them.
    BuildPlanePolygon(picture, PlanePolygonOptions{});
    BuildSecondPlanePolygon(picture);
    if (PlanesIntersect) BuildStraightLine(picture, LineOfScene());
    return {};
}

void DrawPlanes(Bitmap& picture) {
    if (PlanesIntersect) DrawVectorArrows(picture, 0, Graph3DObjectColor3, StraightLineSegments);
    ArrowPlaneSelect = 1;
    DrawVectorArrows(picture, 3, Graph3DObjectColor1, PlanePolygonSegments);
    ArrowPlaneSelect = 2;
    DrawVectorArrows(picture, 4, Graph3DObjectColor2, PlaneVectorSegments);
}

void AddPlaneArrays(std::vector<SegmentSpan>& arrays) {
    arrays.push_back(PlanePolygonSegments);
    arrays.push_back(PlaneVectorSegments);
    if (PlanesIntersect) arrays.push_back(StraightLineSegments);
}

}  // namespace

extern const SceneTopicRecord kTwoPlanesScene{
    .Name = "Operations with two planes (Form53)",
    .Places = {.Help = 60},
    .Kinds = kKinds,
    .HelpContext = [] { return gTwoPlanesWindow ? 1036 : 0; },
    .Build = BuildPlanes,
    .Draw = DrawPlanes,
    .AddArrays = AddPlaneArrays,
};
const SceneTopicRegistration kTwoPlanesSceneRegistration{kTwoPlanesScene};

}  // namespace kv
