/*
 * Extends the shared points form with the switches for both figures and turns their state into
 * paint options. The constructor moves the inherited controls to make room for the new ones, then
 * sets the starting states and hooks up the clicks.
 */
#include "topics/geometry/graph-topics/VarignonPanel.h"

#include "platform/ui/Make.h"

namespace kv {

namespace {
constexpr PointsFormDesign kVarignon{"Form265", u"Varignon Parallelogram", u"Coordinates", false, u"&Points", 0};
constexpr int kPlacedBelowScrollBar = 44;
}  // namespace

VarignonPanel::VarignonPanel(QWidget* parent) : PointsParameterForm(parent, kVarignon) {
    // Two groups of three boxes, each under its heading.
    Label1 = Make<Label>(Panel1, "Label1", {16, 8, 200, 16}, QStringLiteral("Quadrilateral:"));
    Chb_Punkte->SetTop(26);
    Chb_Punkte->SetChecked(false);
    Chb_Koord->SetTop(46);
    Chb_Fuellen_Viereck = Make<CheckBox>(Panel1, "Chb_Fuellen_Viereck", {16, 66, 200, 18}, QStringLiteral("Fill"));
    Label2 = Make<Label>(Panel1, "Label2", {16, 92, 200, 16}, QStringLiteral("Parallelogram:"));
    Chb_Parallel = Make<CheckBox>(Panel1, "Chb_Parallel", {16, 110, 200, 18}, QStringLiteral("Show points"));
    Chb_Punkte_Beschriften =
        Make<CheckBox>(Panel1, "Chb_Punkte_Beschriften", {16, 130, 200, 18}, QStringLiteral("Mark points"));
    Chb_Fuellen = Make<CheckBox>(Panel1, "Chb_Fuellen", {16, 150, 200, 18}, QStringLiteral("Fill"));
    // These starting states match the defaults of VarignonFigureOptions, which stand in while no
    // form exists. They are set before the handlers below are attached, so they cannot trigger a
    // redraw through them.
    for (CheckBox* box : {Chb_Parallel, Chb_Punkte_Beschriften, Chb_Fuellen}) box->SetChecked(true);
    for (SpeedButton* button : {bsSkinSpeedButton1, bsSkinSpeedButton2}) button->SetTop(178);
    // The height comes to 259 pixels and has to grow if the buttons move down.
    SetClientSize(ClientWidth(), 178 + 25 + 12 + kPlacedBelowScrollBar);
    // Covers just the boxes created here, not the inherited Chb_Punkte and Chb_Koord.
    for (CheckBox* box : {Chb_Fuellen_Viereck, Chb_Parallel, Chb_Punkte_Beschriften, Chb_Fuellen})
        box->OnClick = [this](QObject* s) { Chb_PunkteClick(s); };
}

VarignonFigureOptions CurrentVarignonOptions() {
    if (!gVarignonPanel) return {};
    // The order must follow the fields of VarignonFigureOptions; all are bool, so a swap would
    // still compile.
    return {gVarignonPanel->Chb_Punkte->Checked(),      gVarignonPanel->Chb_Koord->Checked(),
            gVarignonPanel->Chb_Fuellen_Viereck->Checked(), gVarignonPanel->Chb_Parallel->Checked(),
            gVarignonPanel->Chb_Punkte_Beschriften->Checked(), gVarignonPanel->Chb_Fuellen->Checked()};
}

}  // namespace kv
