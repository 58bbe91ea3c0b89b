// The side panel of a graph topic whose slider runs a parameter from an
// initial value to a maximum value in steps of a step width: the caption and
// value of the parameter over the slider, the three range edits below it and
// their handlers. The panels that build on it add their own controls below
// the edits and decide what a move of the slider does.
#pragma once
#include "platform/ui/MaskEdit.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class ParameterRangePanel : public TopicSidePanel {
public:
    Label* Label2 = nullptr;   // the parameter's caption
    Label* Label1 = nullptr;   // the parameter's current value
    ScrollBar* ScrollBar1 = nullptr;
    Label *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;   // captions of the three edits
    MaskEdit *Ed_Von = nullptr, *Ed_Bis = nullptr, *Ed_SW = nullptr;

    // What a move of the slider does; the slider is bound to it once the
    // panel is built.
    virtual void ScrollBar1Change(QObject* Sender) = 0;
    // Leaving an edit aligns its number; a step width of 0 becomes 1.
    void Ed_VonExit(QObject* Sender);
    // Return goes from the initial value to the step width, from the other
    // edits to the next control.
    void Ed_VonKeyDown(QObject* Sender, std::uint16_t& Key, ShiftState Shift);

protected:
    // The captions of the parameter and of the maximum value are the panel's
    // own; the rest of the frame is as for every side panel.
    ParameterRangePanel(QWidget* parent, const char* name, const QString& caption, int clientWidth,
                        int controlsHeight, Escape escape, const QString& parameterCaption,
                        const QString& maxValueCaption);
    // Binds the slider and the three edits to their handlers; run by the
    // panel at the end of its constructor, after the start states, so that
    // building the panel draws nothing.
    void BindRangeControls();
    // The edit masks, the start step width of 0.1 and the aligned numbers.
    void SetUpRangeEdits();
    // False, with the message, when the step width is bigger than the range.
    static bool StepFitsRange(double step, double from, double to);
    // Run when an edit is left, before its number is checked.
    virtual void RangeEditLeft() {}
};

}  // namespace kv
