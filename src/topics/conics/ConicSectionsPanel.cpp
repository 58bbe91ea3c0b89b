/*
 * Creates two check boxes of its own beside the controls shared through ConicModePanel, and routes
 * clicks on them and on the inherited Chb_Punkte to one handler that redraws the figure.
 */
#include "topics/conics/ConicSectionsPanel.h"

#include "platform/ui/Make.h"

namespace kv {

ConicSectionsPanel::ConicSectionsPanel(QWidget* parent) : ConicModePanel(parent, "Form305", QStringLiteral("Conic sections"), 110) {
    ClearOnClose(gConicSectionsPanel);
    Chb_Koord = Make<CheckBox>(Panel1, "Chb_Koord", {16, 10, 200, 18}, QStringLiteral("Coordinates"));
    Chb_BrennPkt = Make<CheckBox>(Panel1, "Chb_BrennPkt", {16, 30, 200, 18}, QStringLiteral("Focuses"));
    MakeCommonControls(52);
    for (CheckBox* b : {Chb_Koord, Chb_BrennPkt, Chb_Punkte}) b->OnClick = [this](QObject* s) { Chb_PunkteClick(s); };
}

void ConicSectionsPanel::Chb_PunkteClick(QObject* Sender) { Redraw(Sender); }

}  // namespace kv
