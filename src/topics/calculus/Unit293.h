// "Upper and lower sums": the panel of the sums' graph mode. Its scroll bar
// sets the number of rectangles, its radio buttons which sums are drawn;
// every change puts the count into the sums window, which recalculates, and
// redraws the graph. Closing it gives the window back its own count.
#pragma once
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/calculus/SumRectangles.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class TForm293 : public TopicSidePanel {
public:
    explicit TForm293(QWidget* parent = nullptr);

    Label* Label2 = nullptr;   // "Step count:"
    Label* Label1 = nullptr;   // the step count, written by the figure
    ScrollBar* Scr_Summen = nullptr;
    RadioButton *Rb_Obersumme = nullptr, *Rb_Untersumme = nullptr, *Rb_Beidesummen = nullptr;

    // The sums the radio buttons choose.
    SumKind Kind() const;

    void Scr_SummenChange(QObject* Sender);

protected:
    void FormClose(CloseAction& action) override;
};

inline constinit TForm293* Form293 = nullptr;

bool IsUpperLowerSumsMode();
// The figure of the sums' graph mode as the panel and the sums window set it.
SumsFigureOptions CurrentSumsFigureOptions();

}  // namespace kv
