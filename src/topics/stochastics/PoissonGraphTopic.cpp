// What the 2D graph window asks of the topic Poisson distribution (Form28).
#include <cmath>
#include <numbers>

#include "graph2d/window/GraphTopicRecord.h"
#include "topics/stochastics/GraphTopicHelpers.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kPoissonTopic;

namespace {

void PoissonCaption(QString& caption) {
    if (Form28)
        caption = ShowDensity ? QStringLiteral("Poisson distribution - Density")
                              : QStringLiteral("Poisson distribution - Distribution ");
}

void ReadPoissonForms(ViewPresetForms& forms) {
    forms.Form28 = Form28;
}

void PoissonView(ViewPresetStage stage, const ViewPresetForms& forms) {
    if (CreationOrReset(stage) && (forms.Form28 || GraphMode == kModePoissonDistribution)) DistributionRange();
}

void ReadPoissonCurves(CurveTopics& topics) {
    ReadDistributionBars(topics, kPoissonTopic, Form28, PoissonGraph, PoissonBarShift, 28, 35);
}

void ReadPoissonWindow(WindowTopics& topics) {
    if (Form28) topics.DistributionOpen = true;
}

void ReadPoissonLegend(LegendTopics& topics) {
    if (!Form28) return;
    auto& p = topics.Distributions.Poisson;
    p.Open = true;
    p.Mean = TextOf(Form28->Ed_my);
    p.X = TextOf(Form28->Ed_x);
}

void ReadPoissonStyles(StyleTopics& topics) {
    topics.Poisson = Form28 != nullptr;
}

int PoissonHelp() { return Form28 ? 1021 : 0; }

FigureStep PoissonFigure(FigureCanvas& canvas, const CurveTopics& topics, int) {
    return DistributionGraphFigure(canvas, topics, kPoissonTopic);
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kPoissonLayout{
    &FrameLayoutItems<Form28>,
    &RunExampleWithItem<Form28, &DistributionWindow::Beispiell11Click, &DistributionWindow::BeispielDichte1>,
    35, u"U28", 1, {{{u"Fill", 28}}}, TopicLayoutRow(44)};
extern const GraphTopicRecord kPoissonTopic{
    .Name = "Poisson distribution (Form28)",
    .Places = {.Readers = 700, .Caption = 580, .CreationView = 20, .ResetView = 40, .Help = 210, .Layout = 190,
               .Example = 200},
    .Caption = PoissonCaption,
    .ReadViewForms = ReadPoissonForms,
    .ViewPreset = PoissonView,
    .ReadCurveTopics = ReadPoissonCurves,
    .ReadWindowTopics = ReadPoissonWindow,
    .ReadLegendTopics = ReadPoissonLegend,
    .ReadStyleTopics = ReadPoissonStyles,
    .Layout = &kPoissonLayout,
    .IsColourExample = &IsOpenTopicItem<Form28, &DistributionWindow::Beispiell11, &DistributionWindow::Beispiel21>,
    .HelpContext = PoissonHelp,
    .ExampleStyleRecord = 35,
    .Figure = {150, PoissonFigure},
};
const GraphTopicRegistration kPoissonTopicRegistration{kPoissonTopic};

}  // namespace kv
