// Texts of the sequences window as it shows them when the report form is
// made; the report computes nothing.
#include "topics/numbers/SequenceLists.h"

#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/numbers/NumberSequencesWindow.h"

namespace kv {

namespace {

constexpr int kFormulaLineSize = 12;

// The part of `rest` before its first tab (empty without one); `rest`
// becomes the text after that tab, or stays whole.
QString TakePart(QString& rest) {
    // For the line "3<tab>0.1250<tab>0.8750" the first call returns "3" and the second "0.1250",
    // which leaves "0.8750" in `rest`.
    const qsizetype tab = rest.indexOf(u'\t');
    if (tab < 0) return {};
    const QString part = rest.left(tab);
    // The part is taken before `rest` is overwritten. A tab in last place leaves `rest` empty.
    rest = rest.mid(tab + 1);
    return part;
}

// Fills the shared report lists from the window's list box: whole lines go to ReportList1, their
// three parts to ReportList2 to ReportList4. It reads the window without a null test and relies on
// Printed(), registered with it, which tests that the window exists.
bool SequenceLines(ReportSurface&) {
    const QStringList lines = gNumberSequencesWindow->Lb_Folgen->Items().ToStringList();
    *ReportList1 << lines;
    // The split adds one entry to each list per line, so index i means the same table row in
    // ReportList1 to ReportList4 when they start out equally long.
    SplitIntoThree(lines, *ReportList2, *ReportList3, *ReportList4);
    return true;
}

void SequenceHeader(ReportSurface& page) {
    page.SetLabelText(1, RecursiveSequenceMode ? QStringLiteral("Recursive number sequences")
                                               : QStringLiteral("Sequence of numbers"));
    page.CentreLabel(1);
    page.SetLabelFontSize(31, kFormulaLineSize);
    // Title, headings and label switches do not need the window; only the texts read from its
    // fields do, so they are skipped when it is null.
    if (gNumberSequencesWindow) {
        page.SetLabelText(31, QStringLiteral("a(k) = ") + Trim(gNumberSequencesWindow->Ed_Formel->Text()));
        // Label 33 gets its text only in recursive mode, and the last line of this method switches
        // the label by the same mode.
        if (RecursiveSequenceMode) page.SetLabelText(33, QStringLiteral("A(K-1) = ") + Trim(gNumberSequencesWindow->Ed_A1->Text()));
        page.SetLabelText(34, QStringLiteral("Limit : ") + ComputedLabelText(*gNumberSequencesWindow->Lbl_Lim));
    }
    page.SetLabelText(6, QStringLiteral("Term no. "));
    page.SetLabelText(7, QStringLiteral("Value"));
    page.SetLabelText(8, QStringLiteral("Partial sum"));
    page.SetLabelsEnabled({2, 4, 5, 6, 7, 8, 31, 34}, true);
    page.SetLabelsEnabled({9, 10, 32, 35}, false);
    page.SetLabelsEnabled({33}, RecursiveSequenceMode == 1);
}

constexpr const char* kTopic = "Sequences of numbers (Form124)";

// The sequences and the series report fill the same work lists, so the topic test keeps this block
// and these columns out of the other report.
bool Printed() { return IsFormAssigned(gNumberSequencesWindow) && ReportTopic == kReportSequences; }

const ReportRegistration kBlock{ContentBlock{kTopic, 300, &Printed, &SequenceLines}};
const ReportRegistration kKind{
    ResultsReportKind{kReportSequences, RowSource::WorkList1, nullptr, &SequenceHeader, nullptr}};
// Columns and lists are shifted by one: column 1 shows ReportList2, because ReportList1 holds the
// unsplit lines and serves as the row source of the report kind above.
const ReportRegistration kColumn1{CellRow{kTopic, DetailColumn::Column1, 405, &Printed, &WorkList<&ReportList2>}};
const ReportRegistration kColumn2{CellRow{kTopic, DetailColumn::Column2, 130, &Printed, &WorkList<&ReportList3>}};
const ReportRegistration kColumn3{CellRow{kTopic, DetailColumn::Column3, 115, &Printed, &WorkList<&ReportList4>}};

}  // namespace

void SplitIntoThree(const QStringList& lines, QStringList& first, QStringList& second, QStringList& third) {
    for (const QString& line : lines) {
        // TakePart consumes its argument, so it works on a copy and the caller's line stays as it
        // was.
        QString rest = line;
        first << TakePart(rest);
        second << TakePart(rest);
        // A line with one tab, such as "7<tab>not defined", gives "7", an empty second part and
        // "not defined" here. A line without a tab lands here whole.
        third << rest;
    }
}

}  // namespace kv
