// What the 2D graph window asks of the topic Hypothesis test (gHypothesisTestWindow).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendPainter.h"
#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ViewPresetForms.h"
#include "topics/stochastics/DistributionLegends.h"
#include "platform/gfx/Bitmap.h"
#include "topics/stochastics/GraphTopicHelpers.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kHypothesisTestTopic;

namespace {

void HypothesisTestCaption(QString& caption) {
    if (gHypothesisTestWindow)
        caption = HypothesisTestGraph ? QStringLiteral("Binomial distribution - Hypothesis test - Error 2. kind")
                                      : QStringLiteral("Binomial distribution - Hypothesis test ");
}

void ReadHypothesisTestForms(ViewPresetForms& forms) {
    if (gHypothesisTestWindow) forms.Topics.SetOpen(kHypothesisTestTopic);
}

void HypothesisTestView(ViewPresetStage stage, const ViewPresetForms& forms) {
    if (CreationOrReset(stage) && forms.Topics.Open(kHypothesisTestTopic)) DistributionRange();
}

HypothesisSide TestSide(const HypothesisTestWindow& form) {
    if (form.Rb_Links && form.Rb_Links->Checked()) return HypothesisSide::Left;
    if (form.Rb_Rechts && form.Rb_Rechts->Checked()) return HypothesisSide::Right;
    return HypothesisSide::Both;
}

// The hypothesis test: its bars or, on the second page, the error of the
// second kind; the binomial window's graph has precedence. The graph of the
// second kind of error sits below a heading.
void ReadHypothesisTestCurves(CurveTopics& topics) {
    if (gHypothesisTestWindow && HypothesisTestGraph) topics.PlotTopShift = 35;
    if (!gHypothesisTestWindow || (GraphMode == kModeNone && BinomialGraph)) return;
    const HypothesisTestWindow& form = *gHypothesisTestWindow;
    DistributionGraph& g = topics.Topics.Put<DistributionGraph>(kHypothesisTestTopic);
    g.Hypothesis = true;
    g.Side = TestSide(form);
    if (HypothesisTestGraph) {
        g.Kind = DistributionGraphKind::OperatingCharacteristic;
        g.SampleSize = form.Ed_n ? static_cast<std::uint8_t>(StrToIntDef(Trim(form.Ed_n->Text()), 0)) : 0;
        g.P0 = form.Ed_p ? StrToFloatDef(Trim(form.Ed_p->Text()), 0) : 0;
        g.From = form.Lbl_Von ? StrToIntDef(Trim(form.Lbl_Von->Caption()), 0) : 0;
        g.To = form.Lbl_Bis ? StrToIntDef(Trim(form.Lbl_Bis->Caption()), 0) : 0;
        return;
    }
    if (ShowDensity) {
        g.Kind = DistributionGraphKind::Nothing;
        return;
    }
    g.Kind = DistributionGraphKind::Bars;
    if (form.DensityList) g.Values = *form.DensityList;
    g.Bars = form.Chb_Balken && form.Chb_Balken->Checked();
    g.Text = form.Chb_Text && form.Chb_Text->Checked();
    g.Contour = form.Chb_Linie && form.Chb_Linie->Checked();
    g.Shift = HypothesisBarShift;
    g.RangeLow = HypothesisRangeLow;
    g.RangeHigh = HypothesisRangeHigh;
    g.Fill = FillColours[33];
    g.OutsideFill = FillColours[34];
    const TopicGraphStyle& style = GraphStyles[kStyleHypothesisTest];
    g.ContourColour = style.Colors[0];
    g.ContourStyle = style.Styles[0];
    g.ContourWidth = style.Bold[0] ? 2 : 1;
}

void ReadHypothesisTestWindow(WindowTopics& topics) {
    if (gHypothesisTestWindow) topics.OwnGraphFrame = true;
}

QString CaptionOf(const Label* label) {
    return label ? label->Caption() : QString();
}

void ReadHypothesisTestLegend(LegendTopics& topics) {
    if (!gHypothesisTestWindow) return;
    const HypothesisTestWindow& form = *gHypothesisTestWindow;
    topics.Topics.SetOpen(kHypothesisTestTopic);
    HypothesisTestLegendValues& t = topics.Topics.Put<HypothesisTestLegendValues>(kHypothesisTestTopic);
    t.Open = true;
    t.SecondPage = ActivePage(form.PageControl1) == QStringLiteral("TabSheet2");
    if (form.Rb_Links && form.Rb_Links->Checked()) t.Kind = 1;
    else if (form.Rb_Rechts && form.Rb_Rechts->Checked()) t.Kind = 2;
    else if (form.Rb_Beide && form.Rb_Beide->Checked()) t.Kind = 3;
    t.Sample = TextOf(form.Ed_n);
    t.Count = TextOf(form.Ed_x);
    t.P = TextOf(form.Ed_p);
    t.Significance = TextOf(form.Ed_Signifikanz);
    t.Risk = CaptionOf(form.Lbl_Risiko);
}

void AddHypothesisTestLegendBlock(std::vector<LegendItem>& items, const LegendTopics& topics) {
    AddHypothesisTestLegend(items, topics.Topics.Get<HypothesisTestLegendValues>(kHypothesisTestTopic));
}

int HypothesisTestHelp() { return gHypothesisTestWindow ? 1085 : 0; }

// The legend over the plot box, as the redraw of the layers puts it there:
// drawn on a white layer of the graph's size and combined with a bitwise
// AND from 45 pixels left of the plot box.
void LegendOverPlotBox(Canvas& plot) {
    Bitmap layer(std::max(1, PaintBoxWidth), std::max(1, PaintBoxHeight));
    PaintLegend(layer.Canvas());
    layer.Canvas().End();
    BitBlt(plot, -45, 0, layer.Width(), layer.Height(), layer.Canvas(), 0, 0, RasterOp::SrcAnd);
}

// The bars of the first page end as the other distributions do. The curve of
// the error of the second kind ends with the capture of the picture alone:
// the redraw of the layers that follows the bars would show the picture
// again where the bars' picture stands, 35 pixels higher than this graph's,
// over the curve and its heading. Its legend is drawn with the curve.
FigureStep HypothesisTestFigure(FigureCanvas& canvas, const CurveTopics& topics, int) {
    const DistributionGraph* g = topics.Topics.Find<DistributionGraph>(kHypothesisTestTopic);
    if (!g || g->Kind != DistributionGraphKind::OperatingCharacteristic)
        return DistributionGraphFigure(canvas, topics, kHypothesisTestTopic);
    PaintDistributionGraph(canvas.Curves(), canvas.GraphArea(), *g);
    if (GraphShowText) LegendOverPlotBox(canvas.Curves());
    canvas.EndPaintBoxCanvases();
    return FigureStep::Capture;
}

}  // namespace

extern const GraphTopicRecord kHypothesisTestTopic;

namespace {

void ReadHypothesisTestStyles(StyleTopics& topics) {
    if (gHypothesisTestWindow) topics.Topics.SetOpen(kHypothesisTestTopic);
}

constexpr StyleFillKey kHypothesisTestFills[] = {{"Fill1", 33}, {"Fill2", 34}};

// The bars take the brush in the place of the lines, with the fill of the
// rejection region beside it (the "Contour" switch counts as unchecked until
// the window has it).
void HypothesisTestLayout(ScalingDialogLayout& dialog, const StyleTopics& t, bool) {
    if (!t.Topics.Open(kHypothesisTestTopic)) return;
    dialog.BrushAtTop();
    dialog.ShowPart(ScalingDialogLayout::Part::FillButton, true);
    dialog.ShowObjectSlot(33);
    dialog.ShowFillSlot(34);
}

void HypothesisTestBrushChosen(const StyleTopics& t, bool, std::int32_t colour) {
    if (t.Topics.Open(kHypothesisTestTopic)) FillColours[33] = colour;
}

void HypothesisTestFillChosen(const StyleTopics& t, std::int32_t colour) {
    if (t.Topics.Open(kHypothesisTestTopic)) FillColours[34] = colour;
}

}  // namespace

// Its graph layouts: the items of its window, whose layouts show the left-sided
// test of the first kind graphically, its style record, Col.ini section and
// the two fills reloaded from it, and the values of the four layouts.
constexpr GraphLayoutTopic kHypothesisTestLayout{
    &FrameLayoutItems<gHypothesisTestWindow>,
    &RunExampleWithItem<gHypothesisTestWindow, &HypothesisTestWindow::Beispiel1Click, &HypothesisTestWindow::Beispiel4>,
    kStyleHypothesisTest, u"U220", 1, {{{u"Fill1", 33}, {u"Fill2", 34}}}, TopicLayoutRow(49)};
extern const GraphTopicRecord kHypothesisTestTopic{
    .Name = "Hypothesis test (Form220)",
    .Places = {.Readers = 640, .Caption = 600, .CreationView = 40, .ResetView = 60, .Help = 540, .Layout = 225},
    .Caption = HypothesisTestCaption,
    .ReadViewForms = ReadHypothesisTestForms,
    .ViewPreset = HypothesisTestView,
    .ReadCurveTopics = ReadHypothesisTestCurves,
    .ReadWindowTopics = ReadHypothesisTestWindow,
    .ReadLegendTopics = ReadHypothesisTestLegend,
    .Legend = {.Place = 320, .Add = AddHypothesisTestLegendBlock},
    .ReadStyleTopics = ReadHypothesisTestStyles,
    .Layout = &kHypothesisTestLayout,
    .HelpContext = HypothesisTestHelp,
    .StyleSection = {.Place = 490, .Section = "U220", .SlotCount = 1, .Fills = kHypothesisTestFills},
    .Scaling = {.Layout = {140, HypothesisTestLayout}, .ObjectBrushChosen = HypothesisTestBrushChosen,
                .FillBrushChosen = HypothesisTestFillChosen},
    .Figure = {140, HypothesisTestFigure},
};
const GraphTopicRegistration kHypothesisTestTopicRegistration{kHypothesisTestTopic};

}  // namespace kv
