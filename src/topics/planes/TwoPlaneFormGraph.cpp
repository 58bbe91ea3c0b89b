// The two-plane windows: Calculate with its result box, Graph with the scene
// hand-off, the simulation and the layouts.
#include <cmath>

#include "core/forms/NumberFields.h"
#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "core/messages/MessageCatalogue.h"
#include "core/numeric/GeometryRoutines.h"
#include "core/settings/StartupSettings.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/space-parts/LineClip.h"
#include "topics/plane-details/PlaneDetailsWindow.h"
#include "topics/planes/PlaneClip.h"
#include "topics/planes/PlaneSceneColours.h"
#include "topics/planes/TwoPlaneForm.h"
#include "topics/planes/PlaneIntersectionResultWindow.h"
#include "topics/space-parts/SpaceTopicFrame.h"
#include "view3d/builders/LineScene.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DWindow.h"

namespace kv {

namespace {

// Computes the intersection of the two planes and presents it either in a result box or as a 3D
// scene. Both buttons go through ComputeIntersection, with ShowResults telling it whether to open
// the box, and it leaves its results in the form's fields. The graph path then hands them on
// through shared scene variables, in a fixed order: flags, intersection, scene size, clipping,
// colours, window. Layouts and the simulation set the shared 3D settings, run an example through
// that path and afterwards reset some of them.
constexpr int kMsgParallel = 94;
const QString kSection = QStringLiteral("Ebene_Mehrf");

// A negative value means "keep the setting". Zero is a real value: a Scaling of 0 switches scaling
// off, -1 leaves it as it was.
template <typename T>
void SetWhereGiven(T& setting, std::int64_t value) {
    if (value >= 0) setting = static_cast<T>(value);
}

// The result box's labels: the point, the direction and the angle.
void FillResultBox(const TwoPlaneForm& f, QString (*format)(double)) {
    // The common point comes from shared variables, the direction and angle from the form. The
    // result window must already exist, so callers create it first, and the values must stay in
    // the same order as the labels below.
    const double values[] = {CommonPointX, CommonPointY, CommonPointZ, f.LineDirectionX, f.LineDirectionY,
                             f.LineDirectionZ};
    Label* labels[] = {gPlaneIntersectionResultWindow->Lbl_X1, gPlaneIntersectionResultWindow->Lbl_Y1, gPlaneIntersectionResultWindow->Lbl_Z1, gPlaneIntersectionResultWindow->Lbl_X2, gPlaneIntersectionResultWindow->Lbl_Y2, gPlaneIntersectionResultWindow->Lbl_Z2};
    for (int k = 0; k < 6; ++k) labels[k]->SetCaption(format(values[k]));
    gPlaneIntersectionResultWindow->Lbl_Winkel->SetCaption(format(f.IntersectionAngle) + QStringLiteral(" \u00B0"));
}

// Gives FormatResultNumber the one-argument shape that FillResultBox expects of a format.
QString LegendNumber(double value) { return FormatResultNumber(true, value); }

// Rebuilds an outcome from the form's fields for SetPlaneResultTexts. The plane constants and
// DivisionFailed are not carried over and keep their defaults.
PlanePairOutcome LastOutcome(const TwoPlaneForm& f) {
    PlanePairOutcome out;
    out.IntersectionAngle = f.IntersectionAngle;
    out.LineDirectionX = f.LineDirectionX;
    out.LineDirectionY = f.LineDirectionY;
    out.LineDirectionZ = f.LineDirectionZ;
    out.Parallel = f.PlanesParallel;
    return out;
}

}  // namespace

void TwoPlaneForm::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    AlignMaskEditNumbers(Edits);
    ShowResults = 1;
    ComputeIntersection();
}

void TwoPlaneForm::ComputeIntersection() {
    // Cleared before any check, so each early return below leaves zeros in these fields and not
    // the values of an earlier pair.
    IntersectionAngle = LineDirectionX = LineDirectionY = LineDirectionZ = 0;
    PlaneConstant1 = PlaneConstant2 = 0;
    PlanesParallel = false;
    // The sheet prints the line and angle of the last computation: one that
    // is refused leaves none of the one before.
    SetPlaneResultTexts({}, true);
    PlaneEquation p1, p2;
    try {
        // Inside the try because the check itself reads edits and may throw. The focus stays where
        // it is, unlike with Graph and print.
        if (!PlanesDefined(false)) return;
        p1 = Equation(1);
        p2 = Equation(2);
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    const PlanePairOutcome out = ComputePlanePair(p1, p2);
    // Stored before the failure test, so Btn_GraphClick can still see that the planes are parallel
    // when this method returns early.
    PlanesParallel = out.Parallel;
    if (out.DivisionFailed) {
        ShowCatalogueMessage(kMsgParallel, {}, MsgDlgType::Custom);
        return;
    }
    LineDirectionX = out.LineDirectionX;
    LineDirectionY = out.LineDirectionY;
    LineDirectionZ = out.LineDirectionZ;
    IntersectionAngle = out.IntersectionAngle;
    PlaneConstant1 = out.PlaneConstant1;
    PlaneConstant2 = out.PlaneConstant2;
    if (ShowResults == 1) ShowIntersectionResult();
}

void TwoPlaneForm::ShowIntersectionResult() {
    // Reached when the planes are found parallel without a failed division; the failed case has
    // been reported by the caller.
    if (PlanesParallel) {
        ShowCatalogueMessage(kMsgParallel, {}, MsgDlgType::Custom);
        SetPlaneResultTexts(LastOutcome(*this), true);
        // Assigned after SetPlaneResultTexts, so this wording is what remains as the angle text.
        PlanesAngleText = QStringLiteral("Planes are parallel");
        return;
    }
    SetPlaneResultTexts(LastOutcome(*this), false);
    CreateFormIfNeeded(gPlaneIntersectionResultWindow);
    FillResultBox(*this, &PlaneResultNumber);
    ShowFormModal(gPlaneIntersectionResultWindow, 1);
}

void TwoPlaneForm::LoadPlanePairColours() {
    LoadPlaneSceneColours(kSection, {QStringLiteral("ObjektColor2"), QStringLiteral("ObjektColor3")}, LayoutBlackBackground != 0,
                          true);
}

// Checks the input before any scene state is touched, so a refused plane leaves the scene settings
// as they were and just empties the result texts.
void TwoPlaneForm::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    AlignMaskEditNumbers(Edits);
    try {
        if (!PlanesDefined(true)) {
            SetPlaneResultTexts({}, true);
            return;
        }
    } catch (const ConvertError& error) {
        SetPlaneResultTexts({}, true);
        ShowErrorMessage(error.Message());
        return;
    }
    Graph3DShowFunctionTerm = Chb_Werte->Checked() ? 1 : 0;
    SceneKind = member_.Kind;
    // Keeps the result box from opening in front of the 3D window.
    ShowResults = 0;
    ComputeIntersection();
    DetailsFirstPlane = 1;
    // This method creates the details window and the result box but doesn't show them; both are
    // released again on the error path and after the 3D window closes.
    CreateFormIfNeeded(gPlaneDetailsWindow);
    const bool parallel = PlanesParallel;
    SetPlaneResultTexts(LastOutcome(*this), parallel);
    CreateFormIfNeeded(gPlaneIntersectionResultWindow);
    FillResultBox(*this, &LegendNumber);
    // The line is stored as two points, the second being point plus direction: (1, 2, 3) with
    // direction (0, 1, 0) gives (1, 3, 3) as the second.
    SceneLine = {CommonPointX, CommonPointY, CommonPointZ, CommonPointX + LineDirectionX,
                 CommonPointY + LineDirectionY, CommonPointZ + LineDirectionZ};
    try {
        SceneSizeArrays arrays;
        member_.SceneSize(*this, arrays);
        // The member must supply at least one x value, and its y and z lists must be as long as
        // the x list, because the x list sets the loop's range for all three.
        SceneExtent = std::fabs(arrays[0][0]);
        // Takes the largest sum of the magnitudes of two neighbours on one axis. The values 3, -5,
        // 2 give the sums 8 and 7, so the extent is 8 if no other axis exceeds it.
        for (std::size_t i = 0; i + 1 < arrays[0].size(); ++i)
            for (const std::vector<double>& a : arrays)
                if (std::fabs(a[i]) + std::fabs(a[i + 1]) > SceneExtent) SceneExtent = std::fabs(a[i]) + std::fabs(a[i + 1]);
        // Rounds to a whole number above the extent: 8 becomes 10, and 7.4 becomes 8.4, cut to 8,
        // plus 1, which is 9.
        SceneExtent = static_cast<double>(static_cast<long long>(std::trunc(std::fabs(SceneExtent + 1)))) + 1;
        if (!parallel) {
            PlanesIntersect = 1;
            // Here each pair is a point coordinate and a direction component, not two points as in
            // SceneLine.
            const double xs[] = {CommonPointX, LineDirectionX}, ys[] = {CommonPointY, LineDirectionY},
                         zs[] = {CommonPointZ, LineDirectionZ};
            ClipLineToViewCube(0, 0, 1, xs, ys, zs);
        } else {
            PlanesIntersect = 0;
        }
        NormalFormPlane polygon = DrawnPlane(1), outline = DrawnPlane(2);
        // Must come before the clipping calls, which treat the planes differently: one becomes the
        // filled polygon, the other the outline.
        if (member_.SwapClippedPlanes) std::swap(polygon, outline);
        ClipPlaneToViewCube({polygon.A, polygon.X0}, {polygon.B, polygon.Y0}, {polygon.C, polygon.Z0});
        ClipSecondPlaneToViewCube({outline.A, outline.X0}, {outline.B, outline.Y0}, {outline.C, outline.Z0});
        // A running layout has set its own colours, and loading the stored ones would overwrite
        // them.
        if (LayoutActive == 0) LoadPlanePairColours();
    } catch (const Error& error) {
        ReleasePlaneDetails();
        ReleasePlaneResultBox();
        ShowErrorMessage(error.Message());
        return;
    }
    AxisLabelRange = SceneExtent;
    CreateFormIfNeeded(gView3DWindow);
    ShowFormModal(gView3DWindow, 1);
    ReleasePlaneDetails();
    ReleasePlaneResultBox();
}

void TwoPlaneForm::GraphAutosimulation1Click(QObject* Sender) {
    (void)Sender;
    // The space topics' simulation, with the planes hatched.
    Graph3DPlaneHatched = 1;
    RunSpaceSimulation([&] { ExampleClick(Beispiel2); });
    // Switches the hatching off whatever it was before the simulation.
    Graph3DPlaneHatched = 0;
}

void TwoPlaneForm::GraphLayoutClick(QObject* Sender) {
    // The position of the clicked item in GraphLayouts is its row in the member's Layouts; a
    // sender that is not among the eight ends at 8 and is ignored.
    int index = 0;
    while (index < 8 && GraphLayouts[static_cast<std::size_t>(index)] != Sender) ++index;
    if (index == 8) return;
    if (index == 2 && !HighColourDisplay) {
        // Layout 3 on a display of few colours: the fixed colours on black.
        RunBlackBackgroundLayout(LayoutBlackBackground, 0, [this] {
            // The hatching is cleared either before the scene, so that it is drawn plain, or after
            // it, so that just later scenes are affected; Keep does neither.
            if (member_.Layout3LowColour == LowColourHatching::ClearBefore) Graph3DPlaneHatched = 0;
            ExampleClick(Beispiel2);
            if (member_.Layout3LowColour == LowColourHatching::ClearAfter) Graph3DPlaneHatched = 0;
        });
        return;
    }
    const PairLayoutRow& l = member_.Layouts[static_cast<std::size_t>(index)];
    // Values common to the eight layouts come first, then those of the row.
    Graph3DScaleColor = 0xFFFFFF;
    Graph3DTextColor = 0xFFFFFF;
    Graph3DFrameColor2 = 0;
    Graph3DShowMainAxes = 0;
    SetPlaneSceneBackground();
    SetWhereGiven(Graph3DShowScaling, l.Scaling);
    SetWhereGiven(Graph3DShowFunctionTerm, l.FunctionTerm);
    SetWhereGiven(Graph3DPlaneHatched, l.Hatched);
    // The row holds colours in a wider signed type, so that -1 can mean "keep" while 0 remains a
    // usable colour.
    SetWhereGiven(Graph3DObjectColor1, l.Object1);
    SetWhereGiven(Graph3DObjectColor2, l.Object2);
    SetWhereGiven(Graph3DObjectColor3, l.Object3);
    // The frame settings and coordinate axes have no "keep" value; a row always overwrites them.
    Graph3DFrameFillColor = l.FrameFill;
    Graph3DFrameColor = l.FrameColor;
    Graph3DFrameOn = l.FrameOn;
    Graph3DShowCoordAxes = l.CoordAxes;
    Graph3DFrameStyle = l.FrameStyle;
    // Has to be set before the example runs, as Btn_GraphClick tests it when choosing the colours.
    // It goes back to 0 afterwards, or a later click on Graph would go on skipping the stored
    // colours.
    LayoutActive = l.Active;
    ExampleClick(l.Example == 1 ? Beispiel2 : Beispiel4);
    LayoutActive = 0;
    // Undone after the example has been shown, and just where the row asks for it; other settings
    // stay in force for later scenes.
    if (l.ResetScaling) Graph3DShowScaling = 0;
    if (l.ResetFunctionTerm) Graph3DShowFunctionTerm = 0;
    if (l.ResetHatched) Graph3DPlaneHatched = 0;
}

}  // namespace kv
