// Noting where a canvas draws: every pixel changed lies inside the noted
// rectangle, so clearing or combining only that part of a layer gives the
// same picture as the whole layer would.
#include <gtest/gtest.h>

#include <QPainter>
#include <cctype>
#include <string>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/CanvasWrites.h"

namespace kv {
namespace {

constexpr int kWidth = 90, kHeight = 60;

struct Drawing {
    const char* name;
    void (*draw)(Bitmap& layer);
    bool small;   // drawn near the top left corner: the far corner stays outside the rectangle
};

const Drawing kDrawings[] = {
    {"thin line", [](Bitmap& b) { b.Canvas().MoveTo(3, 4); b.Canvas().LineTo(20, 11); }, true},
    {"dashed line over a solid brush", [](Bitmap& b) {
         b.Canvas().Pen.Style = PenStyle::Dash;
         b.Canvas().Brush.SetColor(clYellow);
         b.Canvas().MoveTo(25, 2);
         b.Canvas().LineTo(2, 25);
     }, true},
    {"wide line", [](Bitmap& b) {
         b.Canvas().Pen.Width = 7;
         b.Canvas().MoveTo(4, 4);
         b.Canvas().LineTo(24, 9);
     }, true},
    {"line from far outside", [](Bitmap& b) { b.Canvas().MoveTo(-2000000000, 5); b.Canvas().LineTo(10, 5); }, true},
    {"filled rectangle", [](Bitmap& b) { b.Canvas().Brush.SetColor(clRed); b.Canvas().Rectangle(2, 3, 15, 12); }, true},
    {"wide framed ellipse", [](Bitmap& b) {
         b.Canvas().Pen.Width = 5;
         b.Canvas().Brush.SetColor(clLime);
         b.Canvas().Ellipse(1, 1, 26, 20);
     }, true},
    {"wide polygon", [](Bitmap& b) {
         const QPoint corners[] = {{2, 2}, {28, 6}, {10, 22}};
         b.Canvas().Pen.Width = 4;
         b.Canvas().Brush.SetColor(clBlue);
         b.Canvas().Polygon(corners);
     }, true},
    {"text", [](Bitmap& b) { b.Canvas().TextOut(1, 1, QStringLiteral("Wg|")); }, true},
    {"italic underlined text on a brush", [](Bitmap& b) {
         b.Canvas().Font.Style = fsItalic | fsUnderline;
         b.Canvas().Font.SetSize(14);
         b.Canvas().Brush.SetColor(clAqua);
         b.Canvas().TextOut(0, 0, QStringLiteral("fff"));
     }, true},
    {"turned text", [](Bitmap& b) { b.Canvas().TextOutRotated(5, 30, 90, QStringLiteral("up")); }, false},
    {"brush rectangle", [](Bitmap& b) { b.Canvas().Brush.SetColor(clGray); b.Canvas().FillRect(4, 5, 9, 8); }, true},
    {"arc", [](Bitmap& b) { b.Canvas().Arc(2, 2, 30, 25, 30, 2, 2, 25); }, true},
    {"pixel", [](Bitmap& b) { b.Canvas().SetPixel(7, 8, clRed); }, true},
    {"picture copied on", [](Bitmap& b) {
         QImage black(5, 4, QImage::Format_RGB32);
         black.fill(Qt::black);
         b.Canvas().CombineImage(10, 6, black, RasterOp::SrcCopy);
     }, true},
    {"solid fill", [](Bitmap& b) { b.Canvas().FillSolid(3, 3, 6, 9, clBlack); }, true},
    {"painter handed out", [](Bitmap& b) { b.Canvas().Painter()->fillRect(80, 50, 3, 3, Qt::black); }, false},
    {"pixels handed out", [](Bitmap& b) { reinterpret_cast<QRgb*>(b.Image().scanLine(55))[85] = 0xFF000000u; }, false},
    {"flood fill", [](Bitmap& b) {
         b.Canvas().Brush.SetColor(clNavy);
         b.Canvas().FloodFill(50, 50, clWhite, FillStyle::Surface);
     }, false},
};

class NotedWrites : public ::testing::TestWithParam<Drawing> {};

TEST_P(NotedWrites, HoldEveryPixelDrawn) {
    Bitmap layer(kWidth, kHeight);
    layer.Canvas().MoveTo(0, 59);   // a painter still open from earlier drawing
    layer.Canvas().LineTo(89, 59);
    layer.Canvas().FillSolid(0, 0, kWidth, kHeight, clWhite);
    StartNotingWrites(layer.Canvas());
    GetParam().draw(layer);
    const QRect drawn = StopNotingWrites(layer.Canvas());
    const QImage& pixels = layer.Image();
    int changed = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (pixels.pixel(x, y) == 0xFFFFFFFFu) continue;
            ++changed;
            EXPECT_TRUE(drawn.contains(x, y)) << "pixel " << x << ", " << y << " outside " << drawn.x() << ", "
                                              << drawn.y() << " " << drawn.width() << " x " << drawn.height();
        }
    }
    EXPECT_GT(changed, 0);
    EXPECT_EQ(GetParam().small, !drawn.contains(kWidth - 1, kHeight - 1));
}

INSTANTIATE_TEST_SUITE_P(Drawings, NotedWrites, ::testing::ValuesIn(kDrawings), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

// A canvas drawing on part of an image notes image coordinates inside its
// clip; drawing on another canvas, or after the stop, is not noted.
TEST(NotedWrites, AreImageCoordinatesOfTheNotedCanvasAlone) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    Canvas canvas, other;
    canvas.SetImage(&image, QPoint(10, 5), QRect(10, 5, 20, 15));
    other.SetImage(&image);
    StartNotingWrites(canvas);
    canvas.Brush.SetColor(clRed);
    canvas.FillRect(-5, 2, 4, 6);   // partly left of the clip
    other.SetPixel(35, 25, clRed);
    EXPECT_EQ(StopNotingWrites(canvas), QRect(10, 7, 4, 4));
    // Not noting (any more): all of the image may have changed.
    EXPECT_EQ(StopNotingWrites(canvas), image.rect());
}

}  // namespace
}  // namespace kv
