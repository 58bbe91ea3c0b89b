// "Graphical vector addition (3D)": the Graph command, the examples and the
// layout items.
#include <cmath>

#include "core/forms/NumberFields.h"
#include "core/settings/StartupSettings.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/solids/SpaceLayoutPresets.h"
#include "topics/solids/GraphicalVectorAdditionWindow.h"
#include "topics/solids/VectorAdditionScene.h"
#include "view3d/builders/LineScene.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/SceneKinds.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DWindow.h"

namespace kv {

namespace {

// Passed to LoadSpaceTopicSettings as the section under which this topic's settings are looked up.
const QString kSection = QStringLiteral("VektAdd");

// One layout item: its switches for the run, LayoutChoice, its preset and what it puts back.
struct VectorLayout {
    // Goes into Graph3DShowScaling before the run; what happens to it afterwards depends on
    // resetScaling.
    std::uint8_t scaling;
    // Nonzero in each row that reaches GraphLayoutClick's main path, because Btn_GraphClick
    // reloads the topic's colours when LayoutChoice is 0 and would overwrite the preset.
    std::uint8_t choice;
    bool term;       // Graph3DShowFunctionTerm on for the run, off afterwards
    // Three cases: -1 leaves the switch alone, 0 turns it off and needs no reset, 1 turns it on
    // and GraphLayoutClick turns it off again.
    int hatched;     // Graph3DPlaneHatched for the run, -1 unchanged; off afterwards when set to 1
    // Null in row 2 only; GraphLayoutClick returns for that index before it calls the preset.
    void (*preset)();
    // True puts Graph3DShowScaling back to 0 after the run; false leaves the row's own scaling
    // value standing.
    bool resetScaling;
};

// The row order must match Menu.GraphLayouts, since the clicked item's index selects the row
// directly.
const VectorLayout kLayouts[8] = {
    {1, 5, false, 0, [] { ApplyDarkLayout(0x808080, 0, 0, 3); }, true},
    {1, 6, true, 1, [] { ApplyFixedBackgroundLayout(0x800000, 0x800000, 0x0000FF); }, true},
    {0, 0, false, -1, nullptr, false},   // the black background item
    {1, 2, false, -1, [] { ApplyDarkLayout(0x800000, 0, 0, 3); }, true},
    {0, 3, false, -1, [] { ApplyDarkLayout(0x008000, 0, 1, 3); }, false},
    {0, 4, true, -1, [] { ApplyDarkLayout(0x800000, 0xFFFFFF, 0, 2); }, false},
    {1, 5, true, -1, [] { ApplyDarkLayout(0xFF0000, 0, 1, 3); }, false},
    {0, 1, false, -1, [] { ApplyPlainDarkLayout(); }, false},
};

// Adds up to the end point (-4, -10, -6), by way of (-3, -4, 2) and (-1, -5, 4).
constexpr std::array<VectorPoint, 3> kExample1{{{-3, -4, 2}, {2, -1, 2}, {-3, -5, -10}}};
// Adds up to (0, -3, -10), so the X parts 1, 2 and -3 cancel out.
constexpr std::array<VectorPoint, 3> kExample2{{{1, 1, 2}, {2, 1, -2}, {-3, -5, -10}}};

}  // namespace

// A ConvertError that leaves this call is caught in Btn_GraphClick, which then shows the message
// and opens no 3D window.
void GraphicalVectorAdditionWindow::LoadVectorSettings() {
    LoadSpaceTopicSettings(kSection, {QStringLiteral("ObjektColor2")}, [this] {
        Graph3DFillLineColor = 0;
        Graph3DScaleColor = 0xC0C0C0;
        ApplyTopicBackground(BlackBackground);
        Graph3DObjectColor1 = 0xFFFFFF;
        Graph3DObjectColor2 = 0x00FFFF;
        Graph3DFrameFillColor = 0x008000;
        Graph3DFrameColor = 0;
        Graph3DFrameColor2 = 0;
        Graph3DTextColor = 0xFFFFFF;
    });
}

// Fills the shared scene state from chain_ and then opens the 3D window. The state has to be
// complete before ShowFormModal, and the chain must hold at least its start point.
void GraphicalVectorAdditionWindow::Btn_GraphClick(QObject* Sender) {
    (void)Sender;
    if (chain_.empty()) {
        // No point 0 to start the chain from.
        ShowErrorMessage(QStringLiteral("List index out of bounds (0)"));
        return;
    }
    const VectorChainSize size = ChainSizeOf(chain_);
    SceneExtent = size.Extent;
    SceneMaxLength = size.MaxLength;
    AxisExtent = std::fabs(SceneExtent);
    // Scales the scene so that its extent maps to 2 units: an extent of 8 gives 0.25. An extent of
    // 0 would divide by zero, so it gets the fixed scale 2.0.
    SceneScaleBase = SceneExtent == 0 ? 2.0 : 2 / SceneExtent;
    SceneScale = SceneScaleBase;
    SceneKind = kSceneVectorChain;
    VectorAdditionSceneInput.HelperLines = Chb_Rahmen->Checked();
    // A layout item has already applied its own colours and set LayoutChoice; loading the settings
    // here would replace them.
    if (LayoutChoice == 0) {
        try {
            LoadVectorSettings();
        } catch (const ConvertError& error) {
            ShowErrorMessage(error.Message());
            return;
        }
    }
    AxisLabelRange = AxisExtent;
    CreateFormIfNeeded(gView3DWindow);
    ShowFormModal(gView3DWindow, 1);
    if (Pan_Oben->isEnabled() && Pan_Oben->isVisible()) Pan_Oben->setFocus();
}

// Types the vectors in as a user would: each one goes through the edits and Btn_UebernehmenClick,
// so list, sums and history are filled by the same code. List and chain are emptied together
// first, otherwise the example would continue the old chain.
void GraphicalVectorAdditionWindow::RunNumericExample(const std::array<VectorPoint, 3>& vectors) {
    Lb_Werte->Clear();
    Cb_Ursprung->SetChecked(true);
    ClearChain();
    for (Label* l : {Lbl_Res, Lbl_Res_Alpha, Lbl_Res_Beta, Lbl_Res_Gamma}) l->SetCaption(QString());
    for (const VectorPoint& v : vectors) {
        SetEditMasks(Edits(), QStringLiteral("#999999,999;1; "));
        for (std::size_t k = 0; k < 3; ++k) Edits()[k]->SetText(FloatToStr(v[k]));
        AlignMaskEditNumbers(Edits());
        Btn_UebernehmenClick(Btn_Uebernehmen);
    }
    // Adding a vector disables the box because the list is no longer empty, so it is enabled again
    // after the last one.
    Cb_Ursprung->SetEnabled(true);
}

void GraphicalVectorAdditionWindow::Beispiel1Click(QObject* Sender) {
    (void)Sender;
    RunNumericExample(kExample1);
}

void GraphicalVectorAdditionWindow::Beispiel3Click(QObject* Sender) {
    (void)Sender;
    RunNumericExample(kExample2);
}

// The numeric example has to run first, because Btn_GraphClick draws the chain that it leaves
// behind.
void GraphicalVectorAdditionWindow::Beispiel2Click(QObject* Sender) {
    Graph3DFixedColors = 1;
    Beispiel1Click(Sender);
    Btn_GraphClick(Sender);
}

void GraphicalVectorAdditionWindow::Beispiel4Click(QObject* Sender) {
    Graph3DFixedColors = 1;
    Beispiel3Click(Sender);
    Btn_GraphClick(Sender);
}

void GraphicalVectorAdditionWindow::GraphAutosimulation1Click(QObject* Sender) {
    (void)Sender;
    RunSpaceSimulation([this] { Beispiel2Click(Beispiel2); });
}

void GraphicalVectorAdditionWindow::GraphLayoutClick(QObject* Sender) {
    const std::size_t index = Menu.LayoutIndex(Sender);
    // LayoutIndex gives the size of the list for a sender that is not a layout item; stopping here
    // keeps the index within kLayouts.
    if (index == Menu.GraphLayouts.size()) return;
    // The black background item has its own routine and shows example 1, while the other layouts
    // show example 2.
    if (index == 2) {
        RunBlackBackgroundLayout(BlackBackground, 0, [this, Sender] { Beispiel2Click(Sender); });
        return;
    }
    const VectorLayout& l = kLayouts[index];
    Graph3DShowScaling = l.scaling;
    if (l.hatched >= 0) Graph3DPlaneHatched = static_cast<std::uint8_t>(l.hatched);
    if (l.term) Graph3DShowFunctionTerm = 1;
    LayoutChoice = l.choice;
    l.preset();
    Beispiel4Click(Sender);
    // Back to 0, so that the next plain Graph command loads the topic's settings again.
    LayoutChoice = 0;
    if (l.resetScaling) Graph3DShowScaling = 0;
    if (l.term) Graph3DShowFunctionTerm = 0;
    if (l.hatched == 1) Graph3DPlaneHatched = 0;
}

}  // namespace kv
