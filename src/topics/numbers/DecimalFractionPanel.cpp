/*
 * Builds a side panel with three scroll bars and passes their positions on as the settings of a
 * nested interval figure. The bars themselves hold the state: Settings() and ShowValues() read
 * them afresh, so there is no copy to keep in step. A moved bar first informs the graph window,
 * then renews the number labels.
 */
#include "topics/numbers/DecimalFractionPanel.h"

#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Make.h"
#include "topics/graph-topic-frame/ScrollBarRows.h"

namespace kv {

DecimalFractionPanel::DecimalFractionPanel(QWidget* parent)
    : TopicSidePanel(parent, "Form301", QStringLiteral("Decimal fraction"), 230, 164, Escape::EndsTopic) {
    ClearOnClose(gDecimalFractionPanel);
    const ScrollBarRow rows[] = {
        {&Scr_Zaehler, "Scr_Zaehler", &Label2, "Label2", u"Numerator:", &Label4, "Label4", 1, 30, 1},
        {&Scr_Nenner, "Scr_Nenner", &Label3, "Label3", u"Denominator:", &Label5, "Label5", 1, 50, 3},
        {&Scr_Zahl, "Scr_Zahl", &Label6, "Label6", u"Interval:", &Label1, "Label1", 1, 12, 1},
    };
    // The rows stand 44 pixels apart, closer than the usual 48: one row at a time.
    for (std::size_t i = 0; i < std::size(rows); ++i)
        MakeScrollBarRows(Panel1, std::span(rows).subspan(i, 1), 10 + 44 * static_cast<int>(i));
    // The rows start at 10, 54 and 98, which leaves the space from 138 for this button.
    MakeHideButton({120, 138, 96, 25});

    // Bound once the start state is set, so that building the panel draws nothing.
    for (ScrollBar* b : {Scr_Zaehler, Scr_Nenner, Scr_Zahl})
        b->OnChange = [this](QObject* s) { Scr_ZaehlerChange(s); };
}

// Fills the number labels for the first time, as no change handler ran while the panel was built.
void DecimalFractionPanel::FormCreate() { ShowValues(); }

NestedIntervalSettings DecimalFractionPanel::Settings() const {
    NestedIntervalSettings s;
    s.fraction = true;
    s.numerator = Scr_Zaehler->Position();
    s.denominator = Scr_Nenner->Position();
    s.level = Scr_Zahl->Position();
    return s;
}

void DecimalFractionPanel::ShowValues() {
    Label1->SetCaption(IntToStr(Scr_Zahl->Position()));
    Label4->SetCaption(IntToStr(Scr_Zaehler->Position()));
    Label5->SetCaption(IntToStr(Scr_Nenner->Position()));
}

void DecimalFractionPanel::Scr_ZaehlerChange(QObject* Sender) {
    // The graph window may not exist; the labels are still renewed then.
    if (gGraphWindow) gGraphWindow->Scr_ZyklBewegungChangeChange(Sender);
    ShowValues();
}

}  // namespace kv
