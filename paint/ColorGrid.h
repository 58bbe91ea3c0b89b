// The grid of the 16 standard colours of the colour window: a left click
// picks the foreground colour, a right click the background colour.
#pragma once
#include <array>

#include "platform/ui/Control.h"

namespace kv::paint {

// The 16 colours in palette order: black, maroon, green, olive, navy, purple,
// teal, silver, gray, red, lime, yellow, blue, fuchsia, aqua, white.
inline constexpr std::array<TColor, 16> kGridColors = {
    clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clSilver,
    clGray,  clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite};

class ColorGrid : public Control<QWidget> {
    Q_OBJECT
public:
    explicit ColorGrid(QWidget* parent = nullptr);

    int ForegroundIndex() const { return foreground_; }
    int BackgroundIndex() const { return background_; }
    TColor ForegroundColor() const { return kGridColors[static_cast<std::size_t>(foreground_)]; }
    TColor BackgroundColor() const { return kGridColors[static_cast<std::size_t>(background_)]; }
    // The colour cell under a point of the grid, or -1.
    int CellAt(QPoint point) const;
    QRect CellRect(int index) const;
    // Markers ("FG", "BG") are shown once a colour has been clicked.
    bool MarkersShown() const { return markers_; }

    // Fires when a click changes a colour; OnClick fires for every click on a cell.
    NotifyEvent OnChange;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int foreground_ = 0;    // black
    int background_ = 15;   // white
    bool markers_ = false;
};

}  // namespace kv::paint
