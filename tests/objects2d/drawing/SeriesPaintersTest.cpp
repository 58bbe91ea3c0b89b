/*
 * Paints series of points, polylines, polygons, line series and arrow series, and checks their
 * pixels, labels and auxiliary lines. Records are built by Styled, filled by SetPoints or
 * SetSegments and put into the global object arrays by Store; DrawAll then runs the five painters
 * over those arrays. The tables of cases share one layer and one store, so each case clears both
 * before it stores its records. Some checks after a loop look at what the last case left behind,
 * which makes the order of those tables matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "../ObjectViewFixture.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "objects2d/drawing/ObjectDrawing.h"
#include "objects2d/drawing/ObjectPainters.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/management/ConstructionOptions.h"
#include "platform/gfx/Bitmap.h"

namespace kv {
namespace {

// World points of the test series; the view maps (x, y) to the pixel
// (100 + 10x, 100 - 10y).
struct XY {
    double x, y;
};

// Fills the arrays from index 0 without checking their size, so the list must fit. Entries past
// the count keep their former values, which are zeros in a record fresh from Styled.
template <class R>
void SetPoints(R& r, std::initializer_list<XY> points) {
    int k = 0;
    for (const XY& p : points) {
        r.PointsX[k] = p.x;
        r.PointsY[k] = p.y;
        ++k;
    }
    r.CountOfPoints = k;
}

// Unlike the count of points, LastSegmentIndex is the index of the last segment: one segment gives
// 0, an empty list gives -1.
template <class R>
void SetSegments(R& r, std::initializer_list<std::pair<XY, XY>> segments) {
    int k = 0;
    for (const auto& [a, b] : segments) {
        r.X1[k] = a.x;
        r.Y1[k] = a.y;
        r.X2[k] = b.x;
        r.Y2[k] = b.y;
        ++k;
    }
    r.LastSegmentIndex = k - 1;
}

// Starts from a zeroed record, so flags such as Filled and Hidden are off and coordinates are 0
// unless a test sets them. It is marked as an original; Translate later turns a copy into an
// image.
template <class R>
R Styled() {
    R r{};
    r.Color = clBlue;
    r.PenWidth = 1;
    // Kinds without a fill colour skip this assignment at compile time, so one template serves
    // them too.
    if constexpr (requires { r.FillColor; }) r.FillColor = clYellow;
    r.IsOriginObject = 1;
    r.HasAuxLines = 1;
    return r;
}

// Replaces the whole array of one kind and keeps its last index in step, with -1 for no records.
// The index is taken from the array because the parameter has been moved from by then.
template <class R>
void Store(std::vector<R>& array, std::int32_t& last, std::vector<R> records) {
    array = std::move(records);
    last = static_cast<std::int32_t>(array.size()) - 1;
}

class SeriesPainters : public test::ObjectPaintStoreTest {
protected:
    Canvas& Layer() { return GraphObjectLayer->Canvas(); }
    // The order of the painters is part of what the tests expect: labels are queued in this order,
    // and later kinds are painted over earlier ones.
    void DrawAll() {
        for (ObjectKindPainter p : {DrawObjectsPUF, DrawObjectsPOL, DrawObjectsPLY, DrawObjectsLFO, DrawObjectsPFO})
            p(Layer(), {});
    }
};

// A white probe is compared exactly, any other colour may also be found close by.
struct Probe {
    int x, y;
    TColor colour;
};

// One drawn object of each kind, with the pixels that show its shape.
TEST_F(SeriesPainters, ProbePixelsOfEachKind) {
    // The records are built by a function and not in the table itself, because they go into global
    // arrays that must be cleared just before each case.
    const struct Case {
        const char* name;
        std::function<void()> store;
        std::vector<Probe> probes;
    } cases[] = {
        {"filled points of size 3",
         [] {
             auto r = Styled<TPunktFolge>();
             r.Filled = 1;
             r.PointSize = 3;
             // The centres are the pixels (110, 90) and (80, 100). The probe (95, 95) lies midway
             // between them and stays white because no line joins the points of this kind.
             SetPoints(r, {{1, 1}, {-2, 0}});
             Store(ObjectsPUF, LastIndexPUF, {r});
         },
         {{110, 90, clYellow}, {80, 100, clYellow}, {107, 90, clBlue}, {104, 90, clWhite}, {95, 95, clWhite}}},
        {"hollow points",
         [] {
             auto r = Styled<TPunktFolge>();
             // The outline reaches column 107 on the left but not 113 on the right, since the
             // right edge of the box around a point is excluded.
             r.PointSize = 3;
             SetPoints(r, {{1, 1}});
             Store(ObjectsPUF, LastIndexPUF, {r});
         },
         {{110, 90, clWhite}, {107, 90, clBlue}, {113, 90, clWhite}}},
        {"open polyline",
         [] {
             auto r = Styled<TPoly>();
             // The corners are (50, 100), (100, 100) and (100, 50). The probe (75, 75) is the
             // middle of the side that would close the shape, so it is white here and blue for the
             // polygons below.
             SetPoints(r, {{-5, 0}, {0, 0}, {0, 5}});
             Store(ObjectsPOL, LastIndexPOL, {r});
         },
         {{75, 100, clBlue}, {100, 75, clBlue}, {75, 75, clWhite}, {90, 95, clWhite}}},
        {"outlined polygon",
         [] {
             auto r = Styled<TPolygon>();
             SetPoints(r, {{-5, 0}, {0, 0}, {0, 5}});
             Store(ObjectsPLY, LastIndexPLY, {r});
         },
         {{75, 100, clBlue}, {100, 75, clBlue}, {75, 75, clBlue}, {90, 95, clWhite}}},
        {"filled polygon",
         [] {
             auto r = Styled<TPolygon>();
             r.Filled = 1;
             // The probe (90, 95) lies inside the triangle and takes the fill colour; (70, 70)
             // lies just beyond the slanted side.
             SetPoints(r, {{-5, 0}, {0, 0}, {0, 5}});
             Store(ObjectsPLY, LastIndexPLY, {r});
         },
         {{75, 100, clBlue}, {75, 75, clBlue}, {90, 95, clYellow}, {70, 70, clWhite}}},
        {"series of two separate lines",
         [] {
             auto r = Styled<TLinienfolge>();
             // The first line ends at (100, 100) and the second starts at (100, 80). The probe
             // (100, 90) between them would be blue if the segments were joined like a polyline.
             SetSegments(r, {{{-5, 0}, {0, 0}}, {{0, 2}, {5, 2}}});
             Store(ObjectsLFO, LastIndexLFO, {r});
         },
         {{75, 100, clBlue}, {125, 80, clBlue}, {100, 90, clWhite}, {110, 100, clWhite}}},
        {"arrow with a filled head",
         [] {
             auto r = Styled<TPfeilfolge>();
             // Red sets the head apart from the blue shaft. The tip is at (150, 100); the red
             // probes are 9 pixels back and 2 off the shaft, within the head, while (130, 104) is
             // behind it.
             r.FillColor = clRed;
             r.HeadFilled = 1;
             SetSegments(r, {{{-5, 0}, {5, 0}}});
             Store(ObjectsPFO, LastIndexPFO, {r});
         },
         {{60, 100, clBlue}, {141, 102, clRed}, {141, 98, clRed}, {130, 104, clWhite}}},
        {"arrow with an open head",
         [] {
             // This case has to stay last, because the checks after the loop look for the sides of
             // its open head on the layer.
             auto r = Styled<TPfeilfolge>();
             r.FillColor = clRed;
             SetSegments(r, {{{-5, 0}, {5, 0}}});
             Store(ObjectsPFO, LastIndexPFO, {r});
         },
         {{60, 100, clBlue}, {141, 102, clWhite}, {141, 98, clWhite}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Store replaces only its own kind, so without this the shapes of earlier cases would be
        // drawn again.
        ClearObjectStore();
        Layer().FillSolid(0, 0, 200, 200, clWhite);
        c.store();
        DrawAll();
        for (const Probe& p : c.probes) {
            SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
            // Background lies beside almost any thin line, so a search nearby would find white
            // even where the probe itself is painted.
            if (p.colour == clWhite) EXPECT_EQ(Pixel(p.x, p.y), clWhite);
            else EXPECT_TRUE(ColourNear(p.x, p.y, p.colour));
        }
    }
    // The open arrow head: its two sides end 15 pixels back from the tip.
    EXPECT_TRUE(ColourNear(136, 95, clBlue));
    EXPECT_TRUE(ColourNear(136, 105, clBlue));
}

TEST_F(SeriesPainters, LabelTextsPositionsAndDots) {
    ShowObjectLabels = 1;
    auto points = Styled<TPunktFolge>();
    SetPoints(points, {{1, 1}, {2, 2}});
    auto hidden = points;
    hidden.Hidden = 1;
    // The hidden record comes first to show that labels carry the index in the array: the visible
    // series is PS-1, and nothing is queued for PS-0.
    Store(ObjectsPUF, LastIndexPUF, {hidden, points});
    auto chain = Styled<TPoly>();
    // Labels of a polyline count its points from P1, those of the other kinds from P0.
    SetPoints(chain, {{-5, 0}, {0, 0}});
    Store(ObjectsPOL, LastIndexPOL, {chain});
    auto polygon = Styled<TPolygon>();
    polygon.Filled = 1;
    SetPoints(polygon, {{-5, -5}, {-4, -5}, {-4, -4}});
    Store(ObjectsPLY, LastIndexPLY, {polygon});
    auto lines = Styled<TLinienfolge>();
    // Segment k gives the labels P(2k) and P(2k+1). The shared point (1, 3) is therefore queued
    // twice, as P1 and P2 at the pixel (110, 70); the painters do not join them.
    SetSegments(lines, {{{0, 3}, {1, 3}}, {{1, 3}, {1, 4}}});
    Store(ObjectsLFO, LastIndexLFO, {Styled<TLinienfolge>(), lines});
    // A zeroed record has the last index 0, which means one segment, so the empty series must be
    // given -1 explicitly.
    ObjectsLFO[0].LastSegmentIndex = -1;   // no segment: no labels
    auto arrows = Styled<TPfeilfolge>();
    SetSegments(arrows, {{{-8, 8}, {-6, 8}}});
    Store(ObjectsPFO, LastIndexPFO, {arrows});
    DrawAll();
    EXPECT_EQ(*LabelListText, QStringList({"PS-1-P0", "PS-1-P1", "PL-0-P1", "PL-0-P2", "PO-0-P0", "PO-0-P1",
                                           "PO-0-P2", "SL-1-P0", "SL-1-P1", "SL-1-P2", "SL-1-P3", "SA-0-P0",
                                           "SA-0-P1"}));
    EXPECT_EQ(*LabelListX, QStringList({"110", "120", "50", "100", "50", "60", "60", "100", "110", "110", "110",
                                        "20", "40"}));
    EXPECT_EQ(*LabelListY, QStringList({"90", "80", "100", "100", "150", "150", "140", "70", "70", "70", "60",
                                        "20", "20"}));
    // A series of points gets no label dots; the other kinds a dot per point.
    EXPECT_NE(Pixel(110, 90), test::kDotColour);
    EXPECT_TRUE(ColourNear(40, 20, test::kDotColour));
    // The polygon lies over its own dots: only the dot's parts outside remain.
    EXPECT_TRUE(ColourNear(48, 152, test::kDotColour));
    EXPECT_EQ(Pixel(52, 149), clYellow);
}

// Shapes no dialog would make still draw without failing or reading past
// the arrays.
TEST_F(SeriesPainters, DegenerateSeriesDrawSafely) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct Case {
        const char* name;
        std::function<void()> store;
        // The number of blue pixels is bounded instead of probing a shape: the lower bound shows
        // that something was drawn, the upper one that no stray lines were.
        int blueAtLeast, blueAtMost;
    } cases[] = {
        {"a series of one point",
         [] {
             auto r = Styled<TPunktFolge>();
             r.PointSize = 3;
             SetPoints(r, {{0, 0}});
             Store(ObjectsPUF, LastIndexPUF, {r});
         },
         1, 40},
        {"points of size 0",
         [] {
             auto r = Styled<TPunktFolge>();
             SetPoints(r, {{0, 0}, {1, 1}});
             Store(ObjectsPUF, LastIndexPUF, {r});
         },
         0, 4},
        {"a polyline of one point",
         [] {
             auto r = Styled<TPoly>();
             // A single point gives no line, so at most one pixel may be set.
             SetPoints(r, {{0, 0}});
             Store(ObjectsPOL, LastIndexPOL, {r});
         },
         0, 1},
        {"a polygon of three coinciding points",
         [] {
             auto r = Styled<TPolygon>();
             r.Filled = 1;
             SetPoints(r, {{2, 2}, {2, 2}, {2, 2}});
             Store(ObjectsPLY, LastIndexPLY, {r});
         },
         0, 4},
        {"a polygon of collinear points",
         [] {
             auto r = Styled<TPolygon>();
             r.Filled = 1;
             // The closing side runs back over the same row, so the pixels from column 50 to 150
             // count once, about 100 in all.
             SetPoints(r, {{-5, 0}, {0, 0}, {5, 0}});
             Store(ObjectsPLY, LastIndexPLY, {r});
         },
         90, 110},
        {"a polygon with a point that is no number",
         [nan] {
             auto r = Styled<TPolygon>();
             // The upper bound is the whole layer of 200 x 200 pixels, so the picture is left open
             // and the case asks only that drawing comes to an end.
             SetPoints(r, {{-5, 0}, {nan, 0}, {0, 5}});
             Store(ObjectsPLY, LastIndexPLY, {r});
         },
         0, 40000},
        {"counts of no points and of more than the arrays hold",
         [] {
             auto none = Styled<TPoly>();
             none.CountOfPoints = 0;
             auto many = Styled<TPolygon>();
             many.CountOfPoints = 5000;   // read as 101 points, all at the origin
             Store(ObjectsPOL, LastIndexPOL, {none});
             Store(ObjectsPLY, LastIndexPLY, {many});
         },
         0, 4},
        {"segments of no length and a last index past the arrays",
         [] {
             auto r = Styled<TLinienfolge>();
             SetSegments(r, {{{3, 3}, {3, 3}}});
             // Set after SetSegments, which has just written 0. The entries after the first are
             // zero, so they are lines of no length at the origin and add hardly a pixel.
             r.LastSegmentIndex = 400;
             Store(ObjectsLFO, LastIndexLFO, {r});
         },
         0, 4},
        {"an arrow series ended by an all-zero segment",
         [] {
             auto r = Styled<TPfeilfolge>();
             // The first segment starts at the origin but has a length, so it does not end the
             // series. Its shaft of 50 pixels and two head sides of 15 stay under 120; the third
             // segment would add another 100 and exceed the bound.
             SetSegments(r, {{{0, 0}, {0, 5}}, {{0, 0}, {0, 0}}, {{-5, -5}, {5, -5}}});
             Store(ObjectsPFO, LastIndexPFO, {r});
         },
         40, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearObjectStore();
        Layer().FillSolid(0, 0, 200, 200, clWhite);
        // Labels are switched on so that their positions are worked out for the odd shapes as
        // well.
        ShowObjectLabels = 1;
        // Emptied for each case, so that the check after the loop sees the labels of the last case
        // alone.
        LabelListText->clear();
        LabelListX->clear();
        c.store();
        DrawAll();
        const int blue = CountColour(clBlue);
        EXPECT_GE(blue, c.blueAtLeast);
        EXPECT_LE(blue, c.blueAtMost);
        // Positions are queued as text, so a coordinate that is no number must have become a pixel
        // number before it gets here.
        for (const QString& x : *LabelListX) EXPECT_FALSE(x.contains(QLatin1String("nan"), Qt::CaseInsensitive));
    }
    // The arrow series: the segment after the all-zero one is not drawn.
    EXPECT_EQ(Pixel(120, 150), clWhite);
    EXPECT_TRUE(ColourNear(100, 80, clBlue));
    EXPECT_EQ(*LabelListText, QStringList({"SA-0-P0", "SA-0-P1"}));
}

// Images of a translation by (0, -5) with their auxiliary lines.
class TranslatedSeries : public SeriesPainters {
protected:
    void SetUp() override {
        // The base class sets up first, so the two options below hold when the test body starts.
        SeriesPainters::SetUp();
        AuxLinesVisible = 1;
        ReferencePointsOption = 1;
    }
    // Turns a copy of a series into its image by moving the points themselves. It loops up to the
    // copy's own count, so the points must be set before, and the source must be stored as record
    // 0, where ParentIndex points.
    template <class R>
    static void Translate(R& image) {
        image.IsOriginObject = 0;
        image.ParentIndex = 0;
        image.TransformKind = 1;
        // Kinds made of points are bounded by a count, kinds made of segments by a last index,
        // hence < in one loop and <= in the other.
        if constexpr (requires { image.PointsY; }) {
            for (int k = 0; k < image.CountOfPoints; ++k) image.PointsY[k] -= 5;
        } else {
            for (int k = 0; k <= image.LastSegmentIndex; ++k) {
                image.Y1[k] -= 5;
                image.Y2[k] -= 5;
            }
        }
    }
};

TEST_F(TranslatedSeries, EveryPointGetsItsSegmentAndRingsWhereTheKindHasThem) {
    const struct Case {
        const char* name;
        std::function<void()> store;
        bool rings;
    } cases[] = {
        {"series of points",
         [] {
             auto r = Styled<TPunktFolge>();
             r.PointSize = 2;
             SetPoints(r, {{-4, 2}, {4, 2}});
             auto image = r;
             Translate(image);
             Store(ObjectsPUF, LastIndexPUF, {r, image});
         },
         false},
        {"polyline",
         [] {
             auto r = Styled<TPoly>();
             SetPoints(r, {{-4, 2}, {4, 2}});
             auto image = r;
             Translate(image);
             Store(ObjectsPOL, LastIndexPOL, {r, image});
         },
         true},
        {"polygon",
         [] {
             auto r = Styled<TPolygon>();
             // The third point is far above the other two, so the slanted sides keep clear of the
             // probed pixels: at row 105 the image's left side is at about column 72, not 60.
             SetPoints(r, {{-4, 2}, {4, 2}, {0, 10}});
             auto image = r;
             Translate(image);
             Store(ObjectsPLY, LastIndexPLY, {r, image});
         },
         true},
        {"series of lines",
         [] {
             auto r = Styled<TLinienfolge>();
             SetSegments(r, {{{-4, 2}, {4, 2}}});
             auto image = r;
             Translate(image);
             Store(ObjectsLFO, LastIndexLFO, {r, image});
         },
         true},
        {"series of arrows",
         [] {
             auto r = Styled<TPfeilfolge>();
             SetSegments(r, {{{-4, 2}, {4, 2}}});
             auto image = r;
             Translate(image);
             Store(ObjectsPFO, LastIndexPFO, {r, image});
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearObjectStore();
        for (const ObjectKindIndex& kind : kObjectKindIndices) *kind.undo = -1;
        // The image is record 1 and so lies above the undo index 0. Together with AuxLinesVisible
        // this makes it a result of the last operation, whose auxiliary lines are shown.
        LastIndexPUFUndo = LastIndexPOLUndo = LastIndexPLYUndo = LastIndexLFOUndo = LastIndexPFOUndo = 0;
        Layer().FillSolid(0, 0, 200, 200, clWhite);
        c.store();
        DrawAll();
        // From (-4, 2) down to (-4, -3) and from (4, 2) down to (4, -3).
        EXPECT_EQ(Pixel(60, 105), test::kAuxColour);
        // The segments run straight down columns 60 and 140 from row 80 to row 130, so both pixels
        // can be compared exactly.
        EXPECT_EQ(Pixel(140, 110), test::kAuxColour);
        // A ring reaches 3 pixels beside the image point.
        EXPECT_EQ(ColourNear(57, 130, test::kAuxColour), c.rings);
    }
}

}  // namespace
}  // namespace kv
