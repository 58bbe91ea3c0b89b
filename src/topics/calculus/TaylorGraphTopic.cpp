// What the 2D graph window asks of the topic Taylor series (gTaylorSeriesWindow).
#include <algorithm>

#include "graph2d/legends/LegendTopics.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/styles/TopicMenuItems.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "platform/ui/Menus.h"
#include "topics/calculus/CalculusMethodLegends.h"
#include "topics/calculus/TaylorSeriesWindow.h"

namespace kv {

using namespace captions;

// Declared ahead because the readers below use the record as their key, while the record itself
// needs their addresses. The extern also gives the constant external linkage, which a
// namespace-level const would not have by default.
extern const GraphTopicRecord kTaylorTopic;

namespace {

// With the window closed, the caption passed in stays as it was.
void TaylorCaption(QString& caption) {
    if (gTaylorSeriesWindow) caption = QStringLiteral("Taylor series f(x) = ") + T(gTaylorSeriesWindow->Ed_Formel);
}

// The flag is only ever set here, never cleared, so a closed window leaves the value it finds.
void ReadTaylorCurves(CurveTopics& topics) {
    if (gTaylorSeriesWindow) topics.MaroonExtraCurves = true;
}

int TaylorHelp() { return gTaylorSeriesWindow ? 1087 : 0; }

void ReadTaylorLegend(LegendTopics& topics) {
    if (!gTaylorSeriesWindow) return;
    topics.Topics.SetOpen(kTaylorTopic);
    // The texts are stored under the topic's record, and AddTaylorLegend later works from them
    // without touching the window.
    TaylorLegendValues& v = topics.Topics.Put<TaylorLegendValues>(kTaylorTopic);
    v.Start = T(gTaylorSeriesWindow->Ed_Start);
    v.Formula = T(gTaylorSeriesWindow->Ed_Formel);
    if (gTaylorSeriesWindow->Memo1) v.Polynomials = gTaylorSeriesWindow->Memo1->Lines().ToStringList();
}

void AddTaylorLegend(std::vector<LegendItem>& items, const LegendTopics& topics) {
    // Nothing is found unless ReadTaylorLegend ran with the window open, and then no legend items
    // are added.
    if (const auto* values = topics.Topics.Find<TaylorLegendValues>(kTaylorTopic))
        AddCalculusMethodLegend(items, *values);
}

}  // namespace

extern const GraphTopicRecord kTaylorTopic;

namespace {

void ReadTaylorStyles(StyleTopics& topics) {
    if (gTaylorSeriesWindow) topics.Topics.SetOpen(kTaylorTopic);
}

// The series has no lines of its own to style.
void TaylorLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    // Openness is taken from what ReadTaylorStyles noted, so the styles have to be read before the
    // layout is asked for.
    if (t.Topics.Open(kTaylorTopic)) dialog.Compact();
}

}  // namespace

// Its graph layouts show the example of the window's layout command.
constexpr GraphLayoutTopic kTaylorLayout{
    &FrameLayoutItems<gTaylorSeriesWindow>,
    &RunExampleWithSender<gTaylorSeriesWindow, &TaylorSeriesWindow::RunTaylorExample>, 51, u"U240", 1, {}, TopicLayoutRow(21)};

// Ties the functions above to the graph window's questions. The style record 51 and the section
// "U240" also stand in kTaylorLayout, so a change to either has to be made in both places.
extern const GraphTopicRecord kTaylorTopic{
    .Name = "Taylor series (Form240)",
    .Places = {.Readers = 430, .Caption = 310, .Help = 650, .Layout = 66, .Example = 76},
    .Caption = TaylorCaption,
    .ReadCurveTopics = ReadTaylorCurves,
    .ReadLegendTopics = ReadTaylorLegend,
    .Legend = {.Place = 230, .Add = AddTaylorLegend},
    .ReadStyleTopics = ReadTaylorStyles,
    .Layout = &kTaylorLayout,
    .IsColourExample = &IsOpenTopicItem<gTaylorSeriesWindow, &TaylorSeriesWindow::Beispiel1graphisch1, &TaylorSeriesWindow::Beispiel2graphisch1>,
    .HelpContext = TaylorHelp,
    .ExampleStyleRecord = 51,
    .StyleSection = {.Place = 150, .Section = "U240", .SlotCount = 1},
    .Scaling = {.Layout = {50, TaylorLayout}},
};
// Has to stay below the record: namespace-level objects of one source file that need run-time
// initialisation are set up in the order of their definitions.
const GraphTopicRegistration kTaylorTopicRegistration{kTaylorTopic};

}  // namespace kv
