/*
 * Shows a 4 by 4 grid of colour cells and turns mouse presses into two chosen cell indices, one
 * for each button. Painting fills the rectangles that CellRect gives and CellAt searches the same
 * ones, so what is seen and what is hit agree. A press stores its index, turns the markers on,
 * asks for a repaint and only then calls the callbacks, which therefore read the new choice.
 */
#include "paint/ColorGrid.h"

#include <QPainter>

namespace kv::paint {

namespace {
constexpr int kColumns = 4, kRows = 4;
}

ColorGrid::ColorGrid(QWidget* parent) : Control<QWidget>(parent) {}

// Each edge is multiplied before it is divided, so neighbours share an edge and no gap is left: a
// width of 130 gives columns at 0, 32, 65 and 97.
QRect ColorGrid::CellRect(int index) const {
    const int column = index % kColumns;
    const int row = index / kColumns;
    const int left = column * width() / kColumns;
    const int top = row * height() / kRows;
    return {left, top, (column + 1) * width() / kColumns - left, (row + 1) * height() / kRows - top};
}

int ColorGrid::CellAt(QPoint point) const {
    if (!rect().contains(point)) return -1;
    for (int i = 0; i < kColumns * kRows; ++i)
        if (CellRect(i).contains(point)) return i;
    return -1;
}

void ColorGrid::mousePressEvent(QMouseEvent* event) {
    Control<QWidget>::mousePressEvent(event);
    const int cell = CellAt(event->position().toPoint());
    if (cell < 0 || (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)) return;
    int& chosen = event->button() == Qt::LeftButton ? foreground_ : background_;
    // The first click counts as a change even on the cell already chosen, because it makes the
    // markers appear.
    const bool changed = chosen != cell || !markers_;
    chosen = cell;
    markers_ = true;
    update();
    if (changed && OnChange) OnChange(this);
    if (OnClick) OnClick(this);
}

void ColorGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QFont font = painter.font();
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    for (int i = 0; i < kColumns * kRows; ++i) {
        const QRect cell = CellRect(i);
        const QColor color = ToQColor(kGridColors[static_cast<std::size_t>(i)]);
        painter.fillRect(cell, color);
        painter.setPen(Qt::gray);
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        if (!markers_) continue;
        // The marker text contrasts with the cell it stands on.
        painter.setPen(color.lightness() > 128 ? Qt::black : Qt::white);
        if (i == foreground_) painter.drawText(cell.adjusted(3, 2, -3, -2), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("FG"));
        if (i == background_)
            painter.drawText(cell.adjusted(3, 2, -3, -2), Qt::AlignRight | Qt::AlignBottom, QStringLiteral("BG"));
    }
}

}  // namespace kv::paint
