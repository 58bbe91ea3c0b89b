// The report of the sequences window: its table split into three columns
// under the title, the formula, the start value and the limit.
#pragma once
#include <QString>
#include <QStringList>

namespace kv {

// Splits each line at its first two tabs into three parts, appended to the
// three lists: the part before a missing tab is empty, and the line's rest
// stays whole in the last part.
void SplitIntoThree(const QStringList& lines, QStringList& first, QStringList& second, QStringList& third);

}  // namespace kv
