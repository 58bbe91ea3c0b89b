// What the 3D window asks of the one-plane windows (Form47, Form48, Form56,
// Form64): the plane, and the three points of the three-point form.
#include "topics/planes/OnePlaneSceneInput.h"
#include "topics/planes/PlaneClip.h"
#include "topics/planes/Unit47.h"
#include "topics/planes/Unit48.h"
#include "topics/planes/Unit56.h"
#include "topics/planes/Unit64.h"
#include "view3d/builders/LineScene.h"
#include "view3d/builders/PlanePolygon.h"
#include "view3d/engine/ObjectRenderer.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/VectorRenderers.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/window/SceneTopicRecord.h"

namespace kv {

namespace {

constexpr TSceneKind kKinds[] = {kScenePlanePointDirection, kScenePlaneThreePoints, kScenePlaneNormal,
                                 kScenePlaneCoordinate};

bool OnePlaneTopicOpen() { return Form47 || Form48 || Form56 || Form64; }

// The range bar in place of the stretch bars.
ScenePanelRequest RangePanel() {
    if (!OnePlaneTopicOpen()) return {};
    return PanelRequestOf(ScenePanelLayout::Range);
}

// The page of the open window, the last one of the four that is open.
int OnePlaneHelpContext() {
    int context = 0;
    if (Form47) context = 1032;
    if (Form48) context = 1033;
    if (Form56) context = 1034;
    if (Form64) context = 1035;
    return context;
}

// The normal and spanning vectors of the plane are not drawn yet, so the
// polygon keeps no places for them.
SceneBuildOutcome BuildPlane(const ScenePicture& picture, const ScenePanelValues&) {
    BuildPlanePolygon(picture, PlanePolygonOptions{});
    if (SceneKind == kScenePlaneThreePoints) BuildPlanePoints(picture);
    return {};
}

void DrawPlane(Bitmap& picture) {
    ArrowPlaneSelect = 1;
    DrawVectorArrows(picture, 5, Graph3DObjectColor1, PlanePolygonSegments);
    if (SceneKind == kScenePlaneThreePoints) {
        PointMarkerTopic topic;
        topic.LinePlaneIntersects = LinePlaneIntersects != 0;
        DrawPointMarkers(picture, 2, Graph3DObjectColor1, PlanePointSegments, topic);
    }
}

void AddPlaneArrays(std::vector<SegmentSpan>& arrays) {
    arrays.push_back(PlanePolygonSegments);
    if (SceneKind == kScenePlaneThreePoints) arrays.push_back(PlanePointSegments);
}

// The plane of the open window cut anew against the current cube.
void ReclipPlane() {
    if (!OnePlaneTopicOpen()) return;
    const OnePlaneScene& s = OnePlaneSceneInput;
    try {
        ClipPlaneToViewCube({s.Normal[0], s.Point[0]}, {s.Normal[1], s.Point[1]}, {s.Normal[2], s.Point[2]});
    } catch (const std::exception&) {
        // The plane the scene was built from was cut before; nothing to cut otherwise.
    }
}

}  // namespace

extern const SceneTopicRecord kOnePlaneScene{
    .Name = "Operations with one plane (Form47, Form48, Form56, Form64)",
    .Places = {.Help = 50, .Layout = 20},
    .Kinds = kKinds,
    .HelpContext = OnePlaneHelpContext,
    .PanelLayout = RangePanel,
    .RangeChanged = ReclipPlane,
    .Build = BuildPlane,
    .Draw = DrawPlane,
    .AddArrays = AddPlaneArrays,
};
const SceneTopicRegistration kOnePlaneSceneRegistration{kOnePlaneScene};

}  // namespace kv
