// 3D window: the view buttons and keys, relative rotation, the simulation
// switch, the stretch bars, and saving or copying the picture.
#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>

#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/ProgramFolder.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Clipboard.h"
#include "platform/ui/Controls.h"
#include "view3d/builders/ExplicitSurfaceState.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/PictureFile.h"
#include "view3d/window/SceneTopics.h"
#include "view3d/window/View3DWindow.h"
#include "view3d/window/ViewControls.h"

namespace kv {

namespace {

// These are Windows virtual-key numbers. 187 and 189 are the plus and minus of the main key row;
// the keypad signs have other numbers and fall through to the default branch of FormKeyDown.
constexpr std::uint16_t kKeyEscape = 27, kKeyInsert = 45, kKeyDelete = 46;
constexpr std::uint16_t kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40;
constexpr std::uint16_t kKeyPlus = 187, kKeyMinus = 189;
// A left position far off the desktop. It doubles as the mark by which Ausblenden1Click knows that
// the panel is already parked.
constexpr int kFadedLeft = 5000;

}  // namespace

// The press only stores a command number; RotationPass applies it on each timer tick until
// something sets it back to 0. Absolute and relative commands live in separate variables, so both
// can act in one pass.
void View3DWindow::ViewButtonMouseDown(QObject* Sender) {
    struct Code { BitBtn* View3DWindow::* button; std::int32_t code; };
    static constexpr Code kAbsolute[] = {
        {&View3DWindow::BitBtn1, 1},   {&View3DWindow::BitBtn2, 2},   {&View3DWindow::BitBtn3, 3},   {&View3DWindow::BitBtn4, 4},
        {&View3DWindow::BitBtn5, 5},   {&View3DWindow::BitBtn6, 6},   {&View3DWindow::BitBtn7, 7},   {&View3DWindow::BitBtn8, 8},
        {&View3DWindow::BitBtn9, 9},   {&View3DWindow::BitBtn10, 10}, {&View3DWindow::BitBtn11, 11}, {&View3DWindow::BitBtn12, 12},
        {&View3DWindow::BitBtn15, 13}, {&View3DWindow::BitBtn16, 14}};
    static constexpr Code kRelative[] = {{&View3DWindow::BitBtn17, 1}, {&View3DWindow::BitBtn18, 2}, {&View3DWindow::BitBtn19, 3},
                                         {&View3DWindow::BitBtn20, 4}, {&View3DWindow::BitBtn21, 5}, {&View3DWindow::BitBtn22, 6}};
    for (const Code& c : kAbsolute) {
        if (Sender == this->*c.button) RotationCommand3D = c.code;
    }
    for (const Code& c : kRelative) {
        if (Sender == this->*c.button) RelRotationCommand3D = c.code;
    }
    // An idle loop ticks every 20 ms; waking it drops the interval to 1 ms at once. Before the
    // loop has been entered this does nothing.
    WakeLoop();
}

// Only the released button's own group is cleared. The timer needs no call here, because the next
// pass finds no command and slows itself down.
void View3DWindow::ViewButtonMouseUp(QObject* Sender) {
    if (Sender == BitBtn17 || Sender == BitBtn18 || Sender == BitBtn19 || Sender == BitBtn20 ||
        Sender == BitBtn21 || Sender == BitBtn22)
        RelRotationCommand3D = 0;
    else
        RotationCommand3D = 0;
}

// The movement itself happens in the loop passes while the button is down; the click only updates
// the status text.
void View3DWindow::MoveButtonClick(QObject* Sender) {
    (void)Sender;
    Lbl_Stat->SetCaption(RebuildScene3D ? QStringLiteral("inactive") : QStringLiteral("ready"));
}

void View3DWindow::RotateButtonClick(QObject* Sender) {
    Lbl_Stat->SetCaption(SimulationActive3D ? QStringLiteral("active") : QStringLiteral("inactive"));
    if (SimulationActive3D) {
        RebuildScene3D = 0;
        // The sender is not Button1, so any redraw this causes is a repaint that keeps the turned
        // arrays and leaves the simulation running.
        BitBtn13Click(Sender);
    }
}

// Switches between absolute and relative rotation. The visibility set here is also the mode flag
// that FormKeyDown reads from BitBtn17. The closing full redraw would end a running simulation,
// which is why BitBtn13Click checks the box first and sets SimulationActive3D afterwards.
void View3DWindow::Chb_AuswahlClick(QObject* Sender) {
    (void)Sender;
    const bool checked = Chb_Auswahl->Checked();
    Graph3DSimulationRunning = checked ? 1 : 0;
    SetControlsVisible(checked, {BitBtn17, BitBtn18, BitBtn19, BitBtn20, BitBtn21, BitBtn22, Lbl_5, Lbl_6, Lbl_7});
    SetControlsVisible(!checked, {BitBtn9, BitBtn10, BitBtn11, BitBtn12, BitBtn15, BitBtn16});
    SetControlsEnabled({BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7, BitBtn8}, {}, !checked);
    Button1Click(Button1);
}

void View3DWindow::ShowSimulationState(bool active) {
    Btn_Sim->SetCaption(active ? QStringLiteral("Simul. stop") : QStringLiteral("Simul. start"));
}

// The timer keeps running; with both commands at 0 its passes paint nothing. The scene stays as it
// was last turned unless the caller rebuilds it.
void View3DWindow::StopSimulation() {
    SimulationActive3D = 0;
    RebuildScene3D = 1;
    ShowSimulationState(false);
    Lbl_Stat->SetCaption(QStringLiteral("inactive"));
    RotationCommand3D = 0;
    RelRotationCommand3D = 0;
}

void View3DWindow::Btn_SimClick(QObject* Sender) {
    (void)Sender;
    if (SimulationActive3D) {
        StopSimulation();
        Chb_Auswahl->SetEnabled(true);
    } else {
        ShowSimulationState(true);
        Lbl_Stat->SetCaption(QStringLiteral("ready"));
        // Starting sets no view command, so nothing turns until a key or button gives one;
        // FormKeyUp then lets a rotation go on after release.
        SimulationActive3D = 1;
        // Toggling the box would rebuild the scene and stop the simulation, so it is locked while
        // one runs.
        Chb_Auswahl->SetEnabled(false);
    }
}

void View3DWindow::Chb_TextClick(QObject* Sender) {
    if (Graph3DOpening) return;
    Graph3DShowScaling = Chb_Text->Checked() ? 1 : 0;
    RebuildScene3D = 0;
    // With the check box as sender this repaints the existing arrays, so the current view survives
    // the change.
    Button1Click(Sender);
    RebuildScene3D = 1;
}

void View3DWindow::StretchChange(ScrollBar* bar, Edit* zoomEdit, double& scale) {
    const double factor = StretchFactor(bar->Position());
    zoomEdit->SetText(FloatToStr(factor));
    scale = factor;
    // The text is read back because a factor can come out as zero there; the box then shows the
    // lower limit instead.
    if (StrToFloatDef(zoomEdit->Text(), 0) == 0) zoomEdit->SetText(QStringLiteral("0,01"));
    // A scale of zero would flatten the scene. Small values of either sign become +0.01, so -0.005
    // turns into 0.01 while -0.5 stays.
    if (std::abs(scale) <= 0.01) scale = 0.01;
    Button1Click(Button1);
}

namespace {

// Whether the scene's record keeps the scene as it is when bar 1 or 2 moves
// while the window opens.
bool QuietWhileOpening(int bar) {
    // Once the window has opened, no record can hold a bar back.
    if (!Graph3DOpening) return false;
    const SceneTopicRecord* scene = SceneTopicOfKind(SceneKind);
    return scene && scene->QuietWhileOpening && scene->QuietWhileOpening(bar);
}

}  // namespace

void View3DWindow::ScrollBar1Change(QObject* Sender) {
    (void)Sender;
    if (QuietWhileOpening(1)) return;
    StretchChange(ScrollBar1, Ed_X_Zoom, IntegralScaleX);
}

void View3DWindow::ScrollBar2Change(QObject* Sender) {
    (void)Sender;
    if (QuietWhileOpening(2)) return;
    const SceneTopicRecord* scene = SceneTopicOfKind(SceneKind);
    // For such scenes bar 2 also selects the parameter p, and the label is updated before the
    // redraw below builds the scene from the bar's position.
    if (scene && scene->ParameterBar && scene->ParameterBar())
        Label4->SetCaption(QStringLiteral("p = ") +
                           FloatToStrF(ParameterValue(ScrollBar2->Position(), SurfaceParamStep, SurfaceParamStart),
                                       ffFixed, 15, 3));
    StretchChange(ScrollBar2, Ed_Y_Zoom, IntegralScaleY);
}

void View3DWindow::ScrollBar4Change(QObject* Sender) {
    (void)Sender;
    // The range grows from the topic's own up to ten times it; the planes of
    // the open topic are cut anew against the larger cube.
    const double factor = static_cast<double>(1 + 0.05L * ScrollBar4->Position());
    // The factor applies to the topic's own extent, not the current one, so repeated moves do not
    // multiply up. With an initial extent of 4 and the bar at 20, the factor is 2, the extent 8
    // and the scale 2 / 8 = 0.25.
    SceneExtent = InitialSceneExtent * factor;
    // The scale fits the extent to 2 units; a zero extent would divide by zero and takes 2.0
    // instead.
    SceneScaleBase = SceneExtent == 0 ? 2.0 : 2 / SceneExtent;
    SceneScale = SceneScaleBase;
    AxisExtent = std::fabs(SceneExtent);
    AxisLabelRange = std::fabs(SceneExtent);
    AxisLabelRangeCopy = AxisLabelRange;
    // Runs after the new extents are stored and before the redraw, so the planes are cut for the
    // range that is about to be drawn.
    SceneTopicRangeChanged();
    UpdateGraph3DCaptions();
    Button1Click(Button1);
}

void View3DWindow::SetUpParameterBar(const ScenePanelRequest& request) {
    // Step and start are stored before the bar is touched, since ScrollBar2Change reads both if a
    // position change triggers it.
    SurfaceParamStep = request.ParameterStep;
    SurfaceParamStart = request.ParameterFrom;
    const int count = ParameterStepCount(SurfaceParamStart, request.ParameterTo, SurfaceParamStep);
    ScrollBar2->SetMin(0);
    // The bar counts steps from 0, not parameter values. Going to 0 before the new maximum is set
    // keeps the position in range even when the new range is shorter.
    ScrollBar2->SetPosition(0);
    ScrollBar2->SetMax(count);
}

void View3DWindow::Kopieren1Click(QObject* Sender) {
    (void)Sender;
    // Copies the kept picture, which every redraw and loop frame refreshes.
    if (SceneBackBitmap) SetClipboardImage(SceneBackBitmap->Image());
}

void View3DWindow::Speichern1Click(QObject* Sender) {
    (void)Sender;
    if (!SceneBackBitmap) return;
    SaveDialog1->Title = QStringLiteral("Save 3D bitmap files");
    SaveDialog1->InitialDir = ProgramFolder + QStringLiteral("/Bitmaps");
    if (!SaveDialog1->Execute()) return;
    // The image is fetched after the dialog closes, so the file gets the frame kept at that
    // moment.
    SavePictureFile(SceneBackBitmap->Image(), SaveDialog1->FilterIndex, SaveDialog1->FileName);
}

void View3DWindow::Ausblenden1Click(QObject* Sender) {
    (void)Sender;
    // A second call while parked must not save 5000 as the position, or Insert could no longer
    // bring the panel back.
    if (Left() != kFadedLeft) {
        PanelSavedLeft = Left();
        PanelSavedTop = Top();
    }
    SetLeft(kFadedLeft);
}

void View3DWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    switch (key) {
    case kKeyEscape:
        key = 0;
        BitBtn14Click(this);
        return;
    // The arrow, plus and minus keys use the same numbers as the matching buttons and give
    // absolute commands even in relative mode.
    case kKeyLeft: RotationCommand3D = 10; break;
    case kKeyUp: RotationCommand3D = 9; break;
    case kKeyRight: RotationCommand3D = 11; break;
    case kKeyDown: RotationCommand3D = 12; break;
    case kKeyPlus: RotationCommand3D = 1; break;
    case kKeyMinus: RotationCommand3D = 2; break;
    case kKeyDelete: Ausblenden1Click(this); return;
    case kKeyInsert:
        SetLeft(PanelSavedLeft);
        SetTop(PanelSavedTop);
        return;
    default: {
        const bool relative = BitBtn17->Visible();
        const SceneTopicRecord* scene = SceneTopicOfKind(SceneKind);
        const std::int32_t code = KeyRotationCommand(key, shift, relative, scene && scene->IntegralAxes);
        // Other keys leave a command that is already held untouched.
        if (code == 0) return;
        if (relative) RelRotationCommand3D = code;
        else RotationCommand3D = code;
        break;
    }
    }
    WakeLoop();
}

void View3DWindow::FormKeyUp(std::uint16_t& key, ShiftState shift) {
    (void)key, (void)shift;
    const std::int32_t c = RotationCommand3D;
    // During a simulation only zooming and shifting (1, 2, 9 to 12) end with the key. Any other
    // value returns here, including 0, so a relative rotation keeps turning too.
    if (SimulationActive3D && c != 1 && c != 2 && c != 9 && c != 10 && c != 11 && c != 12) return;
    RotationCommand3D = 0;
    RelRotationCommand3D = 0;
}

bool View3DWindow::eventFilter(QObject* watched, QEvent* event) {
    // Key releases of the panel's controls reach the panel's key-up handler;
    // key presses come through the key preview.
    if (event->type() == QEvent::KeyRelease) {
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        // Auto-repeat sends releases while the key is still down; acting on them would interrupt
        // the held command. The window test leaves out controls of other windows.
        if (widget && widget->window() == this && !keyEvent->isAutoRepeat()) {
            std::uint16_t key = VirtualKey(*keyEvent);
            FormKeyUp(key, ToShiftState(keyEvent->modifiers()));
        }
    }
    // The event is passed on, so the control still receives its own key release.
    return Form::eventFilter(watched, event);
}

}  // namespace kv
