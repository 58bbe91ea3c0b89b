// Bitmaps: resizing, files, transparent drawing and pixel copies.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <utility>
#include <vector>

#include "platform/base/Error.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Screen.h"

namespace kv {
namespace {

TEST(Bitmap, ResizingKeepsTheOverlapAndAddsWhite) {
    Bitmap b(4, 3);
    EXPECT_EQ(b.Image().format(), QImage::Format_RGB32);
    // 96 dots per inch divided by 0.0254 metres is 3779.5, rounded up.
    EXPECT_EQ(b.Image().dotsPerMeterX(), 3780);
    b.Canvas().SetPixel(3, 2, clRed);
    b.SetSize(6, 5);
    EXPECT_EQ(b.Width(), 6);
    EXPECT_EQ(b.Canvas().Pixel(3, 2), clRed);
    EXPECT_EQ(b.Canvas().Pixel(5, 4), clWhite);
    b.Canvas().MoveTo(0, 4);                 // the canvas follows the new image
    // A line leaves out its end pixel, so ending at x = 6 makes (5, 4), the last column, the last
    // pixel drawn.
    b.Canvas().LineTo(6, 4);
    EXPECT_EQ(b.Canvas().Pixel(5, 4), clBlack);
    b.SetHeight(2);
    // Row 2 no longer exists at height 2, and Pixel answers -1 outside the picture.
    EXPECT_EQ(b.Canvas().Pixel(3, 2), -1);
}

// Every way of writing pixels makes the bitmap forget the colour it was
// filled with, even a write that leaves the same colour in place.
TEST(Bitmap, RememberedFillIsForgottenByEveryWrite) {
    Bitmap source(8, 8);
    // Each entry runs on a fresh bitmap. The white fill and the AND with a white source change no
    // pixel, so comparing pixels could not detect them.
    const std::vector<std::pair<const char*, std::function<void(Bitmap&)>>> writes = {
        {"line", [](Bitmap& b) { b.Canvas().MoveTo(0, 0); b.Canvas().LineTo(5, 5); }},
        {"pixel", [](Bitmap& b) { b.Canvas().SetPixel(1, 1, clRed); }},
        {"fill", [](Bitmap& b) { b.Canvas().FillSolid(0, 0, 2, 2, clWhite); }},
        {"text", [](Bitmap& b) { b.Canvas().TextOut(0, 0, QStringLiteral("x")); }},
        {"copy", [&source](Bitmap& b) { BitBlt(b.Canvas(), 0, 0, 4, 4, source.Canvas(), 0, 0, RasterOp::SrcAnd); }},
        {"row", [](Bitmap& b) { b.Image().scanLine(0)[0] = 0; }},
        {"resize", [](Bitmap& b) { b.SetSize(9, 8); }},
        {"assign", [&source](Bitmap& b) { b.Assign(source); }},
        {"share", [&source](Bitmap& b) { b.ShareImage(source); }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        Bitmap b(8, 8);
        b.Canvas().MoveTo(0, 7);   // a painter left open before the fill
        b.Canvas().LineTo(7, 7);
        b.Canvas().FillSolid(0, 0, 8, 8, clWhite);
        // The note has to come after the fill, because FillSolid is itself a write and would end
        // it.
        b.NoteFilledWith(clWhite);
        EXPECT_TRUE(b.FilledWith(clWhite));
        // Asking for another colour answers no without dropping the note.
        EXPECT_FALSE(b.FilledWith(clYellow));
        EXPECT_TRUE(b.FilledWith(clWhite));   // reading keeps it
        write(b);
        EXPECT_FALSE(b.FilledWith(clWhite));
    }
    // A new bitmap is white already, but no fill was noted for it.
    Bitmap never(2, 2);
    EXPECT_FALSE(never.FilledWith(clWhite));
}

// Two bitmaps sharing pixels show the same picture until either is written,
// by a painter or straight on the pixels; the other keeps what it had.
TEST(Bitmap, SharedPixelsPartWhenEitherIsWritten) {
    // The first two writes leave part of the picture alone, so those pixels must be carried over
    // when the sharing ends; the whole fill replaces all of them.
    const std::vector<std::pair<const char*, std::function<void(Bitmap&)>>> writes = {
        {"line", [](Bitmap& b) { b.Canvas().MoveTo(0, 1); b.Canvas().LineTo(5, 1); }},
        {"fill", [](Bitmap& b) { b.Canvas().FillSolid(1, 0, 3, 4, clBlue); }},
        {"whole fill", [](Bitmap& b) { b.Canvas().FillSolid(0, 0, 6, 4, clBlue); }},
    };
    for (const auto& [name, write] : writes) {
        for (const bool writeTheSharer : {false, true}) {
            SCOPED_TRACE(testing::Message() << name << (writeTheSharer ? ", the sharer" : ", the original"));
            Bitmap original(6, 4);
            original.Canvas().SetPixel(2, 2, clRed);
            original.Canvas().SetPixel(5, 3, clGreen);
            // A deep copy, so that no write to either bitmap can reach the picture they are
            // compared with.
            const QImage before = original.Image().copy();
            // The sharer starts at another size to show that it takes over the size along with the
            // pixels.
            Bitmap sharer(3, 3);
            sharer.ShareImage(original);
            EXPECT_EQ(sharer.Image(), before);
            Bitmap& written = writeTheSharer ? sharer : original;
            Bitmap& kept = writeTheSharer ? original : sharer;
            // The same write on a third bitmap, starting from the same picture, tells what the
            // written one must hold.
            Bitmap expected(6, 4);
            expected.Assign(before);
            write(written);
            write(expected);
            EXPECT_EQ(written.Image(), expected.Image());
            EXPECT_EQ(kept.Image(), before);
        }
    }
}

TEST(Bitmap, SavesAndLoadsWindowsBitmapFilesAndRejectsDamagedOnes) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pic.bmp"));
    Bitmap b(5, 4);
    b.Canvas().SetPixel(0, 0, clRed);
    // Marks in opposite corners reveal rows stored upside down, and three different components
    // reveal swapped channels.
    b.Canvas().SetPixel(4, 3, RGB(1, 2, 3));
    b.SaveToFile(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(2), QByteArray("BM"));
    file.close();

    Bitmap loaded;
    loaded.LoadFromFile(path);
    EXPECT_EQ(loaded.Width(), 5);
    EXPECT_EQ(loaded.Height(), 4);
    EXPECT_EQ(loaded.Canvas().Pixel(0, 0), clRed);
    EXPECT_EQ(loaded.Canvas().Pixel(4, 3), RGB(1, 2, 3));

    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The length is given because the data holds a zero byte, where a plain C string would end: 2
    // letters, 2 bytes and the 7 of "garbage" make 11.
    file.write(QByteArray("BM\x10\x00garbage", 11));
    file.close();
    EXPECT_THROW(loaded.LoadFromFile(path), InOutError);
    EXPECT_EQ(loaded.Width(), 5) << "a failed load keeps the picture";
    EXPECT_THROW(loaded.LoadFromFile(dir.filePath(QStringLiteral("missing.bmp"))), InOutError);
}

TEST(Bitmap, DrawLeavesOutTheTransparentColourAndCopyModesCombine) {
    Bitmap sprite(3, 3);
    sprite.Canvas().SetPixel(1, 1, clRed);   // white around a red centre
    Bitmap target(6, 6);
    target.Canvas().Brush.SetColor(clBlue);
    target.Canvas().FillRect(0, 0, 6, 6);

    sprite.Transparent = true;               // bottom left pixel: white
    // The sprite's corner lands on (1, 1), where its white is left out and blue stays; its red
    // centre lands on (2, 2).
    target.Canvas().Draw(1, 1, sprite);
    EXPECT_EQ(target.Canvas().Pixel(1, 1), clBlue);
    EXPECT_EQ(target.Canvas().Pixel(2, 2), clRed);

    sprite.Transparent = false;
    // Without transparency the white corner is copied like any other pixel.
    target.Canvas().Draw(3, 3, sprite);
    EXPECT_EQ(target.Canvas().Pixel(3, 3), clWhite);

    // AND: white leaves the picture, other colours mask it.
    Bitmap layer(6, 6);
    layer.Canvas().SetPixel(2, 2, RGB(0x80, 0xFF, 0x0F));
    Bitmap picture(6, 6);
    picture.Canvas().Brush.SetColor(RGB(0xF0, 0x33, 0xFF));
    picture.Canvas().FillRect(0, 0, 6, 6);
    BitBlt(picture.Canvas(), 0, 0, 6, 6, layer.Canvas(), 0, 0, RasterOp::SrcAnd);
    EXPECT_EQ(picture.Canvas().Pixel(0, 0), RGB(0xF0, 0x33, 0xFF));
    // Each channel is masked on its own: F0 & 80 = 80, 33 & FF = 33, FF & 0F = 0F.
    EXPECT_EQ(picture.Canvas().Pixel(2, 2), RGB(0x80, 0x33, 0x0F));
}

TEST(Bitmap, BitBltCopiesOnlyWhatLiesOnTheSource) {
    Bitmap source(4, 4);
    source.Canvas().Brush.SetColor(clRed);
    source.Canvas().FillRect(0, 0, 4, 4);
    Bitmap target(10, 10);
    // Target 2 pairs with source -2, so target pixel x takes source pixel x - 4. Source 0 to 3
    // therefore lands on 4 to 7, and 3 and 8 keep their white because the source has nothing for
    // them.
    BitBlt(target.Canvas(), 2, 2, 8, 8, source.Canvas(), -2, -2, RasterOp::SrcCopy);
    EXPECT_EQ(target.Canvas().Pixel(3, 3), clWhite);
    EXPECT_EQ(target.Canvas().Pixel(4, 4), clRed);
    EXPECT_EQ(target.Canvas().Pixel(7, 7), clRed);
    EXPECT_EQ(target.Canvas().Pixel(8, 8), clWhite);

    // Each pixel takes the one three to its right, so red columns 4 to 7 move to 1 to 4 and column
    // 5 gets the white of column 8. Source and target overlap, so a pixel must be read before it
    // is overwritten.
    BitBlt(target.Canvas(), 0, 0, 10, 10, target.Canvas(), 3, 0, RasterOp::SrcCopy);   // onto itself
    EXPECT_EQ(target.Canvas().Pixel(1, 4), clRed);
    EXPECT_EQ(target.Canvas().Pixel(5, 4), clWhite);
}

TEST(Screen, TestsCanFixTheScreenValues) {
    EXPECT_GT(ScreenWidth(), 0);
    // The call returns the setting it replaces. It has to be put back, as the override outlives
    // this test and would change the screen values for later ones.
    const auto previous = SetScreenOverride(ScreenMetrics{1024, 768, 16, 120});
    EXPECT_EQ(ScreenWidth(), 1024);
    EXPECT_EQ(ScreenHeight(), 768);
    EXPECT_EQ(ScreenColourDepth(), 16);
    EXPECT_EQ(ScreenPixelsPerInch(), 120);
    SetScreenOverride(previous);
    EXPECT_EQ(ScreenPixelsPerInch(), 96) << "the offscreen screen";
}

}  // namespace
}  // namespace kv
