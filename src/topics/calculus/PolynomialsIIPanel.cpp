/*
 * Lets the user pick the polynomial's order and the label switches, and redraws the graph on each
 * change. The order reaches the figure through the shared PointCount, the two boxes through the
 * options read at painting time.
 */
#include "topics/calculus/PolynomialsIIPanel.h"

#include <QLineEdit>

#include "topics/graph-topic-frame/PointPanelRules.h"
#include "topics/calculus/CurvePointsDialog.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"

namespace kv {

PolynomialsIIPanel::PolynomialsIIPanel(QWidget* parent)
    : TopicSidePanel(parent, "Form307", QStringLiteral("Polynomials II"), 210, 126, Escape::EndsTopic) {
    ClearOnClose(gPolynomialsIIPanel);

    Label1 = Make<Label>(Panel1, "Label1", {14, 16, 110, 16}, QStringLiteral("Function order:"));
    Spin_Grad = Make<SpinEdit>(Panel1, "Spin_Grad", {128, 12, 66, 24});
    // The orders 1 to 5 stand for 2 to 6 points, the range the interpolation accepts. The start
    // value 3 does not touch PointCount here, because no handler is bound yet.
    Spin_Grad->SetMinValue(1);
    Spin_Grad->SetMaxValue(5);
    Spin_Grad->SetIncrement(1);
    Spin_Grad->SetValue(3);
    // The order changes by the arrows only.
    if (auto* text = Spin_Grad->findChild<QLineEdit*>()) text->setReadOnly(true);
    Chb_Punkte = Make<CheckBox>(Panel1, "Chb_Punkte", {14, 46, 180, 19}, QStringLiteral("Points"));
    Chb_Punkte->SetChecked(true);
    Chb_Koord = Make<CheckBox>(Panel1, "Chb_Koord", {14, 67, 180, 19}, QStringLiteral("Coordinates"));
    Btn_Punkte = Make<SpeedButton>(Panel1, "Btn_Punkte", {14, 96, 88, 25}, QStringLiteral("&Points"));
    MakeHideButton({108, 96, 88, 25});

    // Bound after the start states, so that building the panel draws nothing.
    Spin_Grad->OnChange = [this](QObject* s) { Spin_GradChange(s); };
    for (CheckBox* box : {Chb_Punkte, Chb_Koord}) box->OnClick = [this](QObject* s) { Spin_GradChange(s); };
    Btn_Punkte->OnClick = [this](QObject* s) { Btn_PunkteClick(s); };
}

// A click on a box lands here too and merely stores the same point count again. The count must be
// set before the pickers are recomputed and the window is told, since both follow the new number
// of points.
void PolynomialsIIPanel::Spin_GradChange(QObject* Sender) {
    (void)Sender;
    // A polynomial of order n is fixed by n + 1 points.
    PointCount = static_cast<std::uint8_t>(Spin_Grad->Value() + 1);
    RecomputePointPickers();
    if (gGraphWindow) gGraphWindow->MausOperation(gGraphWindow->Pb_PaintBox2);
}

void PolynomialsIIPanel::Btn_PunkteClick(QObject* Sender) {
    (void)Sender;
    CreateFormIfNeeded(gCurvePointsDialog);
    ShowFormModal(gCurvePointsDialog, 1);
}

// A null panel pointer gives the default options: labels on, coordinates off.
PolynomialsIIOptions CurrentPolynomialsIIOptions() {
    if (!gPolynomialsIIPanel) return PolynomialsIIOptions{};
    return PolynomialsIIOptions{gPolynomialsIIPanel->Chb_Punkte->Checked(), gPolynomialsIIPanel->Chb_Koord->Checked()};
}

}  // namespace kv
