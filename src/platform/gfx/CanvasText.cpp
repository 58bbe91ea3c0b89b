// Fonts and text output of the canvas. Text is drawn without anti-aliasing,
// with its top left corner at the given point; the pen mode does not apply.
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/CanvasInternal.h"

namespace kv {

using namespace canvas_detail;

namespace {

// Text extents measured before, by font, resolution and text. The scales and
// the legend of a graph measure the same texts at every paint, and every
// measurement lays the text out anew.
struct ExtentKey {
    QString Name;
    int Height = 0;
    int Style = 0;
    int Dpi = 0;   // the device's vertical resolution, which the metrics use
    QString Text;
    bool operator==(const ExtentKey&) const = default;
};

size_t qHash(const ExtentKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.Name, key.Height, key.Style, key.Dpi, key.Text);
}

// Forgotten all at once when full.
constexpr qsizetype kKeptExtents = 4096;

QHash<ExtentKey, QSize>& KnownExtents() {
    static QHash<ExtentKey, QSize> extents;
    return extents;
}

// Text drawn without anti-aliasing in an opaque colour gives each pixel
// either the colour or leaves it alone, whatever lies below: drawn at another
// whole-pixel place it covers the same pixels, moved. The scales and the
// legend of a graph draw the same few texts at every paint, and laying each
// out and rasterising it through a painter costs far more than setting the
// pixels. So the pixels a text covers are found once, by drawing it on two
// pictures of its own, and kept as runs along its rows.
struct TextPixels {
    struct Run {
        int Dx, Dy, Length;   // from the text's top left corner
    };
    // False when the glyphs came out blended (the font would not draw them
    // without anti-aliasing) or reached the edge of the picture: such a text
    // is drawn through the painter.
    bool Usable = false;
    int Width = 0, Height = 0;   // of the character cell
    QRect Ink;        // the glyphs' box as the font measures it, from the top left corner
    std::vector<Run> Runs;
};

// Forgotten all at once when they hold this many texts or runs (some 12 MB).
constexpr qsizetype kKeptTextPixels = 2048;
constexpr std::size_t kKeptTextRuns = std::size_t{1} << 20;

struct KeptTextPixels {
    QHash<ExtentKey, std::shared_ptr<const TextPixels>> Texts;
    std::size_t Runs = 0;
};

KeptTextPixels& KnownTextPixels() {
    static KeptTextPixels known;
    return known;
}

// The text drawn as the canvas draws it, on a picture of the target's
// format, once in black on white and once in white on black: a pixel the
// glyphs cover is black in the first and white in the second.
std::shared_ptr<const TextPixels> MeasureTextPixels(const QFont& font, const QImage& like, const QString& text) {
    auto pixels = std::make_shared<TextPixels>();
    const QFontMetrics metrics(font, &like);
    pixels->Width = metrics.horizontalAdvance(text);
    pixels->Height = metrics.height();
    pixels->Ink = metrics.boundingRect(text).translated(0, metrics.ascent());
    const QRect cell(0, 0, pixels->Width, pixels->Height);
    // Room around the cell and the glyphs' box for glyphs that reach beyond
    // both (italics lean out by up to half the cell height).
    const int margin = metrics.height() / 2 + 8;
    const QRect area = (cell | pixels->Ink).adjusted(-margin, -margin, margin, margin);
    if (area.width() > 8192 || area.height() > 8192) return pixels;
    auto draw = [&](Qt::GlobalColor pen, Qt::GlobalColor ground) {
        QImage picture(area.size(), like.format());
        if (picture.isNull()) return picture;
        picture.setDotsPerMeterX(like.dotsPerMeterX());
        picture.setDotsPerMeterY(like.dotsPerMeterY());
        picture.fill(ground);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setFont(font);
        painter.setPen(QColor(pen));
        painter.drawText(QPoint(-area.left(), -area.top() + metrics.ascent()), text);
        return picture;
    };
    const QImage dark = draw(Qt::black, Qt::white), light = draw(Qt::white, Qt::black);
    if (dark.isNull() || light.isNull()) return pixels;
    const int w = dark.width(), h = dark.height();
    constexpr QRgb kBlack = 0xFF000000u, kWhite = 0xFFFFFFFFu;
    for (int row = 0; row < h; ++row) {
        const QRgb* d = reinterpret_cast<const QRgb*>(dark.constScanLine(row));
        const QRgb* l = reinterpret_cast<const QRgb*>(light.constScanLine(row));
        auto covered = [&](int col) { return (d[col] | 0xFF000000u) == kBlack && (l[col] | 0xFF000000u) == kWhite; };
        auto bare = [&](int col) { return (d[col] | 0xFF000000u) == kWhite && (l[col] | 0xFF000000u) == kBlack; };
        for (int col = 0; col < w;) {
            if (bare(col)) {
                ++col;
                continue;
            }
            // A blended pixel, or glyphs reaching the edge of the picture.
            if (!covered(col) || row == 0 || row == h - 1 || col == 0) return pixels;
            const int start = col;
            while (col < w && covered(col)) ++col;
            if (col == w || !bare(col)) return pixels;
            pixels->Runs.push_back({start + area.left(), row + area.top(), col - start});
        }
    }
    pixels->Usable = true;
    return pixels;
}

}  // namespace

int CanvasFont::Size() const {
    return static_cast<int>(-RoundHalfEven(static_cast<double>(height_) * 72.0 / PixelsPerInch));
}

void CanvasFont::SetSize(int points) {
    height_ = static_cast<int>(-RoundHalfEven(static_cast<double>(points) * PixelsPerInch / 72.0));
}

QFont CanvasFont::ToQFont() const {
    QFont font(Name);
    int pixels = 0;
    if (height_ < 0) {
        pixels = -height_;
    } else if (height_ > 0) {
        // A positive height is the whole character cell: scale the em size so
        // the cell gets that height.
        QFont probe(Name);
        probe.setPixelSize(100);
        const double cell = QFontMetricsF(probe).height();
        pixels = static_cast<int>(RoundHalfEven(height_ * 100.0 / (cell > 0 ? cell : 100.0)));
    } else {
        pixels = 11;
    }
    font.setPixelSize(pixels > 0 ? pixels : 1);
    font.setBold((Style & fsBold) != 0);
    font.setItalic((Style & fsItalic) != 0);
    font.setUnderline((Style & fsUnderline) != 0);
    font.setStrikeOut((Style & fsStrikeOut) != 0);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QSize Canvas::TextExtent(const QString& text) {
    const QPaintDevice* device = Device();
    ExtentKey key{Font.Name, Font.Height(), static_cast<int>(Font.Style), device ? device->logicalDpiY() : 0, text};
    QHash<ExtentKey, QSize>& known = KnownExtents();
    if (const auto found = known.constFind(key); found != known.cend()) return *found;
    const QFontMetrics metrics(Font.ToQFont(), device);
    const QSize extent(metrics.horizontalAdvance(text), metrics.height());
    if (known.size() >= kKeptExtents) known.clear();
    known.insert(std::move(key), extent);
    return extent;
}

int Canvas::TextWidth(const QString& text) { return TextExtent(text).width(); }

int Canvas::TextHeight(const QString& text) { return TextExtent(text).height(); }

bool Canvas::TextOutByPixels(int x, int y, const QString& text) {
    if (!image_ || external_ || image_->format() != QImage::Format_RGB32) return false;
    ExtentKey key{Font.Name, Font.Height(), static_cast<int>(Font.Style), image_->logicalDpiY(), text};
    KeptTextPixels& known = KnownTextPixels();
    std::shared_ptr<const TextPixels> pixels;
    if (const auto found = known.Texts.constFind(key); found != known.Texts.cend()) {
        pixels = *found;
    } else {
        pixels = MeasureTextPixels(Font.ToQFont(), *image_, text);
        if (known.Texts.size() >= kKeptTextPixels || known.Runs + pixels->Runs.size() > kKeptTextRuns) {
            known.Texts.clear();
            known.Runs = 0;
        }
        known.Texts.insert(std::move(key), pixels);
        known.Runs += pixels->Runs.size();
    }
    if (!pixels->Usable) return false;
    const QRect visible = ClipRect();
    uchar* const bits = image_->bits();
    const qsizetype rowBytes = image_->bytesPerLine();
    // A run of one row, clipped.
    auto put = [&](int left, int row, int width, QRgb colour) {
        if (row < visible.top() || row > visible.bottom()) return;
        const int from = std::max(left, visible.left()), to = std::min(left + width - 1, visible.right());
        if (from > to) return;
        QRgb* line = reinterpret_cast<QRgb*>(bits + qsizetype(row + origin_.y()) * rowBytes) + origin_.x();
        std::fill(line + from, line + to + 1, colour);
    };
    const int width = pixels->Width;
    if (OpaqueBackground()) {
        const QRgb back = ToRgb(Brush.Color()) | 0xFF000000u;
        for (int row = 0; row < pixels->Height; ++row) put(x, y + row, width, back);
    }
    const QRgb ink = ToRgb(Font.Color) | 0xFF000000u;
    for (const TextPixels::Run& run : pixels->Runs) put(x + run.Dx, y + run.Dy, run.Length, ink);
    if (NotingWrites(this)) {
        const QRect cell(x, y, width, pixels->Height);
        const int slant = (Font.Style & fsItalic) ? pixels->Height / 2 : 0;
        DrewIn(this, (cell | pixels->Ink.translated(x, y)).adjusted(-2 - slant, -2, 2 + slant, 2));
    }
    Changed();
    return true;
}

void Canvas::TextOutRotated(int x, int y, double angle, const QString& text) {
    QPainter* painter = OwnPainter(*this);
    if (!painter || text.isEmpty()) return;
    // A text anchored this far outside every picture cannot reach into it,
    // and its cell's coordinates would overflow.
    constexpr qint64 kFarOutside = qint64{1} << 28;
    if (std::abs(qint64{x}) > kFarOutside || std::abs(qint64{y}) > kFarOutside) return;
    if (angle == 0 && TextOutByPixels(x, y, text)) return;
    const QFont font = Font.ToQFont();
    const QFontMetrics metrics(font, Device());
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (angle != 0) {
        painter->translate(x, y);
        painter->rotate(-angle);
        painter->translate(-x, -y);
    }
    if (OpaqueBackground()) {
        painter->fillRect(QRect(x, y, TextExtent(text).width(), metrics.height()), ToQColor(Brush.Color()));
    }
    painter->setFont(font);
    painter->setPen(ToQColor(Font.Color));
    painter->drawText(QPoint(x, y + metrics.ascent()), text);
    painter->restore();
    if (angle == 0 && NotingWrites(this)) {
        // The cell and the glyphs' own box, which may reach beyond it;
        // italic glyphs lean out by up to half the cell height.
        const QRect ink = metrics.boundingRect(text).translated(x, y + metrics.ascent());
        const QRect cell(x, y, TextExtent(text).width(), metrics.height());
        const int slant = (Font.Style & fsItalic) ? metrics.height() / 2 : 0;
        DrewIn(this, (cell | ink).adjusted(-2 - slant, -2, 2 + slant, 2));
    }
    Changed();
}

void Canvas::TextOut(int x, int y, const QString& text) {
    TextOutRotated(x, y, Font.Orientation / 10.0, text);
    // A text placed far outside the picture leaves the pen at the edge of the
    // int range rather than wrapping round to the other side.
    const qint64 end = qint64{x} + TextWidth(text);
    MoveTo(static_cast<int>(std::clamp<qint64>(end, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())),
           y);
}

}  // namespace kv
