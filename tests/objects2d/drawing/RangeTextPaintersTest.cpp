// The range and text painters: border lines and bands probed at hand-worked
// pixels of the plain test view (0.1 units per pixel, origin at pixel
// (100, 100)), texts found by where their colour lands, and the canvas font
// put back after every text.
#include <gtest/gtest.h>

#include <QRect>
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

constexpr TColor kFill = clYellow;
constexpr TColor kInk = clRed;

class RangeTextPainters : public test::ObjectPaintStoreTest {
protected:
    void SetUp() override {
        ObjectPaintStoreTest::SetUp();
        boxes_.Box1Left = 10;
        boxes_.Box2Width = 150;
        boxes_.Box2Height = 120;
        boxes_.Box2Top = 30;
    }
    Canvas& Layer() { return GraphObjectLayer->Canvas(); }
    static TBereich Range(double a, double b, std::uint8_t filled) {
        TBereich r{};
        r.Color = clBlue;
        r.PenWidth = 1;
        r.FillColor = kFill;
        r.Filled = filled;
        r.X1 = r.Y1 = a;
        r.X2 = r.Y2 = b;
        return r;
    }
    static TTextzeile Text(double x, double y, const char* text, std::uint8_t size = 10) {
        TTextzeile t{};
        t.Color = kInk;
        t.FontName.Set(QStringLiteral("Arial"));
        t.FontSize = size;
        t.Text.Set(QString::fromLatin1(text));
        t.X = x;
        t.Y = y;
        return t;
    }
    // The number of pixels of the colour inside the rectangle.
    int CountIn(const QRect& r, TColor colour) const {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (Pixel(x, y) == colour) ++n;
        return n;
    }
    QPoint Label(int k) const { return {LabelListX->at(k).toInt(), LabelListY->at(k).toInt()}; }
    ObjectPaintBoxes boxes_;
};

TEST_F(RangeTextPainters, RangesDrawTheirBordersAndFillTheBand) {
    GraphTopOffset = 4;
    const struct {
        const char* what;
        bool horizontal;
        std::uint8_t filled;
        QPoint border1, border2, outside, inside;
        TColor atInside;
    } cases[] = {
        // y = 2 on row 84 and y = -3 on row 134 (offset 4), columns 10 .. 159.
        {"horizontal, open", true, 0, {10, 84}, {159, 134}, {165, 84}, {80, 110}, clWhite},
        {"horizontal, filled", true, 1, {10, 84}, {159, 134}, {165, 84}, {155, 110}, kFill},
        // x = -3 on column 70 and x = 2 on column 120, rows 4 .. 119.
        {"vertical, open", false, 0, {70, 4}, {120, 119}, {70, 3}, {95, 60}, clWhite},
        {"vertical, filled", false, 1, {70, 4}, {120, 119}, {70, 3}, {95, 60}, kFill},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Layer().FillSolid(0, 0, 200, 200, clWhite);
        if (c.horizontal) {
            ObjectsBHO = {Range(2, -3, c.filled)};
            LastIndexBHO = 0;
            DrawObjectsBHO(Layer(), boxes_);
        } else {
            ObjectsBVE = {Range(-3, 2, c.filled)};
            LastIndexBVE = 0;
            DrawObjectsBVE(Layer(), boxes_);
        }
        EXPECT_EQ(Pixel(c.border1.x(), c.border1.y()), clBlue);
        EXPECT_EQ(Pixel(c.border2.x(), c.border2.y()), clBlue);
        EXPECT_EQ(Pixel(c.outside.x(), c.outside.y()), clWhite);
        EXPECT_EQ(Pixel(c.inside.x(), c.inside.y()), c.atInside);
        EXPECT_EQ(CountColour(kFill) > 0, c.filled != 0);
        ObjectsBHO.clear();
        ObjectsBVE.clear();
        LastIndexBHO = LastIndexBVE = -1;
    }
}

TEST_F(RangeTextPainters, AFilledVerticalBandStartsAtRowFive) {
    GraphTopOffset = 4;
    ObjectsBVE = {Range(-3, 2, 1)};
    LastIndexBVE = 0;
    DrawObjectsBVE(Layer(), boxes_);
    EXPECT_EQ(Pixel(95, 4), clWhite);   // the borders start at the top offset, the band below
    EXPECT_EQ(Pixel(95, 5), clBlue);    // its top edge in the range's pen
    EXPECT_EQ(Pixel(95, 7), kFill);
    EXPECT_EQ(Pixel(70, 4), clBlue);
}

TEST_F(RangeTextPainters, RecordsThatAreNoNumbersDrawWithoutHanging) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ObjectsBHO = {Range(nan, 1e300, 1), Range(-1e300, nan, 1)};
    LastIndexBHO = 1;
    ObjectsBVE = {Range(nan, 1e300, 1)};
    LastIndexBVE = 0;
    TTextzeile turned = Text(nan, 1e300, "far");
    turned.Angle = nan;
    ObjectsTEE = {turned, Text(-1e300, nan, "off")};
    LastIndexTEE = 1;
    TTextfeld field{};
    field.X = nan;
    field.Y = nan;
    field.FontSize = 255;
    field.Lines[20].Set(QStringLiteral("x"));
    ObjectsTME = {field};
    LastIndexTME = 0;
    PlotBottomPixel = 200;
    DrawObjectsBHO(Layer(), boxes_);
    DrawObjectsBVE(Layer(), boxes_);
    DrawObjectsTEE(Layer(), {});
    DrawObjectsTME(Layer(), {});
    // The drawing finished; a later range still draws where it belongs.
    Layer().FillSolid(0, 0, 200, 200, clWhite);
    ObjectsBHO = {Range(2, -3, 1)};
    LastIndexBHO = 0;
    DrawObjectsBHO(Layer(), boxes_);
    EXPECT_EQ(Pixel(10, 80), clBlue);
    EXPECT_EQ(Pixel(80, 110), kFill);
}

TEST_F(RangeTextPainters, RangeLabelsAndHiddenRanges) {
    ShowObjectLabels = 1;
    TBereich hidden = Range(1, 2, 1);
    hidden.Hidden = 1;
    ObjectsBHO = {hidden, Range(2, -3, 0)};
    LastIndexBHO = 1;
    ObjectsBVE = {Range(-3, 2, 0)};
    LastIndexBVE = 0;
    DrawObjectsBHO(Layer(), boxes_);
    DrawObjectsBVE(Layer(), boxes_);
    EXPECT_EQ(*LabelListText, QStringList({"HR-1", "VR-0"}));
    EXPECT_EQ(Label(0), QPoint(0, 70));    // the view's left edge, 10 above y = 2
    EXPECT_EQ(Label(1), QPoint(70, 22));   // 8 above the object paint box
    EXPECT_EQ(CountColour(kFill), 0);      // the hidden band is not drawn
    EXPECT_EQ(Pixel(100, 90), clWhite);    // nor its border at y = 1
}

TEST_F(RangeTextPainters, TextsStandAtTheirPositionAndTurnByTheirAngle) {
    GraphTopOffset = 4;
    ShowObjectLabels = 1;
    // (0, 1) with 10 points: column 100, row 100 - (10 + 4 + 5) = 81.
    const struct {
        const char* what;
        double angle;
        QRect ink, clear;
    } cases[] = {
        {"unrotated", 0, {100, 81, 75, 16}, {100, 40, 20, 40}},
        {"negative angles draw unrotated", -90, {100, 81, 75, 16}, {100, 40, 20, 40}},
        {"a quarter turn runs upwards", 90, {98, 28, 18, 56}, {104, 84, 60, 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Layer().FillSolid(0, 0, 200, 200, clWhite);
        LabelListText->clear();
        LabelListX->clear();
        LabelListY->clear();
        TTextzeile t = Text(0, 1, "WWWWW");
        t.Angle = c.angle;
        ObjectsTEE = {t};
        LastIndexTEE = 0;
        DrawObjectsTEE(Layer(), {});
        EXPECT_GT(CountIn(c.ink, kInk), 20);
        EXPECT_EQ(CountIn(c.clear, kInk), 0);
        EXPECT_EQ(CountColour(kInk), CountIn(c.ink, kInk));
        EXPECT_EQ(*LabelListText, QStringList{"TE-0"});
        EXPECT_EQ(Label(0), QPoint(95, 76));
    }
}

TEST_F(RangeTextPainters, TurnedTextsAreNeverBold) {
    auto inkOf = [&](double angle, std::uint8_t style) {
        Layer().FillSolid(0, 0, 200, 200, clWhite);
        TTextzeile t = Text(-5, 0, "Mmmm", 12);
        t.Angle = angle;
        t.FontStyle = style;
        ObjectsTEE = {t};
        LastIndexTEE = 0;
        DrawObjectsTEE(Layer(), {});
        return CountColour(kInk);
    };
    EXPECT_EQ(inkOf(45, fsBold), inkOf(45, 0));
    EXPECT_GT(inkOf(0, fsBold), inkOf(0, 0));
}

TEST_F(RangeTextPainters, TextFieldLinesStopAboveThePlotBottom) {
    // 20 points at (0, 5): row 100 - (50 + 10) = 40. Lines 0..2 pass the test
    // at rows 40, 60 and 80 and are drawn at rows 40, 64 and 88, the last one
    // below the plot bottom at row 85; line 3 would be tested at row 100 and
    // is left out, and so are the later ones.
    PlotBottomPixel = 85;
    TTextfeld f{};
    f.Color = kInk;
    f.FontName.Set(QStringLiteral("Arial"));
    f.FontSize = 20;
    f.X = 0;
    f.Y = 5;
    for (int j = 0; j < 21; ++j) f.Lines[j].Set(QStringLiteral("HHHH"));
    f.Lines[1].Set(QString());   // an empty line keeps its place
    ObjectsTME = {f};
    LastIndexTME = 0;
    DrawObjectsTME(Layer(), {});
    EXPECT_GT(CountIn({100, 40, 80, 24}, kInk), 10);
    EXPECT_EQ(CountIn({100, 64, 80, 24}, kInk), 0);
    EXPECT_GT(CountIn({100, 88, 80, 24}, kInk), 10);
    EXPECT_EQ(CountIn({0, 113, 200, 87}, kInk), 0);
}

TEST_F(RangeTextPainters, TheCanvasFontComesBackAfterEachText) {
    Canvas& canvas = Layer();
    canvas.Font.Name = QStringLiteral("Courier New");
    canvas.Font.Color = clGreen;
    canvas.Font.SetSize(9);
    canvas.Font.Style = fsBold | fsUnderline;
    TTextzeile turned = Text(0, 0, "up");
    turned.Angle = 30;
    TTextzeile plain = Text(0, -3, "flat", 14);
    plain.FontStyle = fsItalic;
    ObjectsTEE = {turned, plain};
    LastIndexTEE = 1;
    TTextfeld field{};
    field.Color = kInk;
    field.FontName.Set(QStringLiteral("Times New Roman"));
    field.FontSize = 20;
    field.Lines[0].Set(QStringLiteral("x"));
    ObjectsTME = {field};
    LastIndexTME = 0;
    PlotBottomPixel = 200;
    DrawObjectsTEE(canvas, {});
    DrawObjectsTME(canvas, {});
    EXPECT_EQ(canvas.Font.Name, "Courier New");
    EXPECT_EQ(canvas.Font.Color, clGreen);
    EXPECT_EQ(canvas.Font.Size(), 9);
    EXPECT_EQ(canvas.Font.Style, fsBold | fsUnderline);
}

}  // namespace
}  // namespace kv
