#include "view3d/engine/Projection.h"

#include <QPoint>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "view3d/engine/SceneLegend.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"

namespace kv {

namespace {

std::int32_t ToPixel(long double v, std::int32_t centre) {
    // A pixel outside the 32-bit range (or no number at all) is a fault that
    // ends the renderer's loop.
    if (!(std::fabs(v) < 2147483647.0L)) throw OverflowError(QStringLiteral("Pixel position out of range"));
    const std::int64_t p = Round(v) + centre;
    if (p > std::numeric_limits<std::int32_t>::max() || p < std::numeric_limits<std::int32_t>::min()) {
        throw OverflowError(QStringLiteral("Pixel position out of range"));
    }
    return static_cast<std::int32_t>(p);
}

bool InFront(double z, long double nearLimit) { return static_cast<long double>(ViewDistance) + z > nearLimit; }

// Moves to the first and draws to the second stored pixel.
void DrawStored(Canvas& canvas, const TSegment3D& s) {
    MoveToClamped(canvas, s.ScreenX1, s.ScreenY1);
    LineToClamped(canvas, s.ScreenX2, s.ScreenY2);
}

// Projects, stores and draws every element 0..size-2 in front of the limit.
void DrawInFront(Canvas& canvas, SegmentSpan segments, long double nearLimit) {
    const std::size_t n = ProcessedCount(segments);
    for (std::size_t i = 0; i < n; ++i) {
        TSegment3D& s = segments[i];
        if (!SegmentInFront(s, nearLimit)) continue;
        ProjectSegment(s);
        DrawStored(canvas, s);
    }
}

// Where the label of a labelled scale-frame element is written.
QPoint ScaleLabelPosition(std::size_t i, const TSegment3D& s) {
    if (i >= 20 && i <= 39) return {s.ScreenX1 + (i == 39 ? 5 : -10), s.ScreenY1 - 18};
    if (i == 122) return {s.ScreenX1 + 10, s.ScreenY1};
    if (i >= 40) return {s.ScreenX2 + 10, s.ScreenY2};
    return {s.ScreenX2 + 10, s.ScreenY2 - 5};
}

// The filled and labelled frame of style 3. False when a fault interrupted it.
bool DrawScaleFrame(Canvas& canvas, SegmentSpan segments) {
    if (segments.size() < 129) return false;
    try {
        canvas.Brush.SetStyle(BrushStyle::Solid);
        canvas.Brush.SetColor(Graph3DFrameFillColor);
        canvas.Pen.Color = Graph3DFrameColor2;
        canvas.Font.Color = Graph3DTextColor;
        for (std::size_t first : {std::size_t{123}, std::size_t{125}, std::size_t{127}}) {
            const TSegment3D& a = segments[first];
            const TSegment3D& b = segments[first + 1];
            if (!SegmentInFront(a, kNearLimitFrame) || !SegmentInFront(b, kNearLimitFrame)) continue;
            std::array<QPoint, 4> corners;
            const ProjectedPoint p[4] = {ProjectPoint(a.X1, a.Y1, a.Z1), ProjectPoint(a.X2, a.Y2, a.Z2),
                                         ProjectPoint(b.X1, b.Y1, b.Z1), ProjectPoint(b.X2, b.Y2, b.Z2)};
            for (int c = 0; c < 4; ++c) corners[static_cast<std::size_t>(c)] = QPoint(p[c].X, p[c].Y);
            canvas.Polygon(corners);
        }
        DrawScaleFrameGridAndLabels(canvas, segments);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

QString ScaleFrameLabelText(std::size_t Element, long double R) {
    const long double step = std::fabs(R) / 5;
    auto text = [](long double v) { return FloatToStrF(v, ffFixed, 12, 2); };
    const std::size_t i = Element;
    if (i >= 20 && i <= 38 && i % 2 == 0) return text(-R + static_cast<long double>((i - 20) / 2) * step);
    if (i == 39 || i == 122) return text(std::fabs(R));
    if (i >= 40 && i <= 58 && i % 2 == 0) return text(-R + static_cast<long double>((i - 40) / 2) * step);
    if (i <= 18 && i % 2 == 0) return text(R - static_cast<long double>(i / 2) * step);
    return QString();
}

void DrawScaleFrameGridAndLabels(Canvas& canvas, SegmentSpan segments) {
    for (std::size_t i = 0; i <= kScaleFrameGridLast; ++i) {
        TSegment3D& s = segments[i];
        if (!SegmentInFront(s, kNearLimitFrame)) continue;
        ProjectSegment(s);
        DrawStored(canvas, s);
    }
    // The labels stand outside the faces, beside the lines' ends; they are
    // written once every line has its stored screen position.
    if (Graph3DShowScaling) {
        canvas.Brush.SetStyle(BrushStyle::Clear);
        for (const ScaleLabel& label : ScaleFrameLabels(canvas, segments))
            canvas.TextOut(label.Box.left(), label.Box.top(), label.Text);
        canvas.Brush.SetStyle(BrushStyle::Solid);
    }
}

std::vector<ScaleLabel> ScaleFrameLabels(Canvas& canvas, SegmentSpan segments) {
    std::vector<ScaleLabel> candidates;
    if (segments.empty()) return candidates;
    const std::size_t last = std::min<std::size_t>(122, segments.size() - 1);
    for (std::size_t i = 0; i <= last; ++i) {
        QString text = ScaleFrameLabelText(i, AxisLabelRange);
        if (text.isEmpty()) continue;
        const QRect box(ScaleLabelPosition(i, segments[i]), canvas.TextExtent(text));
        candidates.push_back({i, std::move(text), box});
    }
    // The numbers of the top row stand side by side; closer than a digit's
    // width they read as one long string. Then every second one is left out,
    // counted from the left end, so that the eleven of the row keep both
    // ends and an even step.
    std::vector<const ScaleLabel*> row;
    for (const ScaleLabel& c : candidates)
        if (c.Element >= 20 && c.Element <= 39) row.push_back(&c);
    std::sort(row.begin(), row.end(), [](const ScaleLabel* a, const ScaleLabel* b) { return a->Box.left() < b->Box.left(); });
    const int digit = canvas.TextWidth(QStringLiteral("0"));
    bool crowded = false;
    for (std::size_t k = 1; k < row.size(); ++k)
        crowded = crowded || row[k]->Box.left() - row[k - 1]->Box.right() - 1 < digit;
    if (crowded) {
        std::vector<std::size_t> dropped;
        for (std::size_t k = 1; k + 1 < row.size(); k += 2) dropped.push_back(row[k]->Element);
        std::erase_if(candidates, [&](const ScaleLabel& c) {
            return std::find(dropped.begin(), dropped.end(), c.Element) != dropped.end();
        });
    }
    // Where the perspective draws the lines of a scale closer together than
    // a text is high or wide (the depth scale on the floor, or long numbers),
    // the labels would be written over each other into an unreadable smear.
    // The ends of each scale take their places first, then the others in
    // order; a label that would touch one already placed is left out.
    constexpr std::size_t kScaleEnds[] = {20, 39, 0, 18, 40, 122};
    const auto isEnd = [&](std::size_t element) {
        return std::find(std::begin(kScaleEnds), std::end(kScaleEnds), element) != std::end(kScaleEnds);
    };
    std::vector<const ScaleLabel*> order;
    for (std::size_t end : kScaleEnds) {
        for (const ScaleLabel& c : candidates)
            if (c.Element == end) order.push_back(&c);
    }
    for (const ScaleLabel& c : candidates)
        if (!isEnd(c.Element)) order.push_back(&c);
    std::vector<bool> kept(candidates.size(), false);
    std::vector<QRect> placed;
    for (const ScaleLabel* c : order) {
        const QRect clearance = c->Box.adjusted(-1, -1, 1, 1);
        if (std::any_of(placed.begin(), placed.end(), [&](const QRect& r) { return r.intersects(clearance); }))
            continue;
        placed.push_back(c->Box);
        kept[static_cast<std::size_t>(c - candidates.data())] = true;
    }
    std::vector<ScaleLabel> labels;
    for (std::size_t k = 0; k < candidates.size(); ++k)
        if (kept[k]) labels.push_back(std::move(candidates[k]));
    return labels;
}

bool FaceTowardsViewer(ProjectedPoint A, ProjectedPoint B, ProjectedPoint C, int Sign) {
    const std::int64_t cross = (std::int64_t(B.X) - A.X) * (std::int64_t(C.Y) - A.Y) -
                               (std::int64_t(B.Y) - A.Y) * (std::int64_t(C.X) - A.X);
    return Sign > 0 ? cross > 0 : cross < 0;
}

ProjectedPoint ProjectPoint(double X, double Y, double Z) {
    const long double d = ViewDistance;
    const long double depth = d + Z;
    return {ToPixel(X * d / depth, ScreenCentreX), ToPixel(-Y * d / depth, ScreenCentreY)};
}

bool SegmentInFront(const TSegment3D& Segment, long double NearLimit) {
    return InFront(Segment.Z1, NearLimit) && InFront(Segment.Z2, NearLimit);
}

void ProjectSegment(TSegment3D& Segment) {
    const ProjectedPoint a = ProjectPoint(Segment.X1, Segment.Y1, Segment.Z1);
    const ProjectedPoint b = ProjectPoint(Segment.X2, Segment.Y2, Segment.Z2);
    Segment.ScreenX1 = a.X;
    Segment.ScreenY1 = a.Y;
    Segment.ScreenX2 = b.X;
    Segment.ScreenY2 = b.Y;
}

void DrawSegmentLines(Bitmap& Bitmap, TColor Color, SegmentSpan Segments) {
    Canvas& canvas = Bitmap.Canvas();
    if (Graph3DFrameStyle == 3 && Graph3DFramePass) {
        if (DrawScaleFrame(canvas, Segments)) return;
    }
    canvas.Pen.Color = Color;
    try {
        DrawInFront(canvas, Segments, kNearLimitLines);
    } catch (const std::exception&) {
        // A fault ends this array; the legend is written all the same.
    }
    DrawSceneLegend(Bitmap);
}

void DrawThickSegments(Bitmap& Bitmap, TColor Color, SegmentSpan Segments) {
    Canvas& canvas = Bitmap.Canvas();
    canvas.Pen.Color = Color;
    canvas.Pen.Width = 2;
    try {
        DrawInFront(canvas, Segments, kNearLimitFrame);
    } catch (const std::exception&) {
    }
    canvas.Pen.Width = 1;
}

}  // namespace kv
