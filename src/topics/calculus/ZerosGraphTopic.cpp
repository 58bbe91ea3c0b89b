// What the 2D graph window asks of the topic Zero analysis (Form39).
#include <algorithm>

#include "graph2d/painters/GraphMarks.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/calculus/CalculusGraphMarks.h"
#include "topics/calculus/CalculusMethodLegends.h"
#include "topics/calculus/GraphTopicHelpers.h"
#include "topics/calculus/RootFinding.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kZerosTopic;

namespace {

void ZerosCaption(QString& caption) {
    if (Form39) caption = QStringLiteral("Zero analysis of function f(x) = ") + T(Form39->Ed_Formel);
}

void ReadZerosCurves(CurveTopics& topics) {
    if (!Form39) return;
    topics.SgnTermCurve = topics.VerticalMarkerLines = true;
    ZeroSearchMarks& marks = topics.Topics.Put<ZeroSearchMarks>(kZerosTopic);
    marks.LeftMethod = Form39->Cbb_Links ? Form39->Cbb_Links->ItemIndex() : -1;
    marks.RightMethod = Form39->Cbb_Rechts ? Form39->Cbb_Rechts->ItemIndex() : -1;
    marks.ShowLeft = Checked(Form39->Chb_Pkt_Zeigen1);
    marks.ShowRight = Checked(Form39->Chb_Pkt_Zeigen2);
    marks.TextLeft = Checked(Form39->Chb_Pkt_Text1);
    marks.TextRight = Checked(Form39->Chb_Pkt_Text2);
    for (std::size_t k = 0; k < marks.Lists.size() && k < ZeroSearchLists.size(); ++k)
        if (ZeroSearchLists[k]) marks.Lists[k] = *ZeroSearchLists[k];
}

void ZerosPen(Canvas& canvas, int j, std::uint8_t&) {
    if (Form39) PenFromStyle(canvas, 14, CurveItem(j));
}

int ZerosHelp() { return Form39 ? 1051 : 0; }

void ReadZerosLegend(LegendTopics& topics) {
    if (!Form39) return;
    topics.Topics.SetOpen(kZerosTopic);
    ZerosLegendValues& v = topics.Topics.Put<ZerosLegendValues>(kZerosTopic);
    v.From = NumberText(Form39->Ed_Von);
    v.To = NumberText(Form39->Ed_Bis);
    v.Formula = T(Form39->Ed_Formel);
    v.ShowLeft = Checked(Form39->Chb_Pkt_Zeigen1);
    v.ShowRight = Checked(Form39->Chb_Pkt_Zeigen2);
    v.LeftMethod = Form39->Cbb_Links ? Form39->Cbb_Links->ItemIndex() : -1;
    v.RightMethod = Form39->Cbb_Rechts ? Form39->Cbb_Rechts->ItemIndex() : -1;
}

void AddZerosLegend(std::vector<LegendItem>& items, const LegendTopics& topics) {
    if (const auto* values = topics.Topics.Find<ZerosLegendValues>(kZerosTopic))
        AddCalculusMethodLegend(items, *values);
}

}  // namespace

extern const GraphTopicRecord kZerosTopic;

namespace {

void ReadZerosStyles(StyleTopics& topics) {
    if (Form39) topics.Topics.SetOpen(kZerosTopic);
}

// The caption of every line of the topic.
void ZerosLineCaptions(const StyleTopics& t, bool, int, int, QStringList& captions) {
    if (t.Topics.Open(kZerosTopic)) PutCaption(captions, QStringLiteral("Function "));
}

void ZeroSearchPointMarks(Canvas& canvas, const CurveTopics& topics, const MarkArea&, int) {
    if (const ZeroSearchMarks* marks = topics.Topics.Find<ZeroSearchMarks>(kZerosTopic))
        DrawZeroSearchPoints(canvas, *marks);
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kZerosLayout{
    &OpenTopicItems<4, Form39, &TForm39::GraphLayout11, &TForm39::GraphLayout21, &TForm39::GraphLayout31,
                    &TForm39::GraphLayout41>,
    &RunExampleWithSender<Form39, &TForm39::Bsp2_GraphClick>, 14, u"U39", 1, {}, TopicLayoutRow(19)};
extern const GraphTopicRecord kZerosTopic{
    .Name = "Zero analysis (Form39)",
    .Places = {.Readers = 440, .Caption = 250, .CurvePen = 160, .Help = 330, .Layout = 60, .Example = 90},
    .Caption = ZerosCaption,
    .ReadCurveTopics = ReadZerosCurves,
    .CurvePen = ZerosPen,
    .ReadLegendTopics = ReadZerosLegend,
    .Legend = {.Place = 240, .Add = AddZerosLegend},
    .ReadStyleTopics = ReadZerosStyles,
    .Layout = &kZerosLayout,
    .IsColourExample = &IsOpenTopicItem<Form39, &TForm39::Bsp1_Graph, &TForm39::Bsp2_Graph, &TForm39::Bsp3_Graph>,
    .HelpContext = ZerosHelp,
    .ExampleStyleRecord = 14,
    .StyleSection = {.Place = 200, .Section = "U39", .SlotCount = 1},
    .Scaling = {.LineCaptions = {260, ZerosLineCaptions}},
    .Marks = {60, ZeroSearchPointMarks},
};
const GraphTopicRegistration kZerosTopicRegistration{kZerosTopic};

}  // namespace kv
