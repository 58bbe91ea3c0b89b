// Fuzz target of the graph window's picture import (Picture > Load as
// Windows Metafile): arbitrary bytes in a file played with the program's
// metafile reader exactly as that command reads it, catching only the
// program's errors as the command does (it shows their message), and drawn
// on a picture as the command draws it. The picture has the size the file
// declares, within the picture size limit.
#include <QByteArray>
#include <cstdint>

#include "FuzzWindow.h"
#include "platform/base/Error.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/PictureLimits.h"
#include "platform/gfx/WmfReader.h"

namespace {
// Pictures larger than this (256 x 256) play the same records on more
// pixels; they are left out so that the fuzzer's time goes to new records,
// not to filling. Their sizes are still read.
constexpr std::int64_t kLargestFuzzedPicture = std::int64_t{1} << 16;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::PrepareProgramFolder();
    const QByteArray bytes = kv::fuzz::InputBytes(data, size);
    QSize declared;
    try {
        declared = kv::WmfReader::PictureSize(bytes);
    } catch (const kv::Error&) {
        // no picture size: the reader's refusal is tried below
    }
    if (std::int64_t(declared.width()) * declared.height() > kLargestFuzzedPicture) return 0;
    const QString path = kv::fuzz::WriteProgramFile(QStringLiteral("WMF/input.wmf"), bytes);
    QImage metafile;
    try {
        metafile = kv::WmfReader::Load(path);
    } catch (const kv::Error&) {
        return 0;   // the command shows the message and leaves the picture as it was
    }
    if (metafile.size() != declared || !kv::PictureSizeAllowed(metafile.width(), metafile.height())) __builtin_trap();
    kv::Bitmap picture(64, 64);
    picture.Canvas().Draw(0, 0, metafile);
    return 0;
}
