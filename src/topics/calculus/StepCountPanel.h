// What the two step count panels of the graph window share, the upper and
// lower sums' (UpperLowerSumsPanel) and the integration methods' (IntegrationMethodsPanel): on the
// side panel, "Step count:" with the count beside it and its scroll bar
// below, then three radio buttons, one a row. Either panel ends its topic
// when it closes.
#pragma once
#include <array>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

struct StepCountRows {
    const char* BarName;
    int Minimum;        // the bar runs from it to 100 and starts at 10
    int LargeChange;
    int RowHeight;      // from one radio button to the next
    std::array<const char*, 3> ChoiceNames;
    std::array<const char16_t*, 3> ChoiceCaptions;
};

// Makes the controls on `panel` in this order: the caption "Label2", the
// count "Label1", the bar and the radio buttons; none is checked.
void BuildStepCountRows(Panel* panel, const StepCountRows& rows, Label*& caption, Label*& count, ScrollBar*& bar,
                        const std::array<RadioButton**, 3>& choices);

class StepCountSidePanel : public TopicSidePanel {
public:
    Label* Label2 = nullptr;   // "Step count:"
    Label* Label1 = nullptr;   // the step count, written by the figure
    ScrollBar* CountBar = nullptr;
    std::array<RadioButton*, 3> Choices{};

    // What a move of the bar or a click on a radio button does.
    virtual void CountChange(QObject* Sender) = 0;

protected:
    // The panel is 230 wide; its rows as `rows` gives them.
    StepCountSidePanel(QWidget* parent, const char* name, const QString& caption, int controlsHeight,
                       const StepCountRows& rows);
    // Binds the bar and the radio buttons to CountChange; run once the start
    // state is set, so that building the panel draws nothing.
    void BindCountControls();
    // The topic ends with the panel, as the side panels' do; the graph shows
    // the calculation window's own function, so there is no start formula to
    // take back. Without the panel the graph window is back in its plain mode.
    void FormClose(CloseAction& action) override;
    // Run first when the panel closes.
    virtual void PanelClosing() {}
};

}  // namespace kv
