// What the 2D graph window asks of the topic Distribution functions (gContinuousDistributionsWindow).
#include <cmath>
#include <numbers>

#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "topics/stochastics/ContinuousLegends.h"
#include "topics/stochastics/GraphTopicHelpers.h"
#include "topics/stochastics/StochasticsCurveTopics.h"

namespace kv {

using namespace captions;

// Plots the density of the continuous distribution whose page is in front in its window, and gives
// the 2D graph the matching caption, pen, legend, style and help. The Read functions take the page
// and the edit texts from the open window and store them in topic collections, with the record as
// their key; the curve and legend functions then work from those collections. The parameters of
// the curves travel separately through the global DistributionValues, which has to be filled
// before a point is evaluated. The record is defined at the end because it lists these functions,
// so it is declared here for those that use it as a key.
extern const GraphTopicRecord kDistributionFunctionsTopic;

namespace {

// Leaves the caption as it came in when the window is closed or no page name matches. The formula
// text is read from the label of the page in front, so TabSheet2 shows the caption of Lbl_Formel2.
// There are six formula labels, and a seventh page keeps the incoming caption.
void DistributionFunctionsCaption(QString& caption) {
    if (!gContinuousDistributionsWindow) return;
    const QString page = ActivePage(gContinuousDistributionsWindow->Pg_Cont_1);
    const Label* formulas[] = {gContinuousDistributionsWindow->Lbl_Formel1, gContinuousDistributionsWindow->Lbl_Formel2, gContinuousDistributionsWindow->Lbl_Formel3,
                               gContinuousDistributionsWindow->Lbl_Formel4, gContinuousDistributionsWindow->Lbl_Formel5, gContinuousDistributionsWindow->Lbl_Formel6};
    for (int i = 0; i < 6; ++i) {
        if (page == QStringLiteral("TabSheet") + IntToStr(i + 1) && formulas[i])
            caption = QStringLiteral("Representation of the distribution function  f(x) = ") + formulas[i]->Caption();
    }
}

// An absent tab widget or one without a current page gives an empty name, which matches no
// "TabSheet" number in the caller.
QString TabName(const QTabWidget* pages) {
    const QWidget* page = pages ? pages->currentWidget() : nullptr;
    return page ? page->objectName() : QString();
}

// The page of the continuous distributions chooses the density plotted.
void ReadDistributionFunctionsCurves(CurveTopics& topics) {
    if (!gContinuousDistributionsWindow) return;
    topics.Topics.SetOpen(kDistributionFunctionsTopic);
    ContinuousDistributionCurves& curves = topics.Topics.Put<ContinuousDistributionCurves>(kDistributionFunctionsTopic);
    const QString tab = TabName(gContinuousDistributionsWindow->Pg_Cont_1);
    // The object name is compared, not the tab index, so reordering the tabs does no harm but
    // renaming a sheet does. With TabSheet5 in front, Page becomes 5; without a match it keeps its
    // initial value.
    for (int page = 1; page <= 7; ++page) {
        if (tab == QStringLiteral("TabSheet") + IntToStr(page)) curves.Page = page;
    }
}

void DistributionFunctionsPen(Canvas& canvas, int, std::uint8_t&) {
    if (gContinuousDistributionsWindow) PenFromStyle(canvas, kStyleContinuousDistributions, 0);
}

// The curve values of the stochastics topics.
constexpr long double kPi = std::numbers::pi_v<long double>;

// The density of the continuous distribution on the window's page.
void ContinuousDistributionValue(const ContinuousDistributionCurves& curves, int, long double x, long double& y) {
    // Read anew at each point, so a change of the global array shows in the next evaluation. What
    // the three slots mean depends on the page.
    const long double d0 = DistributionValues[0], d1 = DistributionValues[1], d2 = DistributionValues[2];
    switch (curves.Page) {
    case 1:
        // The Maxwell density lives on x >= 0: a gap left of the y axis, as on
        // the chi-square page.
        if (x >= 0) {
            // Here d0 is sigma. With d0 = 1 and x = 1 the value is 0.798 * 1 * e^-0.5, about
            // 0.484.
            GuardedValue(y, [&] {
                return CheckedSqrt(2 / kPi) * CheckedDiv(x * x, d0 * d0 * d0) * EPower(-CheckedDiv(x * x, 2 * d0 * d0));
            });
            // Set after the evaluation, so the flag always ends at 0 for x >= 0, and the 1 left by
            // a point in the gap does not carry over.
            EvaluationError = 0;
        } else {
            EvaluationError = 1;
        }
        break;
    case 2:
        // The exponential density is 0 left of the y axis: a gap there, as
        // for the Maxwell density.
        if (x >= 0) {
            GuardedValue(y, [&] { return d0 * EPower(-d0 * x); });
            EvaluationError = 0;
        } else {
            EvaluationError = 1;
        }
        break;
    case 3:
        // The Weibull density with d0 as the factor and d1 as the exponent. For d1 = 1 the power
        // of x drops out and it becomes the exponential density of page 2.
        GuardedValue(y, [&] { return d0 * d1 * GeneralPower(x, d1 - 1) * EPower(-d0 * GeneralPower(x, d1)); });
        break;
    case 4:
        // The normal density around mean 0. d0 is the variance, not the standard deviation, hence
        // 2 * d0 without a square; d0 = 1 gives about 0.399 at x = 0.
        GuardedValue(y, [&] { return CheckedDiv(EPower(-CheckedDiv(x * x, 2 * d0)), CheckedSqrt(2 * kPi * d0)); });
        break;
    case 5:
        // x = 0 is excluded, unlike on pages 1 and 2: with one degree of freedom the exponent d0 /
        // 2 - 1 is -0.5, and the power has no value at 0.
        if (x > 0) {
            GuardedValue(y, [&] {
                if (d0 > 60) return 0.0L;
                // d0 is the degrees of freedom, and d1 must already hold the gamma function of d0
                // / 2, which is not computed here. For d0 = 2 and d1 = 1 the curve is e^(-x/2) /
                // 2, about 0.184 at x = 2.
                return CheckedDiv(GeneralPower(x, d0 / 2 - 1) * EPower(-x / 2), GeneralPower(2, d0 / 2) * d1);
            });
            EvaluationError = 0;
        } else {
            EvaluationError = 1;
        }
        break;
    case 6:
        // Student's density with d2 degrees of freedom. d0 and d1 must hold the gamma function of
        // (d2 + 1) / 2 and of d2 / 2. For d2 = 1 these are 1 and the root of pi, which gives 1 /
        // pi, about 0.318, at x = 0.
        GuardedValue(y, [&] {
            return CheckedDiv(d0 * GeneralPower(1 + CheckedDiv(x * x, d2), -(d2 + 1) / 2), CheckedSqrt(d2 * kPi) * d1);
        });
        break;
    default: break;
    }
}

// An empty source means this topic has no curve to offer. Otherwise Values points into the
// collection passed in, so that collection must outlive the source and keep its entry.
CurveValueSource DistributionFunctionsCurveValues(const CurveTopics& topics, bool formulaList) {
    if (!topics.Topics.Open(kDistributionFunctionsTopic) || formulaList) return {};
    return {.Value = CurveValueOf<ContinuousDistributionCurves, ContinuousDistributionValue>,
            .Values = &topics.Topics.Get<ContinuousDistributionCurves>(kDistributionFunctionsTopic),
            .HidesFormula = true};
}

void ReadDistributionFunctionsLegend(LegendTopics& topics) {
    if (!gContinuousDistributionsWindow) return;
    const ContinuousDistributionsWindow& form = *gContinuousDistributionsWindow;
    topics.Topics.SetOpen(kDistributionFunctionsTopic);
    ContinuousLegendValues& c = topics.Topics.Put<ContinuousLegendValues>(kDistributionFunctionsTopic);
    c.Open = true;
    const QString page = ActivePage(form.Pg_Cont_1);
    for (int n = 1; n <= 7; ++n)
        if (page == QStringLiteral("TabSheet") + IntToStr(n)) c.Page = n;
    c.MaxwellSigma = TextOf(form.Ed_Param_A);
    c.ExponentialLambda = TextOf(form.Ed_Param_Exp);
    c.WeibullA = TextOf(form.Ed_Param_A_Weib);
    c.WeibullB = TextOf(form.Ed_Param_B_Weib);
    c.GaussianVariance = TextOf(form.Ed_Varianz);
    c.ChiSquareFreedom = TextOf(form.Ed_Freiheit_Chr);
    c.StudentFreedom = TextOf(form.Ed_Freiheit_Stu);
}

void AddDistributionFunctionsLegend(std::vector<LegendItem>& items, const LegendTopics& topics) {
    AddContinuousDistributionLegend(items, topics.Topics.Get<ContinuousLegendValues>(kDistributionFunctionsTopic));
}

int DistributionFunctionsHelp() { return gContinuousDistributionsWindow ? 5720 : 0; }

}  // namespace

extern const GraphTopicRecord kDistributionFunctionsTopic;

namespace {

void ReadDistributionFunctionsStyles(StyleTopics& topics) {
    // Marks the topic as open without storing a value; the line captions below test just this
    // mark.
    if (gContinuousDistributionsWindow) topics.Topics.SetOpen(kDistributionFunctionsTopic);
}

// The one line of the density (linear dialog) or of the distribution.
void DistributionFunctionsLineCaptions(const StyleTopics& t, bool linear, int, int, QStringList& captions) {
    if (t.Topics.Open(kDistributionFunctionsTopic))
        PutCaption(captions, linear ? QStringLiteral("Density ") : QStringLiteral("Distribution "));
}

}  // namespace

// Its graph layouts: the items of its window, whose layouts show "Example &1
// graphically", its style record and Col.ini section, and the values of the
// four layouts.
constexpr GraphLayoutTopic kDistributionFunctionsLayout{
    &FrameLayoutItems<gContinuousDistributionsWindow>,
    &RunExampleWithItem<gContinuousDistributionsWindow, &ContinuousDistributionsWindow::ExampleClick, &ContinuousDistributionsWindow::Beispiel1graphisch1>,
    kStyleContinuousDistributions, u"U91", 1, {}, TopicLayoutRow(47)};
// The extern is needed because a const object at namespace scope is otherwise local to its file.
extern const GraphTopicRecord kDistributionFunctionsTopic{
    .Name = "Distribution functions (Form91)",
    .Places = {.Readers = 610, .Caption = 630, .CurvePen = 200, .CurveValues = 20, .Help = 500, .Layout = 215},
    .Caption = DistributionFunctionsCaption,
    .ReadCurveTopics = ReadDistributionFunctionsCurves,
    .CurvePen = DistributionFunctionsPen,
    .CurveValues = DistributionFunctionsCurveValues,
    .ReadLegendTopics = ReadDistributionFunctionsLegend,
    .Legend = {.Place = 280, .Add = AddDistributionFunctionsLegend},
    .ReadStyleTopics = ReadDistributionFunctionsStyles,
    .Layout = &kDistributionFunctionsLayout,
    .HelpContext = DistributionFunctionsHelp,
    .StyleSection = {.Place = 510, .Section = "U91", .SlotCount = 1},
    .Scaling = {.LineCaptions = {530, DistributionFunctionsLineCaptions}},
};
const GraphTopicRegistration kDistributionFunctionsTopicRegistration{kDistributionFunctionsTopic};

}  // namespace kv
