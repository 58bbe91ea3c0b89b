// The conditional probability window prints its four-field table as a grid
// of labels over the twelve probabilities in two columns.
#pragma once

namespace kv {

class TForm21;

// The window's hidden probability lines into work list 1, split at their
// tab into work lists 2 (labels) and 3 (values).
bool ConditionalProbabilityLines(TForm21& form);
void ConditionalProbabilityHeader(TForm21& form);

}  // namespace kv
