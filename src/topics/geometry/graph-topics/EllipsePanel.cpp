/*
 * Creates the five boxes and reports their states to the figure. A click stores nothing here: it
 * only asks the graph window to run its mouse operation, and CurrentEllipseFigureOptions reads the
 * boxes afresh when called.
 */
#include "topics/geometry/graph-topics/EllipsePanel.h"

#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"

namespace kv {

EllipsePanel::EllipsePanel(QWidget* parent)
    : TopicSidePanel(parent, "Form280", QStringLiteral("Ellipse"), 190, 164, Escape::EndsTopic) {
    ClearOnClose(gEllipsePanel);

    Bevel1 = Make<Bevel>(Panel1, "Bevel1", {8, 8, 174, 116});
    Chb_Koord = Make<CheckBox>(Panel1, "Chb_Koord", {16, 14, 160, 18}, QStringLiteral("Coordinates"));
    Chb_Punkte = Make<CheckBox>(Panel1, "Chb_Punkte", {16, 35, 160, 18}, QStringLiteral("Points"));
    Chb_Fuellen = Make<CheckBox>(Panel1, "Chb_Fuellen", {16, 56, 160, 18}, QStringLiteral("Fill"));
    Chb_Brenn = Make<CheckBox>(Panel1, "Chb_Brenn", {16, 77, 160, 18}, QStringLiteral("Focuses"));
    Chb_Brenn->SetChecked(true);
    Chb_Seiten = Make<CheckBox>(Panel1, "Chb_Seiten", {16, 98, 160, 18}, QStringLiteral("Axes"));
    Chb_Seiten->SetChecked(true);
    MakeHideButton({86, 132, 96, 25});

    // Bound after the start states, so that building the panel draws nothing.
    for (CheckBox* box : {Chb_Koord, Chb_Punkte, Chb_Fuellen, Chb_Brenn, Chb_Seiten})
        box->OnClick = [this](QObject* s) { Chb_PunkteClick(s); };
}

void EllipsePanel::Chb_PunkteClick(QObject* Sender) {
    if (gGraphWindow) gGraphWindow->MausOperation(Sender);
}

EllipseFigureOptions CurrentEllipseFigureOptions() {
    // The defaults of the struct match the start states set in the constructor, foci and axes on,
    // so the figure looks the same before the panel exists. Change both together.
    if (!gEllipsePanel) return EllipseFigureOptions{};
    // Filled by position in the order fill, focuses, axes, points, coordinates. All are bool, so a
    // changed order would compile and silently swap switches.
    return EllipseFigureOptions{gEllipsePanel->Chb_Fuellen->Checked(), gEllipsePanel->Chb_Brenn->Checked(),
                                gEllipsePanel->Chb_Seiten->Checked(), gEllipsePanel->Chb_Punkte->Checked(),
                                gEllipsePanel->Chb_Koord->Checked()};
}

}  // namespace kv
