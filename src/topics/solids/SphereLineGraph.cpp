// "Sphere - Straight line": the Graph command, the examples and the layout items.
#include <cmath>

#include "core/forms/NumberFields.h"
#include "core/settings/StartupSettings.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/space-parts/LineClip.h"
#include "topics/lines-in-space/LineLegend.h"
#include "topics/lines-in-space/LineDetailsWindow.h"
#include "topics/solids/SpaceLayoutPresets.h"
#include "topics/solids/SphereSceneInputs.h"
#include "topics/solids/SphereLineWindow.h"
#include "view3d/builders/LineScene.h"
#include "view3d/builders/SphereScenes.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DWindow.h"

namespace kv {

namespace {

const QString kSection = QStringLiteral("Kugel_Gerade");

// One layout item of the window.
struct SphereLineLayout {
    bool values;            // "Show values" for the run
    bool fills;             // sets the fill colours (put back afterwards)
    TColor fill, fillLine;
    int scaling;            // Graph3DShowScaling for the run, -1 unchanged
    bool resetScaling;      // back to 0 afterwards
    std::uint8_t choice;    // LayoutChoice
    bool term;              // Graph3DShowFunctionTerm on for the run
    bool fillSphere;        // "Fill sphere" checked first
    bool secondExample;     // runs "Example 2 g&raphically"
    void (*preset)();
};

// Shared by the last two layouts, which differ in the frame, the coordinate axes and the frame
// style: (1, 1, 3) for one and (0, 0, 0) for the other.
void DarkSphereLinePreset(std::uint8_t frameOn, std::uint8_t coordAxes, std::uint8_t frameStyle) {
    ApplyDarkBackground();
    Graph3DObjectColor1 = 0xFFFF00;
    Graph3DObjectColor2 = 0xFFFFFF;
    Graph3DFrameFillColor = 0x0000FF;
    Graph3DFrameColor = 0;
    Graph3DFrameColor2 = 0;
    Graph3DTextColor = 0xFFFFFF;
    Graph3DFrameOn = frameOn;
    Graph3DShowMainAxes = 0;
    Graph3DShowCoordAxes = coordAxes;
    Graph3DFrameStyle = frameStyle;
}

// GraphLayoutClick uses the position in Menu.GraphLayouts as the index here, so order and number
// of the rows must match the menu. The rows fill SphereLineLayout by position, so its fields
// cannot be reordered on their own. Of row 2 only `values` is read, because that item takes its
// own path.
const SphereLineLayout kLayouts[8] = {
    {false, true, 0xFF0000, 0xFFFFFF, 1, true, 2, false, false, false, [] { ApplyDarkLayout(0x808080, 0, 0, 3); }},
    {false, true, 0xFF0000, 0xFFFFFF, 1, true, 2, false, false, false, [] { ApplyDarkLayout(0x800000, 0, 1, 3); }},
    {false, false, 0, 0, 1, false, 0, false, false, false, nullptr},   // the black background item
    {false, true, 0xFF0000, 0xFFFFFF, 1, true, 2, false, false, false, [] { ApplyDarkLayout(0x800000, 0, 0, 3); }},
    {false, true, 0xFF0000, 0xFFFFFF, 0, false, 3, false, false, true, [] { ApplyDarkLayout(0x008000, 0, 1, 3); }},
    {false, true, 0xFF0000, 0xFFFFFF, 0, false, 4, true, false, true,
     [] { ApplyDarkLayout(0x800000, 0xFFFFFF, 0, 2); }},
    {true, true, 0xFF0000, 0, 1, false, 1, false, true, true, [] { DarkSphereLinePreset(1, 1, 3); }},
    {false, true, 0x0000FF, 0, 0, false, 1, false, true, true, [] { DarkSphereLinePreset(0, 0, 0); }},
};

}  // namespace

// Hands LoadSpaceTopicSettings the section, four colour keys and two callbacks: one with the
// topic's default colours, one that can switch the scaling on.
void SphereLineWindow::LoadSphereLineSettings() {
    LoadSpaceTopicSettings(
        kSection,
        {QStringLiteral("ObjektColor2"), QStringLiteral("ObjektColor3"), QStringLiteral("FillColor"),
         QStringLiteral("FillColorLinie")},
        [this] {
            Graph3DFillColor = 0xFF0000;
            Graph3DFillLineColor = 0;
            Graph3DScaleColor = 0xC0C0C0;
            ApplyTopicBackground(BlackBackground);
            Graph3DObjectColor1 = 0xFFFFFF;
            Graph3DObjectColor2 = 0xFFFFFF;
            Graph3DFrameFillColor = 0x808080;
            Graph3DFrameColor = 0;
            Graph3DFrameColor2 = 0;
            Graph3DTextColor = 0xFFFFFF;
        },
        [this] {
            // ForceShowScaling is raised by the first graphic example. The second is known by the
            // sender that Btn_GraphClick notes in currentGraphSender_ just around this load.
            if (ForceShowScaling || currentGraphSender_ == Beispiel2graphisch1) Graph3DShowScaling = 1;
        });
}

// Calculates, reads the inputs again, fills the scene globals and shows the picture. From
// MakeUnseenLineSheet on, each way out must call ReleaseLineDetails, the error returns included.
void SphereLineWindow::Btn_GraphClick(QObject* Sender) {
    // Calculating first makes the intersection points used below belong to the present inputs;
    // with ResultValid at 0 no picture is made.
    Btn_Ebene_BerechnenClick(Sender);
    if (ResultValid == 0) return;
    Graph3DShowFunctionTerm = Chb_Werte->Checked() ? 1 : 0;
    // The details sheet of the line, unseen, for the picture's description.
    MakeUnseenLineSheet(LineEdits());
    Graph3DFill = Chb_Fuellen->Checked() ? 1 : 0;
    std::array<long double, 4> sphere{};
    std::array<long double, 6> line{};
    try {
        sphere = ReadSceneSphere(SphereInput);
        const std::vector<MaskEdit*> edits = LineEdits();
        // Six numbers in either form: a point and a direction, or two points. Which one it is
        // decides how the extent and the line ends are worked out below.
        for (std::size_t k = 0; k < 6; ++k) line[k] = ReadStrippedNumber(edits[k]->Text());
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        ReleaseLineDetails();
        return;
    }
    SphereLineSphere = {static_cast<double>(-sphere[0]), static_cast<double>(sphere[1]),
                        static_cast<double>(sphere[2]), static_cast<double>(sphere[3])};
    SceneKind = kSceneSphereLine;
    // The points are handed over as typed; a point edit that holds no number counts as 0.
    HandOverSpherePoints(PointEdits);
    SceneLine = {IntersectionX[0], IntersectionY[0], IntersectionZ[0],
                 IntersectionX[1], IntersectionY[1], IntersectionZ[1]};
    long double extent = 0;
    // The furthest reach of the sphere along an axis. A centre (1, -3, -1) with 2 as the fourth
    // value gives 3 + 2 = 5.
    for (int k = 0; k < 3; ++k) extent = std::max(extent, std::fabs(sphere[k]) + sphere[3]);
    const bool two = TwoPointForm();
    for (std::size_t k = 0; k < 3; ++k) {
        if (two) {
            extent = std::max({extent, std::fabs(line[k]), std::fabs(line[k + 3])});
        } else {
            // |p| + |a| is an upper bound for |p + a|: with p = 3 and a = -2 it counts 5, although
            // the second point lies at 1.
            extent = std::max(extent, std::fabs(line[k]) + std::fabs(line[k + 3]));
        }
    }
    SetSceneExtentFrom(extent);
    // Two points of the line: p and p + a, or P1 and P2.
    double xs[2], ys[2], zs[2];
    for (int k = 0; k < 2; ++k) {
        const std::size_t b = 3 * static_cast<std::size_t>(k);
        // The first point is line[0..2] in both forms. The second is line[3..5] for two points,
        // else p + a: (1, 1, 1) with direction (0, 1, 1) gives (1, 2, 2).
        xs[k] = static_cast<double>(two || k == 0 ? line[b] : line[0] + line[3]);
        ys[k] = static_cast<double>(two || k == 0 ? line[b + 1] : line[1] + line[4]);
        zs[k] = static_cast<double>(two || k == 0 ? line[b + 2] : line[2] + line[5]);
    }
    ClipLineToViewCube(1, 1, 1, xs, ys, zs);
    // The stored settings are loaded for LayoutChoice 0 only; any other choice keeps the colours
    // already set for the run.
    if (LayoutChoice == 0) {
        currentGraphSender_ = Sender;
        try {
            LoadSphereLineSettings();
        } catch (const ConvertError& error) {
            currentGraphSender_ = nullptr;
            ShowErrorMessage(error.Message());
            ReleaseLineDetails();
            return;
        }
        // Cleared here and in the error branch, so that a later load does not take this sender for
        // its own.
        currentGraphSender_ = nullptr;
    }
    ShowSpaceScene();
    // Released only after ShowSpaceScene, because the legend of the picture reads the line from
    // this sheet.
    ReleaseLineDetails();
}

// Number 1 fills four points and a line by point and direction; any other number fills the normal
// form and a line by two points. It unticks Chb_Fuellen and Chb_Punkte, so a caller that wants
// either must tick it afterwards.
void SphereLineWindow::RunNumericExample(int number) {
    const bool first = number == 1;
    if (first) {
        Rb_Punkteform->SetChecked(true);
        Chb_PR->SetChecked(true);
        Chb_2P->SetChecked(false);
    } else {
        Rb_Normal->SetChecked(true);
        Chb_2P->SetChecked(true);
        Chb_PR->SetChecked(false);
    }
    Chb_Fuellen->SetChecked(false);
    Chb_Punkte->SetChecked(false);
    ClearInputs();
    auto set = [](MaskEdit* e, const char* text) { e->SetText(QString::fromLatin1(text)); };
    if (first) {
        // A (3, 1, 4), B (2, 1, 1), C (1, 4, 3) and D (2, 1, 2). B and D differ only in z, which
        // puts the centre at z = 1.5; the others give x = 5.5 and y = 25/6.
        static constexpr const char* kPoints[12] = {"3", "1", "4", "2", "1", "1", "1", "4", "3", "2", "1", "2"};
        for (std::size_t k = 0; k < 12; ++k) set(PointEdits[k], kPoints[k]);
        for (MaskEdit* e : PointDirectionEdits) set(e, "1");
        // The edits of the form not in use get zeros, so that no input is left without a number.
        for (MaskEdit* e : TwoPointEdits) set(e, "0");
    } else {
        set(Ed_Norm_X, "1");
        set(Ed_Norm_Y, "-3");
        set(Ed_Norm_Z, "-1");
        set(Ed_Norm_Rad, "5");
        for (MaskEdit* e : PointEdits) set(e, "0");
        static constexpr const char* kLine[6] = {"1", "1", "1", "1", "2", "2"};
        for (std::size_t k = 0; k < 6; ++k) set(TwoPointEdits[k], kLine[k]);
        for (MaskEdit* e : PointDirectionEdits) set(e, "0");
    }
    AlignMaskEditNumbers(InputEdits());
    Btn_Ebene_BerechnenClick(Btn_Ebene_Berechnen);
    // The panel takes the focus only while it is enabled and visible.
    if (Pan_Oben->isEnabled() && Pan_Oben->isVisible()) Pan_Oben->setFocus();
}

// The example has to fill the inputs before the details of the line are opened.
void SphereLineWindow::BeispielDetailsGerade1Click(QObject* Sender) {
    RunNumericExample(1);
    GeradeDetails1Click(Sender);
}

void SphereLineWindow::Beispiel1graphisch1Click(QObject* Sender) {
    Graph3DFixedColors = 1;
    // Must be up while Btn_GraphClick loads the settings, and goes down at the end so that later
    // pictures follow the user's own choice.
    ForceShowScaling = 1;
    // The values are shown only when the example's own menu item was clicked; coming from a layout
    // item they are off.
    Chb_Werte->SetChecked(Sender == Beispiel1graphisch1);
    RunNumericExample(1);
    Chb_Fuellen->SetChecked(false);
    // Ticked after RunNumericExample, which would clear it again.
    Chb_Punkte->SetChecked(true);
    Btn_GraphClick(Sender);
    if (Pan_Oben->isEnabled() && Pan_Oben->isVisible()) Pan_Oben->setFocus();
    ForceShowScaling = 0;
}

void SphereLineWindow::Beispiel2graphisch1Click(QObject* Sender) {
    Graph3DFixedColors = 1;
    if (Sender == Beispiel2graphisch1) Chb_Werte->SetChecked(true);
    else if (Sender != Menu.GraphLayouts[6]) Chb_Werte->SetChecked(false);
    Chb_Punkte->SetChecked(false);
    RunNumericExample(2);
    Chb_Fuellen->SetChecked(true);
    // Passes the example's item and not Sender, so the test in LoadSphereLineSettings also holds
    // when a layout item started the run.
    Btn_GraphClick(Beispiel2graphisch1);
    if (Pan_Oben->isEnabled() && Pan_Oben->isVisible()) Pan_Oben->setFocus();
}

void SphereLineWindow::GraphLayoutClick(QObject* Sender) {
    const std::size_t index = Menu.LayoutIndex(Sender);
    // LayoutIndex answers with the size of the list for a sender that is no layout item; going on
    // would read past kLayouts.
    if (index == Menu.GraphLayouts.size()) return;
    const SphereLineLayout& l = kLayouts[index];
    Chb_Werte->SetChecked(l.values);
    if (index == 2) {
        Graph3DShowScaling = 1;
        RunBlackBackgroundLayout(BlackBackground, 1, [this, Sender] { Beispiel1graphisch1Click(Sender); });
        return;
    }
    if (l.fillSphere) Chb_Fuellen->SetChecked(true);
    // Saved whether or not the layout changes the fill colours, so the two lines after the run can
    // put them back without a condition.
    const TColor saved[2] = {Graph3DFillColor, Graph3DFillLineColor};
    if (l.fills) {
        Graph3DFillColor = l.fill;
        Graph3DFillLineColor = l.fillLine;
    }
    RunLayoutExample(Sender, {l.scaling, l.choice, l.term, l.secondExample, l.resetScaling}, l.preset);
    Graph3DFillColor = saved[0];
    Graph3DFillLineColor = saved[1];
}

}  // namespace kv
