// The three settings files of the main program and the routines through which
// the whole program reads and writes them.
#pragma once
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "platform/base/IniFile.h"

namespace kv {

class Error;

// Bound by LoadGlobalSettings and kept until the program ends.
inline constinit std::unique_ptr<IniFile> GlobalIni{};   // "/IniFiles/Global.ini": general settings
inline constinit std::unique_ptr<IniFile> GraphIni{};    // "/IniFiles/Graph.ini": 3D colours
inline constinit std::unique_ptr<IniFile> ColIni{};      // "/IniFiles/Col.ini": 2D graph styles

// The value, or the empty text when the key is missing, empty or exactly
// "Error" (also when no file is bound). Never throws.
QString IniReadString(const IniFile* Ini, const QString& Section, const QString& Ident);
// True exactly when the trimmed value is an integer greater than 0. Never throws.
bool IniReadBool(const IniFile* Ini, const QString& Section, const QString& Ident);
// Write the value ("1" or "0" for a flag). A write that cannot be saved
// raises nothing: the file is reported (ReportSettingsWriteFailure) and the
// value stays in memory for the rest of the run.
void IniWriteString(IniFile* Ini, const QString& Section, const QString& Ident, const QString& Value);
void IniWriteBool(IniFile* Ini, const QString& Section, const QString& Ident, bool Value);

// Tells the user that a settings file cannot be saved, naming it and the
// reason, once per program run and file: the program goes on with the
// settings in memory. A write refused because the file cannot be read is
// reported as ReportSettingsReadFailure does; nothing is told for a file
// whose folder could not be made (that is told once, as such).
void ReportSettingsWriteFailure(const IniFile& Ini, const Error& Failure);
// A folder of the program folder that could not be made, and why in words.
struct FolderNotMade {
    QString Folder;
    QString Reason;
    bool Settings = false;   // the folder of the settings files, else a working folder
};
// Makes the folder when it is missing. When it cannot be made (the folder
// above it refuses, or a file has its name), the reason is given and the
// folder is noted for the run (NoteFolderNotMade): while it stays missing,
// saves into it fail with that reason and the list readers take a file
// missing there for the empty file the start would have made.
bool MakeProgramFolder(const QString& Folder, QString& Reason);
// Tells the user in one warning about the folders that could not be made,
// each named with its reason, the settings folder first; a folder told
// before in the run is not told again, and nothing is shown when none is
// left.
void ReportFoldersNotMade(const QList<FolderNotMade>& Folders);
// Makes the folder of the settings files when it is missing. A folder that
// cannot be made is told at once (ReportFoldersNotMade); while it stays
// missing, the files in it cannot be saved, and their failed saves are not
// told again.
void MakeSettingsFolder(const QString& Folder);
// Tells the user, once per run and file, that a settings file cannot be read:
// the program uses that file's defaults for the run and leaves it as it is.
void ReportSettingsReadFailure(const IniFile& Ini);

inline QString IniReadString(const std::unique_ptr<IniFile>& Ini, const QString& Section, const QString& Ident) {
    return IniReadString(Ini.get(), Section, Ident);
}
inline bool IniReadBool(const std::unique_ptr<IniFile>& Ini, const QString& Section, const QString& Ident) {
    return IniReadBool(Ini.get(), Section, Ident);
}
inline void IniWriteString(const std::unique_ptr<IniFile>& Ini, const QString& Section, const QString& Ident,
                           const QString& Value) {
    IniWriteString(Ini.get(), Section, Ident, Value);
}
inline void IniWriteBool(const std::unique_ptr<IniFile>& Ini, const QString& Section, const QString& Ident,
                         bool Value) {
    IniWriteBool(Ini.get(), Section, Ident, Value);
}

// The integer conversion of the value read with IniReadString, or def when
// the key is missing or its value is not an integer. Never throws.
std::int32_t IniReadInteger(const IniFile* Ini, const QString& Section, const QString& Ident, std::int32_t def);

// 0 for a text of blanks, else the integer conversion of the trimmed text
// (ConvertError for a text that is no integer).
std::int32_t StrToIntOrZero(const QString& S);

}  // namespace kv
