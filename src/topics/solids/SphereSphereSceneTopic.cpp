// What the 3D window asks of the topic Sphere - Sphere (gSphereSphereWindow): the two
// spheres as wire meshes, or filled, the larger one painted first.
#include "platform/ui/Controls.h"
#include "topics/solids/SphereSphereWindow.h"
#include "view3d/builders/SphereScenes.h"
#include "view3d/engine/Projection.h"
#include "view3d/engine/RoundSolidFill.h"
#include "view3d/engine/SceneRenderer.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SolidSceneArrays.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/window/SceneTopicRecord.h"

namespace kv {

namespace {

constexpr TSceneKind kKinds[] = {kSceneSphereSphere};

SceneBuildOutcome BuildSpheres(const ScenePicture& picture, const ScenePanelValues&) {
    if (!gSphereSphereWindow) return {};
    BuildSphereMesh(picture, SphereSphereFirst);
    BuildSecondSphereMesh(picture);
    return {};
}

void AddSphereArrays(std::vector<SegmentSpan>& arrays) {
    arrays.push_back(SphereMeshSegments);
    arrays.push_back(SecondSphereMeshSegments);
}

bool SpheresFilled() { return gSphereSphereWindow && Graph3DFill; }

// Both meshes, or both spheres filled through the scene renderer (its fill
// pass hands them to the painter below), and the axes again over them.
void DrawSpheres(Bitmap& picture) {
    if (SpheresFilled()) {
        RenderSegments(picture, Graph3DObjectColor1, SphereMeshSegments);
    } else {
        DrawSegmentLines(picture, Graph3DObjectColor1, SphereMeshSegments);
        DrawSegmentLines(picture, Graph3DObjectColor2, SecondSphereMeshSegments);
    }
    if (Graph3DShowCoordAxes) {
        const std::uint8_t pass = Graph3DFillPass;
        Graph3DFillPass = 0;
        DrawSegmentLines(picture, Graph3DScaleColor, AxesSegments);
        Graph3DFillPass = pass;
    }
}

void FillSphere(Bitmap& picture, TColor colour, SegmentArray& mesh, std::uint8_t type) {
    FillRoundSolidMesh(picture, colour, mesh, type, RoundSolidPaintOf(type, false, 0));
}

// The fill pass while the window is open: the sphere with the larger radius
// first, so that the smaller one stays in sight where they overlap.
void FillSpheres(Bitmap& picture, SegmentSpan) {
    if (SphereSphereFirst.Radius > SphereSphereSecond.Radius) {
        FillSphere(picture, Graph3DObjectColor1, SphereMeshSegments, kRoundSolidFirstSphere);
        FillSphere(picture, Graph3DObjectColor2, SecondSphereMeshSegments, kRoundSolidSecondSphere);
    } else {
        FillSphere(picture, Graph3DObjectColor2, SecondSphereMeshSegments, kRoundSolidSecondSphere);
        FillSphere(picture, Graph3DObjectColor1, SphereMeshSegments, kRoundSolidFirstSphere);
    }
}

const SceneFillPainter kSphereSpherePainter{
    .Name = "Sphere - Sphere (Form120)",
    .Place = 40,
    .Applies = [] { return gSphereSphereWindow != nullptr; },
    .Paint = FillSpheres,
};
const SceneFillPainterRegistration kSphereSpherePainterRegistration{kSphereSpherePainter};

}  // namespace

extern const SceneTopicRecord kSphereSphereScene{
    .Name = "Sphere - Sphere (Form120)",
    .Kinds = kKinds,
    .Build = BuildSpheres,
    .Draw = DrawSpheres,
    .AddArrays = AddSphereArrays,
    .Filled = SpheresFilled,
    .OptionsTopic = [] {
        SceneOptionsTopic topic;
        topic.Filled = gSphereSphereWindow && gSphereSphereWindow->Chb_Fuellen->Checked();
        return topic;
    },
};
const SceneTopicRegistration kSphereSphereSceneRegistration{kSphereSphereScene};

}  // namespace kv
