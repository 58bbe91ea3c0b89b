/*
 * Turns a bitmap embedded in a metafile record into an RGB32 image. The reader advances through
 * header, colour masks or palette, and pixel rows in that order, and ends just behind the last
 * row. Unsupported layouts and data that is too short throw FormatError, and the sizes are checked
 * before the image is allocated.
 */
#include "platform/gfx/WmfDib.h"

#include <vector>

#include "platform/gfx/PictureLimits.h"

namespace kv::wmf {

QImage ReadDib(ByteReader& in) {
    const qsizetype start = in.Position();
    const std::uint32_t headerSize = in.U32();
    // The fields read below fill exactly 40 bytes; a longer header is stepped over by the Seek.
    if (headerSize < 40 || headerSize > 1024) throw FormatError();
    const std::int32_t width = in.I32(), rawHeight = in.I32();
    in.U16();                                        // planes
    const int bits = in.U16();
    const std::uint32_t compression = in.U32();
    in.Skip(12);                                     // image size, resolution
    std::uint32_t used = in.U32();
    in.U32();                                        // important colours
    in.Seek(start + headerSize);
    const bool topDown = rawHeight < 0;
    // Widened before negating, because the lowest 32-bit value has no positive counterpart.
    const std::int64_t height = topDown ? -std::int64_t(rawHeight) : rawHeight;
    if (!PictureSizeAllowed(width, height)) throw FormatError();
    const bool bitfields = compression == 3 && (bits == 16 || bits == 32);
    if (compression != 0 && !bitfields) throw FormatError();
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) throw FormatError();

    std::uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};   // 5-5-5 for 16 bits
    if (bits == 32) { masks[0] = 0xFF0000; masks[1] = 0xFF00; masks[2] = 0xFF; }
    if (bitfields) {
        for (std::uint32_t& m : masks) m = in.U32();
    }
    std::vector<QRgb> palette;
    if (bits <= 8) {
        // Zero stands for a full table, and larger counts are cut to it: at 4 bits, both 0 and 300
        // become 16 entries.
        if (used == 0 || used > (1u << bits)) used = 1u << bits;
        palette.reserve(used);
        for (std::uint32_t i = 0; i < used; ++i) {
            const std::uint8_t b = in.U8(), g = in.U8(), r = in.U8();
            in.U8();
            palette.push_back(qRgb(r, g, b));
        }
    }
    // Rows are padded to 4 bytes: 5 pixels of 24 bits need 15 bytes and take 16.
    const std::int64_t rowBytes = ((std::int64_t(width) * bits + 31) / 32) * 4;
    if (rowBytes * height > in.Remaining()) throw FormatError();
    auto channel = [](std::uint32_t value, std::uint32_t mask) -> int {
        // An empty mask has no set bit, so the search for the shift would not end. Otherwise the
        // field is scaled to 0..255: 16 under a five-bit mask gives 16 * 255 / 31 = 131.
        if (mask == 0) return 0;
        int shift = 0;
        while (!((mask >> shift) & 1)) ++shift;
        const std::uint32_t top = mask >> shift;
        return int(((value & mask) >> shift) * 255 / top);
    };
    QImage image(width, int(height), QImage::Format_RGB32);
    for (std::int64_t row = 0; row < height; ++row) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(in.Take(rowBytes));
        const int y = int(topDown ? row : height - 1 - row);
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            std::uint32_t index = 0;
            switch (bits) {
            // The leftmost pixel is in the highest bit: x = 10 is bit 5 of byte 1.
            case 1: index = (p[x / 8] >> (7 - x % 8)) & 1; break;
            case 4: index = (p[x / 2] >> (x % 2 ? 0 : 4)) & 0xF; break;
            case 8: index = p[x]; break;
            case 16: {
                const std::uint32_t v = p[2 * x] | (p[2 * x + 1] << 8);
                out[x] = qRgb(channel(v, masks[0]), channel(v, masks[1]), channel(v, masks[2]));
                // Goes on to the next pixel, past the palette lookup that only indexed depths
                // need.
                continue;
            }
            case 24: out[x] = qRgb(p[3 * x + 2], p[3 * x + 1], p[3 * x]); continue;
            default: {
                const std::uint32_t v = p[4 * x] | (p[4 * x + 1] << 8) | (p[4 * x + 2] << 16) | (std::uint32_t(p[4 * x + 3]) << 24);
                out[x] = qRgb(channel(v, masks[0]), channel(v, masks[1]), channel(v, masks[2]));
                continue;
            }
            }
            // A palette may be shorter than the depth allows; indices beyond it become black.
            out[x] = index < palette.size() ? palette[index] : qRgb(0, 0, 0);
        }
    }
    return image;
}

}  // namespace kv::wmf
