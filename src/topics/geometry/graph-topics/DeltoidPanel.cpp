#include "topics/geometry/graph-topics/DeltoidPanel.h"

#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"

namespace kv {

DeltoidPanel::DeltoidPanel(QWidget* parent)
    : TopicSidePanel(parent, "Form283", QStringLiteral("Deltoid"), 190, 143, Escape::EndsTopic) {
    ClearOnClose(gDeltoidPanel);

    Bevel1 = Make<Bevel>(Panel1, "Bevel1", {8, 8, 174, 95});
    Chb_Koord = Make<CheckBox>(Panel1, "Chb_Koord", {16, 14, 160, 18}, QStringLiteral("Coordinates"));
    Chb_Punkte = Make<CheckBox>(Panel1, "Chb_Punkte", {16, 35, 160, 18}, QStringLiteral("Points"));
    Chb_Fuellen = Make<CheckBox>(Panel1, "Chb_Fuellen", {16, 56, 160, 18}, QStringLiteral("Fill"));
    Chb_Seiten = Make<CheckBox>(Panel1, "Chb_Seiten", {16, 77, 160, 18}, QStringLiteral("Text"));
    Chb_Seiten->SetChecked(true);
    MakeHideButton({86, 111, 96, 25});

    // Bound after the start states, so that building the panel draws nothing.
    for (CheckBox* box : {Chb_Koord, Chb_Punkte, Chb_Fuellen, Chb_Seiten})
        box->OnClick = [this](QObject* s) { Chb_PunkteClick(s); };
}

void DeltoidPanel::Chb_PunkteClick(QObject* Sender) {
    if (gGraphWindow) gGraphWindow->MausOperation(Sender);
}

AxisQuadrilateralOptions CurrentDeltoidOptions() {
    if (!gDeltoidPanel) return AxisQuadrilateralOptions{};
    return AxisQuadrilateralOptions{gDeltoidPanel->Chb_Fuellen->Checked(), gDeltoidPanel->Chb_Seiten->Checked(),
                                    gDeltoidPanel->Chb_Punkte->Checked(), gDeltoidPanel->Chb_Koord->Checked()};
}

}  // namespace kv
