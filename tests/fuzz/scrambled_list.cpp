// Feeds arbitrary bytes to the scrambled list readers and checks that the
// scrambler gives back every line it scrambles.
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

#include "MemoryFolder.h"
#include "core/files/LineScrambler.h"
#include "platform/base/TextFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir dir(kv::fuzz::MemoryFolder());
    const QString path = dir.filePath(QStringLiteral("fuzz.lst"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(bytes);
    }
    QStringList list;
    kv::LoadScrambledListFile(path, list);
    for (int section = 0; section < 4; ++section) kv::LoadScrambledSection(path, list, section);

    const QString text = kv::DecodeText(bytes);
    const qsizetype cut = text.indexOf(u'\n');
    const QString key = cut < 0 ? QString() : text.left(cut);
    const QString line = cut < 0 ? text : text.mid(cut + 1);
    if (kv::UnscrambleWithKey(kv::ScrambleWithKey(line, key), key) != line) __builtin_trap();
    return 0;
}
