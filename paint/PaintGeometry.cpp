/*
 * Computes picture coordinates, control positions and sizes from the arguments alone. Nearest does
 * the rounding for grid snapping, selection places and scaled sizes, while the pointer mappings
 * and the layout use integer division. Zoom is a divisor in several functions, so it must not be
 * 0.
 */
#include "PaintGeometry.h"

#include <algorithm>

#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"
#include "platform/base/Strings.h"

namespace kv::paint {

std::int32_t Nearest(double v) { return static_cast<std::int32_t>(Round(v)); }

std::int32_t MinInt(std::int32_t a, std::int32_t b) { return a < b ? a : b; }

// With a grid of 10, 14 becomes 10, 15 becomes 20 and 25 becomes 20, as halves go to the even
// multiple. The early return also keeps a grid of 0 out of the division.
std::int32_t SnapToGrid(std::int32_t v, std::int32_t gridSize) {
    if (gridSize <= 1) return v;
    return Nearest(static_cast<double>(v) / gridSize) * gridSize;
}

std::int32_t PressToPicture(std::int32_t view, std::int32_t scroll, std::int32_t zoom, std::int32_t gridSize) {
    if (zoom == 1) return SnapToGrid(view + scroll, gridSize);
    return view / zoom + scroll;
}

// The order of snapping and scrolling matters: view 14, scroll 3 and grid 10 give 10 + 3 = 13
// here, but 17 snapped to 20 in PressToPicture.
std::int32_t MoveToPicture(std::int32_t view, std::int32_t scroll, std::int32_t zoom, std::int32_t gridSize) {
    if (zoom == 1) view = SnapToGrid(view, gridSize);
    return view / zoom + scroll;
}

ViewLayout ComputeViewLayout(int clientWidth, int clientHeight, int pictureWidth, int pictureHeight, int zoom) {
    ViewLayout l;
    l.DisplayLeft = clientWidth - kDisplayWidth - 5;
    l.HScrollTop = clientHeight - 17;
    l.HScrollWidth = clientWidth - 47;
    l.VScrollLeft = clientWidth - 17;
    l.VScrollHeight = clientHeight - 69;

    // The view is cut to a multiple of the zoom so that it ends on a whole picture pixel, while
    // the scroll range counts picture pixels. Client width 649, picture width 400 and zoom 2 give
    // a view of 600 and a range of 100.
    if (clientWidth - 48 < pictureWidth * zoom) {
        l.ViewWidth = std::max(0, (clientWidth - 48) / zoom * zoom);
        l.HScrollEnabled = true;
        l.HScrollMax = pictureWidth - l.ViewWidth / zoom;
    } else {
        l.ViewWidth = pictureWidth * zoom;
    }

    // The room between the view's top and the horizontal scroll bar.
    const int room = clientHeight - 69;
    // Three cases, for client height 469 and zoom 1: a picture up to 400 high fits whole, one of
    // 401 to 421 gets a view of 400 and a short scroll range, and a higher one gets a view of 399.
    if (clientHeight - 48 < pictureHeight * zoom) {
        l.ViewHeight = std::max(0, (clientHeight - 48) / zoom * zoom - 22);
        l.VScrollEnabled = true;
        l.VScrollMax = pictureHeight - l.ViewHeight / zoom;
    } else if (pictureHeight * zoom <= room) {
        l.ViewHeight = pictureHeight * zoom;
    } else {
        // The picture is a little higher than the room: show what fits and
        // let the scroll bar reach the rest, so no row is ever out of reach.
        l.ViewHeight = std::max(0, room / zoom * zoom);
        l.VScrollEnabled = true;
        l.VScrollMax = pictureHeight - l.ViewHeight / zoom;
    }
    return l;
}

QPoint SelectionPlaceInPicture(int selectionLeft, int selectionTop, int zoom, int hpos, int vpos) {
    return {Nearest(static_cast<double>(selectionLeft) / zoom) + hpos,
            Nearest(static_cast<double>(selectionTop) / zoom) + vpos};
}

bool IsInsideSelection(int x, int y, const QRect& rect) {
    return x >= rect.left() && y >= rect.top() && x < rect.left() + rect.width() && y < rect.top() + rect.height();
}

// The two steps do not undo each other: 100 grows to 110, which shrinks to 99. A side of 4 stays 4
// at factor 1.1.
QSize ScaledSelectionSize(QSize size, double factor) {
    return {Nearest(size.width() * factor), Nearest(size.height() * factor)};
}

std::int32_t GridSizeFromText(const QString& text, bool* valid) {
    std::int32_t value = 0;
    const bool ok = TryStrToInt(text, value) && value > 0;
    if (valid) *valid = ok;
    return ok ? value : 1;
}

// A width of "300" with an unreadable height gives 300 x 600. Zero and very large numbers pass
// through, so the caller has to check the size.
QSize NewPictureSize(int choice, const QString& widthText, const QString& heightText) {
    switch (choice) {
    case 0: return {640, 480};
    case 1: return {800, 600};
    case 2: return {1024, 768};
    default: break;
    }
    QSize size(800, 600);
    std::int32_t width = 0, height = 0;
    if (!TryStrToInt(Trim(widthText), width)) return size;
    size.setWidth(width);
    if (TryStrToInt(Trim(heightText), height)) size.setHeight(height);
    return size;
}

}  // namespace kv::paint
