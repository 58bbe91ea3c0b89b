// What the 2D graph window asks of the topic Piecewise defined functions (gPiecewiseFunctionsWindow).
#include <algorithm>

#include "graph2d/mouse/PickerGrid.h"
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/painters/CurvePens.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/GraphMarks.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/window/TopicPresets.h"
#include "topics/calculus/CalculusGraphMarks.h"
#include "topics/calculus/FormulaListLegends.h"
#include "topics/calculus/PiecewiseFigure.h"
#include "topics/calculus/PiecewiseState.h"
#include "topics/calculus/PiecewiseFunctionsWindow.h"
#include "topics/calculus/PiecewisePanel.h"
#include "topics/calculus/EquationsWindow.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kPiecewiseTopic;

namespace {

void PiecewiseCaption(QString& caption) {
    if (gPiecewiseFunctionsWindow) caption = QStringLiteral("Piecewise defined functions");
}

// Every pixel is plotted; the curves of the piecewise functions themselves
// (without a topic mode) plot a line with SGN( point by point.
void ReadPiecewiseCurves(CurveTopics& topics) {
    if (gPiecewiseFunctionsWindow) topics.Topics.SetOpen(kPiecewiseTopic);
    if (gPiecewiseFunctionsWindow) topics.PixelPlotStep = true;
    if (gPiecewiseFunctionsWindow && GraphMode == kModeNone) {
        topics.SgnLineCurves = topics.PiecewisePieces = true;
        if (PiecewiseLeftBounds) topics.PieceLeftBounds = *PiecewiseLeftBounds;
        if (PiecewiseRightBounds) topics.PieceRightBounds = *PiecewiseRightBounds;
    }
    // The topic mode draws the pieces itself.
    if (GraphMode == kModePiecewiseFunctions) topics.TopicDrawsCurves = true;
    if (!gPiecewiseFunctionsWindow) return;
    PiecewiseMarks& marks = topics.Topics.Put<PiecewiseMarks>(kPiecewiseTopic);
    marks.Mark = Checked(gPiecewiseFunctionsWindow->Chb_Markier);
    const Edit* formulas[] = {gPiecewiseFunctionsWindow->Ed_Formel_1, gPiecewiseFunctionsWindow->Ed_Formel_2, gPiecewiseFunctionsWindow->Ed_Formel_3, gPiecewiseFunctionsWindow->Ed_Formel_4,
                              gPiecewiseFunctionsWindow->Ed_Formel_5};
    const Edit* left[] = {gPiecewiseFunctionsWindow->Ed_1_Li, gPiecewiseFunctionsWindow->Ed_2_Li, gPiecewiseFunctionsWindow->Ed_3_Li, gPiecewiseFunctionsWindow->Ed_4_Li, gPiecewiseFunctionsWindow->Ed_5_Li};
    const Edit* right[] = {gPiecewiseFunctionsWindow->Ed_1_Re, gPiecewiseFunctionsWindow->Ed_2_Re, gPiecewiseFunctionsWindow->Ed_3_Re, gPiecewiseFunctionsWindow->Ed_4_Re, gPiecewiseFunctionsWindow->Ed_5_Re};
    for (int r = 0; r < 5; ++r) {
        marks.Formulas[r] = T(formulas[r]);
        marks.Left[r] = T(left[r]);
        marks.Right[r] = T(right[r]);
    }
}

void PiecewisePen(Canvas& canvas, int j, std::uint8_t&) {
    if (gPiecewiseFunctionsWindow && GraphMode == kModeNone) PenFromStyle(canvas, 3, CurveItem(j));
}

// Two points per piece of the piecewise function; the point arrays hold 20,
// so at most ten pieces get points.
void PiecewiseStartingPoints() {
    if (GraphMode != kModePiecewiseFunctions) return;
    if (ExampleRunning)
        SetTopicPoints({{-10, 0}, {6, 0}, {-4, 0}, {2, 0}, {8, 0}, {10, 0}, {-2, 0}, {-4, 0}, {-6, 0}, {-8, 0}});
    else SetTopicPoints({{0, 0}, {2, 0}, {4, 0}, {6, 0}});
    const qsizetype lines = GraphFormulaList ? GraphFormulaList->size() : 0;
    PointCount = static_cast<std::uint8_t>(std::min<qsizetype>(2 * lines, kTopicPointCount));
}

int PiecewiseHelp() { return gPiecewiseFunctionsWindow ? 1044 : 0; }

void ReadPiecewiseLegend(LegendTopics& topics) {
    if (gPiecewiseFunctionsWindow) topics.Topics.SetOpen(kPiecewiseTopic);
}

// Only the calculation topic writes this block.
void AddPiecewiseLegendBlock(std::vector<LegendItem>& items, const LegendTopics& topics) {
    if (GraphMode == kModeNone && topics.Topics.Open(kPiecewiseTopic)) AddPiecewiseLegend(items);
}

// The ranges of the pieces, in the plain graph mode before curve 0.
void PiecewiseRangeMarks(Canvas& canvas, const CurveTopics& topics, const MarkArea& area, int j) {
    const PiecewiseMarks* marks = topics.Topics.Find<PiecewiseMarks>(kPiecewiseTopic);
    if (marks && GraphMode == kModeNone && marks->Mark && j == 0) DrawPiecewiseRanges(canvas, *marks, area);
}

}  // namespace

extern const GraphTopicRecord kPiecewiseTopic;

namespace {

void ReadPiecewiseStyles(StyleTopics& topics) {
    if (gPiecewiseFunctionsWindow) topics.Topics.SetOpen(kPiecewiseTopic);
}

// The interactive piecewise functions have lines of their own to style.
bool PiecewiseModeOffersLines() { return GraphMode == kModePiecewiseFunctions; }

// The five pieces f1 .. f5.
void PiecewiseLineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    if (t.Topics.Open(kPiecewiseTopic) && item >= 0 && item <= 4)
        PutCaption(captions, QStringLiteral("Function f%1(x) ").arg(item + 1));
}

// The pieces of the piecewise function with the panel's parameter, which
// the panel's label then shows.
IllustrationEnd PiecewiseFunctionsBlock(Canvas& layer) {
    const QString parameter = PaintPiecewiseFunctions(layer, CurrentPiecewiseFigureOptions());
    if (gPiecewisePanel && !parameter.isNull()) gPiecewisePanel->Label1->SetCaption(parameter);
    return IllustrationEnd::Continue;
}

constexpr GraphTopicParameterForm kPiecewiseForms[] = {
    OwnParameterForm<PiecewisePanel, gPiecewisePanel>(710, "Form322", kModePiecewiseFunctions),
};

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kPiecewiseLayout{
    &OpenTopicItems<4, gPiecewiseFunctionsWindow, &PiecewiseFunctionsWindow::GraphLayout11, &PiecewiseFunctionsWindow::GraphLayout21, &PiecewiseFunctionsWindow::GraphLayout31,
                    &PiecewiseFunctionsWindow::GraphLayout41>,
    &RunExampleWithSender<gPiecewiseFunctionsWindow, &PiecewiseFunctionsWindow::Beispiell11Click>, 3, u"U117", 5, {}, TopicLayoutRow(4)};
namespace {

constexpr std::uint8_t kPiecewiseModes[] = {kModePiecewiseFunctions};

// The ends of the pieces run along the x axis, each piece from its odd to
// its even point: the odd end does not pass its partner to the right, the
// even end not to the left.
void PieceEndsOnAxis(int k, int X, int, QPoint& picker) {
    using namespace picker_grid;
    picker.setY(AxisRow());
    if (k < 1 || k > 10) return;
    const int partner = k % 2 == 1 ? k + 1 : k - 1;
    const int column = Column(PointX[partner]);
    if (k % 2 == 1 && X > column + kPlotLeft) picker.setX(column);
    if (k % 2 == 0 && X < column + kPlotLeft) picker.setX(column);
}

}  // namespace

extern const GraphTopicRecord kPiecewiseTopic{
    .Name = "Piecewise defined functions (Form117)",
    .Places = {.Readers = 400, .Caption = 650, .CurvePen = 60, .StartingPoints = 60, .Help = 260, .Layout = 40,
               .Example = 40},
    .Caption = PiecewiseCaption,
    .ReadCurveTopics = ReadPiecewiseCurves,
    .CurvePen = PiecewisePen,
    .StartingPoints = PiecewiseStartingPoints,
    .ReadLegendTopics = ReadPiecewiseLegend,
    .Legend = {.Place = 150, .Add = AddPiecewiseLegendBlock},
    .ReadStyleTopics = ReadPiecewiseStyles,
    .Layout = &kPiecewiseLayout,
    .IsColourExample = &IsOpenTopicItem<gPiecewiseFunctionsWindow, &PiecewiseFunctionsWindow::Beispiell11, &PiecewiseFunctionsWindow::Beispiel21,
                                        &PiecewiseFunctionsWindow::Beispiel31, &PiecewiseFunctionsWindow::Beispiel41>,
    .HelpContext = PiecewiseHelp,
    .ExampleStyleRecord = 3,
    .Illustration = {.Place = 60, .Runs = IsPiecewiseFunctionsMode, .Paint = PiecewiseFunctionsBlock},
    .ParameterForms = kPiecewiseForms,
    .StyleSection = {.Place = 40, .Section = "U117", .SlotCount = 5},
    .Scaling = {.ModeOffersLines = PiecewiseModeOffersLines, .LineCaptions = {40, PiecewiseLineCaptions}},
    .Marks = {10, PiecewiseRangeMarks},
    .Mouse = {.Place = 710, .Modes = kPiecewiseModes, .FollowsPicker = true, .RefreshesPickers = true, .Drag = PieceEndsOnAxis},
};
const GraphTopicRegistration kPiecewiseTopicRegistration{kPiecewiseTopic};

}  // namespace kv
