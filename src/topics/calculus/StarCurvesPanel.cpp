/*
 * Builds the panel that shapes the star curve and reports its state as a StarCurveSettings. The
 * bars and the check box share one handler, which passes the change to the graph window and then
 * rewrites the value labels. The settings are read from the controls at each call, with no copy
 * kept.
 */
#include "topics/calculus/StarCurvesPanel.h"

#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"
#include "topics/graph-topic-frame/ScrollBarRows.h"

namespace kv {

StarCurvesPanel::StarCurvesPanel(QWidget* parent)
    : TopicSidePanel(parent, "Form316", QStringLiteral("Star curves"), 230, 190, Escape::EndsTopic) {
    ClearOnClose(gStarCurvesPanel);

    // The bars take their start positions from the defaults of StarCurveSettings, so a new default
    // there also changes the panel.
    const StarCurveSettings start;
    const ScrollBarRow rows[] = {
        {&ScrollBar1, "ScrollBar1", &Label2, "Label2", u"Count of blades:", &Label1, "Label1", 0, 20, start.Blades},
        {&ScrollBar2, "ScrollBar2", &Label4, "Label4", u"Deformation:", &Label3, "Label3", -200, 200,
         start.Deformation},
        {&ScrollBar3, "ScrollBar3", &Label6, "Label6", u"Circle radius:", &Label5, "Label5", 0, 200, start.Radius},
    };
    const int top = MakeScrollBarRows(Panel1, rows, 10, 110, 48);
    Chb_Punkte = Make<CheckBox>(Panel1, "Chb_Punkte", {14, top + 10, 96, 19}, QStringLiteral("Mark point"));
    MakeHideButton({120, top + 6, 96, 25});

    // Bound once the start state is set, so that building the panel draws nothing.
    for (ScrollBar* bar : {ScrollBar1, ScrollBar2, ScrollBar3})
        bar->OnChange = [this](QObject* s) { ScrollBar1Change(s); };
    Chb_Punkte->OnClick = [this](QObject* s) { ScrollBar1Change(s); };
}

void StarCurvesPanel::FormCreate() { ShowValues(); }

StarCurveSettings StarCurvesPanel::Settings() const {
    // The values must follow the member order of StarCurveSettings; three of them are integers, so
    // a swap would still compile.
    return {ScrollBar1->Position(), ScrollBar2->Position(), ScrollBar3->Position(), Chb_Punkte->Checked()};
}

// Deformation and radius are shown as hundredths: position 150 reads 1.50, while the curve uses
// 150 pixels.
void StarCurvesPanel::ShowValues() {
    Label1->SetCaption(StarBladesText(ScrollBar1->Position()));
    Label3->SetCaption(StarHundredthsText(ScrollBar2->Position()));
    Label5->SetCaption(StarHundredthsText(ScrollBar3->Position()));
}

void StarCurvesPanel::ScrollBar1Change(QObject* Sender) {
    if (gGraphWindow) gGraphWindow->MausOperation(Sender);
    ShowValues();
}

}  // namespace kv
