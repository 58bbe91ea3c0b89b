// What the 2D graph window asks of the topic Arithmetic and geometric series (gNumberSeriesWindow).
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
#include "topics/numbers/NumberSeriesWindow.h"

namespace kv {

using namespace captions;

namespace {

// The equation comes from the window's label and is empty when there is no label. With neither
// radio button checked, the caption stays as it was passed in.
void SeriesCaption(QString& caption) {
    if (!gNumberSeriesWindow) return;
    const QString equation = gNumberSeriesWindow->Lbl_Gleichung ? Trim(gNumberSeriesWindow->Lbl_Gleichung->Caption()) : QString();
    if (Checked(gNumberSeriesWindow->Rb_1)) caption = QStringLiteral("Arithmetic series    a(K) = ") + equation;
    // A second plain `if`, not an `else`: the geometric title needs its own button to be checked.
    if (Checked(gNumberSeriesWindow->Rb_2)) caption = QStringLiteral("Geometric series    a(K) = ") + equation;
}

// Context 0 stands for a closed window; both kinds of series share one help context.
int SeriesHelp() { return gNumberSeriesWindow ? 1082 : 0; }

// The colour slot of the current curve: the number in line 0 of the item list.
int ItemSlot() {
    // The anonymous namespace gives this function internal linkage, so it does not clash with the
    // function of the same name in the sequences topic. The two have the same body, and a change
    // to the slot rule has to be made in both.
    const int slot = GraphItemList && !GraphItemList->isEmpty() ? StrToIntDef(GraphItemList->at(0), 0) : 0;
    // The upper limit is exclusive: 23 is the last slot accepted, and 24 becomes 0.
    return slot >= 0 && slot < 24 ? slot : 0;
}

// The legend's texts, read from the window.
struct SeriesLegendValues {
    bool Geometric = false;
    QString Formula, A1, An, N, Step, Sum;
    int Slot = 0;
};

}  // namespace

// Declared ahead of its definition because the handlers use the record as their key and the record
// in turn points to the handlers.
extern const GraphTopicRecord kSeriesTopic;

namespace {

// Stores the figure that SeriesPointsStep draws. With the window closed no figure is stored, and
// the step passes control on.
void ReadSeriesCurves(CurveTopics& topics) {
    if (!gNumberSeriesWindow) return;
    SequencePointsFigure& f = topics.Topics.Put<SequencePointsFigure>(kSeriesTopic);
    f.Open = true;
    // A null list is skipped and leaves the figure's list empty, so the step then draws no points
    // but still finishes the figure.
    if (SeriesIndexList) f.Indices = *SeriesIndexList;
    if (SeriesValueList) f.Values = *SeriesValueList;
    f.Filled = gNumberSeriesWindow->Chb_Fuell && gNumberSeriesWindow->Chb_Fuell->Checked();
    f.Colour = GraphStyles[kStyleSeries].Colors[ItemSlot()];
    // Large terms are kept, unlike in the sequences topic. A term of 131072, for example, is left
    // out only if it lies outside the current view.
    f.SkipLarge = false;
    // With Strip false the painter returns before it reads the two band values, so they are left
    // at their defaults.
    f.Strip = false;
}

// The terms are drawn as points instead of any curve.
FigureStep SeriesPointsStep(FigureCanvas& canvas, const CurveTopics& topics, int) {
    // The key is this topic's record; a figure stored by the sequences topic is not found here and
    // has its own step.
    const SequencePointsFigure* f = topics.Topics.Find<SequencePointsFigure>(kSeriesTopic);
    if (!f || !f->Open) return FigureStep::Continue;
    PaintSequencePoints(canvas.Curves(), *f);
    // Must follow the painting and precede Finish, because the points are drawn on one of these
    // canvases.
    canvas.EndPaintBoxCanvases();
    return FigureStep::Finish;
}

void ReadSeriesLegend(LegendTopics& topics) {
    if (!gNumberSeriesWindow) return;
    SeriesLegendValues& v = topics.Topics.Put<SeriesLegendValues>(kSeriesTopic);
    // The second radio button alone decides. If it is not checked, the arithmetic fields are read,
    // even when the first button is not checked either.
    v.Geometric = Checked(gNumberSeriesWindow->Rb_2);
    v.Formula = gNumberSeriesWindow->Lbl_Gleichung ? Trim(gNumberSeriesWindow->Lbl_Gleichung->Caption()) : QString();
    // The window has a separate set of edit fields for each kind of series. All five texts are
    // chosen by the same flag, so the legend cannot mix the two sets.
    v.A1 = T(v.Geometric ? gNumberSeriesWindow->Ed_A1_Geom : gNumberSeriesWindow->Ed_A1);
    v.An = T(v.Geometric ? gNumberSeriesWindow->Ed_An_Geom : gNumberSeriesWindow->Ed_An);
    v.N = T(v.Geometric ? gNumberSeriesWindow->Ed_N_Geom : gNumberSeriesWindow->Ed_n);
    v.Step = T(v.Geometric ? gNumberSeriesWindow->Ed_Q : gNumberSeriesWindow->Ed_d);
    v.Sum = T(v.Geometric ? gNumberSeriesWindow->Ed_Sn_Geom : gNumberSeriesWindow->Ed_Sn);
    v.Slot = ItemSlot();
}

// The series legend keys its points with the sequences' style record.
void AddSeriesLegend(std::vector<LegendItem>& items, const LegendTopics& topics) {
    const SeriesLegendValues* v = topics.Topics.Find<SeriesLegendValues>(kSeriesTopic);
    // Nothing was stored if the window was closed when the legend was read, and then no items are
    // added.
    if (!v) return;
    const TColor colour = GraphStyles[kStyleSequences].Colors[v->Slot];
    items.push_back(LegendItem{.Line = 0, .Text = QStringLiteral("a(k) = ") + v->Formula, .Record = kStyleSequences,
                               .Slot = v->Slot, .TextX = 65, .Key = LegendKey::Ellipse, .Box = {52, 15, 58, 21},
                               .Fill = colour});
    // Both kinds give five lines, so each quantity keeps its line number. Only the label of the
    // fourth changes, between "Quotient : " and "Difference : ".
    const QStringList lines{QStringLiteral("Term a(1) =") + v->A1, QStringLiteral("Term a(n) =") + v->An,
                            QStringLiteral("Count n = ") + v->N,
                            (v->Geometric ? QStringLiteral("Quotient : ") : QStringLiteral("Difference : ")) + v->Step,
                            QStringLiteral("Sum s(n) : ") + v->Sum};
    for (int i = 0; i < lines.size(); ++i) items.push_back(LegendItem{.Line = i + 1, .Text = lines[i], .TextX = 65});
}

void ReadSeriesStyles(StyleTopics& topics) {
    // This mark is read by SeriesListLayout below and also by the caption rule of the sequences
    // topic, which names the points for both topics.
    if (gNumberSeriesWindow) topics.Topics.SetOpen(kSeriesTopic);
}

// The points are drawn without line types; the sequences' record names them.
void SeriesListLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    // Without this test the line type parts would be hidden for other topics that share the
    // dialog.
    if (!t.Topics.Open(kSeriesTopic)) return;
    dialog.ShowPart(ScalingDialogLayout::Part::LineTypeList, false);
    dialog.ShowPart(ScalingDialogLayout::Part::LineTypeCaption, false);
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kSeriesLayout{&FrameLayoutItems<gNumberSeriesWindow>,
                                         &RunExampleWithSender<gNumberSeriesWindow, &NumberSeriesWindow::Beispiel2graphisch1Click>,
                                         kStyleSeries,
                                         u"U222",
                                         1,
                                         {},
                                         TopicLayoutRow(15)};

// Ties the handlers above to the graph window. The scaling part has no LineCaptions entry because
// the rule registered by the sequences topic also covers this one. The style record kStyleSeries
// and the section name U222 are repeated in the layout above and have to be changed together.
extern const GraphTopicRecord kSeriesTopic{
    .Name = "Series (Form222)",
    .Places = {.Readers = 590, .Caption = 140, .Help = 510, .Layout = 281, .Example = 281},
    .Caption = SeriesCaption,
    .ReadCurveTopics = ReadSeriesCurves,
    .ReadLegendTopics = ReadSeriesLegend,
    .Legend = {.Place = 234, .Add = AddSeriesLegend},
    .ReadStyleTopics = ReadSeriesStyles,
    .Layout = &kSeriesLayout,
    .IsColourExample = &IsOpenTopicItem<gNumberSeriesWindow, &NumberSeriesWindow::Beispiel1graphisch1, &NumberSeriesWindow::Beispiel2graphisch1>,
    .HelpContext = SeriesHelp,
    .ExampleStyleRecord = kStyleSeries,
    .StyleSection = {.Place = 180, .Section = "U222", .SlotCount = 1},
    .Scaling = {.ListLayout = {40, SeriesListLayout}},
    .Figure = {18, SeriesPointsStep},
};
// Has to stay below the record, since objects in one source are initialised in the order of their
// definitions.
const GraphTopicRegistration kSeriesTopicRegistration{kSeriesTopic};

}  // namespace kv
