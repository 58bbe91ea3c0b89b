#include "platform/gfx/WmfReader.h"

#include <QFile>
#include <QFontMetrics>
#include <QtEndian>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/base/Error.h"
#include "platform/base/FileReading.h"
#include "platform/gfx/PictureLimits.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/WmfDib.h"
#include "platform/gfx/WmfFormat.h"
#include "platform/gfx/WmfPlayer.h"

namespace kv {

namespace {

constexpr int kMaxSide = 8192;
constexpr std::int64_t kMaxPixels = 1 << 24;

struct Layout {
    QSize size;
    QRect window;   // default window: origin and extent in logical units
    qsizetype recordsAt = 0;
};

// Fits a logical extent into the largest picture we make, keeping its shape.
QSize PictureSize(double width, double height) {
    width = std::max(1.0, std::abs(width));
    height = std::max(1.0, std::abs(height));
    double scale = 1.0;
    scale = std::min(scale, kMaxSide / width);
    scale = std::min(scale, kMaxSide / height);
    if (width * height * scale * scale > double(kMaxPixels)) scale = std::sqrt(double(kMaxPixels) / (width * height));
    return QSize(std::max(1, int(width * scale)), std::max(1, int(height * scale)));
}

Layout ReadLayout(const QByteArray& data) {
    wmf::ByteReader in(data);
    Layout layout;
    std::optional<QRect> bounds;
    int unitsPerInch = 0;
    if (data.size() >= 4 && in.U32At(0) == wmf::kPlaceableKey) {
        in.Seek(6);
        const int left = in.I16(), top = in.I16(), right = in.I16(), bottom = in.I16();
        unitsPerInch = in.U16();
        in.Skip(6);
        if (unitsPerInch <= 0) throw wmf::FormatError();
        bounds = QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                       QSize(std::abs(right - left), std::abs(bottom - top)));
    }
    const qsizetype headerAt = in.Position();
    const int type = in.U16(), headerWords = in.U16();
    in.U16();                                    // version
    const std::uint32_t totalWords = in.U32();
    in.U16();                                    // number of objects: the player's table grows as needed
    if ((type != 1 && type != 2) || headerWords != wmf::kHeaderWords) throw wmf::FormatError();
    if (totalWords != 0 && headerAt + qsizetype(totalWords) * 2 > data.size()) throw wmf::FormatError();
    layout.recordsAt = headerAt + headerWords * 2;
    if (bounds) {
        layout.window = *bounds;
        layout.size = PictureSize(bounds->width() * 96.0 / unitsPerInch, bounds->height() * 96.0 / unitsPerInch);
        return layout;
    }
    // Without a placeable header the window extent gives the size.
    const std::optional<QRect> window = wmf::FindWindow(data, layout.recordsAt);
    if (!window) throw wmf::FormatError();
    layout.window = *window;
    layout.size = PictureSize(window->width(), window->height());
    return layout;
}

// Why the bytes of a metafile were refused, as a sentence for the user.
struct Refusal {
    QString Reason;
};

// The picture of the metafile; a file that is no metafile, or whose records
// run past its end or are malformed, throws Refusal.
QImage Play(const QByteArray& data) {
    Layout layout;
    try {
        layout = ReadLayout(data);
    } catch (const wmf::FormatError&) {
        throw Refusal{data.isEmpty() ? QStringLiteral("The file is empty.")
                                     : QStringLiteral("The file is not a metafile (WMF) file, or its header is damaged.")};
    }
    QImage image(layout.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    try {
        wmf::Player player(image, layout.window);
        player.Play(data, layout.recordsAt);
    } catch (const wmf::FormatError&) {
        throw Refusal{QStringLiteral("The records of the metafile are damaged or incomplete.")};
    }
    return image;
}

}  // namespace

QImage WmfReader::Decode(const QByteArray& data) {
    try {
        return Play(data);
    } catch (const Refusal&) {
        throw InOutError(QStringLiteral("Metafile is not valid"));
    }
}

QSize WmfReader::PictureSize(const QByteArray& data) {
    try {
        return ReadLayout(data).size;
    } catch (const wmf::FormatError&) {
        throw InOutError(QStringLiteral("Metafile is not valid"));
    }
}

QImage WmfReader::Load(const QString& path) {
    // A file that cannot be read names itself and the reason; so does one
    // that is read but refused.
    const QByteArray data = ReadPictureFile(path);
    try {
        return Play(data);
    } catch (const Refusal& refusal) {
        throw InOutError(QStringLiteral("Metafile \"%1\" is not valid. %2").arg(path, refusal.Reason));
    }
}

}  // namespace kv
