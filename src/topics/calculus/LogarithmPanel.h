// "Logarithmic functions": the side panel of the curve y = log to the base
// a of (b*x), plus c. Its three scroll bars set the base, the factor of x and
// the summand; every change redraws the topic. Esc closes the panel and ends
// the topic, the graph window stays.
#pragma once
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/calculus/LogarithmCurve.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class LogarithmPanel : public TopicSidePanel {
public:
    explicit LogarithmPanel(QWidget* parent = nullptr);

    ScrollBar *Scr_Param_Log_a = nullptr, *Scr_Param_Log_b = nullptr, *Scr_Param_Log_c = nullptr;
    // The captions "Base:", "Parameter a:", "Parameter b:" of the scroll bars.
    Label *Label124 = nullptr, *Label125 = nullptr, *Label126 = nullptr;
    // The three values, position / 100 with two decimals.
    Label *Label127 = nullptr, *Label128 = nullptr, *Label129 = nullptr;

    // The one handler of the scroll bars.
    void Scr_Param_Log_aChange(QObject* Sender);

    // What the figure reads of the panel now.
    LogarithmSettings Settings() const;
    // Writes the three value labels from the scroll bars.
    void ShowValues();

protected:
    void FormCreate() override;
};

inline constinit LogarithmPanel* gLogarithmPanel = nullptr;

}  // namespace kv
