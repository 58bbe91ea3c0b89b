// The rows of the results reports that print the lines of a window's memo:
// the lines into the first work list, and the page header with the title.
#pragma once
#include <QString>

namespace kv {

class Memo;
class ReportSurface;

// Every line of the memo, in order, at the end of the first work list.
void AppendMemoLines(Memo& memo);

// The page header: `title` in label 1, label 6 emptied, labels 2 and 6
// shown and the other header labels hidden.
void MemoReportHeader(ReportSurface& page, const QString& title);

}  // namespace kv
