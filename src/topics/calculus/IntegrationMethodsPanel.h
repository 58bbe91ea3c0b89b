// "Integration methods": the panel of the graph mode that shows the strips of
// one integration rule under the function of the integration methods window.
// Its scroll bar sets the step count, kept even; its radio buttons choose the
// rule. Every change redraws the graph window.
#pragma once
#include "topics/calculus/IntegrationStrips.h"
#include "topics/calculus/StepCountPanel.h"

namespace kv {

class IntegrationMethodsPanel : public StepCountSidePanel {
public:
    explicit IntegrationMethodsPanel(QWidget* parent = nullptr);

    ScrollBar*& Scr_Stellen = CountBar;
    RadioButton *&Rb_Rechteck = Choices[0], *&Rb_Trapez = Choices[1], *&Rb_Simpson = Choices[2];

    // The rule of the checked radio button.
    IntegrationRule Rule() const;

    // The rules pair the steps: an odd count goes one lower.
    void CountChange(QObject* Sender) override;
};

inline constinit IntegrationMethodsPanel* gIntegrationMethodsPanel = nullptr;

bool IsIntegrationMethodsMode();

// The figure's input: the integration methods window's page, switches,
// interval and function, with the step count and rule of the panel (its
// start values without it). Writes the step count into the panel's label.
IntegrationStripsOptions CurrentIntegrationMethodsOptions();

}  // namespace kv
