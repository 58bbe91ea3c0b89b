// Windows metafile export: a placeable metafile holding the picture as one
// stretched 24-bit device-independent bitmap, which is what drawing a bitmap
// into a metafile gives.
#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

namespace kv {

class WmfWriter {
public:
    // At most 32767 pixels in either direction; larger pictures throw InOutError.
    static QByteArray Encode(const QImage& image);
    // Writes the file through a temporary file; failures throw InOutError.
    static void Save(const QImage& image, const QString& path);
};

}  // namespace kv
