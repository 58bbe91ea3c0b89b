// The printed table of the continuous distributions window: the list of the
// active page (its density or quantile table) in two columns, under a
// heading with the distribution's parameters, range and formula as the
// window shows them.
#include "core/forms/NumberFieldText.h"
#include "platform/base/Strings.h"
#include "platform/base/SymbolText.h"
#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/stochastics/ContinuousDistributionsWindow.h"

namespace kv {

namespace {

QString Stripped(const MaskEdit* e) { return StripBlanks(e->Text()); }
QString Trimmed(const MaskEdit* e) { return Trim(e->Text()); }
// The page number counts from 1 while the edit arrays count from 0, so page 4 reads index 3.
QString Range(const ContinuousDistributionsWindow& w, int page) {
    const std::size_t i = static_cast<std::size_t>(page - 1);
    return QStringLiteral("From x = ") + Trimmed(w.Ed_Von[i]) + QStringLiteral("  to x =  ") + Trimmed(w.Ed_Bis[i]);
}
// The argument is a letter in Symbol font coding, where s stands for σ and l for λ, the same signs
// that label these parameters in the window.
QString Greek(const char* letter) { return SymbolToUnicode(QString::fromLatin1(letter)); }

// Splits each row at its first tab and fills three lists in step: the whole line, the part before
// the tab and the part after it. The row " 0.5", tab, "0.352065" gives " 0.5" and "0.352065". A
// row without a tab, such as " Calculation aborted", goes to the third list with an empty entry in
// the second, so both columns keep the same number of rows.
bool ContinuousLines(ReportSurface&) {
    const ListBox* list = gContinuousDistributionsWindow->ShownList();
    for (int i = 0; i < list->count(); ++i) {
        const QString line = list->item(i)->text();
        *ReportList1 << line;
        const qsizetype tab = line.indexOf(u'\t');
        *ReportList2 << (tab < 0 ? QString() : line.left(tab));
        *ReportList3 << (tab < 0 ? line : line.mid(tab + 1));
    }
    return true;
}

// Expects n from 1 to 7, as Page() returns it, since n - 1 indexes the titles. The parameter texts
// come from the edits as they stand when the heading is made, not from the run that filled the
// list.
void DensityHeader(ReportSurface& page, const ContinuousDistributionsWindow& w, int n) {
    static const char* const kTitles[] = {"Density of Maxwell Distribution", "Density of exponential distribution",
                                          "Density of Weibull Distribution", "Density of Gauss distribution",
                                          "Density of CHI distribution",     "Density of Student-t distribution",
                                          "Density of F-distribution"};
    page.SetLabelText(1, QString::fromLatin1(kTitles[n - 1]));
    page.SetPageHeaderHeight(170);
    page.SetLabelLeft(157, 8);
    page.SetLabelTop(157, 110);
    page.SetLabelFontSize(157, 10);
    page.SetLabelLeft(32, 8);
    page.SetLabelTop(32, 83);
    page.SetLabelText(6, QStringLiteral("x"));
    page.SetLabelText(7, QStringLiteral("f(x)"));
    page.SetLabelTop(6, 150);
    page.SetLabelTop(7, 150);
    page.SetLabelLeft(6, 18);
    page.SetLabelLeft(7, 225);
    page.SetLabelText(32, Range(w, n));
    // Pages 5 and 6 put their value into line31 and leave this text empty, which switches label 33
    // off further down.
    QString parameters, line31 = QStringLiteral("Parameter");
    int left33 = 80;
    switch (n) {
    case 1: parameters = Greek("s") + QStringLiteral(" = ") + Stripped(w.Ed_Param_A); break;
    case 2: parameters = Greek("l") + QStringLiteral(" = ") + Stripped(w.Ed_Param_Exp); break;
    case 3:
        parameters = QStringLiteral("a = ") + Stripped(w.Ed_Param_A_Weib) + QStringLiteral("    b = ") +
                     Stripped(w.Ed_Param_B_Weib);
        break;
    case 4:
        line31 = QStringLiteral("Variance");
        // The two blanks before the equals sign leave room for the raised 2 that label 34 adds to
        // the σ.
        parameters = Greek("s") + QStringLiteral("  = ") + Stripped(w.Ed_Varianz);
        break;
    case 5: line31 = QStringLiteral("Degrees of freedom : ") + Stripped(w.Ed_Freiheit_Chr); break;
    case 6: line31 = QStringLiteral("Degrees of freedom : ") + Stripped(w.Ed_Freiheit_Stu); break;
    case 7:
        line31 = QStringLiteral("Degrees of freedom :");
        parameters = QStringLiteral("a = ") + Stripped(w.Ed_Param_a_F) + QStringLiteral("    b = ") +
                     Stripped(w.Ed_Param_b_F);
        // The caption of this page is longer than "Parameter", so the values start further right.
        left33 = 120;
        break;
    }
    page.SetLabelText(31, line31);
    page.SetLabelText(33, parameters);
    page.SetLabelLeft(33, left33);
    if (n == 4) {
        page.SetLabelText(34, QStringLiteral("2"));
        page.SetLabelFontSize(34, 8);
        page.SetLabelLeft(34, 89);
        page.SetLabelTop(34, 48);
    }
    // The F page has no formula label and gets null here; label 157 is then switched off below.
    if (const Label* formula = w.FormulaLabel(n))
        page.SetLabelText(157, (n == 6 ? QStringLiteral("Probability of mistake f(x) = ")
                                       : QStringLiteral("Function equation f(x) = ")) +
                                   Trim(formula->Caption()));
    // This heading and QuantileHeader switch the same set of labels on or off, so neither leaves a
    // label standing from the other. A label added to one must be added to the other as well.
    page.SetLabelsEnabled({2, 4, 6, 7, 31, 32}, true);
    page.SetLabelsEnabled({5, 8, 9, 10, 35}, false);
    page.SetLabelsEnabled({33}, !parameters.isEmpty());
    page.SetLabelsEnabled({34}, n == 4);
    page.SetLabelsEnabled({157}, n != 7);
}

// Expects n from 4 to 7, the pages with a quantile list; n - 4 indexes the titles.
void QuantileHeader(ReportSurface& page, const ContinuousDistributionsWindow& w, int n) {
    static const char* const kTitles[] = {"Quantiles of Gauss distribution", "Quantiles of Chi distribution",
                                          "Quantiles of Student-t distribution", "Quantiles of F-distribution"};
    page.SetLabelText(1, QString::fromLatin1(kTitles[n - 4]));
    page.SetLabelText(6, n == 4 ? QStringLiteral("Probability of mistake.") : QStringLiteral("Probability of mistake"));
    page.SetLabelText(7, QStringLiteral("Quantile"));
    // Page 4 fills neither line, pages 5 and 6 fill the first and page 7 fills both. Labels 31 and
    // 32 are shown according to which text is empty.
    QString line31, line32;
    if (n == 5) line31 = QStringLiteral("Degrees of freedom : ") + Trimmed(w.Ed_Freiheit_Chr);
    if (n == 6) line31 = QStringLiteral("Degrees of freedom : ") + Trimmed(w.Ed_Freiheit_Stu);
    if (n == 7) {
        line31 = QStringLiteral("Degree of freedom a = ") + Trimmed(w.Ed_Param_a_F);
        line32 = QStringLiteral("Degree of freedom b = ") + Trimmed(w.Ed_Param_b_F);
    }
    page.SetLabelText(31, line31);
    page.SetLabelText(32, line32);
    page.SetLabelsEnabled({2, 4, 6, 7}, true);
    page.SetLabelsEnabled({5, 8, 9, 10, 33, 34, 35, 157}, false);
    page.SetLabelsEnabled({31}, !line31.isEmpty());
    page.SetLabelsEnabled({32}, !line32.isEmpty());
}

// Uses the same page and the same density or quantile choice as ShownList, so that the heading
// matches the rows that ContinuousLines copies.
void ContinuousHeader(ReportSurface& page) {
    if (!gContinuousDistributionsWindow) return;
    const int n = gContinuousDistributionsWindow->Page();
    if (gContinuousDistributionsWindow->QuantilesChosen()) QuantileHeader(page, *gContinuousDistributionsWindow, n);
    else DensityHeader(page, *gContinuousDistributionsWindow, n);
}

constexpr const char* kTopic = "Continuous distributions (Form91)";

// Both tests are needed: the window can be open while a report of another topic is being made.
bool WindowOpen() { return IsFormAssigned(gContinuousDistributionsWindow) && ReportTopic == kReportContinuousDistributions; }

const ReportRegistration kBlock{ContentBlock{kTopic, 85, &WindowOpen, &ContinuousLines}};
const ReportRegistration kKind{ResultsReportKind{kReportContinuousDistributions, RowSource::WorkList1, nullptr,
                                                 &ContinuousHeader, nullptr}};
// The two columns read the lists that ContinuousLines splits at the tab, so x or alpha stands on
// the left and the density or quantile on the right.
const ReportRegistration kColumn1{CellRow{kTopic, DetailColumn::Column1, 25, &WindowOpen, &WorkList<&ReportList2>}};
const ReportRegistration kColumn2{CellRow{kTopic, DetailColumn::Column2, 35, &WindowOpen, &WorkList<&ReportList3>}};

}  // namespace

}  // namespace kv
