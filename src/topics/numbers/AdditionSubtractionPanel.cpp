/*
 * Builds the side panel and turns its control positions into the settings of the number line. The
 * scroll bars and radio buttons share one handler, which informs the graph window and then
 * rewrites the value labels. When the topic is painted, its paint function calls ShowValues and
 * Settings, so the controls themselves are the only store of the chosen numbers.
 */
#include "topics/numbers/AdditionSubtractionPanel.h"

#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"
#include "topics/graph-topic-frame/ScrollBarRows.h"

namespace kv {

AdditionSubtractionPanel::AdditionSubtractionPanel(QWidget* parent)
    : TopicSidePanel(parent, "Form276", QStringLiteral("Addition - Subtraction"), 230, 200, Escape::EndsTopic) {
    ClearOnClose(gAdditionSubtractionPanel);

    // Positions count tenths: -50 to 50 means -5.0 to 5.0, so sum and difference stay within -10
    // to 10, the range of the number line.
    const ScrollBarRow rows[] = {
        {&Scr_Zahl_A, "Scr_Zahl_A", &Label3, "Label3", u"Number A:", &Label1, "Label1", -50, 50, 15},
        {&Scr_Zahl_B, "Scr_Zahl_B", &Label4, "Label4", u"Number B:", &Label2, "Label2", -50, 50, 9},
    };
    const int top = MakeScrollBarRows(Panel1, rows, 10);
    Rb_Rational_alles = Make<RadioButton>(Panel1, "Rb_Rational_alles", {14, top, 200, 18},
                                          QStringLiteral("Addition and subtraction"));
    Rb_Rational_add = Make<RadioButton>(Panel1, "Rb_Rational_add", {14, top + 20, 200, 18}, QStringLiteral("Addition"));
    Rb_Rational_sub =
        Make<RadioButton>(Panel1, "Rb_Rational_sub", {14, top + 40, 200, 18}, QStringLiteral("Subtraction"));
    // One button is checked from the start, before the handlers are bound.
    Rb_Rational_alles->SetChecked(true);
    MakeHideButton({120, top + 62, 96, 25});

    // Bound once the start state is set, so that building the panel draws nothing.
    for (ScrollBar* bar : {Scr_Zahl_A, Scr_Zahl_B}) bar->OnChange = [this](QObject* s) { Scr_Zahl_AChange(s); };
    for (RadioButton* button : {Rb_Rational_alles, Rb_Rational_add, Rb_Rational_sub})
        button->OnClick = [this](QObject* s) { Scr_Zahl_AChange(s); };
}

void AdditionSubtractionPanel::FormCreate() { ShowValues(); }

NumberLineSettings AdditionSubtractionPanel::Settings() const {
    // Both is the fallback when neither single operation is checked, so Rb_Rational_alles need not
    // be asked.
    const NumberLineOperations operations = Rb_Rational_add->Checked()   ? NumberLineOperations::Addition
                                            : Rb_Rational_sub->Checked() ? NumberLineOperations::Subtraction
                                                                         : NumberLineOperations::Both;
    return {Scr_Zahl_A->Position(), Scr_Zahl_B->Position(), operations};
}

void AdditionSubtractionPanel::ShowValues() {
    Label1->SetCaption(NumberLineText(Scr_Zahl_A->Position()));
    Label2->SetCaption(NumberLineText(Scr_Zahl_B->Position()));
}

void AdditionSubtractionPanel::Scr_Zahl_AChange(QObject* Sender) {
    // Without a graph window only the labels change.
    if (gGraphWindow) gGraphWindow->Scr_ZyklBewegungChangeChange(Sender);
    ShowValues();
}

}  // namespace kv
