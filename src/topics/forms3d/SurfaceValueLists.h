// The value table of the surfaces: its three columns and the header that
// names the surface and its function.
#pragma once

namespace kv {

class TForm21;

// Appends the table's columns to the first three work lists.
bool SurfaceValueLines(TForm21& form);
void SurfaceValuesHeader(TForm21& form);

}  // namespace kv
