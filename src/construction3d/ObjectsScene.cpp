// The objects scene builder: the walk over the names, the growth of the two
// arrays, the coordinate mapping, points, texts and lines, extent, caption
// and the finishing steps.
#include "construction3d/ObjectsScene.h"

#include <cmath>
#include <numbers>

#include "construction3d/ObjectStore.h"
#include "construction3d/ObjectsSceneEmit.h"
#include "platform/base/Error.h"
#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/ObjectRenderer.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/window/ViewControls.h"

namespace kv {

namespace {

// The state of one build.
std::size_t gEmitted = 0;          // segments emitted so far (k)
double gEntryScale = 1;            // SceneScale on entry: every segment is mapped with it
TObjectSegmentStyle gStyle{};      // style fields the kind writes for its segments
bool gTextStyle = false;           // the next segment also writes the text fields

// Must run before style record gEmitted is written, since that index exists only after the resize.
// The first segment of a build sets both sizes to 2, which also cuts off a longer remainder of an
// earlier build.
void Grow() {
    SolidsSceneSegments.resize(gEmitted + 2);
    ObjectSegmentStyles3D.resize(gEmitted + 2);
}

// Fills record gEmitted, so Grow has to come first. The text fields are written only while
// gTextStyle is set; for points and lines they stay as they were, and they have a meaning only
// with kSegmentText.
void WriteStyle() {
    TObjectSegmentStyle& s = ObjectSegmentStyles3D[gEmitted];
    s.Color = gStyle.Color;
    s.Kind = gStyle.Kind;
    s.PenStyle = gStyle.PenStyle;
    s.PenWidth = gStyle.PenWidth;
    if (gTextStyle) {
        s.Text = gStyle.Text;
        s.FontName = gStyle.FontName;
        s.FontSize = gStyle.FontSize;
        s.FontStyle = gStyle.FontStyle;
    }
}

}  // namespace

// The style is sticky: it holds for each segment appended until the next style is set, so an
// object drawn in one pen calls this once before its segments.
void SetLineStyle(std::int32_t color, std::uint8_t penStyle, std::uint8_t penWidth) {
    gStyle.Color = color;
    gStyle.Kind = kSegmentLine;
    gStyle.PenStyle = penStyle;
    gStyle.PenWidth = penWidth;
    gTextStyle = false;
}

// The style set beforehand and the segment share index gEmitted, which is counted up last. Raising
// it earlier would pair the segment with the wrong style record.
void AppendObjectSegment(Point3D a, Point3D b) {
    Grow();
    WriteStyle();
    const double s = gEntryScale;
    // User axes become engine axes: Y goes to X, Z goes to Y, and X goes to Z with its sign
    // reversed. With scale 2 the point (1, 2, 3) is stored as (4, 6, -2).
    AppendSegment(SolidsSceneSegments, s * a.Y, s * a.Z, -s * a.X, s * b.Y, s * b.Z, -s * b.X);
    ++gEmitted;
}

// Steps of 15 degrees make 24 chords for a full turn. k = 0 gives (0, -ry, h), k = 6 gives (-rx,
// 0, h), k = 12 gives (0, ry, h), and k = 24 meets k = 0 again up to rounding. Unequal rx and ry
// give an ellipse.
Point3D CirclePoint(double rx, double ry, double h, int k) {
    const double t = (-180.0 + 15.0 * k) * std::numbers::pi / 180.0;
    return {rx * std::sin(t), ry * std::cos(t), h};
}

// Angles come in degrees. Entries 0 to 2 hold the object's own turns and 3 to 5 those of the
// rotation operation, the order in which PlacePoint consumes them.
PlacementTurns::PlacementTurns(const ObjectPlacement& p) : Origin(p.Origin) {
    constexpr double kRad = std::numbers::pi / 180.0;
    // Negating an angle reverses only its sine, so the two flags turn the first and the fourth
    // step the other way and leave the other four alone.
    const double angles[6] = {(p.NegateAlpha ? -p.Alpha : p.Alpha) * kRad,
                              p.Beta * kRad,
                              p.Gamma * kRad,
                              (p.NegateRotAlpha ? -p.RotAlpha : p.RotAlpha) * kRad,
                              p.RotBeta * kRad,
                              p.RotGamma * kRad};
    for (int i = 0; i < 6; ++i) {
        Cos[i] = std::cos(angles[i]);
        Sin[i] = std::sin(angles[i]);
    }
}

// Turns do not commute, so the six steps must keep this order. The origin is added last and is
// therefore not turned itself.
Point3D PlacePoint(const PlacementTurns& p, Point3D v) {
    auto rz = [](Point3D q, double c, double s) { return Point3D{q.X * c - q.Y * s, q.X * s + q.Y * c, q.Z}; };
    auto rx = [](Point3D q, double c, double s) { return Point3D{q.X, q.Y * c - q.Z * s, q.Y * s + q.Z * c}; };
    // A turn in the X-Z plane combined with a reversal of X.
    auto xz = [](Point3D q, double c, double s) { return Point3D{-q.X * c + q.Z * s, q.Y, q.X * s + q.Z * c}; };
    // Each xz step reverses X even at angle 0, and the two reversals cancel. With all angles 0,
    // (1, 2, 3) becomes (-1, 2, 3) after the third step and (1, 2, 3) again after the sixth;
    // dropping one xz step would mirror the object.
    v = rz(v, p.Cos[0], p.Sin[0]);
    v = rx(v, p.Cos[1], p.Sin[1]);
    v = xz(v, p.Cos[2], p.Sin[2]);
    v = rz(v, p.Cos[3], p.Sin[3]);
    v = rx(v, p.Cos[4], p.Sin[4]);
    v = xz(v, p.Cos[5], p.Sin[5]);
    return {v.X + p.Origin.X, v.Y + p.Origin.Y, v.Z + p.Origin.Z};
}

Point3D PlacePoint(const ObjectPlacement& p, Point3D v) { return PlacePoint(PlacementTurns(p), v); }

// A point or text is stored as a segment of zero length, with both ends at the same place; Kind
// tells it apart from a line.
void EmitPoint(const TObject3DPKT& r, bool text) {
    gStyle.Color = r.Color;
    gStyle.Kind = text ? kSegmentText : kSegmentPoint;
    gStyle.PenStyle = 0;
    gStyle.PenWidth = 1;
    gTextStyle = text;
    if (text) {
        gStyle.Text = r.Text;
        gStyle.FontName = r.FontName;
        gStyle.FontSize = r.FontSize;
        gStyle.FontStyle = r.FontStyle;
    }
    AppendObjectSegment({r.X, r.Y, r.Z}, {r.X, r.Y, r.Z});
    gTextStyle = false;
}

void EmitLine(const TObject3DSTR& r) {
    SetLineStyle(r.Color, r.PenStyle, r.PenWidth);
    AppendObjectSegment({r.AX, r.AY, r.AZ}, {r.BX, r.BY, r.BZ});
}

namespace {

// Emits record n of an array when it exists.
template <class R, class F>
void EmitRecord(std::vector<R>& array, std::int32_t last, std::int32_t n, F&& draw) {
    // The last index and the array's length are separate values, so both are tested. The negative
    // test comes first, which keeps the cast to an unsigned type valid.
    if (n < 0 || n > last || static_cast<std::size_t>(n) >= array.size()) return;
    draw(array[static_cast<std::size_t>(n)]);
}

// Only the first eight characters count, three of them the code. An unknown code is skipped before
// the number is parsed, so it never throws, whereas a known code with a bad number does.
void EmitName(const QString& fullName) {
    const QString name = fullName.left(8);
    const QString code = name.left(3);
    static constexpr const char* kOrder[] = {"TXT", "PKT", "PYR", "QUA", "VIE", "DRE", "STR",
                                             "ELL", "KRE", "KUG", "ZYL", "HOH", "KEG"};
    bool known = false;
    for (const char* c : kOrder) known = known || code == QLatin1String(c);
    if (!known) return;
    const ObjectName3D parsed = ParseObjectName3D(name);
    // The exception also leaves BuildObjectsSceneFor, which then skips the measuring, the new
    // scale, the caption and FinishSceneBuild.
    if (!parsed.Valid) throw ConvertError(QStringLiteral("'%1' is not a valid object name").arg(name));
    const std::int32_t n = parsed.Index;
    // TXT and PKT read the same array and differ only in the flag handed to EmitPoint; ZYL and HOH
    // share EmitCylinder but have an array each.
    if (code == QLatin1String("TXT"))
        EmitRecord(Objects3DPKT, LastIndex3DPKT, n, [](auto& r) { EmitPoint(r, true); });
    else if (code == QLatin1String("PKT"))
        EmitRecord(Objects3DPKT, LastIndex3DPKT, n, [](auto& r) { EmitPoint(r, false); });
    else if (code == QLatin1String("PYR")) EmitRecord(Objects3DPYR, LastIndex3DPYR, n, EmitPyramid);
    else if (code == QLatin1String("QUA")) EmitRecord(Objects3DQUA, LastIndex3DQUA, n, EmitParallelepiped);
    else if (code == QLatin1String("VIE")) EmitRecord(Objects3DVIE, LastIndex3DVIE, n, EmitRectangle);
    else if (code == QLatin1String("DRE")) EmitRecord(Objects3DDRE, LastIndex3DDRE, n, EmitTriangle);
    else if (code == QLatin1String("STR")) EmitRecord(Objects3DSTR, LastIndex3DSTR, n, EmitLine);
    else if (code == QLatin1String("ELL")) EmitRecord(Objects3DELL, LastIndex3DELL, n, EmitEllipse);
    else if (code == QLatin1String("KRE")) EmitRecord(Objects3DKRE, LastIndex3DKRE, n, EmitCircle);
    else if (code == QLatin1String("KUG")) EmitRecord(Objects3DKUG, LastIndex3DKUG, n, EmitSphere);
    else if (code == QLatin1String("ZYL"))
        EmitRecord(Objects3DZYL, LastIndex3DZYL, n, [](auto& r) { EmitCylinder(r, false); });
    else if (code == QLatin1String("HOH"))
        EmitRecord(Objects3DHOH, LastIndex3DHOH, n, [](auto& r) { EmitCylinder(r, true); });
    else if (code == QLatin1String("KEG")) EmitRecord(Objects3DKEG, LastIndex3DKEG, n, EmitCone);
}

}  // namespace

// Axes take precedence over the frame, and the unit is given only with axes. It is a fortieth of
// the span from -r to r: a range of 10 gives 20 / 40 = 0.5.
QString ObjectsSceneCaption() {
    const QString stem = QStringLiteral("3D - Objects in space  ") + ObjectFileName3D;
    const QString r = CaptionNumber(AxisLabelRange);
    if (Graph3DShowCoordAxes)
        return stem + QStringLiteral(" -") + r + QStringLiteral(" <= X, Y, Z <= ") + r +
               QStringLiteral("    1 unit = ") + CaptionNumber(2 * AxisLabelRange / 40);
    if (Graph3DFrameStyle != 0) return stem + QStringLiteral(" -") + r + QStringLiteral(" <= X, Y, Z <= ") + r;
    return stem;
}

ObjectsSceneOutcome BuildObjectsSceneFor(const ScenePicture& PaintBox) {
    BeginSceneBuild();
    // The scale before the first build of a construction only needs to be
    // positive: the second build of every change maps with the derived one.
    if (!(SceneScale > 0) && !(SceneScale < 0)) SceneScale = 2.0;
    gEmitted = 0;
    gEntryScale = SceneScale;
    gTextStyle = false;
    for (const QString& name : ObjectNames3D) EmitName(name);

    double extent = 0;
    if (!SolidsSceneSegments.empty()) {
        extent = std::fabs(SolidsSceneSegments[0].X1);
        // Takes the largest single coordinate, not the distance from the origin: an end at (3, 4,
        // 0) counts as 4, not 5.
        for (const TSegment3D& s : SolidsSceneSegments) {
            for (double v : {s.X1, s.Y1, s.Z1, s.X2, s.Y2, s.Z2})
                if (std::fabs(v) > extent) extent = std::fabs(v);
        }
    }
    // Divides out the scale the segments were mapped with, so it must precede the new SceneScale.
    // With an old scale of 2 and a farthest user coordinate of 5, extent is 10, SceneExtent 5 and
    // the new base scale 0.4, which maps that 5 to 2 in the next build.
    SceneExtent = extent / SceneScale;
    // An empty scene, or one with everything at the origin, has extent 0 and gets a fixed scale
    // instead of a division by zero.
    SceneScaleBase = SceneExtent == 0 ? 2.0 : 2 / SceneExtent;
    SceneScale = SceneScaleBase;
    // SceneScaleBase keeps the unreduced value; only the working scale shrinks while the
    // simulation runs, from 0.4 to about 0.28.
    if (Graph3DSimulationRunning) SceneScale = SceneScaleBase / std::sqrt(2.0);
    AxisExtent = std::fabs(SceneExtent);
    AxisLabelRange = std::fabs(SceneExtent);
    // Only the label range gets a substitute for 0; AxisExtent stays 0.
    if (AxisLabelRange == 0) AxisLabelRange = 2.0;

    ObjectsSceneOutcome outcome;
    // The caption reads AxisLabelRange, so it can be composed only after the range is set.
    if (SceneKind == kSceneObjects) {
        outcome.CaptionSet = true;
        outcome.Caption = ObjectsSceneCaption();
    }
    // Comes after the measuring, which relies on the coordinates as mapped with gEntryScale.
    FinishSceneBuild(PaintBox, {SegmentSpan(SolidsSceneSegments)});
    return outcome;
}

}  // namespace kv
