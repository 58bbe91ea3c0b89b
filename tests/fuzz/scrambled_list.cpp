// Arbitrary bytes as a scrambled list file as it lies on disk: the medium
// level's list of the tangram window, which unscrambles it when it first
// becomes active (see TangramRun.h); the window's own handling is all there
// is, the target catches nothing. Before that, the scrambler must give back
// every line it scrambles, with the input's first line as the key.
#include <cstdint>

#include "TangramRun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = kv::fuzz::InputBytes(data, size);
    const QString text = kv::DecodeText(bytes);
    const qsizetype cut = text.indexOf(u'\n');
    const QString key = cut < 0 ? QString() : text.left(cut);
    const QString line = cut < 0 ? text : text.mid(cut + 1);
    if (kv::UnscrambleWithKey(kv::ScrambleWithKey(line, key), key) != line) __builtin_trap();

    kv::fuzz::PrepareTangram();
    kv::fuzz::WriteProgramFile(QStringLiteral("Lists/Mittel.tgr"), bytes);
    kv::fuzz::RunTangramWindow();
    return 0;
}
