// What the 3D window asks of the point distance dialog opened from a line
// window: the line, its two defining points, the point P and, with
// "Auxiliary line", the perpendicular from P to the line.
#include "platform/ui/Controls.h"
#include "topics/space-parts/LineClip.h"
#include "topics/lines-in-space/PointLineScene.h"
#include "topics/lines-in-space/PointLineDistanceDialog.h"
#include "view3d/builders/LineScene.h"
#include "view3d/engine/ObjectRenderer.h"
#include "view3d/engine/VectorRenderers.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/window/SceneTopicRecord.h"

namespace kv {

namespace {

constexpr TSceneKind kKinds[] = {kScenePointLinePointDirection, kScenePointLineTwoPoints};

std::optional<SceneLinePiece> LineOfScene() {
    const ClippedLine* line = ClippedLineOfKind(SceneKind);
    if (!line) return std::nullopt;
    return SceneLinePiece{line->X[0], line->Y[0], line->Z[0], line->X[1], line->Y[1], line->Z[1]};
}

SceneBuildOutcome BuildPointAndLine(const ScenePicture& picture, const ScenePanelValues&) {
    BuildStraightLine(picture, LineOfScene());
    BuildPointLineMarks(picture, gPointLineDistanceDialog && gPointLineDistanceDialog->Chb_Hilfslinien->Checked());
    return {};
}

void DrawPointAndLine(Bitmap& picture) {
    DrawVectorArrows(picture, 0, Graph3DObjectColor1, StraightLineSegments);
    // the perpendicular from P, built only with "Auxiliary line"
    DrawVectorArrows(picture, 0, Graph3DObjectColor2, PointLinePerpendicularSegments, {},
                     {.Element = 0, .Pen = AuxiliaryLinePen::DashDotYellow});
    DrawPointMarkers(picture, 2, Graph3DObjectColor1, PointLineMarkSegments);
    DrawPointMarkers(picture, 1, Graph3DObjectColor2, PointLinePointSegment);
}

void AddPointAndLineArrays(std::vector<SegmentSpan>& arrays) {
    arrays.push_back(StraightLineSegments);
    arrays.push_back(PointLineMarkSegments);
    arrays.push_back(PointLinePointSegment);
    arrays.push_back(PointLinePerpendicularSegments);
}

}  // namespace

extern const SceneTopicRecord kPointLineScene{
    .Name = "Distance of a point to a straight line (Form45)",
    .Kinds = kKinds,
    .Build = BuildPointAndLine,
    .Draw = DrawPointAndLine,
    .AddArrays = AddPointAndLineArrays,
};
const SceneTopicRegistration kPointLineSceneRegistration{kPointLineScene};

}  // namespace kv
