#include "platform/gfx/Bitmap.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <iterator>
#include <vector>

#include "platform/base/Error.h"
#include "platform/base/FileReading.h"
#include "platform/base/TextFiles.h"
#include "platform/gfx/PictureLimits.h"

namespace kv {

namespace {
constexpr int kDotsPerMeter96 = 3780;   // 96 dots per inch

QImage NewImage(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(kDotsPerMeter96);
    image.setDotsPerMeterY(kDotsPerMeter96);
    return image;
}
}  // namespace

Bitmap::Bitmap() { canvas_.SetImage(&image_); }

Bitmap::Bitmap(int width, int height) : Bitmap() { SetSize(width, height); }

void Bitmap::SetImage(QImage image) {
    canvas_.End();
    image_ = std::move(image);
    if (!image_.isNull()) {
        if (image_.format() != QImage::Format_RGB32) image_ = image_.convertToFormat(QImage::Format_RGB32);
        image_.setDotsPerMeterX(kDotsPerMeter96);
        image_.setDotsPerMeterY(kDotsPerMeter96);
    }
    canvas_.SetImage(&image_);
}

void Bitmap::SetSize(int width, int height) {
    if (width == Width() && height == Height()) return;
    QImage resized = NewImage(width, height);
    if (!resized.isNull() && !Empty()) {
        canvas_.End();
        QPainter painter(&resized);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, image_);
    }
    SetImage(std::move(resized));
}

const QImage& Bitmap::Image() const {
    canvas_.End();
    return image_;
}

QImage& Bitmap::Image() {
    canvas_.Image();   // ends the painter, and tells a noting of writes that the pixels may be written
    return image_;
}

void Bitmap::NoteFilledWith(TColor colour) {
    canvas_.End();
    filledKey_ = image_.isNull() ? 0 : image_.cacheKey();
    filledColour_ = colour;
}

bool Bitmap::FilledWith(TColor colour) const {
    canvas_.End();
    // Every write to the pixels detaches the image first, which changes its key.
    return filledKey_ != 0 && !image_.isNull() && image_.cacheKey() == filledKey_ && colour == filledColour_;
}

void Bitmap::Assign(const Bitmap& other) {
    if (&other == this) return;
    SetImage(other.Image().copy());
    Transparent = other.Transparent;
    TransparentColor = other.TransparentColor;
}

void Bitmap::Assign(const QImage& image) { SetImage(image.copy()); }

void Bitmap::ShareImage(const Bitmap& other) {
    if (&other == this) return;
    SetImage(other.Image());
}

void Bitmap::AdoptImage(QImage image) { SetImage(std::move(image)); }

namespace {
// Small pictures are cheap to make; only large ones are worth keeping.
constexpr qsizetype kSmallestSpare = 1 << 20;
constexpr std::size_t kSpares = 2;

std::vector<QImage>& Spares() {
    static std::vector<QImage> spares;
    return spares;
}
}  // namespace

void KeepSparePixels(QImage pixels) {
    if (pixels.isNull() || !pixels.isDetached() || pixels.sizeInBytes() < kSmallestSpare) return;
    std::vector<QImage>& spares = Spares();
    if (spares.size() == kSpares) spares.erase(spares.begin());
    spares.push_back(std::move(pixels));
}

QImage TakeSparePixels(QSize size, QImage::Format format) {
    std::vector<QImage>& spares = Spares();
    for (auto spare = spares.rbegin(); spare != spares.rend(); ++spare) {
        if (spare->size() != size || spare->format() != format) continue;
        QImage pixels = std::move(*spare);
        spares.erase(std::next(spare).base());
        // Still held only here: nothing could have taken a share since.
        return pixels;
    }
    return {};
}

void DropSparePixels() { Spares().clear(); }

TColor Bitmap::EffectiveTransparentColor() const {
    if (TransparentColor != clDefault) return TransparentColor;
    if (Empty()) return clWhite;
    return FromQColor(QColor(Image().pixel(0, Height() - 1)));
}

namespace {
// Why the bytes of a bitmap file did not decode, as a sentence for the user.
QString BitmapRefusal(const QByteArray& bytes) {
    if (bytes.isEmpty()) return QStringLiteral("The file is empty.");
    if (!bytes.startsWith("BM")) return QStringLiteral("The file is not a bitmap (BMP) file.");
    return QStringLiteral("The bitmap is damaged or of a kind that cannot be read.");
}
}  // namespace

void Bitmap::LoadFromFile(const QString& path) {
    const QByteArray bytes = ReadPictureFile(path);
    // A file that cannot be read names itself and the reason; so does one
    // that is read but refused.
    const QString refused = QStringLiteral("Bitmap image \"%1\" is not valid. ").arg(path);
    QImage loaded;
    try {
        // A picture beyond the size limit is refused before it is decoded.
        loaded = DecodePictureWithinLimit(bytes, "BMP");
    } catch (const InOutError& tooLarge) {
        throw InOutError(refused + tooLarge.Message());
    }
    if (loaded.isNull()) throw InOutError(refused + BitmapRefusal(bytes));
    SetImage(std::move(loaded));
}

void Bitmap::SaveToFile(const QString& path) const {
    // Encoded in memory first, then written whole through the one file
    // writer, which reports a short or failed write and keeps the old file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!Image().save(&buffer, "BMP")) throw InOutError(QStringLiteral("Cannot create file \"%1\".").arg(path));
    buffer.close();
    WriteFileBytes(path, bytes);
}

}  // namespace kv
