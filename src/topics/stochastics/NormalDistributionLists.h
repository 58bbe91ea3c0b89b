// The normal distribution window prints its table (x, f(x), F(x) under the
// interval, the mean and the variance) or its individual value analysis (the
// limits, sigma, mu and the three shares, header only).
#pragma once
#include <QString>
#include <QStringList>

namespace kv {

class ReportSurface;

// A list line split at its first tab: the text before it (empty without a
// tab) to `before`, the text after it (the whole line without a tab) to `after`.
void SplitAtFirstTab(const QStringList& lines, QStringList& before, QStringList& after);

// The density lines into work lists 2 and 3, the distribution lines into 4
// and 5; work list 1 keeps the distribution lines, which drive the rows.
bool NormalTableLines(ReportSurface& page);
void NormalTableHeader(ReportSurface& page);
void NormalIndividualHeader(ReportSurface& page);

}  // namespace kv
