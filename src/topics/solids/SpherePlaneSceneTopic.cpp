// What the 3D window asks of the topic Sphere - Plane (gSpherePlaneWindow): the sphere as
// a wire mesh, the plane cut with the view cube (and its normal vector when
// asked for), the four sphere points, the perpendicular point and the point P;
// with "Fill sphere" the sphere filled under the plane and the mesh lines.
#include <array>
#include <cmath>

#include "core/forms/NumberFieldText.h"
#include "platform/base/NumberText.h"

#include "platform/ui/Controls.h"
#include "topics/solids/SpherePlaneWindow.h"
#include "view3d/builders/PlanePolygon.h"
#include "view3d/builders/SphereScenes.h"
#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/ObjectRenderer.h"
#include "view3d/engine/Projection.h"
#include "view3d/engine/RoundSolidFill.h"
#include "view3d/engine/SceneRenderer.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/engine/SolidSceneArrays.h"
#include "view3d/engine/VectorRenderers.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/window/SceneTopicRecord.h"

namespace kv {

namespace {

constexpr TSceneKind kKinds[] = {kSceneSpherePlane};

// One point and the spare element each: the perpendicular point, the point P.
std::array<TSegment3D, 2> FootPointMark{}, GivenPointMark{};

bool Checked(CheckBox* box) { return gSpherePlaneWindow && box->Checked(); }

void BuildMark(const ScenePicture& picture, std::array<TSegment3D, 2>& mark, const std::array<double, 3>& p) {
    BeginSceneBuild();
    mark = {};
    SegmentSpan a(mark);
    const EnginePoint e = MapTopicPoint(p[0], p[1], p[2]);
    AppendSegment(a, e.X, e.Y, e.Z, e.X, e.Y, e.Z);
    FinishSceneBuild(picture, {a});
}

bool SpherePointsShown() {
    return gSpherePlaneWindow && gSpherePlaneWindow->Rb_Punkteform->Checked() && gSpherePlaneWindow->Chb_Kugel_Pkt->Checked();
}

// The plane's normal vector as typed; a field that is no number counts as 0.
std::array<double, 3> PlaneNormal() {
    std::array<double, 3> n{};
    MaskEdit* const* edits = gSpherePlaneWindow->PlaneEdits.data();
    for (std::size_t k = 0; k < 3; ++k) {
        long double v = 0;
        if (TryStrToFloat(StripBlanks(edits[k]->Text()), v) && std::isfinite(static_cast<double>(v)))
            n[k] = static_cast<double>(v);
    }
    return n;
}

// The plane with its normal arrow, named as the coordinate form names it.
PlaneVectorLabels PlaneLabels() {
    PlaneVectorLabels labels;
    labels.PlaneOpen = gSpherePlaneWindow != nullptr;
    labels.ShowsVectors = Checked(gSpherePlaneWindow->Chb_Normvektor);
    return labels;
}

SceneBuildOutcome BuildSpherePlane(const ScenePicture& picture, const ScenePanelValues&) {
    if (!gSpherePlaneWindow) return {};
    BuildSphereMesh(picture, SpherePlaneSphere);
    PlanePolygonOptions options;
    options.NormalVector = gSpherePlaneWindow->Chb_Normvektor->Checked();
    if (options.NormalVector) options.Normal = PlaneNormal();
    BuildPlanePolygon(picture, options);
    if (SpherePointsShown()) BuildSpherePoints(picture, true);
    if (Checked(gSpherePlaneWindow->Chb_Punkt)) BuildMark(picture, FootPointMark, SpherePlaneFootPoint);
    if (Checked(gSpherePlaneWindow->Chb_Punkt_Dist)) BuildMark(picture, GivenPointMark, SpherePlanePoint);
    return {};
}

void AddSpherePlaneArrays(std::vector<SegmentSpan>& arrays) {
    arrays.push_back(SphereMeshSegments);
    arrays.push_back(PlanePolygonSegments);
    arrays.push_back(SpherePointSegments);
    arrays.push_back(FootPointMark);
    arrays.push_back(GivenPointMark);
}

bool SphereFilled() { return gSpherePlaneWindow && Graph3DFill; }

void DrawMarkers(Bitmap& picture) {
    if (SpherePointsShown()) DrawPointMarkers(picture, 4, Graph3DObjectColor3, SpherePointSegments);
    if (Checked(gSpherePlaneWindow->Chb_Punkt)) DrawPointMarkers(picture, 5, Graph3DObjectColor4, FootPointMark);
    if (Checked(gSpherePlaneWindow->Chb_Punkt_Dist)) DrawPointMarkers(picture, 1, Graph3DObjectColor5, GivenPointMark);
}

void DrawSpherePlane(Bitmap& picture) {
    if (!gSpherePlaneWindow) return;
    if (SphereFilled()) {
        RenderSegments(picture, Graph3DObjectColor1, SphereMeshSegments);
        return;
    }
    DrawSegmentLines(picture, Graph3DObjectColor1, SphereMeshSegments);
    ArrowPlaneSelect = 1;
    DrawVectorArrows(picture, 5, Graph3DObjectColor2, PlanePolygonSegments, PlaneLabels());
    DrawMarkers(picture);
}

// The fill pass while the window is open: the filled sphere, the plane over
// it, the mesh lines in the fill line colour, then the points.
void FillSpherePlane(Bitmap& picture, SegmentSpan) {
    if (!gSpherePlaneWindow) return;
    FillRoundSolidMesh(picture, Graph3DObjectColor1, SphereMeshSegments, kRoundSolidFirstSphere,
                       RoundSolidPaintOf(kRoundSolidFirstSphere, false, 0));
    ArrowPlaneSelect = 1;
    DrawVectorArrows(picture, 5, Graph3DObjectColor2, PlanePolygonSegments, PlaneLabels());
    DrawSegmentLines(picture, Graph3DFillLineColor, SphereMeshSegments);
    DrawMarkers(picture);
}

const SceneFillPainter kSpherePlanePainter{
    .Name = "Sphere - Plane (Form101)",
    .Place = 20,
    .Applies = [] { return gSpherePlaneWindow != nullptr; },
    .Paint = FillSpherePlane,
};
const SceneFillPainterRegistration kSpherePlanePainterRegistration{kSpherePlanePainter};

// The options offer the colours of the marks shown and of the brush.
SceneOptionsTopic SpherePlaneOptions() {
    SceneOptionsTopic topic;
    if (!gSpherePlaneWindow) return topic;
    topic.Filled = gSpherePlaneWindow->Chb_Fuellen->Checked();
    topic.Marks = {gSpherePlaneWindow->Chb_Kugel_Pkt->Checked(), gSpherePlaneWindow->Chb_Punkt->Checked(), gSpherePlaneWindow->Chb_Punkt_Dist->Checked()};
    return topic;
}

}  // namespace

extern const SceneTopicRecord kSpherePlaneScene{
    .Name = "Sphere - Plane (Form101)",
    .Kinds = kKinds,
    .Build = BuildSpherePlane,
    .Draw = DrawSpherePlane,
    .AddArrays = AddSpherePlaneArrays,
    .Filled = SphereFilled,
    .OptionsTopic = SpherePlaneOptions,
};
const SceneTopicRegistration kSpherePlaneSceneRegistration{kSpherePlaneScene};

}  // namespace kv
