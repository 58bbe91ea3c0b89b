// Layer combination and solid fills done straight on the pixels: they must
// give the pixels the painter gives, at every width (the four-pixel loops
// have a tail), with origins, clips and pictures reaching past the edges.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <functional>
#include <utility>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

namespace kv {
namespace {

// Pixels of any colour, one in `colouredEvery` (the rest white, which AND
// leaves out, alone or in runs).
QImage Noise(int width, int height, quint32 seed, quint32 colouredEvery = 1) {
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A third of the coloured ones white as well.
            const quint32 v = random.generate();
            const bool white = v % 3 == 0 || random.bounded(colouredEvery) != 0;
            image.setPixel(x, y, white ? 0xFFFFFFFFu : (v | 0xFF000000u));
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
    for (const auto& [op, colouredEvery] : {std::pair{RasterOp::SrcCopy, 1u}, std::pair{RasterOp::SrcAnd, 1u},
                                            std::pair{RasterOp::SrcAnd, 6u}}) {
        SCOPED_TRACE(op == RasterOp::SrcCopy ? "copy" : colouredEvery == 1 ? "and" : "and, mostly white");
        const QImage source = Noise(p.sourceWidth, p.sourceHeight, 7, colouredEvery);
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

// White, a colour of four equal bytes, is filled another way than the rest.
TEST_P(DirectCombine, FillGivesThePaintersPixels) {
    const Placement& p = GetParam();
    for (const TColor colour : {RGB(0x12, 0x34, 0x56), clWhite}) {
        SCOPED_TRACE(colour);
        QImage direct = Noise(kTargetWidth, kTargetHeight, 5);
        QImage painted = direct.copy();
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
}

// The one-pass clear and combine against its two steps, on a whole-canvas
// fill and on one that leaves part of the picture outside (done in steps).
TEST_P(DirectCombine, FillAndCombineGivesTheFillThenTheCombination) {
    const Placement& p = GetParam();
    struct Fill {
        const char* name;
        QRect rect;  // left, top, width, height in canvas coordinates
        TColor colour;
    };
    const Fill fills[] = {
        {"whole, white", {-10, -10, 60, 40}, clWhite},
        {"whole, coloured", {-10, -10, 60, 40}, RGB(0x3C, 0xA5, 0x96)},
        {"part, coloured", {2, 1, 9, 6}, RGB(0xF0, 0x0F, 0x55)},
    };
    for (const Fill& fill : fills) {
        for (const auto& [op, colouredEvery] : {std::pair{RasterOp::SrcCopy, 1u}, std::pair{RasterOp::SrcAnd, 1u},
                                                std::pair{RasterOp::SrcAnd, 6u}}) {
            SCOPED_TRACE(testing::Message() << fill.name << (op == RasterOp::SrcCopy ? ", copy" : ", and")
                                            << " one in " << colouredEvery);
            const QImage source = Noise(p.sourceWidth, p.sourceHeight, 3, colouredEvery);
            QImage fused = Noise(kTargetWidth, kTargetHeight, 9);
            QImage steps = fused.copy();
            const QRect r = fill.rect;
            {
                Canvas canvas;
                canvas.SetImage(&fused, p.origin, p.clip);
                canvas.FillAndCombine(r.left(), r.top(), r.left() + r.width(), r.top() + r.height(), fill.colour, p.x,
                                      p.y, source, op);
                canvas.End();
            }
            {
                Canvas canvas;
                canvas.SetImage(&steps, p.origin, p.clip);
                canvas.FillSolid(r.left(), r.top(), r.left() + r.width(), r.top() + r.height(), fill.colour);
                canvas.CombineImage(p.x, p.y, source, op);
                canvas.End();
            }
            EXPECT_EQ(fused, steps);
        }
    }
}

// A picture that shares its pixels with a copy of it gets pixels of its own
// when written: the written picture is what the same write gives on pixels
// of its own (outside the written rectangle as well), and the copy keeps
// the pixels it had.
TEST_P(DirectCombine, WritingASharedPictureLeavesItsCopyAsItWas) {
    const Placement& p = GetParam();
    const QImage source = Noise(p.sourceWidth, p.sourceHeight, 13, 3);
    const TColor colour = RGB(0x5A, 0x11, 0xC3);
    struct Write {
        const char* name;
        std::function<void(Canvas&)> run;
    };
    const Write writes[] = {
        {"copy", [&](Canvas& c) { c.CombineImage(p.x, p.y, source, RasterOp::SrcCopy); }},
        {"and", [&](Canvas& c) { c.CombineImage(p.x, p.y, source, RasterOp::SrcAnd); }},
        {"fill", [&](Canvas& c) { c.FillSolid(p.x, p.y, p.x + p.sourceWidth, p.y + p.sourceHeight, colour); }},
        {"fill and copy",
         [&](Canvas& c) { c.FillAndCombine(-30, -30, 60, 60, colour, p.x, p.y, source, RasterOp::SrcCopy); }},
        {"fill and and",
         [&](Canvas& c) { c.FillAndCombine(-30, -30, 60, 60, colour, p.x, p.y, source, RasterOp::SrcAnd); }},
    };
    for (const Write& write : writes) {
        SCOPED_TRACE(write.name);
        const QImage before = Noise(kTargetWidth, kTargetHeight, 17);
        QImage shared = before;   // shares the pixels of `before`
        QImage own = before.copy();
        for (QImage* image : {&shared, &own}) {
            Canvas canvas;
            canvas.SetImage(image, p.origin, p.clip);
            write.run(canvas);
            canvas.End();
        }
        EXPECT_EQ(shared, own);
        EXPECT_EQ(before, Noise(kTargetWidth, kTargetHeight, 17));
        EXPECT_NE(shared.constBits(), before.constBits());
    }
}

INSTANTIATE_TEST_SUITE_P(Placements, DirectCombine, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name) if (c == ' ') c = '_';
                             return name;
                         });

// A large picture that must get pixels of its own for a write takes spare
// pixels a picture gave up before, whatever they held: the written picture
// is still what the write gives on pixels of its own, and the copy it
// shared its pixels with keeps them.
TEST(SparePixels, ServeAPictureThatGetsItsOwnPixelsForAWrite) {
    constexpr int kWidth = 600, kHeight = 450;   // more than a megabyte
    const QImage source = Noise(170, 90, 5);
    const TColor colour = RGB(0x21, 0x9C, 0x4E);
    struct Write {
        const char* name;
        std::function<void(Canvas&)> run;
    };
    const Write writes[] = {
        {"copy", [&](Canvas& c) { c.CombineImage(40, 300, source, RasterOp::SrcCopy); }},
        {"and", [&](Canvas& c) { c.CombineImage(40, 300, source, RasterOp::SrcAnd); }},
        {"fill", [&](Canvas& c) { c.FillSolid(7, 11, 400, 60, colour); }},
        {"fill and copy", [&](Canvas& c) { c.FillAndCombine(0, 250, 600, 450, colour, 40, 300, source, RasterOp::SrcCopy); }},
    };
    for (const Write& write : writes) {
        SCOPED_TRACE(write.name);
        const QImage before = Noise(kWidth, kHeight, 23);
        QImage spare(kWidth, kHeight, QImage::Format_RGB32);
        spare.fill(Qt::magenta);   // left from an earlier picture
        const uchar* spareBits = spare.constBits();
        KeepSparePixels(std::move(spare));
        QImage shared = before;
        QImage own = before.copy();
        for (QImage* image : {&shared, &own}) {
            Canvas canvas(image);
            write.run(canvas);
            canvas.End();
        }
        EXPECT_EQ(shared, own);
        EXPECT_EQ(before, Noise(kWidth, kHeight, 23));
        // The write that needs pixels of its own does not ask for new ones.
        EXPECT_EQ(shared.constBits(), spareBits);
        DropSparePixels();
    }
}

// Only pixels that nothing else holds are kept, and only large ones; they
// go to a picture of their size and format alone.
TEST(SparePixels, AreKeptWhenHeldByNothingElseAndLarge) {
    const QSize size(600, 450);
    QImage held(size, QImage::Format_RGB32);
    const QImage other = held;
    KeepSparePixels(held);
    EXPECT_TRUE(TakeSparePixels(size, QImage::Format_RGB32).isNull());
    KeepSparePixels(QImage(20, 20, QImage::Format_RGB32));
    EXPECT_TRUE(TakeSparePixels(QSize(20, 20), QImage::Format_RGB32).isNull());
    KeepSparePixels(QImage(size, QImage::Format_RGB32));
    EXPECT_TRUE(TakeSparePixels(QSize(601, 450), QImage::Format_RGB32).isNull());
    EXPECT_TRUE(TakeSparePixels(size, QImage::Format_ARGB32).isNull());
    EXPECT_FALSE(TakeSparePixels(size, QImage::Format_RGB32).isNull());
    EXPECT_TRUE(TakeSparePixels(size, QImage::Format_RGB32).isNull());   // given away once
    DropSparePixels();
}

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

// A layer filled white is known to be white until anything touches it: an
// AND of it may then be left out, and so may a second white fill. Every way
// of touching its pixels must end that knowledge.
struct Touch {
    const char* name;
    void (*apply)(Bitmap& layer);
};

const Touch kTouches[] = {
    {"line on its canvas", [](Bitmap& layer) { layer.Canvas().MoveTo(0, 1); layer.Canvas().LineTo(9, 1); }},
    {"pixel on its canvas", [](Bitmap& layer) { layer.Canvas().SetPixel(6, 1, clBlack); }},
    {"part of it filled", [](Bitmap& layer) { layer.Canvas().FillSolid(6, 1, 7, 2, clBlack); }},
    {"another picture copied on", [](Bitmap& layer) {
         QImage black(2, 2, QImage::Format_RGB32);
         black.fill(Qt::black);
         layer.Canvas().CombineImage(5, 0, black, RasterOp::SrcCopy);
     }},
    {"scanline written", [](Bitmap& layer) { reinterpret_cast<QRgb*>(layer.Image().scanLine(1))[6] = 0xFF000000u; }},
    {"own painter on its image", [](Bitmap& layer) {
         QPainter painter(&layer.Image());
         painter.fillRect(6, 1, 1, 1, Qt::black);
     }},
    {"resized", [](Bitmap& layer) {
         layer.SetSize(12, 3);
         layer.Canvas().SetPixel(6, 1, clBlack);
     }},
};

class WhiteLayer : public ::testing::TestWithParam<Touch> {};

TEST_P(WhiteLayer, TouchedAfterItsFillIsCombinedAgain) {
    Bitmap layer(10, 3);
    layer.Canvas().FillSolid(0, 0, 10, 3, clWhite);
    Bitmap target(10, 3);
    target.Canvas().FillSolid(0, 0, 10, 3, RGB(0x40, 0x80, 0xC0));
    target.Canvas().CombineImage(0, 0, layer.Image(), RasterOp::SrcAnd);
    ASSERT_EQ(target.Canvas().Pixel(6, 1), RGB(0x40, 0x80, 0xC0));

    GetParam().apply(layer);
    target.Canvas().CombineImage(0, 0, layer.Image(), RasterOp::SrcAnd);
    EXPECT_EQ(target.Canvas().Pixel(6, 1), clBlack);

    layer.Canvas().FillSolid(0, 0, layer.Width(), layer.Height(), clWhite);
    EXPECT_EQ(layer.Canvas().Pixel(6, 1), clWhite) << "a second white fill is not left out";
}

INSTANTIATE_TEST_SUITE_P(Touches, WhiteLayer, ::testing::ValuesIn(kTouches), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name) if (c == ' ') c = '_';
    return name;
});

TEST(WhiteLayer, AFillInAnotherColourIsNoWhiteFill) {
    Bitmap layer(5, 2);
    layer.Canvas().FillSolid(0, 0, 5, 2, RGB(0xFF, 0xFF, 0xFE));
    Bitmap target(5, 2);
    target.Canvas().FillSolid(0, 0, 5, 2, RGB(0x0F, 0x0F, 0x0F));
    target.Canvas().CombineImage(0, 0, layer.Image(), RasterOp::SrcAnd);
    EXPECT_EQ(target.Canvas().Pixel(4, 1), RGB(0x0F, 0x0F, 0x0E));
    layer.Canvas().FillSolid(0, 0, 5, 2, clWhite);
    EXPECT_EQ(layer.Canvas().Pixel(4, 1), clWhite);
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
