// What the 3D window asks of the second straight line dialog (Form50): the
// first line, the second line and, with "Auxiliary line", their common
// perpendicular.
#include "platform/ui/Controls.h"
#include "topics/lines-in-space/LineClip.h"
#include "topics/lines-in-space/LinePairScene.h"
#include "topics/lines-in-space/Unit50.h"
#include "view3d/builders/LineScene.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/engine/VectorRenderers.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/window/SceneTopicRecord.h"

namespace kv {

namespace {

void AppendTopicSegment(SegmentSpan a, const Vec3& p, const Vec3& q) {
    const double s = SceneScaleBase;
    AppendSegment(a, p[1] * s, p[2] * s, -p[0] * s, q[1] * s, q[2] * s, -q[0] * s);
}

SceneLinePiece PieceOf(const ClippedLine& line) {
    return {line.X[0], line.Y[0], line.Z[0], line.X[1], line.Y[1], line.Z[1]};
}

// The first line is ClippedLine6 in the point-direction case, ClippedLine4 in the two-point case.
bool TwoPointKind() { return SceneKind == kSceneSecondLineTwoPoints; }

constexpr TSceneKind kKinds[] = {kSceneSecondLinePointDirection, kSceneSecondLineTwoPoints};

SceneBuildOutcome BuildLinePair(const ScenePicture& picture, const ScenePanelValues&) {
    BuildStraightLine(picture, PieceOf(TwoPointKind() ? ClippedLine4 : ClippedLine6));
    BuildLineDistanceSegment(picture, Form50 && Form50->Chb_Hilfslinien->Checked());
    return {};
}

void DrawLinePair(Bitmap& picture) {
    DrawVectorArrows(picture, 1, Graph3DObjectColor1, StraightLineSegments);
    DrawVectorArrows(picture, 2, Graph3DObjectColor2, LineDistanceSegments);
}

void AddLinePairArrays(std::vector<SegmentSpan>& arrays) {
    arrays.push_back(StraightLineSegments);
    arrays.push_back(LineDistanceSegments);
}

}  // namespace

void BuildLineDistanceSegment(const ScenePicture& PaintBox, bool auxiliaryLine) {
    BeginSceneBuild();
    LineDistanceSegments.assign(auxiliaryLine ? 3 : 2, TSegment3D{});
    SegmentSpan a(LineDistanceSegments);
    // The second line is ClippedLine5 beside a first line in point-direction
    // form and ClippedLine6 beside one through two points.
    const ClippedLine& second = TwoPointKind() ? ClippedLine6 : ClippedLine5;
    AppendTopicSegment(a, {second.X[0], second.Y[0], second.Z[0]}, {second.X[1], second.Y[1], second.Z[1]});
    if (SceneLineFeet.Found) AppendTopicSegment(a, SceneLineFeet.Second, SceneLineFeet.First);
    FinishSceneBuild(PaintBox, {a});
}

extern const SceneTopicRecord kLinePairScene{
    .Name = "Second straight line (Form50)",
    .Kinds = kKinds,
    .Build = BuildLinePair,
    .Draw = DrawLinePair,
    .AddArrays = AddLinePairArrays,
};
const SceneTopicRegistration kLinePairSceneRegistration{kLinePairScene};

}  // namespace kv
