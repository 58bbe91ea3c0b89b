/*
 * Builds the parameter form and turns its clicks into redraws of the graph. The controls
 * themselves hold the choices: a click only notifies the graph window, and the topic's paint block
 * reads ShownAngles and the two boxes when it draws. The two buttons and the closing of the form
 * are passed on to the shared topic form steps.
 */
#include "topics/geometry/graph-topics/AnglesParallelsPanel.h"

#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"
#include "topics/graph-topic-frame/TopicFormSteps.h"

namespace kv {

AnglesParallelsPanel::AnglesParallelsPanel(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form263"));
    SetCaption(QStringLiteral("Angles and parallels"));
    SetBorderStyle(BorderStyle::ToolWindow);
    SetBorderIcons(false, false, false);
    SetStayOnTop(true);
    KeyPreview = true;
    // The graph window places the form with its lower edge well below its
    // horizontal scroll bar, where a maximised window ends: the controls keep
    // clear of that strip.
    constexpr int kPlacedBelowScrollBar = 44;
    SetClientSize(230, 172 + kPlacedBelowScrollBar);

    // The panel takes its size from the client area, so SetClientSize has to come first.
    Panel1 = Make<Panel>(this, "Panel1", {0, 0, ClientWidth(), ClientHeight()});
    Panel1->SetAlign(Align::Client);
    Panel1->SetBevelInner(BevelCut::Raised);
    Panel1->SetBevelOuter(BevelCut::Lowered);
    Panel1->SetColor(0xDEDFDE);
    Bevel1 = Make<Bevel>(Panel1, "Bevel1", {8, 8, 214, 72});
    RadioButton1 = Make<RadioButton>(Panel1, "RadioButton1", {16, 14, 200, 18}, QStringLiteral("Angle at AC"));
    RadioButton2 = Make<RadioButton>(Panel1, "RadioButton2", {16, 34, 200, 18}, QStringLiteral("Angle at BC"));
    RadioButton3 = Make<RadioButton>(Panel1, "RadioButton3", {16, 54, 200, 18}, QStringLiteral("Angle at AC and BC"));
    // This choice and the checked "Mark points" box match the defaults of ParallelFigureOptions,
    // which the paint block uses while the form does not exist. Change both together, or the
    // figure differs with and without the form.
    RadioButton3->SetChecked(true);
    Chb_Punkte = Make<CheckBox>(Panel1, "Chb_Punkte", {16, 88, 200, 18}, QStringLiteral("Mark points"));
    Chb_Punkte->SetChecked(true);
    Chb_Koord = Make<CheckBox>(Panel1, "Chb_Koord", {16, 108, 200, 18}, QStringLiteral("Coordinates"));
    bsSkinSpeedButton1 = Make<SpeedButton>(Panel1, "bsSkinSpeedButton1", {16, 136, 96, 25}, QStringLiteral("&Point"));
    bsSkinSpeedButton2 = Make<SpeedButton>(Panel1, "bsSkinSpeedButton2", {118, 136, 96, 25}, QStringLiteral("&Hide"));

    // Bound after the design state is set, so that building the form draws
    // nothing.
    for (RadioButton* radio : {RadioButton1, RadioButton2, RadioButton3})
        radio->OnClick = [this](QObject* s) { RadioButton1Click(s); };
    for (CheckBox* box : {Chb_Punkte, Chb_Koord}) box->OnClick = [this](QObject* s) { RadioButton1Click(s); };
    // The handler names do not follow the button numbers: the first button runs Button1Click, the
    // second SpeedButton1Click.
    bsSkinSpeedButton1->OnClick = [this](QObject* s) { Button1Click(s); };
    bsSkinSpeedButton2->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
}

ParallelAngles AnglesParallelsPanel::ShownAngles() const {
    if (RadioButton1->Checked()) return ParallelAngles::AtAC;
    if (RadioButton2->Checked()) return ParallelAngles::AtBC;
    // The third button is not asked, so AtBoth is also the answer when none is checked.
    return ParallelAngles::AtBoth;
}

void AnglesParallelsPanel::RadioButton1Click(QObject* Sender) {
    // Sender is handed on unchanged, and without a graph window the click has no effect beyond the
    // control's own state.
    if (gGraphWindow) gGraphWindow->MausOperation(Sender);
}

void AnglesParallelsPanel::SpeedButton1Click(QObject*) { HideTopicForm(*this); }

void AnglesParallelsPanel::Button1Click(QObject*) { ShowTypedPointsForm(); }

void AnglesParallelsPanel::FormClose(CloseAction& action) { EndTopicWithItsForm(action); }

void AnglesParallelsPanel::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    // Escape closes the form instead of hiding it as "&Hide" does. The shift state is ignored, and
    // the key is left as it came.
    if (key == VK_ESCAPE) Close();
}

}  // namespace kv
