// Texts of the interest windows as they show them when the report form is
// made; the report computes nothing.
#include "topics/numbers/InterestLists.h"

#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskEdit.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/numbers/NumberReportParts.h"
#include "topics/numbers/AnnualInterestWindow.h"
#include "topics/numbers/AnnualInterestResultsWindow.h"
#include "topics/numbers/InterestCalculationWindow.h"

namespace kv {

namespace {

// The headings start 20 units above the lower edge of the header (160 of 180), so the two values
// have to change together.
constexpr int kInterestHeaderHeight = 180;
constexpr int kInterestHeadingTop = 160;
constexpr int kAnnualHeaderHeight = 60;

// "Name :" while the label still shows its own name, else "Name : " and its caption.
QString ResultText(const QString& name, const Label* label) {
    // A missing label gives the bare name, so a caller may pass a null pointer.
    if (!label) return name;
    const QString caption = label->Caption();
    // A label whose caption equals its object name, in upper or lower case, holds no result yet,
    // so its caption is left out.
    if (caption.compare(label->objectName(), Qt::CaseInsensitive) == 0) return name;
    return name + u' ' + caption;
}

QString Trimmed(const MaskEdit* edit) { return edit ? Trim(edit->Text()) : QString(); }

}  // namespace

// Reads the lines as the list box holds them now, and reaches through the window pointer without
// testing it, so the window must exist. InterestOpen is registered beside this function as the
// condition for it.
bool InterestLines(ReportSurface&) {
    const QStringList lines = gInterestCalculationWindow->Lb_Zins->Items().ToStringList();
    // Each element points to the owning pointer of a work list, hence the double dereference
    // below. Index 0 stands for list 2, because list 1 takes the undivided line.
    const std::unique_ptr<QStringList>* columns[] = {&ReportList2, &ReportList3, &ReportList4,
                                                     &ReportList5, &ReportList6, &ReportList7};
    for (const QString& line : lines) {
        *ReportList1 << line;
        // The loop reads parts 0 to 5, so the split has to give six parts for any table line, also
        // for "OVERFLOW", which has no tabs. Each line adds one entry to all seven lists, which
        // keeps their indexes in step.
        const QStringList parts = SplitTableLine(line, 6);
        for (int k = 0; k < 6; ++k) **columns[k] << parts.at(k);
    }
    return true;
}

// Fills the labels above the table from the window's controls. The radio button decides which set
// of inputs is shown, and labels 125 and 127 change their meaning with it: payment and yearly
// interest for years, yearly and daily interest for days.
void InterestHeader(ReportSurface& page) {
    page.SetLabelText(124, QStringLiteral("Interest calculation"));
    page.CentreLabel(124);
    page.SetWidePageHeaderHeight(kInterestHeaderHeight);
    const struct {
        int label;
        const char16_t* caption;
    } headings[] = {{141, u" Year"},         {146, u"Final value"},     {147, u"Inc. in arrears"},
                    {148, u"Inc. advance"},  {149, u"Red. in arrears"}, {150, u"Red. in advance"}};
    for (const auto& h : headings) {
        page.SetLabelText(h.label, QString::fromUtf16(h.caption));
        page.SetLabelTop(h.label, kInterestHeadingTop);
    }
    // Without a window this is false, and the test of the pointer in the else branch then skips
    // the inputs too; the title and column headings are still set.
    const bool perYear = gInterestCalculationWindow && gInterestCalculationWindow->Rb_Jahr->Checked();
    if (gInterestCalculationWindow && perYear) {
        page.SetLabelText(129, QStringLiteral("Capital : ") + Trimmed(gInterestCalculationWindow->Ed_Kapital_Jahr));
        page.SetLabelText(131,
                          QStringLiteral("Interest rate : ") + Trimmed(gInterestCalculationWindow->Ed_Zins_Jahr) + QStringLiteral(" %"));
        page.SetLabelText(133, QStringLiteral("Years : ") + Trimmed(gInterestCalculationWindow->Ed_Jahre));
        page.SetLabelText(125, QStringLiteral("Rate : ") + Trimmed(gInterestCalculationWindow->Ed_Rate));
        page.SetLabelText(127, ResultText(QStringLiteral("Rate per year :"), gInterestCalculationWindow->Lbl_Jahreszins));
        page.SetLabelText(139, ResultText(QStringLiteral("Principle rate in adv. :"), gInterestCalculationWindow->Lbl_TilgungsrateVor));
    } else if (gInterestCalculationWindow) {
        page.SetLabelText(129, QStringLiteral("Capital : ") + Trimmed(gInterestCalculationWindow->Ed_Kapital_Tag) + QStringLiteral(" $"));
        page.SetLabelText(131,
                          QStringLiteral("Interest rate : ") + Trimmed(gInterestCalculationWindow->Ed_Zins_Tag) + QStringLiteral(" %"));
        page.SetLabelText(133, QStringLiteral("Days : ") + Trimmed(gInterestCalculationWindow->Ed_Tage));
        page.SetLabelText(125, ResultText(QStringLiteral("Rate per year :"), gInterestCalculationWindow->Lbl_Jahreszins_Tilg));
        page.SetLabelText(127, ResultText(QStringLiteral("Rate per day :"), gInterestCalculationWindow->Lbl_Tageszins));
    }
    page.SetLabelsEnabled({124, 141, 146, 147, 148, 149, 150, 134, 151, 152, 153, 154, 155}, true);
    // Label 139 gets its text in the per-year branch alone, so it is switched off otherwise and
    // cannot show text that was not set here.
    page.SetLabelsEnabled({139}, perYear);
    page.SetLabelsEnabled({140, 130, 132, 145, 126, 128, 135, 136, 137, 142, 143, 144}, false);
}

// The header height is set here, while the lines are collected, and not in AnnualInterestHeader.
// The results window must exist, which AnnualOpen tests.
bool AnnualInterestLines(ReportSurface& page) {
    page.SetPageHeaderHeight(kAnnualHeaderHeight);
    AppendMemoLines(*gAnnualInterestResultsWindow->Memo1);
    return true;
}

void AnnualInterestHeader(ReportSurface& page) { MemoReportHeader(page, QStringLiteral("Annual interest calculation")); }

namespace {

constexpr const char* kInterestTopic = "Interest calculation (Form89)";
constexpr const char* kAnnualTopic = "Annual interest calculation (Form226)";

// The open tests depend on the window alone and guard the collecting of lines. The printed tests
// also ask for the matching report topic, so that a cell row applies to its own report even while
// both windows are open.
bool InterestOpen() { return IsFormAssigned(gInterestCalculationWindow); }
bool InterestPrinted() { return InterestOpen() && ReportTopic == kReportInterest; }
bool AnnualOpen() { return IsFormAssigned(gAnnualInterestResultsWindow); }
bool AnnualPrinted() { return AnnualOpen() && ReportTopic == kReportAnnualInterest; }
// A detail cell's entry is a format pattern (its "%d" prints the row number):
// the report line "Interest rate: 10,00%" prints its percent sign as it stands.
QString AnnualEntry(int index) { return WorkListEntry(ReportList1, index).replace(u'%', QStringLiteral("%%")); }

// These constants register by being constructed; no code here refers to them by name. The block
// and its cell rows share the topic text and the number 540, so change them together.
const ReportRegistration kInterestBlock{ContentBlock{kInterestTopic, 540, &InterestOpen, &InterestLines}};
// The rows are counted by work list 2, the year column. InterestLines gives lists 2 to 7 the same
// length, so any of them would give the same count.
const ReportRegistration kInterestKind{
    ResultsReportKind{kReportInterest, RowSource::WorkList2, nullptr, &InterestHeader, nullptr}};
// Column n reads work list n + 1, since list 1 holds the whole lines: column 1 shows the year from
// list 2, column 6 the reduction in advance from list 7.
const ReportRegistration kInterestColumn1{
    CellRow{kInterestTopic, DetailColumn::Column1, 540, &InterestPrinted, &WorkList<&ReportList2>}};
const ReportRegistration kInterestColumn2{
    CellRow{kInterestTopic, DetailColumn::Column2, 540, &InterestPrinted, &WorkList<&ReportList3>}};
const ReportRegistration kInterestColumn3{
    CellRow{kInterestTopic, DetailColumn::Column3, 540, &InterestPrinted, &WorkList<&ReportList4>}};
const ReportRegistration kInterestColumn4{
    CellRow{kInterestTopic, DetailColumn::Column4, 540, &InterestPrinted, &WorkList<&ReportList5>}};
const ReportRegistration kInterestColumn5{
    CellRow{kInterestTopic, DetailColumn::Column5, 540, &InterestPrinted, &WorkList<&ReportList6>}};
const ReportRegistration kInterestColumn6{
    CellRow{kInterestTopic, DetailColumn::Column6, 540, &InterestPrinted, &WorkList<&ReportList7>}};

// The annual report is plain text, so list 1 is both its row source and its single column.
const ReportRegistration kAnnualBlock{ContentBlock{kAnnualTopic, 550, &AnnualOpen, &AnnualInterestLines}};
const ReportRegistration kAnnualKind{
    ResultsReportKind{kReportAnnualInterest, RowSource::WorkList1, nullptr, &AnnualInterestHeader, nullptr}};
// The cell goes through AnnualEntry instead of reading the work list directly, because its text
// may contain a percent sign.
const ReportRegistration kAnnualColumn1{
    CellRow{kAnnualTopic, DetailColumn::Column1, 550, &AnnualPrinted, &AnnualEntry}};

}  // namespace

}  // namespace kv
