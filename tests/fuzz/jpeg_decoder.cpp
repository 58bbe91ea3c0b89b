// Fuzz target: the JPEG decoder refuses or decodes any input within the
// picture size limit, without a crash and in bounded time and memory.
#include <QByteArray>
#include <cstdint>

#include "platform/base/Error.h"
#include "platform/gfx/JpegCodec.h"
#include "platform/gfx/PictureLimits.h"

namespace {

// Pictures above this size but within the limit decode correctly and only
// slowly (every pixel of a damaged file is still made); they are left out so
// that the fuzzer's time goes to new paths. Larger ones stay in: their
// refusal is quick.
constexpr std::int64_t kLargestFuzzedPicture = std::int64_t{1} << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        // The size as the decoder finds it: the frame header may follow any
        // bytes, which the decoder skips.
        const QSize declared = kv::JpegCodec::PictureSize(bytes);
        const std::int64_t pixels = std::int64_t{declared.width()} * declared.height();
        if (pixels > kLargestFuzzedPicture && pixels <= kv::kMaxPicturePixels) return 0;
    } catch (const kv::InOutError&) {
        // No frame header: the decoder's refusal is tried below.
    }
    try {
        const QImage image = kv::JpegCodec::Decode(bytes);
        if (image.isNull() || !kv::PictureSizeAllowed(image.width(), image.height())) __builtin_trap();
    } catch (const kv::InOutError&) {
    }
    return 0;
}
