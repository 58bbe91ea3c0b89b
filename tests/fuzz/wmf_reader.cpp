// Fuzz target: the metafile reader must refuse or play any input without
// crashing, hanging or reading out of bounds, and its picture stays within
// the picture size limit.
#include <QByteArray>
#include <cstdint>

#include "platform/base/Error.h"
#include "platform/gfx/PictureLimits.h"
#include "platform/gfx/WmfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const QImage image = kv::WmfReader::Decode(bytes);
        if (!kv::PictureSizeAllowed(image.width(), image.height())) __builtin_trap();
    } catch (const kv::InOutError&) {
    }
    return 0;
}
