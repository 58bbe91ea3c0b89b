// What the 2D graph window asks of the topic Conic sections with midpoint formula (gMidpointConicWindow).
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/CaptionTexts.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/WindowTopics.h"
#include "topics/conics/MidpointConicWindow.h"

namespace kv {

using namespace captions;

namespace {

// Speaks only while no graph mode is set, the window exists and the variant is at most 1. A null
// text from the lookup leaves the caption as it came in, so the caller's caption survives a page
// without an entry.
void MidpointConicsCaption(QString& caption) {
    if (!(GraphMode == kModeNone && gMidpointConicWindow && ConicSectionVariant <= 1)) return;
    const auto column = ConicSectionVariant == 0 ? ConicCaptionColumn::MidpointLine : ConicCaptionColumn::Midpoint;
    if (const QString c = ConicSectionCaption(ActivePage(gMidpointConicWindow->PageControl1), column); !c.isNull()) caption = c;
}

void ReadMidpointConicsWindow(WindowTopics& topics) {
    if (!gMidpointConicWindow) return;
    topics.MeasureMarksShifted = true;
    // The object pickers stay while a graph mode is on show.
    if (GraphMode == kModeNone) topics.NoPickerCommands = true;
}

// The two variants of the conic sections have a page each.
int MidpointConicsHelp() {
    // A result of 0 stands for no help page from this topic, whether the window is closed or the
    // variant is neither 0 nor 1.
    if (!gMidpointConicWindow) return 0;
    if (ConicSectionVariant == 0) return 1059;
    if (ConicSectionVariant == 1) return 1058;
    return 0;
}

}  // namespace

// Declared ahead because the style readers below name the record, while its definition further
// down needs their addresses. The extern also gives the const object external linkage, which it
// would otherwise lack.
extern const GraphTopicRecord kMidpointConicsTopic;

namespace {

void ReadMidpointConicsStyles(StyleTopics& topics) {
    if (gMidpointConicWindow) topics.Topics.SetOpen(kMidpointConicsTopic);
}

// The conic section, the line and the asymptotes.
void MidpointConicsLineCaptions(const StyleTopics& t, bool linear, int, int item, QStringList& captions) {
    if (t.Topics.Open(kMidpointConicsTopic))
        PutCaption(
            captions,
            NthCaption({linear ? u"Conic section " : u"Cone section ", u"Straight line ", u"Asymptotes "}, item));
}

// The layouts show "Example &9 Ellipse graphically".
void RunMidpointConicsLayoutExample(int, QObject* Sender) {
    // The index counts from 0, so 8 is the ninth menu entry; it has to stay within the graphical
    // examples, 6 to 11.
    if (gMidpointConicWindow) gMidpointConicWindow->RunGraphicalExample(8, Sender);
}

// The graphical examples take the example colours.
bool IsMidpointConicsColourExample(const QObject* item) {
    if (!gMidpointConicWindow || !item) return false;
    // Entries 0 to 5 are the numerical examples and are passed over. The item is recognised by its
    // address, so texts and object names play no part.
    for (std::size_t k = 6; k < gMidpointConicWindow->Examples.size(); ++k)
        if (item == gMidpointConicWindow->Examples[k]) return true;
    return false;
}

}  // namespace

// The 28, the section name and the slot count 3 stand again in the record below, so a change here
// has to be made there too.
constexpr GraphLayoutTopic kMidpointConicsLayout{
    &OpenTopicItems<4, gMidpointConicWindow, &MidpointConicWindow::GraphLayout11, &MidpointConicWindow::GraphLayout21, &MidpointConicWindow::GraphLayout31,
                    &MidpointConicWindow::GraphLayout41>,
    &RunMidpointConicsLayoutExample, 28, u"U104", 3, {}, TopicLayoutRow(32)};
extern const GraphTopicRecord kMidpointConicsTopic{
    .Name = "Conic sections with midpoint formula (Form104)",
    .Places = {.Readers = 470, .Caption = 440, .Help = 400, .Layout = 292, .Example = 292},
    .Caption = MidpointConicsCaption,
    .ReadWindowTopics = ReadMidpointConicsWindow,
    .ReadStyleTopics = ReadMidpointConicsStyles,
    .Layout = &kMidpointConicsLayout,
    .IsColourExample = IsMidpointConicsColourExample,
    .HelpContext = MidpointConicsHelp,
    .ExampleStyleRecord = 28,
    .StyleSection = {.Place = 360, .Section = "U104", .SlotCount = 3},
    .Scaling = {.LineCaptions = {400, MidpointConicsLineCaptions}},
};
// Its construction at program start is what enters the topic, although nothing refers to the
// object by name. Standing after the record in the same file, it is initialised after it.
const GraphTopicRegistration kMidpointConicsTopicRegistration{kMidpointConicsTopic};

}  // namespace kv
