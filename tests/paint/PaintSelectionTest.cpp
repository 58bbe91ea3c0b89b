// The floating selection on a small picture: lifting, placing back moved or
// unmoved, cut, mark all, the empty selection and the transformations.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "paint/PaintSelection.h"
#include "paint/PaintTools.h"
#include "PaintFixture.h"

namespace kv::test {

using namespace kv::paint;
namespace {

class PaintSelectionTest : public PaintPictureTest {
protected:
    // Selects the rectangle (4, 4)–(10, 9) as the select tool does at mouse up.
    void Select(int hpos = 0, int vpos = 0) {
        CurrentTool = TPaintTool::Select;
        PreparePictureCanvas(false);
        StartX = 10;
        StartY = 9;
        EndX = 4;
        EndY = 4;
        MakeSelection(hpos, vpos);
    }
};

TEST_F(PaintSelectionTest, LiftsTheRectangleAndLeavesTheBackgroundColour) {
    DrawBrush.Color = clYellow;
    PaintMarks();
    Select();
    ASSERT_TRUE(SelectionActive);
    EXPECT_FALSE(SelectionMoved);
    EXPECT_EQ(SelectionPicture->Width(), 6);
    EXPECT_EQ(SelectionPicture->Height(), 5);
    EXPECT_EQ(SelectionPicture->Canvas().Pixel(1, 1), clRed);   // (5, 5) of the picture
    EXPECT_EQ(At(5, 5), clYellow);
    EXPECT_EQ(At(9, 8), clYellow);
    EXPECT_EQ(At(10, 8), clWhite);
    EXPECT_EQ(QPoint(SelectionLeft, SelectionTop), QPoint(4, 4));
}

TEST_F(PaintSelectionTest, PlacedBackUnmovedThePictureIsAsBefore) {
    PaintMarks();
    const QImage before = Snapshot();
    Select();
    CommitSelection(0, 0);
    EXPECT_FALSE(SelectionActive);
    EXPECT_EQ(Snapshot(), before);
    // The undo copy was taken when the selection was placed: it shows the hole.
    EXPECT_EQ(UndoPicture->Canvas().Pixel(5, 5), clWhite);
    EXPECT_NE(UndoPicture->Image(), before);
}

TEST_F(PaintSelectionTest, ADraggedSelectionLandsAtItsNewPlace) {
    PaintMarks();
    Select();
    SelectionLeft += 10;
    SelectionMoved = true;
    CommitSelection(0, 0);
    EXPECT_EQ(At(15, 5), clRed);
    EXPECT_EQ(At(16, 5), clBlue);
    EXPECT_EQ(At(15, 6), clGreen);
    EXPECT_EQ(At(5, 5), clWhite);
}

TEST_F(PaintSelectionTest, AtZoomTwoThePlaceIsHalfTheViewOffsetPlusTheScrollPosition) {
    PaintMarks();
    ZoomFactor = 2;
    Select(2, 1);   // scrolled: the selection's view corner is ((4-2)*2, (4-1)*2)
    EXPECT_EQ(QPoint(SelectionLeft, SelectionTop), QPoint(4, 6));
    SelectionLeft += 7;   // 11 / 2 = 5.5 goes to 6
    CommitSelection(2, 1);
    EXPECT_EQ(At(9, 5), clRed);
}

TEST_F(PaintSelectionTest, CutLeavesTheBackgroundWhereTheSelectionCameFrom) {
    DrawBrush.Color = clAqua;
    PaintMarks();
    Select();
    CutSelection(0, 0);
    EXPECT_FALSE(SelectionActive);
    EXPECT_EQ(At(5, 5), clAqua);
    const QImage clip = QGuiApplication::clipboard()->image();
    ASSERT_EQ(clip.size(), QSize(6, 5));
    EXPECT_EQ(FromQColor(clip.pixelColor(1, 1)), clRed);
    ASSERT_FALSE(ClipboardPicture().isNull());

    // After a drag the selection's new place is not filled: the content is gone.
    SetUp();
    PaintMarks();
    Select();
    SelectionLeft += 20;
    SelectionMoved = true;
    CutSelection(0, 0);
    EXPECT_EQ(At(25, 5), clWhite);
    EXPECT_EQ(At(5, 5), clWhite);
}

TEST_F(PaintSelectionTest, MarkAllOfAScrolledPictureCoversItExactly) {
    PaintMarks();
    const QImage before = Snapshot();
    MarkAll(7, 3);
    EXPECT_EQ(QPoint(SelectionLeft, SelectionTop), QPoint(-7, -3));
    EXPECT_EQ(Snapshot(), before);   // not lifted
    CommitSelection(7, 3);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(PaintSelectionTest, AnEmptySelectionFloatsAndPlacesNothing) {
    PaintMarks();
    const QImage before = Snapshot();
    StartX = EndX = 5;
    StartY = EndY = 5;
    CurrentTool = TPaintTool::Select;
    PreparePictureCanvas(false);
    MakeSelection(0, 0);
    EXPECT_TRUE(SelectionActive);
    EXPECT_EQ(Snapshot(), before);
    CommitSelection(0, 0);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(PaintSelectionTest, InvertsAndMirrorsItsOwnPixels) {
    PaintMarks();
    Select();   // red at (1, 1), blue at (2, 1), green at (1, 2) of a 6 x 5 selection
    MirrorSelection(true);
    EXPECT_EQ(SelectionPicture->Canvas().Pixel(4, 1), clRed);
    EXPECT_EQ(SelectionPicture->Canvas().Pixel(3, 1), clBlue);
    MirrorSelection(false);
    EXPECT_EQ(SelectionPicture->Canvas().Pixel(4, 3), clRed);
    EXPECT_EQ(SelectionPicture->Canvas().Pixel(4, 2), clGreen);
    InvertSelection();
    EXPECT_EQ(SelectionPicture->Canvas().Pixel(4, 3), clAqua);
    EXPECT_EQ(SelectionPicture->Canvas().Pixel(0, 0), clBlack);
}

TEST_F(PaintSelectionTest, ZoomStepsStretchTheContentToTheNewSize) {
    Picture->Canvas().Brush.SetColor(clRed);
    Picture->Canvas().FillRect(0, 0, 5, 10);   // left half red, right half white
    StartX = StartY = 0;
    EndX = EndY = 10;
    CurrentTool = TPaintTool::Select;
    PreparePictureCanvas(false);
    MakeSelection(0, 0);
    ScaleSelection(1.1);
    ASSERT_EQ(SelectionPicture->Width(), 11);
    ASSERT_EQ(SelectionPicture->Height(), 11);
    EXPECT_EQ(SelectionPicture->Canvas().Pixel(0, 10), clRed);
    EXPECT_EQ(SelectionPicture->Canvas().Pixel(10, 10), clWhite);   // old content fills the new size
    EXPECT_EQ(SelectionPicture->Canvas().Pixel(4, 0), clRed);
    ScaleSelection(0.9);
    ScaleSelection(0.9);
    ASSERT_EQ(SelectionPicture->Width(), 9);   // 11 -> 9.9 -> 10 -> 9
    EXPECT_EQ(SelectionPicture->Canvas().Pixel(0, 0), clRed);
    EXPECT_EQ(SelectionPicture->Canvas().Pixel(8, 8), clWhite);
}

TEST_F(PaintSelectionTest, ClearFillsWithTheColourOfThePicturesBrush) {
    PaintMarks();
    Picture->Canvas().Brush.SetColor(clSilver);
    Picture->Canvas().Brush.SetStyle(BrushStyle::Clear);
    ClearPicture();
    EXPECT_EQ(At(5, 5), clSilver);
    EXPECT_EQ(At(39, 29), clSilver);
}

}  // namespace
}  // namespace kv::test
