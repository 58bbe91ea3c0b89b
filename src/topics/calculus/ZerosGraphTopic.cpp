// What the 2D graph window asks of the topic Zero analysis (Form39).
#include <algorithm>

#include "graph2d/painters/GraphMarks.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/calculus/CalculusGraphMarks.h"
#include "topics/calculus/GraphTopicHelpers.h"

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
#ifdef KV_ZERO_SEARCH_LISTS
    for (std::size_t k = 0; k < marks.Lists.size() && k < ZeroSearchLists.size(); ++k)
        if (ZeroSearchLists[k]) marks.Lists[k] = *ZeroSearchLists[k];
#endif
}

void ZerosPen(Canvas& canvas, int j, std::uint8_t&) {
    if (Form39) PenFromStyle(canvas, 14, CurveItem(j));
}

int ZerosHelp() { return Form39 ? 1051 : 0; }

void ReadZerosLegend(LegendTopics& topics) {
    if (!Form39) return;
    CalculusLegendValues& v = topics.Calculus;
    v.Zeros = true;
    v.ZerosFrom = NumberText(Form39->Ed_Von);
    v.ZerosTo = NumberText(Form39->Ed_Bis);
    v.ZerosFormula = T(Form39->Ed_Formel);
    v.ZerosShowLeft = Checked(Form39->Chb_Pkt_Zeigen1);
    v.ZerosShowRight = Checked(Form39->Chb_Pkt_Zeigen2);
    v.ZerosLeftMethod = Form39->Cbb_Links ? Form39->Cbb_Links->ItemIndex() : -1;
    v.ZerosRightMethod = Form39->Cbb_Rechts ? Form39->Cbb_Rechts->ItemIndex() : -1;
}

void ReadZerosStyles(StyleTopics& topics) {
    topics.Zeros = Form39 != nullptr;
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
    .ReadStyleTopics = ReadZerosStyles,
    .Layout = &kZerosLayout,
    .IsColourExample = &IsOpenTopicItem<Form39, &TForm39::Bsp1_Graph, &TForm39::Bsp2_Graph, &TForm39::Bsp3_Graph>,
    .HelpContext = ZerosHelp,
    .ExampleStyleRecord = 14,
    .Marks = {60, ZeroSearchPointMarks},
};
const GraphTopicRegistration kZerosTopicRegistration{kZerosTopic};

}  // namespace kv
