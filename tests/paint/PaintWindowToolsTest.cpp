// The main window driven by the mouse: tools draw into the picture at the
// pixels pressed, with grid snapping, zoom, rubber bands, modifier keys and
// undo; the view shows the picture and the grid dots.
#include "PaintWindowFixture.h"

#include <QCursor>
#include <QDir>

#include "paint/PaintTextWindow.h"
#include "platform/ui/HelpSystem.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"

namespace kv::test {

using namespace kv::paint;
namespace {

using PaintWindowTools = PaintWindowTest;

TEST_F(PaintWindowTools, StartsWithAWhiteScreenSizedPictureAndTheFreehandTool) {
    EXPECT_EQ(Window().Caption(), QStringLiteral("KALVORIA-Paint"));
    EXPECT_EQ(Window().HelpContext, 13000);
    ASSERT_TRUE(Picture);
    EXPECT_EQ(Picture->Width(), 200);
    EXPECT_EQ(Picture->Height(), 150);
    EXPECT_EQ(At(100, 100), clWhite);
    EXPECT_TRUE(Window().tool_freihand->Down());
    EXPECT_EQ(CurrentTool, TPaintTool::Freehand);
    EXPECT_EQ(Window().zoom->Text(), QStringLiteral("Single"));
    EXPECT_EQ(Window().gitter->Text(), QStringLiteral("1"));
    EXPECT_EQ(View()->width(), 200);   // the picture fits: the view is its size
    EXPECT_EQ(View()->height(), 150);
    // The picture fits the view, so there is nothing to scroll and the bar is disabled.
    EXPECT_FALSE(Window().hscroll->isEnabled());
}

TEST_F(PaintWindowTools, FreehandDrawsWhereTheMouseGoesAndUndoTakesItBack) {
    // Points between the reported mouse positions, such as (15, 10), must be black too, so
    // successive positions have to be joined by lines and not set as single pixels.
    Drag({{10, 10}, {20, 10}, {20, 30}});
    for (QPoint p : {QPoint(10, 10), QPoint(15, 10), QPoint(20, 10), QPoint(20, 20), QPoint(20, 30)}) {
        EXPECT_EQ(At(p.x(), p.y()), clBlack) << p.x() << "," << p.y();
        EXPECT_EQ(ViewAt(p.x(), p.y()), clBlack) << p.x() << "," << p.y();
    }
    // (15, 20) is the middle of the direct line from the first to the last point; white shows that
    // the stroke followed the mouse.
    EXPECT_EQ(At(15, 20), clWhite);
    EXPECT_TRUE(PictureModified);
    EXPECT_EQ(Window().anzeige->Caption(), QStringLiteral("20 : 30"));
    // Undo must restore the picture and refresh the view, so both are read again.
    Trigger(Window(), "Rueckgaengig1");
    EXPECT_EQ(At(15, 10), clWhite);
    EXPECT_EQ(ViewAt(15, 10), clWhite);
    Trigger(Window(), "Rueckgaengig1");   // one level only: the same picture again
    EXPECT_EQ(At(15, 10), clWhite);
}

TEST_F(PaintWindowTools, ARubberBandLeavesOnlyTheFinalFigure) {
    Tool("tool_linie");
    // The line's free end passes (60, 60) and (90, 10) before the release at (110, 10). An earlier
    // band that was not taken back in full would leave black pixels such as (35, 35), the middle
    // of the first one.
    Drag({{10, 10}, {60, 60}, {90, 10}, {110, 10}});
    EXPECT_EQ(At(10, 10), clBlack);
    EXPECT_EQ(At(60, 10), clBlack);
    EXPECT_EQ(At(110, 10), clBlack);
    EXPECT_EQ(At(35, 35), clWhite);   // on the band's earlier position
    EXPECT_EQ(At(60, 60), clWhite);
    EXPECT_EQ(At(90, 11), clWhite);

    Tool("tool_rechteck");
    Drag({{20, 40}, {80, 120}, {60, 80}});
    EXPECT_EQ(At(20, 40), clBlack);
    // The far edges lie one pixel inside the release point: a release at (60, 80) puts the corner
    // at (59, 79).
    EXPECT_EQ(At(59, 79), clBlack);
    EXPECT_EQ(At(70, 40), clWhite);   // the larger band's edge is gone
    EXPECT_EQ(At(40, 60), clWhite);   // outlines only
}

TEST_F(PaintWindowTools, AClickDrawsTheFiguresOfAPointOnly) {
    // With dot set, a press and release on one pixel leaves exactly that pixel black; otherwise
    // the click leaves the pixel white.
    struct Case { const char* button; bool dot; };
    constexpr Case kCases[] = {{"tool_freihand", true}, {"tool_linie", true}, {"tool_rechteck", false},
                               {"tool_kreis", false}};
    int x = 10;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.button);
        Tool(c.button);
        Drag({{x, 50}});
        EXPECT_EQ(At(x, 50), c.dot ? clBlack : clWhite);
        EXPECT_EQ(At(x + 1, 50), clWhite);
        // The next tool clicks on untouched paper: x runs through 10, 30, 50 and 70.
        x += 20;
    }
}

TEST_F(PaintWindowTools, TheGridSnapsStartInPictureAndEndInViewPixels) {
    ShowWindow(900, 700);   // a picture larger than the view, so it can scroll
    Choose(Window(), "gitter", 1);   // "10"
    EXPECT_EQ(GridSize, 10);
    // View x 13 now means picture x 16. Without an offset, snapping in view pixels and snapping in
    // picture pixels would give the same result.
    Window().hscroll->SetPosition(3);
    Tool("tool_linie");
    Drag({{13, 17}, {44, 36}});
    // Start: nearest((13 + 3) / 10) * 10 = 20; end: nearest(44 / 10) * 10 + 3 = 43.
    EXPECT_EQ(QPoint(StartX, StartY), QPoint(20, 20));
    // Snapped in picture pixels, the end would be nearest(47 / 10) * 10 = 50, so 43 tells the two
    // ways apart.
    EXPECT_EQ(QPoint(EndX, EndY), QPoint(43, 40));
    EXPECT_EQ(At(20, 20), clBlack);
    EXPECT_EQ(At(43, 40), clBlack);
}

TEST_F(PaintWindowTools, ZoomTwiceShowsEachPixelTwiceAndDoesNotSnap) {
    Choose(Window(), "gitter", 1);
    Choose(Window(), "zoom", 1);
    EXPECT_EQ(ZoomFactor, 2);
    Tool("tool_linie");
    Drag({{21, 33}});
    // View (21, 33) is halved and the remainder dropped. The grid is set to 10, yet y stays 16,
    // which is no multiple of 10.
    EXPECT_EQ(QPoint(StartX, StartY), QPoint(10, 16));
    EXPECT_EQ(At(10, 16), clBlack);
    // Picture pixel (10, 16) covers the view pixels from (20, 32) to (21, 33); (22, 32) already
    // belongs to its right neighbour.
    EXPECT_EQ(ViewAt(20, 32), clBlack);
    EXPECT_EQ(ViewAt(21, 33), clBlack);
    EXPECT_EQ(ViewAt(22, 32), clWhite);
    EXPECT_EQ(View()->width(), 400);
}

TEST_F(PaintWindowTools, ASmallerViewLeavesNoPictureBehindOnTheWindow) {
    // Red makes any remains of the larger view stand out from the window's own colour.
    Picture->Canvas().Brush.SetColor(clRed);
    Picture->Canvas().FillRect(0, 0, 200, 150);
    // Zooming in and back shrinks the view from 400 x 300 to 200 x 150, which uncovers the window
    // at (250, 200).
    Choose(Window(), "zoom", 1);
    Choose(Window(), "zoom", 0);
    QPoint origin;
    const QImage* image = Window().blatt->HostImage(&origin);
    EXPECT_EQ(FromQColor(image->pixelColor(origin + QPoint(250, 200))), kFaceColor);
    EXPECT_EQ(ViewAt(199, 149), clRed);
}

TEST_F(PaintWindowTools, GridDotsShowOnTheViewOnlyFromTenAtZoomOne) {
    Click(Window(), "SpeedButton9");
    ASSERT_TRUE(Window().SpeedButton9->Down());
    EXPECT_EQ(ViewAt(10, 10), clWhite);   // grid 1 shows no dots
    Choose(Window(), "gitter", 1);
    EXPECT_EQ(ViewAt(10, 10), clBlack);
    EXPECT_EQ(ViewAt(20, 30), clBlack);
    EXPECT_EQ(ViewAt(15, 10), clWhite);
    EXPECT_EQ(At(10, 10), clWhite);   // never part of the picture
    // The button stays down and the grid stays 10, so the zoom alone hides the dot, which would
    // otherwise lie at view (20, 20).
    Choose(Window(), "zoom", 1);
    EXPECT_EQ(ViewAt(20, 20), clWhite);
    Choose(Window(), "zoom", 0);
    // Grid and zoom allow dots again here, so it is the released button that removes them.
    Click(Window(), "SpeedButton9");
    EXPECT_EQ(ViewAt(10, 10), clWhite);
}

TEST_F(PaintWindowTools, AGridTextThatIsNoNumberFallsBackToOne) {
    // Starts from 20 because 1 is also the initial grid size and would not show the fallback.
    Choose(Window(), "gitter", 2);
    EXPECT_EQ(GridSize, 20);
    Window().gitter->SetText(QStringLiteral("abc"));
    Window().gitter->setFocus();
    QTest::keyClick(Window().gitter, Qt::Key_Return);
    EXPECT_EQ(GridSize, 1);
    EXPECT_EQ(Window().gitter->ItemIndex(), 0);
}

TEST_F(PaintWindowTools, DraggingWithAModifierKeyDrawsOnlyAtRelease) {
    Tool("tool_freihand");
    Press({10, 60});
    Move({40, 60}, Qt::ShiftModifier);
    EXPECT_EQ(Window().anzeige->Caption(), QStringLiteral("40 : 60"));
    // (25, 60) lies on the path moved so far: the position display follows the mouse while the
    // picture stays untouched.
    EXPECT_EQ(At(25, 60), clWhite);
    Move({40, 80}, Qt::ControlModifier);
    Release({40, 80});
    EXPECT_EQ(At(10, 60), clBlack);
    EXPECT_EQ(At(25, 70), clBlack);   // one straight stroke from press to release
    EXPECT_EQ(At(25, 60), clWhite);
}

TEST_F(PaintWindowTools, TheRightButtonAndTheEraserPaintTheBackgroundColour) {
    // Red differs from the white paper and the black pen, so the pixel read back tells which
    // colour was used.
    DrawBrush.Color = clRed;
    Drag({{10, 20}, {30, 20}}, Qt::RightButton);
    EXPECT_EQ(At(20, 20), clRed);
    Tool("tool_radiergummi");
    Drag({{60, 60}, {80, 60}});
    EXPECT_EQ(At(70, 57), clRed);   // at least 8 wide
    EXPECT_EQ(At(83, 63), clRed);   // square end: 80 - 4 .. 80 + 3
    // The eraser's square reaches down to row 63 around row 60, so row 66 is outside it.
    EXPECT_EQ(At(70, 66), clWhite);
}

TEST_F(PaintWindowTools, TheTextToolWritesTheLinesAtTheClickedPictureCorner) {
    ShowWindow(900, 700);
    // Together with the vertical offset this makes a click at view (30, 40) mean picture (30 + 50,
    // 40 + 20) = (80, 60).
    Window().hscroll->SetPosition(50);
    Window().Vscroll->SetPosition(20);
    Tool("Tool_gText");
    // Stays 0 unless the callback runs, which the check after the click relies on.
    int lineHeight = 0;
    ModalScript modal;
    // The editor is modal and opens during the click, so its script has to be in place before the
    // mouse is used.
    modal.Expect("Editor", [&](Form& editor) {
        auto& e = static_cast<TEditor&>(editor);
        e.Memo1->SetText(QStringLiteral("III\nIII"));
        lineHeight = Picture->Canvas().TextHeight(QStringLiteral("Äquator"));
        Click(e, "BtnOK");
    });
    Drag({{30, 40}});
    ASSERT_EQ(modal.Shown().size(), 1u);
    ASSERT_GT(lineHeight, 0);
    // The ink lies right of and below (80, 60), in two bands lineHeight apart.
    QRect ink;
    // The search starts 20 pixels left of and above the expected corner, so that text written too
    // early is found as well; ink grows to the box around all coloured pixels.
    for (int y = 40; y < 140; ++y)
        for (int x = 60; x < 140; ++x)
            if (At(x, y) != clWhite) ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 80);
    EXPECT_LT(ink.left(), 84);
    EXPECT_GE(ink.top(), 60);
    // The lowest ink must lie below the first line's band and inside the second's, which shows
    // that the line break was kept.
    EXPECT_GT(ink.bottom(), 60 + lineHeight);
    EXPECT_LT(ink.bottom(), 60 + 2 * lineHeight);
    Trigger(Window(), "Rueckgaengig1");
    EXPECT_EQ(At(ink.left(), ink.top()), clWhite);
}

TEST_F(PaintWindowTools, AbortingTheTextEditorWritesNothing) {
    Tool("Tool_gText");
    ModalScript modal;
    modal.Expect("Editor", [](Form& editor) {
        // Text is entered first, so an unchanged picture shows that Escape discards it, not that
        // the editor was empty.
        static_cast<TEditor&>(editor).Memo1->SetText(QStringLiteral("XXXX"));
        QTest::keyClick(static_cast<TEditor&>(editor).Memo1, Qt::Key_Escape);
    });
    // QImage shares its pixels between copies; copy() detaches them, so later drawing cannot
    // change the reference.
    const QImage before = Picture->Image().copy();
    Drag({{30, 40}});
    EXPECT_EQ(Picture->Image(), before);
}

TEST_F(PaintWindowTools, ArrowKeysMoveThePointerUnlessTheTextToolIsActive) {
    QCursor::setPos(400, 300);
    QTest::keyClick(View(), Qt::Key_Right);
    EXPECT_EQ(QCursor::pos(), QPoint(401, 300));
    // With Shift one key press moves the pointer 8 pixels, from 300 to 292, in place of one.
    QTest::keyClick(View(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(QCursor::pos(), QPoint(401, 292));
    Tool("Tool_gText");
    QTest::keyClick(View(), Qt::Key_Left);
    EXPECT_EQ(QCursor::pos(), QPoint(401, 292));
}

TEST_F(PaintWindowTools, ScrollingShowsTheLastColumnAtTheViewsRightEdge) {
    ShowWindow(1600, 1200);
    EXPECT_TRUE(Window().hscroll->isEnabled());
    EXPECT_TRUE(Window().Vscroll->isEnabled());
    Picture->Canvas().SetPixel(1599, 0, clRed);
    Window().hscroll->SetPosition(Window().hscroll->Max());
    EXPECT_EQ(ViewAt(View()->width() - 1, 0), clRed);
    Choose(Window(), "zoom", 1);
    // The maximum counts picture pixels, and at zoom 2 the view covers half as many: a view 800
    // wide would give 1600 - 400 = 1200.
    EXPECT_EQ(Window().hscroll->Max(), 1600 - View()->width() / 2);
}

TEST_F(PaintWindowTools, HelpOpensTheWindowsContextFromTheMenuAndF1) {
    std::vector<HelpRequest> requests;
    const HelpHook old = SetHelpHook([&requests](const HelpRequest& r) { requests.push_back(r); });
    Trigger(Window(), "Hilfe1");
    QTest::keyClick(View(), Qt::Key_F1);
    // The hook refers to the local vector, so the old one goes back before the first ASSERT, which
    // could leave the test early.
    SetHelpHook(old);
    ASSERT_EQ(requests.size(), 2u);
    for (const HelpRequest& r : requests) {
        EXPECT_EQ(r.What, HelpRequest::Kind::Context);
        EXPECT_EQ(r.Context, 13000);
        EXPECT_EQ(r.HelpFile, QDir::currentPath() + QStringLiteral("/Hilfe/KVHilfe.hlp"));
    }
}

TEST_F(PaintWindowTools, EscClosesTheWindowAndAsksAboutChanges) {
    // The stroke marks the picture as modified; the question on closing depends on that.
    Drag({{10, 10}, {20, 10}});
    MessageBoxScript boxes;
    boxes.Answer(mrNo);
    QTest::keyClick(View(), Qt::Key_Escape);
    // The window's deletion is deferred, so it has to be carried out before the global pointer can
    // be expected to be null.
    ProcessDeferredDeletes();
    EXPECT_EQ(Hauptformular, nullptr);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, QStringLiteral("Do you want to save changes ?"));
    EXPECT_EQ(boxes.Shown()[0].Caption, QStringLiteral("Question"));
}

}  // namespace
}  // namespace kv::test

namespace kv::test {

using namespace kv::paint;
namespace {

// A drawing made with several tools, kept as a picture for people to look at
// (written only when KV_SHOTS is set).
TEST_F(PaintWindowTools, DrawingWithEveryFigureTool) {
    ShowWindow(640, 400);
    Tool("tool_linie");
    Drag({{20, 20}, {200, 120}});
    Tool("tool_rechteck");
    Drag({{220, 20}, {320, 100}});
    Tool("tool_kreis");
    Drag({{340, 20}, {460, 110}});
    Tool("tool_RndRect");
    Drag({{480, 20}, {600, 100}});
    DrawPen.Width = 3;
    Tool("tool_spray");
    Drag({{60, 200}, {80, 210}, {100, 220}});
    Tool("tool_freihand");
    Drag({{150, 200}, {200, 260}, {260, 200}, {300, 260}});
    // Dots and grid come after the last stroke, since a grid of 20 would have snapped positions
    // such as y = 210.
    Click(Window(), "SpeedButton9");
    Choose(Window(), "gitter", 2);
    EXPECT_EQ(At(20, 20), clBlack);
    EXPECT_EQ(At(220, 20), clBlack);
    EXPECT_EQ(At(400, 20), clBlack);   // top of the ellipse
    EXPECT_EQ(At(540, 20), clBlack);   // straight top edge of the rounded rectangle
    EXPECT_EQ(ViewAt(20, 20), clBlack);   // a grid dot at (20, 20) and the line's start alike
    EXPECT_EQ(ViewAt(40, 300), clBlack);  // a grid dot on white
    Snapshot(Window(), QStringLiteral("drawing"));
}

}  // namespace
}  // namespace kv::test
