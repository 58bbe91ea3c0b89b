// Fuzz target: the JPEG decoder refuses or decodes any input within the
// picture size limit, without a crash and in bounded time and memory.
#include <QByteArray>
#include <cstdint>

#include "platform/base/Error.h"
#include "platform/gfx/JpegCodec.h"
#include "platform/gfx/PictureLimits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const QImage image = kv::JpegCodec::Decode(bytes);
        if (image.isNull() || !kv::PictureSizeAllowed(image.width(), image.height())) __builtin_trap();
    } catch (const kv::InOutError&) {
    }
    return 0;
}
