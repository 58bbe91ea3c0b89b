/*
 * Paints space figures, lattice models and the rotation paraboloid, faces first and then their
 * elements, so that edges and point marks lie on top. Face corners are projected on the spot from
 * the engine coordinates, whereas edges and marks use the pixels ProjectSegment stores in the
 * elements. Where a solid has hidden faces, the sign of FaceOrientation decides which are filled.
 * That sign depends on the order of the corners, so each corner list and its test belong together.
 */
#include "view3d/engine/SolidFacePainters.h"

#include <QPoint>
#include <exception>
#include <initializer_list>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "view3d/engine/Projection.h"
#include "view3d/engine/SceneLegend.h"
#include "view3d/engine/SceneRenderer.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {

namespace {

constexpr TColor kWhite = 0xFFFFFF, kBlack = 0;

// A corner: the first (End false) or second end point of element Element.
struct Corner {
    int Element;
    bool End;
};

// The projected corners, no near limit; false when one lies beyond the array.
bool Project(SegmentSpan segments, std::initializer_list<Corner> corners, std::vector<QPoint>& out) {
    // The caller's vector is emptied first; after a return of false it may hold some of the
    // corners and must not be drawn.
    out.clear();
    for (const Corner& c : corners) {
        // The negative test comes before the cast, which would turn -1 into a huge index. The
        // spare last element is accepted as a corner.
        if (c.Element < 0 || static_cast<std::size_t>(c.Element) >= segments.size()) return false;
        const TSegment3D& s = segments[static_cast<std::size_t>(c.Element)];
        const ProjectedPoint p = c.End ? ProjectPoint(s.X2, s.Y2, s.Z2) : ProjectPoint(s.X1, s.Y1, s.Z1);
        out.emplace_back(p.X, p.Y);
    }
    return true;
}

// Needs at least three corners; a fourth has no influence on the value.
double Orientation(const std::vector<QPoint>& p) {
    return FaceOrientation(p[0].x(), p[0].y(), p[1].x(), p[1].y(), p[2].x(), p[2].y());
}

// The box is given by its top right and bottom left corners: centre (10, 20) with r = 3 gives (13,
// 17) and (7, 23).
void Disc(Canvas& canvas, int x, int y, int r) { canvas.Ellipse(x + r, y - r, x - r, y + r); }

void DrawStored(Canvas& canvas, const TSegment3D& s) {
    canvas.MoveTo(s.ScreenX1, s.ScreenY1);
    canvas.LineTo(s.ScreenX2, s.ScreenY2);
}

// The faces of the figure; Positive: the face is drawn when its orientation
// value is greater than 0, else when it is 0 or less; Always: no test.
enum class Side : std::uint8_t { Always, Positive, NotPositive };

void FillFace(Canvas& canvas, SegmentSpan segments, std::initializer_list<Corner> corners, Side side) {
    std::vector<QPoint> p;
    if (!Project(segments, corners, p)) return;
    if (side != Side::Always) {
        const double c = Orientation(p);
        // A face seen edge-on has the value 0: it is skipped for Positive and drawn for
        // NotPositive.
        if ((side == Side::Positive) != (c > 0)) return;
    }
    canvas.Polygon(p);
}

void FillFigureFaces(Canvas& canvas, SegmentSpan s, TSceneKind kind) {
    auto a = [](int k) { return Corner{k, false}; };
    // The six corner lists do not all run round the box in the same sense, which is why two faces
    // ask for Positive and four for NotPositive. Reversing one list means changing its Side as
    // well. The box is convex, so the faces that pass do not cover each other and their order is
    // free.
    if (kind == kSceneCube || kind == kSceneParallelepiped) {
        // Element 12 supplies two of the eight corners, this one by its second end point.
        const Corner top{12, true};
        FillFace(canvas, s, {a(1), a(3), a(4), top}, Side::NotPositive);
        FillFace(canvas, s, {a(1), a(5), a(7), a(3)}, Side::NotPositive);
        FillFace(canvas, s, {a(12), top, a(4), a(8)}, Side::NotPositive);
        FillFace(canvas, s, {a(5), a(7), a(8), a(12)}, Side::Positive);
        FillFace(canvas, s, {a(1), a(5), a(12), top}, Side::Positive);
        FillFace(canvas, s, {a(3), a(7), a(8), a(4)}, Side::NotPositive);
    } else if (kind == kSceneTriangle) {
        FillFace(canvas, s, {a(0), a(1), a(2)}, Side::Always);
    } else if (kind == kScenePyramid) {
        // The four triples of corners 0 to 3 are all filled without a test; the caller draws the
        // element lines over them afterwards.
        FillFace(canvas, s, {a(0), a(1), a(2)}, Side::Always);
        FillFace(canvas, s, {a(0), a(1), a(3)}, Side::Always);
        FillFace(canvas, s, {a(0), a(2), a(3)}, Side::Always);
        FillFace(canvas, s, {a(1), a(2), a(3)}, Side::Always);
    }
}

// The faces of the lattice models by grid type, as lists of lattice points.
const std::vector<std::vector<int>>& GridFaces(std::uint8_t type) {
    // Points 0 to 5 form one ring round point 6, and 7 to 12 another round point 13. Twelve
    // triangles make the two ends, and six four-cornered faces join the rings.
    static const std::vector<std::vector<int>> hexagonal = {
        {6, 1, 0},  {6, 2, 1},  {6, 3, 2},  {6, 4, 3},     {5, 4, 6},     {0, 5, 6},     {13, 8, 7},
        {13, 9, 8}, {13, 10, 9}, {13, 11, 10}, {12, 11, 13}, {7, 12, 13}, {7, 0, 1, 8},  {8, 1, 2, 9},
        {9, 2, 3, 10}, {10, 3, 4, 11}, {11, 4, 5, 12}, {12, 5, 0, 7}};
    // The first four faces run along all twelve edges of the box 0 to 7. The triangles add
    // diagonals: {7, 5, 1} brings in the line from 7 to 1.
    static const std::vector<std::vector<int>> faceCentred = {
        {7, 3, 2, 6}, {1, 0, 2, 3}, {5, 4, 0, 1}, {5, 7, 6, 4}, {7, 5, 1}, {5, 3, 7}, {3, 1, 2}, {3, 1, 0}, {2, 0, 6},
        {2, 0, 4},    {7, 3, 2},    {7, 2, 6},    {5, 7, 6},    {6, 7, 4}, {1, 5, 4}, {4, 5, 0}, {7, 3, 6}};
    // The triangles with point 8 tie it to each of the eight corners.
    static const std::vector<std::vector<int>> bodyCentred = {{5, 4, 0, 1}, {5, 7, 6, 4}, {1, 0, 2, 3}, {7, 3, 2, 6},
                                                              {1, 3, 8},    {0, 2, 8},    {7, 3, 8},    {8, 2, 6},
                                                              {7, 5, 8},    {8, 6, 4}};
    // Four of the six sides are enough, because only outlines are drawn and these four already
    // cover all twelve edges.
    static const std::vector<std::vector<int>> primitive = {{3, 1, 0, 2}, {7, 3, 2, 6}, {5, 7, 6, 4}, {5, 4, 0, 1}};
    static const std::vector<std::vector<int>> baseCentred = {{1, 0, 2, 3}, {3, 2, 6, 7}, {7, 6, 4, 5}, {5, 4, 0, 1},
                                                              {1, 0, 2},    {7, 6, 4},    {1, 0, 3},    {5, 6, 4}};
    // Types 0 to 13 each have a list; a higher type gets this empty one, and the model then shows
    // its points without faces.
    static const std::vector<std::vector<int>> none;
    switch (type) {
    case 0: return hexagonal;
    case 1:
    case 8: return faceCentred;
    case 2:
    case 9:
    case 11: return bodyCentred;
    case 3:
    case 5:
    case 7:
    case 10:
    case 12:
    case 13: return primitive;
    case 4:
    case 6: return baseCentred;
    default: return none;
    }
}

// One face of a lattice model: the polygon of the points' first end points.
void OutlineSpaceGridFace(Canvas& canvas, SegmentSpan segments, const std::vector<int>& points) {
    std::vector<QPoint> p;
    for (int k : points) {
        // One point beyond the array drops the whole face.
        if (k < 0 || static_cast<std::size_t>(k) >= segments.size()) return;
        const TSegment3D& s = segments[static_cast<std::size_t>(k)];
        const ProjectedPoint q = ProjectPoint(s.X1, s.Y1, s.Z1);
        p.emplace_back(q.X, q.Y);
    }
    canvas.Polygon(p);
}

// A face of the paraboloid: pattern 1 (i0.1, i1.2, i2.2, i3.1), 3 (i0.1,
// i1.1, i2.2, i3.2) or 2, a triangle (i0.1, i1.2, i2.1); drawn when its
// orientation value is greater than 0 (Front) or less than 0.
void FillParaboloidFace(Canvas& canvas, SegmentSpan segments, int pattern, bool front, std::initializer_list<int> i) {
    // Patterns 1 and 3 read four numbers and pattern 2 reads three, so the list must be long
    // enough for its pattern.
    const int* k = i.begin();
    std::vector<QPoint> p;
    bool inside = false;
    if (pattern == 1) inside = Project(segments, {{k[0], false}, {k[1], true}, {k[2], true}, {k[3], false}}, p);
    else if (pattern == 3) inside = Project(segments, {{k[0], false}, {k[1], false}, {k[2], true}, {k[3], true}}, p);
    else inside = Project(segments, {{k[0], false}, {k[1], true}, {k[2], false}}, p);
    if (!inside) return;
    canvas.Pen.Color = Graph3DObjectColor1;
    canvas.Pen.Width = 1;
    const double c = Orientation(p);
    // A value of 0 fails both tests, so a face seen edge-on is never filled here.
    if (front ? !(c > 0) : !(c < 0)) return;
    canvas.Brush.SetColor(Graph3DObjectColor2);
    canvas.Brush.SetStyle(BrushStyle::Solid);
    canvas.Polygon(p);
}

}  // namespace

void FillSpaceFigureFaces(Bitmap& Bitmap, TColor Color, SegmentSpan Segments, const SpaceFigureLook& Look) {
    Canvas& canvas = Bitmap.Canvas();
    const auto style = canvas.Font.Style;
    canvas.Pen.Color = Color;
    canvas.Font.Color = Color;
    canvas.Font.Style = style | fsBold;
    const TColor edge = Look.Filled ? Graph3DFillLineColor : Color;
    const bool box = Look.Kind == kSceneCube || Look.Kind == kSceneParallelepiped;
    try {
        if (Look.Filled) {
            canvas.Pen.Color = edge;
            canvas.Font.Color = edge;
            canvas.Brush.SetColor(Graph3DFillColor);
            canvas.Brush.SetStyle(BrushStyle::Solid);
            FillFigureFaces(canvas, Segments, Look.Kind);
        }
        const std::size_t n = ProcessedCount(Segments);
        for (std::size_t j = 0; j < n; ++j) {
            TSegment3D& s = Segments[j];
            if (SegmentInFront(s, kNearLimitFrame)) ProjectSegment(s);
            const bool corners = Look.Kind == kSceneTriangle || Look.Kind == kScenePyramid;
            if (Look.Names && corners) {
                canvas.Brush.SetColor(edge);
                Disc(canvas, s.ScreenX2, s.ScreenY2, 3);
                canvas.Brush.SetStyle(BrushStyle::Clear);
                static const char* const names[] = {"A", "B", "C"};
                // The first end points of elements 0 to 3 are the corners A to D, the same ones
                // FillFigureFaces uses for the pyramid.
                if (j < 3) canvas.TextOut(s.ScreenX1, s.ScreenY1, QString::fromLatin1(names[j]));
                if (j == 3) {
                    canvas.Brush.SetColor(edge);
                    Disc(canvas, s.ScreenX1, s.ScreenY1, 3);
                    canvas.Brush.SetStyle(BrushStyle::Clear);
                    canvas.TextOut(s.ScreenX1, s.ScreenY1, QStringLiteral("D"));
                }
            } else if (Look.Names && Look.Kind == kSceneFigureLine) {
                canvas.Brush.SetColor(edge);
                Disc(canvas, s.ScreenX2, s.ScreenY2, 3);
                Disc(canvas, s.ScreenX1, s.ScreenY1, 3);
                canvas.Brush.SetStyle(BrushStyle::Clear);
                canvas.TextOut(s.ScreenX1, s.ScreenY1, QStringLiteral("A"));
                canvas.TextOut(s.ScreenX2, s.ScreenY2, QStringLiteral("B"));
            } else if (Look.Names && box && j == 0) {
                // The box has a single mark, made at element 0 in white; pen and font go back to
                // the edge colour before the edges are drawn.
                canvas.Pen.Color = kWhite;
                canvas.Brush.SetColor(kWhite);
                Disc(canvas, s.ScreenX2, s.ScreenY2, 3);
                canvas.Brush.SetStyle(BrushStyle::Clear);
                canvas.Font.Color = kWhite;
                canvas.TextOut(s.ScreenX1, s.ScreenY1, QStringLiteral("MP"));
                canvas.Pen.Color = edge;
                canvas.Font.Color = edge;
            }
            // Elements 0 to 12 of a box are drawn as edges, those from 13 on as diagonals. The pen
            // is not set back between them, as no edge follows a diagonal.
            if (box && j >= 13) {
                if (!Look.Diagonals) continue;
                canvas.Pen.Color = kWhite;
                canvas.Pen.Style = PenStyle::DashDot;
            }
            DrawStored(canvas, s);
        }
    } catch (const std::exception&) {
        // A fault ends the figure.
    }
    // Stands after the catch so that the dash-dot pen of the diagonals does not outlast the call,
    // even after a fault.
    canvas.Pen.Style = PenStyle::Solid;
    canvas.Font.Style = style & ~fsBold;
}

void DrawSpaceGridModel(Bitmap& Bitmap, TColor Color, SegmentSpan Segments, std::uint8_t GridType, bool NumberPoints) {
    (void)Color;
    Canvas& canvas = Bitmap.Canvas();
    try {
        canvas.Pen.Width = 1;
        // With a clear brush the polygons give outlines only, so faces at the back stay visible.
        canvas.Brush.SetStyle(BrushStyle::Clear);
        canvas.Pen.Color = Graph3DObjectColor1;
        for (const std::vector<int>& face : GridFaces(GridType)) OutlineSpaceGridFace(canvas, Segments, face);
        const std::size_t n = ProcessedCount(Segments);
        for (std::size_t i = 0; i < n; ++i) {
            TSegment3D& s = Segments[i];
            if (!SegmentInFront(s, kNearLimitFrame)) continue;
            ProjectSegment(s);
            canvas.MoveTo(s.ScreenX1, s.ScreenY1);
            canvas.Pen.Color = kBlack;
            canvas.Brush.SetColor(kWhite);
            // The discs come after the outlines and cover the lines that meet at each point.
            Disc(canvas, s.ScreenX1, s.ScreenY1, 8);
            canvas.Pen.Color = Graph3DObjectColor1;
            if (NumberPoints) {
                canvas.Brush.SetStyle(BrushStyle::Clear);
                canvas.Font.Color = kWhite;
                // The text starts 8 pixels to the right, at the rim of the disc, and shows the
                // index by which GridFaces names the point.
                canvas.TextOut(s.ScreenX1 + 8, s.ScreenY1, QString::number(i));
            }
        }
    } catch (const std::exception&) {
        // A fault ends the painter.
    }
}

void FillRotationParaboloid(Bitmap& Bitmap, TColor Color, SegmentSpan Segments, int Cylinders) {
    (void)Color;
    Canvas& canvas = Bitmap.Canvas();
    const int n = Cylinders;
    // The index of the spare element. An empty array gives -1, so the element loop does not run
    // and Project refuses the faces.
    const int H = static_cast<int>(Segments.size()) - 1;
    try {
        // Each band takes 48 elements, of which the faces use the even ones. The loop over t makes
        // 23 faces, from 48/50 to 92/94, and the call before it joins 94 to 48 as the 24th. With n
        // = 4, b is 0 and 1 and the highest element is 48 + 142 = 190; with n below 3 there is no
        // band.
        for (int b = 0; b <= n - 3; ++b) {
            const int d = 48 * b;
            FillParaboloidFace(canvas, Segments, 3, true, {d + 94, d + 48, d + 98, d + 142});
            for (int t = 48; t <= 92; t += 2) FillParaboloidFace(canvas, Segments, 3, true, {d + t, d + t + 2, d + t + 50, d + t + 48});
        }
        // Runs from the last band down to band 0, so lower bands are painted over higher ones.
        for (int m = n - 2; m >= 0; --m) {
            const int d = 48 * m;
            FillParaboloidFace(canvas, Segments, 1, true, {d + 94, d + 94, d + 48, d + 48});
            for (int t = 48; t <= 92; t += 2) FillParaboloidFace(canvas, Segments, 1, true, {d + t, d + t, d + t + 2, d + t + 2});
        }
        // A fan of triangles that share the second end point of element 1: 23 from the loop, and
        // one more after it to close the ring.
        for (int j = 0; j <= 22; ++j) FillParaboloidFace(canvas, Segments, 2, true, {2 * j, 1, 2 * j + 2});
        FillParaboloidFace(canvas, Segments, 2, true, {47, 1, 0});
        // The fan at the other end of the array, counted back from H. Its loop fills values below
        // 0, the opposite of the first fan. In a short array the numbers turn negative, and
        // Project then leaves the face out.
        for (int j = 0; j <= 22; ++j) FillParaboloidFace(canvas, Segments, 2, false, {H - 48 + 2 * j, H - 1, H - 46 + 2 * j});
        FillParaboloidFace(canvas, Segments, 2, true, {H - 49, H - 1, H - 3});
        // Brings the stored pixels up to date; the pen is only moved, so no line appears.
        for (int i = 0; i < H; ++i) {
            TSegment3D& s = Segments[static_cast<std::size_t>(i)];
            if (!SegmentInFront(s, kNearLimitFrame)) continue;
            ProjectSegment(s);
            canvas.MoveTo(s.ScreenX1, s.ScreenY1);
        }
    } catch (const std::exception&) {
        // A fault ends the faces; the description block is written all the same.
    }
    DrawSceneLegend(Bitmap);
}

}  // namespace kv
