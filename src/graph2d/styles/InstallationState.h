// The installation values of the 2D graph settings: what "Original state" of
// the global settings dialog writes to Global.ini and Col.ini and puts back
// in memory.
#pragma once
#include <cstdint>

namespace kv {

class IniFile;

// The look of the 2D graphs as installed: font "MS Sans Serif" 8 pt black,
// grid dotted grey, axes red, background white.
void SetInstalledGraphLook();

// Resets the 2D graph settings to their installation values, in this order:
// the auxiliary-line keys of [Objekt], [Text] "Bold" and the appearance keys
// of [Graph] in Global.ini; the appearance in memory (font "MS Sans Serif"
// 8 pt black, grid dotted grey, axes red, background white, captions "X" and
// "Y"); the standard resolution with its view range (comma forms when
// decimalComma is 1), the step width, the captions and the pickers in
// Global.ini, the standard resolution with axes shown in memory; BF1..BF62
// and the other 60 style sections in Col.ini; linear scaling off. Every
// other key stays as it is; the style records, fill colours and the bold
// switch in memory keep their values until the next start. Writes through
// IniWriteString/IniWriteBool report a failure and go on; the pickers' fill
// flag and the keys of BF1..BF68 (but BF47) and BGZ are written by the
// files' own writes, whose InOutError ends the reset there, the keys written
// before it staying written. The Col.ini writes are saved together. Either
// file may be null: it is left out.
void ResetGraphSettingsToInstallation(IniFile* global, IniFile* col, std::uint8_t decimalComma);

}  // namespace kv
