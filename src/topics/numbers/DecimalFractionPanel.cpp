#include "topics/numbers/DecimalFractionPanel.h"

#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Make.h"

namespace kv {

DecimalFractionPanel::DecimalFractionPanel(QWidget* parent)
    : TopicSidePanel(parent, "Form301", QStringLiteral("Decimal fraction"), 230, 164, Escape::EndsTopic) {
    ClearOnClose(gDecimalFractionPanel);
    const auto bar = [this](const char* name, int top, int position, int min, int max) {
        ScrollBar* b = Make<ScrollBar>(Panel1, name, {14, top, 202, 17});
        b->SetVertical(false);
        b->SetParams(position, min, max);
        return b;
    };
    Label2 = Make<Label>(Panel1, "Label2", {14, 10, 100, 16}, QStringLiteral("Numerator:"));
    Label4 = Make<Label>(Panel1, "Label4", {120, 10, 96, 16}, QString());
    Scr_Zaehler = bar("Scr_Zaehler", 28, 1, 1, 30);
    Label3 = Make<Label>(Panel1, "Label3", {14, 54, 100, 16}, QStringLiteral("Denominator:"));
    Label5 = Make<Label>(Panel1, "Label5", {120, 54, 96, 16}, QString());
    Scr_Nenner = bar("Scr_Nenner", 72, 3, 1, 50);
    Label6 = Make<Label>(Panel1, "Label6", {14, 98, 100, 16}, QStringLiteral("Interval:"));
    Label1 = Make<Label>(Panel1, "Label1", {120, 98, 96, 16}, QString());
    Scr_Zahl = bar("Scr_Zahl", 116, 1, 1, 12);
    MakeHideButton({120, 138, 96, 25});

    // Bound once the start state is set, so that building the panel draws nothing.
    for (ScrollBar* b : {Scr_Zaehler, Scr_Nenner, Scr_Zahl})
        b->OnChange = [this](QObject* s) { Scr_ZaehlerChange(s); };
}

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
    if (gGraphWindow) gGraphWindow->Scr_ZyklBewegungChangeChange(Sender);
    ShowValues();
}

}  // namespace kv
