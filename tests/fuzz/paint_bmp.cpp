// Fuzz target: the paint program's bitmap loading (header check, then the
// reader) refuses any damaged file with a reason, and what it accepts has
// the size the headers declare.
#include <QByteArray>
#include <cstdint>

#include "paint/BmpCheck.h"
#include "paint/PaintFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString problem;
    const std::unique_ptr<kv::Bitmap> picture = kv::paint::LoadBmpData(bytes, problem);
    if (!picture) {
        if (problem.isEmpty()) __builtin_trap();   // a refusal always says why
        return 0;
    }
    kv::paint::BmpInfo info;
    if (!kv::paint::CheckBmpData(bytes, &info).isEmpty()) __builtin_trap();
    if (picture->Width() != info.Width || picture->Height() != info.Height) __builtin_trap();
    return 0;
}
