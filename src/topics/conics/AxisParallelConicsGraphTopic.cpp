// What the 2D graph window asks of the topic Conic sections in axis-parallel position (gAxisParallelConicWindow).
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/CaptionTexts.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/WindowTopics.h"
#include "topics/conics/AxisParallelConicWindow.h"

namespace kv {

using namespace captions;

namespace {

// Supplies a caption only while no graph mode is on and the window exists. A null string from the
// lookup means there is no caption for the page, and the text passed in then stays.
void AxisParallelConicsCaption(QString& caption) {
    if (!(GraphMode == kModeNone && gAxisParallelConicWindow)) return;
    const QString c = ConicSectionCaption(ActivePage(gAxisParallelConicWindow->PageControl1), ConicCaptionColumn::AxisParallel);
    if (!c.isNull()) caption = c;
}

void ReadAxisParallelConicsWindow(WindowTopics& topics) {
    if (!gAxisParallelConicWindow) return;
    topics.MeasureMarksShifted = true;
    // The object pickers stay while a graph mode is on show.
    if (GraphMode == kModeNone) topics.NoPickerCommands = true;
}

// Returns 0 as long as the topic's window does not exist.
int AxisParallelConicsHelp() { return gAxisParallelConicWindow ? 1060 : 0; }

}  // namespace

// Declared ahead because the record and the style functions refer to each other: the functions
// name the record, and the record holds their addresses. The extern also gives the constant
// external linkage.
extern const GraphTopicRecord kAxisParallelConicsTopic;

namespace {

void ReadAxisParallelConicsStyles(StyleTopics& topics) {
    if (gAxisParallelConicWindow) topics.Topics.SetOpen(kAxisParallelConicsTopic);
}

// The captions of the topic's lines, by item number.
void AxisParallelConicsLineCaptions(const StyleTopics& t, bool, int, int item, QStringList& captions) {
    // Items 1 to 3 would be the conic, the straight lines and the asymptotes if counted from one;
    // the order of the texts must follow the order of the style slots.
    if (t.Topics.Open(kAxisParallelConicsTopic))
        PutCaption(captions, NthCaption({u"Cone section ", u"Straight lines ", u"Asymptotes "}, item));
}

// The layouts show "Example &7 Hyperbola graphically".
void RunAxisParallelConicsLayoutExample(int, QObject*) {
    // The index counts from zero, so 6 is the seventh menu entry. The entry itself is passed as
    // sender, just as a click on the menu would do.
    if (gAxisParallelConicWindow) gAxisParallelConicWindow->ExampleClick(gAxisParallelConicWindow->Examples[6]);
}

}  // namespace

// The section name U104 and the count 3 appear again in the StyleSection of the record below, and
// three line captions go with them; change them together.
constexpr GraphLayoutTopic kAxisParallelConicsLayout{
    &OpenTopicItems<4, gAxisParallelConicWindow, &AxisParallelConicWindow::GraphLayout11, &AxisParallelConicWindow::GraphLayout21, &AxisParallelConicWindow::GraphLayout31,
                    &AxisParallelConicWindow::GraphLayout41>,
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
// Nothing refers to this object by name. Constructing it during static initialisation is what
// enters the topic.
const GraphTopicRegistration kAxisParallelConicsTopicRegistration{kAxisParallelConicsTopic};

}  // namespace kv
