#include "topics/numbers/MemoReports.h"

#include "platform/ui/Controls.h"
#include "reports/ReportSurface.h"
#include "reports/ResultsReportState.h"

namespace kv {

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
