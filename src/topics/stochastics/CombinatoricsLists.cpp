// Texts of the combinatorial analysis window as it shows them when the
// report form is made.
#include "topics/stochastics/CombinatoricsLists.h"

#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "reports/ReportRegistry.h"
#include "reports/ReportSurface.h"
#include "topics/stochastics/CombinatoricsWindow.h"

namespace kv {

// Turns the chosen group of the combinatorial analysis window into report lines and a page header,
// and registers both with the report system. The lines repeat the field texts and result captions
// as the window shows them; nothing is calculated again. They are appended to ReportList1, which
// the column registration then reads. The window pointer is used here without a test, so this must
// run only while WindowOpen holds, the condition registered with it. With neither group chosen no
// line is added, and the result is still true.
bool CombinatoricsLines(ReportSurface&) {
    const CombinatoricsWindow& w = *gCombinatoricsWindow;
    QStringList& lines = *ReportList1;
    if (w.Rb_Oben->Checked()) {
        lines << QStringLiteral("Total number of elements n: ") + Trim(w.Ed_N_Oben->Text())
              << QStringLiteral("Number of selected elements k: ") + Trim(w.Ed_K->Text()) << QString()
              << QStringLiteral("Permutation n!: ") + w.Lbl_Fak->Caption()
              << QStringLiteral("Variation without repetition : ") + w.Lbl_Var_Ohne->Caption()
              << QStringLiteral("Variation with repetition : ") + w.Lbl_Var_Mit->Caption()
              << QStringLiteral("Combination without repetition : ") + w.Lbl_Kom_Ohne->Caption()
              << QStringLiteral("Combination with repetition : ") + w.Lbl_Kom_Mit->Caption();
    } else if (w.Rb_Unten->Checked()) {
        lines << QStringLiteral("Total number of elements n: ") + Trim(w.Ed_N_Unten->Text())
              << QStringLiteral("Groups of same elements : ") + Trim(w.Ed_Gruppen->Text()) << QString()
              << QStringLiteral("Permutation with repetition: ") + w.Lbl_Per_Unten->Caption();
    }
    return true;
}

void CombinatoricsHeader(ReportSurface& page) {
    page.SetLabelText(1, QStringLiteral("Combinatorial analysis"));
    // Unlike the line function, the header is registered without WindowOpen, so it tests the
    // pointer itself. Without a window the title stands alone.
    if (gCombinatoricsWindow) {
        if (gCombinatoricsWindow->Rb_Oben->Checked()) page.SetLabelText(6, QStringLiteral("Permutation / Variation / Combination"));
        else if (gCombinatoricsWindow->Rb_Unten->Checked()) page.SetLabelText(6, QStringLiteral("Permutation with repetition"));
    }
    page.SetLabelsEnabled({2, 6}, true);
    page.SetLabelsEnabled({4, 5, 7, 8, 9, 10, 31, 32, 33, 34, 35}, false);
}

namespace {

constexpr const char* kTopic = "Combinatorial analysis (Form92)";

bool WindowOpen() { return IsFormAssigned(gCombinatoricsWindow); }

// The block fills work list 1, the report kind takes its rows from that list, and the column
// prints its entries. All three must keep naming the same list, or the rows and their texts no
// longer belong together.
const ReportRegistration kBlock{ContentBlock{kTopic, 60, &WindowOpen, &CombinatoricsLines}};
const ReportRegistration kKind{
    ResultsReportKind{kReportCombinatorics, RowSource::WorkList1, nullptr, &CombinatoricsHeader, nullptr}};
const ReportRegistration kColumn1{CellRow{kTopic, DetailColumn::Column1, 70, &WindowOpen, &WorkList<&ReportList1>}};

}  // namespace

}  // namespace kv
