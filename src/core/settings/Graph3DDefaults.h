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

// The sections the global reset of the 3D options writes, in its order.
extern const std::array<const char16_t*, 21> kGlobalResetSections;

enum class Graph3DReset { Global, Local };
// Writes one scene section with the values of a reset of the 3D options:
// those of a new file of the depth class, with the changes of the reset.
// textShow is the Textshow the local reset writes into Ebene_Gerade. False
// for a name that is no scene section (nothing written); throws InOutError.
bool WriteGraph3DResetSection(IniFile& ini, const QString& section, bool highColour, Graph3DReset reset,
                              bool textShow = true);

}  // namespace kv
