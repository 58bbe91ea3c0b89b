#include "topics/calculus/StepCountPanel.h"

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Make.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"

namespace kv {

void BuildStepCountRows(Panel* panel, const StepCountRows& rows, Label*& caption, Label*& count, ScrollBar*& bar,
                        const std::array<RadioButton**, 3>& choices) {
    caption = Make<Label>(panel, "Label2", {16, 14, 100, 16}, QStringLiteral("Step count:"));
    count = Make<Label>(panel, "Label1", {130, 14, 84, 16}, QStringLiteral("10"));
    bar = Make<ScrollBar>(panel, rows.BarName, {16, 36, 198, 17});
    bar->SetVertical(false);
    bar->SetParams(10, rows.Minimum, 100);
    bar->SetSmallChange(1);
    bar->SetLargeChange(rows.LargeChange);
    for (std::size_t k = 0; k < choices.size(); ++k) {
        const int top = 62 + rows.RowHeight * static_cast<int>(k);
        *choices[k] = Make<RadioButton>(panel, rows.ChoiceNames[k], {16, top, 200, 18},
                                        QString::fromUtf16(rows.ChoiceCaptions[k]));
    }
}

}  // namespace kv
