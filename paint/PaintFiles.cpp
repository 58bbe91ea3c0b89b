/*
 * Moves pictures between bitmap files and Bitmap objects and reports failures as a text in
 * `problem`. Loading runs in stages, and the first that fails ends it with nullptr: LoadBmpPicture
 * reads the bytes up to a size limit, then LoadBmpData checks the headers, decodes and fills a new
 * Bitmap that the caller owns. Saving checks the dimensions before it touches the path.
 */
#include "paint/PaintFiles.h"

#include <QFile>

#include "paint/BmpCheck.h"
#include "platform/base/Error.h"
#include "platform/base/FileReading.h"
#include "platform/gfx/PictureLimits.h"

namespace kv::paint {

std::unique_ptr<Bitmap> LoadBmpPicture(const QString& path, QString& problem) {
    problem.clear();
    if (path.isEmpty()) {
        problem = QStringLiteral("No picture file was chosen.");
        return nullptr;
    }
    QByteArray data;
    try {
        data = ReadFileBytes(path, kMaxPictureFileBytes);
    } catch (const ReadError& error) {
        // The window's message names the file: the reason follows as a
        // sentence of its own ("The file is too large.", "Permission denied.").
        problem = error.Reason();
        // An empty reason has no first character to change.
        if (!problem.isEmpty()) problem[0] = problem[0].toUpper();
        problem += u'.';
        return nullptr;
    } catch (const InOutError& error) {
        problem = error.Message();
        return nullptr;
    }
    return LoadBmpData(data, problem);
}

std::unique_ptr<Bitmap> LoadBmpData(const QByteArray& data, QString& problem) {
    // An empty text means the headers passed, so `problem` stays empty unless a later step fails.
    problem = CheckBmpData(data);
    if (!problem.isEmpty()) return nullptr;
    QImage image;
    try {
        image = DecodePictureWithinLimit(data, "BMP");
    } catch (const std::exception& e) {
        problem = QString::fromUtf8(e.what());
        return nullptr;
    }
    // Decoding can also fail without an exception, by giving a null image.
    if (image.isNull()) {
        problem = QStringLiteral("The bitmap is damaged or of a kind that cannot be read.");
        return nullptr;
    }
    auto picture = std::make_unique<Bitmap>();
    picture->Assign(image);
    return picture;
}

bool SaveBmpPicture(const Bitmap& picture, const QString& path, QString& problem) {
    // Success writes nothing to `problem`, so a text left from an earlier call must go first.
    problem.clear();
    if (!PictureSizeAllowed(picture.Width(), picture.Height())) {
        problem = QStringLiteral("The picture is too large (%1 x %2 pixels).").arg(picture.Width()).arg(picture.Height());
        return false;
    }
    try {
        picture.SaveToFile(path);
    } catch (const std::exception& e) {
        problem = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

}  // namespace kv::paint
