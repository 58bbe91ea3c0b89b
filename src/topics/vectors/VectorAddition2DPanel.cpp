/*
 * Builds the two point parameter forms on the PointsParameterForm base from constant designs. The
 * vector addition form adds one check box and gives the base's speed button a handler that opens
 * the modal point dialog, while a click on the box ends in a repaint by the graph window.
 */
#include "topics/vectors/VectorAddition2DPanel.h"

#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"
#include "topics/geometry/graph-topics/PolygonPointsDialog.h"

namespace kv {

namespace {
constexpr PointsFormDesign kVectorAdditionForm{"Form330", u"2D-Vector addition", u"Coordinates", false, u"&Points", 0, u"Points", false};
constexpr PointsFormDesign kResultantForm{"Form351", u"Resultant", u"Coordinates", true, u"&Points", 0};
}  // namespace

VectorAddition2DPanel::VectorAddition2DPanel(QWidget* parent) : PointsParameterForm(parent, kVectorAdditionForm) {
    Chb_Hilfslinien = Make<CheckBox>(Panel1, "Chb_Hilfslinien", {120, 8, 100, 18}, QStringLiteral("Aux. lines"));
    // The box is checked before its handler is attached, so this initial state cannot start a
    // redraw through that handler.
    Chb_Hilfslinien->SetChecked(true);
    Chb_Hilfslinien->OnClick = [this](QObject* s) { Changed(s); };
    // The typed coordinates of the points come with the point form of the
    // polygon topics.
    bsSkinSpeedButton1->OnClick = [](QObject*) {
        CreateFormIfNeeded(gPolygonPointsDialog);
        ShowFormModal(gPolygonPointsDialog, 1);
    };
}

void VectorAddition2DPanel::Changed(QObject*) {
    // Without a graph window there is nothing to repaint; the box keeps its state, which the next
    // painting of the chain reads.
    if (gGraphWindow) gGraphWindow->MausOperation(gGraphWindow->Pb_PaintBox2);
}

ResultantPanel::ResultantPanel(QWidget* parent) : PointsParameterForm(parent, kResultantForm) {}

}  // namespace kv
