// "Integration methods" panel of the graph window: step count and rule of
// the strips under the function of the integration methods window.
#include "topics/calculus/IntegrationMethodsPanel.h"

#include "graph2d/painters/CurveSources.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopics.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "topics/calculus/StepCountPanel.h"

namespace kv {

namespace {

// The count runs from 2 (the rules pair the steps); the radio buttons choose
// the rule.
constexpr StepCountRows kRuleRows{"Scr_Stellen", 2, 10, 22, {"Rb_Rechteck", "Rb_Trapez", "Rb_Simpson"},
                                  {u"Rectangular method", u"Trapezoidal method", u"Simpson's method"}};

}  // namespace

IntegrationMethodsPanel::IntegrationMethodsPanel(QWidget* parent)
    : StepCountSidePanel(parent, "Form294", QStringLiteral("Integration methods"), 170, kRuleRows) {
    Rb_Rechteck->SetChecked(true);
    MakeHideButton({118, 134, 96, 25});

    // Bound after the design state is set, so that building the panel draws nothing.
    BindCountControls();
}

IntegrationRule IntegrationMethodsPanel::Rule() const {
    if (Rb_Rechteck->Checked()) return IntegrationRule::Rectangles;
    if (Rb_Trapez->Checked()) return IntegrationRule::Trapezoids;
    if (Rb_Simpson->Checked()) return IntegrationRule::Simpson;
    return IntegrationRule::None;
}

void IntegrationMethodsPanel::CountChange(QObject* Sender) {
    // The rules pair the steps: an odd count goes one lower, and the change
    // it makes redraws with the even count.
    if (Scr_Stellen->Position() % 2 != 0) Scr_Stellen->SetPosition(Scr_Stellen->Position() - 1);
    if (gGraphWindow) gGraphWindow->Scr_ZyklBewegungChangeChange(Sender);
}

bool IsIntegrationMethodsMode() { return GraphMode == kModeIntegrationMethods; }

IntegrationStripsOptions CurrentIntegrationMethodsOptions() {
    IntegrationStripsOptions options = CurrentIntegrationStripsOptions();
    options.Steps = gIntegrationMethodsPanel ? gIntegrationMethodsPanel->Scr_Stellen->Position() : 10;
    options.Rule = gIntegrationMethodsPanel ? gIntegrationMethodsPanel->Rule() : IntegrationRule::Rectangles;
    if (gIntegrationMethodsPanel) gIntegrationMethodsPanel->Label1->SetCaption(IntToStr(options.Steps));
    return options;
}

}  // namespace kv
