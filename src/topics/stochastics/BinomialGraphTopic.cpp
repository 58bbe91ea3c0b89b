// What the 2D graph window asks of the topic Binomial distribution (Form26).
#include <cmath>
#include <numbers>

#include "graph2d/window/GraphTopicRecord.h"
#include "topics/stochastics/GraphTopicHelpers.h"

namespace kv {

using namespace captions;

extern const GraphTopicRecord kBinomialTopic;

namespace {

void BinomialCaption(QString& caption) {
    if (Form26)
        caption = ShowDensity ? QStringLiteral("Binomial distribution - Density ")
                              : QStringLiteral("Binomial distribution - Distribution ");
}

void ReadBinomialForms(ViewPresetForms& forms) {
    forms.Form26 = Form26;
}

void BinomialView(ViewPresetStage stage, const ViewPresetForms& forms) {
    if (CreationOrReset(stage) && (forms.Form26 || GraphMode == kModeBinomialDistribution)) DistributionRange();
}

void ReadBinomialCurves(CurveTopics& topics) {
    ReadDistributionBars(topics, kBinomialTopic, Form26, BinomialGraph, BinomialBarShift, 27, 34);
}

void ReadBinomialWindow(WindowTopics& topics) {
    if (Form26) topics.DistributionOpen = true;
}

void ReadBinomialLegend(LegendTopics& topics) {
    if (!Form26) return;
    auto& b = topics.Distributions.Binomial;
    b.Open = true;
    b.N = TextOf(Form26->Ed_n);
    b.P = TextOf(Form26->Ed_p);
    b.X = TextOf(Form26->Ed_x);
}

void ReadBinomialStyles(StyleTopics& topics) {
    topics.Binomial = Form26 != nullptr;
}

int BinomialHelp() { return Form26 ? 1020 : 0; }

FigureStep BinomialFigure(FigureCanvas& canvas, const CurveTopics& topics, int) {
    return DistributionGraphFigure(canvas, topics, kBinomialTopic);
}

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kBinomialLayout{
    &FrameLayoutItems<Form26>,
    &RunExampleWithItem<Form26, &DistributionWindow::Beispiell11Click, &DistributionWindow::BeispielDichte1>,
    34, u"U26", 1, {{{u"Fill", 27}}}, TopicLayoutRow(43)};
extern const GraphTopicRecord kBinomialTopic{
    .Name = "Binomial distribution (Form26)",
    .Places = {.Readers = 600, .Caption = 570, .CreationView = 10, .ResetView = 30, .Help = 200, .Layout = 180,
               .Example = 190},
    .Caption = BinomialCaption,
    .ReadViewForms = ReadBinomialForms,
    .ViewPreset = BinomialView,
    .ReadCurveTopics = ReadBinomialCurves,
    .ReadWindowTopics = ReadBinomialWindow,
    .ReadLegendTopics = ReadBinomialLegend,
    .ReadStyleTopics = ReadBinomialStyles,
    .Layout = &kBinomialLayout,
    .IsColourExample = &IsOpenTopicItem<Form26, &DistributionWindow::Beispiell11, &DistributionWindow::Beispiel21>,
    .HelpContext = BinomialHelp,
    .ExampleStyleRecord = 34,
    .Figure = {120, BinomialFigure},
};
const GraphTopicRegistration kBinomialTopicRegistration{kBinomialTopic};

}  // namespace kv
