/*
 * Builds the side panel of the interactive normal distribution and turns changes of its controls
 * into redraws of the graph window. The change handler first rewrites the shared item list and
 * then calls the graph window, whose painting reads the positions and the box from the panel
 * itself.
 */
#include "topics/stochastics/NormalDistributionPanel.h"

#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"
#include "topics/stochastics/NormalCurveMath.h"

namespace kv {

NormalDistributionPanel::NormalDistributionPanel(QWidget* parent)
    : TopicSidePanel(parent, "Form288", QStringLiteral("Normal distribution"), 230, 140, Escape::EndsTopic) {
    ClearOnClose(gNormalDistributionPanel);
    Label3 = Make<Label>(Panel1, "Label3", {14, 10, 100, 16}, QStringLiteral("Mean value:"));
    Label1 = Make<Label>(Panel1, "Label1", {120, 10, 96, 16}, NormalParameterText(0));
    Scr_My = Make<ScrollBar>(Panel1, "Scr_My", {14, 28, 202, 17});
    Scr_My->SetVertical(false);
    Scr_My->SetParams(0, -1000, 1000);
    Label4 = Make<Label>(Panel1, "Label4", {14, 56, 100, 16}, QStringLiteral("Variance:"));
    Label2 = Make<Label>(Panel1, "Label2", {120, 56, 96, 16}, NormalParameterText(4));
    Scr_Sigma = Make<ScrollBar>(Panel1, "Scr_Sigma", {14, 74, 202, 17});
    Scr_Sigma->SetVertical(false);
    // The lower end of 1 keeps the variance at 0.01 or more, since the density divides by it. The
    // start of 400 has to agree with the 4 that Label2 was given above.
    Scr_Sigma->SetParams(400, 1, 1000);
    Chb_Verteilung = Make<CheckBox>(Panel1, "Chb_Verteilung", {14, 106, 100, 19}, QStringLiteral("Distribution"));
    MakeHideButton({120, 102, 96, 25});
    // Bound once the start state is set, so that building the panel draws nothing.
    for (ScrollBar* bar : {Scr_My, Scr_Sigma}) bar->OnChange = [this](QObject* s) { Scr_MyChange(s); };
    Chb_Verteilung->OnClick = [this](QObject* s) { Scr_MyChange(s); };
}

void NormalDistributionPanel::Scr_MyChange(QObject* Sender) {
    if (GraphItemList) {
        GraphItemList->clear();
        // Item 0 stands for the density and item 1 for the distribution function. The list has to
        // be complete before the redraw below, because the curves take their pens from it.
        GraphItemList->append(QStringLiteral("0"));
        if (Chb_Verteilung->Checked()) GraphItemList->append(QStringLiteral("1"));
    }
    if (gGraphWindow) gGraphWindow->Scr_ZyklBewegungChangeChange(Sender);
}

}  // namespace kv
