/*
 * Judges from the headers alone whether a byte array holds a bitmap that can be read. The checks
 * run in file order and the first one that fails returns its message; an empty string means the
 * data passed. The order matters, because U16 and U32 do not test the length themselves and rely
 * on the earlier size checks. Sizes and offsets are kept in 64 bits, and the pixel contents are
 * not examined.
 */
#include "BmpCheck.h"

namespace kv::paint {

namespace {

constexpr std::int64_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;   // the old header with 16-bit sizes
// Compression kinds of the info header.
constexpr std::uint32_t kUncompressed = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;

// Reads the low byte first: 0x80, 0x02 gives 640. Going through unsigned char keeps a byte from
// 0x80 up from turning negative.
std::uint16_t U16(const QByteArray& d, std::int64_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(d.constData() + at);
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t U32(const QByteArray& d, std::int64_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(d.constData() + at);
    // Each byte is widened before its shift; as an int, a top byte of 128 or more would not fit
    // after the shift by 24.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool KnownHeaderSize(std::uint32_t size) {
    return size == kCoreHeaderSize || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

bool KnownBitCount(std::uint16_t bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

QString Truncated() { return QStringLiteral("The file is truncated: part of the picture is missing."); }

}  // namespace

QString CheckBmpData(const QByteArray& data, BmpInfo* info) {
    const std::int64_t size = data.size();
    // 18 bytes cover the signature, the data offset at 10 and the header size at 14, which are
    // read next.
    if (size < kFileHeaderSize + 4) return QStringLiteral("The file is too short to be a bitmap.");
    if (data[0] != 'B' || data[1] != 'M') return QStringLiteral("The file is not a bitmap (BMP) file.");
    const std::int64_t offBits = U32(data, 10);
    const std::uint32_t headerSize = U32(data, kFileHeaderSize);
    if (!KnownHeaderSize(headerSize))
        return QStringLiteral("The bitmap header is damaged: it claims %1 bytes.").arg(headerSize);
    const std::int64_t headerEnd = kFileHeaderSize + headerSize;
    // Has to come before the field reads below, which reach byte 49 in the longer headers.
    if (size < headerEnd) return Truncated();

    BmpInfo result;
    std::uint16_t planes = 0;
    std::int64_t width = 0, height = 0, colorsUsed = 0, paletteEntrySize = 4, masksSize = 0;
    if (headerSize == kCoreHeaderSize) {
        width = U16(data, 18);
        height = U16(data, 20);
        planes = U16(data, 22);
        result.BitCount = U16(data, 24);
        // Palette entries of the old header have three bytes, without the fourth one of the later
        // headers.
        paletteEntrySize = 3;
    } else {
        // The cast to a signed type keeps a negative height, which marks a picture stored from the
        // top row down. Turning it positive later happens in 64 bits, so even the lowest 32-bit
        // value does not overflow.
        width = static_cast<std::int32_t>(U32(data, 18));
        height = static_cast<std::int32_t>(U32(data, 22));
        planes = U16(data, 26);
        result.BitCount = U16(data, 28);
        result.Compression = U32(data, 30);
        colorsUsed = U32(data, 46);
        // A plain info header is followed by the three colour masks when the
        // pixels are bit fields; the longer headers hold them inside.
        if (headerSize == 40 && result.Compression == kBitFields) masksSize = 12;
    }
    if (planes != 1) return QStringLiteral("The bitmap header is damaged: it names %1 colour planes.").arg(planes);
    if (!KnownBitCount(result.BitCount))
        return QStringLiteral("The bitmap uses %1 bits per pixel, which cannot be read.").arg(result.BitCount);
    const std::uint32_t c = result.Compression;
    const std::uint16_t bits = result.BitCount;
    const bool compressionFits = c == kUncompressed || (c == kRle8 && bits == 8) || (c == kRle4 && bits == 4) ||
                                 (c == kBitFields && (bits == 16 || bits == 32));
    if (!compressionFits) return QStringLiteral("The bitmap is compressed in a way that cannot be read.");
    result.TopDown = height < 0;
    if (result.TopDown) height = -height;
    if (width <= 0 || height <= 0) return QStringLiteral("The bitmap header is damaged: the picture has no size.");
    if (result.TopDown && (c == kRle8 || c == kRle4))
        return QStringLiteral("The bitmap header is damaged: a compressed picture cannot run top-down.");
    if (!PictureSizeAllowed(width, height))
        return QStringLiteral("The picture is too large (%1 x %2 pixels).").arg(width).arg(height);

    std::int64_t paletteEntries = 0;
    if (bits <= 8) {
        const std::int64_t maxColors = std::int64_t{1} << bits;
        if (colorsUsed > maxColors)
            return QStringLiteral("The bitmap header is damaged: it names %1 palette colours.").arg(colorsUsed);
        // Zero stands for a full palette: at 8 bits that is 256 entries of 4 bytes, so with a
        // 40-byte header the palette ends at 1078.
        paletteEntries = colorsUsed == 0 ? maxColors : colorsUsed;
    }
    const std::int64_t paletteEnd = headerEnd + masksSize + paletteEntries * paletteEntrySize;
    if (paletteEnd > size) return Truncated();
    if (offBits < headerEnd + masksSize || offBits > size)
        return QStringLiteral("The bitmap header is damaged: the picture data lies outside the file.");
    if (c == kUncompressed || c == kBitFields) {
        // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, or 15 bytes,
        // and take 16.
        const std::int64_t stride = (width * bits + 31) / 32 * 4;
        if (offBits + stride * height > size) return Truncated();
    } else if (offBits >= size) {
        // The length of run-length data does not follow from width and height, so the only demand
        // is that at least one byte is there.
        return Truncated();
    }
    result.Width = static_cast<std::int32_t>(width);
    result.Height = static_cast<std::int32_t>(height);
    // Filled in only on success; after a message the caller's structure is unchanged, and null is
    // accepted.
    if (info) *info = result;
    return {};
}

}  // namespace kv::paint
