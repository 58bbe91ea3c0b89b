// The perspective projection shared by all 3D renderers, and the two plain
// line renderers: DrawSegmentLines (wire frames, axes, frames, the filled and
// labelled scale frame of frame style 3) and DrawThickSegments (two-pixel
// edges of the regular solids).
#pragma once
#include <QRect>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gfx/Color.h"
#include "view3d/engine/Segment3D.h"

namespace kv {

class Bitmap;
class Canvas;

// A segment is drawn only when D + z exceeds the near limit at both ends.
inline constexpr long double kNearLimitLines = 240;   // general line pass
inline constexpr long double kNearLimitFrame = 160;   // scale frame, thick edges, objects and points

struct ProjectedPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

// The pixel of the engine point: x * D / (D + z) and -y * D / (D + z), each
// rounded halves to even, plus the projection centre; D = ViewDistance.
// Throws OverflowError when a pixel lies outside the 32-bit range.
ProjectedPoint ProjectPoint(double X, double Y, double Z);
// Whether D + z > NearLimit at both end points.
bool SegmentInFront(const TSegment3D& Segment, long double NearLimit);
// Projects both ends and stores them in the screen fields; throws as ProjectPoint.
void ProjectSegment(TSegment3D& Segment);

// Orientation test of the fill painters: a face is drawn when the 2D cross
// product of three of its projected corners has the sign stored with it
// (Sign > 0: positive, else negative). Faces are not sorted by depth.
bool FaceTowardsViewer(ProjectedPoint A, ProjectedPoint B, ProjectedPoint C, int Sign);

// The scale label of a scale-frame element with the label value R (fixed,
// two decimals), or the empty text for an element without one.
QString ScaleFrameLabelText(std::size_t Element, long double R);

// A scale label as the scale frame writes it: its text, and its box, whose
// top left corner is where the text goes and whose size is the text's extent
// in the canvas's font.
struct ScaleLabel {
    std::size_t Element = 0;
    QString Text;
    QRect Box;
};
// The labels the scale frame writes for its elements' stored screen
// positions, with the label value AxisLabelRange.
std::vector<ScaleLabel> ScaleFrameLabels(Canvas& canvas, SegmentSpan segments);
// The last grid line of the scale frame; its three faces' outlines follow.
inline constexpr std::size_t kScaleFrameGridLast = 122;
// Projects, stores and draws the scale frame's grid lines in front of the
// frame's near limit, then, where the scale is shown, writes the labels
// beside their ends (the brush clear for them, solid again afterwards).
void DrawScaleFrameGridAndLabels(Canvas& canvas, SegmentSpan segments);

// Draws elements 0..size-2 on the bitmap in Color; in scale-frame mode
// (Graph3DFrameStyle 3 with Graph3DFramePass set) the filled, labelled frame
// instead. Ends with DrawSceneLegend unless the scale-frame mode ran.
void DrawSegmentLines(Bitmap& Bitmap, TColor Color, SegmentSpan Segments);
// Draws elements 0..size-2 with a two-pixel pen; no legend.
void DrawThickSegments(Bitmap& Bitmap, TColor Color, SegmentSpan Segments);

}  // namespace kv
