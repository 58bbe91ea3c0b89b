// The line windows' "&Details" and "&Graph": the details sheet, the hand-off
// of the line to the 3D window, the graph example, the simulation and the
// eight layouts.
#include "core/forms/NumberFields.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/StartupSettings.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "topics/space-parts/LineClip.h"
#include "topics/space-parts/SpaceTopicFrame.h"
#include "topics/lines-in-space/LineFrame.h"
#include "topics/lines-in-space/LineHandOff.h"
#include "topics/lines-in-space/LineDetailsWindow.h"
#include "view3d/builders/LineScene.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DWindow.h"

namespace kv {

namespace {

const QString kSection = QStringLiteral("Vek_Einf");

// The same two backgrounds as in SetLineExampleLook, written in decimal: 16744448 is 0xFF8000 and
// 8388608 is 0x800000.
void SetBackground() {
    if (HighColourDisplay) {
        Graph3DBackColor1 = 16744448;
        Graph3DBackColor2 = 0;
    } else {
        Graph3DBackColor1 = Graph3DBackColor2 = 8388608;
    }
}

// One "Graph - Layout" item of layouts 1 to 7.
struct LineLayout {
    bool ScaledRun;    // scaling on for the run and off afterwards; else off for the run
    TColor FrameFill, FrameColor;
    std::uint8_t CoordAxes, FrameStyle;
};

// Layout 7 keeps the scaling in the two-point window.
constexpr LineLayout kLayouts[7] = {
    {true, 8421504, 0, 0, 3},  {true, 255, 0, 0, 3},   {true, 8421440, 0, 0, 3},        {true, 8388608, 0, 0, 3},
    {false, 32768, 0, 1, 3},   {false, 8388608, 16777215, 0, 2}, {true, 8421504, 0, 1, 3},
};

// The example lines of "Example &Graph" and "Example &Details".
constexpr const char* kGraphExample[2][6] = {{"-1", "-1", "3", "-3", "4", "1"}, {"-5", "7", "-4", "-3", "-4", "3"}};
// Row 0 is point (-1, -1, 3) with direction (-3, 4, 1); row 1 is the points (2, 7, 1) and (1, 2,
// 3). WriteExampleLine takes a row in the order of LineEdits.
constexpr const char* kDetailsExample[2][6] = {{"-1", "-1", "3", "-3", "4", "1"}, {"2", "7", "1", "1", "2", "3"}};

}  // namespace

std::array<double, 6> LineFrame::LineNumbers() const {
    std::array<double, 6> v{};
    const std::vector<MaskEdit*> edits = LineEdits();
    // The first text that is no number throws and no partial result gets out, so callers must read
    // before they change shared state.
    for (std::size_t k = 0; k < 6; ++k) v[k] = static_cast<double>(StrToFloat(Trim(edits[k]->Text())));
    return v;
}

void LineFrame::WriteExampleLine(const char* const (&texts)[6]) {
    if (Pan_Oben->isEnabled()) Pan_Oben->setFocus();
    // The mask is set again before the texts go in, and alignment comes last because it works on
    // the new texts.
    SetEditMasks(LineEdits(), QStringLiteral("#999999,999;1; "));
    const std::vector<MaskEdit*> edits = LineEdits();
    for (std::size_t k = 0; k < 6; ++k) edits[k]->SetText(QString::fromLatin1(texts[k]));
    AlignMaskEditNumbers(edits);
}

// Saved settings are read first and the fixed colours then overwrite them, so the order matters.
// With Graph3DKeepLayout set, frame and axis switches are left alone in both cases.
void LineFrame::LoadLineColours() {
    const bool fixed = Graph3DFixedColors != 0;
    const bool keep = Graph3DKeepLayout != 0;
    try {
        LoadGraph3DSettings(kSection, Graph3DTopicKeys({QStringLiteral("ObjektColor2")}, false, fixed, keep));
    } catch (const ConvertError&) {
        // A damaged value of the section keeps the colour it had; the rest is read.
    }
    if (fixed) {
        Graph3DFillLineColor = 0;
        Graph3DScaleColor = 12632256;
        if (BlackBackground) Graph3DBackColor1 = Graph3DBackColor2 = 0;
        else SetBackground();
        Graph3DObjectColor1 = Graph3DObjectColor2 = 16777215;
        Graph3DFrameFillColor = 255;
        Graph3DFrameColor = Graph3DFrameColor2 = 0;
        Graph3DTextColor = 16777215;
        if (!keep) {
            Graph3DFrameOn = 1;
            Graph3DShowMainAxes = 0;
            Graph3DShowCoordAxes = 1;
            Graph3DFrameStyle = 3;
        }
    }
    // Without fixed colours the frame switch follows the frame style: style 3 turns it on, style 0
    // off.
    if (!fixed && !keep) Graph3DFrameOn = Graph3DFrameStyle != 0 ? 1 : 0;
}

void LineFrame::Btn_SonstigesClick(QObject* Sender) {
    (void)Sender;
    try {
        // LineDefined leaves some fields unconverted, hence the loop after it. Both run before the
        // sheet is created, because the sheet reads the edits at its creation.
        if (!LineDefined()) return;
        // The sheet shows all six fields: each must read as a number.
        for (MaskEdit* e : LineEdits()) (void)StrToFloat(e->Text().trimmed());
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return;
    }
    CreateFormIfNeeded(gLineDetailsWindow);
    ShowFormModal(gLineDetailsWindow, 1);
}

void LineFrame::BeispielDetails1Click(QObject* Sender) {
    WriteExampleLine(kDetailsExample[member_.TwoPoints ? 1 : 0]);
    Btn_SonstigesClick(Sender);
}

void LineFrame::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    // Cleared before the first exit, so a result from an earlier line and plane does not linger
    // even if this line is refused.
    LinePlaneIntersects = 0;
    if (!LineDefined()) return;
    const bool two = member_.TwoPoints;
    try {
        // Numbers are read before SceneKind and the other scene variables change; a ConvertError
        // here leaves the previous scene description as it was.
        const std::array<double, 6> v = LineNumbers();
        const std::array<double, 3> first{v[0], v[1], v[2]}, second{v[3], v[4], v[5]};
        SceneKind = two ? kSceneLineTwoPoints : kSceneLinePointDirection;
        Graph3DShowFunctionTerm = Chb_Werte->Checked() ? 1 : 0;
        // Created but not shown: the 3D picture takes its value texts from this sheet, so it must
        // exist before the 3D window opens.
        CreateFormIfNeeded(gLineDetailsWindow);
        const LineSceneData scene = LineSceneOf(two, first, second);
        SceneLine = scene.Line;
        SceneExtent = scene.Extent;
        // The values are regrouped by axis for clipping. The two-point graph example, (-5, 7, -4)
        // and (-3, -4, 3), gives xs {-5, -3}, ys {7, -4} and zs {-4, 3}.
        const double xs[] = {v[0], v[3]}, ys[] = {v[1], v[4]}, zs[] = {v[2], v[5]};
        ClipLineToViewCube(two ? 1 : 0, two ? 1 : 0, 1, xs, ys, zs);
    } catch (const ConvertError& error) {
        ReleaseLineDetails();
        ShowErrorMessage(error.Message());
        return;
    }
    // A layout has already set its colours at this point; loading the saved ones would overwrite
    // them.
    if (!LayoutColoursSet) LoadLineColours();
    AxisLabelRange = SceneExtent;
    CreateFormIfNeeded(gView3DWindow);
    ShowFormModal(gView3DWindow, 1);
    // Released only after the modal 3D window has closed, since the picture reads the sheet while
    // it is open.
    ReleaseLineDetails();
}

void LineFrame::BeispielGraph1Click(QObject* Sender) {
    if (!member_.TwoPoints) Graph3DFixedColors = 1;
    const bool fromItem = Sender == BeispielGraph1;
    // "Show values" is ticked only for the menu item itself in the point-direction window. The
    // simulation and the layouts pass another sender, so both boxes are unticked for them.
    Chb_Werte->SetChecked(fromItem && !member_.TwoPoints);
    Chb_Vektoren->SetChecked(fromItem);
    if (member_.TwoPoints) Graph3DFixedColors = 1;
    WriteExampleLine(kGraphExample[member_.TwoPoints ? 1 : 0]);
    Btn_GraphClick(Sender);
}

void LineFrame::SimulationClick(QObject* Sender) {
    RunSpaceSimulation([&] { BeispielGraph1Click(Sender); });
}

// The index is zero-based: 2 means "Graph - Layout 3". That case returns early and leaves the
// colours to LoadLineColours, which sees BlackBackground.
void LineFrame::GraphLayoutClick(QObject* Sender, int index) {
    if (index == 2 && !HighColourDisplay) {
        // Layout 3 on a display of few colours: the fixed colours on black.
        RunBlackBackgroundLayout(BlackBackground, 0, [&] { BeispielGraph1Click(Sender); });
        return;
    }
    Graph3DScaleColor = 16777215;
    SetBackground();
    Graph3DObjectColor1 = 16777215;
    Graph3DFrameColor2 = 0;
    Graph3DTextColor = 16777215;
    Graph3DShowMainAxes = 0;
    bool resetScaling = false;
    if (index == 7) {
        // The line alone, without frame and axes.
        Graph3DShowScaling = 0;
        Graph3DFrameFillColor = 16711680;
        Graph3DFrameColor = 0;
        Graph3DFrameOn = 0;
        Graph3DShowCoordAxes = 0;
        Graph3DFrameStyle = 0;
    } else {
        const LineLayout& l = kLayouts[index];
        // Index 6 has ScaledRun set, but in the two-point window scaled still becomes false: the
        // run has no scaling and nothing is reset afterwards.
        const bool scaled = l.ScaledRun && !(index == 6 && member_.TwoPoints);
        Graph3DShowScaling = scaled ? 1 : 0;
        resetScaling = scaled;
        Graph3DObjectColor2 = 16777215;
        Graph3DFrameFillColor = l.FrameFill;
        Graph3DFrameColor = l.FrameColor;
        Graph3DFrameOn = 1;
        Graph3DShowCoordAxes = l.CoordAxes;
        Graph3DFrameStyle = l.FrameStyle;
    }
    // The flag spans just this run and makes Btn_GraphClick skip LoadLineColours. The call returns
    // once the 3D window is closed, so flag and scaling are taken back only after the picture is
    // done.
    LayoutColoursSet = 1;
    BeispielGraph1Click(Sender);
    LayoutColoursSet = 0;
    if (resetScaling) Graph3DShowScaling = 0;
}

}  // namespace kv
