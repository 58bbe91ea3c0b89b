#include "platform/ui/Skin.h"

#include <zlib.h>

#include <QApplication>
#include <QFile>
#include <array>

#include "platform/base/FileReading.h"

// The resource lives in a static library: referencing its initialiser keeps
// the linker from dropping it. The macro must be used outside any namespace.
static void InitSkinResource() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Q_INIT_RESOURCE(Skin);
}

namespace kv {

namespace {
// A style sheet is a few kilobytes; anything near this is not ours.
constexpr qsizetype kMaxSheetSize = 1 << 20;
}  // namespace

QString InflateStyleSheet(const QByteArray& compressed) {
    if (compressed.isEmpty()) return QString();
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return QString();
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    QByteArray plain;
    std::array<char, 16384> chunk;
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        plain.append(chunk.data(), static_cast<qsizetype>(chunk.size() - stream.avail_out));
        if (plain.size() > kMaxSheetSize) status = Z_DATA_ERROR;
    }
    const bool whole = status == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    return whole ? QString::fromUtf8(plain) : QString();
}

QString LoadSkinStyleSheet(const QString& path) {
    InitSkinResource();
    // The program's own sheet is a resource; a sheet on the disk is read
    // through the reading layer, which opens only a plain file.
    if (path.startsWith(u':')) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return QString();
        return InflateStyleSheet(file.read(kMaxSheetSize));
    }
    try {
        return InflateStyleSheet(ReadFileBytes(path, kMaxSheetSize));
    } catch (const InOutError&) {
        return QString();
    }
}

bool ApplySkin(QApplication& application, const QString& path) {
    const QString sheet = LoadSkinStyleSheet(path);
    application.setStyleSheet(sheet);
    return !sheet.isEmpty();
}

}  // namespace kv
