// Results window of the discrete distributions.
#include "topics/stochastics/DiscreteResultsWindow.h"

#include "core/forms/FormHelpers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/HelpSystem.h"
#include "topics/stochastics/DiscreteDistributions.h"
#include "topics/stochastics/BinomialDistributionWindow.h"
#include "topics/stochastics/PoissonDistributionWindow.h"
#include "topics/stochastics/HypergeometricDistributionWindow.h"
#include "topics/stochastics/DistributionReportPage.h"

namespace kv {

namespace {

constexpr int kClientWidth = 860;
constexpr int kClientHeight = 470;
// p2 holds the widest rows.
constexpr int kListLeft[5] = {8, 172, 382, 552, 722};
// Each column starts 4 pixels after the one before it ends: 8 + 160 = 168, next left edge 172. The
// last ends at 722 + 130 = 852, which leaves the same margin of 8 on the right as on the left. A
// change to one width therefore moves all the left edges after it.
constexpr int kListWidths[5] = {160, 206, 166, 166, 130};

// The caption here is what the window shows when ShowDistributionResults gets an empty one. The
// help context is a starting value that FormCreate replaces according to the open distribution
// window.
constexpr TopicWindowValues kValues27{
    .Unit = 27,
    .Caption = u"Results Binomial distribution",
    .HelpContext = 5500,
    .LayoutMode = 0,
    .LayoutShift = 20,
    .LayoutExtra = 0,
    .LayoutNames = u"Groupbox1 Lb_Bis Lb_Genau Lb_Mehr Lb_Mindestens Lb_Weniger",
    .Print = {},
};

}  // namespace

DiscreteResultsWindow::DiscreteResultsWindow(QWidget* parent) : TopicForm(parent, kValues27) {
    setObjectName(QStringLiteral("Form27"));
    TopicMenuOptions menu;
    menu.Examples = false;
    // "Print preview" prints the table on the report page.
    menu.AddPrintItems = [this](MenuItem* print) {
        Ausdrucken1 = Make<MenuItem>(print, "Ausdrucken1", {}, QStringLiteral("Print preview"));
        Ausdrucken1->OnClick = [this](QObject* Sender) { Drucken1Click(Sender); };
    };
    BuildStandardMenu(menu);
    // Help on the distribution whose window is open.
    Hilfe1->OnClick = [](QObject*) {
        // The pointers are tested at the moment of the click, so the help follows the windows open
        // then. The tests are independent of one another: with two windows open both contexts are
        // requested, the later one last.
        if (gBinomialDistributionWindow) HelpSystem::ShowContext(5500);
        if (gPoissonDistributionWindow) HelpSystem::ShowContext(5600);
        if (gHypergeometricDistributionWindow) HelpSystem::ShowContext(5700);
    };
    SetClientSize(kClientWidth, kClientHeight);

    // Its height is 470 - 48 = 422, which leaves room for Pan_Unten. The lists end at 144 + 250 =
    // 394 and, moved down by 20, at 414, so they still fit.
    Pan_Oben = Make<Panel>(this, "Pan_Oben", {0, 0, kClientWidth, kClientHeight - 48});
    Pan_Oben->SetBevelOuter(BevelCut::None);
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 6, kClientWidth - 16, 112},
                               QStringLiteral("Occurrence probabilities p1 - p5"));
    const char16_t* texts[] = {u"p1:  Event occurs up to or at the most k times", u"p2:  Event occurs exactly k times",
                               u"p3: Event occurs at least k times", u"p4: Event occurs more than k times",
                               u"p5: Event occurs less than k times"};
    for (int i = 0; i < 5; ++i) {
        // Two columns, filled row by row: i = 3 (p4) gives x = 40 + 400 = 440 and y = 22 + 28 =
        // 50.
        Make<Label>(GroupBox1, QByteArray("Label").append(QByteArray::number(i + 1)).constData(),
                    {40 + (i % 2) * 400, 22 + (i / 2) * 28, 380, 16}, QString::fromUtf16(texts[i]));
    }
    Panel1 = Make<Panel>(GroupBox1, "Panel1", {12, 24, 16, 76});
    // These pointers, the names below and the two column tables share one index, in the order p1
    // to p5 of the texts above. Reordering one of them alone would put a list under the wrong
    // head.
    ListBox** lists[] = {&Lb_Bis, &Lb_Genau, &Lb_Mindestens, &Lb_Mehr, &Lb_Weniger};
    const char* names[] = {"Lb_Bis", "Lb_Genau", "Lb_Mindestens", "Lb_Mehr", "Lb_Weniger"};
    for (int i = 0; i < 5; ++i) {
        // The layout pass moves the group and the lists 20 pixels down; the heads are placed below it.
        Make<Label>(Pan_Oben, QByteArray("LabelHead").append(QByteArray::number(i + 1)).constData(),
                    {kListLeft[i] + 4, 146, 60, 16}, QStringLiteral("p") + QString::number(i + 1));
        *lists[i] = Make<ListBox>(Pan_Oben, names[i], {kListLeft[i], 144, kListWidths[i], 250});
        (*lists[i])->setUniformItemSizes(true);   // rows of one height
        (*lists[i])->OnEnter = [this](QObject*) { FocusTopPanel(); };
    }

    Pan_Unten = Make<Panel>(this, "Pan_Unten", {0, 0, kClientWidth, 48});
    Pan_Unten->SetBevelOuter(BevelCut::None);
    // The alignment puts the panel at the lower edge, so the top of 0 given above is no final
    // position.
    Pan_Unten->SetAlign(Align::Bottom);
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {kClientWidth - 120, 10, 110, 28}, QStringLiteral("&OK"));
    Btn_Fertig->SetModalResult(mrOk);
}

void DiscreteResultsWindow::FormCreate() {
    TopicForm::FormCreate();
    Panel1->SetColor(clNavy);
    // If several windows are open the last match wins; if none is, the context stays as it was.
    if (gBinomialDistributionWindow) HelpContext = 5500;
    if (gPoissonDistributionWindow) HelpContext = 5600;
    if (gHypergeometricDistributionWindow) HelpContext = 5700;
}

void DiscreteResultsWindow::FormClose(CloseAction& action) {
    TopicForm::FormClose(action);
}

// ResultRows derives all five columns from the same F, so row i belongs to the same k in every
// list. The rows are appended to what the lists already hold, so they have to be empty on entry.
void DiscreteResultsWindow::Fill(const std::vector<long double>& F) {
    const DistributionResultRows rows = ResultRows(F);
    Lb_Bis->Items().AddStrings(rows.AtMost);
    Lb_Genau->Items().AddStrings(rows.Exactly);
    Lb_Mindestens->Items().AddStrings(rows.AtLeast);
    Lb_Mehr->Items().AddStrings(rows.MoreThan);
    Lb_Weniger->Items().AddStrings(rows.LessThan);
}

// The distribution is recognised by the window caption, compared in upper case. Callers must
// therefore pass exactly these two captions, in whatever case, to get the Poisson or
// hypergeometric report; every other caption, the default one included, selects the binomial
// report.
void DiscreteResultsWindow::Drucken1Click(QObject*) {
    const QString caption = Caption().toUpper();
    TReportKind selector = kDistributionBinomial;
    if (caption == QStringLiteral("POISSON DISTRIBUTION")) selector = kDistributionPoisson;
    else if (caption == QStringLiteral("HYPERGEOMETRIC DISTRIBUTION")) selector = kDistributionHypergeometric;
    // The report form has to exist before the next line takes Rep from it.
    CreateReportForm(gDistributionReportPage, selector);
    PreviewReport(gDistributionReportPage, gDistributionReportPage->Rep);
}

// The caption and rows are set before the modal call, because the user sees them, and may print by
// them, while that call runs.
void ShowDistributionResults(const QString& caption, const std::vector<long double>& F) {
    CreateFormIfNeeded(gDiscreteResultsWindow);
    if (!caption.isEmpty()) gDiscreteResultsWindow->SetCaption(caption);
    gDiscreteResultsWindow->Fill(F);
    ShowFormModal(gDiscreteResultsWindow, 1);
}

}  // namespace kv
