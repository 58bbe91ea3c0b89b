// "Integration methods" panel of the graph window: step count and rule of
// the strips under the function of the integration methods window.
#include "topics/calculus/Unit294.h"

#include "graph2d/painters/CurveSources.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopics.h"
#include "graph2d/window/Unit2.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Make.h"

namespace kv {

TForm294::TForm294(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form294"));
    SetCaption(QStringLiteral("Integration methods"));
    SetBorderStyle(BorderStyle::ToolWindow);
    SetBorderIcons(false, false, false);
    SetStayOnTop(true);
    KeyPreview = true;
    // The graph window places the panel with its lower edge below its
    // horizontal scroll bar: the controls keep clear of that strip.
    constexpr int kPlacedBelowScrollBar = 44;
    SetClientSize(230, 170 + kPlacedBelowScrollBar);
    Panel1 = Make<Panel>(this, "Panel1", {0, 0, ClientWidth(), ClientHeight()});
    Panel1->SetAlign(Align::Client);
    Panel1->SetBevelInner(BevelCut::Raised);
    Panel1->SetBevelOuter(BevelCut::Lowered);
    Panel1->SetColor(0xDEDFDE);
    Label2 = Make<Label>(Panel1, "Label2", {16, 14, 100, 16}, QStringLiteral("Step count:"));
    Label1 = Make<Label>(Panel1, "Label1", {130, 14, 84, 16}, QStringLiteral("10"));
    Scr_Stellen = Make<ScrollBar>(Panel1, "Scr_Stellen", {16, 36, 198, 17});
    Scr_Stellen->SetVertical(false);
    Scr_Stellen->SetParams(10, 2, 100);
    Scr_Stellen->SetSmallChange(1);
    Scr_Stellen->SetLargeChange(10);
    Rb_Rechteck = Make<RadioButton>(Panel1, "Rb_Rechteck", {16, 62, 200, 18}, QStringLiteral("Rectangular method"));
    Rb_Trapez = Make<RadioButton>(Panel1, "Rb_Trapez", {16, 84, 200, 18}, QStringLiteral("Trapezoidal method"));
    Rb_Simpson = Make<RadioButton>(Panel1, "Rb_Simpson", {16, 106, 200, 18}, QStringLiteral("Simpson's method"));
    Rb_Rechteck->SetChecked(true);
    Btn_Hide = Make<SpeedButton>(Panel1, "Btn_Hide", {118, 134, 96, 25}, QStringLiteral("&Ausblenden"));

    // Bound after the design state is set, so that building the panel draws nothing.
    Scr_Stellen->OnChange = [this](QObject* s) { Scr_StellenChange(s); };
    for (RadioButton* rule : {Rb_Rechteck, Rb_Trapez, Rb_Simpson})
        rule->OnClick = [this](QObject* s) { Scr_StellenChange(s); };
    Btn_Hide->OnClick = [this](QObject* s) { Btn_HideClick(s); };
}

IntegrationRule TForm294::Rule() const {
    if (Rb_Rechteck->Checked()) return IntegrationRule::Rectangles;
    if (Rb_Trapez->Checked()) return IntegrationRule::Trapezoids;
    if (Rb_Simpson->Checked()) return IntegrationRule::Simpson;
    return IntegrationRule::None;
}

void TForm294::Scr_StellenChange(QObject* Sender) {
    // The rules pair the steps: an odd count goes one lower, and the change
    // it makes redraws with the even count.
    if (Scr_Stellen->Position() % 2 != 0) Scr_Stellen->SetPosition(Scr_Stellen->Position() - 1);
    if (Form2) Form2->Scr_ZyklBewegungChangeChange(Sender);
}

void TForm294::Btn_HideClick(QObject* Sender) {
    (void)Sender;
    if (Form2) Form2->Btn_Operationsformular->SetEnabled(true);
    Hide();
}

void TForm294::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    if (key == VK_ESCAPE) Close();
}

void TForm294::FormClose(CloseAction& action) {
    // Without the panel the graph window is back in its plain mode.
    TopicFormOpen = 0;
    GraphMode = kModeNone;
    action = CloseAction::Free;
}

bool IsIntegrationMethodsMode() { return GraphMode == kModeIntegrationMethods; }

IntegrationStripsOptions CurrentIntegrationMethodsOptions() {
    IntegrationStripsOptions options = CurrentIntegrationStripsOptions();
    options.Steps = Form294 ? Form294->Scr_Stellen->Position() : 10;
    options.Rule = Form294 ? Form294->Rule() : IntegrationRule::Rectangles;
    if (Form294) Form294->Label1->SetCaption(IntToStr(options.Steps));
    return options;
}

}  // namespace kv
