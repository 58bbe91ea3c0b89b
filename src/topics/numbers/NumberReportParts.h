// What the results reports of the number windows share: the rows of the
// reports that print a window's memo (its lines into the first work list,
// the page header with the title) and the split of table lines at their tabs.
#pragma once
#include <QString>
#include <QStringList>

namespace kv {

class Memo;
class ReportSurface;

// The parts of a table line split at its first n - 1 tab characters: a part
// is the text before the next tab (empty when no tab is left), the last part
// what remains.
QStringList SplitTableLine(const QString& line, int n);

// Every line of the memo, in order, at the end of the first work list.
void AppendMemoLines(Memo& memo);

// The page header: `title` in label 1, label 6 emptied, labels 2 and 6
// shown and the other header labels hidden.
void MemoReportHeader(ReportSurface& page, const QString& title);

}  // namespace kv
