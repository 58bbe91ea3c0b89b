// The colour and line style windows: they stay open beside the main window
// and every choice applies to the next figure.
#include "PaintWindowFixture.h"

#include <set>

#include "paint/ColorGrid.h"
#include "paint/PaintTools.h"
#include "paint/PaintColorWindow.h"
#include "paint/PaintOpenDialog.h"
#include "paint/PaintLineStyleDialog.h"
#include "paint/PaintNewPictureDialog.h"
#include "paint/PaintTextWindow.h"
#include "platform/base/Clock.h"
#include "support/TestHooks.h"

namespace kv::test {

using namespace kv::paint;
namespace {

using PaintWindowStyle = PaintWindowTest;

TEST_F(PaintWindowStyle, ThePenWidthAndStyleApplyToTheNextFigure) {
    Click(Window(), "SpeedButton5");
    ASSERT_NE(Linientype, nullptr);
    EXPECT_TRUE(Linientype->isVisible());
    EXPECT_EQ(Linientype->linienart->ItemIndex(), 0);
    EXPECT_EQ(Linientype->stiftbreite->ItemIndex(), 0);
    // Item n stands for width n + 1, so item 4 gives 5. Centred on y = 50 the line covers rows 48
    // to 52, and row 54 stays white.
    Choose(*Linientype, "stiftbreite", 4);
    EXPECT_EQ(DrawPen.Width, 5);
    Tool("tool_linie");
    Drag({{20, 50}, {120, 50}});
    EXPECT_EQ(At(70, 48), clBlack);
    EXPECT_EQ(At(70, 52), clBlack);
    EXPECT_EQ(At(70, 54), clWhite);

    // Back to width 1, so that the dots lie in the single row counted below.
    Choose(*Linientype, "stiftbreite", 0);
    Choose(*Linientype, "linienart", 2);   // dotted
    EXPECT_EQ(DrawPen.Style, PenStyle::Dot);
    Drag({{20, 100}, {120, 100}});
    int black = 0;
    // Adds 1 for a black pixel among 100. A solid line would give 100 and a missing one 0; about
    // half is expected, and the wide limits leave the exact dot pattern open.
    for (int x = 20; x < 120; ++x) black += At(x, 100) == clBlack;
    EXPECT_GT(black, 30);
    EXPECT_LT(black, 70);
    EXPECT_TRUE(Linientype->isVisible());   // still open while drawing
}

TEST_F(PaintWindowStyle, TheWidestPenMakesAWideEraserAndAWideSpray) {
    Click(Window(), "SpeedButton5");
    Choose(*Linientype, "stiftbreite", 24);
    EXPECT_EQ(DrawPen.Width, 25);
    // The eraser paints in the background colour, so red on a black picture shows exactly what it
    // covers: 100 - 12 = 88 to 111 across and 75 - 12 = 63 to 86 down, with column 87 still black.
    DrawBrush.Color = clRed;
    Picture->Canvas().Brush.SetColor(clBlack);
    Picture->Canvas().FillRect(0, 0, 200, 150);
    Tool("tool_radiergummi");
    Drag({{100, 75}});
    EXPECT_EQ(At(88, 63), clRed);   // cap of half-width 12
    EXPECT_EQ(At(111, 86), clRed);
    EXPECT_EQ(At(87, 75), clBlack);

    // A click sprays one burst of 250 dots, thrown by the program's dice.
    const QRect picture(0, 0, Picture->Width(), Picture->Height());
    Picture->Canvas().Brush.SetColor(clWhite);
    // QRect's right() and bottom() name the last pixel inside, whereas FillRect leaves its end
    // out, hence the + 1.
    Picture->Canvas().FillRect(picture.left(), picture.top(), picture.right() + 1, picture.bottom() + 1);
    DrawPen.Color = clBlue;
    // The expected dots and the spray draw from the same generator, so the same seed must stand
    // before both. A further Random call between seed and press would shift the whole sequence.
    RandSeed = 4711;
    // A set, as dots may fall on the same pixel and then count once; so fewer than 250 are normal.
    std::set<std::pair<int, int>> expected;
    for (const QPoint dot : SprayDots(100, 75, 25, [](int range) { return Random(range); })) {
        if (picture.contains(dot)) expected.emplace(dot.x(), dot.y());
    }
    RandSeed = 4711;
    Tool("tool_spray");
    // Press and release without Drag, which also sends a move for a single point and could add to
    // the one burst expected.
    Press({100, 75});
    Release({100, 75});
    std::set<std::pair<int, int>> sprayed;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (At(x, y) == clBlue) sprayed.emplace(x, y);
        }
    }
    EXPECT_GT(expected.size(), 100u);
    EXPECT_EQ(sprayed, expected);
}

TEST_F(PaintWindowStyle, ItemsShowTheirLines) {
    Bitmap item(80, 30);
    Canvas& c = item.Canvas();
    c.Brush.SetColor(clRed);
    c.FillRect(0, 0, 80, 30);
    TLinientype::stiftbreiteDrawItem(c, 2, QRect(0, 0, 80, 30));   // width 3 at y 14
    EXPECT_EQ(c.Pixel(40, 14), clBlack);
    EXPECT_EQ(c.Pixel(40, 15), clBlack);
    EXPECT_EQ(c.Pixel(40, 20), clWhite);   // cleared
    EXPECT_EQ(c.Pixel(5, 14), clWhite);    // 10 pixels of margin
    // With 10 pixels of margin on both sides the line runs from x = 10 to just before 80 - 10 =
    // 70.
    TLinientype::linienartDrawItem(c, 0, QRect(0, 0, 80, 16));
    EXPECT_EQ(c.Pixel(10, 8), clBlack);
    EXPECT_EQ(c.Pixel(68, 8), clBlack);
    EXPECT_EQ(c.Pixel(70, 8), clWhite);
}

}  // namespace
}  // namespace kv::test

namespace kv::test {

using namespace kv::paint;
namespace {

TEST_F(PaintWindowStyle, TheColourGridSetsPenAndBackgroundColours) {
    QTest::mouseClick(Window().vordergrund, Qt::LeftButton);
    ASSERT_NE(Farbeinstellung, nullptr);
    EXPECT_TRUE(Farbeinstellung->isVisible());
    ColorGrid& grid = *Farbeinstellung->ColorGrid1;
    EXPECT_EQ(grid.ForegroundColor(), clBlack);
    EXPECT_EQ(grid.BackgroundColor(), clWhite);
    EXPECT_FALSE(grid.MarkersShown());

    // The right button sets the background colour and the left one the pen colour, so after this
    // click the pen must still be black. The markers appear with the first choice.
    QTest::mouseClick(&grid, Qt::RightButton, Qt::NoModifier, grid.CellRect(9).center());   // red
    EXPECT_EQ(DrawBrush.Color, clRed);
    EXPECT_EQ(DrawPen.Color, clBlack);
    EXPECT_EQ(Window().hintergrund->BrushColor(), clRed);
    EXPECT_EQ(Window().vordergrund->BrushColor(), clBlack);
    EXPECT_TRUE(grid.MarkersShown());
    Tool("tool_radiergummi");
    Drag({{50, 50}});
    EXPECT_EQ(At(50, 50), clRed);

    QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, grid.CellRect(12).center());   // blue
    EXPECT_EQ(DrawPen.Color, clBlue);
    EXPECT_EQ(Window().vordergrund->BrushColor(), clBlue);
    Tool("tool_linie");
    Drag({{100, 100}, {120, 100}});
    EXPECT_EQ(At(110, 100), clBlue);
    EXPECT_EQ(DrawBrush.Style, BrushStyle::Clear);   // figures stay outlines
    Click(*Farbeinstellung, "BtnOK");
    EXPECT_FALSE(Farbeinstellung->isVisible());
    QTest::mouseClick(Window().hintergrund, Qt::LeftButton);   // reopens with the last choice
    EXPECT_EQ(Farbeinstellung->ColorGrid1->BackgroundColor(), clRed);
}

}  // namespace
}  // namespace kv::test

namespace kv::test {

using namespace kv::paint;
namespace {

TEST_F(PaintWindowStyle, TheSmallWindowsHaveTheirCaptionsAndSizes) {
    CreateFormIfNeeded(Farbeinstellung);
    CreateFormIfNeeded(Linientype);
    CreateFormIfNeeded(DateiNeu);
    CreateFormIfNeeded(LadenDialog);
    CreateFormIfNeeded(Editor);
    struct Case { Form* form; const char* caption; int width, height; };
    // The table copies the pointers, so the forms have to exist before it is built. They are
    // checked without being shown, and FreeWindows frees them through LiveForms.
    const Case cases[] = {{Farbeinstellung, "Color", 164, 237},   {Linientype, "Line style", 219, 183},
                          {DateiNeu, "New file", 269, 189},       {LadenDialog, "Open file", 596, 390},
                          {Editor, "Text editor", 429, 403}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(c.form->Caption(), QString::fromLatin1(c.caption));
        EXPECT_EQ(c.form->ClientWidth(), c.width);
        EXPECT_EQ(c.form->ClientHeight(), c.height);
    }
}

}  // namespace
}  // namespace kv::test
