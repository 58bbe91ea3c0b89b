/*
 * Lays out the step count controls and gives the panels built on them a common base. The base
 * constructor creates the controls but binds no handler; a derived panel sets its start state and
 * then calls BindCountControls, after which every change arrives at its CountChange. Closing
 * resets the shared graph mode.
 */
#include "topics/calculus/StepCountPanel.h"

#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Make.h"

namespace kv {

void BuildStepCountRows(Panel* panel, const StepCountRows& rows, Label*& caption, Label*& count, ScrollBar*& bar,
                        const std::array<RadioButton**, 3>& choices) {
    caption = Make<Label>(panel, "Label2", {16, 14, 100, 16}, QStringLiteral("Step count:"));
    count = Make<Label>(panel, "Label1", {130, 14, 84, 16}, QStringLiteral("10"));
    // The bar's start at 10 matches the text "10" given to the count label above.
    bar = Make<ScrollBar>(panel, rows.BarName, {16, 36, 198, 17});
    bar->SetVertical(false);
    bar->SetParams(10, rows.Minimum, 100);
    bar->SetSmallChange(1);
    bar->SetLargeChange(rows.LargeChange);
    for (std::size_t k = 0; k < choices.size(); ++k) {
        // Row k starts at 62 + k * RowHeight; a height of 22 would give 62, 84 and 106.
        const int top = 62 + rows.RowHeight * static_cast<int>(k);
        *choices[k] = Make<RadioButton>(panel, rows.ChoiceNames[k], {16, top, 200, 18},
                                        QString::fromUtf16(rows.ChoiceCaptions[k]));
    }
}

StepCountSidePanel::StepCountSidePanel(QWidget* parent, const char* name, const QString& caption, int controlsHeight,
                                       const StepCountRows& rows)
    : TopicSidePanel(parent, name, caption, 230, controlsHeight, Escape::EndsTopic) {
    BuildStepCountRows(Panel1, rows, Label2, Label1, CountBar, {&Choices[0], &Choices[1], &Choices[2]});
}

void StepCountSidePanel::BindCountControls() {
    CountBar->OnChange = [this](QObject* s) { CountChange(s); };
    for (RadioButton* button : Choices)
        button->OnClick = [this](QObject* s) { CountChange(s); };
}

void StepCountSidePanel::FormClose(CloseAction& action) {
    // Runs before the mode is reset, so an override still finds GraphMode and TopicFormOpen as
    // they were.
    PanelClosing();
    TopicFormOpen = 0;
    GraphMode = kModeNone;
    action = CloseAction::Free;
}

}  // namespace kv
