// Fonts and text output of the canvas. Text is drawn without anti-aliasing,
// with its top left corner at the given point; the pen mode does not apply.
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <limits>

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

void Canvas::TextOutRotated(int x, int y, double angle, const QString& text) {
    QPainter* painter = OwnPainter(*this);
    if (!painter || text.isEmpty()) return;
    // A text anchored this far outside every picture cannot reach into it,
    // and its cell's coordinates would overflow.
    constexpr qint64 kFarOutside = qint64{1} << 28;
    if (std::abs(qint64{x}) > kFarOutside || std::abs(qint64{y}) > kFarOutside) return;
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
