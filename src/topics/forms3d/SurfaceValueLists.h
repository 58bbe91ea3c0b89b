// The value table of the surfaces: its three columns and the header that
// names the surface and its function.
#pragma once

namespace kv {

class ReportSurface;

// Appends the table's columns to the first three work lists.
bool SurfaceValueLines(ReportSurface& page);
void SurfaceValuesHeader(ReportSurface& page);

}  // namespace kv
