// Two planes in normal form: Calculate with its result box, Graph with the
// scene hand-off, the simulation and the layouts.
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
#include "topics/lines-in-space/LineClip.h"
#include "topics/plane-details/Unit65.h"
#include "topics/planes/PlaneClip.h"
#include "topics/planes/Unit58.h"
#include "topics/planes/Unit66.h"
#include "topics/solids/SpaceTopicFrame.h"
#include "view3d/builders/LineScene.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/Unit42.h"

namespace kv {

namespace {

constexpr int kMsgNoPlane = 61, kMsgParallel = 94;
const QString kSection = QStringLiteral("Ebene_Mehrf");

// With many colours the two background colours differ, from a light blue to black; otherwise both
// get the same dark blue. The values are in the order blue, green, red, so 0xFF8000 is full blue
// with half green.
void SetBackground() {
    if (HighColourDisplay) {
        Graph3DBackColor1 = 0xFF8000;
        Graph3DBackColor2 = 0;
    } else {
        Graph3DBackColor1 = Graph3DBackColor2 = 0x800000;
    }
}

// One row of settings that GraphLayoutClick copies into the globals. A nonzero Active keeps
// Btn_GraphClick from loading the stored colours over them; the two reset flags tell which
// settings are cleared once the 3D window has closed.
struct PairLayout {
    std::uint8_t Active;
    int Example;   // 0 or 1
    std::uint8_t Scaling, Hatched;
    TColor Object1, Object2, Object3, FrameFill, FrameColor;
    std::uint8_t FrameOn, CoordAxes, FrameStyle;
    bool ResetScaling, ResetHatched;
};

// The row number equals the position of the menu item in GraphLayouts. Row 1, for example, shows
// the first example with scaling and hatching on and clears both afterwards.
constexpr PairLayout kLayouts[8] = {
    {5, 0, 1, 0, 0xFFFFFF, 0xFFFFFF, 0x00FFFF, 0x808080, 0, 1, 0, 3, true, false},
    {6, 0, 1, 1, 0xFFFFFF, 0xFFFFFF, 0x00FFFF, 0x808080, 0, 1, 0, 3, true, true},
    {2, 0, 1, 1, 0xFF0000, 0xFFFFFF, 0x00FFFF, 0x808040, 0, 1, 0, 3, true, true},
    {2, 0, 1, 1, 0xFF0000, 0xFFFFFF, 0x00FFFF, 0x800000, 0, 1, 0, 3, true, true},
    {3, 1, 0, 0, 0xFFFFFF, 0xFFFFFF, 0x00FFFF, 0x008000, 0, 1, 1, 3, false, false},
    {4, 1, 0, 0, 0xFFFFFF, 0xFFFFFF, 0x00FFFF, 0x800000, 0xFFFFFF, 1, 0, 2, false, false},
    {5, 1, 1, 0, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFF0000, 0, 1, 1, 3, false, false},
    {1, 1, 0, 0, 0xFFFFFF, 0xFFFFFF, 0x00FFFF, 0xFF0000, 0, 0, 0, 0, false, false},
};

}  // namespace

void TForm58::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    AlignMaskEditNumbers(InputEdits());
    // ComputeIntersection tests this flag at its end, so it must be set first; Btn_GraphClick sets
    // it to 0 to get the values without the result box.
    ShowResults = 1;
    ComputeIntersection();
}

void TForm58::ComputeIntersection() {
    // Cleared first, so that an early return leaves zeros and not the angle and direction of an
    // earlier calculation.
    IntersectionAngle = LineDirectionX = LineDirectionY = LineDirectionZ = 0;
    PlaneConstant1 = PlaneConstant2 = 0;
    NormalFormPlane p1, p2;
    try {
        p1 = Plane1();
        p2 = Plane2();
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    // The outcome carries the angle, the direction and the constants. The common point is not
    // copied from it; later code takes it from the globals CommonPointX, CommonPointY and
    // CommonPointZ.
    const PlanePairOutcome out = ComputePlanePair(p1, p2);
    if (out.ZeroNormal) {
        ShowCatalogueMessage(kMsgNoPlane, {}, MsgDlgType::Error);
        return;
    }
    // The direction is stored before the division check, so it is kept even when that check ends
    // the method; the angle and the constants then stay 0.
    LineDirectionX = out.LineDirectionX;
    LineDirectionY = out.LineDirectionY;
    LineDirectionZ = out.LineDirectionZ;
    if (out.DivisionFailed) {
        // This message appears whatever ShowResults says, so the graph path can show it too.
        ShowCatalogueMessage(kMsgParallel, {}, MsgDlgType::Custom);
        return;
    }
    IntersectionAngle = out.IntersectionAngle;
    PlaneConstant1 = out.PlaneConstant1;
    PlaneConstant2 = out.PlaneConstant2;
    if (ShowResults == 1) ShowIntersectionResult();
}

// Rebuilds an outcome from the globals, because SetPlaneResultTexts expects one; only the angle
// and the direction are filled in.
void TForm58::ShowIntersectionResult() {
    PlanePairOutcome out;
    out.IntersectionAngle = IntersectionAngle;
    out.LineDirectionX = LineDirectionX;
    out.LineDirectionY = LineDirectionY;
    out.LineDirectionZ = LineDirectionZ;
    if (PlanesParallel(IntersectionAngle)) {
        ShowCatalogueMessage(kMsgParallel, {}, MsgDlgType::Custom);
        SetPlaneResultTexts(out, true);
        // Assigned after SetPlaneResultTexts, so that this wording is the one that remains for
        // parallel planes.
        PlanesAngleText = QStringLiteral("Ebenen sind parallel");
        return;
    }
    SetPlaneResultTexts(out, false);
    // Form66 must exist before its labels are written.
    CreateFormIfNeeded(Form66);
    Form66->Lbl_X1->SetCaption(PlaneResultNumber(CommonPointX));
    Form66->Lbl_Y1->SetCaption(PlaneResultNumber(CommonPointY));
    Form66->Lbl_Z1->SetCaption(PlaneResultNumber(CommonPointZ));
    Form66->Lbl_X2->SetCaption(PlaneResultNumber(LineDirectionX));
    Form66->Lbl_Y2->SetCaption(PlaneResultNumber(LineDirectionY));
    Form66->Lbl_Z2->SetCaption(PlaneResultNumber(LineDirectionZ));
    Form66->Lbl_Winkel->SetCaption(PlaneResultNumber(IntersectionAngle) + QStringLiteral(" \u00B0"));
    ShowFormModal(Form66, 1);
}

// Runs only while LayoutActive is 0. The stored settings are loaded first and the fixed colours
// then replace them, so the order must stay. With Graph3DKeepLayout set, the frame and axis
// settings of the caller survive.
void TForm58::LoadPlanePairColours() {
    const bool fixed = Graph3DFixedColors != 0;
    const bool keep = Graph3DKeepLayout != 0;
    LoadGraph3DSettings(kSection,
                        Graph3DTopicKeys({QStringLiteral("ObjektColor2"), QStringLiteral("ObjektColor3")}, true, fixed, keep));
    if (fixed) {
        Graph3DFillLineColor = 0;
        Graph3DScaleColor = 0xC0C0C0;
        if (LayoutBlackBackground) Graph3DBackColor1 = Graph3DBackColor2 = 0;
        else SetBackground();
        Graph3DObjectColor1 = 0xFFFFFF;
        Graph3DObjectColor2 = 0xC0C0C0;
        Graph3DObjectColor3 = 0xFFFFFF;
        Graph3DFrameFillColor = 0xFF;
        Graph3DFrameColor = Graph3DFrameColor2 = 0;
        Graph3DTextColor = 0xFFFFFF;
        Graph3DPlaneHatched = 1;
        if (!keep) {
            Graph3DFrameOn = 1;
            Graph3DShowMainAxes = 0;
            Graph3DShowCoordAxes = 1;
            Graph3DFrameStyle = 3;
        }
    }
    // With neither flag set, the frame switch follows from the frame style: style 0 turns it off,
    // any other, such as 3, turns it on.
    if (!fixed && !keep) Graph3DFrameOn = Graph3DFrameStyle != 0 ? 1 : 0;
}

void TForm58::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    AlignMaskEditNumbers(InputEdits());
    try {
        if (!NormalsDefined()) {
            ShowCatalogueMessage(kMsgNoPlane, {}, MsgDlgType::Error);
            return;
        }
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    Graph3DShowFunctionTerm = Chb_Werte->Checked() ? 1 : 0;
    SceneKind = kSceneTwoPlanesFirst;
    // Suppresses the result box; the globals are still filled for the scene.
    ShowResults = 0;
    ComputeIntersection();
    DetailsFirstPlane = 1;
    // Form65 and Form66 are created here without being shown and are given back at both later
    // exits of the method.
    CreateFormIfNeeded(Form65);
    PlanePairOutcome out;
    out.IntersectionAngle = IntersectionAngle;
    out.LineDirectionX = LineDirectionX;
    out.LineDirectionY = LineDirectionY;
    out.LineDirectionZ = LineDirectionZ;
    const bool parallel = PlanesParallel(IntersectionAngle);
    SetPlaneResultTexts(out, parallel);
    CreateFormIfNeeded(Form66);
    const double values[] = {CommonPointX, CommonPointY, CommonPointZ, LineDirectionX, LineDirectionY, LineDirectionZ};
    Label* labels[] = {Form66->Lbl_X1, Form66->Lbl_Y1, Form66->Lbl_Z1, Form66->Lbl_X2, Form66->Lbl_Y2, Form66->Lbl_Z2};
    for (int k = 0; k < 6; ++k) labels[k]->SetCaption(FormatResultNumber(true, values[k]));
    Form66->Lbl_Winkel->SetCaption(FormatResultNumber(true, IntersectionAngle) + QStringLiteral(" \u00B0"));
    // The second point is the common point plus the direction. The clipping call further down
    // takes the direction itself instead.
    SceneLine = {CommonPointX, CommonPointY, CommonPointZ, CommonPointX + LineDirectionX,
                 CommonPointY + LineDirectionY, CommonPointZ + LineDirectionZ};
    try {
        const NormalFormPlane p1 = Plane1(), p2 = Plane2();
        // Each array lists point and normal of plane 1, then of plane 2, then the common point and
        // a bound for the end of the line.
        const double X[6] = {p1.X0, p1.A, p2.X0, p2.A, CommonPointX, std::fabs(LineDirectionX) + std::fabs(CommonPointX)};
        const double Y[6] = {p1.Y0, p1.B, p2.Y0, p2.B, CommonPointY, std::fabs(LineDirectionY) + std::fabs(CommonPointY)};
        const double Z[6] = {p1.Z0, p1.C, p2.Z0, p2.C, CommonPointZ, std::fabs(LineDirectionZ) + std::fabs(CommonPointZ)};
        SceneExtent = std::fabs(p1.X0);
        // Takes the largest sum of two neighbouring magnitudes, so the index stops at 4 because i
        // + 1 reaches 5. In the first example the plane values alone give 6, from |-2| + |-4| in
        // X.
        for (int i = 0; i <= 4; ++i)
            for (const double* a : {X, Y, Z})
                if (std::fabs(a[i]) + std::fabs(a[i + 1]) > SceneExtent) SceneExtent = std::fabs(a[i]) + std::fabs(a[i + 1]);
        // Rounds up to a whole number above the maximum: 7.5 gives trunc(8.5) + 1 = 9, and 6 gives
        // 8.
        SceneExtent = static_cast<double>(static_cast<long long>(std::trunc(std::fabs(SceneExtent + 1)))) + 1;
        if (!parallel) {
            PlanesIntersect = 1;
            const double xs[] = {CommonPointX, LineDirectionX}, ys[] = {CommonPointY, LineDirectionY},
                         zs[] = {CommonPointZ, LineDirectionZ};
            ClipLineToViewCube(0, 0, 1, xs, ys, zs);
        } else {
            // The scene code then leaves out the line and draws the two planes only.
            PlanesIntersect = 0;
        }
        ClipPlaneToViewCube({p1.A, p1.X0}, {p1.B, p1.Y0}, {p1.C, p1.Z0});
        ClipSecondPlaneToViewCube({p2.A, p2.X0}, {p2.B, p2.Y0}, {p2.C, p2.Z0});
        // With a layout active the colours are already in place, and loading would overwrite them.
        if (LayoutActive == 0) LoadPlanePairColours();
    } catch (const ConvertError& error) {
        // The return skips the release at the end, so both forms are given back here.
        ReleasePlaneDetails();
        ReleasePlaneResultBox();
        ShowErrorMessage(error.Message());
        return;
    }
    AxisLabelRange = SceneExtent;
    CreateFormIfNeeded(Form42);
    // Modal, so the forms released below stay alive while the 3D window is open.
    ShowFormModal(Form42, 1);
    ReleasePlaneDetails();
    ReleasePlaneResultBox();
}

void TForm58::GraphAutosimulation1Click(QObject* Sender) {
    (void)Sender;
    // The space topics' simulation, with the planes hatched.
    Graph3DPlaneHatched = 1;
    // The callback shows the first example graphically; hatching is switched off only after the
    // simulation has ended.
    RunSpaceSimulation([&] { ExampleClick(Beispiel2); });
    Graph3DPlaneHatched = 0;
}

void TForm58::GraphLayoutClick(QObject* Sender) {
    int index = 0;
    while (index < 8 && GraphLayouts[static_cast<std::size_t>(index)] != Sender) ++index;
    // The index reaches 8 when the sender is not one of the layout items; nothing is changed then.
    if (index == 8) return;
    if (index == 2 && !HighColourDisplay) {
        // Layout 3 on a display of few colours: the fixed colours on black.
        LayoutBlackBackground = 1;
        Graph3DFixedColors = 1;
        // LayoutActive stays 0 on this path, so LoadPlanePairColours runs. Without this flag it
        // would turn the coordinate axes on again, which are switched off below.
        Graph3DKeepLayout = 1;
        Graph3DShowMainAxes = 0;
        Graph3DShowCoordAxes = 0;
        Graph3DFrameStyle = 3;
        Graph3DFrameOn = 1;
        ExampleClick(Beispiel2);
        Graph3DKeepLayout = 0;
        LayoutBlackBackground = 0;
        return;
    }
    const PairLayout& l = kLayouts[index];
    Graph3DScaleColor = 0xFFFFFF;
    Graph3DTextColor = 0xFFFFFF;
    Graph3DFrameColor2 = 0;
    Graph3DShowMainAxes = 0;
    SetBackground();
    Graph3DShowScaling = l.Scaling;
    Graph3DPlaneHatched = l.Hatched;
    Graph3DObjectColor1 = l.Object1;
    Graph3DObjectColor2 = l.Object2;
    Graph3DObjectColor3 = l.Object3;
    Graph3DFrameFillColor = l.FrameFill;
    Graph3DFrameColor = l.FrameColor;
    Graph3DFrameOn = l.FrameOn;
    Graph3DShowCoordAxes = l.CoordAxes;
    Graph3DFrameStyle = l.FrameStyle;
    // Must be set before the example is started and cleared after it, or the next plain graph
    // would skip loading its colours.
    LayoutActive = l.Active;
    ExampleClick(l.Example == 0 ? Beispiel2 : Beispiel4);
    LayoutActive = 0;
    // Runs once the 3D window has closed; a row without the flag leaves the setting as it is.
    if (l.ResetScaling) Graph3DShowScaling = 0;
    if (l.ResetHatched) Graph3DPlaneHatched = 0;
}

}  // namespace kv
