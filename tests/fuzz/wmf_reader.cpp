// Fuzz target: the metafile reader must refuse or play any input without
// crashing, hanging or reading out of bounds.
#include <QByteArray>
#include <cstdint>

#include "platform/base/Error.h"
#include "platform/gfx/WmfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const QImage image = kv::WmfReader::Decode(bytes);
        (void)image.width();
    } catch (const kv::InOutError&) {
    }
    return 0;
}
