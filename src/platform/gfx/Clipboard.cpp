/*
 * Passes pictures to and from the system clipboard through one helper, which gives null unless a
 * QGuiApplication runs; writing then does nothing and reading finds no picture.
 */
#include "platform/gfx/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/gfx/PictureLimits.h"

namespace kv {

namespace {
QClipboard* SystemClipboard() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}
}  // namespace

void SetClipboardImage(const QImage& image) {
    if (QClipboard* clipboard = SystemClipboard()) clipboard->setImage(image.copy());
}

bool ClipboardHasImage() {
    QClipboard* clipboard = SystemClipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    return data && data->hasImage();
}

QImage ClipboardImage() {
    QClipboard* clipboard = SystemClipboard();
    if (!clipboard) return {};
    // Set before image(), since that call may make the toolkit decode the data.
    LimitToolkitReaders();
    const QImage image = clipboard->image();
    // A picture beyond the size limit counts as none, as for a file.
    if (image.isNull() || !PictureSizeAllowed(image.width(), image.height())) return {};
    // RGB32 has no alpha channel, so transparency is not kept.
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace kv
