// What the 2D graph window asks of the topic General triangle (gGeneralTriangleWindow).
#include <utility>

#include "core/settings/GraphStyles.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/geometry/GraphTopicHelpers.h"
#include "topics/geometry/TriangleStyleSwitches.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kGeneralTriangleTopic;

namespace {

void GeneralTriangleCaption(QString& caption) {
    if (gGeneralTriangleWindow) caption = QStringLiteral("Representation of a general triangle");
}

void ReadGeneralTriangleWindow(WindowTopics& topics) {
    if (gGeneralTriangleWindow) topics.TextCommandShown = TriangleLinesShown(*gGeneralTriangleWindow);
}

void ReadGeneralTriangleLegend(LegendTopics& topics) {
    if (!gGeneralTriangleWindow) return;
    topics.Topics.SetOpen(kGeneralTriangleTopic);
    TriangleLegendValues& v = topics.Topics.Put<TriangleLegendValues>(kGeneralTriangleTopic);
    ReadExcentres(v);
    v.Window = ReadTriangleLegendWindow(*gGeneralTriangleWindow);
}

void AddGeneralTriangleValues(std::vector<LegendItem>& items, const LegendTopics& topics) {
    AddGeneralTriangleValueList(items, topics.Topics.Get<TriangleLegendValues>(kGeneralTriangleTopic));
}

void AddGeneralTriangleKeys(std::vector<LegendItem>& items, const LegendTopics& topics) {
    AddGeneralTriangleLegend(items, topics.Topics.Get<TriangleLegendValues>(kGeneralTriangleTopic));
}

int GeneralTriangleHelp() { return gGeneralTriangleWindow ? 1009 : 0; }

// The general triangle starts from the vertices it computed from a side and
// its angles, or from the three points typed into its edits, in the order of
// the edits.
bool GeneralTrianglePickers() {
    if (!gGeneralTriangleWindow) return false;
    if (Checked(gGeneralTriangleWindow->Rg_Linie_Winkel)) {
        PickerX1 = PickerY1 = 0;
        PickerX2 = GeneralTriangleX[1];
        PickerY2 = GeneralTriangleY[1];
        PickerX3 = GeneralTriangleX[2];
        PickerY3 = GeneralTriangleY[2];
    }
    if (Checked(gGeneralTriangleWindow->Rg_Drei_Punkte)) {
        const std::pair<const Edit*, double*> fields[] = {
            {gGeneralTriangleWindow->Ed_A_X, &PickerX1}, {gGeneralTriangleWindow->Ed_A_Y, &PickerY1}, {gGeneralTriangleWindow->Ed_B_X, &PickerX2},
            {gGeneralTriangleWindow->Ed_B_Y, &PickerY2}, {gGeneralTriangleWindow->Ed_C_X, &PickerX3}, {gGeneralTriangleWindow->Ed_C_Y, &PickerY3}};
        for (const auto& [edit, picker] : fields) {
            if (edit) *picker = static_cast<double>(StrToFloat(StripBlanks(edit->Text())));
        }
    }
    return true;
}

}  // namespace

extern const GraphTopicRecord kGeneralTriangleTopic;

namespace {

// The window is open, and whether its fill switch is on.
void ReadGeneralTriangleStyles(StyleTopics& topics) {
    if (!gGeneralTriangleWindow) return;
    topics.Topics.SetOpen(kGeneralTriangleTopic);
    topics.Topics.Put<TriangleStyleSwitches>(kGeneralTriangleTopic).Filled = Checked(gGeneralTriangleWindow->Chb_Color);
}

constexpr StyleFillKey kGeneralTriangleFills[] = {{"Fill", 0}};

// The triangle is filled with the object brush while its fill switch is on.
bool GeneralTriangleObjectBrush(const StyleTopics& t, bool) { return t.Topics.Open(kGeneralTriangleTopic); }

void GeneralTriangleBrushLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    if (!t.Topics.Open(kGeneralTriangleTopic)) return;
    if (t.Topics.Get<TriangleStyleSwitches>(kGeneralTriangleTopic).Filled)
        dialog.ShowObjectSlot(0);
    else
        dialog.BrushRowOff();
}

void GeneralTriangleBrushChosen(const StyleTopics& t, bool, std::int32_t colour) {
    if (t.Topics.Open(kGeneralTriangleTopic)) FillColours[0] = colour;
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kGeneralTriangleLayout{
    &OpenTopicItems<4, gGeneralTriangleWindow, &GeneralTriangleWindow::GraphLayout11, &GeneralTriangleWindow::GraphLayout21, &GeneralTriangleWindow::GraphLayout31,
                    &GeneralTriangleWindow::GraphLayout41>,
    &RunExampleWithItem<gGeneralTriangleWindow, &GeneralTriangleWindow::Beispiel3Click, &GeneralTriangleWindow::Beispiel3>,
    15, u"U69", 7, {{{u"Fill", 0}}}, TopicLayoutRow(23)};
extern const GraphTopicRecord kGeneralTriangleTopic{
    .Name = "General triangle (Form69)",
    .Places = {.Readers = 520, .Caption = 360, .Help = 90, .TrianglePickers = 10, .Layout = 110, .Example = 100},
    .Caption = GeneralTriangleCaption,
    .ReadWindowTopics = ReadGeneralTriangleWindow,
    .ReadLegendTopics = ReadGeneralTriangleLegend,
    .Legend = {.Place = 70, .Add = AddGeneralTriangleKeys},
    .ReadStyleTopics = ReadGeneralTriangleStyles,
    .Layout = &kGeneralTriangleLayout,
    .IsColourExample = &IsOpenTopicItem<gGeneralTriangleWindow, &GeneralTriangleWindow::Beispiel5, &GeneralTriangleWindow::Beispiel4, &GeneralTriangleWindow::Beispiel6>,
    .HelpContext = GeneralTriangleHelp,
    .TrianglePickers = GeneralTrianglePickers,
    .ExampleStyleRecord = 15,
    .StyleSection = {.Place = 210, .Section = "U69", .SlotCount = 8, .Fills = kGeneralTriangleFills},
    .Scaling = {.ObjectBrush = GeneralTriangleObjectBrush, .BrushLayout = {90, GeneralTriangleBrushLayout},
                .ObjectBrushChosen = GeneralTriangleBrushChosen},
};
const GraphTopicRegistration kGeneralTriangleTopicRegistration{kGeneralTriangleTopic};

// The value list of its legend is written before every topic block, its keys
// among the blocks: the second place is a record of its own.
extern const GraphTopicRecord kGeneralTriangleValuesTopic{
    .Name = "General triangle values (Form69)",
    .Legend = {.Place = 10, .Add = AddGeneralTriangleValues},
};
const GraphTopicRegistration kGeneralTriangleValuesTopicRegistration{kGeneralTriangleValuesTopic};

}  // namespace kv
