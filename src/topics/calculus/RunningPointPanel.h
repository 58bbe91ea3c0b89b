// Simulation control of the running point along a function graph or a
// curve: start, pause, continue and terminate the animation, its speed, and
// closing the graph window. The graph window opens it beside the graph
// while the tangent or the parametric window runs its point, and enables
// and disables its buttons at the stages of the animation.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class RunningPointPanel : public TopicSidePanel {
public:
    explicit RunningPointPanel(QWidget* parent = nullptr);

    Button* Btn_NeuStart = nullptr;    // "&Start"
    Button* Btn_SimuStop = nullptr;    // "&Pause"
    Button* Btn_SimuStart = nullptr;   // "&Continue"
    Button* Btn_SimEnde = nullptr;     // "&Terminate"
    SpeedButton* SpeedButton9 = nullptr;   // "Cl&ose": closes the graph window
    Label* Label77 = nullptr;          // "v:"
    ScrollBar* Scr_Sleep = nullptr;    // milliseconds between two steps, 1..1000

    void Btn_NeuStartClick(QObject* Sender);
    void Btn_SimuStopClick(QObject* Sender);
    void Btn_SimuStartClick(QObject* Sender);
    void Btn_SimEndeClick(QObject* Sender);
    void SpeedButton9Click(QObject* Sender);

protected:
    void FormCreate() override;

private:
    // The graph window's commands that must wait while the point runs.
    void EnableGraphCommands(bool enabled, bool textButton);
};

inline constinit RunningPointPanel* gRunningPointPanel = nullptr;

}  // namespace kv
