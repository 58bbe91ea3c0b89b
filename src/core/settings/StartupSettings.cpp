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

// The settings files with their defaults; the first write that fails ends
// this phase (the caller drops the error).
void PrepareSettingsFiles(const QString& folder) {
    const QString iniFolder = folder + QStringLiteral("/IniFiles");
    if (!QFileInfo(iniFolder).isDir()) QDir().mkdir(iniFolder);

    const QString globalPath = iniFolder + QStringLiteral("/Global.ini");
    if (!FileExists(globalPath)) {
        IniUpdate update(*GlobalIni);
        WriteGlobalIniDefaults(*GlobalIni, HighColourDisplay, DecimalComma, folder);
        update.Commit();
    }

    const QString graphPath = iniFolder + QStringLiteral("/Graph.ini");
    if (FileExists(graphPath)) {
        const bool highBefore = GlobalIni->ReadBool(QStringLiteral("Graph"), QStringLiteral("Screen"), true);
        if (HighColourDisplay == 1 && !highBefore) {
            GlobalIni->WriteBool(QStringLiteral("Graph"), QStringLiteral("Screen"), true);
            WriteGraphIniBackground(*GraphIni, true);
        } else if (HighColourDisplay == 0 && highBefore) {
            GlobalIni->WriteBool(QStringLiteral("Graph"), QStringLiteral("Screen"), false);
            WriteGraphIniBackground(*GraphIni, false);
        }
    }
    if (!FileExists(graphPath)) WriteGraphIniDefaults(*GraphIni, HighColourDisplay == 1);

    if (!FileExists(iniFolder + QStringLiteral("/Col.ini"))) WriteColIniDefaults(*ColIni);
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
    try {
        PrepareSettingsFiles(folder);
    } catch (...) {
    }

    for (const char16_t* name : kWorkingFolders) {
        const QString path = folder + S(name);
        if (!QFileInfo(path).isDir()) QDir().mkdir(path);
    }
    for (const char16_t* name : kDefaultDataFiles) {
        const QString path = folder + S(name);
        if (!QFileInfo::exists(path)) CreateEmptyFile(path);
    }
    BuildMessageCatalogue();
}

}  // namespace kv
