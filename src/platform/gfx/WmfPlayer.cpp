/*
 * Walks a chain of length-prefixed records and draws them on an image through a canvas. FindWindow
 * scans the chain for the logical window alone, which a Player needs before it can scale anything.
 * Play then passes one record after another to Record, which changes the state, fills or empties a
 * slot of the object table, or draws at once. Coordinates are scaled with the window in force when
 * a record plays, so the order of records matters.
 */
#include "platform/gfx/WmfPlayer.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "platform/base/Rounding.h"
#include "platform/base/TextFiles.h"
#include "platform/gfx/WmfDib.h"

namespace kv::wmf {

namespace {

constexpr double kCoordinateLimit = 1 << 20;   // far outside any picture we make
// Records name objects by a 16-bit index, so slots past 65535 could not be selected.
constexpr std::size_t kMaxObjects = 65536;
// Each saved state is a full copy, font included; the cap bounds the memory a long run of SaveDC
// records can take.
constexpr std::size_t kMaxSavedStates = 1024;

TColor ColorRef(std::uint32_t v) { return static_cast<TColor>(v & 0xFFFFFFu); }

RasterOp CopyModeOf(std::uint32_t rop) {
    switch (rop) {
    case kSrcAnd: return RasterOp::SrcAnd;
    case kSrcPaint: return RasterOp::SrcPaint;
    case kSrcInvert: return RasterOp::SrcInvert;
    default: return RasterOp::SrcCopy;
    }
}

QString Latin(ByteReader& in, int length) {
    // Take checks the whole length at once, so the loop needs no checks and nothing is reserved
    // for a length the record does not hold.
    const char* bytes = in.Take(length);
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i) text += Windows1252ToChar(static_cast<std::uint8_t>(bytes[i]));
    return text;
}

}  // namespace

// Takes the byte offset of the first record. A later setting replaces an earlier one, as the scan
// runs to the end record. A broken record just ends the search here, whereas Play throws on it. An
// origin without an extent gives no result.
std::optional<QRect> FindWindow(const QByteArray& data, qsizetype at) {
    QPoint origin;
    std::optional<QSize> extent;
    while (at + 6 <= data.size()) {
        ByteReader in(data, at);
        const std::uint32_t words = in.U32();
        const std::uint16_t function = in.U16();
        if (words < 3 || qsizetype(words) > (data.size() - at) / 2) break;
        if (function == SetWindowOrg || function == SetWindowExt) {
            // The file stores y before x. Separate declarators are evaluated in order; two reads
            // as arguments of one call would have no guaranteed order.
            const int y = in.I16(), x = in.I16();
            if (function == SetWindowOrg) origin = QPoint(x, y);
            else extent = QSize(x, y);
        }
        if (function == Eof) break;
        at += qsizetype(words) * 2;
    }
    if (!extent) return std::nullopt;
    return QRect(origin, *extent);
}

// The image is held by reference and must outlive the player. The window's size may be negative;
// it is kept as it is and mirrors the axis.
Player::Player(QImage& image, QRect window) : image_(image) {
    canvas_.SetImage(&image_);
    state_.windowOrg = window.topLeft();
    state_.windowExt = window.size();
}

int Player::X(double lx) const {
    const double ext = state_.windowExt.width() ? state_.windowExt.width() : 1;
    // With origin 100, extent 1000 and an image 500 pixels wide, 300 becomes 200 * 500 / 1000 =
    // 100. A zero extent counts as 1 to avoid dividing by zero.
    const double v = (lx - state_.windowOrg.x()) * image_.width() / ext;
    // Clamped while still a double, because converting a value outside the integer's range is
    // undefined.
    return static_cast<int>(Round(std::clamp(v, -kCoordinateLimit, kCoordinateLimit)));
}

int Player::Y(double ly) const {
    const double ext = state_.windowExt.height() ? state_.windowExt.height() : 1;
    const double v = (ly - state_.windowOrg.y()) * image_.height() / ext;
    return static_cast<int>(Round(std::clamp(v, -kCoordinateLimit, kCoordinateLimit)));
}

int Player::Width(int lw) const {
    const double ext = state_.windowExt.width() ? std::abs(state_.windowExt.width()) : 1;
    // At least one pixel, so that thin pens and those of width 0 stay visible: 20 units of a
    // 1000-unit window on a 100-pixel image give 2.
    return static_cast<int>(std::clamp(Round(std::abs(lw) * image_.width() / ext), std::int64_t(1), std::int64_t(1000)));
}

// The choice of slot is part of the format, since later records refer to objects by index alone.
// With slots 0 to 2 filled and 1 deleted, the next object goes to 1 and the one after it to 3.
void Player::AddObject(Object object) {
    // A new object takes the lowest empty slot; the search starts at the
    // lowest slot that can be empty, so that a file of many objects does not
    // rescan the whole table for each.
    while (firstFree_ < objects_.size() && objects_[firstFree_]) ++firstFree_;
    if (firstFree_ < objects_.size()) {
        objects_[firstFree_++] = std::move(object);
        return;
    }
    if (objects_.size() >= kMaxObjects) throw FormatError();
    objects_.emplace_back(std::move(object));
    firstFree_ = objects_.size();
}

// Called before shapes are drawn, because selecting an object changes only the state, and text and
// pattern fills leave their own brush settings on the canvas.
void Player::UsePenAndBrush() {
    canvas_.Pen.Color = state_.pen.color;
    canvas_.Pen.Style = state_.pen.style;
    canvas_.Pen.Width = state_.pen.width;
    canvas_.Pen.Mode = PenMode::Copy;
    canvas_.Brush.SetColor(state_.brush.color);
    canvas_.Brush.SetStyle(state_.brush.style);
}

void Player::Play(const QByteArray& data, qsizetype at) {
    while (true) {
        if (at + 6 > data.size()) throw FormatError();   // no end record
        ByteReader head(data, at);
        const std::uint32_t words = head.U32();
        const std::uint16_t function = head.U16();
        // The length counts 16-bit words and includes the three of the record's own head. A length
        // of 0 would otherwise keep the loop at the same place for ever.
        if (words < 3 || qsizetype(words) > (data.size() - at) / 2) throw FormatError();
        if (function == Eof) return;
        // The reader ends with the record, so a record with too few parameters throws instead of
        // reading into the next one. A 7-word record at offset 18 has its parameters at 24 to 31.
        ByteReader params(data, at + 6, at + qsizetype(words) * 2);
        Record(function, params);
        // Advances by the declared length, not by what was read, so unread parameters are skipped.
        at += qsizetype(words) * 2;
    }
}

void Player::Record(std::uint16_t function, ByteReader& in) {
    switch (function) {
    case SetWindowOrg: { const int y = in.I16(); state_.windowOrg = QPoint(in.I16(), y); break; }
    case SetWindowExt: { const int y = in.I16(); state_.windowExt = QSize(in.I16(), y); break; }
    case SetBkColor: state_.bkColor = ColorRef(in.U32()); break;
    case SetTextColor: state_.textColor = ColorRef(in.U32()); break;
    case SetBkMode: state_.bkMode = in.U16(); break;
    case SetTextAlign: state_.textAlign = in.U16(); break;
    case SaveDC:
        if (saved_.size() < kMaxSavedStates) saved_.push_back(state_);
        break;
    case RestoreDC: {
        const int n = in.I16();
        // A negative number counts back from the latest save, a positive one from the first. With
        // three saved states, -1 restores the third and keeps two; 1 restores the first and keeps
        // none. Zero and numbers out of range change nothing.
        std::size_t keep = n < 0 ? (saved_.size() >= std::size_t(-n) ? saved_.size() - std::size_t(-n) : saved_.size())
                                 : std::size_t(n > 0 ? n - 1 : saved_.size());
        if (keep < saved_.size()) {
            // Copied before the resize, which destroys the saved entry.
            state_ = saved_[keep];
            saved_.resize(keep);
        }
        break;
    }
    case CreatePenIndirect: {
        PenObject pen;
        const int style = in.U16() & 0x0F;
        pen.width = in.I16();
        in.I16();
        pen.color = ColorRef(in.U32());
        pen.style = style <= 6 ? static_cast<PenStyle>(style) : PenStyle::Solid;
        // Scaled to pixels now, so a later change of the window does not alter an existing pen.
        pen.width = Width(pen.width);
        AddObject(pen);
        break;
    }
    case CreateBrushIndirect: {
        BrushObject brush;
        const int style = in.U16();
        brush.color = ColorRef(in.U32());
        const int hatch = in.U16();
        if (style == 1) brush.style = BrushStyle::Clear;
        else if (style == 2 && hatch >= 0 && hatch <= 5) brush.style = static_cast<BrushStyle>(hatch + 2);
        AddObject(brush);
        break;
    }
    case CreateFontIndirect: {
        FontObject font;
        font.height = in.I16();
        in.I16();                                    // width
        font.escapement = in.I16();
        in.I16();                                    // orientation
        font.weight = in.I16();
        font.italic = in.U8() != 0;
        font.underline = in.U8() != 0;
        font.strikeOut = in.U8() != 0;
        in.Skip(5);                                  // charset, precisions, quality, pitch
        // The name field has up to 32 bytes, but the record may end sooner; the name stops at the
        // first null character.
        const int length = int(std::min<qsizetype>(in.Remaining(), 32));
        const QString face = Latin(in, length);
        const qsizetype end = face.indexOf(QChar(0));
        font.face = end < 0 ? face : face.left(end);
        if (font.face.isEmpty()) font.face = QStringLiteral("Arial");
        AddObject(font);
        break;
    }
    case CreatePalette: case CreatePatternBrush: case DibCreatePatternBrush: case CreateRegion:
        // Nothing is drawn with these, but they must occupy a slot or the indices of later objects
        // would shift.
        AddObject(std::monostate{});
        break;
    case SelectObject: {
        const std::size_t index = in.U16();
        if (index >= objects_.size() || !objects_[index]) break;
        const Object& object = *objects_[index];
        // The object is copied into the state, so deleting or replacing its slot later leaves the
        // current selection intact. Placeholder objects match none of the branches.
        if (auto* pen = std::get_if<PenObject>(&object)) state_.pen = *pen;
        else if (auto* brush = std::get_if<BrushObject>(&object)) state_.brush = *brush;
        else if (auto* font = std::get_if<FontObject>(&object)) state_.font = *font;
        break;
    }
    case DeleteObject: {
        const std::size_t index = in.U16();
        if (index < objects_.size()) {
            objects_[index].reset();
            // Keeps the rule that no slot below firstFree_ is empty, on which AddObject's search
            // relies.
            firstFree_ = std::min(firstFree_, index);
        }
        break;
    }
    case MoveTo: { const int y = in.I16(); state_.position = QPoint(in.I16(), y); break; }
    case LineTo: {
        const int y = in.I16(), x = in.I16();
        UsePenAndBrush();
        // The position is kept in logical units and scaled only here, so a window change since the
        // last move takes effect.
        canvas_.MoveTo(X(state_.position.x()), Y(state_.position.y()));
        canvas_.LineTo(X(x), Y(y));
        state_.position = QPoint(x, y);
        break;
    }
    case SetPixel: {
        const TColor color = ColorRef(in.U32());
        const int y = in.I16(), x = in.I16();
        canvas_.SetPixel(X(x), Y(y), color);
        break;
    }
    case Rectangle: case Ellipse: case RoundRect: case Arc: case Pie: case Chord: Box(function, in); break;
    case Polygon: case Polyline: case PolyPolygon: Poly(function, in); break;
    case TextOut: Text(in, false); break;
    case ExtTextOut: Text(in, true); break;
    case PatBlt: {
        const std::uint32_t rop = in.U32();
        const int h = in.I16(), w = in.I16(), y = in.I16(), x = in.I16();
        PatternBlit(rop, QRect(QPoint(X(x), Y(y)), QPoint(X(x + w), Y(y + h))));
        break;
    }
    case StretchDib: case DibStretchBlt: case DibBitBlt: Bitmap(function, in); break;
    default: break;   // records that do not change the picture, or that we do not know
    }
}

// Parameters are stored last to first: the arc ends or corner sizes come ahead of the rectangle,
// and the rectangle runs from bottom to left. Hence ends[3] and ends[2] are the x and y of the
// start point.
void Player::Box(std::uint16_t function, ByteReader& in) {
    int ends[4] = {0, 0, 0, 0};   // yEnd, xEnd, yStart, xStart of arcs
    int corner[2] = {0, 0};       // height, width of rounded corners
    if (function == Arc || function == Pie || function == Chord) {
        for (int& v : ends) v = in.I16();
    } else if (function == RoundRect) {
        corner[0] = in.I16();
        corner[1] = in.I16();
    }
    const int bottom = in.I16(), right = in.I16(), top = in.I16(), left = in.I16();
    UsePenAndBrush();
    const int x1 = X(left), y1 = Y(top), x2 = X(right), y2 = Y(bottom);
    switch (function) {
    case Rectangle: canvas_.Rectangle(x1, y1, x2, y2); break;
    case Ellipse: canvas_.Ellipse(x1, y1, x2, y2); break;
    case RoundRect: canvas_.RoundRect(x1, y1, x2, y2, Width(corner[1]), Width(corner[0])); break;
    case Arc: canvas_.Arc(x1, y1, x2, y2, X(ends[3]), Y(ends[2]), X(ends[1]), Y(ends[0])); break;
    case Pie: canvas_.Pie(x1, y1, x2, y2, X(ends[3]), Y(ends[2]), X(ends[1]), Y(ends[0])); break;
    default: canvas_.Chord(x1, y1, x2, y2, X(ends[3]), Y(ends[2]), X(ends[1]), Y(ends[0])); break;
    }
}

// All the counts of a PolyPolygon come before its first point. Points are stored x first, unlike
// the coordinates of the other records.
void Player::Poly(std::uint16_t function, ByteReader& in) {
    std::vector<int> counts;
    if (function == PolyPolygon) {
        const int polygons = in.U16();
        if (qsizetype(polygons) * 2 > in.Remaining()) throw FormatError();
        for (int i = 0; i < polygons; ++i) counts.push_back(in.U16());
    } else {
        counts.push_back(in.I16());
    }
    UsePenAndBrush();
    for (int count : counts) {
        // Tested before the reserve, so a large count in a short record does not allocate: 3
        // points need 12 bytes.
        if (count < 0 || qsizetype(count) * 4 > in.Remaining()) throw FormatError();
        std::vector<QPoint> points;
        points.reserve(std::size_t(count));
        for (int i = 0; i < count; ++i) {
            const int x = in.I16(), y = in.I16();
            points.emplace_back(X(x), Y(y));
        }
        if (function == Polyline) canvas_.Polyline(points);
        else canvas_.Polygon(points);
    }
}

// The two records differ in order: the extended one has position, length and options before the
// string, the plain one has the string first and the position after it.
void Player::Text(ByteReader& in, bool extended) {
    int x = 0, y = 0, options = 0;
    QString text;
    std::optional<QRect> opaqueBox;
    if (extended) {
        y = in.I16();
        x = in.I16();
        const int length = in.I16();
        options = in.U16();
        if (options & 0x0006) {                     // opaque or clipped: a rectangle follows
            const int left = in.I16(), top = in.I16(), right = in.I16(), bottom = in.I16();
            // QRect's corners are inclusive, so edges at 10 and 20 are held as 10 to 19, and the
            // fill below adds the 1 back. Without the opaque bit the rectangle is read only to
            // reach the string.
            if (options & 0x0002) opaqueBox = QRect(QPoint(X(left), Y(top)), QPoint(X(right) - 1, Y(bottom) - 1));
        }
        if (length < 0) throw FormatError();
        text = Latin(in, length);
    } else {
        const int length = in.I16();
        if (length < 0) throw FormatError();
        text = Latin(in, length);
        // The string is padded to a whole word: 5 characters are followed by one spare byte.
        in.Skip(length % 2);
        y = in.I16();
        x = in.I16();
    }
    if (opaqueBox) {
        canvas_.Brush.SetColor(state_.bkColor);
        canvas_.Brush.SetStyle(BrushStyle::Solid);
        canvas_.FillRect(opaqueBox->left(), opaqueBox->top(), opaqueBox->right() + 1, opaqueBox->bottom() + 1);
    }
    // Stands after the fill, since a record with an empty string can still paint its box.
    if (text.isEmpty()) return;
    const FontObject& f = state_.font;
    CanvasFont& font = canvas_.Font;
    font.Name = f.face;
    const double ext = state_.windowExt.height() ? std::abs(state_.windowExt.height()) : 1;
    // A height of -240 in a window 1440 units high, on an image of 96 pixels, gives 16. The sign
    // is put back below because Windows fonts use it to tell character height from cell height.
    const int pixels = static_cast<int>(std::clamp(Round(std::abs(f.height) * image_.height() / ext), std::int64_t(1), std::int64_t(2000)));
    font.SetHeight(f.height > 0 ? pixels : -pixels);
    font.Style = FontStyles((f.weight >= 600 ? fsBold : 0) | (f.italic ? fsItalic : 0) |
                            (f.underline ? fsUnderline : 0) | (f.strikeOut ? fsStrikeOut : 0));
    font.Color = state_.textColor;
    font.Orientation = 0;
    canvas_.Brush.SetColor(state_.bkColor);
    // The text fills its own background only when no box has been painted for it.
    canvas_.Brush.SetStyle(state_.bkMode == 2 && !opaqueBox ? BrushStyle::Solid : BrushStyle::Clear);

    const bool updateCp = state_.textAlign & 1;
    QPoint anchor = updateCp ? QPoint(X(state_.position.x()), Y(state_.position.y())) : QPoint(X(x), Y(y));
    const QSize extent = canvas_.TextExtent(text);
    const int ascent = QFontMetrics(font.ToQFont()).ascent();
    double dx = 0, dy = 0;
    // Centring sets both bits of the mask, so it must be tested before the right-aligned bit
    // alone; baseline and bottom below follow the same pattern.
    if ((state_.textAlign & 6) == 6) dx = -extent.width() / 2.0;
    else if (state_.textAlign & 2) dx = -extent.width();
    if ((state_.textAlign & 24) == 24) dy = -ascent;
    else if (state_.textAlign & 8) dy = -extent.height();
    const double angle = f.escapement / 10.0;
    const double a = angle * 3.14159265358979323846 / 180.0;
    // Turns the alignment offset with the text, with y growing downwards. At an escapement of 900
    // (90 degrees), an offset of -100 across becomes 100 down, so text running upwards ends at its
    // anchor.
    const double rx = dx * std::cos(a) + dy * std::sin(a), ry = -dx * std::sin(a) + dy * std::cos(a);
    canvas_.TextOutRotated(anchor.x() + int(Round(rx)), anchor.y() + int(Round(ry)), angle, text);
    if (updateCp) {
        const double ew = state_.windowExt.width() ? state_.windowExt.width() : 1;
        // Reverses the scaling of X: 50 pixels on a 500-pixel image with a 1000-unit window
        // advance the position by 100.
        state_.position.rx() += int(Round(extent.width() * ew / image_.width()));
    }
}

void Player::Bitmap(std::uint16_t function, ByteReader& in) {
    const std::uint32_t rop = in.U32();
    if (function == StretchDib) in.U16();           // colour usage
    int srcH = 0, srcW = 0, srcY = 0, srcX = 0, h = 0, w = 0;
    if (function == DibBitBlt) {
        srcY = in.I16(); srcX = in.I16(); h = in.I16(); w = in.I16();
        srcH = h; srcW = w;
    } else {
        srcH = in.I16(); srcW = in.I16(); srcY = in.I16(); srcX = in.I16(); h = in.I16(); w = in.I16();
    }
    const int y = in.I16(), x = in.I16();
    // The far corner is the first pixel beyond the target, so the inclusive rectangle loses one
    // column and one row: 10 and 20 give 10 to 19.
    const QRect target = QRect(QPoint(X(x), Y(y)), QPoint(X(x + w), Y(y + h))).normalized().adjusted(0, 0, -1, -1);
    // 40 bytes is the smallest header ReadDib accepts.
    if (in.Remaining() < 40) {                       // no bitmap: a pattern blit
        PatternBlit(rop, target);
        return;
    }
    const QImage dib = ReadDib(in);
    if (srcW == 0 || srcH == 0) {
        srcX = 0;
        srcY = 0;
        srcW = dib.width();
        srcH = dib.height();
    }
    // The source rectangle comes from the file: only the part of it that lies
    // on the bitmap is copied, into the matching part of the target.
    const QRect source(srcX, dib.height() - srcY - std::abs(srcH), std::abs(srcW), std::abs(srcH));
    const QRect part = source & dib.rect();
    if (part.isEmpty() || target.isEmpty()) return;
    const double sx = double(target.width()) / source.width(), sy = double(target.height()) / source.height();
    // Both edges are scaled from the full source, so clipping does not shift or stretch the rest.
    // A 20-pixel source starting at -5 on a 40-pixel target has a scale of 2, and its visible part
    // starts 10 pixels in.
    const QRect partTarget(QPoint(target.left() + int(Round((part.left() - source.left()) * sx)),
                                  target.top() + int(Round((part.top() - source.top()) * sy))),
                           QPoint(target.left() + int(Round((part.right() + 1 - source.left()) * sx)) - 1,
                                  target.top() + int(Round((part.bottom() + 1 - source.top()) * sy)) - 1));
    // Rounding can shrink a narrow part to no pixels at all.
    if (partTarget.isEmpty()) return;
    canvas_.CopyMode = CopyModeOf(rop);
    canvas_.StretchDraw(partTarget, part == dib.rect() ? dib : dib.copy(part));
    // Puts back the plain copy mode, so the record's raster operation applies to this draw alone.
    canvas_.CopyMode = RasterOp::SrcCopy;
}

// Serves PatBlt records and bitmap records that carry no bitmap. Two raster operations bring their
// own colour; for the others the selected brush is put on the canvas.
void Player::PatternBlit(std::uint32_t rop, QRect target) {
    target = target.normalized();
    if (rop == 0x00000042u) canvas_.Brush.SetColor(clBlack);
    else if (rop == 0x00FF0062u) canvas_.Brush.SetColor(clWhite);
    else {
        canvas_.Brush.SetColor(state_.brush.color);
        canvas_.Brush.SetStyle(state_.brush.style);
    }
    canvas_.FillRect(target.left(), target.top(), target.right() + 1, target.bottom() + 1);
}

}  // namespace kv::wmf
