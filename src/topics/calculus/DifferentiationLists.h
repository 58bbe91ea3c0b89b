// "Differentiation" prints the zeros, extrema and inflection points it found
// in three columns, and the individual value analysis as one page of lines.
#pragma once

namespace kv {

class ReportSurface;

// The three result lists of the window, trimmed and brought to equal length
// in the second to fourth work lists.
bool DifferentiationValueLines(ReportSurface& page);
void DifferentiationValuesHeader(ReportSurface& page);

// The labels of the individual value analysis on the wide list report.
void IndividualValueAnalysisHeader(ReportSurface& page);

}  // namespace kv
