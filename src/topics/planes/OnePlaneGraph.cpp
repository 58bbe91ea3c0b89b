// The one-plane windows in the 3D window: the Graph button, the graph
// example, the simulation and the eight layouts.
#include <cmath>

#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/StartupSettings.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/plane-details/PlaneDetailsWindow.h"
#include "topics/planes/OnePlaneFrame.h"
#include "topics/planes/OnePlaneSceneInput.h"
#include "topics/planes/PlaneClip.h"
#include "topics/planes/PlaneSceneColours.h"
#include "topics/space-parts/SpaceTopicFrame.h"
#include "view3d/builders/LineScene.h"
#include "view3d/builders/PlanePolygon.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DWindow.h"

namespace kv {

namespace {

constexpr int kMsgNoPlane = 61;
const QString kSection = QStringLiteral("Ebene_Einf");

// One "Graph - Layout" item; -1 leaves a value as it is.
struct PlaneLayout {
    // Copied to LayoutActive for the length of the run. It is nonzero in each row, which makes
    // Btn_GraphClick skip LoadPlaneColours, so the colours of the layout survive.
    std::uint8_t Active;
    // The value -3 works like -2 but gives 1: the coordinate form keeps its setting, the other
    // forms switch the scaling on.
    int Scaling;        // -2: 0, but unchanged for the coordinate form
    int Hatched;
    int FunctionTerm;
    bool FixedBack;     // 0xFF8000 / 0 whatever the display
    TColor ObjectColor2;   // -1 unchanged
    TColor FrameFill;
    TColor FrameColor;
    std::uint8_t FrameOn, CoordAxes, FrameStyle;
    // Reset afterwards besides LayoutActive.
    bool ResetScaling, ResetFunctionTerm, ResetHatched;
};

// Rows are matched to the menu by position: GraphLayoutClick uses the index of the clicked item in
// GraphLayouts, so both lists must keep the same order and eight entries.
constexpr PlaneLayout kLayouts[8] = {
    {5, 1, 0, -1, false, 0xFFFFFF, 0x808080, 0, 1, 0, 3, true, false, false},
    {6, 1, 1, 1, false, 0xFFFFFF, 0x0000FF, 0, 1, 0, 3, true, true, true},
    {2, 1, 1, -1, true, 0xFFFFFF, 0x808040, 0, 1, 0, 3, true, false, false},
    {2, 1, 1, -1, false, 0xFFFFFF, 0x800000, 0, 1, 0, 3, true, false, false},
    {3, -2, 1, -1, false, 0xFFFFFF, 0x008000, 0, 1, 1, 3, false, false, false},
    {4, -2, 1, 1, false, 0xFFFFFF, 0x800000, 0xFFFFFF, 1, 0, 2, false, true, false},
    {5, -3, 1, 1, false, 0xFFFFFF, 0x808080, 0, 1, 1, 3, false, true, false},
    {1, -2, 1, -1, false, -1, 0xFF0000, 0, 0, 0, 0, false, false, false},
};

}  // namespace

// Reads the edits afresh at each call and groups them in threes in edit order; the coordinate form
// passes its four numbers singly. Only the edits that belong to the input form are touched.
OnePlaneScene OnePlaneFrame::SceneOfPlane() const {
    auto t = [this](MaskEdit* a, MaskEdit* b, MaskEdit* c) {
        return std::array<double, 3>{ReadEdit(a), ReadEdit(b), ReadEdit(c)};
    };
    switch (member_.Input) {
    case PlaneInputForm::PointDirection:
        return PointDirectionPlaneScene(t(Ed_1, Ed_2, Ed_3), t(Ed_4, Ed_5, Ed_6), t(Ed_7, Ed_8, Ed_9));
    case PlaneInputForm::ThreePoints:
        return ThreePointPlaneScene(t(Ed_1, Ed_2, Ed_3), t(Ed_4, Ed_5, Ed_6), t(Ed_7, Ed_8, Ed_9));
    case PlaneInputForm::Normal: return NormalPlaneScene(t(Ed_1, Ed_2, Ed_3), t(Ed_4, Ed_5, Ed_6));
    case PlaneInputForm::Coordinate:
        return CoordinatePlaneScene(ReadEdit(Ed_1), ReadEdit(Ed_2), ReadEdit(Ed_3), ReadEdit(Ed_4));
    }
    return {};
}

// Runs only while LayoutActive is 0. The black background is asked for solely by the few-colours
// branch of GraphLayoutClick, which therefore leaves LayoutActive alone.
void OnePlaneFrame::LoadPlaneColours() {
    LoadPlaneSceneColours(kSection, {}, LayoutBlackBackground != 0, member_.Input == PlaneInputForm::Coordinate);
}

// Checks the plane, publishes it to the shared scene state, cuts it with the view cube and then
// shows the 3D window. The examples, the layouts and the simulation all end here, so whatever they
// set must be in place before the call.
void OnePlaneFrame::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    const bool pointDirection = member_.Input == PlaneInputForm::PointDirection;
    if (member_.Input != PlaneInputForm::Coordinate) Chb_VektorenClick(Chb_Vektoren);
    LinePlaneIntersects = 0;
    try {
        // Comes before SceneOfPlane because the test may normalise the edits, and the scene is
        // read from them.
        if (!PlaneDefined()) {
            ShowCatalogueMessage(kMsgNoPlane, {}, MsgDlgType::Error);
            return;
        }
        Graph3DShowFunctionTerm = Chb_Werte->Checked() ? 1 : 0;
        if (!pointDirection) CreateFormIfNeeded(gPlaneDetailsWindow);
        SceneKind = member_.SceneKind;
        const OnePlaneScene scene = SceneOfPlane();
        // Kept for ReclipPlane, which cuts the same normal and point again when the range changes.
        OnePlaneSceneInput = scene;
        // Must precede the cut: ClipPlaneToViewCube normally takes the half edge of the cube and
        // the scale from SceneExtent. An extent of 10 gives a cube from -10 to 10 and a scale of 2
        // / 10 = 0.2.
        SceneExtent = RoundedSceneExtent(scene.Extent);
        if (member_.Input == PlaneInputForm::ThreePoints) {
            const std::vector<MaskEdit*> edits = InputEdits();
            // Three numbers per point in edit order: entries 0 to 2 are the first point, 3 to 5
            // the second, 6 to 8 the third.
            for (int k = 0; k < 9; ++k) PlaneThreePoints[k] = ReadEdit(edits[k]);
        }
        auto clip = [&](const OnePlaneScene& s) {
            // Each pair holds one axis, the normal's component first and the point's second, as
            // ClipPlaneToViewCube unpacks them.
            ClipPlaneToViewCube({s.Normal[0], s.Point[0]}, {s.Normal[1], s.Point[1]}, {s.Normal[2], s.Point[2]});
        };
        clip(scene);
        // With a layout active its colours are already set, and loading the stored ones would
        // overwrite them.
        if (LayoutActive == 0) LoadPlaneColours();
        AxisLabelRange = SceneExtent;
        if (member_.Input == PlaneInputForm::Normal) {
            // A cut with fewer than four corners is shown in a cube doubled
            // until it has four; the point always lies in the first cube.
            for (int k = 0; k < 4; ++k) {
                // CutPlaneWithCube leaves the slot of a missing corner at 0, 0, 0, and that is
                // what is tested here. An extent of 10 grows to 20, then 40, until the slot is
                // filled; the guard ends the search after 64 doublings per corner.
                for (int guard = 0; guard < 64 && ClippedPlaneX[k] == 0 && ClippedPlaneY[k] == 0 &&
                                    ClippedPlaneZ[k] == 0;
                     ++guard) {
                    // Doubled together with SceneExtent, so that the labelled range and the cube
                    // stay equal.
                    AxisLabelRange *= 2;
                    SceneExtent *= 2;
                    clip(SceneOfPlane());
                }
            }
        }
    } catch (const ConvertError& error) {
        // All forms but point-direction create the details sheet before the scene is read, so it
        // may already exist when a number fails to convert.
        ReleasePlaneDetails();
        ShowErrorMessage(error.Message());
        return;
    }
    // The sheet must exist before the 3D window is shown: VectorOptions takes the points for "All
    // vectors" from it and leaves them out if there is none.
    if (pointDirection) CreateFormIfNeeded(gPlaneDetailsWindow);
    CreateFormIfNeeded(gView3DWindow);
    ShowFormModal(gView3DWindow, 1);
    ReleasePlaneDetails();
}

// Only the menu item Beispiel7 itself gives the picture with values and vectors. Any other Sender,
// such as a layout item, gets the bare plane with these boxes cleared.
void OnePlaneFrame::Beispiel7Click(QObject* Sender) {
    Chb_Normvektor->SetChecked(true);
    if (Chb_Vektoren) Chb_Vektoren->SetChecked(true);
    if (Sender == Beispiel7) {
        Chb_Werte->SetChecked(true);
    } else {
        Chb_Werte->SetChecked(false);
        Chb_Normvektor->SetChecked(false);
        if (Chb_Vektoren) Chb_Vektoren->SetChecked(false);
    }
    Graph3DFixedColors = 1;
    // Has to come before the Graph click, which reads the plane from the edits.
    WriteExamplePlane();
    Btn_GraphClick(Btn_Graph);
}

void OnePlaneFrame::GraphAutosimulation1Click(QObject* Sender) {
    // The space topics' simulation, with the planes hatched.
    Graph3DPlaneHatched = 1;
    // Sender is passed on, so a run not started from Beispiel7 shows the plane without values and
    // vectors.
    RunSpaceSimulation([&] { Beispiel7Click(Sender); });
    Graph3DPlaneHatched = 0;
}

void OnePlaneFrame::GraphLayoutClick(QObject* Sender) {
    int index = 0;
    while (index < 8 && GraphLayouts[static_cast<std::size_t>(index)] != Sender) ++index;
    // A Sender that is not among the eight items changes nothing.
    if (index == 8) return;
    const bool coordinate = member_.Input == PlaneInputForm::Coordinate;
    if (index == 2 && !HighColourDisplay) {
        // Layout 3 on a display of few colours: the fixed colours on black.
        LayoutBlackBackground = 1;
        Graph3DFixedColors = 1;
        Graph3DKeepLayout = 1;
        Graph3DPlaneHatched = 0;
        Graph3DFrameOn = 1;
        Graph3DShowCoordAxes = 0;
        Graph3DFrameStyle = 3;
        Beispiel7Click(Sender);
        Graph3DKeepLayout = 0;
        LayoutBlackBackground = 0;
        if (member_.Input == PlaneInputForm::PointDirection) Graph3DPlaneHatched = 0;
        return;
    }
    const PlaneLayout& l = kLayouts[index];
    Graph3DScaleColor = 0xFFFFFF;
    Graph3DObjectColor1 = 0xFFFFFF;
    Graph3DFrameColor2 = 0;
    Graph3DTextColor = 0xFFFFFF;
    Graph3DShowMainAxes = 0;
    // For example, the fifth row holds -2: the scaling goes off for three forms, while the
    // coordinate form keeps what it had.
    if (l.Scaling >= 0) Graph3DShowScaling = static_cast<std::uint8_t>(l.Scaling);
    else if (!coordinate) Graph3DShowScaling = l.Scaling == -3 ? 1 : 0;
    Graph3DPlaneHatched = static_cast<std::uint8_t>(l.Hatched);
    if (l.FunctionTerm >= 0) Graph3DShowFunctionTerm = static_cast<std::uint8_t>(l.FunctionTerm);
    if (l.FixedBack) {
        Graph3DBackColor1 = 0xFF8000;
        Graph3DBackColor2 = 0;
    } else if (index == 0 && member_.Input == PlaneInputForm::ThreePoints) {
        Graph3DBackColor1 = Graph3DBackColor2 = 0x800000;
    } else {
        SetPlaneSceneBackground();
    }
    // Only the last row holds -1 and so keeps the current second object colour.
    if (l.ObjectColor2 != -1) Graph3DObjectColor2 = l.ObjectColor2;
    if (coordinate && index <= 1) Graph3DObjectColor3 = 0x00FFFF;
    Graph3DFrameFillColor = coordinate && index == 0 ? 0x800000 : l.FrameFill;
    Graph3DFrameColor = l.FrameColor;
    Graph3DFrameOn = l.FrameOn;
    Graph3DShowCoordAxes = l.CoordAxes;
    Graph3DFrameStyle = l.FrameStyle;
    LayoutActive = l.Active;
    Beispiel7Click(Sender);
    // Left nonzero, it would make the next plain Graph click skip LoadPlaneColours and keep the
    // colours of this layout.
    LayoutActive = 0;
    // Only the flagged switches are cleared, and to 0 rather than to their earlier values.
    if (l.ResetScaling) Graph3DShowScaling = 0;
    if (l.ResetFunctionTerm) Graph3DShowFunctionTerm = 0;
    if (l.ResetHatched) Graph3DPlaneHatched = 0;
}

}  // namespace kv
