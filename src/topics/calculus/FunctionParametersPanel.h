// "Function parameters": the side panel of the functions with a parameter P
// of the curve families window. Its slider steps p from the initial value to
// the maximum value by the step width, and the graph window draws the one
// curve of the current p.
#pragma once
#include "topics/calculus/ParameterRangePanel.h"

namespace kv {

// Label2 is "Parameter p:", Label1 shows the current p.
class FunctionParametersPanel : public ParameterRangePanel {
public:
    explicit FunctionParametersPanel(QWidget* parent = nullptr);

    // The slider's range from the three edits: position 0 is the initial
    // value; run when the panel is made and when the mouse enters the
    // slider. False when an edit holds no number (its message is shown and
    // nothing changes).
    bool SetUpParameterSlider();
    void ScrollBar1Change(QObject* Sender) override;

protected:
    void FormCreate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The step width and the two ends from the edits; false, with the
    // message shown, when an edit holds no number.
    bool ReadRange(double& step, double& from, double& to) const;
};

inline constinit FunctionParametersPanel* gFunctionParametersPanel = nullptr;

// The step of p and its initial value, kept by the panel.
inline double FunctionParamScale = 1;
inline double FunctionParamOffset = -5;

// The number of steps of `step` from `from` until the value is no longer
// below `to`; a step of 0 or below counts as 1.
int ParameterSliderSteps(double from, double to, double step);

}  // namespace kv
