// The legend blocks of the two conic-section windows in the graph window
// (outside the graph topic modes): "Conic sections with midpoint formula"
// (gMidpointConicWindow, with a straight line or analysed at a position) and "Conic
// sections in axis-parallel position" (gAxisParallelConicWindow).
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "platform/base/NumberText.h"
#include "topics/conics/ConicLegend.h"
#include "topics/conics/ConicSectionState.h"
#include "topics/conics/MidpointConicWindow.h"
#include "topics/conics/AxisParallelConicWindow.h"

namespace kv {

// Declared ahead because the readers and the AddBlock instances name the records, while the
// records name them in turn. The extern also gives these const objects external linkage.
extern const GraphTopicRecord kMidpointConicLegendTopic;
extern const GraphTopicRecord kAxisParallelConicLegendTopic;

namespace {

// "TabSheet4" gives 4.
int PageNumber(const QTabWidget* pages) {
    // mid(8) skips the letters of TabSheet. Another page name, or a tail that is not a number,
    // gives 0, and page 0 has no equation text.
    const QString name = captions::ActivePage(pages);
    return name.startsWith(QStringLiteral("TabSheet")) ? name.mid(8).toInt() : 0;
}

// The slots of the curves the window handed over, as GraphItemList holds them.
std::array<int, 3> Slots() {
    std::array<int, 3> taken{0, 1, 2};
    // A missing or short list, or an entry that is no number from 0 to 23, leaves the default for
    // that place: a list of 5 and x gives 5, 1, 2.
    for (int i = 0; i < 3 && GraphItemList && i < GraphItemList->size(); ++i) {
        bool ok = false;
        const int slot = GraphItemList->at(i).trimmed().toInt(&ok);
        if (ok && slot >= 0 && slot < 24) taken[static_cast<std::size_t>(i)] = slot;
    }
    return taken;
}

// What both windows have alike.
template <class Window>
void ReadCommon(ConicLegendValues& v, const Window& w) {
    // The windows need no common base class for this, only members with these names. Fields that
    // just one window has are filled by its own reader after this call.
    v.Open = true;
    v.Page = PageNumber(w.PageControl1);
    v.A = w.Ed_A->Text();
    v.B = w.Ed_B->Text();
    v.Zahl = w.Ed_Zahl->Text();
    v.P1X = w.Ed_P1X->Text();
    v.Asymptotes = w.Chb_Asypmptoten->Checked();
    v.Values = w.Chb_Werte->Checked();
    v.Tangents = w.Chb_Tang->Checked();
    v.Normals = w.Chb_Norm->Checked();
    v.Subs = w.Chb_Sub->Checked();
    v.HalfA = w.Lbl_Halb_a->Caption();
    v.HalfB = w.Lbl_Halb_b->Caption();
    v.Param = w.Lbl_Param->Caption();
    v.Exz = w.Lbl_Exz->Caption();
    v.NumExz = w.Lbl_Num_Exz->Caption();
    v.Asymptote1 = w.Lbl_Asympt_1->Caption();
    v.Asymptote2 = w.Lbl_Asympt_2->Caption();
    v.Point1 = w.Lbl_Punkt1->Caption();
    v.Point2 = w.Lbl_Punkt2->Caption();
    // The count comes from Results, so the window's Values must hold at least twelve labels, with
    // Label36 first.
    for (std::size_t k = 0; k < v.Results.size(); ++k) v.Results[k] = w.Values[k]->Caption();
    v.Slots = Slots();
    v.TextBold = GraphTextBold != 0;
}

void ReadMidpointConicLegend(LegendTopics& topics) {
    // Without its window the reader puts no values, and AddBlock skips a topic that has none.
    if (!gMidpointConicWindow) return;
    const MidpointConicWindow& w = *gMidpointConicWindow;
    ConicLegendValues& v = topics.Topics.Put<ConicLegendValues>(kMidpointConicLegendTopic);
    ReadCommon(v, w);
    // Any nonzero state counts as the analysed form; 2 is set only by the axis-parallel reader.
    v.Variant = ConicSectionVariant == 0 ? 0 : 1;
    // The array order gives the orientation number: Rb_Parab3 at index 2 sets 3. With none checked
    // Parabola keeps its 0.
    const RadioButton* orientations[] = {w.Rb_Parab1, w.Rb_Parab2, w.Rb_Parab3, w.Rb_Parab4};
    for (int k = 0; k < 4; ++k)
        if (orientations[k]->Checked()) v.Parabola = k + 1;
    v.Line = w.Chb_Gerade->Checked();
    v.SlopeForm = w.Rb_Steigung->Checked();
    v.TwoPoints = w.Rb_Zweipkt->Checked();
    v.LineM = w.Ed_Ger_X->Text();
    v.LineB = w.Ed_Ger_B->Text();
    v.P1Y = w.Ed_P1Y->Text();
    v.P2X = w.Ed_P2X->Text();
    v.P2Y = w.Ed_P2Y->Text();
    v.Cut1 = w.Lbl_Schnittp_1->Caption();
    v.Cut2 = w.Lbl_Schnittp_2->Caption();
    // isVisibleTo asks only whether the label itself is hidden within its parent, so the answer
    // holds while the window is closed or another tab is in front; isVisible would be false then.
    v.Cut2Shown = w.Lbl_Schnittp_2->isVisibleTo(w.Lbl_Schnittp_2->parentWidget());
    v.AnalysisValid = ConicAnalysisValid != 0;
}

void ReadAxisParallelConicLegend(LegendTopics& topics) {
    if (!gAxisParallelConicWindow) return;
    const AxisParallelConicWindow& w = *gAxisParallelConicWindow;
    ConicLegendValues& v = topics.Topics.Put<ConicLegendValues>(kAxisParallelConicLegendTopic);
    ReadCommon(v, w);
    v.Variant = 2;
    v.C = w.Ed_C->Text();
    v.D = w.Ed_D->Text();
    if (w.Rb_Parab1->Checked()) v.Parabola = 1;
    if (w.Rb_Parab2->Checked()) v.Parabola = 2;
    v.AnalysisValid = AxisConicFlagA != 0;
}

// The record is a template argument, so each instance is a plain function that finds its own
// values without captured state.
template <const GraphTopicRecord& Record>
void AddBlock(std::vector<LegendItem>& items, const LegendTopics& topics) {
    const auto* values = topics.Topics.Find<ConicLegendValues>(Record);
    if (GraphMode == kModeNone && values) AddConicLegend(items, *values);
}

}  // namespace

extern const GraphTopicRecord kMidpointConicLegendTopic{
    .Name = "Conic sections with midpoint formula: the legend (Form104)",
    .Places = {.Readers = 475},
    .ReadLegendTopics = ReadMidpointConicLegend,
    .Legend = {.Place = 390, .Add = AddBlock<kMidpointConicLegendTopic>},
};
// Stands after the record because objects in one source file are initialised in order, so the
// record is set up before it is registered.
const GraphTopicRegistration kMidpointConicLegendTopicRegistration{kMidpointConicLegendTopic};

extern const GraphTopicRecord kAxisParallelConicLegendTopic{
    .Name = "Conic sections in axis-parallel position: the legend (Form185)",
    .Places = {.Readers = 476},
    .ReadLegendTopics = ReadAxisParallelConicLegend,
    .Legend = {.Place = 395, .Add = AddBlock<kAxisParallelConicLegendTopic>},
};
const GraphTopicRegistration kAxisParallelConicLegendTopicRegistration{kAxisParallelConicLegendTopic};

}  // namespace kv
