// The surface plot control: a matrix of values drawn as a filled,
// colour-coded mesh in a parallel projection that the user turns, moves and
// zooms with the mouse. Hidden surfaces are removed by the painter's
// algorithm: the cells are painted from the farthest to the nearest, so a
// nearer cell covers what lies behind it, whichever side of it is seen.
#pragma once
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QPolygonF>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/gfx/Color.h"

class QPainter;

namespace kv {

enum class BoundBox : std::uint8_t { None, Frame, Faces };
enum class PlotMouseAction : std::uint8_t { Rotate, Pan, Zoom, RotXOnly, RotZOnly };

// The settings of the plot (angles in degrees; colours 0x00BBGGRR).
struct SurfacePlotSettings {
    double RangeXLow = -1, RangeXHigh = 1, RangeYLow = -1, RangeYHigh = 1, RangeZLow = -1, RangeZHigh = 1;
    double ViewAngleX = 66;    // tilt from the vertical: 0 looks straight down, 90 from the side
    double ViewAngleZ = 135;   // turn about the vertical axis
    double Magnification = 1;
    double ScaleFactX = 1, ScaleFactY = 1, ScaleFactZ = 1;
    double ColorScaleLow = -1, ColorScaleHigh = 14;   // values coded from ColorLow (low) to ColorHigh (high)
    TColor ColorLow = 0xFF00FF, ColorMid = 0xFFFFFF, ColorHigh = 0x00FFFF;
    TColor ColorMesh = 0x000080, ColorBakGnd = 0x800000;
    TColor ColorXCoords = 0xFFFFFF, ColorYCoords = 0x00FFFF, ColorZCoords = 0xFF00FF;
    TColor ColorCubeFrame = 0x404040, ColorCubeHidLin = 0xB0B0B0;
    TColor ColorCubeFaceLow = 0xC0C0C0, ColorCubeFaceHigh = 0xFEEEEE;
    BoundBox BoundBoxStyle = BoundBox::Frame;
    bool MeshVisible = true;
    bool VisibleXCoords = true, VisibleYCoords = true, VisibleZCoords = true;
    int DecPlaceX = 1, DecPlaceY = 0, DecPlaceZ = 2;
    PlotMouseAction MouseAction = PlotMouseAction::Rotate;
    int CentX = 0, CentY = 0;   // the picture's centre in pixels
};

// A face to paint: its corners on the screen, its depth (larger: nearer the
// viewer), fill and outline colours.
struct PlotFace {
    QPolygonF Corners;
    double Depth = 0;
    TColor Fill = 0;
    TColor Outline = 0;
    bool Outlined = true;
};

// Paints the faces from the farthest to the nearest (faces of equal depth
// in their given order).
void PaintDepthSorted(QPainter& painter, std::vector<PlotFace> faces);

// The projection of the plot: a point of the data (x, y, z) to the screen
// pixel and its depth, with the settings' ranges, stretches, angles,
// magnification and centre, for a picture of the given size.
class PlotProjection {
public:
    PlotProjection(const SurfacePlotSettings& settings, int width, int height);
    QPointF Screen(double x, double y, double z) const;
    double Depth(double x, double y, double z) const;

private:
    void Unit(double x, double y, double z, double& ux, double& uy, double& uz) const;
    const SurfacePlotSettings& s_;
    double cosZ_, sinZ_, cosX_, sinX_, scale_;
};

// The colour of a value on the colour scale: ColorLow at ColorScaleLow,
// ColorHigh at ColorScaleHigh, linear between, held at the ends.
TColor PlotColourOf(const SurfacePlotSettings& settings, double value);

class SurfacePlot3D : public QWidget {
public:
    explicit SurfacePlot3D(QWidget* parent = nullptr);

    SurfacePlotSettings Settings;

    // The data matrix: columns along the plot's x axis, rows along its y axis.
    void SetMatrixSize(int columns, int rows);
    void SetElement(int column, int row, double value);   // from 0
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    double Element(int column, int row) const;

    // A cell (column, row from 0) about to be drawn: true suppresses it.
    std::function<bool(int column, int row)> OnBeforeRenderPolygon;
    // After the data are drawn, on the picture's painter.
    std::function<void(QPainter& painter)> OnDataRendered;
    std::function<void()> OnMouseMoveOverPlot;

    // Back to the initial view: the centre of the control, stretches 1, the
    // angles 66 and 135, magnification 1.
    void Reset();
    // While suspended, changes do not repaint.
    void SuspendRedraw(bool suspend);
    void Redraw();
    // The current view as a picture of the control's size.
    QImage RenderToImage() const;
    // Draws the current view onto an image of any size (the centre is the settings').
    void Render(QImage& image) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int columns_ = 0, rows_ = 0;
    std::vector<double> data_;
    bool suspended_ = false;
    bool dragging_ = false;
    QPoint last_;
};

}  // namespace kv
