#include "paint/PaintFiles.h"

#include <QFile>

#include "paint/BmpCheck.h"

namespace kv {

std::unique_ptr<Bitmap> LoadBmpPicture(const QString& path, QString& problem) {
    problem.clear();
    if (path.isEmpty()) {
        problem = QStringLiteral("No picture file was chosen.");
        return nullptr;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("The file \"%1\" cannot be opened: %2").arg(path, file.errorString());
        return nullptr;
    }
    problem = CheckBmpData(file.readAll());
    file.close();
    if (!problem.isEmpty()) return nullptr;
    auto picture = std::make_unique<Bitmap>();
    try {
        picture->LoadFromFile(path);
    } catch (const std::exception& e) {
        problem = QString::fromUtf8(e.what());
        return nullptr;
    }
    if (picture->Empty()) {
        problem = QStringLiteral("The bitmap cannot be decoded.");
        return nullptr;
    }
    return picture;
}

bool SaveBmpPicture(const Bitmap& picture, const QString& path, QString& problem) {
    problem.clear();
    try {
        picture.SaveToFile(path);
    } catch (const std::exception& e) {
        problem = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

}  // namespace kv
