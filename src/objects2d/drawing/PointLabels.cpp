// Operation-point marks and the point labels of the plane construction.
#include "objects2d/drawing/PointLabels.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "objects2d/drawing/ObjectDrawing.h"
#include "objects2d/drawing/ObjectPaintFrame.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

// The transformation values that have operation points.
enum : std::uint8_t { kRotation = 2, kPointReflection = 3, kLineReflection = 4, kStretching = 5, kSimilarity = 6 };

// Marks the operation points of transformed records, then writes the queued labels onto the
// canvas. The marking pass looks up the points of each record that is not hidden, draws a small
// disc at each one and queues its text behind the labels already waiting. The queue is then merged
// by pixel, and each merged label takes the best of five places around its point. The steps share
// the canvas and the global label lists, and their order matters: marks must be queued before the
// merge, and the place search reads pixels that are already drawn.
struct OperationPoint {
    long double x, y;
    QString text;
};

// The marked operation points of one record, in the order they are labelled.
template <class R>
std::vector<OperationPoint> MarkedOperationPoints(const R& r) {
    // TransformKind alone decides which fields are read, so a mark flag set for another kind has
    // no effect. One flag covers both points of a line reflection, the only case that yields two
    // entries.
    switch (r.TransformKind) {
    case kRotation:
        if (r.MarkRotationPoint) return {{r.RotationPointX, r.RotationPointY, r.RotationPointText.Value()}};
        break;
    case kPointReflection:
        if (r.MarkReflectionPoint) return {{r.ReflectionPointX, r.ReflectionPointY, r.ReflectionPointText.Value()}};
        break;
    case kLineReflection:
        if (r.MarkLinePoints)
            return {{r.LinePoint1X, r.LinePoint1Y, r.LinePoint1Text.Value()},
                    {r.LinePoint2X, r.LinePoint2Y, r.LinePoint2Text.Value()}};
        break;
    case kStretching:
        if (r.MarkStretchingPoint) return {{r.StretchingPointX, r.StretchingPointY, r.StretchingPointText.Value()}};
        break;
    case kSimilarity:
        if (r.MarkSimilarityPoint) return {{r.SimilarityPointX, r.SimilarityPointY, r.SimilarityPointText.Value()}};
        break;
    default:
        break;
    }
    return {};
}

// Marks and queues the operation points of every visible record of a kind.
// The regular polygon's mark is a disc in the canvas's current pen filled
// black; all others are red discs outlined black.
template <class R>
void MarkOperationPoints(Canvas& canvas, const std::vector<R>& records, std::int32_t lastIndex, bool regularPolygon) {
    // Bounded by the last index and by the vector's size, so a last index of -1 draws nothing and
    // one that is too large cannot read past the end.
    for (std::int32_t i = 0; i <= lastIndex && i < static_cast<std::int32_t>(records.size()); ++i) {
        const R& r = records[static_cast<std::size_t>(i)];
        if (r.Hidden == 1) continue;
        for (const OperationPoint& p : MarkedOperationPoints(r)) {
            const long double px = ObjectPixelX(p.x), py = ObjectPixelY(p.y);
            canvas.Brush.SetStyle(BrushStyle::Solid);
            if (regularPolygon) {
                canvas.Brush.SetColor(clBlack);
            } else {
                canvas.Pen.Style = PenStyle::Solid;
                canvas.Pen.Color = clBlack;
                canvas.Brush.SetColor(clRed);
            }
            // The offsets are applied before rounding, so a centre at (100, 50) gives the corners
            // (103, 47) and (97, 53), a box 6 pixels wide.
            canvas.Ellipse(ShapePixel(px + 3), ShapePixel(py - 3), ShapePixel(px - 3), ShapePixel(py + 3));
            canvas.Brush.SetStyle(BrushStyle::Clear);
            QueueLabel(px, py, p.text);
        }
    }
}

// The order of the kinds is the order in which their texts enter the queue, and so the order in
// which texts sharing a pixel are joined.
void MarkAllOperationPoints(Canvas& canvas) {
    MarkOperationPoints(canvas, ObjectsPUF, LastIndexPUF, false);
    MarkOperationPoints(canvas, ObjectsPOL, LastIndexPOL, false);
    MarkOperationPoints(canvas, ObjectsPLY, LastIndexPLY, false);
    MarkOperationPoints(canvas, ObjectsLFO, LastIndexLFO, false);
    MarkOperationPoints(canvas, ObjectsPFO, LastIndexPFO, false);
    MarkOperationPoints(canvas, ObjectsGSE, LastIndexGSE, false);
    MarkOperationPoints(canvas, ObjectsPFE, LastIndexPFE, false);
    MarkOperationPoints(canvas, ObjectsPFD, LastIndexPFD, false);
    MarkOperationPoints(canvas, ObjectsSTR, LastIndexSTR, false);
    MarkOperationPoints(canvas, ObjectsKRB, LastIndexKRB, false);
    MarkOperationPoints(canvas, ObjectsKRA, LastIndexKRA, false);
    MarkOperationPoints(canvas, ObjectsKRS, LastIndexKRS, false);
    MarkOperationPoints(canvas, ObjectsREC, LastIndexREC, false);
    MarkOperationPoints(canvas, ObjectsDRE, LastIndexDRE, false);
    // This mark leaves the pen alone, so its outline depends on what ran before: solid black if a
    // kind above marked a point, otherwise whatever pen the canvas came with.
    MarkOperationPoints(canvas, ObjectsVIE, LastIndexVIE, true);
    MarkOperationPoints(canvas, ObjectsPKT, LastIndexPKT, false);
    MarkOperationPoints(canvas, ObjectsELL, LastIndexELL, false);
    MarkOperationPoints(canvas, ObjectsKRE, LastIndexKRE, false);
    MarkOperationPoints(canvas, ObjectsKRV, LastIndexKRV, false);
    MarkOperationPoints(canvas, ObjectsKDP, LastIndexKDP, false);
    MarkOperationPoints(canvas, ObjectsKKO, LastIndexKKO, false);
}

}  // namespace

// Entries (10, 20, A), (30, 40, B) and (10, 20, C) become A/C at (10, 20) and B at (30, 40). The
// queue itself is only read. The merged lists must be empty at the call, because positions starts
// empty and its index j is also used as the index into MergedLabelText.
void MergeQueuedLabels() {
    if (!LabelListX || !LabelListY || !LabelListText || !MergedLabelX || !MergedLabelY || !MergedLabelText) return;
    const qsizetype n = LabelListX->size();
    std::vector<std::pair<std::int64_t, std::int64_t>> positions;   // of the merged entries, parsed once
    for (qsizetype i = 0; i < n; ++i) {
        const std::int64_t x = StrToInt(LabelListX->at(i)), y = StrToInt(LabelListY->at(i));
        const QString& text = LabelListText->at(i);
        bool merged = false;
        // Each position is stored once, so at most one j can match even though the loop runs on to
        // the end.
        for (std::size_t j = 0; j < positions.size(); ++j) {
            if (positions[j].first == x && positions[j].second == y) {
                (*MergedLabelText)[static_cast<qsizetype>(j)] += QLatin1Char('/') + text;
                merged = true;
            }
        }
        if (merged) continue;
        positions.emplace_back(x, y);
        MergedLabelX->append(IntToStr(x));
        MergedLabelY->append(IntToStr(y));
        MergedLabelText->append(text);
    }
}

QPoint ChooseLabelPlace(QPoint point, QSize size, const std::vector<QRect>& placed,
                        const std::function<int(const QRect&)>& ink) {
    // Clear of the point's 6-pixel disc.
    constexpr int kGap = 5;
    // A point far off the picture comes at the edge of the pixel range; its
    // label is placed about a point held as far outside, where the offsets
    // cannot overflow.
    constexpr int kFarOutside = 1 << 30;
    const int x = std::clamp(point.x(), -kFarOutside, kFarOutside);
    const int y = std::clamp(point.y(), -kFarOutside, kFarOutside);
    const int w = std::clamp(size.width(), 0, 1 << 20), h = std::clamp(size.height(), 0, 1 << 20);
    size = QSize(w, h);
    // For the point (100, 100) and a 30 by 13 text the corners are (105, 82), (105, 105), (65,
    // 82), (65, 105) and (104, 92). The last one spans the point's own row.
    const QPoint places[] = {{x + kGap, y - kGap - h}, {x + kGap, y + kGap}, {x - kGap - w, y - kGap - h},
                             {x - kGap - w, y + kGap}, {x + 4, y - 8}};
    QPoint best = places[0];
    long long bestScore = -1;
    for (const QPoint& place : places) {
        const QRect rect(place, size);
        const bool overlaps = std::any_of(placed.begin(), placed.end(), [&](const QRect& r) { return r.intersects(rect); });
        // The penalty outweighs the ink count of an ordinary label, so a place without overlap
        // wins even over dense drawing. If all five overlap, the one with the least ink is taken.
        const long long score = (overlaps ? 1'000'000'000LL : 0) + ink(rect);
        // The strict comparison keeps the earlier place on a tie, so on an empty background the
        // label goes to the upper right. A bestScore of -1 means that no place has been scored
        // yet.
        if (bestScore < 0 || score < bestScore) {
            best = place;
            bestScore = score;
        }
    }
    return best;
}

// Has to run after the rest of the construction is drawn, since lines added later would not count
// as ink and could cross the labels.
void DrawPointLabels(Canvas& canvas) {
    MarkAllOperationPoints(canvas);
    canvas.Font.Style &= static_cast<FontStyles>(~fsBold);
    MergeQueuedLabels();
    if (!MergedLabelX) return;
    // The drawn pixels under a place: everything that is not the background,
    // and every pixel off the picture.
    const TColor background = GraphMainColor;
    const auto ink = [&canvas, background](const QRect& rect) {
        int count = 0;
        // QRect's bottom and right are inclusive, hence the <= in both loops; an empty text covers
        // no pixels and scores 0.
        for (int py = rect.top(); py <= rect.bottom(); ++py)
            for (int px = rect.left(); px <= rect.right(); ++px)
                if (canvas.Pixel(px, py) != background) ++count;
        return count;
    };
    std::vector<QRect> placed;
    for (qsizetype j = 0; j < MergedLabelX->size(); ++j) {
        canvas.Brush.SetStyle(BrushStyle::Clear);
        canvas.Font.Color = clBlack;
        canvas.Font.Name = QStringLiteral("MS Sans Serif");
        canvas.Font.SetSize(8);
        // Bold has to be set before TextExtent is called, or the measured rectangle would not fit
        // the text that is written.
        canvas.Font.Style |= fsBold;
        const QString& text = MergedLabelText->at(j);
        const QPoint point(ClampPixel(StrToInt(MergedLabelX->at(j))), ClampPixel(StrToInt(MergedLabelY->at(j))));
        const QPoint place = ChooseLabelPlace(point, canvas.TextExtent(text), placed, ink);
        // Recorded so that later labels avoid this one; entries early in the merged list therefore
        // get the first choice of place.
        placed.emplace_back(place, canvas.TextExtent(text));
        canvas.TextOut(place.x(), place.y(), text);
        canvas.Font.Style &= static_cast<FontStyles>(~fsBold);
    }
}

}  // namespace kv
