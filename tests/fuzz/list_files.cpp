// Feeds arbitrary bytes to the list and column file readers, in memory: the
// bytes are split into lines as a file is, and the readers' line work runs on
// them.
#include <QByteArray>
#include <cstdint>

#include "core/files/ListFiles.h"
#include "core/formula/FormulaState.h"
#include "platform/base/TextFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = kv::SplitTextLines(kv::DecodeText(bytes));
    kv::DecimalComma = size % 2 == 0 ? 1 : 0;
    const QStringList list = kv::ListItemsOfLines(lines);
    for (const QString& item : list) {
        if (item.size() > kv::kMaxListItemLength) __builtin_trap();
    }
    QStringList a, b, c;
    kv::AppendColumnValues(lines, {&a, &b, &c});
    if (a.size() < b.size() || b.size() < c.size()) __builtin_trap();   // later columns never outrun earlier ones
    if (!list.isEmpty()) {
        QStringList rest = lines;
        if (kv::RemoveFirstLineEqual(rest, list.front()) && rest.size() != lines.size() - 1) __builtin_trap();
    }
    return 0;
}
