// What the 2D graph window asks of the topic Right-angled triangle (gRightTriangleWindow).
#include <utility>

#include "core/settings/GraphStyles.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/geometry/GraphTopicHelpers.h"
#include "topics/geometry/TriangleStyleSwitches.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kRightTriangleTopic;

namespace {

void RightTriangleCaption(QString& caption) {
    if (gRightTriangleWindow) caption = QStringLiteral("Representation of a right-angled triangle");
}

void ReadRightTriangleWindow(WindowTopics& topics) {
    if (gRightTriangleWindow) topics.TextCommandShown = TriangleLinesShown(*gRightTriangleWindow);
}

void ReadRightTriangleLegend(LegendTopics& topics) {
    if (!gRightTriangleWindow) return;
    topics.Topics.SetOpen(kRightTriangleTopic);
    TriangleLegendValues& v = topics.Topics.Put<TriangleLegendValues>(kRightTriangleTopic);
    ReadExcentres(v);
    v.Window = ReadTriangleLegendWindow(*gRightTriangleWindow);
}

void AddRightTriangleValues(std::vector<LegendItem>& items, const LegendTopics& topics) {
    AddRightTriangleValueList(items, topics.Topics.Get<TriangleLegendValues>(kRightTriangleTopic));
}

void AddRightTriangleKeys(std::vector<LegendItem>& items, const LegendTopics& topics) {
    AddRightTriangleLegend(items, topics.Topics.Get<TriangleLegendValues>(kRightTriangleTopic));
}

int RightTriangleHelp() { return gRightTriangleWindow ? 1052 : 0; }

// The right-angled triangle starts from the origin and its two other vertices.
bool RightTrianglePickers() {
    if (!gRightTriangleWindow) return false;
    PickerX1 = PickerY1 = 0;
    PickerX2 = RightTriangleX[1];
    PickerY2 = RightTriangleY[1];
    PickerX3 = RightTriangleX[2];
    PickerY3 = RightTriangleY[2];
    return true;
}

}  // namespace

extern const GraphTopicRecord kRightTriangleTopic;

namespace {

// The window is open, and whether its fill switch is on.
void ReadRightTriangleStyles(StyleTopics& topics) {
    if (!gRightTriangleWindow) return;
    topics.Topics.SetOpen(kRightTriangleTopic);
    topics.Topics.Put<TriangleStyleSwitches>(kRightTriangleTopic).Filled = Checked(gRightTriangleWindow->Chb_Color);
}

constexpr StyleFillKey kRightTriangleFills[] = {{"Fill", 1}};

// The triangle is filled with the object brush while its fill switch is on.
bool RightTriangleObjectBrush(const StyleTopics& t, bool) { return t.Topics.Open(kRightTriangleTopic); }

void RightTriangleBrushLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    if (!t.Topics.Open(kRightTriangleTopic)) return;
    if (t.Topics.Get<TriangleStyleSwitches>(kRightTriangleTopic).Filled)
        dialog.ShowObjectSlot(1);
    else
        dialog.BrushRowOff();
}

void RightTriangleBrushChosen(const StyleTopics& t, bool, std::int32_t colour) {
    if (t.Topics.Open(kRightTriangleTopic)) FillColours[1] = colour;
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kRightTriangleLayout{
    &OpenTopicItems<4, gRightTriangleWindow, &RightTriangleWindow::GraphLayout11, &RightTriangleWindow::GraphLayout21, &RightTriangleWindow::GraphLayout31,
                    &RightTriangleWindow::GraphLayout41>,
    &RunExampleWithSender<gRightTriangleWindow, &RightTriangleWindow::Beispiel3Click>, 16, u"U68", 7, {{{u"Fill", 1}}}, TopicLayoutRow(24)};
extern const GraphTopicRecord kRightTriangleTopic{
    .Name = "Right-angled triangle (Form68)",
    .Places = {.Readers = 550, .Caption = 350, .Help = 340, .TrianglePickers = 20, .Layout = 120, .Example = 110},
    .Caption = RightTriangleCaption,
    .ReadWindowTopics = ReadRightTriangleWindow,
    .ReadLegendTopics = ReadRightTriangleLegend,
    .Legend = {.Place = 80, .Add = AddRightTriangleKeys},
    .ReadStyleTopics = ReadRightTriangleStyles,
    .Layout = &kRightTriangleLayout,
    .IsColourExample = &IsOpenTopicItem<gRightTriangleWindow, &RightTriangleWindow::Beispiel3, &RightTriangleWindow::Beispiel4>,
    .HelpContext = RightTriangleHelp,
    .TrianglePickers = RightTrianglePickers,
    .ExampleStyleRecord = 16,
    .StyleSection = {.Place = 220, .Section = "U68", .SlotCount = 8, .Fills = kRightTriangleFills},
    .Scaling = {.ObjectBrush = RightTriangleObjectBrush, .BrushLayout = {120, RightTriangleBrushLayout},
                .ObjectBrushChosen = RightTriangleBrushChosen},
};
const GraphTopicRegistration kRightTriangleTopicRegistration{kRightTriangleTopic};

// The value list of its legend is written before every topic block, its keys
// among the blocks: the second place is a record of its own.
extern const GraphTopicRecord kRightTriangleValuesTopic{
    .Name = "Right-angled triangle values (Form68)",
    .Legend = {.Place = 20, .Add = AddRightTriangleValues},
};
const GraphTopicRegistration kRightTriangleValuesTopicRegistration{kRightTriangleValuesTopic};

}  // namespace kv
