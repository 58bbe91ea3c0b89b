// Feeds arbitrary bytes to the settings file reader and writer.
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

#include "core/settings/GraphStyleTable.h"
#include "platform/base/IniFile.h"

namespace {

QString FileWith(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fuzz.ini"));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = FileWith(data, size);
    kv::IniFile ini(path);
    for (const QString& section : ini.ReadSections()) {
        for (const QString& key : ini.ReadSection(section)) {
            ini.ReadString(section, key, QString());
            ini.ReadInteger(section, key, 0);
            ini.ReadBool(section, key, false);
        }
    }
    for (int record = 0; record < 122; ++record) {
        try {
            kv::LoadGraphStyleRecord(ini, record);
        } catch (...) {
        }
    }
    const QStringList sections = ini.ReadSections();
    const QString section = sections.isEmpty() ? QStringLiteral("Graph") : sections.front();
    try {
        ini.WriteString(section, QStringLiteral("XText"), QStringLiteral("X"));
        ini.WriteBool(QStringLiteral("New"), QStringLiteral("Flag"), true);
        ini.DeleteKey(section, QStringLiteral("XText"));
        ini.EraseSection(QStringLiteral("New"));
    } catch (...) {
    }
    if (ini.ReadString(QStringLiteral("New"), QStringLiteral("Flag"), QStringLiteral("gone")) != QStringLiteral("gone")) {
        __builtin_trap();   // an erased section must not read back
    }
    return 0;
}
