/*
 * Builds the side panel row by row and turns its check boxes into figure options, a legend list
 * and a redraw. A click on a box runs one handler, which rebuilds the shared GraphItemList and
 * then asks the graph window to redraw; Options() hands out the box states as plain flags. The
 * points button opens the coordinate dialog that the triangle panel uses too, and redraws only if
 * DialogCancelled is still 0 on return.
 */
#include "topics/geometry/graph-topics/DraggedQuadrilateralPanel.h"

#include <QStringList>
#include <memory>

#include "core/forms/StylePreviews.h"
#include "graph2d/scaling/ScalingSettingsForm.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"
#include "topics/geometry/graph-topics/MouseQuadrilateralFigure.h"
#include "topics/geometry/graph-topics/DraggedPolygonPointsDialog.h"

namespace kv {

DraggedQuadrilateralPanel::DraggedQuadrilateralPanel(QWidget* parent)
    : TopicSidePanel(parent, "Form246", QStringLiteral("Quadrilateral graphically"), 190, 180, Escape::ClosesGraphWindow) {
    ClearOnClose(gDraggedQuadrilateralPanel);

    Label1 = Make<Label>(Panel1, "Label1", {14, 10, 110, 16}, QStringLiteral("Quadrilateral"));
    Image17 = Make<Image>(Panel1, "Image17", {136, 12, 40, 12});
    struct Row {
        CheckBox** box;
        const char* name;
        const char16_t* caption;
    };
    const Row rows[] = {
        {&Chb_Diag, "Chb_Diag", u"Diagonals"},   {&Chb_Koord, "Chb_Koord", u"Coordinates"},
        {&Chb_Punkte, "Chb_Punkte", u"Points"},  {&Chb_Fuell, "Chb_Fuell", u"Fill"},
        {&Chb_Werte, "Chb_Werte", u"Values"},
    };
    int top = 32;
    // The loop fills the box members through their addresses, 21 pixels apart from 32, so top ends
    // at 137 and the two buttons sit at 145.
    for (const Row& row : rows) {
        *row.box = Make<CheckBox>(Panel1, row.name, {14, top, 120, 19}, QString::fromUtf16(row.caption));
        top += 21;
    }
    Image18 = Make<Image>(Panel1, "Image18", {136, Chb_Diag->Top() + 4, 40, 12});
    // Checked before the handler is bound: the topic starts with the
    // diagonals drawn and listed.
    Chb_Diag->SetChecked(true);
    Btn_Punkte = Make<SpeedButton>(Panel1, "Btn_Punkte", {14, top + 8, 78, 25}, QStringLiteral("&Points"));
    MakeHideButton({98, top + 8, 78, 25});

    for (CheckBox* box : {Chb_Diag, Chb_Koord, Chb_Punkte, Chb_Fuell, Chb_Werte})
        box->OnClick = [this](QObject* s) { Chb_DiagClick(s); };
    Btn_Punkte->OnClick = [this](QObject* s) { Btn_PunkteClick(s); };
}

void DraggedQuadrilateralPanel::FormCreate() {
    DrawPenPreview(*Image17, 1);
    DrawPenPreview(*Image18, 2);
}

MouseQuadrilateralOptions DraggedQuadrilateralPanel::Options() const {
    MouseQuadrilateralOptions o;
    o.Diagonals = Chb_Diag->Checked();
    o.Coordinates = Chb_Koord->Checked();
    o.Points = Chb_Punkte->Checked();
    o.Fill = Chb_Fuell->Checked();
    o.Values = Chb_Werte->Checked();
    return o;
}

void DraggedQuadrilateralPanel::Chb_DiagClick(QObject* Sender) {
    // Values and the window's text exclude each other: ticking the box clears GraphShowText and
    // disables the text button. Unticking enables the button again but leaves the text off.
    if (Sender == Chb_Werte && gGraphWindow) {
        if (Chb_Werte->Checked()) GraphShowText = 0;
        gGraphWindow->Btn_Text->SetEnabled(!Chb_Werte->Checked());
    }
    QStringList items{QStringLiteral("0")};
    if (Chb_Diag->Checked()) items << QStringLiteral("1");
    // An existing list is overwritten in place, so the list object stays the same; one is created
    // only when there is none yet.
    if (GraphItemList) *GraphItemList = items;
    else GraphItemList = std::make_unique<QStringList>(items);
    if (gGraphWindow) gGraphWindow->Scr_ZyklBewegungChangeChange(Sender);
}

void DraggedQuadrilateralPanel::Btn_PunkteClick(QObject* Sender) {
    // Reset before the dialog opens, since a value left from earlier would suppress the redraw
    // below.
    DialogCancelled = 0;
    CreateFormIfNeeded(gDraggedPolygonPointsDialog);
    ShowFormModal(gDraggedPolygonPointsDialog, 1);
    if (DialogCancelled == 0 && gGraphWindow) gGraphWindow->Scr_ZyklBewegungChangeChange(Sender);
}

}  // namespace kv
