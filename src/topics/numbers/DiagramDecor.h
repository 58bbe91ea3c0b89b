// What the chart's own series do not draw in the diagram windows: bars in the
// shapes of their bar style, the depth of the 3D view, and value marks on a
// background of their own. The window describes the shapes in chart
// coordinates when the chart is painted; the layer draws them.
#pragma once
#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

#include "topics/numbers/DiagramWindows.h"

namespace kv {

// One bar: its front face, colour and style.
struct DecorBar {
    QRectF Front;
    QColor Colour;
    BarStyle Style = BarStyle::Rectangle;
    bool Horizontal = false;   // grows to the right
};

// One line, area or row of points of a series in 3D: its points, and for an
// area the points of its lower edge (reversed order is not needed).
struct DecorSeries {
    std::vector<QPointF> Points, Lower;
    QColor Colour;
};

// A value mark: its text at the point it belongs to (the mark stands above).
struct DecorMark {
    QPointF At;
    QString Text;
};

// A pie slice for the depth of the 3D pie: its ellipse and angles (degrees,
// clockwise from twelve o'clock, as the pie series counts them).
struct DecorSlice {
    QRectF Ellipse;
    double Start = 0, Span = 0;
    QColor Colour;
};

struct DecorScene {
    std::vector<DecorBar> Bars;
    std::vector<DecorSeries> Series;
    enum class SeriesKind { None, Line, Area, Point } Kind = SeriesKind::None;
    std::vector<DecorSlice> Slices;
    std::vector<DecorMark> Marks;
    bool Depth = false;              // the 3D view
    QFont MarksFont;
    QColor MarksColour{Qt::black}, MarksBack{0xFF, 0xFF, 0xE1};
};

// The offset of the back of a 3D shape from its front, in pixels.
inline constexpr double kDepthX = 10, kDepthY = -8;
// The thickness of a 3D pie, in pixels.
inline constexpr double kPieThickness = 14;

// The outline of a bar's front face in its style (the arrow's head points
// the way the bar grows).
QPainterPath BarOutline(const DecorBar& bar);

class DiagramDecor : public QGraphicsItem {
public:
    // `layer` below (behind the series) or above them.
    DiagramDecor(QGraphicsItem* chart, bool above, std::function<DecorScene()> describe);
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void PaintBars(QPainter& p, const DecorScene& scene) const;
    void PaintDepth(QPainter& p, const DecorScene& scene) const;
    void PaintSlices(QPainter& p, const DecorScene& scene) const;
    void PaintMarks(QPainter& p, const DecorScene& scene) const;
    bool above_;
    std::function<DecorScene()> describe_;
};

}  // namespace kv
