// The chain and the boxes of the vector addition on a bitmap: each head
// filled where its projected tip lies (yellow, the resultant's red), seen
// from above, tilted and turned; the boxes dotted in white with the
// coordinates of the entry written at each box after the first.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "view3d/builders/LineScene.h"
#include "view3d/builders/VectorAddition.h"
#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/engine/VectorRenderers.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"

namespace kv {
namespace {

using P3 = std::array<double, 3>;
constexpr TColor kBack = 0x000000, kChain = 0x00FF00, kYellow = 0x00FFFF, kRed = 0x0000FF, kWhite = 0xFFFFFF;
constexpr int kWidth = 600, kHeight = 400;
constexpr double kScale = 1;   // SceneScale; the builders add the world factor 80

void SetEntries(const std::vector<P3>& entries) {
    VectorComponentsX.clear();
    VectorComponentsY.clear();
    VectorComponentsZ.clear();
    for (const P3& e : entries) {
        VectorComponentsX << QString::number(e[0]);
        VectorComponentsY << QString::number(e[1]);
        VectorComponentsZ << QString::number(e[2]);
    }
}

// The view: turned by Turn degrees about the upright axis, then tilted by
// Tilt degrees about the screen's horizontal axis, in the 2 degree steps of
// the rotation buttons (RotationStep3D 1).
struct View {
    int Turn = 0;
    int Tilt = 0;
};

// A topic point on the screen, computed here on its own: topic (x, y, z) is
// the engine's (y, z, -x) times 80, turned, tilted, then seen from 1000
// with the centre (300, 200).
std::array<double, 2> Screen(const P3& p, View v) {
    const double k = kScale * 80, rad = std::numbers::pi / 180;
    double x = p[1] * k, y = p[2] * k, z = -p[0] * k;
    const double ct = std::cos(v.Tilt * rad), st = std::sin(v.Tilt * rad);
    const double cy = std::cos(v.Turn * rad), sy = std::sin(v.Turn * rad);
    // about x first (the tilt), then about y (the turn), as the rotation does
    const double y1 = y * ct - z * st, z1 = y * st + z * ct;
    const double z2 = z1 * cy - x * sy, x2 = z1 * sy + x * cy;
    return {300 + x2 * 1000 / (1000 + z2), 200 - y1 * 1000 / (1000 + z2)};
}

class VectorRenderersTest : public ::testing::Test {
protected:
    void SetUp() override {
        RotationStep3D = 1;
        bitmap.Canvas().Brush.SetColor(kBack);
        bitmap.Canvas().FillRect(0, 0, kWidth, kHeight);
    }
    void TearDown() override { SetEntries({}); }

    void Build(const std::vector<P3>& entries, double maxLength, View v, bool boxes = false) {
        SetEntries(entries);
        SceneScale = kScale;
        SceneMaxLength = maxLength;
        const ScenePicture picture{kWidth, kHeight, nullptr};
        BuildVectorChain(picture);
        if (boxes) BuildVectorHelperLines(picture);
        BuildRotationTables();
        for (SegmentSpan a : {SegmentSpan(VectorChainSegments), SegmentSpan(VectorHelperSegments)}) {
            for (int k = 0; k < std::abs(v.Tilt) / 2; ++k) RotateSegments(a, v.Tilt > 0 ? 1 : -1, 0, 0);
            for (int k = 0; k < std::abs(v.Turn) / 2; ++k) RotateSegments(a, 0, v.Turn > 0 ? 1 : -1, 0);
        }
    }
    TColor At(std::array<double, 2> p) {
        return bitmap.Canvas().Pixel(static_cast<int>(std::lround(p[0])), static_cast<int>(std::lround(p[1])));
    }
    // Whether the pixel or one of its eight neighbours has the colour (a
    // one-pixel line may be rounded either way).
    bool Near(std::array<double, 2> p, TColor c) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (At({p[0] + dx, p[1] + dy}) == c) return true;
        return false;
    }
    int Count(TColor c) {
        int n = 0;
        for (int x = 0; x < kWidth; ++x)
            for (int y = 0; y < kHeight; ++y) n += bitmap.Canvas().Pixel(x, y) == c;
        return n;
    }

    Bitmap bitmap{kWidth, kHeight};
};

// The centroid of a head: its base B lies 0.15 of the longest vector before
// the tip C along the vector; the wings end 15 degrees to either side of
// C -> B in the x-y plane, as far from C there as B, at B's height. The
// centroid (C + W1 + W2) / 3 is C + 2/3 (B - C), its x and y shortened by cos 15.
P3 InsideHead(const P3& foot, const P3& tip, double maxLength) {
    const double length = std::hypot(tip[0] - foot[0], tip[1] - foot[1], tip[2] - foot[2]);
    const double f = 0.15 * maxLength / length, c15 = std::cos(15 * std::numbers::pi / 180);
    return {tip[0] - 2.0 / 3 * (tip[0] - foot[0]) * f * c15, tip[1] - 2.0 / 3 * (tip[1] - foot[1]) * f * c15,
            tip[2] - 2.0 / 3 * (tip[2] - foot[2]) * f};
}

TEST_F(VectorRenderersTest, ChainHeadsAreFilledWhereTheProjectedTipsLie) {
    // Two vectors from the origin, the second turning the chain by a right
    // angle; the resultant from the origin to the last entry is the longest.
    // The heads lie flat in the x-y plane, so every view looks at that plane
    // from above, at some slant.
    struct Case {
        P3 a, b;   // the two vectors
        View v;
    };
    const Case kCases[] = {
        {{2, 0, 0}, {0, 2, 0}, {0, 90}},  {{2, 0, 0}, {0, 2, 0}, {0, 40}},  {{2, 0, 0}, {0, 2, 0}, {30, 60}},
        {{2, 0, 0}, {0, 2, 0}, {-40, 50}}, {{1, 0, 0}, {0, 1, 0}, {0, 40}}, {{0, -1.5, 0}, {1, 0, 0.5}, {20, 70}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "turn " << c.v.Turn << " tilt " << c.v.Tilt << " a " << c.a[0] << ","
                                        << c.a[1] << " b " << c.b[0] << "," << c.b[1]);
        SetUp();
        const P3 O{0, 0, 0}, A = c.a, B{c.a[0] + c.b[0], c.a[1] + c.b[1], c.a[2] + c.b[2]};
        const double L = std::max({std::hypot(A[0], A[1], A[2]), std::hypot(c.b[0], c.b[1], c.b[2]),
                                   std::hypot(B[0], B[1], B[2])});
        Build({O, A, B}, L, c.v);
        DrawVectorChain(bitmap, kChain, VectorChainSegments);
        EXPECT_EQ(At(Screen(InsideHead(O, A, L), c.v)), kYellow);
        EXPECT_EQ(At(Screen(InsideHead(A, B, L), c.v)), kYellow);
        // the resultant's head is drawn last, over the second vector's at the same tip
        EXPECT_EQ(At(Screen(InsideHead(O, B, L), c.v)), kRed);
        // the middle of the first shaft is drawn in the chain's colour
        EXPECT_TRUE(Near(Screen({A[0] / 2, A[1] / 2, A[2] / 2}, c.v), kChain));
    }
}

TEST_F(VectorRenderersTest, HelperBoxesAreDottedAndLabelledAtTheLaterEntry) {
    // Seen from above: topic x runs up the screen, y to the right. The box
    // between O and A = (1, 1, 1) has its edges left of and below A, the one
    // between A and B = (2, 1, 0) is flat (y = 1) and runs up from A, so the
    // text to the right of each label's corner is the label alone.
    const View v{0, 90};
    const P3 O{0, 0, 0}, A{1, 1, 1}, B{2, 1, 0};
    Build({O, A, B}, std::sqrt(2.0), v, true);
    ASSERT_EQ(VectorHelperSegments.size(), 36u);
    DrawVectorHelperLines(bitmap, kChain, VectorHelperSegments);
    EXPECT_EQ(Count(kChain), 0);
    // a dotted edge: from A to (1, 0, 1), some pixels white and some not
    int white = 0, back = 0;
    for (int k = 20; k <= 80; ++k) {
        const TColor c = At(Screen({1, 1 - k / 100.0, 1}, v));
        white += c == kWhite;
        back += c == kBack;
    }
    EXPECT_GT(white, 5);
    EXPECT_GT(back, 5);
    // the coordinates of entry 1 at A (the first end of element 0), of entry
    // 2 at B (element 12); nothing to the right of O
    Canvas& canvas = bitmap.Canvas();
    const struct {
        P3 at;
        QString text;
        bool written;
    } kLabels[] = {{A, QStringLiteral("(1 / 1 / 1)"), true}, {B, QStringLiteral("(2 / 1 / 0)"), true},
                   {O, QStringLiteral("(0 / 0 / 0)"), false}};
    for (const auto& label : kLabels) {
        SCOPED_TRACE(label.text.toStdString());
        const auto p = Screen(label.at, v);
        const QRect box(static_cast<int>(std::lround(p[0])) + 3, static_cast<int>(std::lround(p[1])) + 1,
                        canvas.TextWidth(label.text) - 3, canvas.TextHeight(label.text) - 1);
        int inBox = 0;
        for (int x = box.left(); x <= box.right(); ++x)
            for (int y = box.top(); y <= box.bottom(); ++y) inBox += canvas.Pixel(x, y) == kWhite;
        if (label.written) EXPECT_GT(inBox, 20);
        else EXPECT_EQ(inBox, 0);
    }
}

// The auxiliary line of a line array: the point distance's perpendicular
// dash-dotted in yellow, the common perpendicular of two lines solid yellow;
// the other elements in the array's colour.
TEST_F(VectorRenderersTest, AuxiliaryLinesGetTheirPen) {
    ViewDistance = 1000;
    ScreenCentreX = 300;
    ScreenCentreY = 200;
    // element 0 the horizontal through y = 100, element 1 the one through y = 300
    const TSegment3D kLine{-200, 100, 0, 200, 100, 0}, kPerpendicular{-200, -100, 0, 200, -100, 0};
    struct Row {
        TColor colour;
        bool dashed;   // dash-dotted: gaps along the line
    };
    struct Case {
        AuxiliaryLine aux;
        Row at100, at300;
    };
    const Case kCases[] = {
        {{}, {kChain, false}, {kChain, false}},
        {{.Element = 1, .Pen = AuxiliaryLinePen::Yellow}, {kChain, false}, {kYellow, false}},
        {{.Element = 1, .Pen = AuxiliaryLinePen::DashDotYellow}, {kChain, false}, {kYellow, true}},
        // the pen stays set for the element after the auxiliary line
        {{.Element = 0, .Pen = AuxiliaryLinePen::DashDotYellow}, {kYellow, true}, {kYellow, true}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.aux.Pen) * 10 + static_cast<int>(c.aux.Element));
        SetUp();
        SegmentArray a{kLine, kPerpendicular, TSegment3D{}};
        DrawVectorArrows(bitmap, 0, kChain, a, {}, c.aux);
        for (const auto& [y, row] : {std::pair{100, c.at100}, std::pair{300, c.at300}}) {
            int on = 0, gaps = 0;
            for (int x = 110; x <= 490; ++x) {
                const TColor p = At({double(x), double(y)});
                on += p == row.colour;
                gaps += p == kBack;
            }
            EXPECT_EQ(on + gaps, 381) << y;
            if (row.dashed) EXPECT_GT(gaps, 40) << y;
            else EXPECT_EQ(gaps, 0) << y;
        }
    }
}

}  // namespace
}  // namespace kv
