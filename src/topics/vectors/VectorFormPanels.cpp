/*
 * Sets up three parameter forms that share one base class and differ mainly in their constant
 * design record. The circle form adds two sliders with value labels; a slider change arrives
 * through Changed, goes on to the graph window if there is one, and refreshes both labels.
 */
#include "topics/vectors/VectorFormPanels.h"

#include "graph2d/window/GraphWindow.h"
#include "platform/ui/Make.h"
#include "topics/vectors/VectorFiguresMath.h"

namespace kv {

namespace {
constexpr PointsFormDesign kPerpendicularForm{"Form264", u"Perpendicular form", u"Show angles", true, u"&Point", 0};
constexpr PointsFormDesign kCircleVectorForm{"Form269", u"Circle in vector form", u"Coordinates", false, u"&Points",
                                             112};
constexpr PointsFormDesign kVectorRelationForm{"Form270", u"Vectorial relation", u"Coordinates", false, u"&Points", 0};
}  // namespace

PerpendicularVectorPanel::PerpendicularVectorPanel(QWidget* parent) : PointsParameterForm(parent, kPerpendicularForm) {}

CircleVectorPanel::CircleVectorPanel(QWidget* parent) : PointsParameterForm(parent, kCircleVectorForm) {
    Label114 = Make<Label>(Panel1, "Label114", {16, 14, 100, 16}, QStringLiteral("Radius:"));
    Label1 = Make<Label>(Panel1, "Label1", {130, 14, 84, 16}, QString());
    // Positions are tenths: 5 to 200 stands for a radius of 0.5 to 20, and the start position 60
    // for 6.
    Scr_Rad_Vekt = MakeSlider("Scr_Rad_Vekt", 36, 5, 200, 60);
    Label115 = Make<Label>(Panel1, "Label115", {16, 62, 100, 16}, QStringLiteral("Position:"));
    Label2 = Make<Label>(Panel1, "Label2", {130, 62, 84, 16}, QString());
    Scr_Pos = MakeSlider("Scr_Pos", 84, 0, 360, 0);
    BindSlider(Scr_Rad_Vekt);
    BindSlider(Scr_Pos);
}

// Serves both sliders, so both captions are rewritten whichever one moved. Without a graph window
// the labels still follow.
void CircleVectorPanel::Scr_Rad_VektChange(QObject* Sender) {
    if (gGraphWindow) gGraphWindow->MausOperation(Sender);
    Label1->SetCaption(CircleRadiusText(Scr_Rad_Vekt->Position()));
    Label2->SetCaption(CircleAngleText(Scr_Pos->Position()));
}

VectorRelationPanel::VectorRelationPanel(QWidget* parent) : PointsParameterForm(parent, kVectorRelationForm) {}

}  // namespace kv
