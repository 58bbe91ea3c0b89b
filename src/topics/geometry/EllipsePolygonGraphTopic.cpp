// What the 2D graph window asks of the topic Ellipse - Regular polygon (gEllipsePolygonWindow).
#include <utility>

#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/styles/GraphOptionsStore.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/WindowTopics.h"
#include "topics/geometry/EllipsePolygonGraph.h"
#include "topics/geometry/EllipsePolygonStyleSwitches.h"
#include "topics/geometry/PlaneFigureLegends.h"
#include "topics/geometry/EllipsePolygonWindow.h"

namespace kv {

using namespace captions;

// Declared ahead of its definition because the functions below use the record as the key of their
// stored data, while the record in turn points at those functions. The extern also gives the const
// object external linkage.
extern const GraphTopicRecord kEllipsePolygonTopic;

namespace {

// The text passed in stays as it is while the window is closed or neither button is checked.
void EllipsePolygonCaption(QString& caption) {
    if (!gEllipsePolygonWindow) return;
    if (Checked(gEllipsePolygonWindow->Rb_Ellipse)) caption = QStringLiteral("Representation of an ellipse");
    if (Checked(gEllipsePolygonWindow->Rb_N_Eck)) caption = QStringLiteral("Representation of a polygon");
}

// Takes the snapshot that the two figure steps below draw from. With neither graph on, no entry is
// put here, and a step that finds none lets the cascade go on.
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
    // Finish is returned even when the figure is not open: nothing is painted then, and the
    // cascade still ends here.
    if (graph->Figure.Open) PaintEllipseGraph(canvas, graph->Figure);
    return FigureStep::Finish;
}

// The regular polygon, likewise, later in the cascade.
FigureStep RegularPolygonFigure(FigureCanvas& canvas, const CurveTopics& topics, int) {
    const EllipsePolygonGraph* graph = topics.Topics.Find<EllipsePolygonGraph>(kEllipsePolygonTopic);
    if (!graph || !graph->Polygon) return FigureStep::Continue;
    const EllipsePolygonFigure& figure = graph->Figure;
    // Unlike the ellipse step, a figure that is closed or lacks its edits passes on to the next
    // step. Only an open one with invalid values ends the pass without a drawing.
    if (!figure.Open || !figure.PolygonEdits) return FigureStep::Continue;
    if (figure.PolygonValid)
        PaintRegularPolygonGraph(canvas, figure.PolygonFilled, figure.Corners, figure.Radius, gEllipsePolygonWindow != nullptr);
    return FigureStep::Finish;
}

void ReadEllipsePolygonWindow(WindowTopics& topics) {
    if (gEllipsePolygonWindow) topics.RegularPolygonStylePens = true;
}

// Stores the values once under the topic's record; AddEllipsePolygonValues and
// AddEllipsePolygonKeys both read this entry, although they are registered at different places in
// the legend.
void ReadEllipsePolygonLegend(LegendTopics& topics) {
    if (!gEllipsePolygonWindow) return;
    topics.Topics.SetOpen(kEllipsePolygonTopic);
    topics.Topics.Put<EllipsePolygonLegendValues>(kEllipsePolygonTopic) = CurrentEllipsePolygonLegendValues();
}

void AddEllipsePolygonValues(std::vector<LegendItem>& items, const LegendTopics& topics) {
    const auto* values = topics.Topics.Find<EllipsePolygonLegendValues>(kEllipsePolygonTopic);
    // Find can return null, as when no entry was put for a closed window, so the pointer is tested
    // before its Open flag.
    if (values && values->Open) AddEllipsePolygonValueLists(items, *values);
}

void AddEllipsePolygonKeys(std::vector<LegendItem>& items, const LegendTopics& topics) {
    const auto* values = topics.Topics.Find<EllipsePolygonLegendValues>(kEllipsePolygonTopic);
    if (values && values->Open) AddEllipsePolygonLegend(items, *values);
}

// The swatches of the figure chosen: the ellipse's pen and fill, or the
// polygon's two pens and fill.
void RedrawEllipsePolygonSwatches() {
    if (!gEllipsePolygonWindow) return;
    if (Checked(gEllipsePolygonWindow->Rb_Ellipse)) {
        // Pens are counted from 1 here and from 0 in the painters: pen 1 is slot 0 in
        // PaintEllipseGraph, pens 2 and 3 are slots 1 (sides) and 2 (circles) in
        // PaintRegularPolygonGraph. The fill numbers match the FillColours indexes directly.
        PaintPenSwatch(gEllipsePolygonWindow->Image1, 1);
        PaintFillSwatch(gEllipsePolygonWindow->Image2, 2);
    }
    if (Checked(gEllipsePolygonWindow->Rb_N_Eck)) {
        PaintPenSwatch(gEllipsePolygonWindow->Image3, 2);
        PaintPenSwatch(gEllipsePolygonWindow->Image4, 3);
        PaintFillSwatch(gEllipsePolygonWindow->Image5, 3);
    }
}

int EllipsePolygonHelp() { return gEllipsePolygonWindow ? 1010 : 0; }

}  // namespace

extern const GraphTopicRecord kEllipsePolygonTopic;

namespace {

// The window is open, which figure it has chosen and shows, and its two fill
// switches.
void ReadEllipsePolygonStyles(StyleTopics& topics) {
    if (!gEllipsePolygonWindow) return;
    // SetOpen and Put go together, so that testing Open is enough before a call of Switches().
    topics.Topics.SetOpen(kEllipsePolygonTopic);
    EllipsePolygonStyleSwitches& v = topics.Topics.Put<EllipsePolygonStyleSwitches>(kEllipsePolygonTopic);
    v.EllipseShown = EllipseGraph != 0;
    v.PolygonShown = RegularPolygonGraph != 0;
    v.EllipseChosen = Checked(gEllipsePolygonWindow->Rb_Ellipse);
    v.PolygonChosen = Checked(gEllipsePolygonWindow->Rb_N_Eck);
    v.EllipseFilled = Checked(gEllipsePolygonWindow->Chb_Color);
    v.PolygonFilled = Checked(gEllipsePolygonWindow->Chb_Fuell);
}

// Setting names with their FillColours indexes: 2 fills the ellipse, 3 the polygon.
// kEllipsePolygonLayout repeats the pairs, so a change belongs in both.
constexpr StyleFillKey kEllipsePolygonFills[] = {{"Fill1", 2}, {"Fill2", 3}};

// Call only after Open() has returned true for the topic, because the switches are put only for an
// open window.
const EllipsePolygonStyleSwitches& Switches(const StyleTopics& t) {
    return t.Topics.Get<EllipsePolygonStyleSwitches>(kEllipsePolygonTopic);
}

// The chosen figure is filled with the object brush while its fill switch is
// on.
bool EllipsePolygonObjectBrush(const StyleTopics& t, bool) { return t.Topics.Open(kEllipsePolygonTopic); }

void EllipsePolygonBrushLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    if (!t.Topics.Open(kEllipsePolygonTopic)) return;
    const EllipsePolygonStyleSwitches& v = Switches(t);
    // Goes by the figure chosen in the window, not by the one drawn; a chosen figure with its fill
    // switch off turns the brush row off.
    if (v.EllipseChosen) v.EllipseFilled ? dialog.ShowObjectSlot(2) : dialog.BrushRowOff();
    if (v.PolygonChosen) v.PolygonFilled ? dialog.ShowObjectSlot(3) : dialog.BrushRowOff();
}

void EllipsePolygonBrushChosen(const StyleTopics& t, bool, std::int32_t colour) {
    // Goes by the figure drawn: with EllipseShown the colour lands in index 2, otherwise in 3,
    // even when neither graph is shown.
    if (t.Topics.Open(kEllipsePolygonTopic)) FillColours[Switches(t).EllipseShown ? 2 : 3] = colour;
}

// The lines of the figure shown.
void EllipsePolygonLineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    if (!t.Topics.Open(kEllipsePolygonTopic)) return;
    const EllipsePolygonStyleSwitches& v = Switches(t);
    // The places follow the pen slots: slot 0 belongs to the ellipse, so the polygon's list starts
    // with an empty text before its sides and circles.
    if (v.PolygonShown) PutCaption(captions, NthCaption({u"", u"Polygon ", u"Circles "}, item));
    if (v.EllipseShown) PutCaption(captions, QStringLiteral("Ellipse "));
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kEllipsePolygonLayout{
    &OpenTopicItems<4, gEllipsePolygonWindow, &EllipsePolygonWindow::GraphLayout11, &EllipsePolygonWindow::GraphLayout21, &EllipsePolygonWindow::GraphLayout31,
                    &EllipsePolygonWindow::GraphLayout41>,
    &RunExampleWithSender<gEllipsePolygonWindow, &EllipsePolygonWindow::Beispiel4Click>,
    17, u"U70", 3, {{{u"Fill1", 2}, {u"Fill2", 3}}}, TopicLayoutRow(25)};
// Hooks the functions above into the graph window. The data that the readers put is filed under
// this record, and the two further records below only add a step or legend place that looks it up
// here. Style record 17, section U70 and the fills also stand in kEllipsePolygonLayout and have to
// agree with it.
extern const GraphTopicRecord kEllipsePolygonTopic{
    .Name = "Ellipse - Regular polygon (Form70)",
    .Places = {.Readers = 510, .Caption = 370, .Help = 100, .Layout = 130, .Example = 120},
    .Caption = EllipsePolygonCaption,
    .ReadCurveTopics = ReadEllipsePolygonCurves,
    .ReadWindowTopics = ReadEllipsePolygonWindow,
    .ReadLegendTopics = ReadEllipsePolygonLegend,
    .Legend = {.Place = 200, .Add = AddEllipsePolygonKeys},
    .ReadStyleTopics = ReadEllipsePolygonStyles,
    .RedrawStyleSwatches = RedrawEllipsePolygonSwatches,
    .Layout = &kEllipsePolygonLayout,
    .IsColourExample = &IsOpenTopicItem<gEllipsePolygonWindow, &EllipsePolygonWindow::Beispiel3, &EllipsePolygonWindow::Beispiel4,
                                      &EllipsePolygonWindow::Beispiel2Ellipsegraphisch1, &EllipsePolygonWindow::Beispiel2Vieleckgraphisch1>,
    .HelpContext = EllipsePolygonHelp,
    .ExampleStyleRecord = 17,
    .StyleSection = {.Place = 230, .Section = "U70", .SlotCount = 3, .Fills = kEllipsePolygonFills},
    .Scaling = {.ObjectBrush = EllipsePolygonObjectBrush, .BrushLayout = {140, EllipsePolygonBrushLayout},
                .LineCaptions = {280, EllipsePolygonLineCaptions}, .ObjectBrushChosen = EllipsePolygonBrushChosen},
    .Figure = {60, EllipseFigure},
};
// Placed after the record it takes, because objects of one file are initialised in the order of
// their definition.
const GraphTopicRegistration kEllipsePolygonTopicRegistration{kEllipsePolygonTopic};
// The polygon's step comes after the other figures that end the pass.
const GraphTopicRecord kEllipsePolygonPolygonTopic{.Name = "Ellipse - Regular polygon (Form70): the polygon",
                                                   .Figure = {160, RegularPolygonFigure}};
// A record has room for one figure step, hence the second record. RegularPolygonFigure still looks
// its data up under kEllipsePolygonTopic, where ReadEllipsePolygonCurves put it.
const GraphTopicRegistration kEllipsePolygonPolygonTopicRegistration{kEllipsePolygonPolygonTopic};

// The value list of its legend is written before every topic block, its keys
// among the blocks: the second place is a record of its own.
extern const GraphTopicRecord kEllipsePolygonValuesTopic{
    .Name = "Ellipse - Regular polygon values (Form70)",
    .Legend = {.Place = 30, .Add = AddEllipsePolygonValues},
};
// This record has no reader of its own; ReadEllipsePolygonLegend in the main record supplies the
// values.
const GraphTopicRegistration kEllipsePolygonValuesTopicRegistration{kEllipsePolygonValuesTopic};

}  // namespace kv
