/*
 * Builds the polygon's control panel and turns its state into PolygonFigureOptions for the
 * painter. A change of any bar, radio button or box goes through one handler, which first passes
 * it to the graph window and then refreshes the value labels. The radius is held as a whole number
 * of tenths on its scroll bar and divided by ten wherever it is read. While no panel exists, the
 * painter gets default options instead.
 */
#include "topics/geometry/graph-topics/RegularPolygonPanel.h"

#include "core/formula/FormulaEngine.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Make.h"

namespace kv {

RegularPolygonPanel::RegularPolygonPanel(QWidget* parent)
    : TopicSidePanel(parent, "Form279", QStringLiteral("Polygon"), 230, 280, Escape::EndsTopic) {
    // The global pointer decides between the panel's state and the defaults, so it must not
    // outlive the panel.
    ClearOnClose(gRegularPolygonPanel);

    Bevel1 = Make<Bevel>(Panel1, "Bevel1", {8, 8, 214, 104});
    Label143 = Make<Label>(Panel1, "Label143", {16, 14, 110, 16}, QStringLiteral("Count of edges:"));
    Label1 = Make<Label>(Panel1, "Label1", {130, 14, 84, 16}, QString());
    Scr_Ecken = Make<ScrollBar>(Panel1, "Scr_Ecken", {16, 34, 198, 17});
    Scr_Ecken->SetVertical(false);
    // Starts at 5 edges; the lower limit of 3 is the smallest count that encloses an area.
    Scr_Ecken->SetParams(5, 3, 200);
    Scr_Ecken->SetSmallChange(1);
    Scr_Ecken->SetLargeChange(1);
    Label2 = Make<Label>(Panel1, "Label2", {16, 62, 110, 16}, QStringLiteral("Radius:"));
    Label3 = Make<Label>(Panel1, "Label3", {130, 62, 84, 16}, QString());
    Scr_Radius = Make<ScrollBar>(Panel1, "Scr_Radius", {16, 82, 198, 17});
    Scr_Radius->SetVertical(false);
    // In tenths: the bar starts at a radius of 5.0 and runs from 0.5 to 20.0 in steps of 0.1.
    Scr_Radius->SetParams(50, 5, 200);
    Scr_Radius->SetSmallChange(1);
    Scr_Radius->SetLargeChange(1);
    RadioButton1 = Make<RadioButton>(Panel1, "RadioButton1", {16, 120, 200, 18}, QStringLiteral("External polygon"));
    RadioButton1->SetChecked(true);
    RadioButton2 = Make<RadioButton>(Panel1, "RadioButton2", {16, 140, 200, 18}, QStringLiteral("Internal polygon"));
    Chb_Kreise = Make<CheckBox>(Panel1, "Chb_Kreise", {16, 164, 200, 18}, QStringLiteral("Inscr.-/ Circumscr."));
    Chb_Kreise->SetChecked(true);
    Chb_Fuellen = Make<CheckBox>(Panel1, "Chb_Fuellen", {16, 184, 200, 18}, QStringLiteral("Fill"));
    Chb_Punkte = Make<CheckBox>(Panel1, "Chb_Punkte", {16, 204, 200, 18}, QStringLiteral("Center point"));
    Chb_Koord = Make<CheckBox>(Panel1, "Chb_Koord", {16, 224, 200, 18}, QStringLiteral("Coordinates"));
    MakeHideButton({118, 250, 96, 25});
    // Fills the two labels created empty above; both scroll bars must exist by now.
    ShowValues();

    // Bound after the start states, so that building the panel draws nothing.
    for (ScrollBar* bar : {Scr_Ecken, Scr_Radius}) bar->OnChange = [this](QObject* s) { Scr_EckenChange(s); };
    for (RadioButton* radio : {RadioButton1, RadioButton2}) radio->OnClick = [this](QObject* s) { Scr_EckenChange(s); };
    for (CheckBox* box : {Chb_Kreise, Chb_Fuellen, Chb_Punkte, Chb_Koord})
        box->OnClick = [this](QObject* s) { Scr_EckenChange(s); };
}

QString RegularPolygonPanel::EdgeCountText() const { return IntToStr(EdgeCount()); }

// Position 50 is shown as 5.0, with one decimal to match the bar's step.
QString RegularPolygonPanel::RadiusText() const { return FixedText(Scr_Radius->Position() / 10.0L, 10, 1); }

// PolygonBlock also calls this before painting, so the labels match the bars at each repaint as
// well as after a change by hand.
void RegularPolygonPanel::ShowValues() {
    Label1->SetCaption(EdgeCountText());
    Label3->SetCaption(RadiusText());
}

void RegularPolygonPanel::Scr_EckenChange(QObject* Sender) {
    // The sender is passed on, so the window can tell which control changed; without a window the
    // labels are still updated.
    if (gGraphWindow) gGraphWindow->MausOperation(Sender);
    ShowValues();
}

PolygonFigureOptions CurrentPolygonFigureOptions() {
    if (!gRegularPolygonPanel) return PolygonFigureOptions{};
    // Filled by position, so the order must follow the fields of PolygonFigureOptions.
    // RadioButton2 alone carries the choice of polygon kind, since the two radio buttons exclude
    // each other.
    return PolygonFigureOptions{gRegularPolygonPanel->EdgeCount(),          gRegularPolygonPanel->Radius(),
                                gRegularPolygonPanel->RadioButton2->Checked(), gRegularPolygonPanel->Chb_Kreise->Checked(),
                                gRegularPolygonPanel->Chb_Fuellen->Checked(),  gRegularPolygonPanel->Chb_Punkte->Checked(),
                                gRegularPolygonPanel->Chb_Koord->Checked()};
}

}  // namespace kv
