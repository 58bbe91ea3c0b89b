// What the 2D graph window asks of the topic Functions I (gFunctionsIWindow).
#include <QFileInfo>
#include <cmath>
#include <span>
#include <utility>

#include "graph2d/mouse/PickerGrid.h"
#include "topics/calculus/FunctionsILegend.h"
#include "graph2d/window/TopicPresets.h"
#include "graph2d/legends/LegendTopics.h"
#include "topics/calculus/FunctionsIWindow.h"
#include "graph2d/painters/CurvePens.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/styles/GraphOptionsStore.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/window/WindowTopics.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kFunctionsITopic;

namespace {

// Only a single line is quoted in the caption, as in "Representation of functions f(x) = "
// followed by Line(0); any other count gets the general text.
void FunctionsICaption(QString& caption) {
    if (gFunctionsIWindow)
        caption = LineCount() == 1 ? QStringLiteral("Representation of functions f(x) = ") + Line(0)
                                   : QStringLiteral("Representation of different functions");
}

void ReadFunctionsICurves(CurveTopics& topics) {
    if (!gFunctionsIWindow) return;
    topics.SgnLineCurves = true;
    topics.VerticalMarkerLines = topics.HorizontalMarkerLines = true;
    // A null check box counts as unticked, so the flag is assigned in either case.
    topics.NamedPointP1 = gFunctionsIWindow->Chb_P1 && gFunctionsIWindow->Chb_P1->Checked();
    topics.NamedPointP2 = gFunctionsIWindow->Chb_P2 && gFunctionsIWindow->Chb_P2->Checked();
}

// The pen follows the curve's item number from CurveItem, not its position j, so the colour stays
// tied to the item wherever the curve stands in the list.
void FunctionsIPen(Canvas& canvas, int j, std::uint8_t&) {
    if (gFunctionsIWindow) PenFromStyle(canvas, 0, CurveItem(j));
}

// The point on the function graph whose values are shown; the example
// starts it at 6.37.
void FunctionValuesStartingPoints() {
    // In other modes the points and PointCount are left as they are.
    if (GraphMode != kModeFunctionValues) return;
    // ExampleRunning is still set while BeispielClick draws, so this branch applies to the
    // example's own graph; a normal Graph command starts at the origin.
    if (ExampleRunning) SetTopicPoints({{6.37, 0}});
    else SetTopicPoints({{0, 0}});
    PointCount = 1;
}

void ReadFunctionsIWindow(WindowTopics& topics) {
    if (gFunctionsIWindow) topics.OffersFunctionTakeOver = true;
}

void ReadFunctionsILegend(LegendTopics& topics) {
    if (!gFunctionsIWindow) return;
    topics.Topics.SetOpen(kFunctionsITopic);
    // Stores the texts as they stand now; AddFunctionsILegendBlock works from this entry alone.
    topics.Topics.Put<FunctionTexts>(kFunctionsITopic) = gFunctionsIWindow->FormulaTexts();
}

void AddFunctionsILegendBlock(std::vector<LegendItem>& items, const LegendTopics& topics) {
    // Find gives null when ReadFunctionsILegend stored nothing, and the legend then gets no block.
    if (const auto* formulas = topics.Topics.Find<FunctionTexts>(kFunctionsITopic))
        AddFunctionsILegend(items, *formulas);
}

int FunctionsIHelp() { return gFunctionsIWindow ? 1001 : 0; }

// The pen swatches of the window's eight functions.
void RedrawFunctionsISwatches() {
    if (!gFunctionsIWindow) return;
    // The order is the link to the pens: images[0] shows slot 1 and images[7] slot 8, so entries
    // must not be rearranged.
    Image* images[] = {gFunctionsIWindow->Image1, gFunctionsIWindow->Image2, gFunctionsIWindow->Image3, gFunctionsIWindow->Image4,
                       gFunctionsIWindow->Image5, gFunctionsIWindow->Image6, gFunctionsIWindow->Image7, gFunctionsIWindow->Image8};
    for (std::uint8_t slot = 1; slot <= 8; ++slot) PaintPenSwatch(images[slot - 1], slot);
}

}  // namespace

extern const GraphTopicRecord kFunctionsITopic;

namespace {

void ReadFunctionsIStyles(StyleTopics& topics) {
    // Stores no data, only the open mark that FunctionsILineCaptions tests before it names a line.
    if (gFunctionsIWindow) topics.Topics.SetOpen(kFunctionsITopic);
}

// Every line is one of the window's functions f1 .. f8.
void FunctionsILineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    // Items count from 0, the names from 1: item 0 gives "Function f1(x)" and item 7 "Function
    // f8(x)".
    if (t.Topics.Open(kFunctionsITopic)) PutCaption(captions, QStringLiteral("Function f%1(x)").arg(item + 1));
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kFunctionsILayout{
    &OpenTopicItems<4, gFunctionsIWindow, &FunctionsIWindow::M_Layout1, &FunctionsIWindow::M_Layout2, &FunctionsIWindow::M_Layout3, &FunctionsIWindow::M_Layout4>,
    &RunExampleWithSender<gFunctionsIWindow, &FunctionsIWindow::Beispiel51Click>, 0, u"U1", 8, {}, TopicLayoutRow(1)};
namespace {

// The same mode that Btn_DarstellenClick sets for a ticked Chb_Werte; the record's mouse entry
// names it for dragging the value point.
constexpr std::uint8_t kFunctionValuesModes[] = {kModeFunctionValues};

// The point whose values are shown runs along the x axis.
void ValuePointOnAxis(int, int, int, QPoint& picker) { picker.setY(picker_grid::AxisRow()); }

}  // namespace

// The designated initialisers must keep the order in which GraphTopicRecord declares its members,
// so a new entry cannot simply go at the end. `extern` gives this const object external linkage,
// which it would otherwise lack.
extern const GraphTopicRecord kFunctionsITopic{
    .Name = "Functions I (Form1)",
    .Places = {.Readers = 80, .Caption = 200, .CurvePen = 140, .StartingPoints = 40, .Help = 10, .Layout = 10,
               .Example = 10},
    .Caption = FunctionsICaption,
    .ReadCurveTopics = ReadFunctionsICurves,
    .CurvePen = FunctionsIPen,
    .StartingPoints = FunctionValuesStartingPoints,
    .ReadWindowTopics = ReadFunctionsIWindow,
    .ReadLegendTopics = ReadFunctionsILegend,
    .Legend = {.Place = 180, .Add = AddFunctionsILegendBlock},
    .ReadStyleTopics = ReadFunctionsIStyles,
    .RedrawStyleSwatches = RedrawFunctionsISwatches,
    .Layout = &kFunctionsILayout,
    .IsColourExample = &IsOpenTopicItem<gFunctionsIWindow, &FunctionsIWindow::Beispiell11, &FunctionsIWindow::Beispiel21, &FunctionsIWindow::Beispiel31,
                                      &FunctionsIWindow::Beispiel41, &FunctionsIWindow::Beispiel51, &FunctionsIWindow::Beispiel61>,
    .HelpContext = FunctionsIHelp,
    .ExampleStyleRecord = 0,
    .StyleSection = {.Place = 10, .Section = "U1", .SlotCount = 8},
    .Scaling = {.LineCaptions = {10, FunctionsILineCaptions}},
    .Mouse = {.Place = 680, .Modes = kFunctionValuesModes, .FollowsPicker = true, .RefreshesPickers = true, .Drag = ValuePointOnAxis},
};
// Must stay below the record: objects in one source file are initialised in the order of their
// definitions, and this one is built from the record.
const GraphTopicRegistration kFunctionsITopicRegistration{kFunctionsITopic};

}  // namespace kv
