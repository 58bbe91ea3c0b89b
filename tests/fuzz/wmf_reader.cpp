// Fuzz target: the metafile reader must refuse or play any input without
// crashing, hanging or reading out of bounds, and its picture stays within
// the picture size limit.
#include <QByteArray>
#include <cstdint>

#include "platform/base/Error.h"
#include "platform/gfx/PictureLimits.h"
#include "platform/gfx/WmfReader.h"

namespace {
// Pictures larger than this (256 x 256) play the same records on more
// pixels; they are left out so that the fuzzer's time goes to new records,
// not to filling. Their sizes are still checked.
constexpr std::int64_t kLargestFuzzedPicture = std::int64_t{1} << 16;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const QSize declared = kv::WmfReader::PictureSize(bytes);
        if (std::int64_t(declared.width()) * declared.height() > kLargestFuzzedPicture) return 0;
        const QImage image = kv::WmfReader::Decode(bytes);
        if (image.size() != declared || !kv::PictureSizeAllowed(image.width(), image.height())) __builtin_trap();
    } catch (const kv::InOutError&) {
    }
    return 0;
}
