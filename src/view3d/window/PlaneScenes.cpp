/*
 * Builds, draws and lists for rotation the arrays of a scene with one or two planes, chosen by the
 * global SceneKind. Building, drawing and listing repeat the same tests on SceneKind and
 * PlanesIntersect, so a change to one belongs in all three. Help and re-clipping go by which topic
 * window is open instead.
 */
#include "view3d/window/PlaneScenes.h"

#include "platform/base/NumberText.h"
#include "platform/ui/MaskEdit.h"
#include "topics/planes/PlaneClip.h"
#include "topics/planes/Unit47.h"
#include "topics/planes/Unit48.h"
#include "topics/planes/Unit53.h"
#include "topics/planes/Unit56.h"
#include "topics/planes/Unit64.h"
#include "view3d/builders/LineScene.h"
#include "view3d/builders/PlanePolygon.h"
#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/ObjectRenderer.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/VectorRenderers.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"

namespace kv {

namespace {

// With several windows open the first in this order wins, and Form53 is not among them.
OnePlaneFrame* OpenOnePlaneTopic() {
    if (Form47) return Form47;
    if (Form48) return Form48;
    if (Form56) return Form56;
    if (Form64) return Form64;
    return nullptr;
}

}  // namespace

int PlaneTopicHelpContext() {
    // Later tests overwrite earlier ones: with Form47 and Form53 both open the result is 1036.
    int context = 0;
    if (Form47) context = 1032;
    if (Form48) context = 1033;
    if (Form56) context = 1034;
    if (Form64) context = 1035;
    if (Form53) context = 1036;
    return context;
}

bool OnePlaneTopicOpen() { return OpenOnePlaneTopic() != nullptr; }

bool IsPlaneSceneKind(TSceneKind kind) {
    return kind == kScenePlanePointDirection || kind == kScenePlaneThreePoints || kind == kScenePlaneNormal ||
           kind == kScenePlaneCoordinate || IsTwoPlanesSceneKind(kind);
}

bool BuildPlaneScene(const ScenePicture& picture) {
    if (!IsPlaneSceneKind(SceneKind)) return false;
    // The normal and spanning vectors of the plane are not drawn yet, so the
    // polygon keeps no places for them.
    BuildPlanePolygon(picture, PlanePolygonOptions{});
    if (SceneKind == kScenePlaneThreePoints) BuildPlanePoints(picture);
    if (IsTwoPlanesSceneKind(SceneKind)) {
        BuildSecondPlanePolygon(picture);
        // Parallel planes have no common line, so StraightLineSegments is filled here only when
        // they intersect.
        if (PlanesIntersect) BuildStraightLine(picture);
    }
    return true;
}

void DrawPlaneScene(Bitmap& picture) {
    if (!IsPlaneSceneKind(SceneKind)) return;
    if (IsTwoPlanesSceneKind(SceneKind)) {
        if (PlanesIntersect) DrawVectorArrows(picture, 0, Graph3DObjectColor3, StraightLineSegments);
        // The selector is shared state, not an argument, so it must be set before each polygon's
        // call; it keeps its last value afterwards.
        ArrowPlaneSelect = 1;
        DrawVectorArrows(picture, 3, Graph3DObjectColor1, PlanePolygonSegments);
        ArrowPlaneSelect = 2;
        DrawVectorArrows(picture, 4, Graph3DObjectColor2, PlaneVectorSegments);
        return;
    }
    ArrowPlaneSelect = 1;
    DrawVectorArrows(picture, 5, Graph3DObjectColor1, PlanePolygonSegments);
    if (SceneKind == kScenePlaneThreePoints) {
        PointMarkerTopic topic;
        topic.LinePlaneIntersects = LinePlaneIntersects != 0;
        DrawPointMarkers(picture, 2, Graph3DObjectColor1, PlanePointSegments, topic);
    }
}

// Appends to what the caller has collected. An array drawn but left out here would stand still
// while the rest turns.
void AddPlaneSceneArrays(std::vector<SegmentSpan>& arrays) {
    if (!IsPlaneSceneKind(SceneKind)) return;
    arrays.push_back(PlanePolygonSegments);
    if (SceneKind == kScenePlaneThreePoints) arrays.push_back(PlanePointSegments);
    if (IsTwoPlanesSceneKind(SceneKind)) {
        arrays.push_back(PlaneVectorSegments);
        if (PlanesIntersect) arrays.push_back(StraightLineSegments);
    }
}

void ReclipOnePlaneTopic() {
    OnePlaneFrame* topic = OpenOnePlaneTopic();
    if (!topic) return;
    try {
        const OnePlaneScene s = topic->SceneOfPlane();
        // Regroups the vectors by axis: normal (1, 2, 3) and point (4, 5, 6) become {1, 4}, {2,
        // 5}, {3, 6}. If SceneOfPlane throws, no clipping is started.
        ClipPlaneToViewCube({s.Normal[0], s.Point[0]}, {s.Normal[1], s.Point[1]}, {s.Normal[2], s.Point[2]});
    } catch (const std::exception&) {
        // The edits held the plane the scene was built from; nothing to clip otherwise.
    }
}

}  // namespace kv
