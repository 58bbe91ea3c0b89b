// What the 2D graph window asks of the stochastics topics.
#include <cmath>
#include <numbers>

#include "core/forms/StylePreviews.h"
#include "core/formula/FormulaState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/modes/Unit292.h"
#include "graph2d/painters/CurvePens.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/styles/GraphLayoutTopics.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/styles/TopicMenuItems.h"
#include "graph2d/window/CaptionReading.h"
#include "graph2d/window/CaptionTexts.h"
#include "graph2d/window/GraphModes.h"
#include "graph2d/window/GraphState.h"
#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ViewMapping.h"
#include "graph2d/window/WindowTopics.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "topics/stochastics/DistributionGraphValues.h"
#include "topics/stochastics/StochasticsGraphState.h"
#include "topics/stochastics/DistributionWindow.h"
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

// The caption readers share one contract: they overwrite the text handed in when their own topic
// is active and otherwise leave it exactly as it came. With several windows open, the reader that
// runs last therefore decides the title, so the Caption places in the records below matter.
void MeasuredValuesIICaption(QString& caption) {
    if (Form304) caption = QStringLiteral("Statistical analysis of measured values");
}

void MeasurementSeriesCaption(QString& caption) {
    if (Form179) caption = QStringLiteral("Series of measurements");
}

// This topic is recognised by its mode flag instead of a window pointer, as in LargeNumbersView
// and LargeNumbersHelp; the three have to keep testing the same flag so that title, range and help
// agree.
void LargeNumbersCaption(QString& caption) {
    if (LargeNumbersMode) caption = QStringLiteral("Law of great numbers");
}

void MeasuredValuesCaption(QString& caption) {
    if (Form11) caption = QStringLiteral("Statistical analysis of measured values");
}

// ShowDensity is one flag shared by the three discrete windows and the hypothesis test. It picks
// the title here, the range in DistributionRange and the value list in ReadDistributionBars, so it
// must be set before any of them runs.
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

// The choice follows HypothesisTestGraph, not ShowDensity: the same flag switches
// ReadHypothesisTestCurves to the error curve and HypothesisTestGraphView to the probability axis.
void HypothesisTestCaption(QString& caption) {
    if (Form220)
        caption = HypothesisTestGraph ? QStringLiteral("Binomial distribution - Hypothesis test - Error 2. kind")
                                      : QStringLiteral("Binomial distribution - Hypothesis test ");
}

void NormalDistributionCaption(QString& caption) {
    if (Form30) caption = QStringLiteral("Normal distribution - Density / Distribution");
}

void RegressionTopicCaption(QString& caption) {
    // Both the window and its list of regression kinds must exist, because the row selected in
    // that list is what chooses the formula text.
    if (!(Form37 && Form37->Lb_Regress_Art)) return;
    const QString c = RegressionCaption(Form37->Lb_Regress_Art->currentRow(), RegressionCoefA, RegressionCoefB);
    // A null string means that no caption was produced for the row, and the earlier title then
    // stays. isNull is narrower than isEmpty: an empty but non-null text would still replace the
    // title.
    if (!c.isNull()) caption = c;
}

// The title is built from the formula label of the page in front, so it repeats whatever that
// label shows at the moment of the call.
void DistributionFunctionsCaption(QString& caption) {
    if (!Form91) return;
    const QString page = ActivePage(Form91->Pg_Cont_1);
    // Array position and page name are tied together: entry i belongs to the page named "TabSheet"
    // followed by i + 1, so entry 0 goes with TabSheet1 and entry 5 with TabSheet6. Reordering the
    // labels would put a wrong formula in the title.
    const Label* formulas[] = {Form91->Lbl_Formel1, Form91->Lbl_Formel2, Form91->Lbl_Formel3,
                               Form91->Lbl_Formel4, Form91->Lbl_Formel5, Form91->Lbl_Formel6};
    for (int i = 0; i < 6; ++i) {
        // At most one name can match, so the loop needs no break. A missing label or an unmatched
        // page name leaves the caption untouched.
        if (page == QStringLiteral("TabSheet") + IntToStr(i + 1) && formulas[i])
            caption = QStringLiteral("Representation of the distribution function  f(x) = ") + formulas[i]->Caption();
    }
}

// The range of the discrete distributions and of the hypothesis test form.
void DistributionRange() {
    // Without linear scaling the range is symmetric about zero. The density gets a top of 1.2 and
    // the distribution function a top of 1.
    if (!LinearScaling) {
        if (ShowDensity) SetViewRange(-20, 20, -1.2, 1.2);
        else SetViewRange(-20, 20, -1, 1);
    } else {
        // With linear scaling the positive part takes 30 percent of the height: 1.2 / (1.2 + 2.8)
        // = 0.3 and 1 / (1 + 7/3) = 0.3. The lower bound is thus -7/3 times the upper one, and a
        // changed top needs its bottom changed with it. The 7.0 keeps the division in floating
        // point; integer division would give -2.
        if (ShowDensity) SetViewRange(-20, 20, -2.8, 1.2);
        else SetViewRange(-20, 20, -7.0 / 3, 1);
    }
}

// The stochastics ranges hold at creation and on reset alike.
bool CreationOrReset(ViewPresetStage stage) {
    // Tests for the one stage to be left out, so every other value of ViewPresetStage, including
    // one added later, counts as creation or reset.
    return stage != ViewPresetStage::CreationSection;
}

// The form readers copy the global window pointer into the struct that the matching view function
// receives. The view functions test that copy, so they answer for the moment at which the forms
// were read.
void ReadBinomialForms(ViewPresetForms& forms) {
    forms.Form26 = Form26;
}

void BinomialView(ViewPresetStage stage, const ViewPresetForms& forms) {
    // The range applies with the window open and also when the graph mode alone selects the
    // distribution, in which case forms.Form26 may be null. The pointer is only tested here and is
    // not dereferenced.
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
    // No graph mode is asked here, unlike in the three distribution views above: without the open
    // window the hypothesis test sets no range.
    if (CreationOrReset(stage) && forms.Form220) DistributionRange();
}

// The graph of the second kind of error, which the hypothesis test form
// shows on a probability axis.
void HypothesisTestGraphView(ViewPresetStage stage, const ViewPresetForms&) {
    // HypothesisTestView can hold at the same time as this test and would set -20 to 20. Both
    // write the same view range, so the later call wins. The places of this record, 110 and 170,
    // stand apart from the 40 and 60 of the hypothesis test record, and their relative order has
    // to be kept.
    if (CreationOrReset(stage) && HypothesisTestGraph) SetViewRange(0, 1, -100, 100);
}

void ReadNormalDistributionForms(ViewPresetForms& forms) {
    forms.Form30 = Form30;
}

void NormalDistributionView(ViewPresetStage stage, const ViewPresetForms& forms) {
    // The negated guard is equivalent to the positive conditions of the views above: the stage
    // must fit, and either the window is open or the graph mode selects the normal distribution.
    if (!CreationOrReset(stage) || !(forms.Form30 || GraphMode == kModeNormalDistribution)) return;
    // ShowDensity plays no part, because this topic plots the density and the distribution
    // function together. The ranges are the same as the density ranges of DistributionRange.
    if (!LinearScaling) SetViewRange(-20, 20, -1.2, 1.2);
    else SetViewRange(-20, 20, -2.8, 1.2);
}

void ReadMeasuredValuesForms(ViewPresetForms& forms) {
    forms.Form11 = Form11;
}

void MeasuredValuesView(ViewPresetStage stage, const ViewPresetForms& forms) {
    // An open window is not enough; ExampleGraphView must be set too, otherwise the range that was
    // there before is kept.
    if (!CreationOrReset(stage) || !(forms.Form11 && ExampleGraphView)) return;
    // The linear range has the same proportions as in DistributionRange: 6 / (6 + 14) = 0.3 of the
    // height lies above zero.
    if (!LinearScaling) SetViewRange(-5, 5, -5, 5);
    else SetViewRange(-20, 20, -14, 6);
}

void LargeNumbersView(ViewPresetStage stage, const ViewPresetForms&) {
    if (CreationOrReset(stage) && LargeNumbersMode) SetViewRange(0, 500, -1, 1);
}

// Returns an empty name both for a missing tab widget and for one without a current page, so
// callers can compare the result directly and simply find no match.
QString TabName(const QTabWidget* pages) {
    const QWidget* page = pages ? pages->currentWidget() : nullptr;
    return page ? page->objectName() : QString();
}

void ReadMeasuredValuesCurves(CurveTopics& topics) {
    // These two flags are written before the early return. MeasuredValuesCurveValues relies on
    // topics.Form11 even when no histogram is shown, so moving them below the return would lose
    // the normal curve's values.
    topics.Form11 = Form11 != nullptr;
    topics.MeasuredValuesOpen = Form11 != nullptr;
    if (!Form11 || !MeasuredValuesGraph) return;
    MeasuredValuesHistogram& h = topics.Histogram;
    h.Shown = true;
    // The fixed width holds only while no graph mode is selected; with any other mode the flag is
    // false.
    h.FixedWidth = GraphMode == kModeNone;
    h.ShowValues = Form11->Chb_Werte->Checked();
    h.NormalCurve = NormalCurveShown != 0;
    h.FirstClassLow = StatisticsGraphValues[1];
    h.Variance = StatisticsGraphValues[2];
    h.Mean = StatisticsGraphValues[3];
    // Text that is no number becomes 0 instead of being skipped, so bounds and counts keep the
    // positions they have in the window's lists. The values are appended, which means the
    // histogram must arrive with both lists empty or the classes would appear twice.
    for (const QString& bound : Form11->ClassUpperBounds) h.UpperBounds.push_back(StrToFloatDef(bound, 0));
    for (const QString& count : Form11->ClassCounts) h.Counts.push_back(StrToFloatDef(count, 0));
    // Entry 26 is also read by ReadMeasuredValuesLegend for the legend's bar colour; the two must
    // name the same entry to match.
    h.BarColour = static_cast<TColor>(FillColours[26]);
}

void MeasuredValuesPen(Canvas& canvas, int, std::uint8_t&) {
    // Record 33 is the number given in this topic's layout and as its ExampleStyleRecord, so pen,
    // layout and example refer to one style. The regression pen repeats the pattern with 39.
    if (Form11) PenFromStyle(canvas, 33, 0);
}

// The pairs of the correlation window, the flags of its first formula and
// the joining pen of its style.
void ReadCorrelationCurves(CurveTopics& topics) {
    // With the window closed nothing is written, so the figure keeps its default state and Open is
    // not set.
    if (!Form304) return;
    CorrelationPointsFigure& figure = topics.Stochastics.Correlation;
    figure.Open = true;
    // The three results live behind global pointers that may be null while the window is already
    // open. Each is copied only when present; a missing one leaves its member at the default.
    if (CorrelationX) figure.X = *CorrelationX;
    if (CorrelationY) figure.Y = *CorrelationY;
    if (CorrelationResult) figure.Defined = *CorrelationResult;
    figure.Join = Form304->Chb_Linien->Checked();
    const TopicGraphStyle& style = GraphStyles[kStyleCorrelation];
    figure.JoinColour = style.Colors[0];
    figure.JoinStyle = style.Styles[0];
    figure.JoinWidth = style.Bold[0] ? 2 : 1;
}

void ReadMeasurementSeriesCurves(CurveTopics& topics) {
    if (!Form179) return;
    MeasurementSeriesFigure& figure = topics.Stochastics.Series;
    figure.Open = true;
    // The table holds the addresses of the owning pointers, not of the lists, so that a series not
    // yet created can be listed and is tested only in the loop. The global lists stay the owners,
    // and the figure receives copies.
    const std::pair<QStringList*, const std::unique_ptr<QStringList>*> lists[] = {
        {&figure.X1, &MeasureSeries1X}, {&figure.Y1, &MeasureSeries1Y},
        {&figure.X2, &MeasureSeries2X}, {&figure.Y2, &MeasureSeries2Y}};
    for (const auto& [to, from] : lists)
        if (*from) *to = **from;
}

void ReadNormalDistributionCurves(CurveTopics& topics) {
    topics.Form30 = Form30 != nullptr;
}

void NormalDistributionPen(Canvas& canvas, int j, std::uint8_t&) {
    // The style item depends on the curve index, which lets the distribution function and the
    // density have pens of their own. The other curve pens in this file always take item 0.
    if (Form30) PenFromStyle(canvas, kStyleNormalDistribution, CurveItem(j));
}

void ReadRegressionCurves(CurveTopics& topics) {
    topics.Form37 = Form37 != nullptr;
    // The kind is copied here because RegressionValue chooses its formula from the topics and does
    // not ask the window again. Without the list the kind stays at its default.
    if (Form37 && Form37->Lb_Regress_Art) topics.RegressionKind = Form37->Lb_Regress_Art->ItemIndex();
    RegressionPointsFigure& points = topics.Stochastics.Regression;
    // Points need the graph flag and the open window. The flag alone could outlast the window, and
    // the lines below read the value lists out of Form37.
    points.Shown = RegressionGraph != 0 && Form37;
    if (points.Shown) {
        points.X = Form37->GraphXValues;
        points.Y = Form37->GraphYValues;
        points.Fill = FillColours[kFillRegressionPoints];
    }
}

void RegressionPen(Canvas& canvas, int, std::uint8_t&) {
    if (Form37) PenFromStyle(canvas, 39, 0);
}

// The page of the continuous distributions chooses the density plotted.
void ReadDistributionFunctionsCurves(CurveTopics& topics) {
    topics.Form91 = Form91 != nullptr;
    if (Form91) {
        // The name of the page in front is turned into its number, for example TabSheet3 into 3.
        // ContinuousDistributionValue later switches on that number; a name outside TabSheet1 to
        // TabSheet7 leaves it unchanged.
        const QString tab = TabName(Form91->Pg_Cont_1);
        for (int page = 1; page <= 7; ++page) {
            if (tab == QStringLiteral("TabSheet") + IntToStr(page)) topics.DistributionPage = page;
        }
    }
}

void DistributionFunctionsPen(Canvas& canvas, int, std::uint8_t&) {
    if (Form91) PenFromStyle(canvas, 38, 0);
}

// The bars of a distribution window whose graph button holds the graph
// window open: P(X = k) for the density, F(k) for the distribution.
void ReadDistributionBars(CurveTopics& topics, const DistributionWindow* form, std::uint8_t flag, double shift,
                          int fill, int record) {
    // The last test makes the first successful reader the owner of the graph: it sets Kind, and
    // later distribution readers then return without touching the values. The order of the Readers
    // places therefore decides between several windows. Selecting any graph mode turns these bars
    // off altogether.
    if (!form || !flag || GraphMode != kModeNone || topics.Distribution.Kind != DistributionGraphKind::None) return;
    DistributionGraph& g = topics.Distribution;
    g.Kind = DistributionGraphKind::Bars;
    // Cumulative picks the list as well as labelling the graph: ShowDensity of 0 takes F(k), any
    // other value takes P(X = k).
    g.Cumulative = ShowDensity == 0;
    const QStringList* list = g.Cumulative ? form->DistributionList.get() : form->DensityList.get();
    // Before the first calculation the list may be missing. The graph is claimed all the same,
    // with Values left as they were.
    if (list) g.Values = *list;
    g.Bars = form->Chb_Balken->Checked();
    g.Text = form->Chb_Text->Checked();
    g.Contour = form->Chb_Linie->Checked();
    g.Shift = shift;
    g.Fill = FillColours[static_cast<std::size_t>(fill)];
    const TopicGraphStyle& style = GraphStyles[static_cast<std::size_t>(record)];
    g.ContourColour = style.Colors[0];
    g.ContourStyle = style.Styles[0];
    // A bold style is drawn with pen width 2, a normal one with 1; the correlation and hypothesis
    // test readers translate it the same way.
    g.ContourWidth = style.Bold[0] ? 2 : 1;
}

void ReadBinomialCurves(CurveTopics& topics) {
    // The two numbers are the fill entry and the style record. They must agree with
    // kBinomialLayout, which names Fill 27 and record 34; otherwise a layout would change colours
    // that the bars do not use. Poisson pairs 28 with 35 and the hypergeometric distribution 29
    // with 36 by the same rule.
    ReadDistributionBars(topics, Form26, BinomialGraph, BinomialBarShift, 27, 34);
}

void ReadPoissonCurves(CurveTopics& topics) {
    ReadDistributionBars(topics, Form28, PoissonGraph, PoissonBarShift, 28, 35);
}

void ReadHypergeometricCurves(CurveTopics& topics) {
    ReadDistributionBars(topics, Form29, HypergeometricGraph, HypergeometricBarShift, 29, 36);
}

// The first checked button wins. With neither side checked, or with buttons that do not exist, the
// test counts as two-sided.
HypothesisSide TestSide(const TForm220& form) {
    if (form.Rb_Links && form.Rb_Links->Checked()) return HypothesisSide::Left;
    if (form.Rb_Rechts && form.Rb_Rechts->Checked()) return HypothesisSide::Right;
    return HypothesisSide::Both;
}

// The hypothesis test: its bars or, on the second page, the error of the
// second kind; the binomial window's graph has precedence. The graph of the
// second kind of error sits below a heading.
void ReadHypothesisTestCurves(CurveTopics& topics) {
    // The shift is set before the return below, so the room for the heading is kept even when
    // another distribution has already claimed the graph.
    if (Form220 && HypothesisTestGraph) topics.PlotTopShift = 35;
    // Two separate ways to give way: the binomial graph is asked for by its flag, which works
    // whichever reader runs first, while any other claim is seen through Kind and therefore
    // depends on the order of the readers.
    if (!Form220 || (GraphMode == kModeNone && BinomialGraph) ||
        topics.Distribution.Kind != DistributionGraphKind::None)
        return;
    const TForm220& form = *Form220;
    DistributionGraph& g = topics.Distribution;
    g.Hypothesis = true;
    g.Side = TestSide(form);
    // The error curve is computed from the form's texts and returns early, so bar options, values
    // and colours are not filled in for it.
    if (HypothesisTestGraph) {
        g.Kind = DistributionGraphKind::OperatingCharacteristic;
        // Unreadable or missing input counts as 0. The cast keeps the low eight bits of the sample
        // size, so sizes from 0 to 255 pass unchanged.
        g.SampleSize = form.Ed_n ? static_cast<std::uint8_t>(StrToIntDef(Trim(form.Ed_n->Text()), 0)) : 0;
        g.P0 = form.Ed_p ? StrToFloatDef(Trim(form.Ed_p->Text()), 0) : 0;
        // The bounds of the acceptance range come from two labels, not from numbers, so their
        // captions must stay plain integers for this to work; any other text is read as 0.
        g.From = form.Lbl_Von ? StrToIntDef(Trim(form.Lbl_Von->Caption()), 0) : 0;
        g.To = form.Lbl_Bis ? StrToIntDef(Trim(form.Lbl_Bis->Caption()), 0) : 0;
        return;
    }
    // There is no density picture for the test, yet the graph is still claimed: Nothing differs
    // from None, so the distribution readers that follow find it taken and do not put their bars
    // in its place.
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
    // The range splits the bars into two groups with separate colours, entry 33 for Fill and entry
    // 34 for OutsideFill.
    g.RangeLow = HypothesisRangeLow;
    g.RangeHigh = HypothesisRangeHigh;
    g.Fill = FillColours[33];
    g.OutsideFill = FillColours[34];
    const TopicGraphStyle& style = GraphStyles[kStyleHypothesisTest];
    g.ContourColour = style.Colors[0];
    g.ContourStyle = style.Styles[0];
    g.ContourWidth = style.Bold[0] ? 2 : 1;
}

// The curve values of the stochastics topics.

constexpr long double kPi = std::numbers::pi_v<long double>;

// The density of the continuous distribution on the window's page.
void ContinuousDistributionValue(const CurveTopics& topics, int, long double x, long double& y) {
    // The three shared slots change their meaning with the page: d0 is a rate on page 2, a
    // variance on page 4 and a gamma value on page 6. They must have been filled for the page now
    // in front, since nothing here can tell which page they belong to.
    const long double d0 = DistributionValues[0], d1 = DistributionValues[1], d2 = DistributionValues[2];
    switch (topics.DistributionPage) {
    case 1:
        GuardedValue(y, [&] {
            return CheckedDiv(2 * x, GeneralPower(2 * kPi, 1.0L / 3) * d0) * EPower(-CheckedDiv(x * x, 2 * d0 * d0));
        });
        break;
    // Exponential density with rate d0. With d0 = 2 the value at x = 0 is 2.
    case 2: GuardedValue(y, [&] { return d0 * EPower(-d0 * x); }); break;
    case 3:
        // Weibull density a * b * x^(b-1) * e^(-a * x^b) with a in d0 and b in d1. For b = 1 it
        // reduces to the exponential density of page 2.
        GuardedValue(y, [&] { return d0 * d1 * GeneralPower(x, d1 - 1) * EPower(-d0 * GeneralPower(x, d1)); });
        break;
    case 4:
        // Normal density with mean 0 and variance d0, not the standard deviation. For d0 = 1 the
        // peak at x = 0 is 1 / sqrt(2 * pi), about 0.399.
        GuardedValue(y, [&] { return CheckedDiv(EPower(-CheckedDiv(x * x, 2 * d0)), CheckedSqrt(2 * kPi * d0)); });
        break;
    case 5:
        // The chi-square density is evaluated for positive x only. For zero and negative x the
        // value y is left alone and EvaluationError marks the point as having no value.
        if (x > 0) {
            // d0 holds the degrees of freedom and d1 has to hold gamma(d0 / 2) for this to be a
            // density. With d0 = 2 and d1 = 1, x = 2 gives e^-1 / 2, about 0.184.
            GuardedValue(y, [&] {
                // Above 60 degrees of freedom the curve is set to 0 without evaluating the powers.
                // The L suffix matters: both returns of the lambda must have the same type for its
                // return type to be deduced.
                if (d0 > 60) return 0.0L;
                return CheckedDiv(GeneralPower(x, d0 / 2 - 1) * EPower(-x / 2), GeneralPower(2, d0 / 2) * d1);
            });
            EvaluationError = 0;
        } else {
            EvaluationError = 1;
        }
        break;
    case 6:
        // Student density with d2 degrees of freedom, where d0 and d1 stand for gamma((d2 + 1) /
        // 2) and gamma(d2 / 2). One degree of freedom gives d0 = 1 and d1 = sqrt(pi), hence 1 / pi
        // or about 0.318 at x = 0.
        GuardedValue(y, [&] {
            return CheckedDiv(d0 * GeneralPower(1 + CheckedDiv(x * x, d2), -(d2 + 1) / 2), CheckedSqrt(d2 * kPi) * d1);
        });
        break;
    default: break;
    }
}

CurveValueSource DistributionFunctionsCurveValues(const CurveTopics& topics, bool formulaList) {
    // The empty result says that this topic supplies no values, either because its window is
    // closed or because the formula list is being evaluated. The flag comes from
    // ReadDistributionFunctionsCurves, which must have run on the same topics before.
    if (!topics.Form91 || formulaList) return {};
    return {ContinuousDistributionValue, true};
}

void MeasuredValuesDensity(const CurveTopics&, int, long double x, long double& y) {
    // The arguments are variance, then mean, the order in which ReadMeasuredValuesCurves reads
    // entries 2 and 3 for the histogram. The globals are read at each point, so a new calculation
    // affects the curve without another reading of the topics.
    GuardedValue(y, [&] { return NormalDensity(StatisticsGraphValues[2], StatisticsGraphValues[3], x); });
}

CurveValueSource MeasuredValuesCurveValues(const CurveTopics& topics, bool formulaList) {
    if (!topics.Form11 || formulaList) return {};
    return {MeasuredValuesDensity, true};
}

// The regression curve of the kind chosen in the window; no own guard, so a
// fault keeps the step's value.
void RegressionValue(const CurveTopics& topics, int, long double x, long double& y) {
    // Coefficients a and b change places between the kinds: b is the factor in the power and
    // exponential forms and the added constant in the others. With a = 2, b = 3 and x = 3, kind 2
    // gives 3 * 3^2 = 27 and kind 4 gives 3 * 2^3 = 24.
    const long double a = RegressionCoefA, b = RegressionCoefB;
    switch (topics.RegressionKind) {
    case 0: y = a * x + b; break;
    case 1: y = a * CheckedLn(x) + b; break;
    case 2: y = b * GeneralPower(x, a); break;
    case 3: y = b + CheckedDiv(a, x); break;
    case 4: y = b * GeneralPower(a, x); break;
    case 5: y = a * std::sin(x) + b; break;
    default: return;
    }
    // The sums, products and the sine above are not checked one by one, so the finished value is
    // tested here as a whole. An unknown kind has already returned and leaves y as it was.
    y = CheckFinite(y);
}

CurveValueSource RegressionCurveValues(const CurveTopics& topics, bool formulaList) {
    if (!topics.Form37 || formulaList) return {};
    return {RegressionValue, true};
}

// Curve 0 is the distribution function, the further curves the density.
void NormalDistributionValue(const CurveTopics&, int j, long double x, long double& y) {
    // Slot 0 is the variance and slot 1 the mean, passed on in that order to both functions.
    // Swapping them would still compile and draw a different curve.
    const long double v = NormalDistValues[0], m = NormalDistValues[1];
    y = j == 0 ? CumulativeNormal(v, m, x) : NormalDensity(v, m, x);
}

// The single function keeps its value while the window is open.
CurveValueSource NormalDistributionCurveValues(const CurveTopics& topics, bool formulaList) {
    if (!topics.Form30) return {};
    // The reverse of the other topics: the function is supplied for the formula list and is null
    // for the single function. The second member is true in both cases, which keeps this answer
    // distinct from the empty one given for a closed window.
    return {formulaList ? NormalDistributionValue : nullptr, true};
}

void ReadMeasuredValuesWindow(WindowTopics& topics) {
    topics.MeasuredValuesOpen = Form11 != nullptr;
}

void ReadBinomialWindow(WindowTopics& topics) {
    // Three windows share DistributionOpen, so their readers only ever set it to true. Assigning
    // the result of the pointer test, as the hypothesis test does with a flag of its own, would
    // let a closed window erase the answer of an open one.
    if (Form26) topics.DistributionOpen = true;
}

void ReadPoissonWindow(WindowTopics& topics) {
    if (Form28) topics.DistributionOpen = true;
}

void ReadHypergeometricWindow(WindowTopics& topics) {
    if (Form29) topics.DistributionOpen = true;
}

void ReadHypothesisTestWindow(WindowTopics& topics) {
    topics.HypothesisTestOpen = Form220 != nullptr;
}

// What the legends and the histogram texts take from the windows.

QString TextOf(const Edit* edit) {
    return edit ? edit->Text() : QString();
}

QString CaptionOf(const Label* label) {
    return label ? label->Caption() : QString();
}

// The class-width panel shows the width the histogram counted with; the
// statistics window keeps the classes.
void HandBackClassWidth(const QString& width, const QStringList& upperBounds, const QStringList& counts) {
    // This runs later, through the HandBack pointer stored by ReadMeasuredValuesLegend, so both
    // windows are tested again because either may have closed in the meantime. The lists written
    // here are the ones ReadMeasuredValuesCurves turns into bars at its next reading.
    if (Form292) Form292->Label1->SetCaption(width);
    if (Form11) {
        Form11->ClassUpperBounds = upperBounds;
        Form11->ClassCounts = counts;
    }
}

void ReadMeasuredValuesLegend(LegendTopics& topics) {
    if (!Form11) return;
    const TForm11& w = *Form11;
    MeasuredValuesLegendValues& v = topics.MeasuredValues;
    v.Open = true;
    v.VariableWidth = w.Chb_Bedien->Checked();
    v.ClassWidth = w.Ed_Klasse->Text();
    v.NormalCurve = w.Chb_Normalverteil->Checked();
    // Only the first entry of the item list is used; text that is not a number gives slot 0, and
    // an empty or missing list leaves the slot at its default.
    if (GraphItemList && !GraphItemList->isEmpty()) v.NormalSlot = StrToIntDef(GraphItemList->at(0).trimmed(), 0);
    v.Count = w.Lbl_Anzahl->Caption();
    v.Results = w.Chb_Werte->Checked();
    // The order of the labels is the order of the results in the legend. The loop runs to the size
    // of Results11, so the array must never hold fewer labels than that, and a new result needs
    // both extended.
    const Label* labels[] = {w.Lbl_Min,     w.Lbl_Max,      w.Lbl_Mittel, w.Lbl_Median,
                             w.Lbl_Varianz, w.Lbl_Standard, w.LbL_Geom,   w.LbL_Harmon,
                             w.LbL_Quadrat, w.LbL_Koeff,    w.Lbl_FehlerMittel};
    for (std::size_t k = 0; k < v.Results11.size(); ++k) v.Results11[k] = labels[k]->Caption();
    v.BarColour = static_cast<TColor>(FillColours[26]);

    // The class-width part comes last because it reuses Count and Results11 filled in above. It
    // needs both windows: without Form11 the function has already returned.
    if (!Form292) return;
    ClassWidthHistogramValues& h = topics.ClassWidth;
    h.Open = true;
    h.Width = Form292->ClassWidth();
    h.MarkBars = Form292->Chb_Werte->Checked();
    h.SortedValues = w.SortedValues;
    // The minimum is a separate field of the window, whereas the maximum comes from its computed
    // statistics; the two sources are not interchangeable.
    h.Minimum = w.VariableWidthMinimum;
    h.Maximum = w.Statistics.Maximum;
    h.Count = v.Count;
    h.Results = v.Results11;
    h.HandBack = HandBackClassWidth;
}

void ReadBinomialLegend(LegendTopics& topics) {
    // The legend receives the inputs as the texts now standing in the edits, not the values of the
    // last calculation, so an edit changed afterwards already shows here. The Poisson and
    // hypergeometric readers work the same way.
    if (!Form26) return;
    auto& b = topics.Distributions.Binomial;
    b.Open = true;
    b.N = TextOf(Form26->Ed_n);
    b.P = TextOf(Form26->Ed_p);
    b.X = TextOf(Form26->Ed_x);
}

void ReadPoissonLegend(LegendTopics& topics) {
    if (!Form28) return;
    auto& p = topics.Distributions.Poisson;
    p.Open = true;
    p.Mean = TextOf(Form28->Ed_my);
    p.X = TextOf(Form28->Ed_x);
}

void ReadHypergeometricLegend(LegendTopics& topics) {
    if (!Form29) return;
    auto& h = topics.Distributions.Hypergeometric;
    h.Open = true;
    h.Population = TextOf(Form29->Ed_Anz);
    h.Defective = TextOf(Form29->Ed_d);
    h.Sample = TextOf(Form29->Ed_n);
}

void ReadHypothesisTestLegend(LegendTopics& topics) {
    if (!Form220) return;
    const TForm220& form = *Form220;
    HypothesisTestLegendValues& t = topics.HypothesisTest;
    t.Open = true;
    t.SecondPage = ActivePage(form.PageControl1) == QStringLiteral("TabSheet2");
    // Kinds 1, 2 and 3 stand for left, right and two-sided. With no button checked the kind keeps
    // its default, whereas TestSide would answer two-sided in that case.
    if (form.Rb_Links && form.Rb_Links->Checked()) t.Kind = 1;
    else if (form.Rb_Rechts && form.Rb_Rechts->Checked()) t.Kind = 2;
    else if (form.Rb_Beide && form.Rb_Beide->Checked()) t.Kind = 3;
    t.Sample = TextOf(form.Ed_n);
    t.Count = TextOf(form.Ed_x);
    t.P = TextOf(form.Ed_p);
    t.Significance = TextOf(form.Ed_Signifikanz);
    t.Risk = CaptionOf(form.Lbl_Risiko);
}

void ReadCorrelationLegend(LegendTopics& topics) {
    if (!Form304) return;
    const TForm304& w = *Form304;
    // The whole struct is replaced, so a member not named here goes back to its default. The
    // designated initialisers must follow the order in which the members are declared.
    topics.Correlation = CorrelationLegendValues{
        .Second = w.Chb_Zus2->Checked(),
        .Formula1 = w.Lbl_Gleichung1->Caption(),
        .MeanError1 = w.Lbl_Var->Caption(),
        .Formula2 = w.Lbl_Gleichung2->Caption(),
        .MeanError2 = w.Lbl_Var2->Caption(),
    };
}

void RedrawCorrelationSwatches() {
    // The preview is painted straight onto the window's image, so a closed window has nothing to
    // redraw and is passed over.
    if (Form304) DrawPenPreview(*Form304->Image1, 1);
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

void ReadDistributionFunctionsLegend(LegendTopics& topics) {
    if (!Form91) return;
    const TForm91& form = *Form91;
    ContinuousLegendValues& c = topics.Continuous;
    c.Open = true;
    const QString page = ActivePage(form.Pg_Cont_1);
    // The page number selects which of the parameters the legend needs, but all of them are copied
    // below whatever the page. The page stays at its default when no name matches.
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

void ReadRegressionLegend(LegendTopics& topics) {
    if (!Form37) return;
    RegressionLegendValues& values = topics.Regression;
    values.Open = true;
    if (Form37->Lb_Regress_Art) values.Kind = Form37->Lb_Regress_Art->ItemIndex();
    if (Form37->Lbl_Links) values.Count = Trim(Form37->Lbl_Links->Caption());
    if (Form37->Lbl_Koeff) values.Correlation = Trim(Form37->Lbl_Koeff->Caption());
    // The coefficients are taken as numbers from the globals that RegressionValue uses, so legend
    // and curve rest on the same figures; count and correlation are copied as text from the
    // labels.
    values.A = RegressionCoefA;
    values.B = RegressionCoefB;
    if (GraphItemList && !GraphItemList->isEmpty()) values.Slot = StrToIntDef(GraphItemList->at(0), 0);
}

void ReadMeasuredValuesIIStyles(StyleTopics& topics) {
    // The style readers assign the result of the test instead of only setting it. That works
    // because each flag belongs to a single topic, so no other reader in this file can lose its
    // answer.
    topics.MeasuredValuesII = Form304 != nullptr;
}

void ReadMeasurementSeriesStyles(StyleTopics& topics) {
    topics.MeasurementSeries = Form179 != nullptr;
}

void ReadMeasuredValuesStyles(StyleTopics& topics) {
    topics.MeasuredValues = Form11 != nullptr;
}

void ReadBinomialStyles(StyleTopics& topics) {
    topics.Binomial = Form26 != nullptr;
}

void ReadPoissonStyles(StyleTopics& topics) {
    topics.Poisson = Form28 != nullptr;
}

void ReadHypergeometricStyles(StyleTopics& topics) {
    topics.Hypergeometric = Form29 != nullptr;
}

void ReadHypothesisTestStyles(StyleTopics& topics) {
    topics.HypothesisTest = Form220 != nullptr;
}

void ReadNormalDistributionStyles(StyleTopics& topics) {
    topics.NormalDistribution = Form30 != nullptr;
}

void ReadRegressionStyles(StyleTopics& topics) {
    topics.Regression = Form37 != nullptr;
}

void ReadDistributionFunctionsStyles(StyleTopics& topics) {
    topics.DistributionFunctions = Form91 != nullptr;
}

// The help functions return the help context of their topic while it is active and 0 otherwise, so
// 0 must not be used as a real context number.
int MeasurementSeriesHelp() { return Form179 ? 1019 : 0; }
int BinomialHelp() { return Form26 ? 1020 : 0; }
int PoissonHelp() { return Form28 ? 1021 : 0; }
int HypergeometricHelp() { return Form29 ? 1022 : 0; }
int RegressionHelp() { return Form37 ? 1023 : 0; }
int MeasuredValuesHelp() { return Form11 ? 1065 : 0; }
int NormalDistributionHelp() { return Form30 ? 1066 : 0; }
int DistributionFunctionsHelp() { return Form91 ? 5720 : 0; }
int HypothesisTestHelp() { return Form220 ? 1085 : 0; }
int LargeNumbersHelp() { return LargeNumbersMode ? 5930 : 0; }
int MeasuredValuesIIHelp() { return Form304 ? 30053 : 0; }

}  // namespace

// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kMeasuredValuesIILayout{
    &FrameLayoutItems<Form304>,
    &RunExampleWithSender<Form304, &TForm304::Beispiel3Click>, 118, u"U304", 1, {}, TopicLayoutRow(9)};
// A const object at namespace scope is private to its file by default; extern gives the record
// external linkage so that other files can refer to it. Record 118 stands both here and in the
// layout above, and the two have to be changed together.
extern const GraphTopicRecord kMeasuredValuesIITopic{
    .Name = "Statistical analysis of measured values (Form304)",
    .Places = {.Readers = 660, .Caption = 30, .Help = 610, .Layout = 90, .Example = 270},
    .Caption = MeasuredValuesIICaption,
    .ReadCurveTopics = ReadCorrelationCurves,
    .ReadLegendTopics = ReadCorrelationLegend,
    .ReadStyleTopics = ReadMeasuredValuesIIStyles,
    .RedrawStyleSwatches = RedrawCorrelationSwatches,
    .Layout = &kMeasuredValuesIILayout,
    .IsColourExample = &IsOpenTopicItem<Form304, &TForm304::Beispiel2, &TForm304::Beispiel4>,
    .HelpContext = MeasuredValuesIIHelp,
    .ExampleStyleRecord = 118,
};
// The registration is defined after the record it refers to. Within one file, objects at namespace
// scope are initialised in the order of definition, so this order should be kept for every pair
// below.
const GraphTopicRegistration kMeasuredValuesIITopicRegistration{kMeasuredValuesIITopic};
// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kMeasurementSeriesLayout{
    &FrameLayoutItems<Form179>,
    &RunExampleWithSender<Form179, &TForm179::Beispiel1numerisch3Click>, 44, u"U179", 0, {}, TopicLayoutRow(42)};
extern const GraphTopicRecord kMeasurementSeriesTopic{
    .Name = "Series of measurements (Form179)",
    .Places = {.Readers = 680, .Caption = 50, .Help = 190, .Layout = 170, .Example = 260},
    .Caption = MeasurementSeriesCaption,
    .ReadCurveTopics = ReadMeasurementSeriesCurves,
    .ReadStyleTopics = ReadMeasurementSeriesStyles,
    .Layout = &kMeasurementSeriesLayout,
    .IsColourExample = &IsOpenTopicItem<Form179, &TForm179::Beispiel1numerisch2, &TForm179::Beispiel1numerisch3>,
    .HelpContext = MeasurementSeriesHelp,
    .ExampleStyleRecord = 44,
};
const GraphTopicRegistration kMeasurementSeriesTopicRegistration{kMeasurementSeriesTopic};
// Without a window there is neither a layout nor an example, and those members stay at their
// defaults. The topic takes part through its title, range and help alone.
extern const GraphTopicRecord kLargeNumbersTopic{
    .Name = "Law of great numbers",
    .Places = {.Readers = 650, .Caption = 60, .CreationView = 90, .ResetView = 150, .Help = 550},
    .Caption = LargeNumbersCaption,
    .ViewPreset = LargeNumbersView,
    .HelpContext = LargeNumbersHelp,
};
const GraphTopicRegistration kLargeNumbersTopicRegistration{kLargeNumbersTopic};
// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kMeasuredValuesLayout{
    &FrameLayoutItems<Form11>,
    &RunExampleWithSender<Form11, &TForm11::Beispiel31Click>, 33, u"U11", 1, {}, TopicLayoutRow(41)};
// Title, curves, legend and styles all depend on Form11, but the view preset also needs
// ExampleGraphView, so opening the window does not by itself change the range.
extern const GraphTopicRecord kMeasuredValuesTopic{
    .Name = "Measured values (Form11)",
    .Places = {.Readers = 670, .Caption = 560, .CreationView = 70, .ResetView = 130, .CurvePen = 180,
               .CurveValues = 40, .Help = 460, .Layout = 160, .Example = 180},
    .Caption = MeasuredValuesCaption,
    .ReadViewForms = ReadMeasuredValuesForms,
    .ViewPreset = MeasuredValuesView,
    .ReadCurveTopics = ReadMeasuredValuesCurves,
    .CurvePen = MeasuredValuesPen,
    .CurveValues = MeasuredValuesCurveValues,
    .ReadWindowTopics = ReadMeasuredValuesWindow,
    .ReadLegendTopics = ReadMeasuredValuesLegend,
    .ReadStyleTopics = ReadMeasuredValuesStyles,
    .Layout = &kMeasuredValuesLayout,
    .IsColourExample = &IsOpenTopicItem<Form11, &TForm11::Beispiel31, &TForm11::Beispiel41>,
    .HelpContext = MeasuredValuesHelp,
    .ExampleStyleRecord = 33,
};
const GraphTopicRegistration kMeasuredValuesTopicRegistration{kMeasuredValuesTopic};
// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kBinomialLayout{
    &FrameLayoutItems<Form26>,
    &RunExampleWithItem<Form26, &DistributionWindow::Beispiell11Click, &DistributionWindow::BeispielDichte1>,
    34, u"U26", 1, {{{u"Fill", 27}}}, TopicLayoutRow(43)};
// The example items and their click handler are members of the shared DistributionWindow base, so
// the three discrete records differ in the window named as template argument. The layout passes
// BeispielDichte1 along because one handler serves several items.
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
};
const GraphTopicRegistration kBinomialTopicRegistration{kBinomialTopic};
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
};
const GraphTopicRegistration kPoissonTopicRegistration{kPoissonTopic};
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
};
const GraphTopicRegistration kHypergeometricTopicRegistration{kHypergeometricTopic};
// This record gives no layout and no colour example. The range for the error curve is not set here
// either but in kHypothesisTestGraphTopic at the end of the file.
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
};
const GraphTopicRegistration kHypothesisTestTopicRegistration{kHypothesisTestTopic};
// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kNormalDistributionLayout{
    &FrameLayoutItems<Form30>,
    &RunExampleWithSender<Form30, &TForm30::Beispiel21Click>, 37, u"U30", 2, {}, TopicLayoutRow(46)};
// The sole discrete or continuous distribution record here that carries a layout together with a
// curve pen and curve values: its curves go through the normal curve drawing, not through the bars
// of ReadDistributionBars.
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
// Its graph layouts: the items and example of its window, its style record and
// Col.ini section, and the values of the four layouts.
constexpr GraphLayoutTopic kRegressionLayout{
    &FrameLayoutItems<Form37>,
    &RunExampleWithSender<Form37, &TForm37::Beispiel21Click>, 39, u"U37", 1, {{{u"Fill", 30}}}, TopicLayoutRow(48)};
// No view preset is given, so opening the regression does not choose a range of its own. Style
// record 39 is used by the pen, the layout and the example, and Fill 30 is the entry the layout
// stores for this topic.
extern const GraphTopicRecord kRegressionTopic{
    .Name = "Regression (Form37)",
    .Places = {.Readers = 710, .Caption = 620, .CurvePen = 210, .CurveValues = 50, .Help = 230, .Layout = 220,
               .Example = 220},
    .Caption = RegressionTopicCaption,
    .ReadCurveTopics = ReadRegressionCurves,
    .CurvePen = RegressionPen,
    .CurveValues = RegressionCurveValues,
    .ReadLegendTopics = ReadRegressionLegend,
    .ReadStyleTopics = ReadRegressionStyles,
    .Layout = &kRegressionLayout,
    .IsColourExample = &IsOpenTopicItem<Form37, &TForm37::Beispiel12, &TForm37::Beispiel22, &TForm37::Beispiel32>,
    .HelpContext = RegressionHelp,
    .ExampleStyleRecord = 39,
};
const GraphTopicRegistration kRegressionTopicRegistration{kRegressionTopic};
extern const GraphTopicRecord kDistributionFunctionsTopic{
    .Name = "Distribution functions (Form91)",
    .Places = {.Readers = 610, .Caption = 630, .CurvePen = 200, .CurveValues = 20, .Help = 500},
    .Caption = DistributionFunctionsCaption,
    .ReadCurveTopics = ReadDistributionFunctionsCurves,
    .CurvePen = DistributionFunctionsPen,
    .CurveValues = DistributionFunctionsCurveValues,
    .ReadLegendTopics = ReadDistributionFunctionsLegend,
    .ReadStyleTopics = ReadDistributionFunctionsStyles,
    .HelpContext = DistributionFunctionsHelp,
};
const GraphTopicRegistration kDistributionFunctionsTopicRegistration{kDistributionFunctionsTopic};

// A record of its own is needed because a record holds one view preset with one pair of places,
// and the error curve must set its range separately from the bars of the same window.
extern const GraphTopicRecord kHypothesisTestGraphTopic{
    .Name = "Hypothesis test graph (HypothesisTestGraph)",
    .Places = {.Readers = 630, .CreationView = 110, .ResetView = 170},
    .ViewPreset = HypothesisTestGraphView,
};
const GraphTopicRegistration kHypothesisTestGraphTopicRegistration{kHypothesisTestGraphTopic};

}  // namespace kv
