// The side panels of the charts of the binomial, Poisson and hypergeometric
// distributions: the distribution's scroll bar(s), the switches "Bars",
// "Progression" and "Text" (one of them always on) and the choice between
// the single probabilities ("Distribution") and their running sums
// ("Density"). The value labels are written by the chart on every redraw.
#pragma once
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/TextControls.h"
#include "topics/stochastics/DistributionChartMath.h"
#include "topics/graph-topic-frame/TopicSidePanel.h"

namespace kv {

// What the chart's switches ask for.
struct DistributionChartSwitches {
    bool Bars = true, Progression = true, Text = false;
    bool DensityChecked = false;   // "Density" rather than "Distribution"
};

// The switches and radio buttons the three panels share.
class DistributionChartPanel : public TopicSidePanel {
public:
    CheckBox* Chb_Balken = nullptr;        // "Bars"
    CheckBox* Chb_Linie = nullptr;         // "Progression"
    CheckBox* Chb_Text = nullptr;          // "Text"
    RadioButton* RadioButton1 = nullptr;   // "Distribution"
    RadioButton* RadioButton2 = nullptr;   // "Density"

    DistributionChartSwitches Switches() const;

    // The handler of the scroll bars and switches: with every switch off,
    // "Bars" goes on again (whose change redraws first); then the redraw.
    void SwitchesChange(QObject* Sender);
    // "Distribution" and "Density": the bar shift back to -0.5, the list
    // chosen, the view back to the distribution's range, then the redraw.
    void RadioButton1Click(QObject* Sender);
    void RadioButton2Click(QObject* Sender);

protected:
    // The switches with their object names' suffix, from row `top` on; the
    // bar shift is the distribution's own.
    DistributionChartPanel(QWidget* parent, const char* name, const QString& caption, int controlsHeight,
                           double& barShift);
    void MakeSwitches(const char* suffix, int top);
    static ScrollBar* MakeBar(Panel* panel, const char* name, int top, int position, int min, int max);

private:
    void Choose(std::uint8_t density, QObject* Sender);
    double& barShift_;
};

// "Binomial distribution": probability p (hundredths) and the number of trials.
class BinomialChartPanel : public DistributionChartPanel {
public:
    explicit BinomialChartPanel(QWidget* parent = nullptr);
    Label* Label3 = nullptr;   // "Probability p:"
    Label* Label1 = nullptr;   // p, two decimals
    ScrollBar* Scr_Wahr_Binom = nullptr;
    Label* Label4 = nullptr;   // "Parameter n:"
    Label* Label2 = nullptr;   // n
    ScrollBar* Scr_Par_Binom = nullptr;
    void Scr_Wahr_BinomChange(QObject* Sender) { SwitchesChange(Sender); }
};

// "Poisson distribution": the mean mu (hundredths).
class PoissonChartPanel : public DistributionChartPanel {
public:
    explicit PoissonChartPanel(QWidget* parent = nullptr);
    Label* Label1 = nullptr;   // "Parameter "
    Label* Label3 = nullptr;   // mu
    Label* Label2 = nullptr;   // mu, two decimals
    ScrollBar* Scr_Poisson_My = nullptr;
    void Scr_Poisson_MyChange(QObject* Sender) { SwitchesChange(Sender); }
};

// "Hypergeometric distribution": the sample size n of the 200 items.
class HypergeometricChartPanel : public DistributionChartPanel {
public:
    explicit HypergeometricChartPanel(QWidget* parent = nullptr);
    Label* Label1 = nullptr;   // "Parameter n:"
    Label* Label2 = nullptr;   // n
    ScrollBar* Scr_Hyper = nullptr;
    void Scr_HyperChange(QObject* Sender) { SwitchesChange(Sender); }
};

inline constinit BinomialChartPanel* gBinomialChartPanel = nullptr;
inline constinit PoissonChartPanel* gPoissonChartPanel = nullptr;
inline constinit HypergeometricChartPanel* gHypergeometricChartPanel = nullptr;

bool IsDistributionChartMode();

// The chart of the current mode as its panel sets it (its design state
// without it). Writes the panel's value labels; the binomial panel's trial
// bar reaches 50 from the first redraw on.
struct DistributionChartInput {
    DistributionChartSettings Settings;
    DistributionChartSwitches Switches;
};
DistributionChartInput CurrentDistributionChart();

}  // namespace kv
