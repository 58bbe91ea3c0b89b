// The combinatorial analysis window prints the inputs and counts of the
// group it has chosen, one line each.
#pragma once

namespace kv {

class TForm21;

// The lines of the chosen group into work list 1.
bool CombinatoricsLines(TForm21& form);
void CombinatoricsHeader(TForm21& form);

}  // namespace kv
