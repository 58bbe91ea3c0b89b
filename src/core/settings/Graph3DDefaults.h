// What the start writes into Graph.ini, the colour settings of the 3D window:
// the defaults of a new file, and the background colours after the screen's
// colour depth class has changed.
#pragma once
#include <QString>
#include <array>

namespace kv {

class IniFile;

// The 25 scene sections, in file order.
extern const std::array<const char16_t*, 25> kScene3DSections;

// Writes all 25 sections with the colour variants of the depth class; throws
// InOutError when the file cannot be written.
void WriteGraphIniDefaults(IniFile& ini, bool highColour);
// Writes HintergrundColor1 and HintergrundColor2 of every scene section with
// the background pair of the depth class; throws InOutError.
void WriteGraphIniBackground(IniFile& ini, bool highColour);

}  // namespace kv
