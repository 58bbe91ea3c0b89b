/*
 * Builds, draws, lists and empties the scenes of the parametric curves and of the self-built lines
 * and points. The window's functions branch on SceneKind and do nothing for other kinds. Building
 * reads the topic's form and fills the segment arrays; drawing and listing then use these arrays,
 * so a build has to come first.
 */
#include "view3d/window/CurveSelfbuildScenes.h"

#include "platform/ui/Controls.h"
#include "topics/forms3d/SelfbuildState.h"
#include "topics/forms3d/Unit118.h"
#include "topics/forms3d/Unit3.h"
#include "view3d/builders/ParamCurveState.h"
#include "view3d/builders/ParamCurves.h"
#include "view3d/builders/SelfbuildLinesPoints.h"
#include "view3d/engine/ObjectRenderer.h"
#include "view3d/engine/Projection.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/window/Unit41.h"
#include "view3d/window/Unit42.h"

namespace kv {

namespace {

bool IsSelfbuildKind(std::int32_t kind) { return kind == kSceneSelfbuild || kind == kSceneSelfbuildExample; }

// False also when Form3 does not exist, so callers then take the points branch.
bool SelfbuildLines() { return Form3 && Form3->Rb_Linien->Checked(); }

// Without Form118 it returns before touching the arrays. The curve texts come from the topic form,
// the two scroll positions from the control panel.
void BuildCurve(const ScenePicture& picture, const TForm42& panel) {
    if (!Form118) return;
    ParamCurveInput input;
    input.ParameterMode = Form118->RadioButton2->Checked();
    input.X = Form118->Ed_X->Text();
    input.Y = Form118->Ed_Y->Text();
    input.Z = Form118->Ed_z->Text();
    input.RangeText = Form118->Ed_Faktor->Text();
    input.ZoomPosition = panel.ScrollBar1->Position();
    input.ParameterPosition = panel.ScrollBar2->Position();
    try {
        const ParamCurveOutcome outcome = BuildParametricCurves(picture, input);
        // An empty caption keeps the present title, and so does a build that throws, because this
        // line is then not reached.
        if (Form41 && !outcome.Caption.isEmpty()) Form41->SetCaption(outcome.Caption);
    } catch (const std::exception&) {
        // A range that is no number leaves the scene empty; the window checked it.
    }
}

// The lines switch goes to both the number conversion and the builder, so both read the entries in
// the same mode. After a conversion error the builder still runs, with no entries.
void BuildSelfbuild(const ScenePicture& picture) {
    if (!Form3) return;
    std::vector<SelfbuildEntry3D> entries;
    try {
        entries = SelfbuildEntryNumbers(Form3->Entries(), SelfbuildLines());
    } catch (const std::exception&) {
        // a text that is no number: the window refused it before the scene opened
        entries.clear();
    }
    BuildSelfbuildLinesPoints(picture, entries, SelfbuildLines());
}

// Gathers the marker settings from the form's controls. Without the form the topic keeps its
// defaults, and a coordinate source that is not set leaves its field at the default too.
PointMarkerTopic SelfbuildMarkers() {
    PointMarkerTopic topic;
    if (!Form3) return topic;
    topic.SelfbuildOpen = true;
    topic.MarkerRadius = Form3->Sp_Punkt->Value();
    topic.MarkPoints = Form3->Chb_Text->Checked();
    topic.ShowCoordinates = Form3->Chb_Koord->Checked();
    if (SelfbuildX1) topic.X = *SelfbuildX1;
    if (SelfbuildY1) topic.Y = *SelfbuildY1;
    if (SelfbuildZ1) topic.Z = *SelfbuildZ1;
    return topic;
}

}  // namespace

// Tests the kind it is given, while the functions below read the global SceneKind.
bool IsCurveOrSelfbuildKind(std::int32_t kind) { return kind == kSceneParametricCurves || IsSelfbuildKind(kind); }

void BuildCurveOrSelfbuildScene(const ScenePicture& picture, const TForm42& panel) {
    if (SceneKind == kSceneParametricCurves) BuildCurve(picture, panel);
    else if (IsSelfbuildKind(SceneKind)) BuildSelfbuild(picture);
}

void DrawCurveOrSelfbuildScene(Bitmap& picture) {
    if (SceneKind == kSceneParametricCurves) {
        DrawSegmentLines(picture, Graph3DObjectColor1, ParamCurveArrayOfResolution());
    } else if (IsSelfbuildKind(SceneKind)) {
        // The mode is read from the radio button again at drawing time, so it fits the segments
        // only while the button stands as it did at the build.
        if (SelfbuildLines()) DrawSegmentLines(picture, Graph3DObjectColor1, SelfbuildSegments);
        else DrawPointMarkers(picture, 0, Graph3DObjectColor1, SelfbuildSegments, SelfbuildMarkers());
    }
}

// Appends to what the caller has already collected and does not clear the list.
void AddCurveOrSelfbuildArrays(std::vector<SegmentSpan>& arrays) {
    if (SceneKind == kSceneParametricCurves) arrays.push_back(ParamCurveArrayOfResolution());
    else if (IsSelfbuildKind(SceneKind)) arrays.push_back(SelfbuildSegments);
}

// Clears both sets whatever the current kind is, so nothing of a scene shown earlier stays behind
// after a change of kind.
void EmptyCurveAndSelfbuildArrays() {
    EmptyParamCurveArrays();
    SelfbuildSegments.clear();
}

}  // namespace kv
