#include <gtest/gtest.h>

#include "../ObjectViewFixture.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "objects2d/drawing/ObjectDrawing.h"
#include "objects2d/drawing/PointLabels.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/gfx/Bitmap.h"

namespace kv {
namespace {

class PointLabels : public test::ObjectPaintStoreTest {
protected:
    Canvas& Layer() { return GraphObjectLayer->Canvas(); }
    static void Queue(const char* x, const char* y, const char* text) {
        LabelListX->append(QString::fromLatin1(x));
        LabelListY->append(QString::fromLatin1(y));
        LabelListText->append(QString::fromLatin1(text));
    }
};

TEST_F(PointLabels, EntriesAtOnePixelAreJoinedInTheirOrder) {
    Queue("10", "20", "A");
    Queue("11", "20", "B");   // one pixel off: kept apart
    Queue("10", "20", "C");
    Queue("10", "20", "A");   // texts are never compared
    Queue("-5", "7", "");
    Queue("11", "20", "D");
    Queue("-5", "7", "E");
    MergeQueuedLabels();
    EXPECT_EQ(*MergedLabelX, QStringList({"10", "11", "-5"}));
    EXPECT_EQ(*MergedLabelY, QStringList({"20", "20", "7"}));
    EXPECT_EQ(*MergedLabelText, QStringList({"A/C/A", "B/D", "/E"}));
}

TEST_F(PointLabels, NothingQueuedDrawsNothingAndOnlyDropsBold) {
    Layer().Font.Style = fsBold | fsItalic;
    DrawPointLabels(Layer());
    EXPECT_EQ(CountColour(clWhite), 200 * 200);
    EXPECT_EQ(Layer().Font.Style, fsItalic);
    EXPECT_TRUE(MergedLabelText->isEmpty());
}

// A line through a labelled point (a segment, an axis) does not run through
// its text: the label stands above the point's row.
TEST_F(PointLabels, ALineThroughThePointLeavesTheTextClear) {
    GraphMainColor = clWhite;
    Layer().Pen.Color = clRed;
    Layer().MoveTo(0, 100);
    Layer().LineTo(199, 100);
    Queue("100", "100", "AB");
    DrawPointLabels(Layer());
    int black = 0, nearRow = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            if (Pixel(x, y) != clBlack) continue;
            ++black;
            if (y >= 97 && y <= 103) ++nearRow;
        }
    EXPECT_GT(black, 10);
    EXPECT_EQ(nearRow, 0);
}

// The places of a 30 x 10 label of the point (100, 100), by hand: upper
// right (105, 85), lower right (105, 105), upper left (65, 85), lower left
// (65, 105), across the row (104, 92).
TEST(LabelPlaces, TheFirstPlaceClearOfLabelsAndInkWins) {
    const QPoint point(100, 100);
    const QSize size(30, 10);
    struct Case {
        const char* what;
        std::vector<QRect> drawn;    // ink
        std::vector<QRect> placed;   // labels before
        QPoint place;
    };
    const Case cases[] = {
        {"nothing near", {}, {}, {105, 85}},
        {"a circle at the upper right", {QRect(100, 80, 60, 12)}, {}, {105, 105}},
        {"ink everywhere but the lower left", {QRect(0, 0, 200, 104), QRect(100, 104, 100, 96)}, {}, {65, 105}},
        {"labels at both right places", {}, {QRect(105, 85, 30, 10), QRect(120, 108, 30, 10)}, {65, 85}},
        {"a label beats ink", {QRect(60, 80, 40, 40)}, {QRect(100, 80, 40, 40)}, {65, 85}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto ink = [&c](const QRect& rect) {
            int area = 0;
            for (const QRect& d : c.drawn) {
                const QRect both = d.intersected(rect);
                area += both.width() * both.height();
            }
            return area;
        };
        EXPECT_EQ(ChooseLabelPlace(point, size, c.placed, ink), c.place);
    }
}

// A point far off the picture reaches the label placing at the edge of the
// pixel range: its label stays on the point's side, far outside (before, the
// offsets wrapped round to the other end of the range).
TEST(LabelPlaces, APointAtTheEdgeOfThePixelRangeKeepsItsLabelOnItsSide) {
    constexpr int kEdge = 2147483647;
    const auto noInk = [](const QRect&) { return 0; };
    const QPoint right = ChooseLabelPlace({kEdge, kEdge}, {30, 10}, {}, noInk);
    EXPECT_GT(right.x(), 1000000);
    EXPECT_GT(right.y(), 1000000);
    const QPoint left = ChooseLabelPlace({-kEdge, -kEdge}, {30, 10}, {}, noInk);
    EXPECT_LT(left.x(), -1000000);
    EXPECT_LT(left.y(), -1000000);
}

TEST_F(PointLabels, MarkedOperationPointsByTheirTransformation) {
    // Line reflection with its points marked; a rotation with the mark of
    // another transformation; a hidden rotation; a rotation hidden by 2.
    TPunkt reflected{};
    reflected.TransformKind = 4;
    reflected.MarkLinePoints = 1;
    reflected.LinePoint1X = -5;
    reflected.LinePoint2X = 5;
    reflected.LinePoint2Y = 5;
    reflected.LinePoint1Text.Set(QStringLiteral("S1"));
    reflected.LinePoint2Text.Set(QStringLiteral("S2"));
    TPunkt wrongFlag{};
    wrongFlag.TransformKind = 2;
    wrongFlag.MarkReflectionPoint = 1;
    TPunkt hidden{};
    hidden.Hidden = 1;
    hidden.TransformKind = 2;
    hidden.MarkRotationPoint = 1;
    hidden.RotationPointText.Set(QStringLiteral("H"));
    TPunkt shown = hidden;
    shown.Hidden = 2;
    shown.RotationPointX = 3;
    shown.RotationPointText.Set(QStringLiteral("Z"));
    ObjectsPKT = {reflected, wrongFlag, hidden, shown};
    LastIndexPKT = 3;
    DrawPointLabels(Layer());
    EXPECT_EQ(*LabelListText, QStringList({"S1", "S2", "Z"}));
    EXPECT_EQ(*LabelListX, QStringList({"50", "150", "130"}));
    EXPECT_EQ(*LabelListY, QStringList({"100", "50", "100"}));
    EXPECT_EQ(Pixel(50, 100), clRed);   // red discs outlined black
    EXPECT_TRUE(ColourNear(47, 100, clBlack));
    EXPECT_EQ(Pixel(130, 100), clRed);
    EXPECT_EQ(Pixel(100, 100), clWhite);   // nothing for the other records at the origin
}

TEST_F(PointLabels, RegularPolygonMarkIsABlackDiscAndMergesWithALabel) {
    TVieleck& polygon = ObjectsVIE.emplace_back();
    polygon = TVieleck{};
    polygon.TransformKind = 6;
    polygon.MarkSimilarityPoint = 1;
    polygon.SimilarityPointX = 2;
    polygon.SimilarityPointText.Set(QStringLiteral("D"));
    LastIndexVIE = 0;
    LabelListX->append("120");   // a painter's label at the same pixel comes first
    LabelListY->append("100");
    LabelListText->append("P-0");
    DrawPointLabels(Layer());
    EXPECT_EQ(Pixel(120, 100), clBlack);
    EXPECT_EQ(*MergedLabelText, QStringList({"P-0/D"}));
    // The text is written right of and above its point, black.
    bool text = false;
    for (int y = 88; y < 100 && !text; ++y)
        for (int x = 124; x < 160 && !text; ++x) text = Pixel(x, y) == clBlack;
    EXPECT_TRUE(text);
    EXPECT_EQ(Layer().Font.Style & fsBold, 0);
    EXPECT_EQ(Layer().Font.Name, "MS Sans Serif");
    EXPECT_EQ(Layer().Brush.Style(), BrushStyle::Clear);
}

}  // namespace
}  // namespace kv
