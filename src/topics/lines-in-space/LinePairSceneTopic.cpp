// What the 3D window asks of the second straight line dialogs (gSecondLineDialog with a
// second line in point-direction form, gPlaneLineTwoPointWindow with one through two points):
// the first line, the second line and, with "Auxiliary line", their common
// perpendicular.
#include "platform/ui/Controls.h"
#include "topics/space-parts/LineClip.h"
#include "topics/lines-in-space/LinePairScene.h"
#include "topics/lines-in-space/LineRelationState.h"
#include "topics/lines-in-space/LineRelations.h"
#include "topics/lines-in-space/PlaneLineTwoPointWindow.h"
#include "topics/lines-in-space/SecondLineDialog.h"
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

// The pieces of the two lines as each hand-off clipped them: a first line in
// point-direction form is ClippedLine6, one through two points ClippedLine4;
// the second line of gSecondLineDialog is ClippedLine5 (beside a point-direction line)
// or ClippedLine6, that of gPlaneLineTwoPointWindow ClippedLine4 (beside a point-direction
// line) or ClippedLine2.
struct PairPieces {
    const ClippedLine* First;
    const ClippedLine* Second;
};
PairPieces PiecesOfKind(TSceneKind kind) {
    switch (kind) {
    case kSceneSecondLineTwoPoints: return {&ClippedLine4, &ClippedLine6};
    case kSceneLineWithLinePointDirection: return {&ClippedLine6, &ClippedLine4};
    case kSceneLineWithLineTwoPoints: return {&ClippedLine4, &ClippedLine2};
    default: return {&ClippedLine6, &ClippedLine5};
    }
}

bool RelationDialogKind() {
    return SceneKind == kSceneLineWithLinePointDirection || SceneKind == kSceneLineWithLineTwoPoints;
}

constexpr TSceneKind kKinds[] = {kSceneSecondLinePointDirection, kSceneLineWithLinePointDirection,
                                 kSceneLineWithLineTwoPoints, kSceneSecondLineTwoPoints};

// The feet of the common perpendicular of the first line (SceneLine) and the
// line of gPlaneLineTwoPointWindow (RelationSecondLine), both by two points.
PerpendicularFeet FeetOfRelationLines() {
    const Vec3 A{SceneLine[0], SceneLine[1], SceneLine[2]}, A2{SceneLine[3], SceneLine[4], SceneLine[5]};
    const Vec3 P1{RelationSecondLine[0], RelationSecondLine[1], RelationSecondLine[2]};
    const Vec3 P2{RelationSecondLine[3], RelationSecondLine[4], RelationSecondLine[5]};
    const auto feet = CommonPerpendicularFeet(A, Difference(A2, A), P1, Difference(P2, P1));
    if (!feet) return {};
    return {true, (*feet)[0], (*feet)[1]};
}

SceneBuildOutcome BuildLinePair(const ScenePicture& picture, const ScenePanelValues&) {
    BuildStraightLine(picture, PieceOf(*PiecesOfKind(SceneKind).First));
    bool auxiliary = false;
    if (RelationDialogKind()) {
        SceneLineFeet = FeetOfRelationLines();
        auxiliary = gPlaneLineTwoPointWindow && gPlaneLineTwoPointWindow->Chb_Hilfslinien && gPlaneLineTwoPointWindow->Chb_Hilfslinien->Checked();
    } else {
        auxiliary = gSecondLineDialog && gSecondLineDialog->Chb_Hilfslinien->Checked();
    }
    BuildLineDistanceSegment(picture, auxiliary);
    return {};
}

void DrawLinePair(Bitmap& picture) {
    DrawVectorArrows(picture, 1, Graph3DObjectColor1, StraightLineSegments);
    // the common perpendicular after the second line, there with "Auxiliary line"
    DrawVectorArrows(picture, 2, Graph3DObjectColor2, LineDistanceSegments, {},
                     {.Element = 1, .Pen = AuxiliaryLinePen::Yellow});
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
    const ClippedLine& second = *PiecesOfKind(SceneKind).Second;
    AppendTopicSegment(a, {second.X[0], second.Y[0], second.Z[0]}, {second.X[1], second.Y[1], second.Z[1]});
    if (SceneLineFeet.Found) AppendTopicSegment(a, SceneLineFeet.Second, SceneLineFeet.First);
    FinishSceneBuild(PaintBox, {a});
}

extern const SceneTopicRecord kLinePairScene{
    .Name = "Second straight line (Form50, Form49)",
    .Kinds = kKinds,
    .Build = BuildLinePair,
    .Draw = DrawLinePair,
    .AddArrays = AddLinePairArrays,
};
const SceneTopicRegistration kLinePairSceneRegistration{kLinePairScene};

}  // namespace kv
