// GIF export on giflib. A picture of at most 256 colours keeps its colours
// exactly; a richer one goes through Qt's conversion to 8-bit colour.
#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

namespace kv {

class GifWriter {
public:
    // The picture as an 8-bit palette image with the palette it would get.
    static QImage ToIndexed(const QImage& image);
    static QByteArray Encode(const QImage& image);
    // Writes the file through a temporary file; failures throw InOutError.
    static void Save(const QImage& image, const QString& path);
};

}  // namespace kv
