// The floating selection in the main window: made with the select tool,
// dragged with the mouse, placed back by a click, a zoom change or a repaint;
// cut, copy and paste through the clipboard; mark all, clear and the Edit menu.
#include "PaintWindowFixture.h"

#include <QClipboard>
#include <QGuiApplication>

#include "support/TestHooks.h"

namespace kv::test {

using namespace kv::paint;
namespace {

class PaintWindowSelection : public PaintWindowTest {
protected:
    // Two coloured pixels, off the centre of the square of SelectSquare, show a wrong shift or
    // mirroring. Drawing straight on the canvas bypasses the window, hence the repaint. The
    // clipboard outlives a test and is emptied, as the state of the Edit menu depends on it.
    void SetUp() override {
        PaintWindowTest::SetUp();
        Canvas& c = Picture->Canvas();
        c.SetPixel(25, 25, clRed);
        c.SetPixel(30, 28, clBlue);
        Window().blattPaint(nullptr);
        QGuiApplication::clipboard()->clear();
    }
    // Selects (20, 20)-(40, 40) with the select tool.
    void SelectSquare() {
        Tool("tool_schere");
        // The right and bottom edges are left out: the selection is 20 x 20 pixels, columns and
        // rows 20 to 39.
        Drag({{20, 20}, {30, 30}, {40, 40}});
    }
};

TEST_F(PaintWindowSelection, TheSelectToolLiftsTheRectangleAndAClickPutsItBack) {
    const QImage before = Picture->Image().copy();
    SelectSquare();
    ASSERT_TRUE(SelectionActive);
    EXPECT_EQ(At(25, 25), clWhite);       // lifted: the picture has a hole
    EXPECT_EQ(ViewAt(25, 25), clRed);     // the screen shows the selection
    Drag({{100, 100}});                   // a click beside it: placed, and an empty one floats
    ASSERT_TRUE(SelectionActive);
    // SelectionActive alone does not tell that something is selected: after this click it is still
    // true, with an empty SelectionPicture.
    EXPECT_TRUE(SelectionPicture->Empty());
    EXPECT_EQ(Picture->Image(), before);
}

TEST_F(PaintWindowSelection, DraggingMovesTheSelectionByThePointersWay) {
    SelectSquare();
    // The middle point (30, 27) must not count, since the shift is the last point less the first:
    // red goes from column 25 to 35, blue from (30, 28) to (40, 28).
    Drag({{25, 25}, {30, 27}, {35, 25}});   // inside: a drag by (10, 0)
    EXPECT_TRUE(SelectionMoved);
    EXPECT_EQ(ViewAt(35, 25), clRed);
    EXPECT_EQ(ViewAt(25, 25), clWhite);
    Drag({{150, 100}});
    EXPECT_EQ(At(35, 25), clRed);
    EXPECT_EQ(At(40, 28), clBlue);
    EXPECT_EQ(At(25, 25), clWhite);
}

TEST_F(PaintWindowSelection, AtZoomTwoTheSelectionFollowsThePointerInViewPixels) {
    Choose(Window(), "zoom", 1);
    Tool("tool_schere");
    Drag({{40, 40}, {80, 80}});   // picture (20, 20)-(40, 40)
    // While floating, red moves from view column 50 to 61. Placing divides by the zoom and rounds:
    // 11 / 2 = 5.5 becomes 6, so red lands in picture column 25 + 6 = 31.
    Drag({{50, 50}, {61, 50}});   // 11 view pixels: 5.5 picture pixels, placed at 6
    EXPECT_EQ(ViewAt(61, 50), clRed);
    Drag({{300, 250}});
    EXPECT_EQ(At(31, 25), clRed);
}

TEST_F(PaintWindowSelection, AZoomChangePlacesTheSelectionAndUndoShowsTheHole) {
    const QImage before = Picture->Image().copy();
    SelectSquare();
    Choose(Window(), "zoom", 1);
    EXPECT_FALSE(SelectionActive);
    EXPECT_EQ(Picture->Image(), before);
    // Placing is a step of its own for undo, which returns to the picture as it was with the
    // selection lifted.
    Trigger(Window(), "Rueckgaengig1");
    EXPECT_EQ(At(25, 25), clWhite);
}

TEST_F(PaintWindowSelection, CutLeavesTheBackgroundAndPasteFloatsAtTheViewCorner) {
    // A picture larger than the view gives the scroll bars a range. ShowWindow makes a new window
    // and picture, so the red pixel of SetUp has to be set again.
    ShowWindow(900, 700);
    Picture->Canvas().SetPixel(25, 25, clRed);
    Window().blattPaint(nullptr);
    SelectSquare();
    QTest::keyClick(View(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(SelectionActive);
    EXPECT_EQ(At(25, 25), clWhite);
    ASSERT_EQ(QGuiApplication::clipboard()->image().size(), QSize(20, 20));

    Window().hscroll->SetPosition(100);
    Window().Vscroll->SetPosition(50);
    QTest::keyClick(View(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(SelectionActive);
    EXPECT_TRUE(PictureModified);
    // Red lies 25 - 20 = 5 pixels into the cut square. Pasted at the view's corner it shows at (5,
    // 5), and scrolled by (100, 50) that is (105, 55) in the picture.
    EXPECT_EQ(ViewAt(5, 5), clRed);
    Drag({{300, 300}});
    EXPECT_EQ(At(105, 55), clRed);   // at the scroll position in the picture
}

TEST_F(PaintWindowSelection, CopyKeepsThePictureAndCutAfterADragRemovesTheSelection) {
    SelectSquare();
    Click(Window(), "SpeedButton3");   // "Copy"
    EXPECT_TRUE(SelectionActive);
    EXPECT_EQ(FromQColor(QGuiApplication::clipboard()->image().pixelColor(5, 5)), clRed);
    Drag({{25, 25}, {75, 25}});
    // Red has floated by 50 to column 75. Cutting drops it instead of placing it, so neither the
    // new place nor the hole at 25 shows it.
    Click(Window(), "SpeedButton2");   // "Erase" cuts
    EXPECT_FALSE(SelectionActive);
    EXPECT_EQ(At(75, 25), clWhite);
    EXPECT_EQ(At(25, 25), clWhite);
    EXPECT_EQ(ViewAt(75, 25), clWhite);
}

TEST_F(PaintWindowSelection, MarkAllOfAScrolledPictureThenAClickChangesNothing) {
    ShowWindow(900, 700);
    Picture->Canvas().SetPixel(890, 690, clRed);
    Window().hscroll->SetPosition(Window().hscroll->Max());
    Window().Vscroll->SetPosition(Window().Vscroll->Max());
    const QImage before = Picture->Image().copy();
    Trigger(Window(), "Allesmarkieren1");
    ASSERT_TRUE(SelectionActive);
    // The selection's position is in view pixels: with the view scrolled fully right, the left
    // edge of the picture lies Max() to the left of the view.
    EXPECT_EQ(SelectionLeft, -Window().hscroll->Max());
    Drag({{View()->width() + 50, 5}});   // outside the view is outside the selection too
    Window().blattPaint(nullptr);
    EXPECT_FALSE(SelectionActive);
    EXPECT_EQ(Picture->Image(), before);
}

TEST_F(PaintWindowSelection, ExtrasTransformTheSelectionBeforeItIsPlaced) {
    SelectSquare();
    Trigger(Window(), "HorizontalSpiegeln1");   // column x takes column 19 - x: red from 5 to 14
    Trigger(Window(), "Invertieren1");
    Drag({{100, 100}});
    EXPECT_EQ(At(34, 25), clAqua);    // inverted red
    EXPECT_EQ(At(20, 20), clBlack);   // inverted white
    SelectSquare();
    Trigger(Window(), "Vergroessern1");
    EXPECT_EQ(SelectionPicture->Width(), 22);
    QTest::keyClick(View(), Qt::Key_Slash, Qt::KeypadModifier);   // zoom out 10 %
    EXPECT_EQ(SelectionPicture->Width(), 20);
}

TEST_F(PaintWindowSelection, TheEditMenuEnablesWhatTheSelectionAndClipboardAllow) {
    Window().Bearbeiten1Click(nullptr);
    EXPECT_FALSE(Window().Kopieren1->Enabled());
    EXPECT_FALSE(Window().Ausschneiden1->Enabled());
    EXPECT_FALSE(Window().Kopierennach1->Enabled());
    EXPECT_FALSE(Window().Einfuegen1->Enabled());
    EXPECT_TRUE(Window().Allesmarkieren1->Enabled());
    SelectSquare();
    // Copying keeps the selection and fills the clipboard, which enables paste. The menu items
    // change in Bearbeiten1Click, so it has to run again before they are checked.
    Window().Kopieren1Click(nullptr);
    Window().Bearbeiten1Click(nullptr);
    EXPECT_TRUE(Window().Kopieren1->Enabled());
    EXPECT_TRUE(Window().Ausschneiden1->Enabled());
    EXPECT_TRUE(Window().Kopierennach1->Enabled());
    EXPECT_TRUE(Window().Einfuegen1->Enabled());
}

TEST_F(PaintWindowSelection, DeleteClearsOnlyWhenConfirmed) {
    Drag({{60, 60}, {70, 60}});
    MessageBoxScript boxes;
    // The answers are used in order: the first Loeschen1 changes nothing, the second clears the
    // picture and the modified flag.
    boxes.Answer(mrNo).Answer(mrYes);
    Trigger(Window(), "Loeschen1");
    EXPECT_EQ(At(25, 25), clRed);
    EXPECT_TRUE(PictureModified);
    Trigger(Window(), "Loeschen1");
    EXPECT_EQ(At(25, 25), clWhite);
    EXPECT_EQ(At(65, 60), clWhite);
    EXPECT_FALSE(PictureModified);
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].Text, QStringLiteral("Are you sure you want to delete this image ?"));
    EXPECT_EQ(boxes.Shown()[0].Caption, QStringLiteral("Question"));
}

}  // namespace
}  // namespace kv::test
