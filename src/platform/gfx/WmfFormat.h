// Record numbers and constants of the Windows metafile format, shared by the
// metafile writer and reader.
#pragma once
#include <QByteArray>
#include <QtEndian>
#include <cstdint>

namespace kv::wmf {

inline constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7u;
inline constexpr int kPlaceableSize = 22;   // bytes
// Counted in 16-bit words, so 18 bytes, whereas the placeable size above is in bytes.
inline constexpr int kHeaderWords = 9;

// Unscoped with a 16-bit base, so the values compare directly with the function word read from a
// record and serve as case labels.
enum Record : std::uint16_t {
    Eof = 0x0000,
    SaveDC = 0x001E,
    RealizePalette = 0x0035,
    CreatePalette = 0x00F7,
    SetBkMode = 0x0102,
    SetMapMode = 0x0103,
    SetRop2 = 0x0104,
    SetPolyFillMode = 0x0106,
    RestoreDC = 0x0127,
    SelectObject = 0x012D,
    SetTextAlign = 0x012E,
    DibCreatePatternBrush = 0x0142,
    DeleteObject = 0x01F0,
    CreatePatternBrush = 0x01F9,
    SetBkColor = 0x0201,
    SetTextColor = 0x0209,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    SetViewportOrg = 0x020D,
    SetViewportExt = 0x020E,
    SelectPalette = 0x0234,
    CreatePenIndirect = 0x02FA,
    CreateFontIndirect = 0x02FB,
    CreateBrushIndirect = 0x02FC,
    LineTo = 0x0213,
    MoveTo = 0x0214,
    Polygon = 0x0324,
    Polyline = 0x0325,
    Ellipse = 0x0418,
    Rectangle = 0x041B,
    SetPixel = 0x041F,
    TextOut = 0x0521,
    PolyPolygon = 0x0538,
    RoundRect = 0x061C,
    PatBlt = 0x061D,
    CreateRegion = 0x06FF,
    Arc = 0x0817,
    Pie = 0x081A,
    Chord = 0x0830,
    DibBitBlt = 0x0940,
    ExtTextOut = 0x0A32,
    DibStretchBlt = 0x0B41,
    StretchDib = 0x0F43,
};

inline constexpr std::uint32_t kSrcCopy = 0x00CC0020u;
inline constexpr std::uint32_t kSrcAnd = 0x008800C6u;
inline constexpr std::uint32_t kSrcPaint = 0x00EE0086u;
inline constexpr std::uint32_t kSrcInvert = 0x00660046u;

// Thrown by the reader for anything that breaks the format; the public entry
// points turn it into InOutError.
struct FormatError {};

// Little-endian reads with bounds checks: reading past the end throws.
class ByteReader {
public:
    // Begin and end are offsets into the whole array, and a negative end means the array's end.
    // Giving a record's own end confines the reader to that record. Position also counts from the
    // start of the array, not from begin.
    explicit ByteReader(const QByteArray& data, qsizetype begin = 0, qsizetype end = -1)
        : data_(data), pos_(begin), end_(end < 0 ? data.size() : end) {
        if (begin < 0 || end_ > data.size() || begin > end_) throw FormatError();
    }
    qsizetype Position() const { return pos_; }
    qsizetype Remaining() const { return end_ - pos_; }
    void Seek(qsizetype pos) {
        // The end itself is a valid position, with nothing remaining. Seeking back before the
        // begin offset is allowed too, as only the array's start is checked.
        if (pos < 0 || pos > end_) throw FormatError();
        pos_ = pos;
    }
    void Skip(qsizetype n) { Seek(pos_ + n); }
    std::uint8_t U8() { return static_cast<std::uint8_t>(*Take(1)); }
    // The Qt call accepts unaligned addresses and converts on big-endian hosts, so records may
    // start at any offset.
    std::uint16_t U16() { return qFromLittleEndian<std::uint16_t>(Take(2)); }
    std::int16_t I16() { return qFromLittleEndian<std::int16_t>(Take(2)); }
    std::uint32_t U32() { return qFromLittleEndian<std::uint32_t>(Take(4)); }
    std::int32_t I32() { return qFromLittleEndian<std::int32_t>(Take(4)); }
    // Looks at a value without moving the position.
    std::uint32_t U32At(qsizetype at) const {
        if (at < 0 || at + 4 > end_) throw FormatError();
        return qFromLittleEndian<std::uint32_t>(data_.constData() + at);
    }
    const char* Take(qsizetype n) {
        // Compares with the bytes left instead of adding n to the position, which a huge n could
        // overflow. On failure the position is unchanged.
        if (n < 0 || n > end_ - pos_) throw FormatError();
        const char* p = data_.constData() + pos_;
        pos_ += n;
        return p;
    }

private:
    // Only a reference is held, so the array must outlive the reader and stay unmodified while
    // pointers from Take are in use.
    const QByteArray& data_;
    qsizetype pos_;
    qsizetype end_;
};

}  // namespace kv::wmf
