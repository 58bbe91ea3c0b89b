/*
 * Turns a picture into GIF bytes in memory and writes them out as a file. The picture is first
 * reduced to palette indexes, and its colour table is padded to a size giflib accepts. Giflib then
 * hands its output piece by piece to a callback that appends to a byte array. Failures leave as
 * InOutError.
 */
#include "platform/gfx/GifWriter.h"

#include <QHash>
#include <vector>

#include <gif_lib.h>

#include "platform/base/Error.h"
#include "platform/base/TextFiles.h"

namespace kv {

namespace {

// UserData is the byte array given to EGifOpen. Giflib takes a returned count other than length as
// a failed write.
int AppendBytes(GifFileType* gif, const GifByteType* bytes, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

[[noreturn]] void Fail(int code) {
    const char* text = GifErrorString(code);
    throw InOutError(QStringLiteral("GIF error: %1").arg(QString::fromLatin1(text ? text : "unknown")));
}

}  // namespace

QImage GifWriter::ToIndexed(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> index;
    QList<QRgb> palette;
    // Counting stops at the 257th colour: the break leaves the row, this condition the picture.
    for (int y = 0; y < rgb.height() && palette.size() <= 256; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // The top byte of an RGB32 pixel carries no colour, so it is fixed to keep equal
            // colours from counting twice.
            const QRgb c = line[x] | 0xFF000000u;
            if (!index.contains(c)) {
                index.insert(c, static_cast<int>(palette.size()));
                palette.append(c);
                if (palette.size() > 256) break;
            }
        }
    }
    if (palette.size() > 256) return rgb.convertToFormat(QImage::Format_Indexed8);
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        // At most 256 colours get this far, so each index fits a byte.
        for (int x = 0; x < rgb.width(); ++x) out[x] = static_cast<uchar>(index.value(line[x] | 0xFF000000u));
    }
    return indexed;
}

QByteArray GifWriter::Encode(const QImage& image) {
    if (image.isNull()) throw InOutError(QStringLiteral("GIF error: empty picture"));
    // GIF stores width and height in 16 bits.
    if (image.width() > 65535 || image.height() > 65535) throw InOutError(QStringLiteral("GIF error: picture too large"));
    const QImage indexed = ToIndexed(image);
    const QList<QRgb> table = indexed.colorTable();
    // Five colours give a map of 8, a single colour one of 2; the spare entries stay black.
    int mapSize = 2;                       // giflib wants a power of two
    while (mapSize < table.size()) mapSize *= 2;
    std::vector<GifColorType> colours(static_cast<std::size_t>(mapSize), GifColorType{0, 0, 0});
    for (qsizetype i = 0; i < table.size(); ++i) {
        colours[static_cast<std::size_t>(i)] = GifColorType{static_cast<GifByteType>(qRed(table[i])),
                                                            static_cast<GifByteType>(qGreen(table[i])),
                                                            static_cast<GifByteType>(qBlue(table[i]))};
    }
    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, AppendBytes, &error);
    if (!gif) Fail(error);
    ColorMapObject* map = GifMakeMapObject(mapSize, colours.data());
    bool ok = map && EGifPutScreenDesc(gif, indexed.width(), indexed.height(), 8, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
    std::vector<GifPixelType> line(static_cast<std::size_t>(indexed.width()));
    for (int y = 0; ok && y < indexed.height(); ++y) {
        const uchar* in = indexed.constScanLine(y);
        // Giflib wants a writable row, so it gets a copy and the picture stays untouched.
        std::copy(in, in + indexed.width(), line.begin());
        ok = EGifPutLine(gif, line.data(), indexed.width()) == GIF_OK;
    }
    // Read before closing, because EGifCloseFile frees gif.
    const int writeError = gif->Error;
    GifFreeMapObject(map);
    int closeError = 0;
    // A close error is reported only when all went well before; otherwise the earlier error is the
    // one thrown.
    if (EGifCloseFile(gif, &closeError) != GIF_OK && ok) Fail(closeError);
    if (!ok) Fail(writeError);
    return bytes;
}

// Encoding finishes before the file is touched, so a picture that cannot be encoded leaves an
// existing file as it was.
void GifWriter::Save(const QImage& image, const QString& path) { WriteFileBytes(path, Encode(image)); }

}  // namespace kv
