// What the 2D graph window asks of the topic Zero analysis (gRootFindingWindow).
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

// Connects the zero analysis window to the 2D graph window through one record of callbacks,
// kZerosTopic. The reading callbacks take over the state of gRootFindingWindow and put it into
// topic stores under kZerosTopic as key. The drawing and legend callbacks then look it up by the
// same key and add nothing when no entry is found, so they never touch the window themselves. The
// record is declared here because the callbacks name it before its definition, which in turn needs
// the callbacks.
extern const GraphTopicRecord kZerosTopic;

namespace {

// Without the window the caption passed in stays as it was.
void ZerosCaption(QString& caption) {
    if (gRootFindingWindow) caption = QStringLiteral("Zero analysis of function f(x) = ") + T(gRootFindingWindow->Ed_Formel);
}

void ReadZerosCurves(CurveTopics& topics) {
    if (!gRootFindingWindow) return;
    topics.SgnTermCurve = topics.VerticalMarkerLines = true;
    ZeroSearchMarks& marks = topics.Topics.Put<ZeroSearchMarks>(kZerosTopic);
    // -1 stands for a combo box that does not exist.
    marks.LeftMethod = gRootFindingWindow->Cbb_Links ? gRootFindingWindow->Cbb_Links->ItemIndex() : -1;
    marks.RightMethod = gRootFindingWindow->Cbb_Rechts ? gRootFindingWindow->Cbb_Rechts->ItemIndex() : -1;
    marks.ShowLeft = Checked(gRootFindingWindow->Chb_Pkt_Zeigen1);
    marks.ShowRight = Checked(gRootFindingWindow->Chb_Pkt_Zeigen2);
    marks.TextLeft = Checked(gRootFindingWindow->Chb_Pkt_Text1);
    marks.TextRight = Checked(gRootFindingWindow->Chb_Pkt_Text2);
    // Stops at the shorter of the two arrays. A list that is still null leaves its entry as Put
    // made it.
    for (std::size_t k = 0; k < marks.Lists.size() && k < ZeroSearchLists.size(); ++k)
        if (ZeroSearchLists[k]) marks.Lists[k] = *ZeroSearchLists[k];
}

// Takes the pen from style record 14, the number that kZerosLayout and ExampleStyleRecord also
// use; the three must agree.
void ZerosPen(Canvas& canvas, int j, std::uint8_t&) {
    if (gRootFindingWindow) PenFromStyle(canvas, 14, CurveItem(j));
}

int ZerosHelp() { return gRootFindingWindow ? 1051 : 0; }

void ReadZerosLegend(LegendTopics& topics) {
    if (!gRootFindingWindow) return;
    topics.Topics.SetOpen(kZerosTopic);
    ZerosLegendValues& v = topics.Topics.Put<ZerosLegendValues>(kZerosTopic);
    v.From = NumberText(gRootFindingWindow->Ed_Von);
    v.To = NumberText(gRootFindingWindow->Ed_Bis);
    v.Formula = T(gRootFindingWindow->Ed_Formel);
    v.ShowLeft = Checked(gRootFindingWindow->Chb_Pkt_Zeigen1);
    v.ShowRight = Checked(gRootFindingWindow->Chb_Pkt_Zeigen2);
    v.LeftMethod = gRootFindingWindow->Cbb_Links ? gRootFindingWindow->Cbb_Links->ItemIndex() : -1;
    v.RightMethod = gRootFindingWindow->Cbb_Rechts ? gRootFindingWindow->Cbb_Rechts->ItemIndex() : -1;
}

// Depends on ReadZerosLegend having stored the values; otherwise Find gives null and the legend
// gets no item from this topic.
void AddZerosLegend(std::vector<LegendItem>& items, const LegendTopics& topics) {
    if (const auto* values = topics.Topics.Find<ZerosLegendValues>(kZerosTopic))
        AddCalculusMethodLegend(items, *values);
}

}  // namespace

extern const GraphTopicRecord kZerosTopic;

namespace {

// No values are stored here: the open mark alone is what ZerosLineCaptions tests.
void ReadZerosStyles(StyleTopics& topics) {
    if (gRootFindingWindow) topics.Topics.SetOpen(kZerosTopic);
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
    &OpenTopicItems<4, gRootFindingWindow, &RootFindingWindow::GraphLayout11, &RootFindingWindow::GraphLayout21, &RootFindingWindow::GraphLayout31,
                    &RootFindingWindow::GraphLayout41>,
    &RunExampleWithSender<gRootFindingWindow, &RootFindingWindow::Bsp2_GraphClick>, 14, u"U39", 1, {}, TopicLayoutRow(19)};
// Designated initialisers must keep the order in which GraphTopicRecord declares its members, so a
// new callback goes in at its member's position. The section name U39 stands both here and in
// kZerosLayout and has to be changed in both.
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
    .IsColourExample = &IsOpenTopicItem<gRootFindingWindow, &RootFindingWindow::Bsp1_Graph, &RootFindingWindow::Bsp2_Graph, &RootFindingWindow::Bsp3_Graph>,
    .HelpContext = ZerosHelp,
    .ExampleStyleRecord = 14,
    .StyleSection = {.Place = 200, .Section = "U39", .SlotCount = 1},
    .Scaling = {.LineCaptions = {260, ZerosLineCaptions}},
    .Marks = {60, ZeroSearchPointMarks},
};
// Stands after kZerosTopic because objects of one source file are initialised in order of
// definition, so the record is complete when it is registered.
const GraphTopicRegistration kZerosTopicRegistration{kZerosTopic};

}  // namespace kv
