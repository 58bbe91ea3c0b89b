// The pixel model of forms: surfaces hold pixels, paint boxes draw on their
// parent surface, and a refill runs the paint handlers in z-order.
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

#include "platform/ui/Controls.h"

namespace kv {
namespace {

// Fills a rectangle through a paint box's canvas, in the paint box's coordinates.
void FillInBox(PaintBox& box, QRect r, Qt::GlobalColor color) {
    Canvas& canvas = box.Canvas();
    canvas.Brush.SetColor(FromQColor(QColor(color)));
    canvas.FillRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

class PaintForm : public Form {
public:
    PaintForm() {
        SetClientSize(200, 150);
        Pb_1 = Make<PaintBox>(this, "Pb_1", {10, 10, 50, 50});
        Pb_2 = Make<PaintBox>(this, "Pb_2", {30, 30, 50, 50});   // overlaps Pb_1
        Pan_1 = Make<Panel>(this, "Pan_1", {100, 10, 80, 80});
        Pb_3 = Make<PaintBox>(Pan_1, "Pb_3", {5, 5, 20, 20});
        Lbl_1 = Make<Label>(this, "Lbl_1", {10, 120, 50, 15}, QStringLiteral("x"));
        Pb_1->OnPaint = [this](QObject*) { log += QStringLiteral("pb1 "); FillInBox(*Pb_1, {0, 0, 50, 50}, Qt::red); };
        Pb_2->OnPaint = [this](QObject*) { log += QStringLiteral("pb2 "); FillInBox(*Pb_2, {0, 0, 50, 50}, Qt::blue); };
        Pb_3->OnPaint = [this](QObject*) { log += QStringLiteral("pb3 "); FillInBox(*Pb_3, {0, 0, 20, 20}, Qt::green); };
    }
    PaintBox *Pb_1, *Pb_2, *Pb_3;
    Panel* Pan_1;
    Label* Lbl_1;
    QString log;

protected:
    void FormPaint() override { log += QStringLiteral("form "); }
};

QRgb ClientPixel(PaintForm& f, int x, int y) { return f.ClientSurface()->Image().pixel(x, y); }

TEST(Surface, RefillRunsFormPaintThenPaintBoxesInZOrder) {
    PaintForm form;
    form.Show();
    form.log.clear();
    form.Repaint();
    EXPECT_EQ(form.log, QStringLiteral("form pb1 pb2 "));
    EXPECT_EQ(ClientPixel(form, 35, 35), QColor(Qt::blue).rgb());    // Pb_2 drew last
    EXPECT_EQ(ClientPixel(form, 15, 15), QColor(Qt::red).rgb());
    EXPECT_EQ(ClientPixel(form, 5, 140), ToQColor(kFaceColor).rgb());
    form.Pb_1->raise();
    form.log.clear();
    form.Repaint();
    EXPECT_EQ(form.log, QStringLiteral("form pb2 pb1 "));
    EXPECT_EQ(ClientPixel(form, 35, 35), QColor(Qt::red).rgb());
}

TEST(Surface, APaintBoxInAPanelDrawsOnThePanel) {
    PaintForm form;
    form.Show();
    form.Pan_1->RefillNow();
    EXPECT_EQ(form.Pan_1->Image().pixel(10, 10), QColor(Qt::green).rgb());
    EXPECT_NE(ClientPixel(form, 110, 20), QColor(Qt::green).rgb());
}

TEST(Surface, DrawingOutsidePaintStaysUntilTheNextRefill) {
    PaintForm form;
    form.Show();
    form.Repaint();
    form.Pb_2->OnPaint = nullptr;
    FillInBox(*form.Pb_2, {0, 0, 5, 5}, Qt::yellow);
    QCoreApplication::processEvents();   // an expose only copies the pixels
    EXPECT_EQ(ClientPixel(form, 32, 32), QColor(Qt::yellow).rgb());
    form.log.clear();
    form.Lbl_1->SetVisible(false);       // hiding a control over the surface refills it
    form.ClientSurface()->repaint();
    EXPECT_EQ(form.log, QStringLiteral("form pb1 "));
    EXPECT_EQ(ClientPixel(form, 32, 32), QColor(Qt::red).rgb());
}

TEST(Surface, APaintBoxCanvasIsClippedToTheBox) {
    PaintForm form;
    form.Show();
    form.Repaint();
    Canvas& canvas = form.Pb_1->Canvas();
    canvas.Pen.Color = clBlack;
    canvas.MoveTo(-5, 10);
    canvas.LineTo(100, 10);   // runs on past the box's right edge
    EXPECT_EQ(ClientPixel(form, 10 + 49, 20), QColor(Qt::black).rgb());
    EXPECT_EQ(ClientPixel(form, 10 + 50, 20), ToQColor(kFaceColor).rgb());
    EXPECT_EQ(canvas.Pixel(0, 0), clRed);
    form.FormCanvas().SetPixel(150, 140, clLime);
    EXPECT_EQ(ClientPixel(form, 150, 140), QColor(Qt::green).rgb());
}

// Collects the regions a widget is painted in.
class PaintedRegions : public QObject {
public:
    explicit PaintedRegions(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// Drawing asks for the screen to be updated once per paint box and paint,
// however many lines it draws; every drawing still reaches the screen.
TEST(Surface, EveryDrawingIsPaintedOnce) {
    PaintForm form;
    form.Show();
    QCoreApplication::processEvents();
    PaintedRegions regions(form.ClientSurface());
    const std::pair<const char*, std::vector<PaintBox*>> rounds[] = {
        {"many lines in one box", {form.Pb_1, form.Pb_1, form.Pb_1}},
        {"the same box after the paint", {form.Pb_1}},
        {"a box beside the one drawn first", {form.Pb_1, form.Pb_2}},
        {"the second box alone", {form.Pb_2}},
    };
    for (const auto& [name, boxes] : rounds) {
        SCOPED_TRACE(name);
        regions.painted = QRegion();
        for (PaintBox* box : boxes) FillInBox(*box, {0, 0, 3, 3}, Qt::black);
        QCoreApplication::processEvents();
        for (PaintBox* box : boxes) EXPECT_TRUE(regions.painted.contains(box->geometry()));
    }
}

// While a surface is held, a paint asked for (here a refill, which runs the
// paint handlers) is not made; it is made once the last hold ends.
TEST(Surface, APaintAskedForWhileHeldIsMadeWhenTheLastHoldEnds) {
    PaintForm form;
    form.Show();
    form.Repaint();
    QCoreApplication::processEvents();   // the panel's first paint as well
    Surface* surface = form.ClientSurface();
    PaintedRegions regions(surface);
    surface->HoldPaints();
    surface->HoldPaints();
    EXPECT_TRUE(surface->PaintsHeld());
    form.log.clear();
    surface->InvalidateSurface();
    surface->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(form.log, QString());
    surface->ReleasePaints();
    QCoreApplication::processEvents();
    EXPECT_EQ(form.log, QString());   // one hold is left
    EXPECT_TRUE(surface->PaintsHeld());
    regions.painted = QRegion();
    surface->ReleasePaints();
    EXPECT_FALSE(surface->PaintsHeld());
    QCoreApplication::processEvents();
    EXPECT_EQ(form.log, QStringLiteral("form pb1 pb2 "));
    EXPECT_TRUE(regions.painted.contains(surface->rect()));
    surface->ReleasePaints();   // one release too many changes nothing
    EXPECT_FALSE(surface->PaintsHeld());
}

TEST(Surface, ResizeGivesAnImageOfTheNewSize) {
    PaintForm form;
    form.Show();
    form.SetClientSize(260, 170);
    form.Repaint();
    EXPECT_EQ(form.ClientSurface()->Image().size(), QSize(260, 170));
    EXPECT_EQ(ClientPixel(form, 250, 160), ToQColor(kFaceColor).rgb());
}


TEST(Surface, ClosingAFormWhileAPaintBoxCanvasIsOpenEndsItFirst) {
    // The paint box is deleted after the surface's pixels: its painter,
    // still open from drawing, must not outlive them.
    auto* form = new PaintForm;
    form->Show();
    form->Repaint();
    FillInBox(*form->Pb_1, {0, 0, 5, 5}, Qt::yellow);   // leaves the paint box's painter open
    FillInBox(*form->Pb_3, {0, 0, 5, 5}, Qt::yellow);   // and one on the panel's pixels
    EXPECT_TRUE(form->ClientSurface()->CanvasImage()->paintingActive());
    form->Free();   // used to end those painters on freed pixels and crash
}

TEST(Surface, NewPixelsEndEveryCanvasStillOpenOnTheOldOnes) {
    PaintForm form;
    form.Show();
    form.Repaint();
    // A canvas of drawing code set on the pixels, and a paint box moved from
    // the panel onto the form while its painter was open on the panel.
    Canvas drawing(&form.ClientSurface()->Image());
    drawing.SetPixel(1, 1, clRed);
    FillInBox(*form.Pb_3, {0, 0, 5, 5}, Qt::yellow);
    form.Pb_3->setParent(form.Client());
    form.Pb_3->show();
    EXPECT_TRUE(form.Pan_1->CanvasImage()->paintingActive());

    form.Pan_1->resize(90, 90);
    const QImage& panelPixels = form.Pan_1->Image();   // made anew in the new size
    EXPECT_EQ(panelPixels.size(), QSize(90, 90));
    EXPECT_FALSE(panelPixels.paintingActive());
    form.SetClientSize(260, 170);
    const QImage& pixels = form.ClientSurface()->Image();
    EXPECT_EQ(pixels.size(), QSize(260, 170));
    EXPECT_FALSE(pixels.paintingActive());

    // Both canvases draw on again, on the new pixels.
    drawing.SetPixel(250, 160, clBlue);
    EXPECT_EQ(drawing.Pixel(250, 160), clBlue);
    FillInBox(*form.Pb_3, {0, 0, 5, 5}, Qt::green);
    EXPECT_EQ(ClientPixel(form, 5, 5), QColor(Qt::green).rgb());
}


TEST(Surface, ATransparentImageLeavesOutItsTransparentColour) {
    struct Case { TColor transparentColor; TColor seenAtCorner, seenAtCentre; };
    constexpr TColor kForm = clBlue;
    constexpr Case kCases[] = {
        {clDefault, kForm, clRed},   // the bottom left pixel's colour: white
        {clRed, clWhite, kForm},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.transparentColor);
        Form form;
        form.SetClientSize(40, 40);
        form.SetColor(kForm);
        auto* image = Make<Image>(&form, "Image1", {10, 10, 8, 8});
        Bitmap sprite(8, 8);                  // white around a red centre
        sprite.Canvas().Brush.SetColor(clRed);
        sprite.Canvas().FillRect(2, 2, 6, 6);
        image->SetPicture(sprite.Image());
        image->PictureBitmap().Transparent = true;
        image->PictureBitmap().TransparentColor = c.transparentColor;
        form.Show();
        const QImage seen = form.Client()->grab().toImage();
        EXPECT_EQ(FromQColor(seen.pixelColor(10, 10)), c.seenAtCorner);
        EXPECT_EQ(FromQColor(seen.pixelColor(14, 14)), c.seenAtCentre);
        image->PictureBitmap().Transparent = false;
        EXPECT_EQ(FromQColor(form.Client()->grab().toImage().pixelColor(10, 10)), clWhite);
    }
}

// A form whose client area a panel covers whole, as topic windows are built.
class CoveredForm : public Form {
public:
    CoveredForm() {
        SetClientSize(200, 150);
        Pan_Oben = Make<Panel>(this, "Pan_Oben", {0, 0, 200, 150});
        Lbl_1 = Make<Label>(Pan_Oben, "Lbl_1", {10, 10, 80, 15}, QStringLiteral("x"));
    }
    Panel* Pan_Oben;
    Label* Lbl_1;
    int paints = 0;

protected:
    void FormPaint() override { ++paints; }
};

TEST(Surface, AClientCoveredByControlsStillRunsFormPaintWhenTheWindowRepaints) {
    CoveredForm form;
    form.Show();
    QCoreApplication::processEvents();
    EXPECT_GT(form.paints, 0);   // shown: painted once at least
    const int shown = form.paints;
    form.Lbl_1->SetCaption(QStringLiteral("changed"));
    form.Pan_Oben->update();
    QCoreApplication::processEvents();
    EXPECT_GT(form.paints, shown);
}

}  // namespace
}  // namespace kv
