// Binomial distribution window.
#include "topics/stochastics/BinomialDistributionWindow.h"

#include "core/forms/NumberFieldText.h"
#include "core/forms/NumberFields.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "topics/stochastics/DiscreteDistributions.h"
#include "graph2d/state/StochasticsGraphState.h"

namespace kv {

namespace {

// Supplies the binomial part of the shared distribution window: its record of captions and
// numbers, the inputs n, x and p, and the calculation. Compute refuses missing or unfitting n and
// x, then makes one table up to x, whose distribution function it returns, and a second one up to
// n for the graph. FormCreate and FormActivate let the base class go first and then prepare the
// field of p, whose mask, alignment and decimals have to fit together.
constexpr int kMessageXAboveN = 80;
const QString kProbabilityMask = QStringLiteral("\\0,999999;1; ");
// Must equal the number of digit places in kProbabilityMask, because Compute forms q = 1 - p on
// the strength of it.
constexpr int kProbabilityDecimals = 6;   // the decimals of the mask

// FillEntry 27 and StyleIndex 34 are also written as plain numbers in BinomialGraphTopic.cpp, as
// are the flag and bar shift by name; change them in both places.
const DistributionWindowValues kValues26{
    .Frame = {.Unit = 26,
              .Caption = u"Discrete distributions - Binomial distribution",
              .StatusText = u" Binomial distribution",
              .StatusWritten = TopicStatusMoment::FormPaint,
              .HelpContext = 5500,
              .StyleIndex = 34,
              .LayoutMode = 0,
              .LayoutShift = 20,
              .LayoutExtra = 0,
              .LayoutNames = u"Groupbox1 Groupbox3 Ed_n Ed_p Ed_x",
              .Print = {}},
    .GraphFlag = &BinomialGraph,
    .BarShift = &BinomialBarShift,
    .FillEntry = 27,
    .GroupCaption = u"Binomial distribution",
    .BarsCaption = u"Bars",
    .DensityButton = u"&Density",
    .DistributionButton = u"Di&stribution",
    .ResultsCaption = nullptr,
    .ExampleNames = {"Beispiell11", "Beispiel21", "BeispielDichte1"},
    .ExampleCaptions = {u"Example &Calculation", u"Example &Density", u"Example D&istribution"},
};

}  // namespace

BinomialDistributionWindow::BinomialDistributionWindow(QWidget* parent) : DistributionWindow(parent, kValues26) {
    setObjectName(QStringLiteral("Form26"));
    Ed_n = AddInput("Ed_n", 0, QStringLiteral("n :"), QStringLiteral("Total number of tests:"), QStringLiteral("999;0; "));
    Ed_x = AddInput("Ed_x", 1, QStringLiteral("x :"), QStringLiteral("Number of events:"), QStringLiteral("999;0; "));
    Ed_p = AddInput("Ed_p", 2, QStringLiteral("p :"), QStringLiteral("Probability:"), QString());
    // Already has the shape of the mask, a zero and a separator with blank decimals, although
    // FormCreate sets the mask only later.
    Ed_p->SetText(QStringLiteral("0,      "));
    BindEnterCycle({Ed_n, Ed_x, Ed_p}, Ed_x, Ed_n);
    Ed_p->OnClick = [this](QObject* Sender) {
        AlignMaskEditNumbers({Ed_p});
        SelectAllMaskEdit(Sender);
    };
    // Copies the handler assigned just above, so it must stay behind that assignment. Leaving the
    // field then aligns the number just as a click does.
    Ed_p->OnExit = Ed_p->OnClick;
    // The field holds 0 <= p <= 0.999999 behind its fixed "0": a refused
    // character is told together with that range.
    BindRefusalMessage(Ed_p, [] {
        return QStringLiteral("(0 <= p <= 0") + NumberSeparator() + QStringLiteral("999999)");
    });
}

void BinomialDistributionWindow::FormCreate() {
    DistributionWindow::FormCreate();
    SetEditMasks({Ed_p}, kProbabilityMask);
}

void BinomialDistributionWindow::FormActivate() {
    DistributionWindow::FormActivate();
    AlignMaskEditNumbers({Ed_p});
    Ed_p->SelectAll();
    // Each activation clears the flag that GraphFlag in the record points to.
    BinomialGraph = 0;
}

std::optional<std::vector<long double>> BinomialDistributionWindow::Compute() {
    // p is not tested here, since its mask keeps a fixed 0 in the field.
    if (InputMissing({Ed_x, Ed_n})) return std::nullopt;
    const std::int32_t x = StrToInt(Trim(Ed_x->Text()));
    const std::int32_t n = StrToInt(Trim(Ed_n->Text()));
    if (CheckBinomialInput(n, x) != DistributionInput::Valid) {
        if (Ed_x->isVisible() && Ed_x->isEnabled()) Ed_x->SetFocus();
        ShowCatalogueMessage(kMessageXAboveN, {}, MsgDlgType::Warning);
        return std::nullopt;
    }
    // The lists are emptied only once the input has passed, so a refused input keeps the earlier
    // results.
    DensityList->clear();
    DistributionList->clear();
    AlignMaskEditNumbers({Ed_p});
    const long double p = StrToFloat(Trim(Ed_p->Text()));
    // The field holds p with six decimals; q = 1 - p is as exact as they are.
    const long double q = ComplementOfDecimal(p, kProbabilityDecimals);
    // The table and the graph values run under one guard: a fault in the
    // table leaves the graph lists empty.
    const DistributionTable table = BinomialTable(n, p, q, x);
    if (table.Complete) {
        // Same n, p and q, but carried to n instead of x: with n = 12 and x = 3 the results stop
        // at 3 while the graph gets the distribution up to 12.
        const DistributionTable graph = BinomialTable(n, p, q, n);
        StoreGraphValues(graph.P, graph.F);
    }
    return table.F;
}

// The decimal sign follows DecimalComma. With n = 12, x = 3 and p = 0.2 the distribution function
// at 3 is about 0.7946.
void BinomialDistributionWindow::FillExample() {
    SetEditMasks({Ed_p}, kProbabilityMask);
    Ed_n->SetText(QStringLiteral("12"));
    Ed_x->SetText(QStringLiteral("3"));
    Ed_p->SetText(DecimalComma ? QStringLiteral("0,2") : QStringLiteral("0.2"));
    AlignMaskEditNumbers({Ed_p});
}

}  // namespace kv
