// What the 3D window asks of the one-plane windows (gPlanePointDirectionWindow, gPlaneThreePointWindow, gPlaneNormalWindow,
// gPlaneCoordinateWindow): the plane, the three points of the three-point form, and the
// normal vector and the plane's vectors when the window asks for them.
#include "core/forms/NumberFieldText.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/plane-details/PlaneDetailsWindow.h"
#include "topics/planes/OnePlaneSceneInput.h"
#include "topics/planes/PlaneClip.h"
#include "topics/planes/PlanePointDirectionWindow.h"
#include "topics/planes/PlaneThreePointWindow.h"
#include "topics/planes/PlaneNormalWindow.h"
#include "topics/planes/PlaneCoordinateWindow.h"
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

bool OnePlaneTopicOpen() { return gPlanePointDirectionWindow || gPlaneThreePointWindow || gPlaneNormalWindow || gPlaneCoordinateWindow; }

// The range bar in place of the stretch bars.
ScenePanelRequest RangePanel() {
    if (!OnePlaneTopicOpen()) return {};
    return PanelRequestOf(ScenePanelLayout::Range);
}

// The page of the open window, the last one of the four that is open.
int OnePlaneHelpContext() {
    int context = 0;
    if (gPlanePointDirectionWindow) context = 1032;
    if (gPlaneThreePointWindow) context = 1033;
    if (gPlaneNormalWindow) context = 1034;
    if (gPlaneCoordinateWindow) context = 1035;
    return context;
}

// The open one-plane window; the last of the four that is open.
OnePlaneFrame* OpenPlaneWindow() {
    OnePlaneFrame* open = nullptr;
    for (OnePlaneFrame* f : {static_cast<OnePlaneFrame*>(gPlaneThreePointWindow), static_cast<OnePlaneFrame*>(gPlaneCoordinateWindow),
                             static_cast<OnePlaneFrame*>(gPlanePointDirectionWindow), static_cast<OnePlaneFrame*>(gPlaneNormalWindow)}) {
        if (f) open = f;
    }
    return open;
}

double Number(const QString& text) { return static_cast<double>(StrToFloat(StripBlanks(text))); }

std::array<double, 3> EditTriple(const OnePlaneFrame& f, std::size_t first) {
    const std::vector<MaskEdit*> edits = f.InputEdits();
    return {Number(edits[first]->Text()), Number(edits[first + 1]->Text()), Number(edits[first + 2]->Text())};
}

std::array<double, 3> SheetPoint(PlaneLabel x, PlaneLabel y, PlaneLabel z) {
    return {Number(gPlaneDetailsWindow->Visible(x)->Caption()), Number(gPlaneDetailsWindow->Visible(y)->Caption()),
            Number(gPlaneDetailsWindow->Visible(z)->Caption())};
}

std::array<double, 3> Minus(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

// What the window's "Normal vector" and "All vectors" ask of the builder:
// the normal by the input form, and the plane's points from the details sheet.
PlanePolygonOptions VectorOptions() {
    PlanePolygonOptions o;
    const OnePlaneFrame* f = OpenPlaneWindow();
    if (!f) return o;
    const PlaneInputForm form = f->Member().Input;
    const bool normal = f->Chb_Normvektor->Checked();
    const bool all = f->Chb_Vektoren && f->Chb_Vektoren->Checked();
    o.NormalVector = normal || all;
    if (normal) {
        switch (form) {
        case PlaneInputForm::ThreePoints: {
            const auto p1 = EditTriple(*f, 0);
            o.Normal = CrossProduct(Minus(EditTriple(*f, 3), p1), Minus(EditTriple(*f, 6), p1));
            break;
        }
        case PlaneInputForm::Coordinate: o.Normal = EditTriple(*f, 0); break;
        case PlaneInputForm::PointDirection: o.Normal = CrossProduct(EditTriple(*f, 3), EditTriple(*f, 6)); break;
        case PlaneInputForm::Normal: o.Normal = EditTriple(*f, 3); break;
        }
    }
    if (!all || !gPlaneDetailsWindow) return o;
    o.A = SheetPoint(PlaneLabel::A_X, PlaneLabel::A_Y, PlaneLabel::A_Z);
    o.B = SheetPoint(PlaneLabel::B_X, PlaneLabel::B_Y, PlaneLabel::B_Z);
    o.C = SheetPoint(PlaneLabel::C_X, PlaneLabel::C_Y, PlaneLabel::C_Z);
    switch (form) {
    case PlaneInputForm::PointDirection:
        o.Vectors = PlaneVectorsOf::PointDirection;
        o.NormalAtPointA = true;
        break;
    case PlaneInputForm::ThreePoints: o.Vectors = PlaneVectorsOf::ThreePoints; break;
    case PlaneInputForm::Normal: o.Vectors = PlaneVectorsOf::Normal; break;
    case PlaneInputForm::Coordinate: break;
    }
    return o;
}

// How the vector renderer names the arrows of the open window.
PlaneVectorLabels LabelsOfOpenPlane() {
    PlaneVectorLabels t;
    const OnePlaneFrame* f = OpenPlaneWindow();
    if (!f) return t;
    t.PlaneOpen = true;
    t.ShowsVectors = f->Chb_Normvektor->Checked() || (f->Chb_Vektoren && f->Chb_Vektoren->Checked());
    switch (f->Member().Input) {
    case PlaneInputForm::PointDirection: t.Names = PlaneArrowNames::PointDirection; break;
    case PlaneInputForm::ThreePoints: t.Names = PlaneArrowNames::ThreePoints; break;
    case PlaneInputForm::Normal: t.Names = PlaneArrowNames::Normal; break;
    case PlaneInputForm::Coordinate: t.Names = PlaneArrowNames::Coordinate; break;
    }
    return t;
}

SceneBuildOutcome BuildPlane(const ScenePicture& picture, const ScenePanelValues&) {
    BuildPlanePolygon(picture, VectorOptions());
    if (SceneKind == kScenePlaneThreePoints) BuildPlanePoints(picture);
    return {};
}

void DrawPlane(Bitmap& picture) {
    ArrowPlaneSelect = 1;
    DrawVectorArrows(picture, 5, Graph3DObjectColor1, PlanePolygonSegments, LabelsOfOpenPlane());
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
