// What the 2D graph window asks of the topic Hypergeometric distribution (Form29).
#include <cmath>
#include <numbers>

#include "graph2d/window/GraphTopicRecord.h"
#include "topics/stochastics/GraphTopicHelpers.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kHypergeometricTopic;

namespace {

void HypergeometricCaption(QString& caption) {
    if (Form29)
        caption = ShowDensity ? QStringLiteral("Hypergeometric distribution - Density ")
                              : QStringLiteral("Hypergeometric distribution - Distribution");
}

void ReadHypergeometricForms(ViewPresetForms& forms) {
    forms.Form29 = Form29;
}

void HypergeometricView(ViewPresetStage stage, const ViewPresetForms& forms) {
    if (CreationOrReset(stage) && (forms.Form29 || GraphMode == kModeHypergeometricDistribution))
        DistributionRange();
}

void ReadHypergeometricCurves(CurveTopics& topics) {
    ReadDistributionBars(topics, kHypergeometricTopic, Form29, HypergeometricGraph, HypergeometricBarShift, 29, 36);
}

void ReadHypergeometricWindow(WindowTopics& topics) {
    if (Form29) topics.DistributionOpen = true;
}

void ReadHypergeometricLegend(LegendTopics& topics) {
    if (!Form29) return;
    auto& h = topics.Distributions.Hypergeometric;
    h.Open = true;
    h.Population = TextOf(Form29->Ed_Anz);
    h.Defective = TextOf(Form29->Ed_d);
    h.Sample = TextOf(Form29->Ed_n);
}

void ReadHypergeometricStyles(StyleTopics& topics) {
    topics.Hypergeometric = Form29 != nullptr;
}

int HypergeometricHelp() { return Form29 ? 1022 : 0; }

FigureStep HypergeometricFigure(FigureCanvas& canvas, const CurveTopics& topics, int) {
    return DistributionGraphFigure(canvas, topics, kHypergeometricTopic);
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kHypergeometricLayout{
    &FrameLayoutItems<Form29>,
    &RunExampleWithItem<Form29, &DistributionWindow::Beispiell11Click, &DistributionWindow::BeispielDichte1>,
    36, u"U29", 1, {{{u"Fill", 29}}}, TopicLayoutRow(45)};
extern const GraphTopicRecord kHypergeometricTopic{
    .Name = "Hypergeometric distribution (Form29)",
    .Places = {.Readers = 620, .Caption = 590, .CreationView = 30, .ResetView = 50, .Help = 220, .Layout = 200,
               .Example = 210},
    .Caption = HypergeometricCaption,
    .ReadViewForms = ReadHypergeometricForms,
    .ViewPreset = HypergeometricView,
    .ReadCurveTopics = ReadHypergeometricCurves,
    .ReadWindowTopics = ReadHypergeometricWindow,
    .ReadLegendTopics = ReadHypergeometricLegend,
    .ReadStyleTopics = ReadHypergeometricStyles,
    .Layout = &kHypergeometricLayout,
    .IsColourExample = &IsOpenTopicItem<Form29, &DistributionWindow::Beispiell11, &DistributionWindow::Beispiel21>,
    .HelpContext = HypergeometricHelp,
    .ExampleStyleRecord = 36,
    .Figure = {130, HypergeometricFigure},
};
const GraphTopicRegistration kHypergeometricTopicRegistration{kHypergeometricTopic};

}  // namespace kv
