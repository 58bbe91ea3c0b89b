// The painters of the objects defined by two points A and B: the arrow (one
// head at B), the double arrow (heads at both ends) and the line segment
// (a cross bar at each end), with the auxiliary figure of a transformed
// object over A and B and the labels of both points.
#include <vector>

#include "graph2d/draw/Arrows.h"
#include "graph2d/state/GraphWorkState.h"
#include "objects2d/drawing/AuxiliaryLineParts.h"
#include "objects2d/drawing/ObjectPaintFrame.h"
#include "objects2d/drawing/ObjectPainters.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/management/ConstructionOptions.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

// Heads are 15 pixels long and reach 5 pixels to either side of the shaft;
// a cross bar reaches 5 pixels to either side of its end point.
constexpr std::uint8_t kHeadWidth = 5, kHeadLength = 15;

struct TwoPointKind {
    std::uint8_t TwoHeads;    // a head at A as well
    std::uint8_t EndBars;     // cross bars in place of heads
    bool HeadsCanFill;        // HeadFilled is read
    const char* Prefix;       // label prefix
    const char* SuffixA;      // label suffixes of A and B
    const char* SuffixB;
};

constexpr TwoPointKind kArrow{0, 0, true, "AR-", "-P1", "-P2"};
constexpr TwoPointKind kDoubleArrow{1, 0, true, "DA-", "-P1", "-P2"};
constexpr TwoPointKind kSegment{0, 1, false, "S-", "-A", "-B"};

void DrawTwoPointKind(Canvas& canvas, std::vector<TPfeil>& records, std::int32_t lastIndex,
                      std::int32_t undoLastIndex, const TwoPointKind& kind) {
    for (std::int32_t i = 0; i <= lastIndex && i < static_cast<std::int32_t>(records.size()); ++i) {
        const TPfeil& r = records[static_cast<std::size_t>(i)];
        if (r.Hidden == 1) continue;
        SetObjectPenAndBrush(canvas, r.Color, r.PenStyle, r.PenWidth, r.FillColor, 0, 0);
        const std::uint8_t fill = kind.HeadsCanFill && r.HeadFilled != 0 ? 1 : 0;
        Pfeil(kind.TwoHeads, kind.EndBars, canvas, r.X1, r.X2, r.Y1, r.Y2, kHeadWidth, kHeadLength, r.FillColor,
              r.Color, r.PenWidth, fill, 1, r.PenStyle);

        const WorldPoint a{r.X1, r.Y1}, b{r.X2, r.Y2};
        // An object whose source is gone (deleted, or a damaged file) has no auxiliary figure.
        const bool parentValid = r.ParentIndex >= 0 && r.ParentIndex <= lastIndex &&
                                 r.ParentIndex < static_cast<std::int32_t>(records.size());
        if (parentValid && AuxiliaryLinesShown(r.HasAuxLines, i, undoLastIndex)) {
            const TPfeil& parent = records[static_cast<std::size_t>(r.ParentIndex)];
            const WorldPoint from[2] = {{parent.X1, parent.Y1}, {parent.X2, parent.Y2}};
            const WorldPoint to[2] = {a, b};
            const WorldPoint turned[2] = {{r.TurnedPoint1X, r.TurnedPoint1Y}, {r.TurnedPoint2X, r.TurnedPoint2Y}};
            const PointAuxiliaryLines aux = PointAuxiliaryLinesOf(r);
            DrawPointAuxiliaryLines(canvas, aux, from, to, turned, ReferencePointsOption != 0);
        }

        if (ShowObjectLabels == 0) continue;
        const QString name = QString::fromLatin1(kind.Prefix) + IntToStr(i);
        const WorldPoint points[2] = {a, b};
        const char* suffixes[2] = {kind.SuffixA, kind.SuffixB};
        for (int k = 0; k < 2; ++k) {
            const long double px = ObjectPixelX(points[k].x), py = ObjectPixelY(points[k].y);
            DrawLabelDot(canvas, px, py, ReferencePointColor);
            canvas.Font.Color = r.Color;
            QueueLabel(px, py, name + QString::fromLatin1(suffixes[k]));
        }
    }
}

}  // namespace

void DrawObjectsPFE(Canvas& canvas, const ObjectPaintBoxes&) {
    DrawTwoPointKind(canvas, ObjectsPFE, LastIndexPFE, LastIndexPFEUndo, kArrow);
}

void DrawObjectsPFD(Canvas& canvas, const ObjectPaintBoxes&) {
    DrawTwoPointKind(canvas, ObjectsPFD, LastIndexPFD, LastIndexPFDUndo, kDoubleArrow);
}

void DrawObjectsSTR(Canvas& canvas, const ObjectPaintBoxes&) {
    DrawTwoPointKind(canvas, ObjectsSTR, LastIndexSTR, LastIndexSTRUndo, kSegment);
}

}  // namespace kv
