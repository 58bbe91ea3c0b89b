/*
 * Builds the panel of switches and buttons from a design record and routes changes to the graph
 * window. A derived form adds its sliders with MakeSlider and then binds them with BindSlider;
 * bound sliders and both check boxes meet in Changed. Hiding keeps the topic running, while
 * closing ends it.
 */
#include "topics/graph-topic-frame/PointsParameterForm.h"

#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"
#include "topics/graph-topic-frame/TopicFormSteps.h"
#include "topics/graph-topic-frame/TopicPointsDialog.h"

namespace kv {

PointsParameterForm::PointsParameterForm(QWidget* parent, const PointsFormDesign& design) : Form(parent) {
    setObjectName(QString::fromLatin1(design.name));
    SetCaption(QString::fromUtf16(design.caption));
    SetBorderStyle(BorderStyle::ToolWindow);
    SetBorderIcons(false, false, false);
    SetStayOnTop(true);
    KeyPreview = true;
    // The graph window places the form with its lower edge well below its
    // horizontal scroll bar, where a maximised window ends: the controls keep
    // clear of that strip.
    constexpr int kPlacedBelowScrollBar = 44;
    // Everything below the sliders hangs on this offset: with 60 the first switch sits at 68 and
    // the client height is 60 + 100 + 44 = 204.
    const int top = design.sliderHeight;
    SetClientSize(230, top + 100 + kPlacedBelowScrollBar);

    Panel1 = Make<Panel>(this, "Panel1", {0, 0, ClientWidth(), ClientHeight()});
    Panel1->SetAlign(Align::Client);
    Panel1->SetBevelInner(BevelCut::Raised);
    Panel1->SetBevelOuter(BevelCut::Lowered);
    Panel1->SetColor(0xDEDFDE);
    // Without room for sliders Bevel1 stays null, so code that uses it must check.
    if (top > 0) Bevel1 = Make<Bevel>(Panel1, "Bevel1", {8, 8, 214, top - 8});
    Chb_Punkte = Make<CheckBox>(Panel1, "Chb_Punkte", {16, top + 8, 200, 18}, QString::fromUtf16(design.points));
    Chb_Punkte->SetChecked(design.pointsChecked);
    Chb_Koord = Make<CheckBox>(Panel1, "Chb_Koord", {16, top + 30, 200, 18}, QString::fromUtf16(design.coordinates));
    Chb_Koord->SetChecked(design.coordinatesChecked);
    bsSkinSpeedButton1 = Make<SpeedButton>(Panel1, "bsSkinSpeedButton1", {16, top + 58, 96, 25},
                                           QString::fromUtf16(design.pointButton));
    bsSkinSpeedButton2 = Make<SpeedButton>(Panel1, "bsSkinSpeedButton2", {118, top + 58, 96, 25}, QStringLiteral("&Hide"));

    // The handlers are attached after the start states are set, so setting those cannot reach
    // Changed.
    for (CheckBox* box : {Chb_Punkte, Chb_Koord}) box->OnClick = [this](QObject* s) { Changed(s); };
    bsSkinSpeedButton1->OnClick = [this](QObject* s) { Button1Click(s); };
    bsSkinSpeedButton2->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
}

// The bar comes back unbound; moving it has no effect on the graph until BindSlider is called.
ScrollBar* PointsParameterForm::MakeSlider(const char* name, int top, int min, int max, int position) {
    ScrollBar* bar = Make<ScrollBar>(Panel1, name, {16, top, 198, 17});
    bar->SetVertical(false);
    bar->SetParams(position, min, max);
    bar->SetSmallChange(1);
    bar->SetLargeChange(1);
    return bar;
}

void PointsParameterForm::BindSlider(ScrollBar* bar) {
    // Changed is virtual, so an override in a derived form is reached from here too.
    bar->OnChange = [this](QObject* s) { Changed(s); };
}

void PointsParameterForm::Changed(QObject* Sender) {
    if (gGraphWindow) gGraphWindow->MausOperation(Sender);
}

void PointsParameterForm::SpeedButton1Click(QObject*) { HideTopicForm(*this); }

void PointsParameterForm::Button1Click(QObject*) { ShowTypedPointsForm(); }

void PointsParameterForm::FormClose(CloseAction& action) { EndTopicWithItsForm(action); }

void PointsParameterForm::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    (void)shift;
    // Depends on KeyPreview, set in the constructor, to see the key while a control has the focus.
    if (key == VK_ESCAPE) Close();
}

}  // namespace kv
