// What the 2D graph window asks of the topic Differential equation (gFirstOrderOdeWindow).
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/algebra/EquationLegends.h"
#include "topics/algebra/GraphTopicHelpers.h"
#include "topics/algebra/OdeSolutionCurves.h"

namespace kv {

using namespace captions;

// Declared ahead because the readers below use the record as their key in the topic stores, while
// the record itself needs the addresses of those readers.
extern const GraphTopicRecord kFirstOrderEquationTopic;

namespace {

void FirstOrderEquationCaption(QString& caption) {
    if (gFirstOrderOdeWindow)
        caption =
            QStringLiteral("Representation of the results of differential equation dy = ") + T(gFirstOrderOdeWindow->Ed_Formel);
}

// The solution's points and pen while the window shows them.
void ReadFirstOrderEquationCurves(CurveTopics& topics) {
    // The calculation hand-off names DiffEquationGraph as its flag, so an open window alone is not
    // enough. On this return no figure is put, and OdeSolution then lets the paint go on.
    if (!gFirstOrderOdeWindow || !DiffEquationGraph) return;
    OdeSolutionFigure& figure = topics.Topics.Put<OdeSolutionFigure>(kFirstOrderEquationTopic);
    figure.Shown = true;
    figure.MarkRange = Checked(gFirstOrderOdeWindow->Chb_Bereich);
    figure.RangeStart = MarkerX1;
    figure.RangeEnd = MarkerX2;
    // The window creates both lists at each calculation and resets them when it closes, so either
    // pointer can be null, for instance before the first calculation.
    if (OdeFirstOrderLists[0]) figure.X = *OdeFirstOrderLists[0];
    if (OdeFirstOrderLists[1]) figure.Y = *OdeFirstOrderLists[1];
    // The same record number, 32, stands in the window's StyleIndex, in the graph layout and in
    // ExampleStyleRecord; a change has to be made in all of them. The solution curve uses slot 0,
    // the one slot of the style section.
    const TopicGraphStyle& style = GraphStyles[32];
    figure.Colour = style.Colors[0];
    figure.Style = style.Styles[0];
    figure.Width = style.Bold[0] ? 2 : 1;
}

void ReadFirstOrderEquationLegend(LegendTopics& topics) {
    if (!gFirstOrderOdeWindow) return;
    topics.Topics.SetOpen(kFirstOrderEquationTopic);
    OdeLegendValues& v = topics.Topics.Put<OdeLegendValues>(kFirstOrderEquationTopic);
    v.Open = true;
    v.Formulas[0] = TextOf(gFirstOrderOdeWindow->Ed_Formel);
    v.Starts[0] = TextOf(gFirstOrderOdeWindow->Ed_Start);
    v.From = TextOf(gFirstOrderOdeWindow->Ed_Von_Anz);
    v.To = TextOf(gFirstOrderOdeWindow->Ed_Bis_Anz);
    v.Steps = TextOf(gFirstOrderOdeWindow->Ed_Anz);
}

// Works from the values ReadFirstOrderEquationLegend stored under the same key and does not touch
// the window's controls.
void AddFirstOrderEquationLegend(std::vector<LegendItem>& items, const LegendTopics& topics) {
    AddFirstOrderOdeLegend(items, topics.Topics.Get<OdeLegendValues>(kFirstOrderEquationTopic));
}

void RedrawFirstOrderEquationSwatches() {
    if (gFirstOrderOdeWindow && gFirstOrderOdeWindow->Image1) DrawPenPreview(*gFirstOrderOdeWindow->Image1, 1);
}

int FirstOrderEquationHelp() { return gFirstOrderOdeWindow ? 1062 : 0; }

// The differential equation's solution ends the paint without the axis
// arrows drawn again over it.
FigureStep OdeSolution(FigureCanvas& canvas, const CurveTopics& topics, int) {
    const OdeSolutionFigure* figure = topics.Topics.Find<OdeSolutionFigure>(kFirstOrderEquationTopic);
    // The reader puts the figure just while the window is open and its graph flag is set;
    // otherwise the paint continues with the other steps.
    if (!figure || !figure->Shown) return FigureStep::Continue;
    // Has to come before Finish is returned, and here also before the curve is painted, so that
    // the arrows are not laid over the solution.
    canvas.KeepAxisArrowsBehind();
    PaintOdeSolution(canvas.Curves(), *figure, canvas.PlotBoxHeight());
    canvas.EndPaintBoxCanvases();
    return FigureStep::Finish;
}

}  // namespace

extern const GraphTopicRecord kFirstOrderEquationTopic;

namespace {

void ReadFirstOrderEquationStyles(StyleTopics& topics) {
    // Only the open mark is stored; FirstOrderEquationLineCaptions tests it later and needs no
    // access to the window.
    if (gFirstOrderOdeWindow) topics.Topics.SetOpen(kFirstOrderEquationTopic);
}

// The caption of every line of the topic.
void FirstOrderEquationLineCaptions(const StyleTopics& t, bool, int, int, QStringList& captions) {
    if (t.Topics.Open(kFirstOrderEquationTopic)) PutCaption(captions, QStringLiteral("Solution curve "));
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kFirstOrderEquationLayout{
    &FrameLayoutItems<gFirstOrderOdeWindow>,
    &RunExampleWithSender<gFirstOrderOdeWindow, &FirstOrderOdeWindow::Beispiel2graphisch1Click>, 32, u"U116", 1, {}, TopicLayoutRow(37)};
// With an initializer this is the definition of the object declared above, and extern gives the
// const record external linkage. It stays below the functions and the layout whose addresses it
// takes.
extern const GraphTopicRecord kFirstOrderEquationTopic{
    .Name = "Differential equation (Form116)",
    .Places = {.Readers = 230, .Caption = 320, .Help = 430, .Layout = 260, .Example = 170},
    .Caption = FirstOrderEquationCaption,
    .ReadCurveTopics = ReadFirstOrderEquationCurves,
    .ReadLegendTopics = ReadFirstOrderEquationLegend,
    .Legend = {.Place = 110, .Add = AddFirstOrderEquationLegend},
    .ReadStyleTopics = ReadFirstOrderEquationStyles,
    .RedrawStyleSwatches = RedrawFirstOrderEquationSwatches,
    .Layout = &kFirstOrderEquationLayout,
    .IsColourExample = &IsOpenTopicItem<gFirstOrderOdeWindow, &FirstOrderOdeWindow::Beispiel1graphisch1, &FirstOrderOdeWindow::Beispiel2graphisch1>,
    .HelpContext = FirstOrderEquationHelp,
    .ExampleStyleRecord = 32,
    .StyleSection = {.Place = 420, .Section = "U116", .SlotCount = 1},
    .Scaling = {.LineCaptions = {450, FirstOrderEquationLineCaptions}},
    .Figure = {200, OdeSolution},
};
// Registers the record during static initialization. Objects of one source file are initialized in
// the order of their definitions, so this line has to follow the record.
const GraphTopicRegistration kFirstOrderEquationTopicRegistration{kFirstOrderEquationTopic};

}  // namespace kv
