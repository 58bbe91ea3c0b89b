/*
 * Keeps the spiral's settings in the controls themselves: Settings and ShowValues read the scroll
 * bar afresh, so there is no second copy to hold in step. A change of either control goes through
 * Scr_BasisChange, which passes it to the graph window and then rewrites the base label.
 */
#include "topics/numbers/IrrationalNumbersPanel.h"

#include "core/formula/FormulaEngine.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"
#include "topics/numbers/SquareRootSpiralMath.h"

namespace kv {

IrrationalNumbersPanel::IrrationalNumbersPanel(QWidget* parent)
    : TopicSidePanel(parent, "Form277", QStringLiteral("Irrational numbers"), 230, 120, Escape::EndsTopic) {
    ClearOnClose(gIrrationalNumbersPanel);
    Label2 = Make<Label>(Panel1, "Label2", {14, 10, 100, 16}, QStringLiteral("Base:"));
    Label1 = Make<Label>(Panel1, "Label1", {120, 10, 96, 16}, QString());
    Scr_Basis = Make<ScrollBar>(Panel1, "Scr_Basis", {14, 28, 202, 17});
    Scr_Basis->SetVertical(false);
    // The range ends at 498, so with a base of position + 2 the label runs from 2 to 500.
    Scr_Basis->SetParams(0, 0, 498);
    Chb_Koord = Make<CheckBox>(Panel1, "Chb_Koord", {14, 68, 96, 19}, QStringLiteral("Coordinates"));
    MakeHideButton({120, 64, 96, 25});

    // Bound once the start state is set, so that building the panel draws nothing.
    Scr_Basis->OnChange = [this](QObject* s) { Scr_BasisChange(s); };
    Chb_Koord->OnClick = [this](QObject* s) { Scr_BasisChange(s); };
}

void IrrationalNumbersPanel::FormCreate() { ShowValues(); }

SquareRootSpiralSettings IrrationalNumbersPanel::Settings() const { return {Scr_Basis->Position(), Chb_Koord->Checked()}; }

void IrrationalNumbersPanel::ShowValues() { Label1->SetCaption(FixedText(SpiralRadicand(Scr_Basis->Position()), 10, 0)); }

void IrrationalNumbersPanel::Scr_BasisChange(QObject* Sender) {
    // Without a graph window there is nothing to redraw, but the label is still brought up to
    // date.
    if (gGraphWindow) gGraphWindow->Scr_ZyklBewegungChangeChange(Sender);
    ShowValues();
}

}  // namespace kv
