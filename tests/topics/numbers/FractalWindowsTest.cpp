// "Julia- and Mandelbrot sets" from the main menu: the parameter window's
// controls and examples, the drawing window's picture (pixels against the
// independent model of FractalMathTest), zoom, save and load, print, and a
// drawing stopped by a key or by closing.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include "../../core/forms/PrintWindowFixture.h"
#include "../../reports/TopicReportFixture.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/Menus.h"
#include "support/DialogScript.h"
#include "support/FormDriver.h"
#include "support/TestHooks.h"
#include "topics/numbers/FractalsWindow.h"
#include "topics/numbers/FractalDrawingWindow.h"

namespace kv {
namespace {

class FractalWindows : public test::TopicReportTest {};

TColor PixelAt(const FractalDrawingWindow& w, int x, int y) {
    return FromQColor(QColor::fromRgb(w.Picture->Image().pixel(x, y)));
}

// Waits until the window has drawn its first picture.
void WaitDrawn(FractalDrawingWindow& w) {
    QElapsedTimer clock;
    clock.start();
    while ((w.Drawing() || PixelAt(w, 380, 260) == clWhite) && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Runs `steps` in the drawing window that "&Graph" of the parameter window opens.
void InGraph(FractalsWindow& w, const std::function<void(FractalDrawingWindow&)>& steps) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form131"), [&](Form& f) {
        auto& graph = static_cast<FractalDrawingWindow&>(f);
        WaitDrawn(graph);
        steps(graph);
    });
    test::Click(w, "Btn_Graph");
}

TEST_F(FractalWindows, ParameterWindowControlsAndTheMandelbrotPicture) {
    InMenuWindow<FractalsWindow>("M_Fraktale", "Form130", gFractalsWindow, [&](FractalsWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Mandelbrot and Julia sets"));
        test::Snapshot(w, QStringLiteral("parameters"));
        EXPECT_EQ(w.Ed_Iter->Text().trimmed(), QStringLiteral("100"));
        EXPECT_TRUE(w.Ed_Grenzwert->isVisibleTo(&w));
        EXPECT_FALSE(w.Ed_Grenz_Jul_Unt->isVisibleTo(&w));
        test::Click(w, "Rb_Julia");
        EXPECT_FALSE(w.Ed_Grenzwert->isVisibleTo(&w));
        EXPECT_TRUE(w.Ed_Grenz_Jul_Unt->isVisibleTo(&w));
        EXPECT_TRUE(w.Ed_Grenz_Jul_Ob->isVisibleTo(&w));
        test::Snapshot(w, QStringLiteral("parameters-julia"));
        test::Click(w, "Rb_Mandelbrot");
        test::Click(w, "Chb_Farbig");
        EXPECT_FALSE(w.Chb_SW->isEnabled());
        test::Click(w, "Chb_Farbig");
        EXPECT_TRUE(w.Chb_SW->isEnabled());
        // A resolution of 0 becomes 2 when the field is left; blank iterations 100.
        w.Ed_Aufloes->SetText(QStringLiteral("0"));
        w.Ed_GrenzwertExit(w.Ed_Aufloes);
        EXPECT_DOUBLE_EQ(w.Resolution(), 2.0);
        w.Ed_Iter->SetText(QStringLiteral("   "));
        w.Ed_IterExit(w.Ed_Iter);
        EXPECT_EQ(w.Ed_Iter->Text().trimmed(), QStringLiteral("100"));

        InGraph(w, [&](FractalDrawingWindow& g) {
            EXPECT_EQ(g.Caption(), QStringLiteral("Mandelbrot sets"));
            EXPECT_EQ(g.PaintBox1->Width(), 760);
            EXPECT_EQ(g.PaintBox1->Height(), 520);
            EXPECT_EQ(PixelAt(g, 1, 1), 0x008000);
            EXPECT_EQ(PixelAt(g, 380, 260), clBlack);
            EXPECT_EQ(PixelAt(g, 500, 261), 0x808080);
            EXPECT_FALSE(g.Sp_Btn_Zoom_Ursprung->isEnabled());
            test::Snapshot(g, QStringLiteral("mandelbrot"));
            // Zoom in once: the half height 1 is the last that leaves a picture.
            test::Click(g, "Sp_Btn_Zoom_Kleiner");
            EXPECT_DOUBLE_EQ(g.ViewEdge, -1.0);
            EXPECT_TRUE(g.Sp_Btn_Zoom_Ursprung->isEnabled());
            EXPECT_FALSE(g.Sp_Btn_Zoom_Kleiner->isEnabled());
            test::Click(g, "Sp_Btn_Zoom_Ursprung");
            EXPECT_DOUBLE_EQ(g.ViewEdge, -2.0);
            EXPECT_FALSE(g.Sp_Btn_Zoom_Ursprung->isEnabled());
            EXPECT_EQ(PixelAt(g, 500, 261), 0x808080);
        });
    });
}

// True when the picture holds more than one colour.
bool ShowsAPicture(const QImage& image) {
    const QRgb first = image.pixel(1, 1);
    for (int y = 1; y < image.height(); y += 7)
        for (int x = 1; x < image.width(); x += 7)
            if (image.pixel(x, y) != first) return true;
    return false;
}

// "Zoom in" takes one unit off each side of the drawn part of the plane and
// stops at the smallest half height above 0: at 0 the picture would have a
// single colour, below 0 it would stand upside down. The button, the menu
// item and the popup item are disabled there; "Zoom out" offers it again.
TEST_F(FractalWindows, ZoomInStopsAtTheSmallestHalfHeightThatDrawsAPicture) {
    struct Row {
        const char* resolution;
        int zoomsIn;        // clicks on "Zoom in" it takes
        double lastHalf;    // the half height shown after them
    };
    const Row rows[] = {{"2", 1, 1.0}, {"2.5", 2, 0.5}, {"3.75", 3, 0.75}, {"1", 0, 1.0}, {"0.7", 0, 0.7}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.resolution);
        InMenuWindow<FractalsWindow>("M_Fraktale", "Form130", gFractalsWindow, [&](FractalsWindow& w) {
            test::SetText(w, "Ed_Aufloes", QString::fromLatin1(row.resolution));
            ASSERT_DOUBLE_EQ(w.Resolution(), std::stod(row.resolution));
            InGraph(w, [&](FractalDrawingWindow& g) {
                int clicks = 0;
                while (g.Sp_Btn_Zoom_Kleiner->isEnabled() && clicks < 10) {
                    test::Click(g, "Sp_Btn_Zoom_Kleiner");
                    ++clicks;
                }
                EXPECT_EQ(clicks, row.zoomsIn);
                EXPECT_NEAR(-g.ViewEdge, row.lastHalf, 1e-9);
                EXPECT_FALSE(g.Sp_Btn_Zoom_Kleiner->isEnabled());
                EXPECT_FALSE(g.M_Zoom_Kleiner->Reachable());
                EXPECT_FALSE(g.Zoomin1->Reachable());
                EXPECT_TRUE(g.M_Zoom_Groesser->Reachable());
                const QImage shown = g.Picture->Image().copy();
                test::Snapshot(g, QStringLiteral("zoomed in from ") + QString::fromLatin1(row.resolution));
                EXPECT_TRUE(ShowsAPicture(shown));
                // Every view starts its real axis 1.5 half heights left of
                // -0.35 and takes 260 rows a half height: pixel (391, 261) is
                // c = -0.35 + 0i, inside the set's main body, drawn black.
                EXPECT_EQ(PixelAt(g, 391, 261), clBlack);
                // A click on the disabled button changes nothing.
                QTest::mouseClick(g.Sp_Btn_Zoom_Kleiner, Qt::LeftButton, Qt::NoModifier,
                                  g.Sp_Btn_Zoom_Kleiner->rect().center());
                EXPECT_NEAR(-g.ViewEdge, row.lastHalf, 1e-9);
                EXPECT_EQ(g.Picture->Image(), shown);
                // Zoom out offers the zoom in again, back to the same view.
                test::Click(g, "Sp_Btn_Zoom_Groesser");
                EXPECT_NEAR(-g.ViewEdge, row.lastHalf + 1, 1e-9);
                EXPECT_TRUE(g.Sp_Btn_Zoom_Kleiner->isEnabled());
                EXPECT_TRUE(g.M_Zoom_Kleiner->Reachable());
                test::Trigger(g, "M_Zoom_Kleiner");
                EXPECT_NEAR(-g.ViewEdge, row.lastHalf, 1e-9);
                EXPECT_EQ(g.Picture->Image(), shown);
            });
        });
    }
}

TEST_F(FractalWindows, ExamplesDrawTheJuliaSetOfTheirConstant) {
    InMenuWindow<FractalsWindow>("M_Fraktale", "Form130", gFractalsWindow, [&](FractalsWindow& w) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form131"), [&](Form& f) {
            auto& g = static_cast<FractalDrawingWindow&>(f);
            WaitDrawn(g);
            EXPECT_EQ(g.Caption(), QStringLiteral("Julia sets"));
            EXPECT_DOUBLE_EQ(w.Settings(g.ViewEdge).CRe, -0.234);
            EXPECT_DOUBLE_EQ(w.Settings(g.ViewEdge).CIm, 1.123);
            // Central body black: the step counts' colours (independent model).
            EXPECT_EQ(PixelAt(g, 1, 1), 0x000080);
            test::Snapshot(g, QStringLiteral("julia"));
        });
        test::Trigger(w, "Beispiel41");
        EXPECT_TRUE(w.Rb_Julia->Checked());
        EXPECT_TRUE(w.Ed_Grenz_Jul_Unt->isVisibleTo(&w));
        EXPECT_TRUE(w.Chb_SW->Checked());
        EXPECT_FALSE(w.Chb_Farbig->Checked());
    });
}

TEST_F(FractalWindows, AFieldWithoutANumberGivesAMessageAndNoPicture) {
    test::MessageBoxScript boxes;
    InMenuWindow<FractalsWindow>("M_Fraktale", "Form130", gFractalsWindow, [&](FractalsWindow& w) {
        test::Click(w, "Rb_Julia");
        w.Ed_Grenz_Jul_Unt->SetEditMask(QString());
        w.Ed_Grenz_Jul_Unt->SetText(QStringLiteral("abc"));
        test::Click(w, "Btn_Graph");   // no drawing window is expected
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Error);
        EXPECT_EQ(w.Ed_Grenz_Jul_Unt->Text(), QStringLiteral("abc"));
        EXPECT_EQ(gFractalDrawingWindow, nullptr);
    });
}

TEST_F(FractalWindows, SaveLoadAndPrintThePicture) {
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("set.bmp"));
    const QString damaged = dir.filePath(QStringLiteral("damaged.bmp"));
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("BM\x10\x00\x00\x00garbage");
    }
    InMenuWindow<FractalsWindow>("M_Fraktale", "Form130", gFractalsWindow, [&](FractalsWindow& w) {
        InGraph(w, [&](FractalDrawingWindow& g) {
            const QImage drawn = g.Picture->Image().copy();
            {
                test::DialogScript dialogs;
                dialogs.Save(saved);
                test::Trigger(g, "Speichern2");
                ASSERT_EQ(dialogs.ShownDialogs().size(), 1u);
                EXPECT_EQ(dialogs.ShownDialogs()[0].Title, QStringLiteral("Save image file"));
            }
            Bitmap back;
            back.LoadFromFile(saved);
            EXPECT_EQ(back.Image().convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32));
            {
                // An existing file is kept when the user says No.
                const QByteArray before = [&] { QFile f(saved); f.open(QIODevice::ReadOnly); return f.readAll(); }();
                test::DialogScript dialogs;
                dialogs.Save(saved);
                test::MessageBoxScript boxes;
                boxes.Answer(mrNo);
                test::Click(g, "Sp_Btn_Zoom_Kleiner");
                test::Trigger(g, "Speichern2");
                ASSERT_EQ(boxes.Shown().size(), 1u);
                EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 26);
                QFile f(saved);
                ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                EXPECT_EQ(f.readAll(), before);
            }
            {
                // Loading shows the file's picture; a missing file gives 156,
                // a damaged one an error, and the picture stays.
                test::DialogScript dialogs;
                dialogs.Open(saved).Open(dir.filePath(QStringLiteral("none.bmp"))).Open(damaged);
                test::MessageBoxScript boxes;
                test::Trigger(g, "Laden1");
                EXPECT_EQ(g.Picture->Image().convertToFormat(QImage::Format_RGB32),
                          drawn.convertToFormat(QImage::Format_RGB32));
                test::Trigger(g, "Laden1");
                test::Trigger(g, "Laden1");
                ASSERT_EQ(boxes.Shown().size(), 2u);
                EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 156);
                EXPECT_EQ(boxes.Shown()[1].Type, MsgDlgType::Error);
                EXPECT_EQ(g.Picture->Image().convertToFormat(QImage::Format_RGB32),
                          drawn.convertToFormat(QImage::Format_RGB32));
            }
            const QString pdf = dir.filePath(QStringLiteral("set.pdf"));
            const test::PreviewShown shown =
                test::PrintPreviewToPdf([&] { test::Click(g, "Sp_Btn_Drucken"); }, pdf, QStringLiteral("preview-fractal"));
            EXPECT_EQ(shown.Windows, 1);
            EXPECT_EQ(shown.Pages, 1);
            EXPECT_FALSE(PdfImageSize(pdf).isEmpty());
        });
    });
}

TEST_F(FractalWindows, AKeyOrClosingStopsARunningDrawing) {
    InMenuWindow<FractalsWindow>("M_Fraktale", "Form130", gFractalsWindow, [&](FractalsWindow& w) {
        w.Ed_Iter->SetText(QStringLiteral("999"));
        InGraph(w, [&](FractalDrawingWindow& g) {
            // A key pressed while the picture is drawn ends the drawing.
            QTimer::singleShot(20, &g, [&g] {
                QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
                QCoreApplication::sendEvent(&g, &key);
            });
            g.ViewEdge = -1.25;   // a sixth inside the set: 999 steps a pixel there
            EXPECT_FALSE(g.DrawPicture());
            EXPECT_FALSE(g.Drawing());
            EXPECT_TRUE(g.Sp_Btn_Zoom_Kleiner->isEnabled());
            // "Close Graph" during a drawing stops it and closes the window.
            QTimer::singleShot(20, &g, [&g] { test::Click(g, "Btn_Beenden"); });
            EXPECT_FALSE(g.DrawPicture());
            EXPECT_FALSE(g.Drawing());
        });
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gFractalDrawingWindow, nullptr);
    });
}

}  // namespace
}  // namespace kv
