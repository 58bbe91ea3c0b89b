// Hypergeometric distribution window.
#include "topics/stochastics/HypergeometricDistributionWindow.h"

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "topics/stochastics/DiscreteDistributions.h"
#include "graph2d/state/StochasticsGraphState.h"

namespace kv {

namespace {

// The one catalogue message for input that CheckHypergeometricInput turns away, whichever of N, d
// and n caused it.
constexpr int kMessageNotBelowTotal = 48;

// GraphFlag and BarShift hold addresses of globals that ReadHypergeometricCurves also reads, so
// window and graph work on the same variables. StyleIndex 36 and FillEntry 29 recur as plain
// numbers in the graph topic, and LayoutNames spells the inputs as the constructor names them;
// change such pairs together.
const DistributionWindowValues kValues29{
    .Frame = {.Unit = 29,
              .Caption = u"Discrete distributions - Hypergeometric distribution",
              .StatusText = u" Hypergeometric distribution",
              .StatusWritten = TopicStatusMoment::FormPaint,
              .HelpContext = 5700,
              .StyleIndex = 36,
              .LayoutMode = 0,
              .LayoutShift = 20,
              .LayoutExtra = 0,
              .LayoutNames = u"Groupbox1 Groupbox3 Ed_Anz Ed_d Ed_n",
              .Print = {}},
    .GraphFlag = &HypergeometricGraph,
    .BarShift = &HypergeometricBarShift,
    .FillEntry = 29,
    .GroupCaption = u"Hypergeometric distribution",
    .BarsCaption = u"Bars",
    .DensityButton = u"&Density",
    .DistributionButton = u"&Di&stribution",
    .ResultsCaption = u"Hypergeometric distribution",
    .ExampleNames = {"Beispiell11", "BeispielDichte1", "Beispiel21"},
    .ExampleCaptions = {u"Example &Calculation", u"Example &Density", u"Example D&istribution"},
};

}  // namespace

HypergeometricDistributionWindow::HypergeometricDistributionWindow(QWidget* parent) : DistributionWindow(parent, kValues29) {
    setObjectName(QStringLiteral("Form29"));
    // The masks give N and n three digit places but d seven, so they don't keep the numbers
    // consistent with each other; Compute tests that.
    Ed_Anz = AddInput("Ed_Anz", 0, QStringLiteral("N :"), QStringLiteral("Total number:"), QStringLiteral("999;0; "));
    Ed_d = AddInput("Ed_d", 1, QStringLiteral("d :"), QStringLiteral("Total number of successes:"),
                    QStringLiteral("9999999;0; "));
    Ed_n = AddInput("Ed_n", 2, QStringLiteral("n :"), QStringLiteral("Number of selected samples:"),
                    QStringLiteral("999;0; "));
    BindEnterCycle({Ed_Anz, Ed_d, Ed_n}, Ed_n, Ed_Anz);
}

void HypergeometricDistributionWindow::FormCreate() { DistributionWindow::FormCreate(); }

void HypergeometricDistributionWindow::FormActivate() {
    DistributionWindow::FormActivate();
    // With the whole of n selected, typing replaces the old sample size while N and d stay for the
    // next calculation.
    Ed_n->SelectAll();
}

// An empty optional means that nothing was computed. On success only the distribution function is
// returned; the single probabilities reach the graph through StoreGraphValues.
std::optional<std::vector<long double>> HypergeometricDistributionWindow::Compute() {
    // Blank fields are caught before the conversions, because StrToInt is given no fallback value.
    if (InputMissing({Ed_Anz, Ed_d, Ed_n})) return std::nullopt;
    const std::int32_t N = StrToInt(Trim(Ed_Anz->Text()));
    const std::int32_t d = StrToInt(Trim(Ed_d->Text()));
    const std::int32_t n = StrToInt(Trim(Ed_n->Text()));
    if (CheckHypergeometricInput(N, d, n) != DistributionInput::Valid) {
        ShowCatalogueMessage(kMessageNotBelowTotal, {}, MsgDlgType::Warning);
        return std::nullopt;
    }
    // Clearing waits until both checks have passed, so refused input leaves the earlier lists as
    // they were.
    DensityList->clear();
    DistributionList->clear();
    const DistributionTable table = HypergeometricTable(N, d, n);
    StoreGraphValues(table.P, table.F);
    return table.F;
}

void HypergeometricDistributionWindow::FillExample() {
    // Of 12 items 8 are successes and 4 are not, so a draw of 5 holds at least one success. Five
    // successes have probability 56/792, about 0.071.
    Ed_Anz->SetText(QStringLiteral("12"));
    Ed_d->SetText(QStringLiteral("8"));
    Ed_n->SetText(QStringLiteral("5"));
}

}  // namespace kv
