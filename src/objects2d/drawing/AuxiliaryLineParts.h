// What the painters of the transformed objects and of the centre lines
// share: the operation and its points as a record keeps them, and the pen
// the centre lines are drawn with.
#pragma once
#include "objects2d/drawing/ObjectPainters.h"
#include "platform/gfx/Canvas.h"

namespace kv {

// The operation and its points of a transformed object's record.
template <class R>
PointAuxiliaryLines PointAuxiliaryLinesOf(const R& r) {
    PointAuxiliaryLines aux;
    aux.TransformKind = r.TransformKind;
    aux.RotationPoint = {r.RotationPointX, r.RotationPointY};
    aux.LinePoint1 = {r.LinePoint1X, r.LinePoint1Y};
    aux.LinePoint2 = {r.LinePoint2X, r.LinePoint2Y};
    aux.StretchingPoint = {r.StretchingPointX, r.StretchingPointY};
    aux.SimilarityPoint = {r.SimilarityPointX, r.SimilarityPointY};
    return aux;
}

// While it lives, the canvas draws centre lines: dash-dotted black, one
// pixel wide, with a clear brush; then the pen and the brush come back as
// they were.
class CentreLinePen {
public:
    explicit CentreLinePen(Canvas& canvas)
        : canvas_(canvas), style_(canvas.Pen.Style), colour_(canvas.Pen.Color), width_(canvas.Pen.Width),
          brush_(canvas.Brush.Style()) {
        canvas.Pen.Style = PenStyle::DashDot;
        canvas.Pen.Color = clBlack;
        canvas.Pen.Width = 1;
        canvas.Brush.SetStyle(BrushStyle::Clear);
    }
    ~CentreLinePen() {
        canvas_.Pen.Style = style_;
        canvas_.Pen.Color = colour_;
        canvas_.Pen.Width = width_;
        canvas_.Brush.SetStyle(brush_);
    }
    CentreLinePen(const CentreLinePen&) = delete;
    CentreLinePen& operator=(const CentreLinePen&) = delete;

private:
    Canvas& canvas_;
    PenStyle style_;
    TColor colour_;
    int width_;
    BrushStyle brush_;
};

}  // namespace kv
