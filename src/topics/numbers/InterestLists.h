// The two interest windows print through the results report form: the
// interest calculation's table in six columns of the wide list report under
// its inputs and results, the annual interest calculation's text report line
// by line.
#pragma once
#include <QString>
#include <QStringList>

namespace kv {

class ReportSurface;

// The result table into work lists 1 (the lines) and 2 to 7 (their columns).
bool InterestLines(ReportSurface& page);
void InterestHeader(ReportSurface& page);
// The lines of the results window into work list 1.
bool AnnualInterestLines(ReportSurface& page);
void AnnualInterestHeader(ReportSurface& page);

}  // namespace kv
