// What the 2D graph window asks of the topic Hypothesis test (Form220).
#include <cmath>
#include <numbers>

#include "graph2d/window/GraphTopicRecord.h"
#include "topics/stochastics/GraphTopicHelpers.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kHypothesisTestTopic;

namespace {

void HypothesisTestCaption(QString& caption) {
    if (Form220)
        caption = HypothesisTestGraph ? QStringLiteral("Binomial distribution - Hypothesis test - Error 2. kind")
                                      : QStringLiteral("Binomial distribution - Hypothesis test ");
}

void ReadHypothesisTestForms(ViewPresetForms& forms) {
    forms.Form220 = Form220;
}

void HypothesisTestView(ViewPresetStage stage, const ViewPresetForms& forms) {
    if (CreationOrReset(stage) && forms.Form220) DistributionRange();
}

HypothesisSide TestSide(const TForm220& form) {
    if (form.Rb_Links && form.Rb_Links->Checked()) return HypothesisSide::Left;
    if (form.Rb_Rechts && form.Rb_Rechts->Checked()) return HypothesisSide::Right;
    return HypothesisSide::Both;
}

// The hypothesis test: its bars or, on the second page, the error of the
// second kind; the binomial window's graph has precedence. The graph of the
// second kind of error sits below a heading.
void ReadHypothesisTestCurves(CurveTopics& topics) {
    if (Form220 && HypothesisTestGraph) topics.PlotTopShift = 35;
    if (!Form220 || (GraphMode == kModeNone && BinomialGraph)) return;
    const TForm220& form = *Form220;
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
    if (form.ProbabilityList) g.Values = *form.ProbabilityList;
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
    topics.HypothesisTestOpen = Form220 != nullptr;
}

QString CaptionOf(const Label* label) {
    return label ? label->Caption() : QString();
}

void ReadHypothesisTestLegend(LegendTopics& topics) {
    if (!Form220) return;
    const TForm220& form = *Form220;
    HypothesisTestLegendValues& t = topics.HypothesisTest;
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

void ReadHypothesisTestStyles(StyleTopics& topics) {
    topics.HypothesisTest = Form220 != nullptr;
}

int HypothesisTestHelp() { return Form220 ? 1085 : 0; }

FigureStep HypothesisTestFigure(FigureCanvas& canvas, const CurveTopics& topics, int) {
    return DistributionGraphFigure(canvas, topics, kHypothesisTestTopic);
}

}  // namespace

extern const GraphTopicRecord kHypothesisTestTopic{
    .Name = "Hypothesis test (Form220)",
    .Places = {.Readers = 640, .Caption = 600, .CreationView = 40, .ResetView = 60, .Help = 540},
    .Caption = HypothesisTestCaption,
    .ReadViewForms = ReadHypothesisTestForms,
    .ViewPreset = HypothesisTestView,
    .ReadCurveTopics = ReadHypothesisTestCurves,
    .ReadWindowTopics = ReadHypothesisTestWindow,
    .ReadLegendTopics = ReadHypothesisTestLegend,
    .ReadStyleTopics = ReadHypothesisTestStyles,
    .HelpContext = HypothesisTestHelp,
    .Figure = {140, HypothesisTestFigure},
};
const GraphTopicRegistration kHypothesisTestTopicRegistration{kHypothesisTestTopic};

}  // namespace kv
