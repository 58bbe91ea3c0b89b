// What the 2D graph window asks of the topic Differential equation 2nd order (gSecondOrderOdeWindow).
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/algebra/EquationLegends.h"
#include "topics/algebra/GraphTopicHelpers.h"
#include "topics/algebra/OdeSolutionCurves.h"

namespace kv {

using namespace captions;

// Declared ahead of its definition because the readers below use the record as the key under which
// they store their values. The extern also gives the const object external linkage, which it would
// otherwise not have.
extern const GraphTopicRecord kSecondOrderEquationTopic;

namespace {

void SecondOrderEquationCaption(QString& caption) {
    // The two U+00B4 characters write the double prime after y. Without an open window the caption
    // that came in stays as it is.
    if (gSecondOrderOdeWindow)
        caption = QStringLiteral("Representation of the results of differential equation y") +
                  QString(2, QChar(0x00B4)) + QStringLiteral(" = ") + T(gSecondOrderOdeWindow->Ed_Formel1);
}

// Fills the values from which AddSecondOrderEquationLegend later builds the legend, so that
// function has no need of the window or its edits.
void ReadSecondOrderEquationLegend(LegendTopics& topics) {
    if (!gSecondOrderOdeWindow) return;
    topics.Topics.SetOpen(kSecondOrderEquationTopic);
    OdeLegendValues& v = topics.Topics.Put<OdeLegendValues>(kSecondOrderEquationTopic);
    v.Open = true;
    v.Formulas[0] = TextOf(gSecondOrderOdeWindow->Ed_Formel1);
    // The starts are y(x0) and y'(x0); the third place of the record has no use for this order and
    // stays empty.
    v.Starts = {TextOf(gSecondOrderOdeWindow->Ed_Start1), TextOf(gSecondOrderOdeWindow->Ed_Start2), QString()};
    v.From = TextOf(gSecondOrderOdeWindow->Ed_Von_Anz);
    v.To = TextOf(gSecondOrderOdeWindow->Ed_Bis_Anz);
    v.Steps = TextOf(gSecondOrderOdeWindow->Ed_Anz);
}

void AddSecondOrderEquationLegend(std::vector<LegendItem>& items, const LegendTopics& topics) {
    AddSecondOrderOdeLegend(items, topics.Topics.Get<OdeLegendValues>(kSecondOrderEquationTopic));
}

int SecondOrderEquationHelp() { return gSecondOrderOdeWindow ? 1063 : 0; }

// The points of y and the pen while the window is open: the graph window
// knows the topic by its window alone.
void ReadSecondOrderEquationCurves(CurveTopics& topics) {
    if (!gSecondOrderOdeWindow) return;
    OdeSolutionFigure& figure = topics.Topics.Put<OdeSolutionFigure>(kSecondOrderEquationTopic);
    figure.Shown = true;
    figure.MarkRange = Checked(gSecondOrderOdeWindow->Chb_Bereich);
    figure.RangeStart = MarkerX1;
    figure.RangeEnd = MarkerX2;
    // The lists exist only between FormCreate and FormClose of the window, so each pointer is
    // tested before it is followed. The third list, with the y' values, is not handed over because
    // only y is drawn.
    if (OdeSecondOrderLists[0]) figure.X = *OdeSecondOrderLists[0];
    if (OdeSecondOrderLists[1]) figure.Y = *OdeSecondOrderLists[1];
    // Record 45 is also the StyleIndex of the window, the record in the layout and the
    // ExampleStyleRecord below. All of them have to name the same record, or the curve and its
    // settings would part. The curve takes slot 0 of it, and bold means a width of 2 instead of 1.
    const TopicGraphStyle& style = GraphStyles[45];
    figure.Colour = style.Colors[0];
    figure.Style = style.Styles[0];
    figure.Width = style.Bold[0] ? 2 : 1;
}

// Paints from the stored figure and not from the window. Without a figure marked as shown it draws
// nothing and answers Continue; after painting it answers Finish.
FigureStep SecondOrderSolution(FigureCanvas& canvas, const CurveTopics& topics, int) {
    const OdeSolutionFigure* figure = topics.Topics.Find<OdeSolutionFigure>(kSecondOrderEquationTopic);
    if (!figure || !figure->Shown) return FigureStep::Continue;
    canvas.KeepAxisArrowsBehind();
    PaintOdeSolution(canvas.Curves(), *figure, canvas.PlotBoxHeight());
    canvas.EndPaintBoxCanvases();
    return FigureStep::Finish;
}

void RedrawSecondOrderEquationSwatches() {
    // Image1 is null until the top panel has been built, so the window pointer alone is not
    // enough.
    if (gSecondOrderOdeWindow && gSecondOrderOdeWindow->Image1) DrawPenPreview(*gSecondOrderOdeWindow->Image1, 1);
}

}  // namespace

extern const GraphTopicRecord kSecondOrderEquationTopic;

namespace {

void ReadSecondOrderEquationStyles(StyleTopics& topics) {
    // Stores no values, only the mark that the topic is open. SecondOrderEquationLineCaptions asks
    // for this mark instead of the window pointer.
    if (gSecondOrderOdeWindow) topics.Topics.SetOpen(kSecondOrderEquationTopic);
}

// The captions of the topic's lines, by item number.
void SecondOrderEquationLineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    if (t.Topics.Open(kSecondOrderEquationTopic))
        PutCaption(captions, NthCaption({u"Solution curve "}, item));
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kSecondOrderEquationLayout{
    &FrameLayoutItems<gSecondOrderOdeWindow>,
    &RunExampleWithItem<gSecondOrderOdeWindow, &SecondOrderOdeWindow::Beispiel1graphisch1Click, &SecondOrderOdeWindow::Beispiel2graphisch1>, 45, u"U132", 2,
    {}, TopicLayoutRow(38)};
// Designated initialisers must follow the order in which GraphTopicRecord declares its fields, so
// a new entry belongs at its declared place and not simply at the end.
extern const GraphTopicRecord kSecondOrderEquationTopic{
    .Name = "Differential equation 2nd order (Form132)",
    .Places = {.Readers = 290, .Caption = 330, .Help = 440, .Layout = 262, .Example = 172},
    .Caption = SecondOrderEquationCaption,
    .ReadCurveTopics = ReadSecondOrderEquationCurves,
    .ReadLegendTopics = ReadSecondOrderEquationLegend,
    .Legend = {.Place = 120, .Add = AddSecondOrderEquationLegend},
    .ReadStyleTopics = ReadSecondOrderEquationStyles,
    .RedrawStyleSwatches = RedrawSecondOrderEquationSwatches,
    .Layout = &kSecondOrderEquationLayout,
    .IsColourExample = &IsOpenTopicItem<gSecondOrderOdeWindow, &SecondOrderOdeWindow::Beispiel1graphisch1, &SecondOrderOdeWindow::Beispiel2graphisch1>,
    .HelpContext = SecondOrderEquationHelp,
    .ExampleStyleRecord = 45,
    .StyleSection = {.Place = 430, .Section = "U132", .SlotCount = 2},
    .Scaling = {.LineCaptions = {460, SecondOrderEquationLineCaptions}},
    .Figure = {202, SecondOrderSolution},
};
// Stands below the record because the objects of one source file are initialised from top to
// bottom: the constructor then receives a record that is already filled.
const GraphTopicRegistration kSecondOrderEquationTopicRegistration{kSecondOrderEquationTopic};

}  // namespace kv
