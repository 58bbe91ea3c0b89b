#include "core/settings/StartupSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/GlobalSettingsDefaults.h"
#include "core/settings/Graph3DDefaults.h"
#include "core/settings/GraphStyleTable.h"
#include "core/settings/SettingsFiles.h"
#include "platform/base/Error.h"
#include "platform/base/RegistryIniFile.h"
#include "platform/base/TextFiles.h"

namespace kv {

namespace {

QString S(const char16_t* text) { return QString::fromUtf16(text); }

bool FileExists(const QString& path) { return QFileInfo(path).isFile(); }

// A recorded version reads as digits separated by points ("3.10").
bool IsVersionText(const QString& text) {
    static const QRegularExpression version(QStringLiteral("^[0-9]+(\\.[0-9]+)*$"));
    return version.match(text).hasMatch();
}

// Records the program version in the program folder; true when another
// program version was recorded, which asks for the settings reset. A record
// that is missing, empty or damaged (no version text) is written anew without
// a reset: it tells of no version change, and the settings beside it may be
// the users' own.
bool RecordProgramVersion() {
    RegistryIniFile registry;
    registry.OpenKey(S(kVersionKey), true);
    registry.CloseKey();
    registry.OpenKey(S(kVersionKey), false);
    const QString recorded =
        registry.ReadString(QStringLiteral("Version"), QStringLiteral("VersionUp"), QString()).trimmed();
    const QString version = S(kProgramVersion);
    if (recorded == version) return false;
    registry.WriteString(QStringLiteral("Version"), QStringLiteral("VersionUp"), version);
    return IsVersionText(recorded);
}

// Removes the three settings files and their folder, only when Global.ini is
// there; what cannot be removed stays.
void ResetSettingsFiles(const QString& folder) {
    const QString iniFolder = folder + QStringLiteral("/IniFiles");
    if (!QFileInfo(iniFolder).isDir() || !FileExists(iniFolder + QStringLiteral("/Global.ini"))) return;
    QFile::remove(iniFolder + QStringLiteral("/Global.ini"));
    if (FileExists(iniFolder + QStringLiteral("/Col.ini"))) QFile::remove(iniFolder + QStringLiteral("/Col.ini"));
    if (FileExists(iniFolder + QStringLiteral("/Graph.ini"))) QFile::remove(iniFolder + QStringLiteral("/Graph.ini"));
    QDir().rmdir(iniFolder);
}

// A settings file is given its defaults when it is missing, and also when it
// cannot be read: its object then holds them in memory only.
bool NeedsDefaults(const QString& path, const IniFile& ini) { return !FileExists(path) || ini.InMemoryOnly(); }

// Changes a settings file in one save: the writes go to a copy in memory
// first, so that every one of them is made even when the file cannot be
// saved; the values then stay with the file's object for the run and the
// file is reported once.
template <class Change>
void ChangeInOneSave(IniFile& ini, Change change) {
    const auto copy = IniFile::InMemory(ini.Text());
    change(*copy);
    try {
        ini.ReplaceWith(*copy);
    } catch (const InOutError& error) {
        ReportSettingsWriteFailure(ini, error);
    }
}

// The settings files with their defaults. A file that cannot be written does
// not end the phase: every file gets its defaults, in memory when they cannot
// be saved, so that the program runs with them.
// A settings folder that cannot be made is added to notMade, to be told
// with the working folders.
void PrepareSettingsFiles(const QString& folder, QList<FolderNotMade>& notMade) {
    const QString iniFolder = folder + QStringLiteral("/IniFiles");
    QString reason;
    if (!MakeProgramFolder(iniFolder, reason)) notMade.append({iniFolder, reason, true});

    const QString globalPath = iniFolder + QStringLiteral("/Global.ini");
    if (NeedsDefaults(globalPath, *GlobalIni)) {
        ChangeInOneSave(*GlobalIni, [&folder](IniFile& ini) {
            WriteGlobalIniDefaults(ini, HighColourDisplay, DecimalComma, folder);
        });
    }

    const QString graphPath = iniFolder + QStringLiteral("/Graph.ini");
    if (!NeedsDefaults(graphPath, *GraphIni)) {
        const bool highBefore = GlobalIni->ReadBool(QStringLiteral("Graph"), QStringLiteral("Screen"), true);
        const bool high = HighColourDisplay == 1;
        if (high != highBefore) {
            ChangeInOneSave(*GlobalIni, [high](IniFile& ini) {
                ini.WriteBool(QStringLiteral("Graph"), QStringLiteral("Screen"), high);
            });
            ChangeInOneSave(*GraphIni, [high](IniFile& ini) { WriteGraphIniBackground(ini, high); });
        }
    } else {
        ChangeInOneSave(*GraphIni, [](IniFile& ini) { WriteGraphIniDefaults(ini, HighColourDisplay == 1); });
    }

    const QString colPath = iniFolder + QStringLiteral("/Col.ini");
    if (NeedsDefaults(colPath, *ColIni)) ChangeInOneSave(*ColIni, [](IniFile& ini) { WriteColIniDefaults(ini); });
}

}  // namespace

int GetScreenColourDepth() { return ScreenColourDepthSource ? ScreenColourDepthSource() : 32; }

void CreateEmptyFile(const QString& FileName) {
    try {
        WriteFileBytes(FileName, QByteArray());
    } catch (...) {
    }
}

void LoadGlobalSettings() {
    HighColourDisplay = GetScreenColourDepth() > 16 ? 1 : 0;
    bool reset = false;
    try {
        reset = RecordProgramVersion();
    } catch (const RegistryError&) {
        // Without a writable record of the version the settings are kept as
        // they are; the rest of the start must still take place.
    }
    const QString folder = QDir::currentPath();
    if (reset) ResetSettingsFiles(folder);

    // The settings objects are bound before anything is written, so that they
    // exist even when writing the defaults fails.
    const QString iniFolder = folder + QStringLiteral("/IniFiles");
    GlobalIni = std::make_unique<IniFile>(iniFolder + QStringLiteral("/Global.ini"));
    GraphIni = std::make_unique<IniFile>(iniFolder + QStringLiteral("/Graph.ini"));
    ColIni = std::make_unique<IniFile>(iniFolder + QStringLiteral("/Col.ini"));
    // A settings file that is there but cannot be read is not taken for an
    // empty one: it is reported and left alone, and its defaults serve the run.
    for (IniFile* ini : {GlobalIni.get(), GraphIni.get(), ColIni.get()}) {
        if (!ini->Unreadable()) continue;
        ReportSettingsReadFailure(*ini);
        ini->KeepInMemoryOnly();
    }
    // The folders that cannot be made are told together, in one warning at
    // the end of the start's work on the disk.
    QList<FolderNotMade> notMade;
    try {
        PrepareSettingsFiles(folder, notMade);
    } catch (...) {
        // Out of memory or the like: the start goes on with what was prepared.
    }

    for (const char16_t* name : kWorkingFolders) {
        const QString path = folder + S(name);
        QString reason;
        if (!MakeProgramFolder(path, reason)) notMade.append({path, reason, false});
    }
    // A default file in a folder that could not be made is not made either;
    // its readers take it for the empty file it would be.
    for (const char16_t* name : kDefaultDataFiles) {
        const QString path = folder + S(name);
        if (!QFileInfo::exists(path) && QFileInfo(QFileInfo(path).absolutePath()).isDir()) CreateEmptyFile(path);
    }
    BuildMessageCatalogue();
    ReportFoldersNotMade(notMade);
}

}  // namespace kv
