// "Integration methods": the panel of the graph mode that shows the strips of
// one integration rule under the function of the integration methods window.
// Its scroll bar sets the step count, kept even; its radio buttons choose the
// rule. Every change redraws the graph window.
#pragma once
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/calculus/IntegrationStrips.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

class TForm294 : public TopicSidePanel {
public:
    explicit TForm294(QWidget* parent = nullptr);

    Label* Label2 = nullptr;   // "Step count:"
    Label* Label1 = nullptr;   // the step count, written by the figure
    ScrollBar* Scr_Stellen = nullptr;
    RadioButton *Rb_Rechteck = nullptr, *Rb_Trapez = nullptr, *Rb_Simpson = nullptr;

    // The rule of the checked radio button.
    IntegrationRule Rule() const;

    void Scr_StellenChange(QObject* Sender);

protected:
    void FormClose(CloseAction& action) override;
};

inline constinit TForm294* Form294 = nullptr;

bool IsIntegrationMethodsMode();

// The figure's input: the integration methods window's page, switches,
// interval and function, with the step count and rule of the panel (its
// start values without it). Writes the step count into the panel's label.
IntegrationStripsOptions CurrentIntegrationMethodsOptions();

}  // namespace kv
