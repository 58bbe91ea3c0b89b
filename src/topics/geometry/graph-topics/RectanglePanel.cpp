#include "topics/geometry/graph-topics/RectanglePanel.h"

#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"

namespace kv {

RectanglePanel::RectanglePanel(QWidget* parent)
    : TopicSidePanel(parent, "Form284", QStringLiteral("Rectangle"), 190, 143, Escape::EndsTopic) {
    ClearOnClose(gRectanglePanel);

    Bevel1 = Make<Bevel>(Panel1, "Bevel1", {8, 8, 174, 95});
    Chb_Koord = Make<CheckBox>(Panel1, "Chb_Koord", {16, 14, 160, 18}, QStringLiteral("Coordinates"));
    Chb_Punkte = Make<CheckBox>(Panel1, "Chb_Punkte", {16, 35, 160, 18}, QStringLiteral("Points"));
    Chb_Punkte->SetChecked(true);
    Chb_Fuellen = Make<CheckBox>(Panel1, "Chb_Fuellen", {16, 56, 160, 18}, QStringLiteral("Fill"));
    Chb_Seiten = Make<CheckBox>(Panel1, "Chb_Seiten", {16, 77, 160, 18}, QStringLiteral("Text"));
    Chb_Seiten->SetChecked(true);
    MakeHideButton({86, 111, 96, 25});

    // Bound after the start states, so that building the panel draws nothing.
    for (CheckBox* box : {Chb_Koord, Chb_Punkte, Chb_Fuellen, Chb_Seiten})
        box->OnClick = [this](QObject* s) { Chb_PunkteClick(s); };
}

void RectanglePanel::Chb_PunkteClick(QObject* Sender) {
    if (gGraphWindow) gGraphWindow->MausOperation(Sender);
}

AxisQuadrilateralOptions CurrentRectangleOptions() {
    if (!gRectanglePanel) return AxisQuadrilateralOptions{.points = true};
    return AxisQuadrilateralOptions{gRectanglePanel->Chb_Fuellen->Checked(), gRectanglePanel->Chb_Seiten->Checked(),
                                    gRectanglePanel->Chb_Punkte->Checked(), gRectanglePanel->Chb_Koord->Checked()};
}

}  // namespace kv
