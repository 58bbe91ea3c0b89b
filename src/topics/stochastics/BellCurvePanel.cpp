/*
 * Holds the controls that set the curve and passes their changes on. Scr_AChange calls the graph
 * window and rewrites the value labels; BellCurveBlock, when it paints, reads the positions back
 * through Settings.
 */
#include "topics/stochastics/BellCurvePanel.h"

#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"
#include "topics/graph-topic-frame/ScrollBarRows.h"

namespace kv {

BellCurvePanel::BellCurvePanel(QWidget* parent)
    : TopicSidePanel(parent, "Form306", QStringLiteral("Bell-shaped curve "), 230, 140, Escape::EndsTopic) {
    ClearOnClose(gBellCurvePanel);

    // The rows take the addresses of the member pointers, so the bars and labels can be used only
    // after MakeScrollBarRows. The start positions 1 and 60 equal the defaults of
    // BellCurveSettings, a = 0.1 and b = 6.0.
    const ScrollBarRow rows[] = {
        {&Scr_A, "Scr_A", &Label3, "Label3", u"Parameter a:", &Label1, "Label1", -80, 80, 1},
        {&Scr_B, "Scr_B", &Label4, "Label4", u"Parameter b:", &Label2, "Label2", -80, 80, 60},
    };
    const int top = MakeScrollBarRows(Panel1, rows, 10);
    Chb_Punkte = Make<CheckBox>(Panel1, "Chb_Punkte", {14, top + 10, 96, 19}, QStringLiteral("Points"));
    MakeHideButton({120, top + 6, 96, 25});

    // Bound once the start state is set, so that building the panel draws nothing.
    for (ScrollBar* bar : {Scr_A, Scr_B}) bar->OnChange = [this](QObject* s) { Scr_AChange(s); };
    Chb_Punkte->OnClick = [this](QObject* s) { Scr_AChange(s); };
}

void BellCurvePanel::FormCreate() { ShowValues(); }

BellCurveSettings BellCurvePanel::Settings() const {
    return {Scr_A->Position(), Scr_B->Position(), Chb_Punkte->Checked()};
}

void BellCurvePanel::ShowValues() {
    Label1->SetCaption(BellCurveValueText(Scr_A->Position()));
    Label2->SetCaption(BellCurveValueText(Scr_B->Position()));
}

void BellCurvePanel::Scr_AChange(QObject* Sender) {
    (void)Sender;
    // Without a graph window only the labels follow the change.
    if (gGraphWindow) gGraphWindow->MausOperation(gGraphWindow->Pb_PaintBox2);
    ShowValues();
}

}  // namespace kv
