// What the 2D graph window asks of the topic Sequences of numbers (gNumberSequencesWindow).
#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendPainter.h"
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "topics/numbers/SequencePoints.h"
#include "topics/numbers/NumberSequencesWindow.h"

namespace kv {

using namespace captions;

namespace {

// Without the window the caption keeps the text it came with, so this topic does not overwrite
// another one's caption.
void SequencesCaption(QString& caption) {
    if (!gNumberSequencesWindow) return;
    caption = (RecursiveSequenceMode ? QStringLiteral("Recursive sequences of numbers   a(K) = ")
                                     : QStringLiteral("Sequences of numbers     a(K) = ")) +
              T(gNumberSequencesWindow->Ed_Formel);
}

int SequencesHelp() { return gNumberSequencesWindow ? (RecursiveSequenceMode ? 30005 : 1008) : 0; }

// The colour slot of the current curve: the number in line 0 of the item list.
int ItemSlot() {
    // A null or empty list, or a first line that is not an integer, gives slot 0.
    const int slot = GraphItemList && !GraphItemList->isEmpty() ? StrToIntDef(GraphItemList->at(0), 0) : 0;
    // The result indexes the colour table, so anything outside 0 to 23 falls back to 0: "5" gives
    // 5, while "24" and "-1" give 0.
    return slot >= 0 && slot < 24 ? slot : 0;
}

// The legend's texts, read from the window.
struct SequenceLegendValues {
    bool Recursive = false;
    QString Formula, StartValue, FirstTerm, Eta, Limit;
    int Slot = 0;
};

}  // namespace

// The handlers below use the address or identity of this record as the key for their stored data,
// while the record itself, defined at the end, names the handlers. This declaration breaks the
// circle, and `extern` gives the const object the external linkage other sources need.
extern const GraphTopicRecord kSequencesTopic;
// Defined with the series topic; needed here because SequencesLineCaptions answers for both
// topics.
extern const GraphTopicRecord kSeriesTopic;

namespace {

// Collects what the drawing step needs into a figure stored under this topic's key. Without the
// window nothing is stored, and SequencePointsStep then finds no figure and lets the other steps
// run.
void ReadSequencesCurves(CurveTopics& topics) {
    if (!gNumberSequencesWindow) return;
    // The series topic stores the same struct type, so the key alone keeps the two figures apart.
    SequencePointsFigure& f = topics.Topics.Put<SequencePointsFigure>(kSequencesTopic);
    f.Open = true;
    // A missing list leaves the figure's list empty. The figure is still open, so the drawing step
    // finishes the figure even with no points to show.
    if (SequenceIndexList) f.Indices = *SequenceIndexList;
    if (SequenceValueList) f.Values = *SequenceValueList;
    // Without the check box the points are drawn hollow, although the struct's default is filled.
    f.Filled = gNumberSequencesWindow->Chb_Fuell && gNumberSequencesWindow->Chb_Fuell->Checked();
    f.Colour = GraphStyles[kStyleSequences].Colors[ItemSlot()];
    f.SkipLarge = true;
    // The strip is drawn only when the calculation flag is set; the two band values are copied
    // either way and ignored by the painter when Strip is false.
    f.Strip = SequenceComputed != 0;
    f.BandHigh = SequenceBandHigh;
    f.BandLow = SequenceBandLow;
}

// The terms are drawn as points instead of any curve.
FigureStep SequencePointsStep(FigureCanvas& canvas, const CurveTopics& topics, int) {
    // Find gives null when ReadSequencesCurves stored nothing, which is the case when the window
    // is closed.
    const SequencePointsFigure* f = topics.Topics.Find<SequencePointsFigure>(kSequencesTopic);
    if (!f || !f->Open) return FigureStep::Continue;
    PaintSequencePoints(canvas.Curves(), *f);
    // The paint box canvases are ended before Finish is returned, as this step is the one that
    // completes the figure.
    canvas.EndPaintBoxCanvases();
    return FigureStep::Finish;
}

void ReadSequencesLegend(LegendTopics& topics) {
    if (!gNumberSequencesWindow) return;
    SequenceLegendValues& v = topics.Topics.Put<SequenceLegendValues>(kSequencesTopic);
    v.Recursive = RecursiveSequenceMode != 0;
    v.Formula = T(gNumberSequencesWindow->Ed_Formel);
    v.StartValue = T(gNumberSequencesWindow->Ed_A1);
    v.FirstTerm = T(gNumberSequencesWindow->Ed_Start);
    v.Eta = T(gNumberSequencesWindow->Ed_Eta);
    // The limit is read from a label rather than an edit field; a missing label gives an empty
    // text.
    v.Limit = gNumberSequencesWindow->Lbl_Lim ? Trim(gNumberSequencesWindow->Lbl_Lim->Caption()) : QString();
    v.Slot = ItemSlot();
}

void AddSequencesLegend(std::vector<LegendItem>& items, const LegendTopics& topics) {
    const SequenceLegendValues* v = topics.Topics.Find<SequenceLegendValues>(kSequencesTopic);
    if (!v) return;
    // The slot was already limited to 0 to 23 by ItemSlot when the legend was read.
    const TColor colour = GraphStyles[kStyleSequences].Colors[v->Slot];
    items.push_back(LegendItem{.Line = 0, .Text = QStringLiteral("a(k) = ") + v->Formula, .Record = kStyleSequences,
                               .Slot = v->Slot, .TextX = 65, .Key = LegendKey::Ellipse, .Box = {52, 15, 58, 21},
                               .Fill = colour});
    QStringList lines;
    // The start value exists only for a recursive sequence, so the legend has four lines below the
    // formula in that mode and three otherwise.
    if (v->Recursive) lines << QStringLiteral("A(K-1) =") + v->StartValue;
    lines << QStringLiteral("1.Term =") + v->FirstTerm << QStringLiteral("Eta = ") + v->Eta
          << QStringLiteral("lim a   = ") + v->Limit;
    for (int i = 0; i < lines.size(); ++i) items.push_back(LegendItem{.Line = i + 1, .Text = lines[i], .TextX = 65});
    // The index of "lim a", four pixels below the line's text.
    items.push_back(LegendItem{.Line = static_cast<int>(lines.size()), .Text = QStringLiteral("k"), .TextX = 89,
                               .TextDY = 4});
}

void ReadSequencesStyles(StyleTopics& topics) {
    // Only marks the topic as open. The layout and caption rules below test this mark instead of
    // the window.
    if (gNumberSequencesWindow) topics.Topics.SetOpen(kSequencesTopic);
}

// The points are drawn without line types.
void SequencesListLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    // The rule must leave the dialog alone unless its own topic is open, since other topics use
    // the same dialog.
    if (!t.Topics.Open(kSequencesTopic)) return;
    dialog.ShowPart(ScalingDialogLayout::Part::LineTypeList, false);
    dialog.ShowPart(ScalingDialogLayout::Part::LineTypeCaption, false);
}

// The terms of a sequence or a series are points.
void SequencesLineCaptions(const StyleTopics& t, bool, int, int, QStringList& captions) {
    // Serves the series topic too, whose record registers no caption rule of its own. Removing
    // this one would take the "Points " caption from both.
    if (t.Topics.Open(kSequencesTopic) || t.Topics.Open(kSeriesTopic)) PutCaption(captions, QStringLiteral("Points "));
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kSequencesLayout{&FrameLayoutItems<gNumberSequencesWindow>,
                                            &RunExampleWithSender<gNumberSequencesWindow, &NumberSequencesWindow::Beispiel2graphisch1Click>,
                                            kStyleSequences,
                                            u"U124",
                                            1,
                                            {},
                                            TopicLayoutRow(14)};

// Ties the handlers above to the graph window. Designated initialisers must follow the order in
// which the members are declared. The style record kStyleSequences and the section name U124 also
// stand in the layout above, so a change to one has to be made in both places.
extern const GraphTopicRecord kSequencesTopic{
    .Name = "Sequences of numbers (Form124)",
    .Places = {.Readers = 580, .Caption = 130, .Help = 80, .Layout = 280, .Example = 280},
    .Caption = SequencesCaption,
    .ReadCurveTopics = ReadSequencesCurves,
    .ReadLegendTopics = ReadSequencesLegend,
    .Legend = {.Place = 233, .Add = AddSequencesLegend},
    .ReadStyleTopics = ReadSequencesStyles,
    .Layout = &kSequencesLayout,
    .IsColourExample = &IsOpenTopicItem<gNumberSequencesWindow, &NumberSequencesWindow::Beispiel1graphisch1, &NumberSequencesWindow::Beispiel2graphisch1>,
    .HelpContext = SequencesHelp,
    .ExampleStyleRecord = kStyleSequences,
    .StyleSection = {.Place = 170, .Section = "U124", .SlotCount = 1},
    .Scaling = {.ListLayout = {20, SequencesListLayout}, .LineCaptions = {240, SequencesLineCaptions}},
    .Figure = {17, SequencePointsStep},
};
// Objects in one source are initialised from top to bottom, so the registration must stay below
// the record it takes.
const GraphTopicRegistration kSequencesTopicRegistration{kSequencesTopic};

}  // namespace kv
