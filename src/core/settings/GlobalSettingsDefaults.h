// The contents of a new Global.ini.
#pragma once
#include <QString>
#include <cstdint>

namespace kv {

class IniFile;

// Writes the start defaults of Global.ini in their order: text entries through
// IniWriteString (a failed write is dropped), flags through the file's own flag
// write (throws InOutError). The view ranges take the comma forms when
// decimalComma is 1; "Datei 1" of [Formelbibliothek] names the formula library
// of programFolder.
void WriteGlobalIniDefaults(IniFile& ini, std::uint8_t highColourDisplay, std::uint8_t decimalComma,
                            const QString& programFolder);

// Writes the ten view-range keys of [Graph] with the values of the standard
// resolution, in their order, through IniWriteString (a failed write is
// reported and dropped): the comma forms when decimalComma is 1.
void WriteStandardViewRange(IniFile* ini, std::uint8_t decimalComma);

// The start default of a text entry of Global.ini that does not depend on the
// start (colours, styles, sizes, texts, as written by WriteGlobalIniDefaults),
// found without regard to case; the empty text for any other key.
QString GlobalIniDefault(const QString& section, const QString& key);

}  // namespace kv
