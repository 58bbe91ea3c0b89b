// Layer combination and solid fills done straight on the pixels: they must
// give the pixels the painter gives, at every width (the four-pixel loops
// have a tail), with origins, clips and pictures reaching past the edges.
#include <gtest/gtest.h>

#include <QImage>
#include <QRandomGenerator>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

namespace kv {
namespace {

QImage Noise(int width, int height, quint32 seed) {
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A third white, so AND keeps the target there; the rest any colour.
            const quint32 v = random.generate();
            image.setPixel(x, y, v % 3 == 0 ? 0xFFFFFFFFu : (v | 0xFF000000u));
        }
    }
    return image;
}

struct Placement {
    const char* name;
    int sourceWidth, sourceHeight;
    int x, y;              // where the source goes on the canvas
    QPoint origin;         // canvas origin on the target image
    QRect clip;            // target image clip (empty: none)
};

constexpr int kTargetWidth = 23, kTargetHeight = 11;

const Placement kPlacements[] = {
    {"odd width inside", 13, 5, 3, 2, {}, {}},
    {"narrower than four", 3, 4, 1, 1, {}, {}},
    {"past the left and top", 17, 9, -5, -3, {}, {}},
    {"past the right and bottom", 9, 7, 19, 8, {}, {}},
    {"larger than the target", 31, 15, -2, -1, {}, {}},
    {"with origin and clip", 21, 9, -2, 1, {4, 2}, {5, 3, 11, 6}},
};

class DirectCombine : public ::testing::TestWithParam<Placement> {};

TEST_P(DirectCombine, GivesThePaintersPixels) {
    const Placement& p = GetParam();
    const QImage source = Noise(p.sourceWidth, p.sourceHeight, 7);
    for (RasterOp op : {RasterOp::SrcCopy, RasterOp::SrcAnd}) {
        SCOPED_TRACE(op == RasterOp::SrcCopy ? "copy" : "and");
        QImage direct = Noise(kTargetWidth, kTargetHeight, 11);
        QImage painted = direct.copy();
        {
            Canvas canvas;
            canvas.SetImage(&direct, p.origin, p.clip);
            canvas.CombineImage(p.x, p.y, source, op);
            canvas.End();
        }
        {
            Canvas canvas;
            canvas.SetImage(&painted, p.origin, p.clip);
            canvas.CopyMode = op;
            canvas.Draw(p.x, p.y, source);
            canvas.End();
        }
        EXPECT_EQ(direct, painted);
    }
}

TEST_P(DirectCombine, FillGivesThePaintersPixels) {
    const Placement& p = GetParam();
    QImage direct = Noise(kTargetWidth, kTargetHeight, 5);
    QImage painted = direct.copy();
    const TColor colour = RGB(0x12, 0x34, 0x56);
    {
        Canvas canvas;
        canvas.SetImage(&direct, p.origin, p.clip);
        canvas.FillSolid(p.x, p.y, p.x + p.sourceWidth, p.y + p.sourceHeight, colour);
        canvas.End();
    }
    {
        Canvas canvas;
        canvas.SetImage(&painted, p.origin, p.clip);
        canvas.Brush.SetColor(colour);
        canvas.FillRect(p.x, p.y, p.x + p.sourceWidth, p.y + p.sourceHeight);
        canvas.End();
    }
    EXPECT_EQ(direct, painted);
}

INSTANTIATE_TEST_SUITE_P(Placements, DirectCombine, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name) if (c == ' ') c = '_';
                             return name;
                         });

TEST(DirectCombine, AndsColoursOfBothPicturesAndKeepsAPainterOpenBeforeIt) {
    Bitmap target(7, 1);
    Canvas& canvas = target.Canvas();
    canvas.Brush.SetColor(RGB(0xF0, 0x33, 0xFF));
    canvas.FillRect(0, 0, 7, 1);            // leaves the canvas's painter open
    QImage layer(5, 1, QImage::Format_RGB32);
    layer.fill(0xFFFFFFFFu);
    layer.setPixel(4, 0, qRgb(0x80, 0xFF, 0x0F));
    canvas.CombineImage(2, 0, layer, RasterOp::SrcAnd);
    EXPECT_EQ(canvas.Pixel(1, 0), RGB(0xF0, 0x33, 0xFF));
    EXPECT_EQ(canvas.Pixel(5, 0), RGB(0xF0, 0x33, 0xFF)) << "white leaves the target";
    EXPECT_EQ(canvas.Pixel(6, 0), RGB(0x80, 0x33, 0x0F));
    canvas.MoveTo(0, 0);                    // a painter begun afterwards draws on the result
    canvas.LineTo(2, 0);
    EXPECT_EQ(canvas.Pixel(1, 0), clBlack);
    EXPECT_EQ(canvas.Pixel(6, 0), RGB(0x80, 0x33, 0x0F));
}

TEST(DirectCombine, ReportsEachChange) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::black);
    Canvas canvas(&image);
    int changes = 0;
    canvas.OnChange = [&changes] { ++changes; };
    canvas.FillSolid(0, 0, 4, 4, clWhite);
    QImage square(2, 2, QImage::Format_RGB32);
    square.fill(Qt::red);
    canvas.CombineImage(1, 1, square, RasterOp::SrcCopy);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(canvas.Pixel(0, 0), clWhite);
    EXPECT_EQ(canvas.Pixel(2, 2), clRed);
}

}  // namespace
}  // namespace kv
