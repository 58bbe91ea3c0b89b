// The value table prints its three result columns under a title, a line that
// names the function of the page shown in the window and the column headings.
#pragma once

namespace kv {

class ReportSurface;

// The three result columns of the last table, brought to one length.
bool ValueTableLines(ReportSurface& page);
void ValueTableHeader(ReportSurface& page);

}  // namespace kv
