// Feeds arbitrary bytes to the list and column file readers.
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

#include "MemoryFolder.h"
#include "core/files/ListFiles.h"
#include "core/formula/FormulaState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir dir(kv::fuzz::MemoryFolder());
    const QString path = dir.filePath(QStringLiteral("fuzz.lst"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    kv::DecimalComma = size % 2 == 0 ? 1 : 0;
    QStringList list;
    kv::LoadListFileQuiet(path, list);
    QStringList a, b, c;
    kv::LoadColumnFile(path, {&a, &b, &c});
    if (a.size() < b.size() || b.size() < c.size()) __builtin_trap();   // later columns never outrun earlier ones
    if (!list.isEmpty()) kv::DeleteLineFromFile(path, list.front());
    return 0;
}
