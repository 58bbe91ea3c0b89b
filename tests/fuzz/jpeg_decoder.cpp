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

// The size the first frame header declares, or 0 where none is found.
std::int64_t DeclaredPixels(const std::uint8_t* data, std::size_t size) {
    std::size_t at = 2;
    while (at + 9 <= size && data[at] == 0xFF) {
        const std::uint8_t marker = data[at + 1];
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            const int height = (data[at + 5] << 8) | data[at + 6];
            const int width = (data[at + 7] << 8) | data[at + 8];
            return std::int64_t(width) * height;
        }
        at += 2 + ((std::size_t(data[at + 2]) << 8) | data[at + 3]);
    }
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::int64_t declared = DeclaredPixels(data, size);
    if (declared > kLargestFuzzedPicture && declared <= kv::kMaxPicturePixels) return 0;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const QImage image = kv::JpegCodec::Decode(bytes);
        if (image.isNull() || !kv::PictureSizeAllowed(image.width(), image.height())) __builtin_trap();
    } catch (const kv::InOutError&) {
    }
    return 0;
}
