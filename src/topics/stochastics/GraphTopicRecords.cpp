// What the 2D graph window asks of the stochastics topics.
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/CaptionTexts.h"
#include "graph2d/window/GraphTopicRecord.h"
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

}  // namespace

extern const GraphTopicRecord kMeasuredValuesIITopic{"Statistical analysis of measured values (Form304)",
                                                     MeasuredValuesIICaption};
extern const GraphTopicRecord kMeasurementSeriesTopic{"Series of measurements (Form179)", MeasurementSeriesCaption};
extern const GraphTopicRecord kLargeNumbersTopic{"Law of great numbers", LargeNumbersCaption};
extern const GraphTopicRecord kMeasuredValuesTopic{"Measured values (Form11)", MeasuredValuesCaption};
extern const GraphTopicRecord kBinomialTopic{"Binomial distribution (Form26)", BinomialCaption};
extern const GraphTopicRecord kPoissonTopic{"Poisson distribution (Form28)", PoissonCaption};
extern const GraphTopicRecord kHypergeometricTopic{"Hypergeometric distribution (Form29)", HypergeometricCaption};
extern const GraphTopicRecord kHypothesisTestTopic{"Hypothesis test (Form220)", HypothesisTestCaption};
extern const GraphTopicRecord kNormalDistributionTopic{"Normal distribution (Form30)", NormalDistributionCaption};
extern const GraphTopicRecord kRegressionTopic{"Regression (Form37)", RegressionTopicCaption};
extern const GraphTopicRecord kDistributionFunctionsTopic{"Distribution functions (Form91)",
                                                          DistributionFunctionsCaption};

}  // namespace kv
