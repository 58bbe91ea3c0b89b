// Arbitrary bytes as the program's settings files: the input is cut at each
// line "--8<--" into IniFiles/Global.ini, Graph.ini and Col.ini, and the
// program is started anew, whose start reads them (the version record, the
// graph settings, the 122 style records, the fill colours). Only the start's
// own handling stands between an error and the program's end; the target
// catches nothing. After the start a value the program writes into each
// file must read back, and one erased must not. The global 2D settings read
// from it keep to their ranges, and stored and reset they read back as the
// store and the installation state say.
#include <cstdint>

#include "FuzzProgram.h"
#include "core/settings/SettingsFiles.h"
#include "graph2d/styles/GlobalGraphSettings.h"
#include "graph2d/styles/InstallationState.h"
#include "platform/base/Error.h"
#include "platform/base/IniFile.h"

namespace {

void CheckWrites(kv::IniFile& ini) {
    const QStringList sections = ini.ReadSections();
    const QString section = sections.isEmpty() ? QStringLiteral("Graph") : sections.front();
    ini.WriteString(section, QStringLiteral("XText"), QStringLiteral("X"));
    ini.WriteBool(QStringLiteral("New"), QStringLiteral("Flag"), true);
    if (ini.ReadString(section, QStringLiteral("XText"), QString()) != QStringLiteral("X")) __builtin_trap();
    ini.DeleteKey(section, QStringLiteral("XText"));
    ini.EraseSection(QStringLiteral("New"));
    if (ini.ReadString(QStringLiteral("New"), QStringLiteral("Flag"), QStringLiteral("gone")) != QStringLiteral("gone"))
        __builtin_trap();
}

void CheckGlobalGraphSettings() {
    const kv::GlobalGraphEntries stored = kv::ReadGlobalGraphEntries(kv::GlobalIni.get());
    if (stored.stepWidth < 1 || stored.stepWidth > 25 || stored.resolution < -1 || stored.resolution > 3)
        __builtin_trap();
    if (!kv::StoreGlobalGraphEntries(stored, kv::GlobalIni.get(), 0) && stored.resolution == 3 &&
        !kv::GlobalIni->Unreadable() && kv::ReadGlobalGraphEntries(kv::GlobalIni.get()).stepWidth != 3)
        __builtin_trap();
    try {
        kv::ResetGraphSettingsToInstallation(kv::GlobalIni.get(), kv::ColIni.get(), 0);
    } catch (const kv::InOutError&) {
        return;   // a file that cannot be read is never written
    }
    const kv::GlobalGraphEntries reset = kv::ReadGlobalGraphEntries(kv::GlobalIni.get());
    if (reset.resolution != 3 || reset.stepWidth != 3 || reset.xText != QStringLiteral("X")) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::PrepareProgramFolder();
    const QList<QByteArray> parts = kv::fuzz::InputParts(kv::fuzz::InputBytes(data, size), 3);
    kv::fuzz::WriteProgramFile(QStringLiteral("IniFiles/Global.ini"), parts[0]);
    kv::fuzz::WriteProgramFile(QStringLiteral("IniFiles/Graph.ini"), parts[1]);
    kv::fuzz::WriteProgramFile(QStringLiteral("IniFiles/Col.ini"), parts[2]);
    kv::fuzz::RestartProgram();
    for (kv::IniFile* ini : {kv::GlobalIni.get(), kv::GraphIni.get(), kv::ColIni.get()}) {
        if (!ini) kv::fuzz::SetupFailed("a settings file was not bound");
        CheckWrites(*ini);
    }
    CheckGlobalGraphSettings();
    return 0;
}
