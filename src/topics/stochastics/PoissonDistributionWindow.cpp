// Poisson distribution window.
#include "topics/stochastics/PoissonDistributionWindow.h"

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

// Asks for a number of events x and a mean, and turns them into Poisson probabilities and
// distribution values. The constructor builds the two fields on the frame described by kValues28,
// and the other methods fill in steps that DistributionWindow leaves to its topics. Compute reads
// the fields, returns the values up to x and stores a second, longer table for the 2D graph.
// GraphRefused judges the numbers kept by the last Compute, so it has meaning only after one.
constexpr int kMessageTooBig = 81;
// Last k of the graph's table, whatever x is: with x = 10 the results end at 10, the graph's table
// at 1000.
constexpr std::int32_t kGraphRange = 1000;

// GraphFlag and BarShift are addresses of shared graph variables, the same ones ReadPoissonCurves
// reads. Fill entry 28 and style 35 must agree with the numbers used there.
const DistributionWindowValues kValues28{
    .Frame = {.Unit = 28,
              .Caption = u"Discrete distributions - Poisson distribution",
              .StatusText = u" Poisson distribution",
              .StatusWritten = TopicStatusMoment::FormPaint,
              .HelpContext = 5600,
              .StyleIndex = 35,
              .LayoutMode = 0,
              .LayoutShift = 20,
              .LayoutExtra = 0,
              .LayoutNames = u"Groupbox1 Groupbox3 Ed_my Ed_x",
              .Print = {}},
    .GraphFlag = &PoissonGraph,
    .BarShift = &PoissonBarShift,
    .FillEntry = 28,
    .GroupCaption = u"Poisson distribution",
    .BarsCaption = u"Bar",
    .DensityButton = u"&Density",
    .DistributionButton = u"Distri&bution",
    .ResultsCaption = u"Poisson distribution",
    .ExampleNames = {"Beispiell11", "BeispielDichte1", "Beispiel21"},
    .ExampleCaptions = {u"Example &Calculation", u"Example &Density", u"Example D&istribution"},
};

// Built at each call because the separator in the mask has to follow DecimalComma.
QString MeanMask() {
    return DecimalComma ? QStringLiteral("9999,99999;1; ") : QStringLiteral("9999.99999;1; ");
}

}  // namespace

PoissonDistributionWindow::PoissonDistributionWindow(QWidget* parent) : DistributionWindow(parent, kValues28) {
    setObjectName(QStringLiteral("Form28"));
    Ed_x = AddInput("Ed_x", 0, QStringLiteral("x :"), QStringLiteral("Number of events:"), QStringLiteral("999;0; "));
    Ed_my = AddInput("Ed_my", 1, QStringLiteral("\u03BC :"), QStringLiteral("Parameter:"), QString());
    // Four blanks, the separator and five blanks match the places of MeanMask, which FormCreate
    // sets later.
    Ed_my->SetText(QStringLiteral("    ,     "));
    BindEnterCycle({Ed_x, Ed_my}, Ed_x, Ed_my);
    Ed_my->OnClick = [this](QObject* Sender) {
        AlignMaskEditNumbers({Ed_my});
        SelectAllMaskEdit(Sender);
    };
    Ed_my->OnExit = Ed_my->OnClick;
}

void PoissonDistributionWindow::FormCreate() {
    DistributionWindow::FormCreate();
    SetEditMasks({Ed_my}, MeanMask());
}

void PoissonDistributionWindow::FormActivate() {
    DistributionWindow::FormActivate();
    AlignMaskEditNumbers({Ed_my});
    Ed_my->SelectAll();
}

std::optional<std::vector<long double>> PoissonDistributionWindow::Compute() {
    // Returns before the lists are cleared, so a missing input leaves the earlier values in place.
    if (InputMissing({Ed_x, Ed_my})) return std::nullopt;
    DensityList->clear();
    DistributionList->clear();
    AlignMaskEditNumbers({Ed_my});
    PoissonEvents = StrToInt(Trim(Ed_x->Text()));
    // Narrowed once here, so that both tables and GraphRefused work with the same double.
    PoissonMean = static_cast<double>(StrToFloat(Trim(Ed_my->Text())));
    const DistributionTable table = PoissonTable(PoissonMean, PoissonEvents);
    if (table.Complete) {
        // The graph's running sum is held in a double.
        const DistributionTable graph = PoissonTable(PoissonMean, kGraphRange, true);
        StoreGraphValues(graph.P, graph.F);
    }
    return table.F;
}

bool PoissonDistributionWindow::GraphRefused() {
    if (!PoissonGraphTooBig(PoissonMean, PoissonEvents)) return false;
    ShowCatalogueMessage(kMessageTooBig, {}, MsgDlgType::Warning);
    return true;
}

void PoissonDistributionWindow::FillExample() {
    // The mask comes before the text, as both must use the same separator: 12,5 or 12.5.
    SetEditMasks({Ed_my}, MeanMask());
    Ed_my->SetText(DecimalComma ? QStringLiteral("12,5") : QStringLiteral("12.5"));
    Ed_x->SetText(QStringLiteral("10"));
    AlignMaskEditNumbers({Ed_my});
}

}  // namespace kv
