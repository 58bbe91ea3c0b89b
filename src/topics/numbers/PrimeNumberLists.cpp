// The reports of the prime number, number analysis and number type windows:
// what each window shows when its print command runs, copied into the work
// lists of the results report and laid out by its page header.
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/numbers/PrimeNumbersWindow.h"
#include "topics/numbers/NumberAnalysisWindow.h"
#include "topics/numbers/NumberTypesWindow.h"

namespace kv {

namespace {

constexpr int kNumberTypesBandHeight = 90;
constexpr int kNumberAnalysisFontSize = 12;

// Splits `line` at its tabs into `parts.size()` parts: each part but the
// last is the text before the first tab of the rest (empty when the rest
// holds none), the last part what remains.
void SplitAtTabs(const QString& line, std::initializer_list<QStringList*> parts) {
    // Each call appends exactly one entry to each list in `parts`, so lists filled together stay
    // in step and one row index fits them all.
    QString rest = line;
    std::size_t k = 0;
    for (QStringList* part : parts) {
        // The test comes before the tab search, so the last list takes the whole remainder,
        // further tabs included. "3\t5" into two lists gives "3" and "5".
        if (++k == parts.size()) {
            *part << rest;
            break;
        }
        // Without a tab the rest is left uncut and moves on to the last list: "abc" split into
        // four lists adds three empty entries and then "abc".
        const qsizetype tab = rest.indexOf(u'\t');
        if (tab < 0) {
            *part << QString();
        } else {
            *part << rest.left(tab);
            rest = rest.mid(tab + 1);
        }
    }
}

QStringList Items(ListBox* list) { return list->Items().ToStringList(); }

// --- prime numbers ------------------------------------------------------------------------

bool PrimesOpen() { return IsFormAssigned(gPrimeNumbersWindow); }
// The PrimesOpen test must stay on the left of the && in these three conditions, because the right
// side dereferences the window. With the window closed all three are false, so PrimeListFields is
// not simply the opposite of PrimeListSingle.
bool PrimeListSingle() { return PrimesOpen() && gPrimeNumbersWindow->Rb_Prim1->Checked(); }
bool PrimeListFields() { return PrimesOpen() && !gPrimeNumbersWindow->Rb_Prim1->Checked(); }
bool PrimeQuadruplets() { return PrimesOpen() && gPrimeNumbersWindow->Rb_Prim3->Checked(); }

// Fills the work lists that the column cells below read. ReportList1 takes the complete line for
// all kinds; the pieces start at ReportList2, two for the pair-like kinds and four for
// quadruplets. A list of plain primes leaves lists 2 to 5 untouched, which is why the count and
// the first column have to choose their list.
bool PrimeLines(ReportSurface&) {
    const PrimeListKind kind = gPrimeNumbersWindow->SelectedKind();
    for (const QString& item : Items(gPrimeNumbersWindow->Lb_Prim)) {
        const QString line = Trim(item);
        *ReportList1 << line;
        if (kind == PrimeListKind::Quadruplets)
            SplitAtTabs(line, {ReportList2.get(), ReportList3.get(), ReportList4.get(), ReportList5.get()});
        else if (kind != PrimeListKind::Primes)
            SplitAtTabs(line, {ReportList2.get(), ReportList3.get()});
    }
    return true;
}

// Must pick its list by the same test as PrimeColumn1: the single list prints ReportList1, the
// split kinds print ReportList2. If the two differed, the number of rows would come from a list
// other than the one shown.
int PrimeRowCount() { return WorkListCount(PrimeListSingle() ? ReportList1 : ReportList2); }

QString PrimeColumn1(int index) { return WorkListEntry(PrimeListSingle() ? ReportList1 : ReportList2, index); }

void PrimeHeader(ReportSurface& page) {
    // The titles are indexed by the numeric value of PrimeListKind, so their order is tied to that
    // of the enumerators. A new kind needs its title at the matching place and a larger array.
    static const char16_t* const kTitles[8] = {u"Prime numbers",          u"Prime number twins", u"Quadruplets",
                                               u"Prime factors",          u"Euler's function",   u"4n+1 - Prime numbers",
                                               u"Cousin - Prime numbers", u"Sexy - Prime numbers"};
    page.CentreLabel(1);
    // Without a window the kind stays Primes, so the header can still be laid out: labels 4, 5 and
    // 10 are then switched off, and labels 1, 31 and 33 keep the text they had.
    PrimeListKind kind = PrimeListKind::Primes;
    if (gPrimeNumbersWindow) {
        kind = gPrimeNumbersWindow->SelectedKind();
        page.SetLabelText(1, QString::fromUtf16(kTitles[static_cast<int>(kind)]));
        page.SetLabelText(31, QStringLiteral("Prime numbers between: ") + Trim(gPrimeNumbersWindow->Ed_Von->Text()) +
                                  QStringLiteral(" and ") + Trim(gPrimeNumbersWindow->Ed_Bis->Text()));
        page.SetLabelText(33, QStringLiteral("Quantity: ") + gPrimeNumbersWindow->Lbl_Prim->Caption());
    }
    page.SetLabelText(32, QString());
    page.SetLabelsEnabled({6, 7, 8, 9, 34, 35}, false);
    page.SetLabelsEnabled({2, 31, 32, 33}, true);
    // Label 4 goes with the second column, which the plain list of primes does not fill; labels 5
    // and 10 go with the third and fourth, which hold entries for quadruplets alone.
    page.SetLabelsEnabled({4}, kind != PrimeListKind::Primes);
    page.SetLabelsEnabled({5, 10}, kind == PrimeListKind::Quadruplets);
}

constexpr const char* kPrimes = "Prime numbers (Form109)";

// These are objects at namespace scope, so their constructors run during static initialisation and
// no function here has to be called for them. The block and its cells carry the same kPrimes text.
const ReportRegistration kPrimeBlock{ContentBlock{kPrimes, 77, &PrimesOpen, &PrimeLines}};
// The list to print depends on the chosen kind, so this report passes PrimeRowCount along with
// ChosenWorkList. The two reports further down name a fixed list and need no counter.
const ReportRegistration kPrimeKind{ResultsReportKind{kReportPrimeNumbers, RowSource::ChosenWorkList, nullptr,
                                                      &PrimeHeader, nullptr, &PrimeRowCount}};
const ReportRegistration kPrimeColumn1{CellRow{kPrimes, DetailColumn::Column1, 81, &PrimesOpen, &PrimeColumn1}};
// From here on column n shows work list n + 1, since ReportList1 is taken by the unsplit line. The
// condition of each cell matches the kinds for which PrimeLines fills that list.
const ReportRegistration kPrimeColumn2{
    CellRow{kPrimes, DetailColumn::Column2, 28, &PrimeListFields, &WorkList<&ReportList3>}};
const ReportRegistration kPrimeColumn3{
    CellRow{kPrimes, DetailColumn::Column3, 15, &PrimeQuadruplets, &WorkList<&ReportList4>}};
const ReportRegistration kPrimeColumn4{
    CellRow{kPrimes, DetailColumn::Column4, 15, &PrimeQuadruplets, &WorkList<&ReportList5>}};

// --- number analysis ----------------------------------------------------------------------

bool AnalysisOpen() { return IsFormAssigned(gNumberAnalysisWindow); }

// Puts the divisors of both numbers side by side and the totals under the first column. At most
// one of the two padding loops runs. Starting from empty lists, 6 and 2 divisors give four blanks
// in ReportList3, and the six closing rows then bring both lists to 12 entries.
bool AnalysisLines(ReportSurface&) {
    *ReportList2 << Items(gNumberAnalysisWindow->Lb_Zahl_1);
    *ReportList3 << Items(gNumberAnalysisWindow->Lb_Zahl_2);
    while (ReportList2->size() < ReportList3->size()) *ReportList2 << QString();
    while (ReportList3->size() < ReportList2->size()) *ReportList3 << QString();
    *ReportList2 << QString() << QStringLiteral("Sum; ") + gNumberAnalysisWindow->Lbl_Summe->Caption()
                 << QStringLiteral("Product: ") + gNumberAnalysisWindow->Lbl_Produkt->Caption()
                 << QStringLiteral("Quotient: ") + gNumberAnalysisWindow->Lbl_Quotient->Caption()
                 << QStringLiteral("G.C.D: ") + gNumberAnalysisWindow->Lbl_ggT->Caption()
                 << QStringLiteral("L.C.M: ") + gNumberAnalysisWindow->Lbl_kGV->Caption();
    // Six is the blank row plus the five totals just added to ReportList2. Another total there
    // needs another blank here, or the lists end with different lengths.
    for (int k = 0; k < 6; ++k) *ReportList3 << QString();
    return true;
}

void AnalysisHeader(ReportSurface& page) {
    page.CentreLabel(1);
    page.SetLabelText(1, QStringLiteral("Number analysis"));
    page.SetLabelFontSize(31, kNumberAnalysisFontSize);
    page.SetLabelFontSize(32, kNumberAnalysisFontSize);
    page.SetLabelText(6, QStringLiteral("Divisors of 1. number"));
    page.SetLabelText(7, QStringLiteral("Divisors of 2. number"));
    // Only the two number labels read the window; the titles and the label states are set even
    // when it is closed.
    if (gNumberAnalysisWindow) {
        page.SetLabelText(31, QStringLiteral("Number 1:  ") + Trim(gNumberAnalysisWindow->Ed_Von->Text()));
        page.SetLabelText(32, QStringLiteral("Number 2:  ") + Trim(gNumberAnalysisWindow->Ed_Bis->Text()));
    }
    page.SetLabelsEnabled({31, 32, 2, 6, 4, 7}, true);
    page.SetLabelsEnabled({5, 8, 9, 10, 33, 34, 35}, false);
}

constexpr const char* kAnalysis = "Number analysis (Form81)";

const ReportRegistration kAnalysisBlock{ContentBlock{kAnalysis, 74, &AnalysisOpen, &AnalysisLines}};
// ReportList2 alone sets the number of rows. Because AnalysisLines pads the lists to one length,
// no divisor of the second number falls beyond the last row.
const ReportRegistration kAnalysisKind{
    ResultsReportKind{kReportNumberAnalysis, RowSource::WorkList2, nullptr, &AnalysisHeader, nullptr}};
const ReportRegistration kAnalysisColumn1{
    CellRow{kAnalysis, DetailColumn::Column1, 76, &AnalysisOpen, &WorkList<&ReportList2>}};
const ReportRegistration kAnalysisColumn2{
    CellRow{kAnalysis, DetailColumn::Column2, 85, &AnalysisOpen, &WorkList<&ReportList3>}};

// --- conversion of number types -----------------------------------------------------------

bool TypesOpen() { return IsFormAssigned(gNumberTypesWindow); }

// Adds five rows of one column, each with its name and value in a single text. Nothing is split,
// so ReportList1 serves both as the row source and as the only column.
bool TypeLines(ReportSurface&) {
    *ReportList1 << QStringLiteral("Decimal: ") + Trim(gNumberTypesWindow->Ed_Dezi->Text())
                 << QStringLiteral("Hexadecimal: ") + Trim(gNumberTypesWindow->Ed_Hex->Text())
                 << QStringLiteral("Binary: ") + Trim(gNumberTypesWindow->Ed_Bin->Text())
                 << QStringLiteral("Octal: ") + Trim(gNumberTypesWindow->Ed_Okt->Text())
                 << QStringLiteral("Roman number: ") + Trim(gNumberTypesWindow->Ed_Roem->Text());
    return true;
}

void TypesHeader(ReportSurface& page) {
    page.SetPageHeaderHeight(kNumberTypesBandHeight);
    page.CentreLabel(1);
    page.SetLabelText(1, QStringLiteral("Conversion of number types"));
    page.SetLabelsEnabled({2}, true);
    // Every row names its own number type, so the column headings and the extra header lines are
    // switched off.
    page.SetLabelsEnabled({4, 5, 6, 7, 8, 9, 10, 31, 32, 33, 34, 35}, false);
}

constexpr const char* kTypes = "Conversion of number types (Form84)";

const ReportRegistration kTypesBlock{ContentBlock{kTypes, 65, &TypesOpen, &TypeLines}};
const ReportRegistration kTypesKind{
    ResultsReportKind{kReportNumberTypes, RowSource::WorkList1, nullptr, &TypesHeader, nullptr}};
const ReportRegistration kTypesColumn1{CellRow{kTypes, DetailColumn::Column1, 73, &TypesOpen, &WorkList<&ReportList1>}};

}  // namespace

}  // namespace kv
