#include "view3d/window/PictureFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "core/messages/MessageCatalogue.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/GifWriter.h"
#include "platform/gfx/JpegCodec.h"
#include "platform/gfx/WmfWriter.h"

namespace kv {

namespace {
constexpr int kMsgFileExists = 26;
}  // namespace

bool SavePictureFile(const QImage& picture, int kind, QString path) {
    // A name typed without an extension gets the chosen kind's, so that the
    // file is found again.
    constexpr const char* kExtensions[] = {"bmp", "gif", "jpg", "wmf"};
    kind = std::clamp(kind, 1, 4);
    if (QFileInfo(path).suffix().isEmpty()) path += u'.' + QLatin1String(kExtensions[kind - 1]);
    if (QFile::exists(path) &&
        AskCatalogueMessage(kMsgFileExists, {path}, MsgDlgType::Confirmation, mbYes | mbNo) != mrYes)
        return false;
    // A save that fails (no room, no right to write, a folder of that name)
    // is reported; the writers keep an earlier file of that name.
    try {
        switch (kind) {
        case 1: {
            Bitmap bitmap;
            bitmap.AdoptImage(picture);
            bitmap.SaveToFile(path);
            break;
        }
        case 2: GifWriter::Save(picture, path); break;
        case 3: JpegCodec::Save(picture, path, 100); break;
        default: WmfWriter::Save(picture, path); break;
        }
    } catch (const Error& e) {
        ShowErrorMessage(e.Message());
        return false;
    }
    return true;
}

}  // namespace kv
