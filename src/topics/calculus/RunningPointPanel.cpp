/*
 * Steers an animation that runs inside the graph window's paint, so the buttons do not move the
 * point themselves. They set shared flags for running, paused, ended and mode, and the paint code
 * acts on these. Start clears the pause, locks the graph window's commands and asks for the paint;
 * Pause and Continue then only switch the pause flag. Terminate ends the run and releases most of
 * those commands, after which the graph window can be closed from here.
 */
#include "topics/calculus/RunningPointPanel.h"

#include "graph2d/state/CalculusGraphState.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"
#include "topics/calculus/ParametricFunctionsWindow.h"
#include "topics/calculus/TangentNormalWindow.h"

namespace kv {

namespace {

// The start value matches the 50 that RunningPointDelay returns when no panel is open, so the two
// should be changed together.
constexpr int kDelayMin = 1, kDelayMax = 1000, kDelayStart = 50;   // milliseconds a step

}  // namespace

RunningPointPanel::RunningPointPanel(QWidget* parent)
    : TopicSidePanel(parent, "Form250", QStringLiteral("Form250"), 230, 116, Escape::ClosesGraphWindow) {
    // The global pointer is given up on closing, since the graph topic's functions take a non-null
    // pointer to mean that the panel is open.
    ClearOnClose(gRunningPointPanel);
    Btn_NeuStart = Make<Button>(Panel1, "Btn_NeuStart", {16, 12, 96, 25}, QStringLiteral("&Start"));
    Btn_SimuStop = Make<Button>(Panel1, "Btn_SimuStop", {118, 12, 96, 25}, QStringLiteral("&Pause"));
    Btn_SimuStart = Make<Button>(Panel1, "Btn_SimuStart", {16, 42, 96, 25}, QStringLiteral("&Continue"));
    Btn_SimEnde = Make<Button>(Panel1, "Btn_SimEnde", {118, 42, 96, 25}, QStringLiteral("&Terminate"));
    Label77 = Make<Label>(Panel1, "Label77", {16, 78, 18, 16}, QStringLiteral("v:"));
    Scr_Sleep = Make<ScrollBar>(Panel1, "Scr_Sleep", {36, 78, 178, 17});
    Scr_Sleep->SetVertical(false);
    // The arguments are position, minimum and maximum, in that order. The position is used
    // directly as the delay, so a higher one slows the point down.
    Scr_Sleep->SetParams(kDelayStart, kDelayMin, kDelayMax);
    SpeedButton9 = Make<SpeedButton>(Panel1, "SpeedButton9", {118, 104, 96, 25}, QStringLiteral("Cl&ose"));
    Btn_NeuStart->OnClick = [this](QObject* s) { Btn_NeuStartClick(s); };
    Btn_SimuStop->OnClick = [this](QObject* s) { Btn_SimuStopClick(s); };
    Btn_SimuStart->OnClick = [this](QObject* s) { Btn_SimuStartClick(s); };
    Btn_SimEnde->OnClick = [this](QObject* s) { Btn_SimEndeClick(s); };
    SpeedButton9->OnClick = [this](QObject* s) { SpeedButton9Click(s); };
}

void RunningPointPanel::FormCreate() {
    if (gGraphWindow) {
        // The point's own values stand in the picture: no legend to switch.
        gGraphWindow->M_Text->SetVisible(false);
        gGraphWindow->N_Text->SetVisible(false);
    }
    // In an example the point starts at once, so closing is locked from the beginning; Terminate
    // unlocks it.
    if (ExampleRunning) SpeedButton9->SetEnabled(false);
    // Nothing runs yet, which leaves Start as the only simulation button. When an example runs,
    // ShowRunningPointSimulation enables Pause and Terminate again.
    for (Button* b : {Btn_SimuStart, Btn_SimuStop, Btn_SimEnde}) b->SetEnabled(false);
    // The caption names the topic that opened the graph. If both windows exist, the second line
    // wins.
    if (gTangentNormalWindow) SetCaption(QStringLiteral("Tangent / Normal"));
    if (gParametricFunctionsWindow) SetCaption(QStringLiteral("Functional process"));
}

// With textButton false the text button is left as it is, neither enabled nor disabled.
void RunningPointPanel::EnableGraphCommands(bool enabled, bool textButton) {
    if (!gGraphWindow) return;
    for (MenuItem* m : {gGraphWindow->Speichern1, gGraphWindow->M_Einstellungen, gGraphWindow->M_Zoom, gGraphWindow->M_Drucken})
        m->SetEnabled(enabled);
    for (SpeedButton* b : {gGraphWindow->Sp_Btn_Schliessen, gGraphWindow->Sp_Btn_Einstellungen, gGraphWindow->Sp_Btn_Zoom_Groesser,
                           gGraphWindow->Sp_Btn_Zoom_Ursprung, gGraphWindow->Sp_Btn_Zoom_Kleiner, gGraphWindow->Sp_Btn_Drucken})
        b->SetEnabled(enabled);
    if (textButton) gGraphWindow->Btn_Text->SetEnabled(enabled);
}

void RunningPointPanel::Btn_NeuStartClick(QObject* Sender) {
    (void)Sender;
    // A point under way stops at its next step; the paint asked for below
    // follows that one and starts the point from the beginning.
    if (SimulationRunning) SimulationEnded = 1;
    Btn_SimuStart->SetEnabled(false);
    // The flags must be set before the paint call at the end, because the animation starts inside
    // it.
    RunningPointMode = 1;
    SimulationPaused = 0;
    SimulationRunning = 0;
    Btn_SimuStop->SetEnabled(true);
    Btn_SimEnde->SetEnabled(true);
    SpeedButton9->SetEnabled(false);
    EnableGraphCommands(false, true);
    // Without a graph window the buttons and flags have changed already, but nothing is painted.
    if (!gGraphWindow) return;
    // The animation runs inside the paint.
    if (ParametricCurveMode) gGraphWindow->PaintCurveGraph(gGraphWindow->Pb_PaintBox1);
    else gGraphWindow->PaintGraph(gGraphWindow->Pb_PaintBox1);
}

// Holds the point where it is: SimulationRunning stays set, so Continue can resume the same pass.
void RunningPointPanel::Btn_SimuStopClick(QObject* Sender) {
    (void)Sender;
    Btn_SimuStart->SetEnabled(true);
    Btn_SimEnde->SetEnabled(true);
    RunningPointMode = 1;
    SimulationPaused = 1;
}

void RunningPointPanel::Btn_SimuStartClick(QObject* Sender) {
    (void)Sender;
    Btn_SimuStart->SetEnabled(false);
    Btn_SimEnde->SetEnabled(true);
    RunningPointMode = 1;
    SimulationPaused = 0;
}

// Start remains enabled, so a new pass can follow. Clearing RunningPointMode also makes
// RunningPointFormOpens return false from here on.
void RunningPointPanel::Btn_SimEndeClick(QObject* Sender) {
    (void)Sender;
    SimulationPaused = 1;
    SimulationRunning = 0;
    SimulationEnded = 1;
    RunningPointMode = 0;
    for (Button* b : {Btn_SimuStart, Btn_SimuStop, Btn_SimEnde}) b->SetEnabled(false);
    SpeedButton9->SetEnabled(true);
    EnableGraphCommands(true, false);   // the text button stays off
}

void RunningPointPanel::SpeedButton9Click(QObject* Sender) {
    (void)Sender;
    // Closes the graph window, not just this panel; without one the click does nothing.
    if (gGraphWindow) gGraphWindow->Close();
}

}  // namespace kv
