// "Upper and lower sums": the panel of the sums' graph mode. Its scroll bar
// sets the number of rectangles, its radio buttons which sums are drawn;
// every change puts the count into the sums window, which recalculates, and
// redraws the graph. Closing it gives the window back its own count.
#pragma once
#include "topics/calculus/SumRectangles.h"
#include "topics/calculus/StepCountPanel.h"

namespace kv {

class UpperLowerSumsPanel : public StepCountSidePanel {
public:
    explicit UpperLowerSumsPanel(QWidget* parent = nullptr);

    ScrollBar*& Scr_Summen = CountBar;
    RadioButton *&Rb_Obersumme = Choices[0], *&Rb_Untersumme = Choices[1], *&Rb_Beidesummen = Choices[2];

    // The sums the radio buttons choose.
    SumKind Kind() const;

    void CountChange(QObject* Sender) override;

protected:
    // The window shows the result of its own count again.
    void PanelClosing() override;
};

inline constinit UpperLowerSumsPanel* gUpperLowerSumsPanel = nullptr;

bool IsUpperLowerSumsMode();
// The figure of the sums' graph mode as the panel and the sums window set it.
SumsFigureOptions CurrentSumsFigureOptions();

}  // namespace kv
