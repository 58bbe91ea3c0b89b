// What the two step count panels of the graph window share, the upper and
// lower sums' (TForm293) and the integration methods' (TForm294): on the
// side panel, "Step count:" with the count beside it and its scroll bar
// below, then three radio buttons, one a row.
#pragma once
#include <array>

namespace kv {

class Label;
class Panel;
class RadioButton;
class ScrollBar;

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

}  // namespace kv
