// Report page of the discrete distributions.
#include "topics/stochastics/DistributionReportPage.h"

#include "core/forms/NumberFieldText.h"
#include "core/forms/ReportKind.h"
#include "platform/base/Strings.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/MaskEdit.h"
#include "topics/stochastics/BinomialDistributionWindow.h"
#include "topics/stochastics/DiscreteResultsWindow.h"
#include "topics/stochastics/PoissonDistributionWindow.h"
#include "topics/stochastics/HypergeometricDistributionWindow.h"

namespace kv {

namespace {

// Millimetres in layout units (1/96 inch).
int Mm(double mm) { return static_cast<int>(mm * 96 / 25.4 + 0.5); }

ReportFont Font(int size, FontStyles style) {
    ReportFont font;
    font.Name = QStringLiteral("Arial");
    font.Size = size;
    font.Style = style;
    return font;
}

// The five columns share one row number, so a list that is absent or shorter than the others
// prints a blank cell in place of an access out of range. The leading blank keeps the value off
// the cell's left edge.
QString Row(ListBox* list, std::int32_t row) {
    if (!list || row < 0 || row >= list->Items().Count()) return QStringLiteral(" ");
    return QStringLiteral(" ") + list->Items()[row];
}

}  // namespace

DistributionReportPage::DistributionReportPage(QWidget* parent) : Form(parent), Rep(QStringLiteral("Rep"), this) {
    setObjectName(QStringLiteral("Form35"));
    Rep.MarginLeftMm = Rep.MarginTopMm = Rep.MarginRightMm = Rep.MarginBottomMm = 10;
    // Mm rounds to the nearest unit: 41.0 mm is 154.96 units and becomes 155.
    QRBand1 = Rep.AddBand(QStringLiteral("QRBand1"), BandType::PageHeader, Mm(41.0));
    QRBand2 = Rep.AddBand(QStringLiteral("QRBand2"), BandType::Detail, Mm(6.9));
    const auto add = [](Band* band, const char* name, double left, double top, const ReportFont& font) {
        ReportLabel* label = band->AddLabel(QString::fromLatin1(name), Mm(left), Mm(top));
        label->Font = font;
        return label;
    };
    QRLabel11 = add(QRBand1, "QRLabel11", 36.0, 2.1, Font(14, fsBold | fsUnderline));
    QRLabel12 = add(QRBand1, "QRLabel12", 2.1, 14.8, Font(10, fsBold));
    QRLabel13 = add(QRBand1, "QRLabel13", 2.1, 21.2, Font(10, fsBold));
    QRLabel14 = add(QRBand1, "QRLabel14", 2.1, 27.5, Font(10, fsBold));
    QRLabel15 = add(QRBand1, "QRLabel15", 12.7, 14.8, Font(10, fsBold));
    QRLabel16 = add(QRBand1, "QRLabel16", 12.7, 21.2, Font(10, fsBold));
    QRLabel17 = add(QRBand1, "QRLabel17", 12.7, 27.5, Font(10, fsBold));
    // The addresses of the members are listed so that one loop can create the labels and fill the
    // members. The three arrays belong together by index: entry 2 is QRLabel5, 91.0 mm from the
    // left, with the caption p3.
    ReportLabel** heads[] = {&QRLabel3, &QRLabel4, &QRLabel5, &QRLabel6, &QRLabel7};
    const char* headNames[] = {"QRLabel3", "QRLabel4", "QRLabel5", "QRLabel6", "QRLabel7"};
    const double headLeft[] = {6.4, 46.6, 91.0, 137.6, 177.8};
    for (int i = 0; i < 5; ++i) {
        *heads[i] = add(QRBand1, headNames[i], headLeft[i], 36.0, Font(10, fsBold | fsUnderline));
        (*heads[i])->Caption = QStringLiteral("p") + QString::number(i + 1);
    }
    // The detail cells print the rows of Lb_Bis, Lb_Genau, Lb_Mindestens,
    // Lb_Mehr and Lb_Weniger under the heads p1 .. p5.
    ReportLabel** cells[] = {&QRLabel1, &QRLabel2, &QRLabel8, &QRLabel9, &QRLabel10};
    const char* cellNames[] = {"QRLabel1", "QRLabel2", "QRLabel8", "QRLabel9", "QRLabel10"};
    // Must stay in step with the cell names above and the list members below, since the loop takes
    // the same index from all of them. Each cell starts a little to the left of its head.
    const double cellLeft[] = {0, 38.1, 84.7, 131.2, 171.5};
    ListBox* DiscreteResultsWindow::*lists[] = {&DiscreteResultsWindow::Lb_Bis, &DiscreteResultsWindow::Lb_Genau, &DiscreteResultsWindow::Lb_Mindestens, &DiscreteResultsWindow::Lb_Mehr,
                                  &DiscreteResultsWindow::Lb_Weniger};
    for (int i = 0; i < 5; ++i) {
        *cells[i] = add(QRBand2, cellNames[i], cellLeft[i], 2.1, Font(8, fsBold));
        // A pointer to a member, not to a list box: the list is looked up in the results window
        // when the cell prints. The window may therefore be closed or created again after this
        // page was built.
        ListBox* DiscreteResultsWindow::*list = lists[i];
        (*cells[i])->OnPrint = [this, list](QObject*, QString& value) {
            // ReportRow counts from 1 and the list from 0. Without a results window Row receives
            // null and returns a blank.
            value = Row(gDiscreteResultsWindow ? gDiscreteResultsWindow->*list : nullptr, ReportRow - 1);
        };
    }
    // Starts the count again for every run; without this a second run of the same page would begin
    // at the end of the list and print no rows.
    Rep.BeforePrint = [this](QObject*, bool&) { ReportRow = 0; };
    Rep.OnNeedData = [this](QObject*, bool& moreData) {
        // Lb_Genau alone decides how many lines are printed. With three entries the row goes from
        // 0 to 1, 2 and 3, and the next request finds 3 < 3 false and ends the report. The step
        // comes before the cells print, which is why they subtract 1.
        moreData = gDiscreteResultsWindow && ReportRow < gDiscreteResultsWindow->Lb_Genau->Items().Count();
        if (moreData) ++ReportRow;
    };
    QRBand1->BeforePrint = [this](QObject* Sender, bool& PrintBand) { QRBand1BeforePrint(Sender, PrintBand); };
    // The page gives itself up once the preview closes. The global pointer is cleared at the same
    // time, so later code sees null and not a released page.
    Rep.AfterPreview = [this](QObject*) {
        Release();
        gDistributionReportPage = nullptr;
    };
}

// Fills the header from ReportTopic and the matching input window, at print time, so it shows what
// the edits hold then. If that window is closed, the names of the parameters are still set but the
// value labels keep their previous captions.
void DistributionReportPage::QRBand1BeforePrint(QObject*, bool&) {
    // Topics beyond the hypergeometric one leave the header untouched. The final else below relies
    // on this check: what reaches it is neither binomial nor Poisson and not above the
    // hypergeometric value.
    if (ReportTopic > kDistributionHypergeometric) return;
    QRLabel12->Font.Name = QStringLiteral("Arial");
    QRLabel3->Caption = QStringLiteral("p1");
    QRLabel4->Enabled = true;
    for (ReportLabel* label : {QRLabel2, QRLabel5, QRLabel8, QRLabel6, QRLabel7, QRLabel9, QRLabel10})
        label->Enabled = true;
    if (ReportTopic == kDistributionBinomial) {
        QRLabel11->Caption = QStringLiteral("Probabilities - Binomial distribution");
        // Switched on again explicitly, because a Poisson header printed before from the same page
        // leaves the third parameter row off.
        QRLabel14->Enabled = QRLabel17->Enabled = true;
        QRLabel12->Caption = QStringLiteral("n :");
        QRLabel13->Caption = QStringLiteral("p :");
        QRLabel14->Caption = QStringLiteral("x :");
        if (gBinomialDistributionWindow) {
            QRLabel15->Caption = Trim(gBinomialDistributionWindow->Ed_n->Text());
            QRLabel16->Caption = Trim(gBinomialDistributionWindow->Ed_p->Text());
            QRLabel17->Caption = Trim(gBinomialDistributionWindow->Ed_x->Text());
        }
    } else if (ReportTopic == kDistributionPoisson) {
        QRLabel11->Caption = QStringLiteral("Probabilities - Poisson distribution");
        // Poisson has two parameters, so the third row is turned off, and its old captions need no
        // clearing.
        QRLabel14->Enabled = QRLabel17->Enabled = false;
        // The Greek mu of the parameter's name.
        QRLabel12->Caption = QStringLiteral("\u03BC :");
        QRLabel13->Caption = QStringLiteral("x :");
        if (gPoissonDistributionWindow) {
            QRLabel15->Caption = gPoissonDistributionWindow->Ed_my->Text();
            QRLabel16->Caption = gPoissonDistributionWindow->Ed_x->Text();
        }
    } else {
        QRLabel11->Caption = QStringLiteral("Probabilities - Hypergeometric distribution");
        QRLabel14->Enabled = QRLabel17->Enabled = true;
        QRLabel12->Caption = QStringLiteral("N :");
        QRLabel13->Caption = QStringLiteral("d :");
        QRLabel14->Caption = QStringLiteral("n :");
        if (gHypergeometricDistributionWindow) {
            QRLabel15->Caption = gHypergeometricDistributionWindow->Ed_Anz->Text();
            QRLabel16->Caption = gHypergeometricDistributionWindow->Ed_d->Text();
            QRLabel17->Caption = gHypergeometricDistributionWindow->Ed_n->Text();
        }
    }
}

}  // namespace kv
