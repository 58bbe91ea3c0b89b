// Feeds arbitrary bytes to the settings file reader and writer, in memory.
#include <QByteArray>
#include <QHash>
#include <cstdint>

#include "core/settings/GraphStyleTable.h"
#include "platform/base/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto ini = kv::IniFile::InMemory(bytes);
    const QStringList sections = ini->ReadSections();
    for (const QString& section : sections) {
        for (const QString& key : ini->ReadSection(section)) {
            ini->ReadString(section, key, QString());
            ini->ReadInteger(section, key, 0);
            ini->ReadBool(section, key, false);
        }
    }
    // The style records whose sections the input holds (reading all 122 of
    // every input would spend each run on the defaults). Section names are
    // matched without regard to ASCII case, as the reader does.
    static const QHash<QString, int> records = [] {
        QHash<QString, int> byName;
        for (int record = 0; record < 122; ++record) byName.insert(kv::StyleSectionName(record).toLower(), record);
        return byName;
    }();
    for (const QString& name : sections) {
        const auto found = records.constFind(name.toLower());
        if (found != records.cend()) kv::LoadGraphStyleRecord(*ini, found.value());
    }
    // One fill colour per run, picked by the input's length: finding a fill
    // colour's default walks the whole table of defaults, which at 47 per run
    // took most of the run; over many runs every colour gets its turn.
    if (!sections.isEmpty()) kv::LoadFillColour(*ini, static_cast<int>(size % 47));
    const QString section = sections.isEmpty() ? QStringLiteral("Graph") : sections.front();
    ini->WriteString(section, QStringLiteral("XText"), QStringLiteral("X"));
    ini->WriteBool(QStringLiteral("New"), QStringLiteral("Flag"), true);
    if (ini->ReadString(section, QStringLiteral("XText"), QString()) != QStringLiteral("X")) {
        __builtin_trap();   // a written value must read back
    }
    ini->DeleteKey(section, QStringLiteral("XText"));
    ini->EraseSection(QStringLiteral("New"));
    if (ini->ReadString(QStringLiteral("New"), QStringLiteral("Flag"), QStringLiteral("gone")) != QStringLiteral("gone")) {
        __builtin_trap();   // an erased section must not read back
    }
    ini->Text();
    return 0;
}
