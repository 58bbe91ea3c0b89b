// Two renderers that draw more than plain lines: the spatial construction's
// scene, where every segment carries its own style record (a point, a styled
// line or a text), and the point markers of the line, plane, sphere and
// self-built point scenes.
#pragma once
#include <QStringList>
#include <cstdint>
#include <vector>

#include "platform/gfx/Color.h"
#include "view3d/engine/RecordText.h"
#include "view3d/engine/Segment3D.h"

namespace kv {

class Bitmap;

#pragma pack(push, 1)
struct TObjectSegmentStyle {
    std::int32_t Color;          // line, point outline or text colour
    std::uint8_t Kind;           // 0 point, 1 line, 2 text
    RecordText<100> Text;        // the text of a text segment
    RecordText<40> FontName;
    std::uint8_t FontSize;       // points
    std::uint8_t FontStyle;      // bit 0 bold, 1 italic, 2 underline, 3 strike-out
    std::uint8_t PenStyle;       // 0 solid, 1 dash, 2 dot, 3 dash-dot
    std::uint8_t PenWidth;       // pixels
};
#pragma pack(pop)
static_assert(sizeof(TObjectSegmentStyle) == 151);

inline constexpr std::uint8_t kSegmentPoint = 0, kSegmentLine = 1, kSegmentText = 2;

// Style record i belongs to element i of SolidsSceneSegments.
inline std::vector<TObjectSegmentStyle> ObjectSegmentStyles3D{};

// Draws elements 0..size-2 with their style records (Color is not used). A
// line is drawn when both ends lie beyond the near limit of 160; points and
// texts are drawn at the element's stored pixel (its last projection) even
// when it lies nearer. A fault ends the loop silently.
void DrawObjectSegments(Bitmap& Bitmap, TColor Color, SegmentSpan Segments);

// What the point markers read of the scene's topic, gathered by the caller:
// the self-built points topic (when it is open) with its marker radius, its
// two check boxes and the coordinate texts of its points, and whether a line
// meets a plane (the mode 2 labels are left out then).
struct PointMarkerTopic {
    bool SelfbuildOpen = false;
    double MarkerRadius = 0;        // the topic's spin edit, taken to the nearest integer
    bool MarkPoints = false;        // "Mark points"
    bool ShowCoordinates = false;   // "Show coordinates"
    QStringList X, Y, Z;            // coordinate texts of point i
    bool LinePlaneIntersects = false;
};

// Marks elements 0..size-2 as discs with labels by Mode: 0 and 4 none, 1 "P",
// 2 "P " and the point's number, 3 "IP", 5 "LP". Each end point is projected
// where D + z > 0 (no near limit). A fault ends the loop; the font is never
// left bold.
void DrawPointMarkers(Bitmap& Bitmap, std::uint8_t Mode, TColor Color, SegmentSpan Points,
                      const PointMarkerTopic& Topic = {});

}  // namespace kv
