// Feeds arbitrary bytes to the block file reader of the spatial construction:
// a refused block leaves the construction as it was; an accepted one is
// appended with every name pointing at a record.
#include <QByteArray>
#include <cstdint>

#include "construction3d/ObjectStore.h"
#include "construction3d/SceneFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    kv::ResetObjectStore3D();
    kv::CreateObject3D(QStringLiteral("PKT"));
    kv::CreateObject3D(QStringLiteral("TXT"));
    kv::CreateObject3D(QStringLiteral("ELL"));
    const QByteArray before = kv::SerializeScene3D();
    const qsizetype namesBefore = kv::ObjectNames3D.size();
    if (!kv::AppendBlockBytes3D(bytes)) {
        if (kv::SerializeScene3D() != before) __builtin_trap();
        return 0;
    }
    if (kv::ObjectNames3D.mid(0, namesBefore) != QStringList({QStringLiteral("PKT-0"), QStringLiteral("TXT-1"),
                                                              QStringLiteral("ELL-0")}))
        __builtin_trap();
    for (const QString& name : kv::ObjectNames3D) {
        const kv::ObjectName3D parsed = kv::ParseObjectName3D(name);
        if (!parsed.Valid || !kv::ObjectExists3D(parsed.Code, parsed.Index)) __builtin_trap();
    }
    if (kv::Objects3DPKT.size() != static_cast<std::size_t>(kv::LastIndex3DPKT) + 2) __builtin_trap();
    return 0;
}
