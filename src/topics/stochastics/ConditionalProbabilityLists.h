// The conditional probability window prints its four-field table as a grid
// of labels over the twelve probabilities in two columns.
#pragma once

namespace kv {

class ReportSurface;

// The window's hidden probability lines into work list 1, split at their
// tab into work lists 2 (labels) and 3 (values).
bool ConditionalProbabilityLines(ReportSurface& page);
void ConditionalProbabilityHeader(ReportSurface& page);

}  // namespace kv
