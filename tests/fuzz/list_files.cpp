// Arbitrary bytes as a list file, read with the program's list and column
// file readers exactly as the commands that call them without a catch of
// their own do (the 3D formula windows' store and list commands, the
// commands that delete a listed formula): the list read, the columns read,
// and the first listed line deleted from the file. An error that escapes
// ends the run, as it would end the program. The lines listed are never
// longer than a list item may be, later columns never outrun earlier ones,
// and deleting a line takes exactly that line out of the file, or, when the
// file is refused, leaves every byte of it.
#include <QByteArray>
#include <cstdint>

#include "FuzzWindow.h"
#include "core/files/ListFiles.h"
#include "platform/base/TextFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::PrepareProgramFolder();
    const QString path = kv::fuzz::WriteProgramFile(QStringLiteral("Formulas/input.fxx"), kv::fuzz::InputBytes(data, size));
    kv::fuzz::UseSeparatorFor(kv::fuzz::InputBytes(data, size));
    QStringList list;
    if (!kv::LoadListFile(path, list)) return 0;   // refused with a message
    for (const QString& item : list) {
        if (item.size() > kv::kMaxListItemLength) __builtin_trap();
    }
    QStringList a, b, c;
    if (kv::LoadColumnFile(path, {&a, &b, &c}) && (a.size() < b.size() || b.size() < c.size())) __builtin_trap();
    if (!list.isEmpty()) {
        const QStringList before = kv::ReadTextLines(path);
        const QByteArray bytes = kv::ReadFileBytes(path);
        if (kv::DeleteListedLine(path, list.front())) {
            if (kv::ReadTextLines(path).size() != before.size() - 1) __builtin_trap();
        } else if (kv::ReadFileBytes(path) != bytes) {
            __builtin_trap();
        }
    }
    return 0;
}
