// Reading and writing the paint program's picture files (Windows bitmaps).
// The headers are checked before anything is decoded, so a damaged file never
// replaces a picture.
#pragma once
#include <QByteArray>
#include <QString>
#include <memory>

#include "platform/gfx/Bitmap.h"

namespace kv::paint {

// The picture of a bitmap file, or nullptr with the reason in `problem`.
std::unique_ptr<Bitmap> LoadBmpPicture(const QString& path, QString& problem);
// The same for the bytes of a bitmap file already read.
std::unique_ptr<Bitmap> LoadBmpData(const QByteArray& data, QString& problem);
// Writes a picture as a bitmap file; false with the reason in `problem`.
// A picture beyond the size limit is not written, as it could not be opened.
bool SaveBmpPicture(const Bitmap& picture, const QString& path, QString& problem);

}  // namespace kv::paint
