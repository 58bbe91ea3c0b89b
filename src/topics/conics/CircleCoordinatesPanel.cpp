/*
 * Builds the side form with two sliders and two boxes and connects its controls. A change in any
 * of these four reaches the same handler, which passes the sender to the graph window and then
 * refreshes the two value captions from the slider positions. The points button opens a modal
 * dialog.
 */
#include "topics/conics/CircleCoordinatesPanel.h"

#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"
#include "topics/conics/CircleCoordinatesMath.h"
#include "topics/graph-topic-frame/TopicPointsDialog.h"
#include "topics/vectors/VectorFiguresMath.h"

namespace kv {

CircleCoordinatesPanel::CircleCoordinatesPanel(QWidget* parent)
    : TopicSidePanel(parent, "Form311", QStringLiteral("Circle coordinates"), 230, 184, Escape::EndsTopic) {
    ClearOnClose(gCircleCoordinatesPanel);

    Label114 = Make<Label>(Panel1, "Label114", {14, 10, 100, 16}, QStringLiteral("Radius:"));
    Label1 = Make<Label>(Panel1, "Label1", {120, 10, 96, 16});
    Scr_Rad_Vekt = Make<ScrollBar>(Panel1, "Scr_Rad_Vekt", {14, 30, 202, 17});
    Label115 = Make<Label>(Panel1, "Label115", {14, 56, 100, 16}, QStringLiteral("Position:"));
    Label2 = Make<Label>(Panel1, "Label2", {120, 56, 96, 16});
    Scr_Pos = Make<ScrollBar>(Panel1, "Scr_Pos", {14, 76, 202, 17});
    for (ScrollBar* bar : {Scr_Rad_Vekt, Scr_Pos}) {
        bar->SetVertical(false);
        bar->SetSmallChange(1);
        bar->SetLargeChange(1);
    }
    // Start, lowest and highest position: with r = position / 10 the radius starts at 6 and runs
    // from 0.5 to 20, so it never reaches 0. Both sliders start at the defaults of
    // CircleCoordinatesOptions.
    Scr_Rad_Vekt->SetParams(60, 5, 200);
    Scr_Pos->SetParams(45, 0, 360);
    Chb_Punkte = Make<CheckBox>(Panel1, "Chb_Punkte", {14, 104, 202, 19}, QStringLiteral("Text"));
    Chb_Punkte->SetChecked(true);
    Chb_Koord = Make<CheckBox>(Panel1, "Chb_Koord", {14, 125, 202, 19}, QStringLiteral("Coordinates"));
    Btn_Punkte = Make<SpeedButton>(Panel1, "Btn_Punkte", {14, 154, 96, 25}, QStringLiteral("&Points"));
    MakeHideButton({120, 154, 96, 25});
    // No handler is bound yet, so the captions for the starting positions are written directly.
    WriteLabels();

    // Bound after the design state, so that building the form draws nothing.
    for (ScrollBar* bar : {Scr_Rad_Vekt, Scr_Pos}) bar->OnChange = [this](QObject* s) { Scr_Rad_VektChange(s); };
    for (CheckBox* box : {Chb_Punkte, Chb_Koord}) box->OnClick = [this](QObject* s) { Scr_Rad_VektChange(s); };
    Btn_Punkte->OnClick = [this](QObject* s) { Btn_PunkteClick(s); };
}

void CircleCoordinatesPanel::WriteLabels() {
    Label1->SetCaption(CircleRadiusText(Scr_Rad_Vekt->Position()));
    Label2->SetCaption(CircleAngleText(Scr_Pos->Position()));
}

void CircleCoordinatesPanel::Scr_Rad_VektChange(QObject* Sender) {
    // Without a graph window there is nothing to redraw, but the captions still follow the
    // sliders.
    if (gGraphWindow) gGraphWindow->MausOperation(Sender);
    WriteLabels();
}

void CircleCoordinatesPanel::Btn_PunkteClick(QObject* Sender) {
    (void)Sender;
    // The dialog has to exist before it can be shown.
    CreateFormIfNeeded(gTopicPointsDialog);
    ShowFormModal(gTopicPointsDialog, 1);
}

}  // namespace kv
