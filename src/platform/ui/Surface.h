// A widget that holds its pixels: the client area of a form, panels and group
// boxes. Drawing goes into the image; expose events only copy it to the
// screen. A refill (after Invalidate, a show, a resize, or a child control
// shown or hidden) clears the image to the fill colour and runs OnRefill
// (the form's paint handler), then the OnPaint events of the paint boxes on
// the surface in z-order.
#pragma once
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <functional>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Color.h"

namespace kv {

class Surface : public QWidget {
    Q_OBJECT
public:
    explicit Surface(QWidget* parent = nullptr);
    // Ends every canvas still drawing on the pixels before they are freed
    // (the paint boxes on the surface are deleted only after them).
    ~Surface() override;

    // The pixels, sized to the widget; made on first use. Every canvas open
    // on them is ended first, so the reference may be read or changed.
    QImage& Image();
    // The pixels for a canvas to draw on (painters stay open).
    QImage* CanvasImage() {
        EnsureImageSize();
        return &image_;
    }
    // The canvas on all of the pixels.
    kv::Canvas& SurfaceCanvas();
    // Ends the painters of every canvas drawing on the pixels: the surface's
    // own, its paint boxes', and any other canvas set on Image().
    void EndPainters();
    TColor FillColor() const { return fill_; }
    void SetFillColor(TColor color);
    // Refill at the next paint.
    void InvalidateSurface();
    // Refill and paint now (when visible).
    void RefillNow();
    // Whether a refill is due at the next paint.
    bool RefillDue() const { return dirty_; }
    // After drawing into Image(): copy the pixels to the screen at the next paint.
    void PixelsChanged() { update(); }
    // True while a refill runs its paint handlers.
    bool Refilling() const { return refilling_; }
    // While held (holds are counted), the surface does not copy its pixels
    // to the screen: a drawing under way that has nothing to show yet is not
    // shown half done when events are pumped. What was asked for meanwhile
    // is painted once the last hold ends.
    void HoldPaints();
    void ReleasePaints();
    bool PaintsHeld() const { return held_ > 0; }

    std::function<void()> OnRefill;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Frame and caption drawn over the pixels (panels, group boxes).
    virtual void PaintDecoration(QPainter& painter);

private:
    void Refill();
    void EnsureImageSize();

    QImage image_;
    kv::Canvas canvas_;
    TColor fill_ = kFaceColor;
    bool dirty_ = true;
    bool refilling_ = false;
    int held_ = 0;
    QRegion owed_;   // asked to be painted while held
};

// The nearest surface that holds a widget's pixels (the widget itself when it
// is a surface), and the widget's origin in that surface's coordinates.
Surface* HostSurface(QWidget* widget, QPoint* origin = nullptr);

}  // namespace kv
