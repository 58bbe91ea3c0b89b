// What the 2D graph window asks of the topic Conic sections in axis-parallel position (Form185).
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/CaptionTexts.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/WindowTopics.h"
#include "topics/conics/Unit185.h"

namespace kv {

using namespace captions;

namespace {

void AxisParallelConicsCaption(QString& caption) {
    if (!(GraphMode == kModeNone && Form185)) return;
    const QString c = ConicSectionCaption(ActivePage(Form185->PageControl1), ConicCaptionColumn::AxisParallel);
    if (!c.isNull()) caption = c;
}

void ReadAxisParallelConicsWindow(WindowTopics& topics) {
    if (!Form185) return;
    topics.MeasureMarksShifted = true;
    // The object pickers stay while a graph mode is on show.
    if (GraphMode == kModeNone) topics.NoPickerCommands = true;
}

int AxisParallelConicsHelp() { return Form185 ? 1060 : 0; }

}  // namespace

extern const GraphTopicRecord kAxisParallelConicsTopic;

namespace {

void ReadAxisParallelConicsStyles(StyleTopics& topics) {
    if (Form185) topics.Topics.SetOpen(kAxisParallelConicsTopic);
}

// The captions of the topic's lines, by item number.
void AxisParallelConicsLineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    if (t.Topics.Open(kAxisParallelConicsTopic))
        PutCaption(captions, NthCaption({u"Cone section ", u"Straight lines ", u"Asymptotes "}, item));
}

// The layouts show "Example &7 Hyperbola graphically".
void RunAxisParallelConicsLayoutExample(int, QObject*) {
    if (Form185) Form185->ExampleClick(Form185->Examples[6]);
}

}  // namespace

constexpr GraphLayoutTopic kAxisParallelConicsLayout{
    &OpenTopicItems<4, Form185, &TForm185::GraphLayout11, &TForm185::GraphLayout21, &TForm185::GraphLayout31,
                    &TForm185::GraphLayout41>,
    &RunAxisParallelConicsLayoutExample, 28, u"U104", 3, {}, TopicLayoutRow(33)};
extern const GraphTopicRecord kAxisParallelConicsTopic{
    .Name = "Conic sections in axis-parallel position (Form185)",
    .Places = {.Readers = 450, .Caption = 450, .Help = 410, .Layout = 293},
    .Caption = AxisParallelConicsCaption,
    .ReadWindowTopics = ReadAxisParallelConicsWindow,
    .ReadStyleTopics = ReadAxisParallelConicsStyles,
    .Layout = &kAxisParallelConicsLayout,
    .HelpContext = AxisParallelConicsHelp,
    .StyleSection = {.Place = 370, .Section = "U104", .SlotCount = 3},
    .Scaling = {.LineCaptions = {410, AxisParallelConicsLineCaptions}},
};
const GraphTopicRegistration kAxisParallelConicsTopicRegistration{kAxisParallelConicsTopic};

}  // namespace kv
