#include "topics/geometry/graph-topics/FigureSwitchesPanel.h"

#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"

namespace kv {

FigureSwitchesPanel::FigureSwitchesPanel(QWidget* parent, const FigureSwitchesDesign& design)
    : TopicSidePanel(parent, design.name, QString::fromUtf16(design.caption), 190, 143, Escape::EndsTopic) {
    Bevel1 = Make<Bevel>(Panel1, "Bevel1", {8, 8, 174, 95});
    Chb_Koord = Make<CheckBox>(Panel1, "Chb_Koord", {16, 14, 160, 18}, QStringLiteral("Coordinates"));
    Chb_Punkte = Make<CheckBox>(Panel1, "Chb_Punkte", {16, 35, 160, 18}, QString::fromUtf16(design.points));
    Chb_Punkte->SetChecked(design.pointsChecked);
    Chb_Fuellen = Make<CheckBox>(Panel1, "Chb_Fuellen", {16, 56, 160, 18}, QStringLiteral("Fill"));
    Chb_Fuellen->SetChecked(design.fillChecked);
    text_ = Make<CheckBox>(Panel1, design.textName, {16, 77, 160, 18}, QStringLiteral("Text"));
    text_->SetChecked(true);
    MakeHideButton({86, 111, 96, 25});

    // Bound after the start states, so that building the panel draws nothing.
    for (CheckBox* box : {Chb_Koord, Chb_Punkte, Chb_Fuellen, text_})
        box->OnClick = [this](QObject* s) { Chb_PunkteClick(s); };
}

void FigureSwitchesPanel::Chb_PunkteClick(QObject* Sender) {
    if (gGraphWindow) gGraphWindow->MausOperation(Sender);
}

AxisQuadrilateralOptions FigureSwitchesPanel::Options() const {
    return AxisQuadrilateralOptions{Chb_Fuellen->Checked(), text_->Checked(), Chb_Punkte->Checked(),
                                    Chb_Koord->Checked()};
}

}  // namespace kv
