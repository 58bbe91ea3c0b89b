// JPEG pictures on libjpeg: background and demonstration pictures are read,
// exported pictures are written at quality 100.
#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

namespace kv {

class JpegCodec {
public:
    // Decodes a JPEG file image into a 32-bit image. A damaged or truncated
    // file, a picture beyond the picture size limit (checked before any
    // pixel is decoded) and a file of more scans than a picture needs throw
    // InOutError.
    static QImage Decode(const QByteArray& data);
    static QImage Load(const QString& path);
    // The size the file's frame header declares, found as Decode finds it
    // (markers may follow any bytes), without decoding. A file without a
    // readable frame header throws InOutError.
    static QSize PictureSize(const QByteArray& data);
    // Encodes an image as a baseline JPEG of the given quality (1..100).
    static QByteArray Encode(const QImage& image, int quality = 100);
    // Writes the file through a temporary file; failures throw InOutError.
    static void Save(const QImage& image, const QString& path, int quality = 100);
};

}  // namespace kv
