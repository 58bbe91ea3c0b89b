// The arithmetic of the paint program's view: grid snapping, view layout,
// the place of a floating selection and the sizes of its 10 % zoom steps.
// No widgets here, so all of it can be checked without a window.
#pragma once
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>

namespace kv::paint {

// v rounded to the nearest integer, halves to the even neighbour.
std::int32_t Nearest(double v);

// The smaller of two integers.
std::int32_t MinInt(std::int32_t a, std::int32_t b);

// A coordinate snapped to the grid: nearest(v / gridSize) × gridSize.
std::int32_t SnapToGrid(std::int32_t v, std::int32_t gridSize);

// The start point of a figure in picture pixels, from a view point: with zoom 1
// the point plus the scroll position is snapped to the grid, with zoom 2 it is
// halved and not snapped.
std::int32_t PressToPicture(std::int32_t view, std::int32_t scroll, std::int32_t zoom, std::int32_t gridSize);
// The moving or end point of a figure in picture pixels: with zoom 1 the view
// point is snapped before the scroll position is added.
std::int32_t MoveToPicture(std::int32_t view, std::int32_t scroll, std::int32_t zoom, std::int32_t gridSize);

// Where the controls of the main window go for a client area and a picture.
struct ViewLayout {
    int ViewWidth = 0, ViewHeight = 0;
    bool HScrollEnabled = false, VScrollEnabled = false;
    int HScrollMax = 0, VScrollMax = 0;
    int DisplayLeft = 0;                       // the position display at the right end of the tool bar
    int HScrollTop = 0, HScrollWidth = 0;
    int VScrollLeft = 0, VScrollHeight = 0;
};
inline constexpr int kViewLeft = 30, kViewTop = 52;
inline constexpr int kDisplayWidth = 89;
ViewLayout ComputeViewLayout(int clientWidth, int clientHeight, int pictureWidth, int pictureHeight, int zoom);

// The place of a floating selection in the picture: its view corner divided by
// the zoom (to the nearest pixel) plus the scroll position.
QPoint SelectionPlaceInPicture(int selectionLeft, int selectionTop, int zoom, int hpos, int vpos);

// Whether a view point lies in a rectangle: left and top edges inside, right
// and bottom edges outside.
bool IsInsideSelection(int x, int y, const QRect& rect);

// The size a selection takes by one step of "Zoom in 10%" (factor 1.1) or
// "Zoom out 10%" (factor 0.9).
QSize ScaledSelectionSize(QSize size, double factor);

// The size of a new picture from the new-picture dialog: a preset of the list
// (0 "640 x 480", 1 "800 x 600", 2 "1024 x 768") or, for 3 "free defined", the
// texts of the two edits read as integers; a text that cannot be read keeps
// 800 × 600 for itself and for what follows it.
QSize NewPictureSize(int choice, const QString& widthText, const QString& heightText);

// The grid size of the grid list text: its integer, or 1 when it is none
// or not positive (a grid of 0 would divide by zero when snapping).
std::int32_t GridSizeFromText(const QString& text, bool* valid = nullptr);

}  // namespace kv::paint
