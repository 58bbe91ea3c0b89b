/*
 * Paints a polygon and its image under the chosen motion, together with auxiliary lines, marks,
 * labels and a list of coordinates. PaintPlaneMotions reads the shared topic points, splits them
 * into the defining points in front and the vertices behind, and has MotionImages map the
 * vertices. The helpers draw in graph units through Pixel and change the pen and brush of one
 * canvas, so a later step may inherit what an earlier one left. Labels and result texts are put
 * together without a canvas, from the same two lists of points.
 */
#include "topics/geometry/graph-topics/PlaneMotionsFigure.h"

#include <QPoint>
#include <cmath>

#include "core/formula/FormulaEngine.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/MouseState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"
#include "topics/graph-topic-frame/FigureTexts.h"

namespace kv {

namespace {

// The record whose second colour draws the auxiliary lines.
constexpr std::size_t kAuxiliaryStyleRecord = 22;
// Entries of FillColours, one for the polygon as given and one for its image.
constexpr std::size_t kOriginalFill = 19, kImageFill = 24;

QPoint Pixel(MotionPoint p) { return {FigurePixelX(p.x), FigurePixelY(p.y)}; }

QString Coordinates(MotionPoint p) {
    return FixedText(p.x, 12, 3) + QStringLiteral(" / ") + FixedText(p.y, 12, 3);
}

QString Named(const QString& name, MotionPoint p) { return name + QStringLiteral(" (") + Coordinates(p) + u')'; }

// Fills with the given entry of FillColours or draws the border alone. The brush is left clear, so
// that shapes drawn afterwards are not filled by accident.
void Polygon(Canvas& c, const std::vector<MotionPoint>& corners, bool fill, std::size_t fillEntry) {
    if (corners.empty()) return;
    std::vector<QPoint> pixels;
    for (const MotionPoint& p : corners) pixels.push_back(Pixel(p));
    if (fill) {
        c.Brush.SetStyle(BrushStyle::Solid);
        c.Brush.SetColor(static_cast<TColor>(FillColours[fillEntry]));
    } else {
        c.Brush.SetStyle(BrushStyle::Clear);
    }
    c.Polygon(pixels);
    c.Brush.SetStyle(BrushStyle::Clear);
}

// Retraces the polygon dash-dotted and unfilled, so its border also shows where the image's
// filling has covered it. With black false the pen keeps the colour it has on entry, which makes
// the place of the call among the other drawing steps matter.
void Outline(Canvas& c, const std::vector<MotionPoint>& corners, bool black) {
    if (black) c.Pen.Color = clBlack;
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Pen.Style = PenStyle::DashDot;
    std::vector<QPoint> pixels;
    for (const MotionPoint& p : corners) pixels.push_back(Pixel(p));
    if (!pixels.empty()) c.Polygon(pixels);
    c.Pen.Style = PenStyle::Solid;
}

void AuxiliaryPen(Canvas& c) {
    c.Pen.Color = static_cast<TColor>(GraphStyles[kAuxiliaryStyleRecord].Colors[1]);
    c.Pen.Style = PenStyle::Dash;
}

// Sets the auxiliary pen itself and returns with a solid line, but leaves the auxiliary colour in
// the pen.
void Segment(Canvas& c, MotionPoint a, MotionPoint b) {
    AuxiliaryPen(c);
    const QPoint p = Pixel(a), q = Pixel(b);
    c.MoveTo(p.x(), p.y());
    c.LineTo(q.x(), q.y());
    c.Pen.Style = PenStyle::Solid;
}

// The arc of the circle about the centre through the point, from it
// counter-clockwise to the end point; equal rays give the whole circle.
void CircleArc(Canvas& c, MotionPoint centre, MotionPoint from, MotionPoint to) {
    AuxiliaryPen(c);
    const long double r = std::hypot(from.x - centre.x, from.y - centre.y);
    // The radius is measured in graph units and divided by the units per pixel of each axis, so
    // unequal scales turn the circle into an ellipse. With r = 5 and scales of 0.02 and 0.05 the
    // half axes are 250 and 100 pixels.
    const long double rx = r / ViewScaleX, ry = r / ViewScaleY;
    const int cx = FigurePixelX(centre.x), cy = FigurePixelY(centre.y);
    const QPoint p = Pixel(from), q = Pixel(to);
    c.Arc(GuardedPixel(cx + rx), GuardedPixel(cy - ry), GuardedPixel(cx - rx), GuardedPixel(cy + ry), p.x(), p.y(),
          q.x(), q.y());
    c.Pen.Style = PenStyle::Solid;
}

// A filled disc in a box of 8 by 8 pixels around the point, with a black rim. The pen stays black
// afterwards.
void Mark(Canvas& c, MotionPoint p, TColor colour) {
    const QPoint at = Pixel(p);
    c.Pen.Color = clBlack;
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(colour);
    c.Ellipse(at.x() + 4, at.y() + 4, at.x() - 4, at.y() - 4);
    c.Brush.SetStyle(BrushStyle::Clear);
}

// The line is passed on as slope and intercept: through (2, 3) with slope 2 the intercept is 3 - 2
// * 2 = -1. Points with equal x get the slope 10000 from MotionSlope, so a vertical line is drawn
// as a very steep one through a.
void Line(Canvas& c, MotionPoint a, MotionPoint b) {
    const long double m = MotionSlope(a, b);
    DrawClippedLine(c, clBlack, 0, 1, m, a.y - m * a.x, a.x, a.y);
}

}  // namespace

// The topic points count from 1 and the list from 0, so point k stands at index k - 1. The second
// bound keeps the loop within the topic's point rows if PointCount is larger.
std::vector<MotionPoint> MotionTopicPoints() {
    std::vector<MotionPoint> points;
    for (int k = 1; k <= PointCount && k <= kTopicPointCount; ++k) points.push_back({PointX[k], PointY[k]});
    return points;
}

std::vector<MotionPoint> MotionImages(PlaneMotion motion, const MotionParameters& p,
                                      const std::vector<MotionPoint>& points) {
    // The number of defining points is also the index of the first vertex: a rotation with 5
    // points has its centre at index 0 and maps indexes 1 to 4.
    const std::size_t s = static_cast<std::size_t>(MotionReferenceCount(motion));
    // The translation with stretching stretches from its first vertex.
    const std::size_t refs = std::max<std::size_t>(s, 1);
    // Cut at the length of the list, so that too few points give a shorter list of defining points
    // and no read past the end.
    const std::vector<MotionPoint> defining(points.begin(), points.begin() + std::min(refs, points.size()));
    std::vector<MotionPoint> images;
    for (std::size_t i = s; i < points.size(); ++i) images.push_back(MotionImage(motion, defining, p, points[i]));
    // The two translations also leave their vertical shift in the shared WorkVectorY, so calling
    // this function changes state beyond its result.
    if (motion == PlaneMotion::Translation || motion == PlaneMotion::TranslationStretching) WorkVectorY = p.dy;
    return images;
}

// Vertices are named P1 to Pn and their images go on from Pn+1: a rotation of 4 vertices gives RP,
// P1 to P4, then P5 to P8, so the image of Pj is Pj+n. PaintPlaneMotions finds the point of a
// label by its index and relies on this order, points first and images after them.
std::vector<FigureLabel> MotionPointLabels(PlaneMotion motion, const std::vector<MotionPoint>& points,
                                           const std::vector<MotionPoint>& images, bool coordinates) {
    const int s = MotionReferenceCount(motion);
    const int n = static_cast<int>(images.size());
    std::vector<FigureLabel> labels;
    const auto add = [&](MotionPoint p, const QString& name) {
        labels.push_back({p.x, p.y, 15, -5, coordinates ? Named(name, p) : name});
    };
    for (int k = 1; k <= static_cast<int>(points.size()); ++k)
        add(points[static_cast<std::size_t>(k - 1)],
            k <= s ? MotionReferenceLabel(motion, k) : QStringLiteral("P") + IntToStr(k - s));
    for (int j = 0; j < n; ++j) add(images[static_cast<std::size_t>(j)], QStringLiteral("P") + IntToStr(n + j + 1));
    return labels;
}

std::vector<FigureText> MotionResultTexts(PlaneMotion motion, const std::vector<MotionPoint>& points,
                                          const std::vector<MotionPoint>& images) {
    const int s = MotionReferenceCount(motion);
    const int n = static_cast<int>(images.size());
    // Without defining points the rows begin right below "Points:".
    const int c = s == 0 ? 25 : 45;
    // Rows are 15 pixels apart, with a gap before the vertices if there are defining points and an
    // empty row before the images. For a rotation of 4 vertices the centre stands at y = 40, the
    // vertices at 75 to 120 and the images from 15 * (4 + 1 + 1 + 1) + 45 = 150.
    std::vector<FigureText> texts = {{20, 20, QStringLiteral("Points:")}};
    for (int k = 1; k <= static_cast<int>(points.size()); ++k) {
        const MotionPoint p = points[static_cast<std::size_t>(k - 1)];
        if (k <= s)
            texts.push_back({20, 40 + 15 * (k - 1), Named(MotionReferenceLabel(motion, k), p)});
        else
            texts.push_back({20, 15 * k + c, Named(QStringLiteral("P") + IntToStr(k - s), p)});
    }
    for (int j = 1; j <= n; ++j)
        texts.push_back({20, 15 * (n + j + s + 1) + c,
                         Named(QStringLiteral("P") + IntToStr(n + j), images[static_cast<std::size_t>(j - 1)])});
    return texts;
}

bool PaintPlaneMotions(Canvas& c, const PlaneMotionsSettings& o) {
    const PlaneMotion motion = o.motion;
    const std::vector<MotionPoint> points = MotionTopicPoints();
    // Limited to the points present, so that the vertices are a valid, possibly empty, rest of the
    // list.
    const std::size_t s = std::min(points.size(), static_cast<std::size_t>(MotionReferenceCount(motion)));
    const std::vector<MotionPoint> vertices(points.begin() + static_cast<std::ptrdiff_t>(s), points.end());
    const MotionParameters p = MotionParametersOf(motion, o.positions);

    Polygon(c, vertices, o.fill, kOriginalFill);
    // Both lines are drawn before the test, so they remain visible when it ends the painting. The
    // test has to come before MotionImages, because the mapping divides by the difference of the
    // two slopes. On this return the pickers, marks and texts are not updated.
    if (motion == PlaneMotion::ParallelStretching && s == 4) {
        Line(c, points[0], points[1]);
        Line(c, points[2], points[3]);
        c.Pen.Style = PenStyle::Solid;
        if (MotionLinesParallel(MotionSlope(points[0], points[1]), MotionSlope(points[2], points[3]))) return false;
    }
    const std::vector<MotionPoint> images = MotionImages(motion, p, points);
    Polygon(c, images, o.fill, kImageFill);
    if (motion == PlaneMotion::LineReflection && s == 2) Line(c, points[0], points[1]);

    // Runs before or after the outline, depending on the motion, and joins vertex i to image i.
    const auto auxiliary = [&] {
        if (!o.auxiliary) return;
        const MotionPoint centre = s > 0 ? points[0] : MotionPoint{};
        const std::vector<MotionPoint> again = MotionImages(motion, p, points);
        for (std::size_t i = 0; i < vertices.size() && i < again.size(); ++i) {
            const MotionPoint v = vertices[i], w = again[i];
            switch (motion) {
                case PlaneMotion::Rotation:
                    // An arc between equal rays would be a whole circle, so a rotation by 0
                    // degrees draws none. A rotation by 360 degrees does show the full circle.
                    if (p.phi != 0) CircleArc(c, centre, v, w);
                    break;
                case PlaneMotion::Similarity: {
                    // The way to the image in its two steps: an arc to the turned vertex r, then a
                    // segment along the ray to the stretched point w.
                    const MotionPoint r = RotatedPoint(centre, p.phi, v);
                    CircleArc(c, centre, v, r);
                    if (p.phi != 0) Segment(c, r, w);
                    break;
                }
                case PlaneMotion::CentralStretching:
                    // From a factor of 1 upwards the vertex lies on the segment from the centre to
                    // its image. Below 1 the image falls short of the vertex or on the other side
                    // of the centre, so the part between them is drawn as well.
                    Segment(c, centre, w);
                    if (p.k < 1) Segment(c, v, w);
                    break;
                default: Segment(c, v, w); break;
            }
        }
    };
    // The outline pen is black first where the auxiliary lines come before it.
    switch (motion) {
        case PlaneMotion::ParallelStretching:
            Outline(c, vertices, true);
            auxiliary();
            break;
        // The auxiliary lines change the pen colour, so the outline after them asks for black
        // explicitly.
        case PlaneMotion::Similarity:
        case PlaneMotion::PointReflection:
        case PlaneMotion::LineReflection:
            auxiliary();
            Outline(c, vertices, true);
            break;
        // Here the outline takes the current pen colour and therefore must come before the
        // auxiliary lines, which would otherwise lend it theirs.
        default:
            Outline(c, vertices, false);
            auxiliary();
            break;
    }
    // The centre or the mirror line's points, marked whether or not the
    // points are shown.
    const bool marked = motion != PlaneMotion::ParallelStretching && s > 0;
    if (marked)
        for (std::size_t k = 0; k < s; ++k) Mark(c, points[k], clRed);

    if (o.points) {
        const std::vector<FigureLabel> labels = MotionPointLabels(motion, points, images, o.coordinates);
        // Labels are drawn one at a time, each followed by its mark. Indexes past the points
        // belong to the images: with 5 points, label 6 goes with images[1].
        for (std::size_t k = 0; k < labels.size(); ++k) {
            DrawFigureLabels(c, std::span<const FigureLabel>(&labels[k], 1));
            const MotionPoint at = k < points.size() ? points[k] : images[k - points.size()];
            Mark(c, at, k < s ? clRed : clGreen);
        }
    }

    // Where the points are drawn, so that the mouse finds them there.
    for (int k = 1; k <= PointCount && k <= kTopicPointCount; ++k)
        PointPickers[static_cast<std::size_t>(k)] = {FigurePixelX(PointX[k]), FigurePixelY(PointY[k])};
    if (GraphShowText) DrawFigureTexts(c, MotionResultTexts(motion, points, images));
    // Leaves a black pen and a clear brush for whatever is drawn next.
    c.Pen.Color = clBlack;
    c.Brush.SetStyle(BrushStyle::Clear);
    return true;
}

}  // namespace kv
