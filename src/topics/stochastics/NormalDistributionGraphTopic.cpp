// What the 2D graph window asks of the topic Normal distribution (Form30).
#include <cmath>
#include <numbers>

#include "graph2d/window/GraphTopicRecord.h"
#include "topics/stochastics/GraphTopicHelpers.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kNormalDistributionTopic;

namespace {

void NormalDistributionCaption(QString& caption) {
    if (Form30) caption = QStringLiteral("Normal distribution - Density / Distribution");
}

void ReadNormalDistributionForms(ViewPresetForms& forms) {
    forms.Form30 = Form30;
}

void NormalDistributionView(ViewPresetStage stage, const ViewPresetForms& forms) {
    if (!CreationOrReset(stage) || !(forms.Form30 || GraphMode == kModeNormalDistribution)) return;
    if (!LinearScaling) SetViewRange(-20, 20, -1.2, 1.2);
    else SetViewRange(-20, 20, -2.8, 1.2);
}

void ReadNormalDistributionCurves(CurveTopics& topics) {
    if (Form30) topics.Topics.SetOpen(kNormalDistributionTopic);
}

void NormalDistributionPen(Canvas& canvas, int j, std::uint8_t&) {
    if (Form30) PenFromStyle(canvas, kStyleNormalDistribution, CurveItem(j));
}

// Curve 0 is the distribution function, the further curves the density.
void NormalDistributionValue(const void*, int j, long double x, long double& y) {
    const long double v = NormalDistValues[0], m = NormalDistValues[1];
    y = j == 0 ? CumulativeNormal(v, m, x) : NormalDensity(v, m, x);
}

// The single function keeps its value while the window is open.
CurveValueSource NormalDistributionCurveValues(const CurveTopics& topics, bool formulaList) {
    if (!topics.Topics.Open(kNormalDistributionTopic)) return {};
    return {.Value = formulaList ? NormalDistributionValue : nullptr, .HidesFormula = true};
}

void RedrawNormalDistributionSwatches() {
    if (!Form30) return;
    DrawPenPreview(*Form30->Image1, 1);
    DrawPenPreview(*Form30->Image2, 2);
}

void ReadNormalDistributionLegend(LegendTopics& topics) {
    if (!Form30) return;
    topics.Normal.Open = true;
    topics.Normal.Mean = TextOf(Form30->Ed_My_Oben);
    topics.Normal.Variance = TextOf(Form30->Ed_Sigma_Oben);
}

void ReadNormalDistributionStyles(StyleTopics& topics) {
    topics.NormalDistribution = Form30 != nullptr;
}

int NormalDistributionHelp() { return Form30 ? 1066 : 0; }

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kNormalDistributionLayout{
    &FrameLayoutItems<Form30>,
    &RunExampleWithSender<Form30, &TForm30::Beispiel21Click>, 37, u"U30", 2, {}, TopicLayoutRow(46)};
extern const GraphTopicRecord kNormalDistributionTopic{
    .Name = "Normal distribution (Form30)",
    .Places = {.Readers = 690, .Caption = 610, .CreationView = 50, .ResetView = 70, .CurvePen = 190,
               .CurveValues = 80, .Help = 470, .Layout = 210, .Example = 250},
    .Caption = NormalDistributionCaption,
    .ReadViewForms = ReadNormalDistributionForms,
    .ViewPreset = NormalDistributionView,
    .ReadCurveTopics = ReadNormalDistributionCurves,
    .CurvePen = NormalDistributionPen,
    .CurveValues = NormalDistributionCurveValues,
    .ReadLegendTopics = ReadNormalDistributionLegend,
    .ReadStyleTopics = ReadNormalDistributionStyles,
    .RedrawStyleSwatches = RedrawNormalDistributionSwatches,
    .Layout = &kNormalDistributionLayout,
    .IsColourExample = &IsOpenTopicItem<Form30, &TForm30::Beispiel21>,
    .HelpContext = NormalDistributionHelp,
    .ExampleStyleRecord = 37,
};
const GraphTopicRegistration kNormalDistributionTopicRegistration{kNormalDistributionTopic};

}  // namespace kv
