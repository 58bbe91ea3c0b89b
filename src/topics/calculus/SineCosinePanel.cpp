/*
 * Builds the panel that sets the sine and cosine curves and turns its controls into a
 * SineCosineSettings. A click or a bar move goes to Rb_SinusClick, which first rewrites the shared
 * GraphItemList, then notifies the graph window and last refreshes the value labels. The figure's
 * painting reads the controls back through Settings, so the panel keeps no copy of the parameters.
 */
#include "topics/calculus/SineCosinePanel.h"

#include <QStringList>
#include <memory>

#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"
#include "topics/graph-topic-frame/ScrollBarRows.h"

namespace kv {

SineCosinePanel::SineCosinePanel(QWidget* parent)
    : TopicSidePanel(parent, "Form271", QStringLiteral("Parameters Sine - Cosine"), 230, 262, Escape::EndsTopic) {
    ClearOnClose(gSineCosinePanel);

    Rb_Sinus = Make<RadioButton>(Panel1, "Rb_Sinus", {14, 10, 60, 19}, QStringLiteral("Sine"));
    Rb_CoSinus = Make<RadioButton>(Panel1, "Rb_CoSinus", {78, 10, 70, 19}, QStringLiteral("Cosine"));
    Rb_Beide = Make<RadioButton>(Panel1, "Rb_Beide", {152, 10, 64, 19}, QStringLiteral("Both"));
    Rb_Sinus->SetChecked(true);

    // The last three numbers of a row are the bar's minimum, maximum and start position, in
    // hundredths: b runs from -5 to 5 and starts at 2. The start positions equal the defaults of
    // SineCosineSettings.
    const ScrollBarRow rows[] = {
        {&Scr_Param_a, "Scr_Param_a", &Label5, "Label5", u"Parameter a:", &Label1, "Label1", -1000, 1000, 200},
        {&Scr_Param_b, "Scr_Param_b", &Label6, "Label6", u"Parameter b:", &Label2, "Label2", -500, 500, 200},
        {&Scr_Param_c, "Scr_Param_c", &Label7, "Label7", u"Parameter c:", &Label3, "Label3", -1000, 1000, 0},
        {&Scr_Param_d, "Scr_Param_d", &Label8, "Label8", u"Parameter d:", &Label4, "Label4", -1000, 1000, 0},
    };
    const int top = MakeScrollBarRows(Panel1, rows, 40);
    MakeHideButton({120, top + 6, 96, 25});

    // Bound once the start state is set, so that building the panel draws nothing.
    for (RadioButton* button : {Rb_Sinus, Rb_CoSinus, Rb_Beide})
        button->OnClick = [this](QObject* s) { Rb_SinusClick(s); };
    for (ScrollBar* bar : {Scr_Param_a, Scr_Param_b, Scr_Param_c, Scr_Param_d})
        bar->OnChange = [this](QObject* s) { Rb_SinusClick(s); };
}

// No handler was bound while the bars got their start positions, so the value labels are filled
// here.
void SineCosinePanel::FormCreate() {
    ShowValues();
}

SineCosineSettings SineCosinePanel::Settings() const {
    // Choice starts as Sine and keeps that value if no button is checked.
    SineCosineSettings s;
    s.PositionA = Scr_Param_a->Position();
    s.PositionB = Scr_Param_b->Position();
    s.PositionC = Scr_Param_c->Position();
    s.PositionD = Scr_Param_d->Position();
    // The buttons are tested in this order; the last checked one wins.
    if (Rb_Sinus->Checked()) s.Choice = SineCosineChoice::Sine;
    if (Rb_CoSinus->Checked()) s.Choice = SineCosineChoice::Cosine;
    if (Rb_Beide->Checked()) s.Choice = SineCosineChoice::Both;
    return s;
}

void SineCosinePanel::ShowValues() {
    const std::pair<Label*, ScrollBar*> values[] = {
        {Label1, Scr_Param_a}, {Label2, Scr_Param_b}, {Label3, Scr_Param_c}, {Label4, Scr_Param_d}};
    // The letter advances with each pair, so the pairs must stay in the order a, b, c, d or a
    // label would name the wrong parameter.
    char16_t letter = u'a';
    for (const auto& [label, bar] : values) label->SetCaption(SineCosineValueText(letter++, bar->Position()));
}

void SineCosinePanel::Rb_SinusClick(QObject* Sender) {
    // The list holds "0" for the sine and "1" for the cosine, and both entries for "Both". It is
    // replaced before the graph window is called, so that the window already finds the new choice.
    QStringList items;
    if (Rb_Sinus->Checked()) items << QStringLiteral("0");
    if (Rb_CoSinus->Checked()) items << QStringLiteral("1");
    if (Rb_Beide->Checked()) items << QStringLiteral("0") << QStringLiteral("1");
    if (GraphItemList) *GraphItemList = items;
    else GraphItemList = std::make_unique<QStringList>(items);
    if (gGraphWindow) gGraphWindow->Scr_ZyklBewegungChangeChange(Sender);
    // Also covers the case without a graph window, where no painting refreshes the labels.
    ShowValues();
}

// Closing the panel ends the topic; the graph window stays open without one.

}  // namespace kv
