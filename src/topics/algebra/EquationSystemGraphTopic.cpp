// What the 2D graph window asks of the topic Differential equation system (gOdeSystemWindow).
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/algebra/EquationLegends.h"
#include "topics/algebra/AlgebraGraphValues.h"
#include "topics/algebra/GraphTopicHelpers.h"
#include "topics/algebra/OdeSolutionCurves.h"

namespace kv {

using namespace captions;

// Connects the window for systems of first-order differential equations with the 2D graph window
// through one record of callbacks. The Read functions take values from the window and the global
// solution lists and store them under this record as key; the paint, legend and caption functions
// then work from the stored values. This early declaration lets those functions name the record
// before its definition, which in turn needs their addresses. With the window closed, the Read
// functions store nothing.
extern const GraphTopicRecord kEquationSystemTopic;

namespace {

// Leaves the caption as it was when the window is closed.
void EquationSystemCaption(QString& caption) {
    if (gOdeSystemWindow) caption = QStringLiteral("Representation of the results of a differential equation system (1. order)");
}

void ReadEquationSystemLegend(LegendTopics& topics) {
    if (!gOdeSystemWindow) return;
    topics.Topics.SetOpen(kEquationSystemTopic);
    OdeLegendValues& v = topics.Topics.Put<OdeLegendValues>(kEquationSystemTopic);
    v.Open = true;
    // All three formulas and start values are taken, even for a smaller system; AddOdeSystemLegend
    // later cuts them to the count of equations.
    v.Formulas = {TextOf(gOdeSystemWindow->Ed_Formel1), TextOf(gOdeSystemWindow->Ed_Formel2), TextOf(gOdeSystemWindow->Ed_Formel3)};
    v.Starts = {TextOf(gOdeSystemWindow->Ed_Start1), TextOf(gOdeSystemWindow->Ed_Start2), TextOf(gOdeSystemWindow->Ed_Start3)};
    v.From = TextOf(gOdeSystemWindow->Ed_Von_Anz);
    v.To = TextOf(gOdeSystemWindow->Ed_Bis_Anz);
    v.Steps = TextOf(gOdeSystemWindow->Ed_Anz);
}

void AddEquationSystemLegend(std::vector<LegendItem>& items, const LegendTopics& topics) {
    AddOdeSystemLegend(items, topics.Topics.Get<OdeLegendValues>(kEquationSystemTopic));
}

int EquationSystemHelp() { return gOdeSystemWindow ? 1064 : 0; }

// The points of each equation the system has, with pens 0, 1, 2 of its record.
void ReadEquationSystemCurves(CurveTopics& topics) {
    if (!gOdeSystemWindow) return;
    // The stored figure is filled in place through the reference, so painting needs neither the
    // window nor the solution lists.
    OdeSystemFigure& figure = topics.Topics.Put<OdeSystemFigure>(kEquationSystemTopic);
    figure.Shown = true;
    figure.MarkRange = Checked(gOdeSystemWindow->Chb_Bereich);
    figure.RangeStart = MarkerX1;
    figure.RangeEnd = MarkerX2;
    // List 0 holds the x values shared by all curves; the y values of equation k are in list k +
    // 1.
    if (OdeSystemLists[0]) figure.X = *OdeSystemLists[0];
    const TopicGraphStyle& style = GraphStyles[46];
    // Bounded by the three pens as well as by the count. A system of two equations uses lists 1
    // and 2 with pens 0 and 1.
    for (int k = 0; k < 3 && k < OdeSystemCount; ++k) {
        OdeSystemCurve curve;
        // A missing list leaves the curve without y values, but the curve is still added, so the
        // ones after it keep their positions.
        if (OdeSystemLists[static_cast<std::size_t>(k) + 1]) curve.Y = *OdeSystemLists[static_cast<std::size_t>(k) + 1];
        curve.Colour = style.Colors[k];
        curve.Style = style.Styles[k];
        curve.Width = style.Bold[k] ? 2 : 1;
        figure.Curves.push_back(std::move(curve));
    }
}

FigureStep EquationSystemSolution(FigureCanvas& canvas, const CurveTopics& topics, int) {
    const OdeSystemFigure* figure = topics.Topics.Find<OdeSystemFigure>(kEquationSystemTopic);
    // Continue reports that this topic has painted nothing; Finish below is returned only after
    // the solution curves are drawn.
    if (!figure || !figure->Shown) return FigureStep::Continue;
    // Has to come before the curves are painted, and EndPaintBoxCanvases after them, since the
    // first affects how the axis arrows and curves overlap.
    canvas.KeepAxisArrowsBehind();
    PaintOdeSystem(canvas.Curves(), *figure, canvas.PlotBoxHeight());
    canvas.EndPaintBoxCanvases();
    return FigureStep::Finish;
}

void RedrawEquationSystemSwatches() {
    if (!gOdeSystemWindow) return;
    // The previews are numbered from 1, whereas the pens of the style record are counted from 0.
    // Each image is tested on its own, so a missing one does not stop the others.
    if (gOdeSystemWindow->Image1) DrawPenPreview(*gOdeSystemWindow->Image1, 1);
    if (gOdeSystemWindow->Image2) DrawPenPreview(*gOdeSystemWindow->Image2, 2);
    if (gOdeSystemWindow->Image3) DrawPenPreview(*gOdeSystemWindow->Image3, 3);
}

}  // namespace

extern const GraphTopicRecord kEquationSystemTopic;

namespace {

void ReadEquationSystemStyles(StyleTopics& topics) {
    // Stores no values, only the open mark that EquationSystemLineCaptions tests before it offers
    // any captions.
    if (gOdeSystemWindow) topics.Topics.SetOpen(kEquationSystemTopic);
}

// The captions of the topic's lines, by item number.
void EquationSystemLineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    if (t.Topics.Open(kEquationSystemTopic))
        PutCaption(captions, NthCaption({u"Solution curve 1 ", u"Solution curve 2 ", u"Solution curve 3 "}, item));
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kEquationSystemLayout{
    &FrameLayoutItems<gOdeSystemWindow>,
    &RunExampleWithItem<gOdeSystemWindow, &OdeSystemWindow::Beispiel2graphisch1Click, &OdeSystemWindow::Beispiel2graphisch1>, 46, u"U133", 3,
    {}, TopicLayoutRow(39)};
// Style record 46, section "U133" and the count of three slots also stand in
// kEquationSystemLayout, and the curve reader takes its pens from record 46. A change to one of
// these places must be made in the others too.
extern const GraphTopicRecord kEquationSystemTopic{
    .Name = "Differential equation system (Form133)",
    .Places = {.Readers = 210, .Caption = 340, .Help = 450, .Layout = 264, .Example = 174},
    .Caption = EquationSystemCaption,
    .ReadCurveTopics = ReadEquationSystemCurves,
    .ReadLegendTopics = ReadEquationSystemLegend,
    .Legend = {.Place = 130, .Add = AddEquationSystemLegend},
    .ReadStyleTopics = ReadEquationSystemStyles,
    .RedrawStyleSwatches = RedrawEquationSystemSwatches,
    .Layout = &kEquationSystemLayout,
    .IsColourExample = &IsOpenTopicItem<gOdeSystemWindow, &OdeSystemWindow::Beispiel1graphisch1, &OdeSystemWindow::Beispiel2graphisch1>,
    .HelpContext = EquationSystemHelp,
    .ExampleStyleRecord = 46,
    .StyleSection = {.Place = 440, .Section = "U133", .SlotCount = 3},
    .Scaling = {.LineCaptions = {490, EquationSystemLineCaptions}},
    .Figure = {204, EquationSystemSolution},
};
// Must stay below the record: objects at namespace scope in one source file are initialised in the
// order of their definitions, so the record is complete when it is registered.
const GraphTopicRegistration kEquationSystemTopicRegistration{kEquationSystemTopic};

}  // namespace kv
