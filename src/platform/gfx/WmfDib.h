// Device-independent bitmaps inside metafile records.
#pragma once
#include <QImage>

#include "platform/gfx/WmfFormat.h"

namespace kv::wmf {

// Reads a bitmap info header, colour table and pixels (1, 4, 8, 16, 24 or
// 32 bits, uncompressed) from the rest of the reader into an image.
QImage ReadDib(ByteReader& in);

}  // namespace kv::wmf
