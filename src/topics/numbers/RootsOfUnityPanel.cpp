/*
 * Builds the controls for the root exponent, the labels and the polygon, and hands their state out
 * as one settings value. The controls themselves hold the state, so Settings and ShowValues read
 * them afresh on each call. A change goes through one handler to the graph window and then to the
 * exponent label.
 */
#include "topics/numbers/RootsOfUnityPanel.h"

#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Make.h"

namespace kv {

RootsOfUnityPanel::RootsOfUnityPanel(QWidget* parent)
    : TopicSidePanel(parent, "Form302", QStringLiteral("Complex primitive root"), 230, 120, Escape::EndsTopic) {
    ClearOnClose(gRootsOfUnityPanel);
    Label2 = Make<Label>(Panel1, "Label2", {14, 10, 100, 16}, QStringLiteral("Root exponent:"));
    Label1 = Make<Label>(Panel1, "Label1", {120, 10, 96, 16}, QString());
    Scr_Zahl = Make<ScrollBar>(Panel1, "Scr_Zahl", {14, 28, 202, 17});
    Scr_Zahl->SetVertical(false);
    // Starts at 2 within 1 to 20, so the exponent used as divisor is not zero.
    Scr_Zahl->SetParams(2, 1, 20);
    Chb_Punkte = Make<CheckBox>(Panel1, "Chb_Punkte", {14, 56, 96, 19}, QStringLiteral("Text"));
    Chb_Neck = Make<CheckBox>(Panel1, "Chb_Neck", {14, 78, 96, 19}, QStringLiteral("n edges"));
    MakeHideButton({120, 74, 96, 25});

    // Bound once the start state is set, so that building the panel draws nothing.
    Scr_Zahl->OnChange = [this](QObject* s) { Scr_ZahlChange(s); };
    for (CheckBox* box : {Chb_Punkte, Chb_Neck}) box->OnClick = [this](QObject* s) { Scr_ZahlChange(s); };
}

void RootsOfUnityPanel::FormCreate() { ShowValues(); }

RootsOfUnitySettings RootsOfUnityPanel::Settings() const {
    return {Scr_Zahl->Position(), Chb_Punkte->Checked(), Chb_Neck->Checked()};
}

void RootsOfUnityPanel::ShowValues() { Label1->SetCaption(IntToStr(Scr_Zahl->Position())); }

void RootsOfUnityPanel::Scr_ZahlChange(QObject* Sender) {
    // The panel can outlive or precede the graph window, hence the test; the label is updated
    // either way.
    if (gGraphWindow) gGraphWindow->Scr_ZyklBewegungChangeChange(Sender);
    ShowValues();
}

}  // namespace kv
