// Texts of the normal distribution window as it shows them when the report
// form is made; the report computes nothing.
#include "topics/stochastics/NormalDistributionLists.h"

#include "core/forms/NumberFieldText.h"
#include "platform/base/SymbolText.h"
#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/stochastics/NormalDistributionWindow.h"

namespace kv {

namespace {

// Both heights leave room below the lowest line that the header functions place: the column heads
// at 168 in the table and the last share at 228 in the analysis.
constexpr int kTableBandHeight = 190;
constexpr int kIndividualBandHeight = 277;

// Copies the texts row by row, so the report goes on working with the lines as they stood at this
// moment. A null list gives no lines.
QStringList Items(const ListBox* list) {
    QStringList items;
    if (!list) return items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
}

// A null edit gives an empty text, so a header still prints its caption, with nothing after it.
QString Stripped(const MaskEdit* edit) { return edit ? StripBlanks(edit->Text()) : QString(); }

void Title(ReportSurface& page, const QString& title) {
    // The text is set before the centring, so that the label is centred with its new title and not
    // with the one it had before.
    page.SetLabelText(124, title);
    page.CentreLabel(124);
}

void Place(ReportSurface& page, int number, const QString& caption, int left, int top) {
    page.SetLabelText(number, caption);
    page.SetLabelLeft(number, left);
    page.SetLabelTop(number, top);
}

// The Greek letters of the window, which the report writes as it shows them.
QString Greek(const char* letter, const QString& value) {
    return SymbolToUnicode(QString::fromLatin1(letter)) + QStringLiteral(" :   ") + value;
}

}  // namespace

// Appends one entry to both outputs for each line, so equal indexes keep belonging to the same
// row. A table line with x = 0.000 and the density 0.39894 puts the x text, with its leading
// blanks, into the first list and 0.39894 into the second.
void SplitAtFirstTab(const QStringList& lines, QStringList& before, QStringList& after) {
    for (const QString& line : lines) {
        const qsizetype tab = line.indexOf(u'\t');
        before << (tab < 0 ? QString() : line.left(tab));
        after << (tab < 0 ? line : line.mid(tab + 1));
    }
}

// Needs an open window, which TablePrinted tests as the condition registered together with this
// function. Work list 1 first serves as a buffer for the density lines and then takes the
// distribution lines. Lists 2 to 5 are appended to without being cleared, so they are expected to
// be empty on entry.
bool NormalTableLines(ReportSurface&) {
    *ReportList1 << Items(gNormalDistributionWindow->Lb_Dichte_Gauss);
    SplitAtFirstTab(*ReportList1, *ReportList2, *ReportList3);
    // Without this step the distribution lines would follow the density lines in work list 1, and
    // lists 4 and 5 would begin with the density's rows.
    ReportList1->clear();
    *ReportList1 << Items(gNormalDistributionWindow->Lb_Quartile_Gauss);
    SplitAtFirstTab(*ReportList1, *ReportList4, *ReportList5);
    return true;
}

void NormalTableHeader(ReportSurface& page) {
    page.SetWidePageHeaderHeight(kTableBandHeight);
    Title(page, QStringLiteral("Normal distribution"));
    Place(page, 141, QStringLiteral("x"), 30, 168);
    Place(page, 142, QStringLiteral("f(x)"), 214, 168);
    Place(page, 149, QStringLiteral("F(x)"), 438, 168);
    page.SetLabelLeft(154, 418);
    // The texts that hold values need the window. The fixed captions and positions below do not,
    // so they are set in either case.
    if (const NormalDistributionWindow* w = gNormalDistributionWindow) {
        page.SetLabelText(129, QStringLiteral("Interval from x = ") + Stripped(w->Ed_Von_Oben) +
                                   QStringLiteral("  to x = ") + Stripped(w->Ed_Bis_Oben));
        page.SetLabelText(127, Greek("m", Stripped(w->Ed_My_Oben)));
        page.SetLabelText(130, Greek("s", Stripped(w->Ed_Sigma_Oben)));
    }
    page.SetLabelText(125, QStringLiteral("Mean value"));
    page.SetLabelLeft(127, 122);
    page.SetLabelText(140, QStringLiteral("Variance"));
    page.SetLabelLeft(130, 122);
    // Together the two calls name the labels 124 to 155 except 138, and NormalIndividualHeader
    // names the same set. Either header thus overrides what the other one left switched on or off;
    // a label added to one report has to be switched off in the other.
    page.SetLabelsEnabled({124, 129, 125, 140, 127, 130, 141, 142, 149, 134, 135, 154}, true);
    page.SetLabelsEnabled({126, 128, 131, 132, 133, 136, 137, 139, 143, 144, 145, 146, 147, 148, 150, 151, 152, 153,
                           155},
                          false);
}

void NormalIndividualHeader(ReportSurface& page) {
    page.SetWidePageHeaderHeight(kIndividualBandHeight);
    Title(page, QStringLiteral("Normal distribution - Individual value analysis"));
    const NormalDistributionWindow* w = gNormalDistributionWindow;
    // Takes a pointer to the member instead of the edit itself, so that the window is dereferenced
    // only after the null test.
    const auto stripped = [w](MaskEdit* NormalDistributionWindow::*edit) { return w ? Stripped(w->*edit) : QString(); };
    Place(page, 129,
          QStringLiteral("Minimum x low :   ") + stripped(&NormalDistributionWindow::Ed_Von) +
              QStringLiteral("     Maximum x high :   ") + stripped(&NormalDistributionWindow::Ed_Bis),
          8, 56);
    Place(page, 127, QStringLiteral("Standard deviation"), 8, 91);
    Place(page, 131, Greek("s", stripped(&NormalDistributionWindow::Ed_Sigma)), 158, 91);
    Place(page, 139, QStringLiteral("Mean value"), 288, 91);
    Place(page, 133, Greek("m", stripped(&NormalDistributionWindow::Ed_my)), 360, 91);
    // The share above the maximum is the window's second share, the share
    // below the minimum its first.
    const auto share = [w](Label* NormalDistributionWindow::*label) {
        return w && w->*label ? ComputedLabelText(*(w->*label)) : QString();
    };
    Place(page, 125, QStringLiteral("Part of distribution > Maximum:   ") + share(&NormalDistributionWindow::Lbl_2), 8, 148);
    Place(page, 140, QStringLiteral("Part of distribution < Minimum:   ") + share(&NormalDistributionWindow::Lbl_1), 8, 188);
    Place(page, 145, QStringLiteral("Part of distribution between limits:   ") + share(&NormalDistributionWindow::Lbl_3), 8, 228);
    page.SetLabelsEnabled({124, 129, 125, 140, 131, 133, 127, 139, 145}, true);
    page.SetLabelsEnabled(
        {141, 142, 143, 144, 146, 147, 148, 149, 150, 134, 135, 136, 137, 151, 152, 153, 154, 155, 126, 128, 130, 132},
        false);
}

namespace {

// The content block and the column cells below carry this same text as their topic, so change it
// in one place.
constexpr const char* kTopic = "Normal distribution table (Form30)";

// Testing the form alone would not do, because the individual value analysis is printed from the
// same open window. The report topic tells the two apart.
bool TablePrinted() { return IsFormAssigned(gNormalDistributionWindow) && ReportTopic == kReportNormalTable; }

const ReportRegistration kBlock{ContentBlock{kTopic, 30, &TablePrinted, &NormalTableLines}};
const ReportRegistration kTable{
    ResultsReportKind{kReportNormalTable, RowSource::WorkList1, nullptr, &NormalTableHeader, nullptr}};
// The shares stand in the header, so one pass is enough and no work list drives the rows.
// TablePrinted is false for this topic, which keeps the table's lines and cells out of the report.
const ReportRegistration kIndividual{
    ResultsReportKind{kReportNormalIndividual, RowSource::OnePass, nullptr, &NormalIndividualHeader, nullptr}};
const ReportRegistration kColumn1{CellRow{kTopic, DetailColumn::Column1, 50, &TablePrinted, &WorkList<&ReportList2>}};
const ReportRegistration kColumn2{CellRow{kTopic, DetailColumn::Column2, 50, &TablePrinted, &WorkList<&ReportList3>}};
const ReportRegistration kColumn3{CellRow{kTopic, DetailColumn::Column3, 50, &TablePrinted, &WorkList<&ReportList3>}};
const ReportRegistration kColumn5{CellRow{kTopic, DetailColumn::Column5, 10, &TablePrinted, &WorkList<&ReportList5>}};

}  // namespace

}  // namespace kv
