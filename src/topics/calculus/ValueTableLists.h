// The value table prints its three result columns under a title, a line that
// names the function of the page shown in the window and the column headings.
#pragma once

namespace kv {

class TForm21;

// The three result columns of the last table, brought to one length.
bool ValueTableLines(TForm21& form);
void ValueTableHeader(TForm21& form);

}  // namespace kv
