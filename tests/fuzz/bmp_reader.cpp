// Fuzz target: the program's bitmap reader refuses or reads any input, and
// never hands back a picture beyond the picture size limit.
#include <QByteArray>
#include <cstdint>

#include "platform/base/Error.h"
#include "platform/gfx/PictureLimits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const QImage image = kv::DecodePictureWithinLimit(bytes, "BMP");
        if (!image.isNull() && !kv::PictureSizeAllowed(image.width(), image.height())) __builtin_trap();
    } catch (const kv::InOutError&) {
    }
    return 0;
}
