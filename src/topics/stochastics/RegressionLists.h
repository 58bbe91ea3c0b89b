// The regression window prints its pairs in two columns under the kind of
// regression, the fitted function and the number of values.
#pragma once
#include <QString>

namespace kv {

class ReportSurface;

// The type line of a kind item: the model up to and including the first
// blank of its first double blank, then the name in brackets
// ("Y = M*X+N            linear" gives "Y = M*X+N    (linear)").
QString RegressionTypeText(const QString& item);

// The x and y texts of the window's lists into work lists 2 and 3.
bool RegressionLines(ReportSurface& page);
void RegressionHeader(ReportSurface& page);

}  // namespace kv
