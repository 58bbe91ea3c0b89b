// "Function parameters": the side panel of the functions with a parameter P
// of the curve families window. Its slider steps p from the initial value to
// the maximum value by the step width, and the graph window draws the one
// curve of the current p.
#pragma once
#include "platform/ui/MaskEdit.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class TForm319 : public TopicSidePanel {
public:
    explicit TForm319(QWidget* parent = nullptr);

    Label* Label2 = nullptr;   // "Parameter p:"
    Label* Label1 = nullptr;   // the current p
    ScrollBar* ScrollBar1 = nullptr;
    Label *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    MaskEdit *Ed_Von = nullptr, *Ed_Bis = nullptr, *Ed_SW = nullptr;

    // The slider's range from the three edits: position 0 is the initial
    // value; run when the panel is made and when the mouse enters the
    // slider. False when an edit holds no number (its message is shown and
    // nothing changes).
    bool SetUpParameterSlider();
    void ScrollBar1Change(QObject* Sender);
    void Ed_VonExit(QObject* Sender);
    void Ed_VonKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);

protected:
    void FormCreate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

inline constinit TForm319* Form319 = nullptr;

// The step of p and its initial value, kept by the panel.
inline double FunctionParamScale = 1;
inline double FunctionParamOffset = -5;

// The number of steps of `step` from `from` until the value is no longer
// below `to`; a step of 0 or below counts as 1.
int ParameterSliderSteps(double from, double to, double step);

}  // namespace kv
