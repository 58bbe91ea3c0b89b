// What the 2D graph window asks of the topic Ellipse - Regular polygon (Form70).
#include <utility>

#include "graph2d/legends/LegendTopics.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/styles/GraphOptionsStore.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/WindowTopics.h"
#include "topics/geometry/EllipsePolygonGraph.h"
#include "topics/geometry/Unit70.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kEllipsePolygonTopic;

namespace {

void EllipsePolygonCaption(QString& caption) {
    if (!Form70) return;
    if (Checked(Form70->Rb_Ellipse)) caption = QStringLiteral("Representation of an ellipse");
    if (Checked(Form70->Rb_N_Eck)) caption = QStringLiteral("Representation of a polygon");
}

void ReadEllipsePolygonCurves(CurveTopics& topics) {
    if (!EllipseGraph && !RegularPolygonGraph) return;
    EllipsePolygonGraph& graph = topics.Topics.Put<EllipsePolygonGraph>(kEllipsePolygonTopic);
    graph.Ellipse = EllipseGraph != 0;
    graph.Polygon = RegularPolygonGraph != 0;
    graph.Figure = CurrentEllipsePolygonFigure();
}

// The ellipse is drawn instead of the curves.
FigureStep EllipseFigure(FigureCanvas& canvas, const CurveTopics& topics, int) {
    const EllipsePolygonGraph* graph = topics.Topics.Find<EllipsePolygonGraph>(kEllipsePolygonTopic);
    if (!graph || !graph->Ellipse) return FigureStep::Continue;
    if (graph->Figure.Open) PaintEllipseGraph(canvas, graph->Figure);
    return FigureStep::Finish;
}

// The regular polygon, likewise, later in the cascade.
FigureStep RegularPolygonFigure(FigureCanvas& canvas, const CurveTopics& topics, int) {
    const EllipsePolygonGraph* graph = topics.Topics.Find<EllipsePolygonGraph>(kEllipsePolygonTopic);
    if (!graph || !graph->Polygon) return FigureStep::Continue;
    const EllipsePolygonFigure& figure = graph->Figure;
    if (!figure.Open || !figure.PolygonEdits) return FigureStep::Continue;
    if (figure.PolygonValid)
        PaintRegularPolygonGraph(canvas, figure.PolygonFilled, figure.Corners, figure.Radius, Form70 != nullptr);
    return FigureStep::Finish;
}

void ReadEllipsePolygonWindow(WindowTopics& topics) {
    topics.EllipsePolygonOpen = Form70 != nullptr;
}

void ReadEllipsePolygonLegend(LegendTopics& topics) {
    topics.Figure = CurrentEllipsePolygonLegendValues();
}

// The swatches of the figure chosen: the ellipse's pen and fill, or the
// polygon's two pens and fill.
void RedrawEllipsePolygonSwatches() {
    if (!Form70) return;
    if (Checked(Form70->Rb_Ellipse)) {
        PaintPenSwatch(Form70->Image1, 1);
        PaintFillSwatch(Form70->Image2, 2);
    }
    if (Checked(Form70->Rb_N_Eck)) {
        PaintPenSwatch(Form70->Image3, 2);
        PaintPenSwatch(Form70->Image4, 3);
        PaintFillSwatch(Form70->Image5, 3);
    }
}

void ReadEllipsePolygonStyles(StyleTopics& topics) {
    topics.EllipsePolygon = Form70 != nullptr;
    if (!Form70) return;
    topics.EllipseShown = EllipseGraph != 0;
    topics.PolygonShown = RegularPolygonGraph != 0;
    topics.EllipseChosen = Checked(Form70->Rb_Ellipse);
    topics.PolygonChosen = Checked(Form70->Rb_N_Eck);
    topics.EllipseFilled = Checked(Form70->Chb_Color);
    topics.PolygonFilled = Checked(Form70->Chb_Fuell);
}

int EllipsePolygonHelp() { return Form70 ? 1010 : 0; }

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kEllipsePolygonLayout{
    &OpenTopicItems<4, Form70, &TForm70::GraphLayout11, &TForm70::GraphLayout21, &TForm70::GraphLayout31,
                    &TForm70::GraphLayout41>,
    &RunExampleWithSender<Form70, &TForm70::Beispiel4Click>,
    17, u"U70", 3, {{{u"Fill1", 2}, {u"Fill2", 3}}}, TopicLayoutRow(25)};
extern const GraphTopicRecord kEllipsePolygonTopic{
    .Name = "Ellipse - Regular polygon (Form70)",
    .Places = {.Readers = 510, .Caption = 370, .Help = 100, .Layout = 130, .Example = 120},
    .Caption = EllipsePolygonCaption,
    .ReadCurveTopics = ReadEllipsePolygonCurves,
    .ReadWindowTopics = ReadEllipsePolygonWindow,
    .ReadLegendTopics = ReadEllipsePolygonLegend,
    .ReadStyleTopics = ReadEllipsePolygonStyles,
    .RedrawStyleSwatches = RedrawEllipsePolygonSwatches,
    .Layout = &kEllipsePolygonLayout,
    .IsColourExample = &IsOpenTopicItem<Form70, &TForm70::Beispiel3, &TForm70::Beispiel4,
                                      &TForm70::Beispiel2Ellipsegraphisch1, &TForm70::Beispiel2Vieleckgraphisch1>,
    .HelpContext = EllipsePolygonHelp,
    .ExampleStyleRecord = 17,
    .Figure = {60, EllipseFigure},
};
const GraphTopicRegistration kEllipsePolygonTopicRegistration{kEllipsePolygonTopic};
// The polygon's step comes after the other figures that end the pass.
const GraphTopicRecord kEllipsePolygonPolygonTopic{.Name = "Ellipse - Regular polygon (Form70): the polygon",
                                                   .Figure = {160, RegularPolygonFigure}};
const GraphTopicRegistration kEllipsePolygonPolygonTopicRegistration{kEllipsePolygonPolygonTopic};

}  // namespace kv
