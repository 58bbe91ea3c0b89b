// What the 2D graph window asks of the stochastics topics.
#include "graph2d/painters/CurvePens.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/CaptionTexts.h"
#include "graph2d/window/GraphModes.h"
#include "graph2d/window/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ViewMapping.h"
#include "platform/base/NumberText.h"
#include "topics/stochastics/StochasticsGraphState.h"
#include "topics/stochastics/Unit11.h"
#include "topics/stochastics/Unit179.h"
#include "topics/stochastics/Unit220.h"
#include "topics/stochastics/Unit26.h"
#include "topics/stochastics/Unit28.h"
#include "topics/stochastics/Unit29.h"
#include "topics/stochastics/Unit30.h"
#include "topics/stochastics/Unit304.h"
#include "topics/stochastics/Unit37.h"
#include "topics/stochastics/Unit91.h"

namespace kv {

using namespace captions;

namespace {

void MeasuredValuesIICaption(QString& caption) {
    if (Form304) caption = QStringLiteral("Statistical analysis of measured values");
}

void MeasurementSeriesCaption(QString& caption) {
    if (Form179) caption = QStringLiteral("Series of measurements");
}

void LargeNumbersCaption(QString& caption) {
    if (LargeNumbersMode) caption = QStringLiteral("Law of great numbers");
}

void MeasuredValuesCaption(QString& caption) {
    if (Form11) caption = QStringLiteral("Statistical analysis of measured values");
}

void BinomialCaption(QString& caption) {
    if (Form26)
        caption = ShowDensity ? QStringLiteral("Binomial distribution - Density ")
                              : QStringLiteral("Binomial distribution - Distribution ");
}

void PoissonCaption(QString& caption) {
    if (Form28)
        caption = ShowDensity ? QStringLiteral("Poisson distribution - Density")
                              : QStringLiteral("Poisson distribution - Distribution ");
}

void HypergeometricCaption(QString& caption) {
    if (Form29)
        caption = ShowDensity ? QStringLiteral("Hypergeometric distribution - Density ")
                              : QStringLiteral("Hypergeometric distribution - Distribution");
}

void HypothesisTestCaption(QString& caption) {
    if (Form220)
        caption = HypothesisTestGraph ? QStringLiteral("Binomial distribution - Hypothesis test - Error 2. kind")
                                      : QStringLiteral("Binomial distribution - Hypothesis test ");
}

void NormalDistributionCaption(QString& caption) {
    if (Form30) caption = QStringLiteral("Normal distribution - Density / Distribution");
}

void RegressionTopicCaption(QString& caption) {
    if (!(Form37 && Form37->Lb_Regress_Art)) return;
    const QString c = RegressionCaption(Form37->Lb_Regress_Art->currentRow(), RegressionCoefA, RegressionCoefB);
    if (!c.isNull()) caption = c;
}

void DistributionFunctionsCaption(QString& caption) {
    if (!Form91) return;
    const QString page = ActivePage(Form91->Pg_Cont_1);
    const Label* formulas[] = {Form91->Lbl_Formel1, Form91->Lbl_Formel2, Form91->Lbl_Formel3,
                               Form91->Lbl_Formel4, Form91->Lbl_Formel5, Form91->Lbl_Formel6};
    for (int i = 0; i < 6; ++i) {
        if (page == QStringLiteral("TabSheet") + IntToStr(i + 1) && formulas[i])
            caption = QStringLiteral("Representation of the distribution function  f(x) = ") + formulas[i]->Caption();
    }
}

// The range of the discrete distributions and of the hypothesis test form.
void DistributionRange() {
    if (!LinearScaling) {
        if (ShowDensity) SetViewRange(-20, 20, -1.2, 1.2);
        else SetViewRange(-20, 20, -1, 1);
    } else {
        if (ShowDensity) SetViewRange(-20, 20, -2.8, 1.2);
        else SetViewRange(-20, 20, -7.0 / 3, 1);
    }
}

// The stochastics ranges hold at creation and on reset alike.
bool CreationOrReset(ViewPresetStage stage) {
    return stage != ViewPresetStage::CreationSection;
}

void ReadBinomialForms(ViewPresetForms& forms) {
    forms.Form26 = Form26;
}

void BinomialView(ViewPresetStage stage, const ViewPresetForms& forms) {
    if (CreationOrReset(stage) && (forms.Form26 || GraphMode == kModeBinomialDistribution)) DistributionRange();
}

void ReadPoissonForms(ViewPresetForms& forms) {
    forms.Form28 = Form28;
}

void PoissonView(ViewPresetStage stage, const ViewPresetForms& forms) {
    if (CreationOrReset(stage) && (forms.Form28 || GraphMode == kModePoissonDistribution)) DistributionRange();
}

void ReadHypergeometricForms(ViewPresetForms& forms) {
    forms.Form29 = Form29;
}

void HypergeometricView(ViewPresetStage stage, const ViewPresetForms& forms) {
    if (CreationOrReset(stage) && (forms.Form29 || GraphMode == kModeHypergeometricDistribution))
        DistributionRange();
}

void ReadHypothesisTestForms(ViewPresetForms& forms) {
    forms.Form220 = Form220;
}

void HypothesisTestView(ViewPresetStage stage, const ViewPresetForms& forms) {
    if (CreationOrReset(stage) && forms.Form220) DistributionRange();
}

// The graph of the second kind of error, which the hypothesis test form
// shows on a probability axis.
void HypothesisTestGraphView(ViewPresetStage stage, const ViewPresetForms&) {
    if (CreationOrReset(stage) && HypothesisTestGraph) SetViewRange(0, 1, -100, 100);
}

void ReadNormalDistributionForms(ViewPresetForms& forms) {
    forms.Form30 = Form30;
}

void NormalDistributionView(ViewPresetStage stage, const ViewPresetForms& forms) {
    if (!CreationOrReset(stage) || !(forms.Form30 || GraphMode == kModeNormalDistribution)) return;
    if (!LinearScaling) SetViewRange(-20, 20, -1.2, 1.2);
    else SetViewRange(-20, 20, -2.8, 1.2);
}

void ReadMeasuredValuesForms(ViewPresetForms& forms) {
    forms.Form11 = Form11;
}

void MeasuredValuesView(ViewPresetStage stage, const ViewPresetForms& forms) {
    if (!CreationOrReset(stage) || !(forms.Form11 && ExampleGraphView)) return;
    if (!LinearScaling) SetViewRange(-5, 5, -5, 5);
    else SetViewRange(-20, 20, -14, 6);
}

void LargeNumbersView(ViewPresetStage stage, const ViewPresetForms&) {
    if (CreationOrReset(stage) && LargeNumbersMode) SetViewRange(0, 500, -1, 1);
}

QString TabName(const QTabWidget* pages) {
    const QWidget* page = pages ? pages->currentWidget() : nullptr;
    return page ? page->objectName() : QString();
}

void ReadMeasuredValuesCurves(CurveTopics& topics) {
    topics.Form11 = Form11 != nullptr;
    topics.MeasuredValuesOpen = Form11 != nullptr;
}

void MeasuredValuesPen(Canvas& canvas, int, std::uint8_t&) {
    if (Form11) PenFromStyle(canvas, 33, 0);
}

void ReadNormalDistributionCurves(CurveTopics& topics) {
    topics.Form30 = Form30 != nullptr;
}

void NormalDistributionPen(Canvas& canvas, int j, std::uint8_t&) {
    if (Form30) PenFromStyle(canvas, 37, CurveItem(j));
}

void ReadRegressionCurves(CurveTopics& topics) {
    topics.Form37 = Form37 != nullptr;
    if (Form37 && Form37->Lb_Regress_Art) topics.RegressionKind = Form37->Lb_Regress_Art->ItemIndex();
}

void RegressionPen(Canvas& canvas, int, std::uint8_t&) {
    if (Form37) PenFromStyle(canvas, 39, 0);
}

// The page of the continuous distributions chooses the density plotted.
void ReadDistributionFunctionsCurves(CurveTopics& topics) {
    topics.Form91 = Form91 != nullptr;
    if (Form91) {
        const QString tab = TabName(Form91->Pg_Cont_1);
        for (int page = 1; page <= 7; ++page) {
            if (tab == QStringLiteral("TabSheet") + IntToStr(page)) topics.DistributionPage = page;
        }
    }
}

void DistributionFunctionsPen(Canvas& canvas, int, std::uint8_t&) {
    if (Form91) PenFromStyle(canvas, 38, 0);
}

// The graph of the second kind of error sits below a heading.
void ReadHypothesisTestCurves(CurveTopics& topics) {
    if (Form220 && HypothesisTestGraph) topics.PlotTopShift = 35;
}

}  // namespace

extern const GraphTopicRecord kMeasuredValuesIITopic{"Statistical analysis of measured values (Form304)",
                                                     MeasuredValuesIICaption};
extern const GraphTopicRecord kMeasurementSeriesTopic{"Series of measurements (Form179)", MeasurementSeriesCaption};
extern const GraphTopicRecord kLargeNumbersTopic{
    .Name = "Law of great numbers",
    .Caption = LargeNumbersCaption,
    .ViewPreset = LargeNumbersView,
};
extern const GraphTopicRecord kMeasuredValuesTopic{
    .Name = "Measured values (Form11)",
    .Caption = MeasuredValuesCaption,
    .ReadViewForms = ReadMeasuredValuesForms,
    .ViewPreset = MeasuredValuesView,
    .ReadCurveTopics = ReadMeasuredValuesCurves,
    .CurvePen = MeasuredValuesPen,
};
extern const GraphTopicRecord kBinomialTopic{
    .Name = "Binomial distribution (Form26)",
    .Caption = BinomialCaption,
    .ReadViewForms = ReadBinomialForms,
    .ViewPreset = BinomialView,
};
extern const GraphTopicRecord kPoissonTopic{
    .Name = "Poisson distribution (Form28)",
    .Caption = PoissonCaption,
    .ReadViewForms = ReadPoissonForms,
    .ViewPreset = PoissonView,
};
extern const GraphTopicRecord kHypergeometricTopic{
    .Name = "Hypergeometric distribution (Form29)",
    .Caption = HypergeometricCaption,
    .ReadViewForms = ReadHypergeometricForms,
    .ViewPreset = HypergeometricView,
};
extern const GraphTopicRecord kHypothesisTestTopic{
    .Name = "Hypothesis test (Form220)",
    .Caption = HypothesisTestCaption,
    .ReadViewForms = ReadHypothesisTestForms,
    .ViewPreset = HypothesisTestView,
    .ReadCurveTopics = ReadHypothesisTestCurves,
};
extern const GraphTopicRecord kNormalDistributionTopic{
    .Name = "Normal distribution (Form30)",
    .Caption = NormalDistributionCaption,
    .ReadViewForms = ReadNormalDistributionForms,
    .ViewPreset = NormalDistributionView,
    .ReadCurveTopics = ReadNormalDistributionCurves,
    .CurvePen = NormalDistributionPen,
};
extern const GraphTopicRecord kRegressionTopic{
    .Name = "Regression (Form37)",
    .Caption = RegressionTopicCaption,
    .ReadCurveTopics = ReadRegressionCurves,
    .CurvePen = RegressionPen,
};
extern const GraphTopicRecord kDistributionFunctionsTopic{
    .Name = "Distribution functions (Form91)",
    .Caption = DistributionFunctionsCaption,
    .ReadCurveTopics = ReadDistributionFunctionsCurves,
    .CurvePen = DistributionFunctionsPen,
};

extern const GraphTopicRecord kHypothesisTestGraphTopic{
    .Name = "Hypothesis test graph (HypothesisTestGraph)",
    .ViewPreset = HypothesisTestGraphView,
};

}  // namespace kv
