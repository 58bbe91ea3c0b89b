/*
 * Turns the side panel's controls into the options of the figure. A change in any scroll bar or
 * box goes through one handler to the graph window, and CurrentTangentSecantOptions reads the
 * controls afresh whenever it is called, so no second copy of the settings has to be kept in step.
 * Start states are set before the handlers are bound.
 */
#include "topics/calculus/TangentSecantPanel.h"

#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"
#include "topics/calculus/TangentTopicState.h"

namespace kv {

namespace {

constexpr long double kThousandths = 1000;
constexpr int kPointRange = 10000;        // +-10 in thousandths
constexpr int kSecantStart = 2000;        // Q starts at x = 2
constexpr int kExampleSecantStart = -2000;

ScrollBar* PointBar(Panel* panel, const char* name, int top, int position) {
    ScrollBar* bar = Make<ScrollBar>(panel, name, {16, top, 198, 17});
    bar->SetVertical(false);
    bar->SetParams(position, -kPointRange, kPointRange);
    // In x units a small step is 0.01 and a large one 0.25.
    bar->SetSmallChange(10);
    bar->SetLargeChange(250);
    return bar;
}

}  // namespace

TangentSecantPanel::TangentSecantPanel(QWidget* parent)
    : TopicSidePanel(parent, "Form252", QStringLiteral("Tangent - Secant"), 230, 214, Escape::ClosesGraphWindow) {
    ClearOnClose(gTangentSecantPanel);
    Label1 = Make<Label>(Panel1, "Label1", {16, 12, 120, 16}, QStringLiteral("Point P"));
    Scr_Punkte = PointBar(Panel1, "Scr_Punkte", 32, 0);
    Label2 = Make<Label>(Panel1, "Label2", {16, 58, 120, 16}, QStringLiteral("Point Q"));
    Scr_Sekante = PointBar(Panel1, "Scr_Sekante", 78, kSecantStart);
    Chb_Tang = Make<CheckBox>(Panel1, "Chb_Tang", {16, 106, 200, 18}, QStringLiteral("Tangent"));
    Chb_Dreieck_Tang = Make<CheckBox>(Panel1, "Chb_Dreieck_Tang", {36, 126, 180, 18}, QStringLiteral("Tangent triangle"));
    // "Tangent" starts unticked, so the box that depends on it starts hidden.
    Chb_Dreieck_Tang->SetVisible(false);
    Chb_Dreieck_Sekante =
        Make<CheckBox>(Panel1, "Chb_Dreieck_Sekante", {16, 146, 200, 18}, QStringLiteral("Secant triangle"));
    Chb_Hilfslinien = Make<CheckBox>(Panel1, "Chb_Hilfslinien", {16, 166, 200, 18}, QStringLiteral("Auxiliary lines"));
    MakeHideButton({118, 188, 96, 25});
}

void TangentSecantPanel::FormCreate() {
    // The graph examples of the tangent window (not its analytical one) open
    // with everything shown and Q left of P.
    if (ExampleRunning && !TangentExampleRunning) {
        Chb_Tang->SetChecked(true);
        // Ticking "Tangent" above reaches no handler yet, so its dependent box has to be shown by
        // hand.
        Chb_Dreieck_Tang->SetVisible(true);
        Scr_Sekante->SetPosition(kExampleSecantStart);
        for (CheckBox* box : {Chb_Dreieck_Tang, Chb_Dreieck_Sekante, Chb_Hilfslinien}) box->SetChecked(true);
    }
    // Bound after the start states, so that making the panel draws nothing.
    for (ScrollBar* bar : {Scr_Punkte, Scr_Sekante}) bar->OnChange = [this](QObject* s) { Chb_TangClick(s); };
    for (CheckBox* box : {Chb_Tang, Chb_Dreieck_Tang, Chb_Dreieck_Sekante, Chb_Hilfslinien})
        box->OnClick = [this](QObject* s) { Chb_TangClick(s); };
}

void TangentSecantPanel::Chb_TangClick(QObject* Sender) {
    if (!gGraphWindow) return;
    // Only the visibility follows "Tangent"; the triangle box keeps its tick while hidden. That
    // draws nothing, because the painter returns before the tangent triangle when the tangent is
    // off.
    if (Sender == Chb_Tang) Chb_Dreieck_Tang->SetVisible(Chb_Tang->Checked());
    gGraphWindow->Scr_PunkteChange(Sender);
}

TangentSecantOptions CurrentTangentSecantOptions() {
    TangentSecantOptions o;
    // Without a panel the defaults apply: P at 0, Q at 2 and every box off, the same as a newly
    // built panel. Function stays empty on both paths, so the caller has to fill it in.
    if (!gTangentSecantPanel) return o;
    // The divisor is a long double, so the fraction survives: position 1250 gives x = 1.25.
    o.P = gTangentSecantPanel->Scr_Punkte->Position() / kThousandths;
    o.Q = gTangentSecantPanel->Scr_Sekante->Position() / kThousandths;
    o.Tangent = gTangentSecantPanel->Chb_Tang->Checked();
    o.TangentTriangle = gTangentSecantPanel->Chb_Dreieck_Tang->Checked();
    o.SecantTriangle = gTangentSecantPanel->Chb_Dreieck_Sekante->Checked();
    o.AuxiliaryLines = gTangentSecantPanel->Chb_Hilfslinien->Checked();
    return o;
}

}  // namespace kv
