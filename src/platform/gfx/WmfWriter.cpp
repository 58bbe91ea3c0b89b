/*
 * Turns a picture into the bytes of a placeable metafile and writes them to disk. The sizes of all
 * records are worked out first, because the headers that state them come before the pixels. The
 * fields are then appended strictly in file order through a small little-endian writer, so moving
 * a line moves that field in the file.
 */
#include "platform/gfx/WmfWriter.h"

#include <QtEndian>

#include "platform/base/Error.h"
#include "platform/base/TextFiles.h"
#include "platform/gfx/WmfFormat.h"

namespace kv {

namespace {

// Appends integers to a byte array it refers to but does not own, so the array must outlive it.
// The method called, not the argument, decides how many bytes go out.
class LittleEndianWriter {
public:
    explicit LittleEndianWriter(QByteArray& out) : out_(out) {}
    void U16(std::uint16_t v) { Append(qToLittleEndian(v)); }
    void I16(std::int16_t v) { Append(qToLittleEndian(v)); }
    void U32(std::uint32_t v) { Append(qToLittleEndian(v)); }
    void I32(std::int32_t v) { Append(qToLittleEndian(v)); }

private:
    template <class T>
    void Append(T v) { out_.append(reinterpret_cast<const char*>(&v), sizeof v); }
    QByteArray& out_;
};

}  // namespace

QByteArray WmfWriter::Encode(const QImage& picture) {
    // 32767 is the largest signed 16-bit value, so the casts of w and h below keep their values.
    if (picture.isNull() || picture.width() > 32767 || picture.height() > 32767) {
        throw InOutError(QStringLiteral("Metafile error: picture size not supported"));
    }
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    // Rows are padded to a multiple of four bytes: 5 pixels need 15 bytes and take 16. At the size
    // limit the pixels come to 98304 * 32767 = 3221127168 bytes, which still fits 32 unsigned
    // bits.
    const std::uint32_t rowBytes = (std::uint32_t(w) * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = rowBytes * std::uint32_t(h);
    const std::uint32_t dibBytes = 40 + pixelBytes;
    // Record sizes count 16-bit words, hence the halving.
    const std::uint32_t stretchWords = (28 + dibBytes + 1) / 2;   // size, function, parameters, DIB
    const std::uint32_t windowWords = 5;
    const std::uint32_t totalWords = wmf::kHeaderWords + 2 * windowWords + stretchWords + 3;

    QByteArray out;
    out.reserve(static_cast<qsizetype>(wmf::kPlaceableSize + totalWords * 2));
    LittleEndianWriter put(out);
    // Placeable header: the picture's bounds at 96 units per inch.
    put.U32(wmf::kPlaceableKey);
    put.U16(0);
    put.I16(0);
    put.I16(0);
    put.I16(static_cast<std::int16_t>(w));
    put.I16(static_cast<std::int16_t>(h));
    put.U16(96);
    put.U32(0);
    std::uint16_t checksum = 0;
    // Exclusive-or of the ten words (20 bytes) written so far, so it must run before anything more
    // is appended.
    for (int i = 0; i < 10; ++i) checksum ^= qFromLittleEndian<std::uint16_t>(out.constData() + 2 * i);
    put.U16(checksum);
    // Metafile header.
    put.U16(1);                        // in memory
    put.U16(wmf::kHeaderWords);
    put.U16(0x0300);
    put.U32(totalWords);
    put.U16(0);                        // no objects
    put.U32(stretchWords);             // the largest record
    put.U16(0);
    // Window origin and extent: one unit per pixel.
    put.U32(windowWords);
    put.U16(wmf::SetWindowOrg);
    put.I16(0);
    put.I16(0);
    put.U32(windowWords);
    put.U16(wmf::SetWindowExt);
    // Height goes before width: these records hold their parameters in reverse order.
    put.I16(static_cast<std::int16_t>(h));
    put.I16(static_cast<std::int16_t>(w));
    // The picture, stretched over the same rectangle.
    put.U32(stretchWords);
    put.U16(wmf::StretchDib);
    put.U32(wmf::kSrcCopy);
    put.U16(0);                        // colours are RGB values
    put.I16(static_cast<std::int16_t>(h));
    put.I16(static_cast<std::int16_t>(w));
    put.I16(0);
    put.I16(0);
    put.I16(static_cast<std::int16_t>(h));
    put.I16(static_cast<std::int16_t>(w));
    put.I16(0);
    put.I16(0);
    put.U32(40);                       // bitmap info header
    put.I32(w);
    put.I32(h);                        // bottom-up rows
    put.U16(1);
    put.U16(24);
    put.U32(0);
    put.U32(pixelBytes);
    put.I32(3780);
    put.I32(3780);
    put.U32(0);
    put.U32(0);
    // One buffer serves all rows. The loop overwrites only the first 3 * w bytes, so the padding
    // stays zero.
    QByteArray row(static_cast<qsizetype>(rowBytes), '\0');
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            row[3 * x] = static_cast<char>(qBlue(in[x]));
            row[3 * x + 1] = static_cast<char>(qGreen(in[x]));
            row[3 * x + 2] = static_cast<char>(qRed(in[x]));
        }
        out.append(row);
    }
    if (dibBytes % 2) out.append('\0');
    put.U32(3);
    put.U16(wmf::Eof);
    return out;
}

// The picture is encoded before the file is touched, so a refused size writes nothing.
void WmfWriter::Save(const QImage& image, const QString& path) { WriteFileBytes(path, Encode(image)); }

}  // namespace kv
