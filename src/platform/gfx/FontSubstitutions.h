// The faces the program's windows and drawings name, mapped onto the fonts a
// Debian desktop has with the same metrics.
#pragma once

namespace kv {

// Maps "MS Sans Serif" and "Arial" to Liberation Sans, "Courier New" to
// Liberation Mono, "Times New Roman" to Liberation Serif and "Verdana" to
// DejaVu Sans.
void InstallFontSubstitutions();

}  // namespace kv
