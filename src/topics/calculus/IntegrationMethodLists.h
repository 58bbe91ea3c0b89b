// The integration methods window prints the table of one of its two methods
// under the function, the range and the method's name.
#pragma once

namespace kv {

class ReportSurface;

// The rows of the method of the printed kind (the left table for the first
// method, the right one for the second), split into step count and value.
bool IntegrationMethodLines(ReportSurface& page);
void IntegrationMethodHeader(ReportSurface& page);

}  // namespace kv
