// The drawing of the circle - straight line - point figure on a small
// bitmap: which circle is drawn when the two coincide, the fill, a tangent
// parallel to the y axis across the whole view, the names of the marks with
// and without their coordinates, and the one name of touching circles.
#include <gtest/gtest.h>

#include <cmath>

#include "core/settings/GraphStyles.h"
#include "graph2d/painters/PainterTestState.h"
#include "platform/gfx/Bitmap.h"
#include "topics/conics/CircleLineState.h"
#include "topics/conics/CircleLinePointMath.h"
#include "topics/conics/CircleMouseFigure.h"

namespace kv {
namespace {

constexpr std::size_t kRecord = 27;
constexpr TColor kPens[5] = {clMaroon, clGreen, clBlue, clFuchsia, clTeal};

class CircleMouseFigure : public test::PainterStateTest {
protected:
    void SetUp() override {
        PainterStateTest::SetUp();
        savedStyle_ = GraphStyles[kRecord];
        savedFills_ = FillColours;
        for (int k = 0; k < 5; ++k) {
            GraphStyles[kRecord].Colors[k] = kPens[k];
            GraphStyles[kRecord].Styles[k] = GraphStyles[kRecord].Bold[k] = 0;
        }
        FillColours[44] = clYellow;
        FillColours[43] = clAqua;
        // 10 pixels a unit, the origin in the middle of the bitmap.
        ViewScaleX = ViewScaleY = 0.1;
        ViewOriginX = ViewOriginY = 100;
        ViewXMin = ViewYMin = -10;
        ViewXMax = ViewYMax = 10;
        GraphTopOffset = 0;
        IllustrationShowPoints = IllustrationShowLabels = 1;
        IllustrationCircleMode = IllustrationShowChordale = 0;
        IllustrationLineDirMode = IllustrationLineTwoPointMode = 0;
        CircleLineShowPoint = CircleLineShowCircle2 = 0;
        CircleLineNoCut1 = CircleLineNoCut2 = CirclesNoCut1 = CirclesNoCut2 = 0;
    }
    void TearDown() override {
        GraphStyles[kRecord] = savedStyle_;
        FillColours = savedFills_;
        PainterStateTest::TearDown();
    }

    // C1 of radius r around (mx, my), and C2 as stored, then the construction.
    static void Circles(double mx, double my, double r, double m2x, double m2y, double r2) {
        CircleC1X = mx;
        CircleC1Y = my;
        CircleC1RadiusSq = r * r;
        CircleC2X = m2x;
        CircleC2Y = m2y;
        CircleC2RadiusSq = r2 * r2;
        CircleLineCentre2X = m2x;
        CircleLineCentre2Y = m2y;
        CircleLineRadius2 = r2;
    }
    TColor At(double x, double y) {
        return bitmap_.Canvas().Pixel(static_cast<int>(std::lrint(x * 10 + 100)), static_cast<int>(std::lrint(100 - y * 10)));
    }
    bool Near(double x, double y, TColor colour) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (At(x + dx * 0.1, y + dy * 0.1) == colour) return true;
        return false;
    }
    int Count(TColor colour) {
        int count = 0;
        for (int x = 0; x < bitmap_.Width(); ++x)
            for (int y = 0; y < bitmap_.Height(); ++y)
                if (bitmap_.Canvas().Pixel(x, y) == colour) ++count;
        return count;
    }
    void Clear() {
        bitmap_.Canvas().Brush.SetColor(clWhite);
        bitmap_.Canvas().FillRect(0, 0, 200, 200);
    }
    void Paint(bool markCoordinates, bool fill) {
        PaintCircleTangents();
        PaintCircleIntersections(bitmap_.Canvas(), markCoordinates, fill);
    }

    Bitmap bitmap_{200, 200};
    TopicGraphStyle savedStyle_{};
    decltype(FillColours) savedFills_{};
};

// A second circle stored where C1 lies hides C1 even while it is not shown;
// shown, only C2 is drawn.
TEST_F(CircleMouseFigure, CoincidingCirclesDrawOnlyTheSecond) {
    const struct {
        const char* what;
        double m2x, r2;
        bool shown;
        bool c1, c2;
    } cases[] = {
        {"stored elsewhere, not shown", 5, 2, false, true, false},
        {"stored on C1, not shown", 0, 4, false, false, false},
        {"shown on C1", 0, 4, true, false, true},
        {"shown elsewhere", 5, 2, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        Circles(0, 0, 4, c.m2x, 0, c.r2);
        CircleLineShowCircle2 = c.shown ? 1 : 0;
        Paint(false, false);
        EXPECT_EQ(Near(0, -4, kPens[0]), c.c1);
        EXPECT_EQ(Near(c.m2x, -c.r2, kPens[1]), c.c2);
    }
}

TEST_F(CircleMouseFigure, FilledCirclesHaveBlackOutlines) {
    Circles(-3, 0, 4, 4, 0, 3);
    Paint(false, true);
    EXPECT_EQ(At(-5, 1), clYellow);
    EXPECT_TRUE(Near(-3, -4, clBlack));
    EXPECT_EQ(Count(clAqua), 0);
    // With C2: its own fill and black outline, and C1's outline drawn again
    // over it in C1's pen.
    Clear();
    CircleLineShowCircle2 = 1;
    Paint(false, true);
    EXPECT_EQ(At(-5, 1), clYellow);
    EXPECT_EQ(At(5, -1), clAqua);
    EXPECT_TRUE(Near(4, -3, clBlack));
    EXPECT_TRUE(Near(-3, -4, kPens[0]));
    EXPECT_TRUE(Near(-7, 0, kPens[0]));
}

// From P = (2, 4) the circle of radius 2 around the origin is touched at
// (2, 0) by a tangent parallel to the y axis, drawn across the whole view.
TEST_F(CircleMouseFigure, AVerticalTangentSpansTheView) {
    Circles(0, 0, 2, 0, 0, 0);
    TangentPointX = 2;
    TangentPointY = 4;
    CircleLineShowPoint = 1;
    Paint(false, false);
    for (double y : {-9.5, -5.0, 7.0, 9.5}) EXPECT_TRUE(Near(2, y, kPens[3])) << y;
    // The other tangent touches at (-1.2, 1.6): slope 2.4 / 3.2 through P.
    EXPECT_TRUE(Near(-5.2, -1.4, kPens[3]));
}

// "Point coordinates" adds the coordinates to the names of B1 and B2.
TEST_F(CircleMouseFigure, MarkNamesCarryCoordinatesOnRequest) {
    Circles(0, 0, 2, 0, 0, 0);
    TangentPointX = 6;
    TangentPointY = 0;
    CircleLineShowPoint = 1;
    IllustrationShowLabels = 0;
    Paint(false, false);
    const int unlabelled = Count(kPens[3]);
    IllustrationShowLabels = 1;
    Clear();
    Paint(false, false);
    const int names = Count(kPens[3]);
    Clear();
    Paint(true, false);
    const int withCoordinates = Count(kPens[3]);
    EXPECT_GT(names, unlabelled);
    EXPECT_GT(withCoordinates, names + 50);
}

// Touching circles share one point "C"; cutting circles name theirs "C1"
// and "C2". The names are in the chordale's colour, drawn here without it.
TEST_F(CircleMouseFigure, TouchingCirclesNameTheirOnePoint) {
    CircleLineShowCircle2 = 1;
    IllustrationCircleMode = 1;
    const auto namePixels = [this](double m2x, double m2y) {
        Clear();
        Circles(0, 0, 2, m2x, m2y, 2);
        Paint(false, false);
        return Count(kPens[4]);
    };
    const int touching = namePixels(0, 4);
    EXPECT_EQ(CirclesCutText, QStringLiteral("(0.00/2.00)"));
    EXPECT_TRUE(Near(0, 2, clRed));   // the mark
    const int cutting = namePixels(2, 0);
    EXPECT_GT(touching, 0);
    EXPECT_GT(cutting, 2 * touching);
    // Apart: no marks and no names.
    EXPECT_EQ(namePixels(6, 0), 0);
    EXPECT_FALSE(Near(3, 0, clRed));
}

}  // namespace
}  // namespace kv
