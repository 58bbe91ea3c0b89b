// "Differentiation" prints the zeros, extrema and inflection points it found
// in three columns, and the individual value analysis as one page of lines.
#pragma once

namespace kv {

class TForm21;

// The three result lists of the window, trimmed and brought to equal length
// in the second to fourth work lists.
bool DifferentiationValueLines(TForm21& form);
void DifferentiationValuesHeader(TForm21& form);

// The labels of the individual value analysis on the wide list report.
void IndividualValueAnalysisHeader(TForm21& form);

}  // namespace kv
