/*
 * Draws a matrix of values as a coloured mesh inside a box and lets the mouse change the view. A
 * paint event renders into an off-screen image: each data point is scaled to its range, turned,
 * tilted and mapped to a pixel and a depth, and the cells are then painted in depth order. The
 * mouse handlers change only the settings and ask for a repaint, so the whole view follows from
 * the settings and the matrix. Setting matrix values does not repaint; the caller asks for that
 * when the data are complete.
 */
#include "platform/plot3d/SurfacePlot3D.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/base/NumberText.h"

namespace kv {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// The lowest byte is red, so 0x800000 becomes red 0, green 0, blue 128.
QColor ToQ(TColor c) { return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)); }

// Half the length of a range, used as a divisor. An empty range gives 1, so its points land on the
// middle of the axis instead of dividing by zero.
double Half(double low, double high) { return (high - low) / 2 != 0 ? (high - low) / 2 : 1; }

struct BoxPoint {
    double x, y, z;
};

// Ticks of an axis: three to six round steps across the range.
std::vector<double> Ticks(double low, double high) {
    std::vector<double> ticks;
    const double span = high - low;
    // Written as a negation so that a NaN span is refused as well as an empty or reversed one; the
    // axis then gets no ticks.
    if (!(span > 0) || !std::isfinite(span)) return ticks;
    const double raw = span / 4;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power;
    // Takes the first of these steps that cuts the range into at most six parts. For -1 to 1, raw
    // is 0.5 and power 0.1; steps 0.1 and 0.2 give 20 and 10 parts, 0.5 gives 4, so the ticks are
    // -1, -0.5, 0, 0.5 and 1.
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        step = m * power;
        if (span / step <= 6) break;
    }
    // Repeated adding gathers rounding errors. The small tolerance keeps a last tick that lands
    // just past high, and a value that is nearly zero is stored as exactly 0 so that its label
    // carries no minus sign.
    for (double t = std::ceil(low / step) * step; t <= high + step * 1e-9; t += step)
        ticks.push_back(std::fabs(t) < step * 1e-9 ? 0.0 : t);
    return ticks;
}

}  // namespace

// Takes the list by value because it sorts it; a caller that is done with its list can move it in.
void PaintDepthSorted(QPainter& painter, std::vector<PlotFace> faces) {
    std::stable_sort(faces.begin(), faces.end(), [](const PlotFace& a, const PlotFace& b) { return a.Depth < b.Depth; });
    for (const PlotFace& f : faces) {
        painter.setBrush(ToQ(f.Fill));
        if (f.Outlined) painter.setPen(QPen(ToQ(f.Outline), 1));
        else painter.setPen(Qt::NoPen);
        painter.drawPolygon(f.Corners);
    }
}

// Keeps a reference to the settings, which must outlive the projection. Angles and magnification
// are worked in here once, while ranges, stretches and centre are read at each call, so a new view
// needs a new projection.
PlotProjection::PlotProjection(const SurfacePlotSettings& settings, int width, int height) : s_(settings) {
    cosZ_ = std::cos(settings.ViewAngleZ * kDegree);
    sinZ_ = std::sin(settings.ViewAngleZ * kDegree);
    cosX_ = std::cos(settings.ViewAngleX * kDegree);
    sinX_ = std::sin(settings.ViewAngleX * kDegree);
    // Pixels per unit. A box with stretches of 1 reaches at most 1.73 units from its centre, and
    // 1.73 * 0.28 is about 0.485 of the shorter side, so at magnification 1 a centred box stays
    // inside the picture at every angle.
    scale_ = settings.Magnification * std::min(width, height) * 0.28;
}

// Maps each range to -1..1 times its stretch, then turns x and y; z is unchanged by the turn.
// Screen and Depth both start from this, so they agree on where a point lies.
void PlotProjection::Unit(double x, double y, double z, double& ux, double& uy, double& uz) const {
    const double px = (x - (s_.RangeXLow + s_.RangeXHigh) / 2) / Half(s_.RangeXLow, s_.RangeXHigh) * s_.ScaleFactX;
    const double py = (y - (s_.RangeYLow + s_.RangeYHigh) / 2) / Half(s_.RangeYLow, s_.RangeYHigh) * s_.ScaleFactY;
    uz = (z - (s_.RangeZLow + s_.RangeZHigh) / 2) / Half(s_.RangeZLow, s_.RangeZHigh) * s_.ScaleFactZ;
    // turned about the vertical axis
    ux = px * cosZ_ - py * sinZ_;
    uy = px * sinZ_ + py * cosZ_;
}

QPointF PlotProjection::Screen(double x, double y, double z) const {
    double ux, uy, uz;
    Unit(x, y, z, ux, uy, uz);
    // tilted: the viewer looks along (0, -sin a, cos a) of the turned axes
    const double up = uy * cosX_ + uz * sinX_;
    // Pixel rows count downwards, so the upward part is subtracted.
    return {s_.CentX + scale_ * ux, s_.CentY - scale_ * up};
}

// The distance towards the viewer, at right angles to the upward direction used by Screen. At tilt
// 0 it is simply the height uz; at 90 it is -uy. It is measured in units, not pixels, and serves
// only for comparisons.
double PlotProjection::Depth(double x, double y, double z) const {
    double ux, uy, uz;
    Unit(x, y, z, ux, uy, uz);
    return -uy * sinX_ + uz * cosX_;
}

// With the default scale of -1 to 14, the value 6.5 gives t = 7.5 / 15 = 0.5, and 0xFF00FF to
// 0x00FFFF then gives 0x8080FF. An empty scale or a value that is not finite takes the halfway
// colour; the finite test must come before the clamp, which would let NaN through.
TColor PlotColourOf(const SurfacePlotSettings& s, double value) {
    const double span = s.ColorScaleHigh - s.ColorScaleLow;
    double t = span != 0 ? (value - s.ColorScaleLow) / span : 0.5;
    if (!std::isfinite(t)) t = 0.5;
    t = std::clamp(t, 0.0, 1.0);
    auto channel = [&](int shift) {
        const double a = static_cast<double>((s.ColorLow >> shift) & 0xFF);
        const double b = static_cast<double>((s.ColorHigh >> shift) & 0xFF);
        return static_cast<TColor>(std::lround(a + (b - a) * t)) << shift;
    };
    return channel(0) | channel(8) | channel(16);
}

SurfacePlot3D::SurfacePlot3D(QWidget* parent) : QWidget(parent) {
    // Without tracking, move events come only while a button is held, and OnMouseMoveOverPlot
    // would miss plain hovering.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

// Drops the old values and fills the matrix with zeros, even when the size stays the same.
// Negative sizes count as 0.
void SurfacePlot3D::SetMatrixSize(int columns, int rows) {
    columns_ = std::max(columns, 0);
    rows_ = std::max(rows, 0);
    data_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0.0);
}

// Values lie column after column: with 4 rows, column 2, row 1 is at index 2 * 4 + 1 = 9. A
// position outside the matrix is ignored here and reads as 0 in Element.
void SurfacePlot3D::SetElement(int column, int row, double value) {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return;
    data_[static_cast<std::size_t>(column) * static_cast<std::size_t>(rows_) + static_cast<std::size_t>(row)] = value;
}

double SurfacePlot3D::Element(int column, int row) const {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return 0;
    return data_[static_cast<std::size_t>(column) * static_cast<std::size_t>(rows_) + static_cast<std::size_t>(row)];
}

// Ranges, colours and the data are left as they are.
void SurfacePlot3D::Reset() {
    Settings.CentX = width() / 2;
    Settings.CentY = height() / 2;
    Settings.ScaleFactX = Settings.ScaleFactY = Settings.ScaleFactZ = 1;
    Settings.ViewAngleX = 66;
    Settings.ViewAngleZ = 135;
    Settings.Magnification = 1;
    Redraw();
}

// A single flag, not a counter: one call with false ends the suspension however often it was set,
// and repaints at once.
void SurfacePlot3D::SuspendRedraw(bool suspend) {
    suspended_ = suspend;
    if (!suspend) Redraw();
}

void SurfacePlot3D::Redraw() {
    if (!suspended_) update();
}

QImage SurfacePlot3D::RenderToImage() const {
    // At least one pixel each way, since a painter cannot work on an empty image.
    QImage image(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
    Render(image);
    return image;
}

// The drawing order does the hiding: background, back of the box, labels, cells, and last the
// front edges of the box. Drawing any of these earlier or later changes what covers what.
void SurfacePlot3D::Render(QImage& image) const {
    const SurfacePlotSettings& s = Settings;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(image.rect(), ToQ(s.ColorBakGnd));
    const PlotProjection proj(s, image.width(), image.height());

    // The box: its eight corners, its six faces (corner indices) with the
    // corner opposite their middle telling which way they face.
    const std::array<BoxPoint, 8> c = {{{s.RangeXLow, s.RangeYLow, s.RangeZLow},
                                        {s.RangeXHigh, s.RangeYLow, s.RangeZLow},
                                        {s.RangeXHigh, s.RangeYHigh, s.RangeZLow},
                                        {s.RangeXLow, s.RangeYHigh, s.RangeZLow},
                                        {s.RangeXLow, s.RangeYLow, s.RangeZHigh},
                                        {s.RangeXHigh, s.RangeYLow, s.RangeZHigh},
                                        {s.RangeXHigh, s.RangeYHigh, s.RangeZHigh},
                                        {s.RangeXLow, s.RangeYHigh, s.RangeZHigh}}};
    // Corners run around each face, so the polygon does not cross itself. The edge table and the
    // tests of back below refer to faces by their position in this list.
    constexpr std::array<std::array<int, 4>, 6> faces = {{{0, 1, 2, 3},    // floor
                                                         {4, 5, 6, 7},    // top
                                                         {0, 1, 5, 4},    // y low
                                                         {3, 2, 6, 7},    // y high
                                                         {0, 3, 7, 4},    // x low
                                                         {1, 2, 6, 5}}};  // x high
    const double boxDepth = proj.Depth((s.RangeXLow + s.RangeXHigh) / 2, (s.RangeYLow + s.RangeYHigh) / 2,
                                       (s.RangeZLow + s.RangeZHigh) / 2);
    std::array<bool, 6> back{};
    for (std::size_t f = 0; f < 6; ++f) {
        double d = 0;
        for (int k : faces[f]) d += proj.Depth(c[static_cast<std::size_t>(k)].x, c[static_cast<std::size_t>(k)].y,
                                              c[static_cast<std::size_t>(k)].z);
        // In the default view (tilt 66, turn 135) this holds for the floor, y low and x high.
        back[f] = d / 4 < boxDepth;   // the face lies behind the middle: it is seen from inside
    }
    auto corner = [&](int k) {
        const BoxPoint& b = c[static_cast<std::size_t>(k)];
        return proj.Screen(b.x, b.y, b.z);
    };
    auto faceOf = [&](std::size_t f) {
        QPolygonF poly;
        for (int k : faces[f]) poly << corner(k);
        return poly;
    };
    // An edge lies at the back when one of the faces it bounds is seen from inside.
    struct Edge {
        int a, b;
        std::size_t f1, f2;
    };
    // Two corners, then the two faces that meet there: the first entry joins corners 0 and 1,
    // between the floor and y low.
    constexpr std::array<Edge, 12> edges = {{{0, 1, 0, 2}, {1, 2, 0, 5}, {2, 3, 0, 3}, {3, 0, 0, 4},
                                             {4, 5, 1, 2}, {5, 6, 1, 5}, {6, 7, 1, 3}, {7, 4, 1, 4},
                                             {0, 4, 2, 4}, {1, 5, 2, 5}, {2, 6, 3, 5}, {3, 7, 3, 4}}};
    if (s.BoundBoxStyle == BoundBox::Faces) {
        for (std::size_t f = 0; f < 6; ++f) {
            // A face turned to the viewer would cover the inner walls, so only those seen from
            // inside are filled.
            if (!back[f]) continue;
            p.setPen(Qt::NoPen);
            p.setBrush(ToQ(f == 0 || f == 1 ? s.ColorCubeFaceLow : s.ColorCubeFaceHigh));
            p.drawPolygon(faceOf(f));
        }
    }
    if (s.BoundBoxStyle != BoundBox::None) {
        p.setPen(QPen(ToQ(s.ColorCubeFrame), 1));
        for (const Edge& e : edges)
            if (back[e.f1] || back[e.f2]) p.drawLine(corner(e.a), corner(e.b));
    }

    // The coordinates: ticks and values along the floor's edges at the back.
    if (s.BoundBoxStyle != BoundBox::None) {
        p.setFont(QFont(QStringLiteral("Arial"), 8));
        // Draws one axis; point turns a tick value into its pixel. A negative x offset marks the
        // upright axis, whose tick marks go left instead of down.
        auto label = [&](TColor colour, int decimals, double low, double high, auto point, QPointF offset) {
            p.setPen(ToQ(colour));
            for (double t : Ticks(low, high)) {
                const QPointF at = point(t);
                p.drawLine(at, at + QPointF(offset.x() < 0 ? -4 : 0, offset.x() < 0 ? 0 : 4));
                p.drawText(at + offset, FloatToStrF(t, ffFixed, 12, decimals));
            }
        };
        // the x values along the edge y low or y high, whichever bounds a back face with the floor
        const double yEdge = back[2] ? s.RangeYLow : s.RangeYHigh;
        const double xEdge = back[4] ? s.RangeXLow : s.RangeXHigh;
        // the z values up the side edge at the back in x and the front in y, beside the surface
        const double yFront = back[2] ? s.RangeYHigh : s.RangeYLow;
        if (s.VisibleXCoords)
            label(s.ColorXCoords, s.DecPlaceX, s.RangeXLow, s.RangeXHigh,
                  [&](double t) { return proj.Screen(t, yEdge, s.RangeZLow); }, QPointF(3, 14));
        if (s.VisibleYCoords)
            label(s.ColorYCoords, s.DecPlaceY, s.RangeYLow, s.RangeYHigh,
                  [&](double t) { return proj.Screen(xEdge, t, s.RangeZLow); }, QPointF(3, 14));
        if (s.VisibleZCoords)
            label(s.ColorZCoords, s.DecPlaceZ, s.RangeZLow, s.RangeZHigh,
                  [&](double t) { return proj.Screen(xEdge, yFront, t); }, QPointF(-40, 4));
    }

    // The cells, farthest first.
    if (columns_ >= 2 && rows_ >= 2) {
        // The values sit on the corners of the cells, so 5 columns make 4 cells, each 0.5 wide
        // over -1 to 1. The test for at least two columns and rows also keeps these divisors above
        // zero.
        const double dx = (s.RangeXHigh - s.RangeXLow) / (columns_ - 1);
        const double dy = (s.RangeYHigh - s.RangeYLow) / (rows_ - 1);
        std::vector<PlotFace> cells;
        cells.reserve(static_cast<std::size_t>(columns_ - 1) * static_cast<std::size_t>(rows_ - 1));
        for (int col = 0; col + 1 < columns_; ++col) {
            for (int row = 0; row + 1 < rows_; ++row) {
                // Asked once per cell in each rendering, before anything is computed for it. A
                // suppressed cell leaves a hole through which what lies behind shows.
                if (OnBeforeRenderPolygon && OnBeforeRenderPolygon(col, row)) continue;
                PlotFace face;
                double depth = 0, sum = 0;
                // The corners go around the cell; listing them row by row would give a crossed
                // polygon.
                const int cs[4] = {col, col + 1, col + 1, col};
                const int rs[4] = {row, row, row + 1, row + 1};
                for (int k = 0; k < 4; ++k) {
                    const double x = s.RangeXLow + dx * cs[k];
                    const double y = s.RangeYLow + dy * rs[k];
                    const double z = Element(cs[k], rs[k]);
                    face.Corners << proj.Screen(x, y, z);
                    depth += proj.Depth(x, y, z);
                    sum += z;
                }
                // Depth and colour both use the mean of the four corners: heights 1, 2, 3 and 6
                // colour the cell as 3.
                face.Depth = depth / 4;
                face.Fill = PlotColourOf(s, sum / 4);
                face.Outline = s.ColorMesh;
                face.Outlined = s.MeshVisible;
                cells.push_back(std::move(face));
            }
        }
        PaintDepthSorted(p, std::move(cells));
    }

    // The box edges in front of everything, in the colour of hidden lines.
    if (s.BoundBoxStyle != BoundBox::None) {
        p.setPen(QPen(ToQ(s.ColorCubeHidLin), 1, Qt::DotLine));
        // The exact opposite of the test for the back edges, so each edge is drawn once. In the
        // default view these are the three edges that meet at corner 7.
        for (const Edge& e : edges)
            if (!back[e.f1] && !back[e.f2]) p.drawLine(corner(e.a), corner(e.b));
    }
    // The painter still has the pen, brush and font of the last drawing step, so the callback must
    // set those it needs.
    if (OnDataRendered) OnDataRendered(p);
}

void SurfacePlot3D::paintEvent(QPaintEvent*) {
    // A centre of (0, 0) counts as not yet chosen. Once set, it is not moved here when the control
    // changes size.
    if (Settings.CentX == 0 && Settings.CentY == 0) {
        Settings.CentX = width() / 2;
        Settings.CentY = height() / 2;
    }
    QImage image(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
    Render(image);
    QPainter(this).drawImage(0, 0, image);
}

void SurfacePlot3D::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = true;
    last_ = event->position().toPoint();
}

// The callback runs for every move, dragging or not.
void SurfacePlot3D::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMoveOverPlot) OnMouseMoveOverPlot();
    if (!dragging_) return;
    const QPoint at = event->position().toPoint();
    const QPoint d = at - last_;
    // Each event applies only the movement since the one before, so the position must be stored
    // every time.
    last_ = at;
    SurfacePlotSettings& s = Settings;
    // Brings any angle into 0 to 360. fmod keeps the sign, so -10 stays -10 at first; adding 360
    // and taking the remainder again gives 350.
    auto wrap = [](double a) { return std::fmod(std::fmod(a, 360.0) + 360.0, 360.0); };
    switch (s.MouseAction) {
    case PlotMouseAction::Rotate:
        s.ViewAngleZ = wrap(s.ViewAngleZ - d.x() * 0.5);
        s.ViewAngleX = wrap(s.ViewAngleX - d.y() * 0.5);
        break;
    case PlotMouseAction::RotXOnly: s.ViewAngleX = wrap(s.ViewAngleX - d.y() * 0.5); break;
    case PlotMouseAction::RotZOnly: s.ViewAngleZ = wrap(s.ViewAngleZ - d.x() * 0.5); break;
    case PlotMouseAction::Pan:
        s.CentX += d.x();
        s.CentY += d.y();
        break;
    // Moving up 10 pixels multiplies the magnification by 1.1. A downward jump of over 100 pixels
    // makes the factor negative, and the clamp then holds the result at 0.05.
    case PlotMouseAction::Zoom: s.Magnification = std::clamp(s.Magnification * (1.0 - d.y() * 0.01), 0.05, 20.0); break;
    }
    Redraw();
}

// Releasing any button ends the drag, not just the left one.
void SurfacePlot3D::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

}  // namespace kv
