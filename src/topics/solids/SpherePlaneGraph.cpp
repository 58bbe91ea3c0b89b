// "Sphere - Plane": the Graph command, the graphical examples, the simulation
// and the layout items.
#include <cmath>

#include "core/forms/NumberFields.h"
#include "core/numeric/GeometryRoutines.h"
#include "core/settings/StartupSettings.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/plane-details/PlaneDetailsWindow.h"
#include "topics/planes/PlaneClip.h"
#include "topics/solids/SpaceLayoutPresets.h"
#include "topics/solids/SphereSceneInputs.h"
#include "topics/solids/SpherePlaneWindow.h"
#include "view3d/builders/SphereScenes.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DWindow.h"

namespace kv {

namespace {

// Turns the inputs of the sphere and plane window into a 3D scene. Btn_GraphClick recalculates,
// reads the inputs, fills the shared scene variables and shows the scene; the other commands end
// up there. RunGraphicalExample loads an example and sets the check boxes before pressing Graph,
// while the layout items and the simulation run such an example with their own settings. Colours
// and switches are globals shared with the 3D window, so the order in which they are set, used and
// put back matters.
const QString kSection = QStringLiteral("Kugel_Ebene");

// One row describes one layout item. A choice other than 0 keeps Btn_GraphClick from loading the
// stored settings, which would replace the colours of the row.
struct SpherePlaneLayout {
    int example;                 // the graphical example the item runs
    std::uint8_t choice;         // LayoutChoice
    TColor fill, fillLine;
    int scaling;                 // Graph3DShowScaling for the run, -1 untouched
    bool resetScaling;           // back to 0 afterwards
    TColor object3, object4, frameFill, frame;
    std::uint8_t hatched, frameOn, mainAxes, coordAxes, frameStyle;
    bool values, fillSphere;     // check boxes set first
};

// The position in the table is the item's index in Menu.GraphLayouts, so rows must not be moved.
// Index 4, for instance, runs example 1 with choice 3, leaves the scaling untouched and ticks
// Chb_Werte first.
const SpherePlaneLayout kLayouts[8] = {
    {2, 2, 0xFF0000, 0xFFFFFF, 1, true, 0x0000FF, 0x0000FF, 0x808080, 0x000000, 1, 1, 0, 1, 3, false, false},
    {2, 2, 0xFF0000, 0xFFFFFF, 1, true, 0x0000FF, 0x0000FF, 0x800000, 0xFFFFFF, 1, 1, 0, 0, 2, false, false},
    {1, 0, 0, 0, -1, false, 0, 0, 0, 0, 1, 1, 0, 0, 3, false, false},   // the black background item
    {2, 2, 0xFF0000, 0xFFFFFF, 1, true, 0x0000FF, 0x0000FF, 0x800000, 0x000000, 1, 1, 0, 0, 3, false, false},
    {1, 3, 0xFF0000, 0xFFFFFF, -1, false, 0x00FFFF, 0x0000FF, 0x008000, 0x000000, 0, 1, 0, 1, 3, true, false},
    {1, 4, 0xFF0000, 0xFFFFFF, -1, false, 0x0000FF, 0x0000FF, 0x800000, 0xFFFFFF, 0, 1, 0, 0, 2, false, false},
    {2, 1, 0xFF0000, 0x000000, 1, false, 0xFFFFFF, 0xFFFFFF, 0x0000FF, 0x000000, 1, 1, 0, 1, 3, true, true},
    {2, 1, 0xFF0000, 0x000000, -1, false, 0xFFFFFF, 0xFFFFFF, 0x0000FF, 0x000000, 1, 0, 0, 0, 0, false, true},
};

}  // namespace

// Used only while LayoutChoice is 0. A stored value that is no number can end in a ConvertError,
// which Btn_GraphClick catches.
void SpherePlaneWindow::LoadSpherePlaneSettings(QObject* Sender) {
    LoadSpaceTopicSettings(
        kSection,
        {QStringLiteral("ObjektColor2"), QStringLiteral("ObjektColor3"), QStringLiteral("ObjektColor4"),
         QStringLiteral("ObjektColor5"), QStringLiteral("FillColor"), QStringLiteral("FillColorLinie")},
        [this] {
            Graph3DFillColor = 0xFFFF00;
            Graph3DFillLineColor = 0xFFFFFF;
            Graph3DScaleColor = 0xC0C0C0;
            ApplyTopicBackground(BlackBackground);
            Graph3DObjectColor1 = 0xFFFFFF;
            Graph3DObjectColor2 = 0xC0C0C0;
            Graph3DObjectColor3 = 0x0000FF;
            Graph3DObjectColor4 = 0x0000FF;
            Graph3DObjectColor5 = 0x008000;
            Graph3DFrameFillColor = 0x808080;
            Graph3DFrameColor = 0x808000;
            Graph3DFrameColor2 = 0x000000;
            Graph3DTextColor = 0xFFFFFF;
            Graph3DPlaneHatched = 1;
        },
        [this, Sender] {
            // Examples 1 and 3 ask for the scaling through ForceShowScaling, example 2 only when
            // its own menu item started it. Started from a layout item, example 2 leaves the
            // scaling to that layout.
            if (ForceShowScaling || Sender == Beispiel2graphisch1) Graph3DShowScaling = 1;
        });
}

void SpherePlaneWindow::Btn_GraphClick(QObject* Sender) {
    Btn_Ebene_BerechnenClick(Sender);
    // Without a valid result the previous scene remains as it is.
    if (ResultValid == 0) return;
    Graph3DShowFunctionTerm = Chb_Werte->Checked() ? 1 : 0;
    std::array<long double, 4> sphere{};
    std::array<double, 6> plane{};
    std::array<double, 3> point{};
    // All numbers go into locals first, so a text that cannot be converted leads to a message and
    // a return before SceneKind or the sphere and point of the scene have changed.
    try {
        for (std::size_t k = 0; k < 6; ++k) plane[k] = static_cast<double>(ReadStrippedNumber(PlaneEdits[k]->Text()));
        point = {static_cast<double>(ReadStrippedNumber(Ed_Pkt_X->Text())), static_cast<double>(ReadStrippedNumber(Ed_Pkt_Y->Text())),
                 static_cast<double>(ReadStrippedNumber(Ed_Pkt_Z->Text()))};
        sphere = ReadSceneSphere(SphereInput);
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    const double n[3] = {plane[0], plane[1], plane[2]};
    // The first three plane values are the normal; if all are zero there is no plane to describe.
    const bool planeDefined = AnyNonZero(n);
    // The details sheet of the plane, unseen, for the picture's description.
    if (planeDefined) {
        // From here on, both ways out have to call ReleasePlaneDetails, the failed loading of
        // settings included.
        CreateFormIfNeeded(gPlaneDetailsWindow);
    } else {
        Chb_Punkt->SetChecked(false);
        Chb_Werte->SetChecked(false);
    }
    Graph3DFill = Chb_Fuellen->Checked() ? 1 : 0;
    // The scene holds the centre with x negated, followed by y, z and the radius: centre 2/1/3
    // with radius 5 becomes -2, 1, 3, 5.
    SpherePlaneSphere = {static_cast<double>(-sphere[0]), static_cast<double>(sphere[1]),
                         static_cast<double>(sphere[2]), static_cast<double>(sphere[3])};
    SceneKind = kSceneSpherePlane;
    HandOverSpherePoints(PointEdits);
    SpherePlaneFootPoint = PlaneFootPoint;
    SpherePlanePoint = point;
    // the extent: sums of magnitudes per axis, of the sphere with P and of the normal with r1
    const bool withPoint = Chb_Punkt_Dist->Checked();
    long double extent = 0;
    // The largest sum over the three axes wins. With centre 2/1/3, radius 5 and P = 4/0/0 switched
    // on, the x axis gives 2 + 5 + 4 = 11; a normal 1/1/1 with r1 = 2/0/0 gives only 3, so the
    // extent is 11.
    for (std::size_t k = 0; k < 3; ++k) {
        const long double s = std::fabs(sphere[k]) + sphere[3];
        const long double q = withPoint ? point[k] : 0;
        extent = std::max({extent, std::fabs(s) + std::fabs(q),
                           static_cast<long double>(std::fabs(plane[k]) + std::fabs(plane[k + 3]))});
    }
    // One more than the figure reaches, so that the plane's edge is not cut off.
    SetSceneExtentFrom(extent + 1);
    // Cut also a plane without a normal: it meets no edge of the cube, so the
    // corners of a plane shown before are cleared instead of drawn again.
    ClipPlaneToViewCube({plane[0], plane[3]}, {plane[1], plane[4]}, {plane[2], plane[5]});
    // A layout has already set its colours and switches at this point, so the stored settings are
    // loaded only without one.
    if (LayoutChoice == 0) {
        try {
            LoadSpherePlaneSettings(Sender);
        } catch (const ConvertError& error) {
            ShowErrorMessage(error.Message());
            if (planeDefined) ReleasePlaneDetails();
            return;
        }
    }
    ShowSpaceScene();
    if (planeDefined) ReleasePlaneDetails();
}

void SpherePlaneWindow::RunGraphicalExample(int number, QObject* Sender) {
    Graph3DFixedColors = 1;
    if (number != 2) ForceShowScaling = 1;
    // Loads the example's numbers before the boxes are set and Graph is pressed, so the picture is
    // drawn from them.
    RunNumericExample(number);
    QObject* own = number == 1 ? Beispiel1graphisch1 : number == 2 ? Beispiel2graphisch1 : Beispiel3graphisch1;
    // These two items are the table rows with values set. GraphLayoutClick has ticked Chb_Werte
    // for them, and that tick must survive; a change of the values column needs a matching change
    // here.
    QObject* keeps = number == 1 ? Menu.GraphLayouts[4] : number == 2 ? Menu.GraphLayouts[6] : nullptr;
    if (number == 3 || Sender == own) Chb_Werte->SetChecked(true);
    else if (!keeps || Sender != keeps) Chb_Werte->SetChecked(false);
    Chb_Kugel_Pkt->SetChecked(number == 1);
    Chb_Punkt->SetChecked(true);
    Chb_Punkt_Dist->SetChecked(number == 1);
    Chb_Fuellen->SetChecked(number != 3);
    Btn_GraphClick(Sender);
    // Ends the forced scaling with this run, so a later plain press of Graph follows the settings
    // again.
    ForceShowScaling = 0;
}

void SpherePlaneWindow::Beispiel1graphisch1Click(QObject* Sender) { RunGraphicalExample(1, Sender); }
void SpherePlaneWindow::Beispiel2graphisch1Click(QObject* Sender) { RunGraphicalExample(2, Sender); }
void SpherePlaneWindow::Beispiel3graphisch1Click(QObject* Sender) { RunGraphicalExample(3, Sender); }

void SpherePlaneWindow::GraphAutosimulation1Click(QObject* Sender) {
    (void)Sender;
    Graph3DPlaneHatched = 1;
    // The example's own menu item is passed as sender, so the values are shown just as when it is
    // chosen from the menu.
    RunSpaceSimulation([this] { Beispiel1graphisch1Click(Beispiel1graphisch1); });
    Graph3DPlaneHatched = 0;
}

void SpherePlaneWindow::GraphLayoutClick(QObject* Sender) {
    const std::size_t index = Menu.LayoutIndex(Sender);
    // LayoutIndex answers with the size of the list for a sender that is no layout item; going on
    // would read beyond the table.
    if (index == Menu.GraphLayouts.size()) return;
    if (index == 2) {
        RunBlackBackgroundLayout(BlackBackground, 0, [this, Sender] { Beispiel1graphisch1Click(Sender); });
        return;
    }
    const SpherePlaneLayout& l = kLayouts[index];
    if (l.values) Chb_Werte->SetChecked(true);
    if (l.fillSphere) Chb_Fuellen->SetChecked(true);
    // The two fill colours are set outside the lambda and put back after the run, so this layout
    // does not leave them to the next picture.
    const TColor saved[2] = {Graph3DFillColor, Graph3DFillLineColor};
    Graph3DFillColor = l.fill;
    Graph3DFillLineColor = l.fillLine;
    // The lambda refers to a row of the constant table, which outlives the call.
    RunLayoutExample(Sender, {l.scaling, l.choice, false, l.example != 1, l.resetScaling}, [&l] {
        ApplyDarkLayoutFiveColours(l.object3, l.object4, l.frameFill, l.frame);
        Graph3DPlaneHatched = l.hatched;
        Graph3DFrameOn = l.frameOn;
        Graph3DShowMainAxes = l.mainAxes;
        Graph3DShowCoordAxes = l.coordAxes;
        Graph3DFrameStyle = l.frameStyle;
    });
    Graph3DFillColor = saved[0];
    Graph3DFillLineColor = saved[1];
}

}  // namespace kv
