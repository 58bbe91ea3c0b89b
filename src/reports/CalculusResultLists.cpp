// Result lists of the calculus windows. Every text is what a control of the
// window shows when the report form is made; the report computes nothing.
#include "reports/CalculusResultLists.h"

#include <QTabWidget>

#include "core/forms/ReportKind.h"
#include "platform/base/Strings.h"
#include "platform/ui/MaskEdit.h"
#include "reports/PlaneFigureLists.h"
#include "reports/ResultsReportState.h"
#include "reports/Unit21.h"
#include "topics/calculus/Unit108.h"
#include "topics/calculus/Unit39.h"

namespace kv {

namespace {

// Fills the shared work lists for the printouts of integrals and zeros and sets up the page header
// of both. The lines functions read the edits and list boxes of the open window and append to
// ReportList1; rows of zeros are then split at their first tab into ReportList2 and ReportList3,
// while rows of integrals stay whole. ReportTopic picks the list of zeros to read and the method
// the header names. Nothing here clears the work lists, so whatever they held before stays in
// them.
constexpr int kResultsBandHeight = 50;
constexpr int kZerosBandHeight = 145;
constexpr int kFunctionLineSize = 12;
constexpr int kRangeLineSize = 10;

// The report kinds of the zeros, one per method list of the window.
constexpr int kZerosOfMethod1 = 68;
constexpr int kZerosOfMethod2 = 69;

// A missing list box adds nothing. Items() is reached through a const_cast because the box comes
// in as const; its entries are only read.
void AppendItems(QStringList& lines, const ListBox* box) {
    if (!box) return;
    const Strings& items = const_cast<ListBox*>(box)->Items();
    for (int i = 0; i < items.Count(); ++i) lines << items[i];
}

QString Trimmed(const Edit* edit) { return edit ? Trim(edit->Text()) : QString(); }

// The text before the first tab and the text after it; without a tab the
// first part is empty and the second the whole entry.
std::pair<QString, QString> SplitAtFirstTab(const QString& entry) {
    // Later tabs stay in the second part: "a\tb\tc" gives "a" and "b\tc".
    const qsizetype tab = entry.indexOf(u'\t');
    if (tab < 0) return {QString(), entry};
    return {entry.left(tab), entry.mid(tab + 1)};
}

}  // namespace

// Drops one tab and joins its two sides with nothing between: "a\tb\tc" becomes "ab\tc".
QString WithoutFirstTab(const QString& entry) {
    const auto [before, after] = SplitAtFirstTab(entry);
    return entry.contains(u'\t') ? before + after : entry;
}

// Form108 must exist, as it is used without a test. Returns false, with the work list untouched,
// when the page in front has no formula entered.
bool IntegralsLines(TForm21&) {
    const TForm108& w = *Form108;
    QStringList& lines = *ReportList1;
    // Without a page control the window counts as showing the first page, not the polar one.
    const bool polarPage = w.PageControl1 && w.PageControl1->currentIndex() == 1;
    if (!polarPage) {
        const QString upper = Trimmed(w.Ed_Oben);
        const QString lower = Trimmed(w.Ed_Unten);
        if (upper.isEmpty() && lower.isEmpty()) return false;
        AppendItems(lines, w.Lb_Ausgabe);
        // Both branches make a head of three lines, so the results begin on the fourth line
        // whether one function or two were entered.
        QStringList head;
        if (!upper.isEmpty() && !lower.isEmpty())
            head << QStringLiteral(" f1(x) = ") + upper << QStringLiteral(" f2(x) = ") + lower << QString();
        else
            head << QString() << QStringLiteral(" f(x) = ") + (upper.isEmpty() ? lower : upper) << QString();
        // The head goes in front of everything in ReportList1; `lines` refers to that list, so the
        // assignment changes it in place.
        lines = head + lines;
        return true;
    }
    const QString polar = Trimmed(w.Ed_Polar);
    if (polar.isEmpty()) return false;
    AppendItems(lines, w.Lb_Polar);
    lines = QStringList{QString(), QStringLiteral(" f(x) = ") + polar, QString()} + lines;
    return true;
}

void IntegralsHeader(TForm21& form) {
    form.QRBand1->Height = kResultsBandHeight;
    form.QRLabel[1]->Caption = QStringLiteral("Integrals");
    SingleColumnHeader(form);
}

// Adds one entry to list 2 and one to list 3 for each row, also for a row without a tab, so that
// equal indices belong to the same row. A second call would add all rows again.
void SplitWorkList1AtFirstTab() {
    for (const QString& entry : *ReportList1) {
        const auto [before, after] = SplitAtFirstTab(entry);
        *ReportList2 << before;
        *ReportList3 << after;
    }
}

void PlaceRangeLineOnFirstPage(TForm21& form, int bandHeight, int rangeSize) {
    for (int n : {6, 7, 8, 9}) form.QRLabel[n]->Top = 118;
    ReportLabel& range = *form.QRLabel[157];
    range.Top = 85;
    range.Font.Size = rangeSize;
    // Takes the left edge label 31 has at this moment; moving that label later does not move the
    // range line.
    range.Left = form.QRLabel[31]->Left;
    form.QRBand1->Height = bandHeight;
}

// With a topic other than the two kinds of zeros no entries are added, and the result is still
// true.
bool ZerosLines(TForm21&) {
    const TForm39& w = *Form39;
    if (ReportTopic == kZerosOfMethod1) AppendItems(*ReportList1, w.Lb_Links);
    if (ReportTopic == kZerosOfMethod2) AppendItems(*ReportList1, w.Lb_Rechts);
    SplitWorkList1AtFirstTab();
    return true;
}

void ZerosHeader(TForm21& form) {
    form.QRLabel[1]->AlignToBand = true;
    form.QRLabel[1]->Alignment = ReportAlignment::Center;
    form.QRLabel[1]->Caption = QStringLiteral("Zeros");
    ReportLabel& function = *form.QRLabel[31];
    function.Font.Size = kFunctionLineSize;
    if (Form39) function.Caption = QStringLiteral("f(x) = ") + Trimmed(Form39->Ed_Formel);
    // Positions are set up to page 1 and stay on the labels for later pages; the captions below
    // are set again on every call.
    if (form.Rep_1.PageNumber() <= 1) {
        PlaceRangeLineOnFirstPage(form, kZerosBandHeight, kRangeLineSize);
        form.QRLabel[5]->Left = 376 - 70;
        form.QRLabel[8]->Left = 384 - 70;
        form.QRLabel[7]->Left = 200 - 85;
    }
    form.QRLabel[6]->Caption = QStringLiteral("No.");
    form.QRLabel[7]->Caption = QStringLiteral("X-value");
    form.QRLabel[8]->Caption = QStringLiteral("Y-value");
    if (Form39) {
        // Every topic but kZerosOfMethod2 names the method of the left combo box.
        const ComboBox* method = ReportTopic == kZerosOfMethod2 ? Form39->Cbb_Rechts : Form39->Cbb_Links;
        form.QRLabel[34]->Caption = QStringLiteral("Method : ") + (method ? method->Text() : QString());
        form.QRLabel[157]->Caption = QStringLiteral("Range from x = ") + Trimmed(Form39->Ed_Von) +
                                     QStringLiteral("  to x =  ") + Trimmed(Form39->Ed_Bis);
    }
    form.SetLabelsEnabled({9, 10, 4, 32, 35, 33}, false);
    form.SetLabelsEnabled({5, 7, 8, 31, 34, 157}, true);
}

}  // namespace kv
