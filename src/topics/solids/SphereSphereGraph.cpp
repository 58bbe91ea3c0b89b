// "Sphere - Sphere": the Graph command, the examples and the layout items.
#include <cmath>

#include "core/forms/NumberFields.h"
#include "core/settings/StartupSettings.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/plane-details/PlaneDetailsWindow.h"
#include "topics/solids/SpaceLayoutPresets.h"
#include "topics/solids/SphereSceneInputs.h"
#include "topics/solids/SphereSphereWindow.h"
#include "view3d/builders/SphereScenes.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DWindow.h"

namespace kv {

namespace {

const QString kSection = QStringLiteral("Kugel_Kugel");

// One layout item of the window.
struct SphereLayout {
    bool fills;             // sets the four fill colours (put back afterwards)
    TColor fill2;           // FillColor2 of the run
    int scaling;            // Graph3DShowScaling for the run, -1 unchanged
    std::uint8_t choice;    // LayoutChoice
    bool term;              // Graph3DShowFunctionTerm on for the run
    bool secondExample;     // runs "Example 2 g&raphically"
    void (*preset)();
};

// The rows stand in the order of Menu.GraphLayouts, because GraphLayoutClick uses the index of the
// clicked item to pick one. Row 2 only keeps the numbering: that item is handled before the table
// is read, so its null preset is not used.
const SphereLayout kLayouts[8] = {
    {true, 0xFF0000, 1, 2, false, false, [] { ApplyDarkLayout(0x808080, 0, 0, 3); }},
    {true, 0xFF0000, 1, 2, false, false, [] { ApplyDarkLayout(0x0000FF, 0, 1, 3); }},
    {false, 0, -1, 0, false, false, nullptr},   // the black background item
    {true, 0xFF0000, 1, 2, false, false, [] { ApplyDarkLayout(0x800000, 0, 0, 3); }},
    {true, 0xFF0000, -1, 3, false, false,
     [] {
         ApplyDarkBackground();
         Graph3DObjectColor1 = 0xFFFFFF;
         Graph3DObjectColor2 = 0x00FF00;
         Graph3DFrameFillColor = 0x008000;
         Graph3DFrameColor = 0;
         Graph3DFrameColor2 = 0;
         Graph3DTextColor = 0xFFFFFF;
         Graph3DFrameOn = 1;
         Graph3DShowMainAxes = 0;
         Graph3DShowCoordAxes = 1;
         Graph3DFrameStyle = 3;
     }},
    {true, 0xFF0000, -1, 4, true, false, [] { ApplyDarkLayout(0x800000, 0xFFFFFF, 0, 2); }},
    {true, 0xFF0000, -1, 1, false, true,
     [] {
         ApplyDarkBackground();
         Graph3DFrameFillColor = 0x00FFFF;
         Graph3DFrameColor = 0;
         Graph3DFrameColor2 = 0;
         Graph3DTextColor = 0xFFFFFF;
         Graph3DPlaneHatched = 1;
         Graph3DFrameOn = 1;
         Graph3DShowMainAxes = 0;
         Graph3DShowCoordAxes = 1;
         Graph3DFrameStyle = 3;
     }},
    {true, 0x0000FF, -1, 1, false, true,
     [] {
         Graph3DScaleColor = 0xFFFFFF;
         Graph3DBackColor1 = 0x800000;
         Graph3DBackColor2 = 0x800000;
         Graph3DFrameFillColor = 0x0000FF;
         Graph3DFrameColor = 0;
         Graph3DFrameColor2 = 0;
         Graph3DTextColor = 0xFFFFFF;
         Graph3DPlaneHatched = 1;
         Graph3DFrameOn = 0;
         Graph3DShowMainAxes = 0;
         Graph3DShowCoordAxes = 1;
         Graph3DFrameStyle = 0;
     }},
};

}  // namespace

// Btn_GraphClick calls this only while LayoutChoice is 0 and catches a ConvertError from it. The
// first callback sets the topic's colours, the second deals with the scaling.
void SphereSphereWindow::LoadSphereSettings() {
    LoadSpaceTopicSettings(
        kSection,
        {QStringLiteral("ObjektColor2"), QStringLiteral("FillColor"), QStringLiteral("FillColorLinie"),
         QStringLiteral("FillColor2"), QStringLiteral("FillColorLinie2")},
        [this] {
            Graph3DFillColor = 0x008000;
            Graph3DFillLineColor = 0;
            Graph3DFillColor2 = 0x0000FF;
            Graph3DFillLineColor2 = 0;
            Graph3DObjectColor1 = 0xC0C0C0;
            Graph3DObjectColor2 = 0xFFFFFF;
            Graph3DScaleColor = 0xC0C0C0;
            ApplyTopicBackground(BlackBackground);
            Graph3DFrameFillColor = 0x808080;
            Graph3DFrameColor = 0x808000;
            Graph3DFrameColor2 = 0;
            Graph3DTextColor = 0xFFFFFF;
            Graph3DPlaneHatched = 1;
        },
        [this] {
            // The example handlers hold ForceShowScaling at 1 around their call of Btn_GraphClick,
            // so an example shows the scaling here; at 0 this callback leaves the value alone.
            if (ForceShowScaling) Graph3DShowScaling = 1;
        });
}

// Calculates afresh, so the picture belongs to the inputs as they stand now, and stops when there
// is no valid result. After that both spheres, the points and the extent go into the shared scene
// variables before the 3D window opens. The two error exits call ReleasePlaneDetails just as the
// normal end does; a new early exit after the details window is created needs the same call.
void SphereSphereWindow::Btn_GraphClick(QObject* Sender) {
    Btn_Ebene_BerechnenClick(Sender);
    if (ResultValid == 0) return;
    Graph3DShowFunctionTerm = Chb_Werte->Checked() ? 1 : 0;
    // The details sheet of the intersection plane, unseen, for the picture's
    // description; two centres in one place give no plane to describe.
    const bool plane = SphereSphereCutPlane.A != 0 || SphereSphereCutPlane.B != 0 || SphereSphereCutPlane.C != 0;
    if (plane) CreateFormIfNeeded(gPlaneDetailsWindow);
    Graph3DFill = Chb_Fuellen->Checked() ? 1 : 0;
    SceneKind = kSceneSphereSphere;
    std::array<long double, 4> first{};
    long double second[4];
    try {
        // The texts are read again here, since the scene needs r itself while the edits hold r
        // squared. Both spheres are read completely before either scene record is written, so a
        // text that is no number leaves the former records untouched.
        first = ReadSceneSphere(SphereInput);
        second[0] = ReadStrippedNumber(Ed_Norm_X_2->Text());
        second[1] = ReadStrippedNumber(Ed_Norm_Y_2->Text());
        second[2] = ReadStrippedNumber(Ed_Norm_Z_2->Text());
        second[3] = std::sqrt(ReadStrippedNumber(Ed_Norm_Rad_2->Text()));
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        ReleasePlaneDetails();
        return;
    }
    // The scene records take x with its sign turned, for both spheres alike. The extent below is
    // worked out from absolute values, so the change of sign does not affect it.
    SphereSphereFirst = {static_cast<double>(-first[0]), static_cast<double>(first[1]), static_cast<double>(first[2]),
                         static_cast<double>(first[3])};
    SphereSphereSecond = {static_cast<double>(-second[0]), static_cast<double>(second[1]),
                          static_cast<double>(second[2]), static_cast<double>(second[3])};
    // The points are handed over as typed; nothing draws them for this
    // window, so a point edit that holds no number counts as 0 here.
    HandOverSpherePoints(PointEdits);
    long double extent = 0;
    for (const long double* s : {first.data(), second}) {
        // The farthest reach of a sphere along an axis is the centre's absolute coordinate plus
        // the radius. In example 2 sphere 1 reaches 3 + 1.73 = 4.73 and sphere 2 reaches 1 + 4.47
        // = 5.47, so 5.47 is kept and SceneExtent becomes 6.
        for (int k = 0; k < 3; ++k) extent = std::max(extent, std::fabs(std::fabs(s[k]) + s[3]));
    }
    SetSceneExtentFrom(extent);
    // With another LayoutChoice the colours that a layout has just set must survive, so the
    // settings are not loaded over them.
    if (LayoutChoice == 0) {
        try {
            LoadSphereSettings();
        } catch (const ConvertError& error) {
            ShowErrorMessage(error.Message());
            ReleasePlaneDetails();
            return;
        }
    }
    ShowSpaceScene();
    ReleasePlaneDetails();
}

// Fills the inputs for example 1, or for example 2 with any other number, and calculates. The
// check boxes and edits are set before the calculation because it works from them.
void SphereSphereWindow::RunNumericExample(int number) {
    const bool first = number == 1;
    SetInputMasks();
    // Emptied first, so that nothing of an earlier input remains: example 1 writes no normal form
    // for sphere 1.
    for (MaskEdit* e : CoordinateEdits()) e->SetText(QString());
    auto set = [](MaskEdit* e, const char* text) { e->SetText(QString::fromLatin1(text)); };
    if (first) {
        Rb_Punkteform->SetChecked(true);
        // Three numbers for each point: A (1/1/4), B (0/1/1), C (1/0/0), D (2/1/2). They lie on
        // the sphere with centre (0.5/-1.5/2.5) and r squared 8.75, which cuts sphere 2.
        static constexpr const char* kPoints[12] = {"1", "1", "4", "0", "1", "1", "1", "0", "0", "2", "1", "2"};
        for (std::size_t k = 0; k < 12; ++k) set(PointEdits[k], kPoints[k]);
        set(Ed_Norm_X_2, "1");
        set(Ed_Norm_Y_2, "2");
        set(Ed_Norm_Z_2, "3");
        set(Ed_Norm_Rad_2, "3");
        Chb_Fuellen->SetChecked(false);
    } else {
        // Here sphere 1 lies wholly inside sphere 2: the centres are 2.45 apart, less than the
        // difference of the radii, 4.47 - 1.73 = 2.74. The example therefore has no intersection
        // circle.
        Rb_Normal->SetChecked(true);
        set(Ed_Norm_X_1, "1");
        set(Ed_Norm_Y_1, "-3");
        set(Ed_Norm_Z_1, "-2");
        set(Ed_Norm_Rad_1, "3");
        for (MaskEdit* e : PointEdits) set(e, "0");
        set(Ed_Norm_X_2, "0");
        set(Ed_Norm_Y_2, "-1");
        set(Ed_Norm_Z_2, "-1");
        set(Ed_Norm_Rad_2, "20");
    }
    AlignMaskEditNumbers(InputEdits());
    Btn_Ebene_BerechnenClick(Btn_Ebene_Berechnen);
    if (Pan_Oben->isEnabled() && Pan_Oben->isVisible()) Pan_Oben->setFocus();
}

// Also run for layouts, with the layout's menu item as Sender; the values are switched on for the
// item at index 1 alone. Both check boxes must be set before Btn_GraphClick, which copies them
// into the graph settings.
void SphereSphereWindow::Beispiel1graphisch1Click(QObject* Sender) {
    ForceShowScaling = 1;
    Graph3DFixedColors = 1;
    Chb_Werte->SetChecked(Sender == Menu.GraphLayouts[1]);
    RunNumericExample(1);
    Chb_Fuellen->SetChecked(false);
    Btn_GraphClick(Sender);
    ForceShowScaling = 0;
}

void SphereSphereWindow::Beispiel2graphisch1Click(QObject* Sender) {
    ForceShowScaling = 1;
    Graph3DFixedColors = 1;
    RunNumericExample(2);
    Chb_Werte->SetChecked(Sender == Menu.GraphLayouts[6]);
    // Example 2 is drawn filled, which lets the painting order of the larger and the smaller
    // sphere show.
    Chb_Fuellen->SetChecked(true);
    Btn_GraphClick(Sender);
    ForceShowScaling = 0;
}

void SphereSphereWindow::GraphLayoutClick(QObject* Sender) {
    const std::size_t index = Menu.LayoutIndex(Sender);
    // An index equal to the size means that Sender is none of the layout items.
    if (index == Menu.GraphLayouts.size()) return;
    if (index == 2) {
        RunBlackBackgroundLayout(BlackBackground, 1, [this, Sender] {
            ForceShowScaling = 1;
            Beispiel1graphisch1Click(Sender);
            ForceShowScaling = 0;
        });
        return;
    }
    const SphereLayout& l = kLayouts[index];
    Chb_Fuellen->SetChecked(true);
    // The fill colours are shared settings, so the layout only borrows them: they are saved before
    // the row's values go in and put back once RunLayoutExample returns.
    const TColor saved[4] = {Graph3DFillColor, Graph3DFillLineColor, Graph3DFillColor2, Graph3DFillLineColor2};
    if (l.fills) {
        Graph3DFillColor = 0x008000;
        Graph3DFillLineColor = 0;
        Graph3DFillColor2 = l.fill2;
        Graph3DFillLineColor2 = 0;
    }
    RunLayoutExample(Sender, {l.scaling, l.choice, l.term, l.secondExample, l.scaling == 1}, l.preset);
    Graph3DFillColor = saved[0];
    Graph3DFillLineColor = saved[1];
    Graph3DFillColor2 = saved[2];
    Graph3DFillLineColor2 = saved[3];
}

}  // namespace kv
