/*
 * Paints the entered polygon and the images a chain of maps makes of it. PaintPolygonFigure turns
 * away a hidden or empty figure and otherwise hands it to a short-lived painter, which computes
 * the images first and then walks the chain, image t being the source of map t + 1. Positions go
 * through the graph window's world-to-pixel mapping, and the canvas pen is shared state: drawing
 * one polygon leaves the pen for the auxiliary lines of the next map. With contours on, a second
 * pass repeats auxiliary lines over the fills.
 */
#include "topics/geometry/PolygonsFigure.h"

#include <QPoint>
#include <cmath>
#include <span>

#include "core/settings/GraphStyles.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

// The legend in PolygonsGraphTopic.cpp names the same record as kRecord, so its line keys match
// the figure only while both numbers agree.
constexpr std::size_t kStyleRecord = 22;
constexpr std::size_t kFirstFill = 19;   // the polygon; 20 to 23 the images

QPoint Pixel(PolygonPoint p) { return {WorldToPlotX(p.X), WorldToPlotY(p.Y)}; }

void SlotPen(Canvas& c, int slot) {
    const TopicGraphStyle& style = GraphStyles[kStyleRecord];
    const auto s = static_cast<std::size_t>(slot);
    SetCanvasPen(c, style.Colors[s], style.Styles[s], style.Bold[s] ? 2 : 1);
}

PolygonPoint Mean(const std::vector<PolygonPoint>& v) { return MeasurePolygon(v).Mean; }

// Holds references to the canvas and the figure and copies neither, so both must outlive the
// painter. Methods that change the pen or font for a detail put it back; DrawPolygon, SetFillPens,
// SlotPen and Contour leave their pen behind on purpose or for the next step to replace.
class FigurePainter {
public:
    FigurePainter(Canvas& canvas, const PolygonFigureValues& figure) : c_(canvas), f_(figure) {}

    void Paint() {
        GraphTopOffset = LinearScaling ? 5 : 4;
        const std::vector<std::vector<PolygonPoint>> images = MapPolygonChain(f_.Maps, f_.Vertices);
        DrawPolygon(f_.Vertices, 0, clBlack);
        if (f_.Numbering && !f_.Maps.empty()) {
            const PolygonPoint m = Mean(f_.Vertices);
            // ViewScaleY is world units per pixel, so the height is a division, with 5 pixels
            // added to it. With ViewOriginY 200, a mean Y of 3 and a scale of 0.05 this gives 200
            // - 60 + 5 = 145.
            Text(WorldToPlotX(m.X), static_cast<int>(std::lround(ViewOriginY - m.Y / ViewScaleY + 5)),
                 QStringLiteral("0"), clBlack);
        }
        int lineReflections = 0;
        for (std::size_t t = 0; t < images.size(); ++t) {
            // Images and maps share the index t, so the chain must not return more images than
            // there are maps.
            const PolygonMap& map = f_.Maps[t];
            ReferencePoint(map);
            const std::vector<PolygonPoint>& source = t == 0 ? f_.Vertices : images[t - 1];
            // Line reflections have a count of their own: in a chain of translation, reflection,
            // rotation, reflection the mirror lines get the numbers 1 and 2, and the other maps
            // pass 0.
            AuxLines(map, source, images[t], map.Kind == kPolygonLineReflection ? ++lineReflections : 0);
            DrawPolygon(images[t], static_cast<int>(t) + 1, clRed);
            if (f_.Numbering) {
                const QPoint m = Pixel(Mean(images[t]));
                Text(m.x(), m.y(), QString::number(t + 1), clRed);
            }
        }
        if (!f_.Contour) return;
        // The dashed contours over the fills, and the auxiliary lines on top.
        Contour(f_.Vertices);
        for (std::size_t t = 0; t < images.size(); ++t) {
            // Contour leaves the canvas on its black contour pen, so the pen has to be set again
            // before the auxiliary lines of every map.
            SetFillPens(static_cast<int>(t) + 1);
            // Number 0 keeps MirrorLine from writing the label a second time; the first pass has
            // already drawn it.
            AuxLines(f_.Maps[t], t == 0 ? f_.Vertices : images[t - 1], images[t], 0);
            Contour(images[t]);
        }
        SetFillPens(static_cast<int>(images.size()));
    }

private:
    std::vector<QPoint> Pixels(const std::vector<PolygonPoint>& v) const {
        std::vector<QPoint> points;
        for (const PolygonPoint& p : v) points.push_back(Pixel(p));
        return points;
    }

    bool Filled() const { return f_.Fill || f_.Contour; }

    // The pen the auxiliary lines of the next map are drawn with.
    void SetFillPens(int k) {
        const TopicGraphStyle& style = GraphStyles[kStyleRecord];
        // With object colours, polygon k lends its own colour to the lines: for k = 2 that is
        // FillColours[21] when filled and the pen of slot 3 when not. Without them both branches
        // fall back on slot 1, the auxiliary line.
        if (Filled()) {
            const TColor colour = f_.ObjectColours ? FillColours[kFirstFill + static_cast<std::size_t>(k)]
                                                   : style.Colors[1];
            SetCanvasPen(c_, colour, style.Styles[1], style.Bold[1] ? 2 : 1);
        } else {
            SlotPen(c_, f_.ObjectColours ? (k == 0 ? 0 : k + 1) : 1);
        }
    }

    // Polygon k (0 the entered one): filled in its fill colour with a thin
    // black outline, or outlined in its pen; then its vertex labels.
    void DrawPolygon(const std::vector<PolygonPoint>& v, int k, TColor labelColour) {
        c_.Pen.Mode = PenMode::Copy;
        const std::vector<QPoint> points = Pixels(v);
        if (Filled()) {
            SetCanvasPen(c_, clBlack, 0, 1);
            c_.Brush.SetColor(FillColours[kFirstFill + static_cast<std::size_t>(k)]);
        } else {
            // Slot 1 belongs to the auxiliary lines, so image k sits one slot further on: image 1
            // uses slot 2 and image 4 slot 5.
            SlotPen(c_, k == 0 ? 0 : k + 1);
            c_.Brush.SetStyle(BrushStyle::Clear);
        }
        c_.Polygon(points);
        // The brush is cleared at once so that the labels and arcs that follow are not painted on
        // a filled background.
        c_.Brush.SetStyle(BrushStyle::Clear);
        if (f_.SignPoints) {
            const CanvasPen pen = c_.Pen;
            for (std::size_t i = 0; i < points.size(); ++i) {
                Dot(points[i], labelColour);
                Text(points[i].x() + 7, points[i].y() - 7, QStringLiteral("P ") + QString::number(i + 1), labelColour);
            }
            c_.Pen = pen;
        }
        // Must come last: it replaces the outline pen by the one that AuxLines of the next map
        // draws with.
        SetFillPens(k);
    }

    void Dot(QPoint p, TColor colour) {
        const CanvasPen pen = c_.Pen;
        SetCanvasPen(c_, colour, 0, 1);
        c_.Brush.SetColor(colour);
        c_.Ellipse(p.x() - 3, p.y() + 3, p.x() + 3, p.y() - 3);
        c_.Brush.SetStyle(BrushStyle::Clear);
        c_.Pen = pen;
    }

    void Text(int x, int y, const QString& text, TColor colour) {
        const CanvasFont font = c_.Font;
        c_.Font.Style = fsBold;
        c_.Font.Color = colour;
        c_.Brush.SetStyle(BrushStyle::Clear);
        c_.TextOut(x, y, text);
        c_.Font = font;
    }

    void ReferencePoint(const PolygonMap& map) {
        if (!f_.ReferencePoints) return;
        const char* label = nullptr;
        // Point reflection keeps its fixed point in Centre, the other labelled kinds in Point.
        // Translations, line reflections and shearings have no such point and leave through the
        // default branch.
        PolygonPoint at = map.Point;
        switch (map.Kind) {
        case kPolygonPointReflection: label = "IP"; at = map.Centre; break;
        case kPolygonStretching: label = "S"; break;
        case kPolygonRotation: label = "D"; break;
        case kPolygonSimilarity: label = "DS"; break;
        default: return;
        }
        const QPoint p = Pixel(at);
        Dot(p, clBlack);
        Text(p.x() + 7, p.y() - 7, QString::fromLatin1(label), clBlack);
    }

    void Line(PolygonPoint from, PolygonPoint to) {
        const QPoint a = Pixel(from), b = Pixel(to);
        c_.MoveTo(a.x(), a.y());
        // The switch is tested here and not in AuxLines, so without auxiliary lines the drawing
        // position still moves but no stroke is made.
        if (f_.AuxLines) c_.LineTo(b.x(), b.y());
    }

    // The arc about the centre from the vertex to its turned image,
    // counterclockwise on the screen.
    void Arc(const PolygonMap& map, PolygonPoint v, PolygonPoint turned) {
        if (!f_.AuxLines) return;
        const double r = std::hypot(v.X - map.Point.X, v.Y - map.Point.Y);
        const QPoint centre = Pixel(map.Point);
        // A circle in world units becomes an ellipse when the axes are scaled differently: r = 5
        // with scales 0.05 and 0.1 gives rx = 100 and ry = 50 pixels.
        const int rx = static_cast<int>(std::lround(r / ViewScaleX)), ry = static_cast<int>(std::lround(r / ViewScaleY));
        QPoint from = Pixel(v), to = Pixel(turned);
        // The arc is drawn counterclockwise from its first point to its second. A turn by -90
        // degrees is the same arc run from the image back to the vertex, so the ends change
        // places.
        if (map.Angle < 0) std::swap(from, to);
        c_.Arc(centre.x() + rx, centre.y() - ry, centre.x() - rx, centre.y() + ry, from.x(), from.y(), to.x(), to.y());
    }

    void MirrorLine(const PolygonMap& map, int number) {
        if (!f_.AuxLines) return;
        const CanvasPen pen = c_.Pen;
        const CanvasFont font = c_.Font;
        SetCanvasPen(c_, clNavy, 0, 1);
        c_.Font.Color = clNavy;
        const PolygonPoint p1 = map.Point, p2 = map.Point2;
        QPoint label;
        // A horizontal line is drawn from the left to the right edge of the view. It needs its own
        // branch because xAt divides by the difference of the Y values; two coinciding points end
        // up here too.
        if (p1.Y == p2.Y) {
            const QPoint a = Pixel({ViewXMin, p1.Y}), b = Pixel({ViewXMax, p1.Y});
            c_.MoveTo(a.x(), a.y());
            c_.LineTo(b.x(), b.y());
            label = {b.x() - 20, b.y() + 5};
        } else {
            const auto xAt = [&](double y) { return p1.X + (y - p1.Y) * (p2.X - p1.X) / (p2.Y - p1.Y); };
            const auto yAt = [&](double x) { return p1.Y + (x - p1.X) * (p2.Y - p1.Y) / (p2.X - p1.X); };
            const double xt = xAt(ViewYMax), xb = xAt(ViewYMin);
            const QPoint a = Pixel({xt, ViewYMax}), b = Pixel({xb, ViewYMin});
            c_.MoveTo(a.x(), a.y());
            c_.LineTo(b.x(), b.y());
            // The label goes where the line leaves the view at the top, or else at the side edge
            // it crosses. For P1(0/0), P2(2/1) and ViewYMax 10, xt is 20; with ViewXMax 15 the
            // label moves to the right edge at height yAt(15) = 7.5.
            if (xt > ViewXMin && xt <= ViewXMax) label = {a.x() + 10, a.y()};
            else if (xt > ViewXMax) label = {WorldToPlotX(ViewXMax) - 20, WorldToPlotY(yAt(ViewXMax)) + 5};
            else label = {WorldToPlotX(ViewXMin) + 10, WorldToPlotY(yAt(ViewXMin)) + 5};
        }
        if (number > 0) {
            c_.Brush.SetStyle(BrushStyle::Clear);
            c_.TextOut(label.x(), label.y(), QStringLiteral("s ") + QString::number(number));
        }
        c_.Pen = pen;
        c_.Font = font;
    }

    void AuxLines(const PolygonMap& map, const std::vector<PolygonPoint>& source,
                  const std::vector<PolygonPoint>& image, int mirrorNumber) {
        c_.Brush.SetStyle(BrushStyle::Clear);
        c_.Pen.Mode = PenMode::Copy;
        if (map.Kind == kPolygonLineReflection) MirrorLine(map, mirrorNumber);
        for (std::size_t i = 0; i < source.size() && i < image.size(); ++i) {
            switch (map.Kind) {
            // The line from the centre runs to the farther of the two points and so passes through
            // the nearer one: with factor 0.5 that is the source vertex, with 1.5 the image.
            case kPolygonStretching: Line(map.Point, map.Factor < 1 ? source[i] : image[i]); break;
            case kPolygonRotation: Arc(map, source[i], image[i]); break;
            case kPolygonSimilarity: {
                // A similarity is shown in two steps, the turn as an arc to an intermediate point
                // and then the stretching as a line from there to the image.
                const PolygonPoint turned = RotatePolygonPoint(map, source[i]);
                Arc(map, source[i], turned);
                Line(turned, image[i]);
                break;
            }
            default: Line(source[i], image[i]); break;
            }
        }
    }

    void Contour(const std::vector<PolygonPoint>& v) {
        std::vector<QPoint> points = Pixels(v);
        if (points.empty()) return;
        // Polyline does not close itself, so the first point is repeated at the end. The check
        // above is needed because front() of an empty vector is undefined.
        points.push_back(points.front());
        SetCanvasPen(c_, clBlack, 1, 1);
        c_.Polyline(points);
    }

    Canvas& c_;
    const PolygonFigureValues& f_;
};

}  // namespace

void PaintPolygonFigure(Canvas& canvas, const PolygonFigureValues& figure) {
    if (!figure.Shown || figure.Vertices.empty()) return;
    FigurePainter(canvas, figure).Paint();
}

}  // namespace kv
