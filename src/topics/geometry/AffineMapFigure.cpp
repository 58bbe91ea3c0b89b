/*
 * Paints a polygon with its image under one map, or a start polygon with the images of successive
 * steps, onto the graph canvas. PaintAffineMapPoints limits the settings and starts the painter,
 * which picks one of four routines by the single-map and fill settings. Coordinates come from the
 * shared figure arrays and pass through the view mapping to pixels. The helpers leave pen, brush
 * and font changed on the canvas, so the order of calls inside the loops decides how each line and
 * letter looks.
 */
#include "topics/geometry/AffineMapFigure.h"

#include <QPoint>
#include <algorithm>
#include <array>
#include <span>

#include "core/settings/GraphStyles.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"
#include "topics/geometry/AffineMapMath.h"

namespace kv {

namespace {

constexpr TColor kMaroon = 0x000080;
constexpr TColor kRed = 0x0000FF;

// One figure: n points given by two arrays.
struct Figure {
    // References to the shared arrays, so making a Figure copies no coordinates and painting reads
    // their current contents.
    const AffinePointArray& x;
    const AffinePointArray& y;
};

class AffinePainter {
public:
    AffinePainter(Canvas& canvas, const AffineFigureSettings& s) : c_(canvas), s_(s), n_(s.Points) {}

    void Run() {
        // Must be set before the first point is mapped, since PixelY adds this shared offset to
        // every y.
        GraphTopOffset = LinearScaling ? 5 : 4;
        if (s_.SingleMap) s_.Fill ? SingleFilled() : SingleOutlined();
        else s_.Fill ? ChainFilled() : ChainOutlined();
    }

private:
    // The scale is world units per pixel: with ViewScaleX 0.02 and ViewOriginX 300, x = 2 lands at
    // 2 / 0.02 + 300 = 400.
    long double PixelX(double x) const { return x / ViewScaleX + ViewOriginX; }
    // Pixel rows grow downwards while y grows upwards, hence the subtraction. With origin 200,
    // scale 0.02 and offset 4, y = 2 lands at 200 - 100 + 4 = 104.
    long double PixelY(double y) const { return ViewOriginY - y / ViewScaleY + GraphTopOffset; }
    QPoint Pixel(const Figure& f, int i) const {
        // Point numbers are 1-based throughout the painter and are shifted to array indices here.
        const std::size_t k = static_cast<std::size_t>(i - 1);
        return {GuardedPixel(PixelX(f.x[k])), GuardedPixel(PixelY(f.y[k]))};
    }

    // Sets colour, style and width together but not the pen mode, which stays as the previous step
    // left it.
    void Slot(int s) {
        const TopicGraphStyle& style = GraphStyles[kStyleAffineMaps];
        const std::size_t k = static_cast<std::size_t>(s);
        SetCanvasPen(c_, style.Colors[k], style.Styles[k], style.Bold[k] ? 2 : 1);
    }

    void Polygon(const Figure& f, TColor fill) {
        c_.Brush.SetStyle(BrushStyle::Solid);
        c_.Pen.Mode = PenMode::Copy;
        c_.Brush.SetColor(fill);
        // The buffer has room for kAffinePoints points and only the first n_ are handed on, so
        // this relies on the clamp in PaintAffineMapPoints. The brush stays solid afterwards;
        // callers set it to Clear before they write labels.
        std::array<QPoint, kAffinePoints> points{};
        for (int i = 1; i <= n_; ++i) points[static_cast<std::size_t>(i - 1)] = Pixel(f, i);
        c_.Polygon(std::span<const QPoint>(points.data(), static_cast<std::size_t>(n_)));
    }

    // Edge i (the last one closes the figure) and, with the labels, the
    // hollow circle at its end.
    void Edge(const Figure& f, int i) {
        // With four points, edge 4 runs from point 4 back to point 1.
        const int next = i == n_ ? 1 : i + 1;
        const QPoint a = Pixel(f, i), b = Pixel(f, next);
        c_.MoveTo(a.x(), a.y());
        c_.LineTo(b.x(), b.y());
        if (s_.Labels) {
            // The brush style is put back so that drawing the circle does not alter what the
            // caller does next.
            const BrushStyle kept = c_.Brush.Style();
            c_.Brush.SetStyle(BrushStyle::Clear);
            c_.Ellipse(b.x() - 3, b.y() - 3, b.x() + 3, b.y() + 3);
            c_.Brush.SetStyle(kept);
        }
    }

    // The label's top left corner lies on the point.
    void Label(const Figure& f, int i, const QString& text, TColor colour) {
        if (!s_.Labels) return;
        const QPoint p = Pixel(f, i);
        c_.Brush.SetStyle(BrushStyle::Clear);
        c_.Font.Style = fsBold;
        c_.Font.Color = colour;
        c_.TextOut(p.x(), p.y(), text);
    }

    // A black label of the origin or start figure. Where the figure is
    // filled the letter may stand on a fill as dark as itself: it is then
    // ringed in the background colour, so it stands out from any fill.
    void OriginLabel(const Figure& f, int i) {
        if (!s_.Labels) return;
        const QString text = AffinePointLetter(i);
        const QPoint p = Pixel(f, i);
        c_.Brush.SetStyle(BrushStyle::Clear);
        c_.Font.Style = fsBold;
        if (s_.Fill) {
            c_.Font.Color = GraphMainColor;
            // The eight shifted copies come first and the black letter last, otherwise the ring
            // would cover the letter.
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (dx != 0 || dy != 0) c_.TextOut(p.x() + dx, p.y() + dy, text);
        }
        c_.Font.Color = clBlack;
        c_.TextOut(p.x(), p.y(), text);
    }

    // From the image point to the point it came from.
    void Auxiliary(const Figure& image, const Figure& source, int i, int slot, PenMode mode) {
        // Even with auxiliary lines switched off, this moves the pen position and leaves the pen
        // of the slot and the given mode behind. Callers therefore follow it with SolidCopy or set
        // the pen themselves.
        const QPoint from = Pixel(image, i), to = Pixel(source, i);
        c_.MoveTo(from.x(), from.y());
        Slot(slot);
        c_.Pen.Mode = mode;
        if (s_.AuxiliaryLines) c_.LineTo(to.x(), to.y());
    }

    // Resets style and mode only; colour and width are still those of the last slot, which is why
    // some callers set them next.
    void SolidCopy() {
        c_.Pen.Style = PenStyle::Solid;
        c_.Pen.Mode = PenMode::Copy;
    }

    void SingleFilled() {
        const Figure p{AffineFigureX, AffineFigureY}, q{AffineImageX, AffineImageY};
        // Both fills come before any line or letter, which they would otherwise cover. The image
        // is painted second and hides the origin figure where the two overlap.
        Polygon(p, FillColours[6]);
        Polygon(q, FillColours[7]);
        for (int i = 1; i <= n_; ++i) {
            c_.Brush.SetStyle(BrushStyle::Clear);
            OriginLabel(p, i);
            Auxiliary(q, p, i, 1, PenMode::Copy);
            SolidCopy();
            Label(q, i, ImagePointLetter(i), kRed);
        }
        if (!s_.Contours) return;
        for (int i = 1; i <= n_; ++i) {
            // The pen is set anew in every round because the round before ended with the solid pen
            // of the image. The origin's contour is dashed, the image's solid.
            c_.Pen.Width = 1;
            c_.Pen.Style = PenStyle::Dash;
            c_.Pen.Color = clBlack;
            Edge(p, i);
            OriginLabel(p, i);
            Auxiliary(q, p, i, 1, PenMode::Copy);
            SolidCopy();
            c_.Pen.Width = 1;
            Label(q, i, ImagePointLetter(i), kRed);
            c_.Pen.Color = clBlack;
            Edge(q, i);
        }
    }

    void SingleOutlined() {
        const Figure p{AffineFigureX, AffineFigureY}, q{AffineImageX, AffineImageY};
        c_.Brush.SetStyle(BrushStyle::Clear);
        for (int i = 1; i <= n_; ++i) {
            Slot(0);
            Edge(p, i);
            OriginLabel(p, i);
            Auxiliary(q, p, i, 1, PenMode::Mask);
            SolidCopy();
            Label(q, i, ImagePointLetter(i), kRed);
            // Auxiliary has left the pen of slot 1 behind, so the image's own slot must be chosen
            // before its edge is drawn.
            Slot(2);
            Edge(q, i);
        }
    }

    static Figure Step(int k) {
        const std::size_t r = static_cast<std::size_t>(k - 1);
        return {AffineStepImageX[r], AffineStepImageY[r]};
    }
    static Figure Start() { return {AffineStartFigureX, AffineStartFigureY}; }
    // The figure that step k was applied to: the start figure for k = 1, the image of step 2 for k
    // = 3. Auxiliary lines thus run back one step at a time.
    static Figure Before(int k) { return k == 1 ? Start() : Step(k - 1); }

    void ChainFilled() {
        // The start figure is painted within step 1, so with no steps nothing is drawn at all.
        const int m = s_.Steps;
        for (int k = 1; k <= m; ++k) {
            const Figure ck = Step(k);
            if (k == 1) {
                Polygon(Start(), FillColours[8]);
                Polygon(ck, FillColours[9]);
                c_.Brush.SetStyle(BrushStyle::Clear);
            } else {
                // Step 3 takes fill colour 11. Each step is finished with its labels and edges
                // before the next fill, so a later image may cover parts of an earlier one.
                Polygon(ck, FillColours[static_cast<std::size_t>(8 + k)]);
            }
            for (int i = 1; i <= n_; ++i) {
                c_.Brush.SetStyle(BrushStyle::Clear);
                if (k == 1) OriginLabel(Start(), i);
                Auxiliary(ck, Before(k), i, 4, PenMode::Copy);
                SolidCopy();
                c_.Pen.Width = 1;
                Label(ck, i, IndexedPointName(i, k), kRed);
                c_.Pen.Color = k == 1 ? kMaroon : clBlack;
                Edge(ck, i);
            }
        }
        if (!s_.Contours || m == 0) return;
        // The contour pass runs after all fills, so outlines and labels hidden by later images
        // show again.
        for (int k = 1; k <= m; ++k) {
            const Figure ck = Step(k);
            for (int i = 1; i <= n_; ++i) {
                if (k == 1) {
                    c_.Pen.Style = PenStyle::Dash;
                    c_.Pen.Color = clBlack;
                    Edge(Start(), i);
                    OriginLabel(Start(), i);
                }
                Auxiliary(ck, Before(k), i, 4, PenMode::Copy);
                // Auxiliary changed style, mode and width, so all three are set again before the
                // dashed edge; the colour follows after the label.
                c_.Pen.Style = PenStyle::Dash;
                c_.Pen.Mode = PenMode::Copy;
                c_.Pen.Width = 1;
                Label(ck, i, IndexedPointName(i, k), kRed);
                c_.Pen.Color = clBlack;
                Edge(ck, i);
            }
        }
    }

    void ChainOutlined() {
        c_.Brush.SetStyle(BrushStyle::Clear);
        for (int k = 1; k <= s_.Steps; ++k) {
            const Figure ck = Step(k);
            for (int i = 1; i <= n_; ++i) {
                if (k == 1) {
                    Slot(3);
                    Edge(Start(), i);
                    OriginLabel(Start(), i);
                }
                Auxiliary(ck, Before(k), i, 4, PenMode::Mask);
                SolidCopy();
                Label(ck, i, IndexedPointName(i, k), kRed);
                // Slot 4 belongs to the auxiliary lines, so the images start at slot 5 and step 10
                // uses slot 14.
                Slot(4 + k);
                Edge(ck, i);
            }
        }
    }

    Canvas& c_;
    const AffineFigureSettings& s_;
    int n_;
};

}  // namespace

QString ImagePointLetter(int i) { return AffinePointLetter(i) + QChar(0x00B4); }

QString IndexedPointName(int i, int k) { return AffinePointLetter(i) + IntToStr(k); }

void PaintAffineMapPoints(Canvas& canvas, const AffineFigureSettings& settings) {
    AffineFigureSettings s = settings;
    // At least one point is needed for an edge to have an end, and the upper limits keep the point
    // buffer and the step rows within bounds. The painter holds a reference to this local copy,
    // which outlives it because Run finishes within the statement.
    s.Points = std::clamp(s.Points, 1, kAffinePoints);
    s.Steps = std::clamp(s.Steps, 0, kAffineSteps);
    AffinePainter(canvas, s).Run();
}

}  // namespace kv
