// Feeds arbitrary bytes to the scrambled list readers, in memory, and checks
// that the scrambler gives back every line it scrambles.
#include <QByteArray>
#include <cstdint>

#include "core/files/LineScrambler.h"
#include "core/files/ListFiles.h"
#include "platform/base/TextFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = kv::DecodeText(bytes);
    const QStringList lines = kv::UnscrambleListLines(kv::SplitTextLines(text));
    for (const QString& line : lines) kv::ApplyDecimalCommaRule(line);
    for (int section = 0; section < 4; ++section) {
        if (kv::SectionOfLines(lines, section).size() > lines.size()) __builtin_trap();
    }

    const qsizetype cut = text.indexOf(u'\n');
    const QString key = cut < 0 ? QString() : text.left(cut);
    const QString line = cut < 0 ? text : text.mid(cut + 1);
    if (kv::UnscrambleWithKey(kv::ScrambleWithKey(line, key), key) != line) __builtin_trap();
    return 0;
}
