// What the 3D window asks of the topic Sphere - Sphere (Form120): the two
// spheres as wire meshes.
#include "topics/solids/Unit120.h"
#include "view3d/builders/SphereScenes.h"
#include "view3d/engine/Projection.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SolidSceneArrays.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/window/SceneTopicRecord.h"

namespace kv {

namespace {

constexpr TSceneKind kKinds[] = {kSceneSphereSphere};

SceneBuildOutcome BuildSpheres(const ScenePicture& picture, const ScenePanelValues&) {
    if (!Form120) return {};
    BuildSphereMesh(picture, SphereSphereFirst);
    BuildSecondSphereMesh(picture);
    return {};
}

void AddSphereArrays(std::vector<SegmentSpan>& arrays) {
    arrays.push_back(SphereMeshSegments);
    arrays.push_back(SecondSphereMeshSegments);
}

// Both meshes, and the axes again over them.
void DrawSpheres(Bitmap& picture) {
    DrawSegmentLines(picture, Graph3DObjectColor1, SphereMeshSegments);
    DrawSegmentLines(picture, Graph3DObjectColor2, SecondSphereMeshSegments);
    if (Graph3DShowCoordAxes) {
        const std::uint8_t pass = Graph3DFillPass;
        Graph3DFillPass = 0;
        DrawSegmentLines(picture, Graph3DScaleColor, AxesSegments);
        Graph3DFillPass = pass;
    }
}

}  // namespace

extern const SceneTopicRecord kSphereSphereScene{
    .Name = "Sphere - Sphere (Form120)",
    .Kinds = kKinds,
    .Build = BuildSpheres,
    .Draw = DrawSpheres,
    .AddArrays = AddSphereArrays,
};
const SceneTopicRegistration kSphereSphereSceneRegistration{kSphereSphereScene};

}  // namespace kv
