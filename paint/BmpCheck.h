// Checks the headers of a bitmap file before it is decoded, so that a damaged,
// truncated or oversized file is refused with a reason and never half-read.
#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace kv {

// The largest picture the program opens or creates, in pixels per side and in
// pixels altogether: a 32-bit picture of kMaxPicturePixels takes 256 MiB, the
// most the image reader decodes, so every picture made can be opened again.
inline constexpr std::int64_t kMaxPictureSide = 30000;
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{64} * 1024 * 1024;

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

// Whether a picture of the given size may be made: both sides positive and
// within kMaxPictureSide, and at most kMaxPicturePixels pixels.
bool PictureSizeAllowed(std::int64_t width, std::int64_t height);

}  // namespace kv
