/*
 * Splits tab-separated table lines and fills results reports from a memo; the memo's lines are
 * appended to the shared first work list, behind whatever it already holds.
 */
#include "topics/numbers/NumberReportParts.h"

#include "platform/ui/Controls.h"
#include "reports/ReportSurface.h"
#include "reports/ResultsReportState.h"

namespace kv {

QStringList SplitTableLine(const QString& line, int n) {
    QStringList parts;
    QString rest = line;
    for (int k = 1; k < n; ++k) {
        const qsizetype tab = rest.indexOf(u'\t');
        if (tab < 0) {
            // With n = 3 the line "a", tab, "b" gives "a", "" and "b": the leftover text goes
            // last.
            parts << QString();
            continue;
        }
        parts << rest.left(tab);
        rest = rest.mid(tab + 1);
    }
    parts << rest;
    return parts;
}

void AppendMemoLines(Memo& memo) {
    Strings& lines = memo.Lines();
    for (int i = 0; i < lines.Count(); ++i) *ReportList1 << lines[i];
}

void MemoReportHeader(ReportSurface& page, const QString& title) {
    page.SetLabelText(1, title);
    page.SetLabelText(6, QString());
    page.SetLabelsEnabled({2, 6}, true);
    page.SetLabelsEnabled({4, 5, 7, 8, 9, 10, 31, 32, 33, 34, 35}, false);
}

}  // namespace kv
