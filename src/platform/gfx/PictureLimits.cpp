/*
 * Bounds the memory a picture can take, both as a file and once decoded. Decoding passes through
 * three stages: the toolkit's own limit is raised, the header's size is checked, and only then are
 * pixels read. Undecodable data gives a null image, while an oversized picture throws.
 */
#include "platform/gfx/PictureLimits.h"

#include <QBuffer>
#include <QImageReader>

#include "platform/base/Error.h"
#include "platform/base/FileReading.h"

namespace kv {

bool PictureSizeAllowed(std::int64_t width, std::int64_t height) {
    // The sides are tested first, so the product stays within 900 million. 30000 x 2000 passes;
    // 9000 x 9000 fails on its 81 million pixels.
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}

void LimitToolkitReaders() {
    QImageReader::setAllocationLimit(static_cast<int>(kMaxPictureBytes >> 20));   // in megabytes
}

QImage DecodePictureWithinLimit(const QByteArray& data, const char* format) {
    LimitToolkitReaders();
    QBuffer buffer;
    buffer.setData(data);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&buffer, format);
    // Keeps the reader from ignoring the given format in favour of the data's contents.
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    if (!size.isValid()) return {};
    if (!PictureSizeAllowed(size.width(), size.height())) {
        throw InOutError(QStringLiteral("The picture is too large (%1 x %2 pixels).").arg(size.width()).arg(size.height()));
    }
    QImage image;
    if (!reader.read(&image)) return {};
    return image;
}

QByteArray ReadPictureFile(const QString& path) {
    try {
        return ReadFileBytes(path, kMaxPictureFileBytes);
    } catch (const ReadError& failure) {
        // The reason stays in the message: too large, no plain file, or the
        // system's word for the failed open or read.
        throw ReadError(QStringLiteral("Cannot open file"), path, failure.Reason());
    }
}

}  // namespace kv
