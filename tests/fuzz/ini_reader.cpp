// Feeds arbitrary bytes to the settings file reader and writer, in memory.
#include <QByteArray>
#include <cstdint>

#include "core/settings/GraphStyleTable.h"
#include "platform/base/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto ini = kv::IniFile::InMemory(bytes);
    const QStringList sections = ini->ReadSections();
    for (const QString& section : ini->ReadSections()) {
        for (const QString& key : ini->ReadSection(section)) {
            ini->ReadString(section, key, QString());
            ini->ReadInteger(section, key, 0);
            ini->ReadBool(section, key, false);
        }
    }
    // The style records whose sections the input holds (reading all 122 of
    // every input would spend each run on the defaults).
    for (int record = 0; record < 122; ++record) {
        if (ini->SectionExists(kv::StyleSectionName(record))) kv::LoadGraphStyleRecord(*ini, record);
    }
    if (!sections.isEmpty()) {
        for (int index = 0; index < 47; ++index) kv::LoadFillColour(*ini, index);
    }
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
