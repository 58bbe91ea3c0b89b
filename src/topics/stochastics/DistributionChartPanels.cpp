/*
 * Builds the side panels for the three distribution charts and gathers their state into the input
 * for the painter. The shared base supplies scroll bars, switches and the handlers that ask the
 * graph window for a new picture; each derived panel adds its own parameters.
 * CurrentDistributionChart goes the other way: it picks the panel by GraphMode, reads its controls
 * and writes the value labels back. Panels and graph window are reached through global pointers,
 * which are tested before use.
 */
#include "topics/stochastics/DistributionChartPanels.h"

#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/SymbolText.h"
#include "platform/ui/Make.h"

namespace kv {

namespace {

constexpr int kWidth = 230;
constexpr double kBarShift = -0.5;

}  // namespace

// barShift is the shift variable belonging to the derived panel's distribution, taken by
// reference; Choose sets the member made from it.
DistributionChartPanel::DistributionChartPanel(QWidget* parent, const char* name, const QString& caption,
                                               int controlsHeight, double& barShift)
    : TopicSidePanel(parent, name, caption, kWidth, controlsHeight, Escape::EndsTopic), barShift_(barShift) {}

// Creates a horizontal bar without a change handler. The constructors attach it afterwards, so
// setting the start position here triggers no redraw.
ScrollBar* DistributionChartPanel::MakeBar(Panel* panel, const char* name, int top, int position, int min, int max) {
    ScrollBar* bar = Make<ScrollBar>(panel, name, {16, top, 198, 17});
    bar->SetVertical(false);
    bar->SetParams(position, min, max);
    bar->SetSmallChange(1);
    bar->SetLargeChange(5);
    return bar;
}

// Adds the block of switches shared by the three charts, starting at row top. It needs 97 pixels,
// since the hide button starts at top + 72 and is 25 high: from 108 it ends at 205, within the 208
// the binomial panel reserves, and from 60 at 157, within 160.
void DistributionChartPanel::MakeSwitches(const char* suffix, int top) {
    // The suffix applies to the check boxes; the radio buttons have the same names on each panel.
    // The returned array lives until the end of the full expression, so constData() stays valid
    // during Make.
    const auto named = [suffix](const char* base) { return (QByteArray(base) + suffix); };
    Chb_Balken = Make<CheckBox>(Panel1, named("Chb_Balken").constData(), {16, top, 100, 18}, QStringLiteral("Bars"));
    Chb_Linie =
        Make<CheckBox>(Panel1, named("Chb_Linie").constData(), {16, top + 22, 100, 18}, QStringLiteral("Progression"));
    Chb_Text = Make<CheckBox>(Panel1, named("Chb_Text").constData(), {16, top + 44, 100, 18}, QStringLiteral("Text"));
    RadioButton1 = Make<RadioButton>(Panel1, "RadioButton1", {120, top, 100, 18}, QStringLiteral("Distribution"));
    RadioButton2 = Make<RadioButton>(Panel1, "RadioButton2", {120, top + 22, 100, 18}, QStringLiteral("Density"));
    Chb_Balken->SetChecked(true);
    Chb_Linie->SetChecked(true);
    RadioButton1->SetChecked(true);
    MakeHideButton({118, top + 72, 96, 25});
    // Bound after the design state is set, so that building the panel draws nothing.
    for (CheckBox* box : {Chb_Balken, Chb_Linie, Chb_Text})
        box->OnClick = [this](QObject* s) { SwitchesChange(s); };
    RadioButton1->OnClick = [this](QObject* s) { RadioButton1Click(s); };
    RadioButton2->OnClick = [this](QObject* s) { RadioButton2Click(s); };
}

DistributionChartSwitches DistributionChartPanel::Switches() const {
    // The braces fill the structure by position, so this order must follow its declaration.
    return {Chb_Balken->Checked(), Chb_Linie->Checked(), Chb_Text->Checked(), RadioButton2->Checked()};
}

void DistributionChartPanel::SwitchesChange(QObject* Sender) {
    // At least one part of the graph stays switched on: clearing the last box brings the bars
    // back.
    if (!Chb_Balken->Checked() && !Chb_Linie->Checked() && !Chb_Text->Checked()) Chb_Balken->SetChecked(true);
    if (gGraphWindow) gGraphWindow->Scr_ZyklBewegungChangeChange(Sender);
}

// Stores the choice before calling the window, because PaintDistributionChart reads ShowDensity
// when it draws. The zoom handler is called ahead of the redraw handler. Without a graph window
// the choice is still kept.
void DistributionChartPanel::Choose(std::uint8_t density, QObject* Sender) {
    barShift_ = kBarShift;
    ShowDensity = density;
    if (gGraphWindow) {
        gGraphWindow->Sp_Btn_Zoom_UrsprungClick(Sender);
        gGraphWindow->Scr_ZyklBewegungChangeChange(Sender);
    }
}

// 0 selects the running sums, 1 the single probabilities.
void DistributionChartPanel::RadioButton1Click(QObject* Sender) { Choose(0, Sender); }
void DistributionChartPanel::RadioButton2Click(QObject* Sender) { Choose(1, Sender); }

BinomialChartPanel::BinomialChartPanel(QWidget* parent)
    : DistributionChartPanel(parent, "Form289", QStringLiteral("Binomial distribution"), 208, BinomialBarShift) {
    ClearOnClose(gBinomialChartPanel);
    Label3 = Make<Label>(Panel1, "Label3", {16, 14, 110, 16}, QStringLiteral("Probability p:"));
    // The start texts must match the start positions of the bars: 20 / 100 is 0.20, and n is 5.
    Label1 = Make<Label>(Panel1, "Label1", {130, 14, 84, 16}, QStringLiteral("0.20"));
    Scr_Wahr_Binom = MakeBar(Panel1, "Scr_Wahr_Binom", 34, 20, 1, 99);
    Label4 = Make<Label>(Panel1, "Label4", {16, 60, 110, 16}, QStringLiteral("Parameter n:"));
    Label2 = Make<Label>(Panel1, "Label2", {130, 60, 84, 16}, QStringLiteral("5"));
    // The upper limit of 12 holds until CurrentDistributionChart first runs and raises it to
    // kBinomialChartMaxTrials.
    Scr_Par_Binom = MakeBar(Panel1, "Scr_Par_Binom", 80, 5, 3, 12);
    MakeSwitches("", 108);
    // Both bars share one handler, attached last, once all the controls exist.
    for (ScrollBar* bar : {Scr_Wahr_Binom, Scr_Par_Binom})
        bar->OnChange = [this](QObject* s) { Scr_Wahr_BinomChange(s); };
}

PoissonChartPanel::PoissonChartPanel(QWidget* parent)
    : DistributionChartPanel(parent, "Form290", QStringLiteral("Poisson distribution"), 160, PoissonBarShift) {
    ClearOnClose(gPoissonChartPanel);
    Label1 = Make<Label>(Panel1, "Label1", {16, 14, 70, 16}, QStringLiteral("Parameter "));
    // In the Symbol font the letter m stands for the Greek mu, so it is converted to the Unicode
    // character.
    Label3 = Make<Label>(Panel1, "Label3", {86, 14, 30, 16}, SymbolToUnicode(QStringLiteral("m:")));
    Label2 = Make<Label>(Panel1, "Label2", {130, 14, 84, 16}, QStringLiteral("0.20"));
    Scr_Poisson_My = MakeBar(Panel1, "Scr_Poisson_My", 34, 20, 1, 99);
    MakeSwitches("_Poisson", 60);
    Scr_Poisson_My->OnChange = [this](QObject* s) { Scr_Poisson_MyChange(s); };
}

HypergeometricChartPanel::HypergeometricChartPanel(QWidget* parent)
    : DistributionChartPanel(parent, "Form291", QStringLiteral("Hypergeometric distribution"), 160,
                             HypergeometricBarShift) {
    ClearOnClose(gHypergeometricChartPanel);
    Label1 = Make<Label>(Panel1, "Label1", {16, 14, 110, 16}, QStringLiteral("Parameter n:"));
    Label2 = Make<Label>(Panel1, "Label2", {130, 14, 84, 16}, QStringLiteral("20"));
    // The maximum must not exceed kHypergeometricChartTotal, also 200, as a sample cannot be
    // larger than its population.
    Scr_Hyper = MakeBar(Panel1, "Scr_Hyper", 34, 20, 1, 200);
    MakeSwitches("_Hyper", 60);
    Scr_Hyper->OnChange = [this](QObject* s) { Scr_HyperChange(s); };
}

// Callers need this test before CurrentDistributionChart, which takes every mode other than
// binomial and Poisson for hypergeometric.
bool IsDistributionChartMode() {
    return GraphMode == kModeBinomialDistribution || GraphMode == kModePoissonDistribution ||
           GraphMode == kModeHypergeometricDistribution;
}

// Besides collecting the input it changes the panel: the value labels are rewritten from the
// positions just read, so that text and chart agree. If the panel does not exist, the default
// settings remain, for the binomial chart p = 0.20 and n = 5.
DistributionChartInput CurrentDistributionChart() {
    DistributionChartInput in;
    DistributionChartSettings& s = in.Settings;
    if (GraphMode == kModeBinomialDistribution) {
        s.Kind = DistributionChartKind::Binomial;
        if (gBinomialChartPanel) {
            // Raised before the position is read, and again on each call; repeating it changes
            // nothing.
            gBinomialChartPanel->Scr_Par_Binom->SetMax(kBinomialChartMaxTrials);
            s.ProbabilityPosition = gBinomialChartPanel->Scr_Wahr_Binom->Position();
            s.Trials = gBinomialChartPanel->Scr_Par_Binom->Position();
            in.Switches = gBinomialChartPanel->Switches();
            gBinomialChartPanel->Label1->SetCaption(ChartProbabilityText(s));
            gBinomialChartPanel->Label2->SetCaption(ChartCountText(s.Trials));
        }
    } else if (GraphMode == kModePoissonDistribution) {
        s.Kind = DistributionChartKind::Poisson;
        if (gPoissonChartPanel) {
            s.MeanPosition = gPoissonChartPanel->Scr_Poisson_My->Position();
            in.Switches = gPoissonChartPanel->Switches();
            gPoissonChartPanel->Label2->SetCaption(ChartMeanText(s));
        }
    } else {
        s.Kind = DistributionChartKind::Hypergeometric;
        if (gHypergeometricChartPanel) {
            s.SampleSize = gHypergeometricChartPanel->Scr_Hyper->Position();
            in.Switches = gHypergeometricChartPanel->Switches();
            gHypergeometricChartPanel->Label2->SetCaption(ChartCountText(s.SampleSize));
        }
    }
    return in;
}

}  // namespace kv
