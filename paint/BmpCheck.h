// Checks the headers of a bitmap file before it is decoded, so that a damaged,
// truncated or oversized file is refused with a reason and never half-read.
// The size limit is the one of every picture reader (PictureLimits.h).
#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "platform/gfx/PictureLimits.h"

namespace kv::paint {

// What the headers of a bitmap file say about its picture.
struct BmpInfo {
    std::int32_t Width = 0;
    std::int32_t Height = 0;     // always positive; TopDown tells the row order
    bool TopDown = false;
    std::uint16_t BitCount = 0;
    std::uint32_t Compression = 0;
};

// Checks the file and info headers, the palette and the pixel data length of
// a bitmap file held in memory. Returns an empty text when the file can be
// decoded, otherwise why not, as a sentence for the user.
QString CheckBmpData(const QByteArray& data, BmpInfo* info = nullptr);

}  // namespace kv::paint
