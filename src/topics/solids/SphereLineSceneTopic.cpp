// What the 3D window asks of the topic Sphere - Straight line (gSphereLineWindow): the
// sphere as a wire mesh, the clipped line, the intersection points while the
// line meets the sphere, and the four sphere points when they are asked for;
// with "Fill sphere" the sphere filled, its cells outlined in the fill line colour.
#include "platform/ui/Controls.h"
#include "topics/space-parts/LineClip.h"
#include "topics/solids/SphereLineWindow.h"
#include "view3d/builders/LineScene.h"
#include "view3d/builders/SphereScenes.h"
#include "view3d/engine/ObjectRenderer.h"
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

constexpr TSceneKind kKinds[] = {kSceneSphereLine};

bool PointsShown() { return gSphereLineWindow && gSphereLineWindow->Chb_Punkte->Checked(); }

SceneBuildOutcome BuildSphereLine(const ScenePicture& picture, const ScenePanelValues&) {
    if (!gSphereLineWindow) return {};
    if (SphereLineCutFound) BuildLinePoints(picture);
    const ClippedLine* clipped = ClippedLineOfKind(kSceneSphereLine);
    std::optional<SceneLinePiece> piece;
    if (clipped)
        piece = SceneLinePiece{clipped->X[0], clipped->Y[0], clipped->Z[0], clipped->X[1], clipped->Y[1], clipped->Z[1]};
    BuildStraightLine(picture, piece);
    BuildSphereMesh(picture, SphereLineSphere);
    if (PointsShown()) BuildSpherePoints(picture, true);
    return {};
}

void AddSphereLineArrays(std::vector<SegmentSpan>& arrays) {
    arrays.push_back(SphereMeshSegments);
    arrays.push_back(StraightLineSegments);
    arrays.push_back(LinePointSegments);
    arrays.push_back(SpherePointSegments);
}

bool SphereFilled() { return gSphereLineWindow && Graph3DFill; }

void DrawMarkers(Bitmap& picture) {
    if (SphereLineCutFound) DrawPointMarkers(picture, 2, Graph3DObjectColor2, LinePointSegments);
    if (PointsShown()) DrawPointMarkers(picture, 4, Graph3DObjectColor3, SpherePointSegments);
}

// The mesh, the line over it, the intersection points and the sphere points;
// filled, the sphere and its points come from the renderer's fill pass.
void DrawSphereLine(Bitmap& picture) {
    if (SphereFilled()) {
        RenderSegments(picture, Graph3DObjectColor1, SphereMeshSegments);
        DrawSegmentLines(picture, Graph3DObjectColor2, StraightLineSegments);
        return;
    }
    DrawSegmentLines(picture, Graph3DObjectColor1, SphereMeshSegments);
    DrawSegmentLines(picture, Graph3DObjectColor2, StraightLineSegments);
    DrawMarkers(picture);
}

void FillSphere(Bitmap& picture, SegmentSpan) {
    FillRoundSolidMesh(picture, Graph3DObjectColor1, SphereMeshSegments, kRoundSolidFirstSphere,
                       RoundSolidPaintOf(kRoundSolidFirstSphere, true, 0));
    DrawMarkers(picture);
}

const SceneFillPainter kSphereLinePainter{
    .Name = "Sphere - Straight line (Form119)",
    .Place = 30,
    .Applies = [] { return gSphereLineWindow != nullptr; },
    .Paint = FillSphere,
};
const SceneFillPainterRegistration kSphereLinePainterRegistration{kSphereLinePainter};

// The options offer the colours of the points shown and of the brush.
SceneOptionsTopic SphereLineOptions() {
    SceneOptionsTopic topic;
    if (!gSphereLineWindow) return topic;
    topic.Filled = gSphereLineWindow->Chb_Fuellen->Checked();
    topic.Marks[0] = gSphereLineWindow->Chb_Punkte->Checked();
    return topic;
}

}  // namespace

extern const SceneTopicRecord kSphereLineScene{
    .Name = "Sphere - Straight line (Form119)",
    .Kinds = kKinds,
    .Build = BuildSphereLine,
    .Draw = DrawSphereLine,
    .AddArrays = AddSphereLineArrays,
    .Filled = SphereFilled,
    .OptionsTopic = SphereLineOptions,
};
const SceneTopicRegistration kSphereLineSceneRegistration{kSphereLineScene};

}  // namespace kv
