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

}  // namespace kv
