// The control panel of the filled surface view, opened with the view from
// the filled explicit surfaces: its bars, frame modes, coordinates and their
// colours, the formula text, the automatic rotation, "Origin state", fading
// out and in, the layout items' presets, saving the picture, and the end of
// the view with the panel.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <functional>

#include "../../app/MainWindowFixture.h"
#include "Window3DFixture.h"
#include "core/settings/ProgramFolder.h"
#include "platform/plot3d/SurfacePlot3D.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Timer.h"
#include "support/DialogScript.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/forms3d/FilledSurfacesWindow.h"
#include "topics/forms3d/FilledSurfaceView.h"
#include "topics/forms3d/FilledSurfacePanel.h"
#include "view3d/state/Window3DState.h"

namespace kv {
namespace {

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class FilledSurfacePanelTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        QDir().mkpath(ProgramFolder + QStringLiteral("/Files"));
        QDir().mkpath(ProgramFolder + QStringLiteral("/Bitmaps"));
    }

    // Opens the filled explicit surfaces, runs `command` there and `body` in
    // the view it opens, with its panel; the view must be over afterwards.
    void InPanel(const std::function<void(FilledSurfacesWindow&)>& command,
                 const std::function<void(FilledSurfaceView&, FilledSurfacePanel&)>& body) {
        test::OpenFrom3DMenu<FilledSurfacesWindow>(
            modal, *gMainWindow, "Form348", "M_3DGefuellt", gFilledSurfacesWindow,
            [&](FilledSurfacesWindow& t) {
                modal.Expect(QStringLiteral("Form349"), [&](Form& form) {
                    auto& view = static_cast<FilledSurfaceView&>(form);
                    ASSERT_NE(gFilledSurfacePanel, nullptr);
                    view.Plot3D1->resize(800, 600);
                    view.Plot3D1->Settings.CentX = 400;
                    view.Plot3D1->Settings.CentY = 300;
                    body(view, *gFilledSurfacePanel);
                    if (gFilledSurfaceView) QTest::keyClick(&view, Qt::Key_Escape);
                });
                command(t);
                test::ProcessDeferredDeletes();
                EXPECT_EQ(gFilledSurfaceView, nullptr);
                EXPECT_EQ(gFilledSurfacePanel, nullptr);
            },
            true);
    }

    void InExample(const std::function<void(FilledSurfaceView&, FilledSurfacePanel&)>& body) {
        InPanel([](FilledSurfacesWindow& t) { test::Trigger(t, "Beispiel1"); }, body);
    }

    test::ModalScript modal;
};

TEST_F(FilledSurfacePanelTest, BarsSetThePlotAtOnce) {
    InExample([&](FilledSurfaceView& view, FilledSurfacePanel& panel) {
        const SurfacePlotSettings& s = view.Plot3D1->Settings;
        EXPECT_EQ(panel.Caption(), QStringLiteral("3D - Surfaces in explicit form"));
        EXPECT_EQ(panel.HelpContext, 30069);
        // towards the bottom right corner, its whole frame on the screen
        // (Forms3DLayout checks the corner on the screen the windows are shown on)
        EXPECT_TRUE(panel.screen()->availableGeometry().contains(panel.frameGeometry()));
        // the start: contrast 90 gives the colour scale 9 .. -6
        EXPECT_DOUBLE_EQ(s.ColorScaleHigh, 9.0);
        EXPECT_DOUBLE_EQ(s.ColorScaleLow, -6.0);
        const struct {
            ScrollBar* bar;
            int position;
            const double* setting;
            double expected;
        } cases[] = {{panel.ScrBarColorHigh, 200, &s.ColorScaleHigh, 20.0},
                     {panel.ScrBarColorHigh, 200, &s.ColorScaleLow, 5.0},
                     {panel.ScrBarColorHigh, 0, &s.ColorScaleLow, -15.0},
                     {panel.ScrBarAngleX, 10, &s.ViewAngleX, 10.0},
                     {panel.ScrBarAngleZ, 300, &s.ViewAngleZ, 300.0},
                     {panel.ScrBarMagnif, 150, &s.Magnification, 1.5},
                     {panel.ScrBarSclY, 20, &s.ScaleFactY, 0.2},
                     {panel.ScrBarSclX, 200, &s.ScaleFactX, 2.0},
                     {panel.ScrBarSclZ, 55, &s.ScaleFactZ, 0.55}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.bar->Name().toStdString());
            c.bar->SetPosition(c.position);
            EXPECT_DOUBLE_EQ(*c.setting, c.expected);
        }
        // the picture follows: a turn about the vertical axis changes it
        const QImage before = view.Plot3D1->RenderToImage();
        panel.ScrBarAngleZ->SetPosition(45);
        EXPECT_NE(view.Plot3D1->RenderToImage(), before);
        // "Origin state": the angles, stretches and zoom of the start, the bars stay
        test::Click(panel, "Button4");
        EXPECT_DOUBLE_EQ(s.ViewAngleX, 66);
        EXPECT_DOUBLE_EQ(s.ViewAngleZ, 135);
        EXPECT_DOUBLE_EQ(s.Magnification, 1);
        EXPECT_DOUBLE_EQ(s.ScaleFactX, 1);
        EXPECT_DOUBLE_EQ(s.ScaleFactY, 1);
        EXPECT_DOUBLE_EQ(s.ScaleFactZ, 1);
        EXPECT_EQ(panel.ScrBarAngleX->Position(), 10);
        EXPECT_EQ(panel.ScrBarAngleZ->Position(), 45);
    });
}

TEST_F(FilledSurfacePanelTest, FrameModesAndCoordinates) {
    InExample([&](FilledSurfaceView& view, FilledSurfacePanel& panel) {
        const SurfacePlotSettings& s = view.Plot3D1->Settings;
        EXPECT_EQ(panel.RGFrameMode->ItemIndex(), 1);
        // one box at a time: "x-coordinates" is the plot's y axis
        panel.CBoxYCoords->SetChecked(false);
        EXPECT_FALSE(s.VisibleYCoords);
        EXPECT_TRUE(s.VisibleXCoords);
        panel.CBoxYCoords->SetChecked(true);
        panel.RGFrameMode->SetItemIndex(2);
        EXPECT_EQ(s.BoundBoxStyle, BoundBox::Faces);
        EXPECT_EQ(s.ColorCubeFrame, 0x404040u);
        EXPECT_EQ(s.ColorCubeHidLin, 0xB0B0B0u);
        // "Without frame" hides every coordinate, and "With frame" shows none again
        panel.RGFrameMode->SetItemIndex(0);
        EXPECT_EQ(s.BoundBoxStyle, BoundBox::None);
        for (CheckBox* box : {panel.CBoxYCoords, panel.CBoxXCoords, panel.CBoxZcoords}) EXPECT_FALSE(box->Checked());
        EXPECT_FALSE(s.VisibleXCoords || s.VisibleYCoords || s.VisibleZCoords);
        panel.RGFrameMode->SetItemIndex(1);
        EXPECT_EQ(s.BoundBoxStyle, BoundBox::Frame);
        EXPECT_EQ(s.ColorCubeFrame, 0xE0E0E0u);
        EXPECT_EQ(s.ColorCubeHidLin, 0x505050u);
        for (CheckBox* box : {panel.CBoxYCoords, panel.CBoxXCoords, panel.CBoxZcoords}) EXPECT_FALSE(box->Checked());

        // the colour of each axis from the colour dialog, a cancelled dialog changes nothing
        const struct {
            Shape* shape;
            const TColor* colour;
        } axes[] = {{panel.Shape1, &s.ColorXCoords}, {panel.Shape2, &s.ColorYCoords}, {panel.Shape3, &s.ColorZCoords}};
        for (const auto& a : axes) {
            test::DialogScript dialogs;
            dialogs.Color(0x123456).Cancel();
            const TColor was = *a.colour;
            panel.ShapeMouseDown(a.shape);
            EXPECT_EQ(*a.colour, 0x123456u);
            EXPECT_EQ(a.shape->BrushColor(), 0x123456u);
            panel.ShapeMouseDown(a.shape);
            EXPECT_EQ(*a.colour, 0x123456u);
            EXPECT_NE(was, 0x123456u);
        }
        // the popup's colours
        const struct {
            const char* item;
            const TColor* colour;
        } items[] = {{"Kontrastfarbe1", &s.ColorLow},
                     {"Kontrastfarbe2", &s.ColorHigh},
                     {"Linienfarbe1", &s.ColorMesh},
                     {"Hintergrundfarbe1", &s.ColorBakGnd}};
        for (const auto& i : items) {
            SCOPED_TRACE(i.item);
            test::DialogScript dialogs;
            dialogs.Color(0x0A0B0C).Cancel();
            test::Trigger(panel, i.item);
            EXPECT_EQ(*i.colour, 0x0A0B0Cu);
            const QImage before = view.Plot3D1->RenderToImage();
            test::Trigger(panel, i.item);
            EXPECT_EQ(*i.colour, 0x0A0B0Cu);
            EXPECT_EQ(view.Plot3D1->RenderToImage(), before);
        }
    });
}

TEST_F(FilledSurfacePanelTest, TextSimulationFadingAndExit) {
    InExample([&](FilledSurfaceView& view, FilledSurfacePanel& panel) {
        // the formula is written centred, 220 pixels under the middle of the view
        auto whiteInBand = [&] {
            const QImage picture = view.Plot3D1->RenderToImage();
            int white = 0;
            for (int y = 515; y < 545; ++y)
                for (int x = 250; x < 550; ++x) white += picture.pixel(x, y) == qRgb(255, 255, 255);
            return white;
        };
        view.Plot3D1->Settings.VisibleXCoords = view.Plot3D1->Settings.VisibleYCoords = false;
        view.Plot3D1->Settings.BoundBoxStyle = BoundBox::None;
        view.Plot3D1->Settings.Magnification = 0.3;   // the surface clear of the text
        EXPECT_EQ(whiteInBand(), 0);
        panel.CheckBox1->SetChecked(true);
        EXPECT_GT(whiteInBand(), 20);
        test::Snapshot(view.Plot3D1->RenderToImage(), QStringLiteral("filled-text"));
        // "Sim." runs the view's rotation
        EXPECT_FALSE(view.Timer1->Enabled());
        panel.CheckBox2->SetChecked(true);
        EXPECT_TRUE(view.Timer1->Enabled());
        panel.CheckBox2->SetChecked(false);
        EXPECT_FALSE(view.Timer1->Enabled());
        // fading out twice and in again: back where it stood before the first
        const QPoint start(panel.Left(), panel.Top());
        QTest::keyClick(&panel, Qt::Key_Delete);
        EXPECT_EQ(panel.Left(), 5000);
        test::Trigger(panel, "Ausblenden1");
        EXPECT_EQ(panel.Left(), 5000);
        QTest::keyClick(&view, Qt::Key_Insert);
        EXPECT_EQ(QPoint(panel.Left(), panel.Top()), start);
        // "Exit" ends the panel and the view with it, and the example colours
        EXPECT_EQ(Graph3DFixedColors, 1);
        test::Click(panel, "Button1");
        EXPECT_EQ(Graph3DFixedColors, 0);
    });
}

TEST_F(FilledSurfacePanelTest, LayoutItemsPresetThePanel) {
    const struct {
        const char* item;
        const char* formula;
        int frame;
        double colourHigh;
        bool coordinates, text, simulation;
        TColor low, high, mesh;
    } cases[] = {
        {"GraphLayout11", "COSH(SIN(X)+COS(2-Y))+Y/2+X/2-2", 0, 9.0, false, false, false, clFuchsia, clYellow, clMaroon},
        {"GraphLayout21", "COSH(SIN(X)+COS(2-Y))+Y/2+X/2-2", 2, 9.0, true, false, false, clFuchsia, clYellow, clMaroon},
        {"GraphLayout31", "COSH(SIN(X)+COS(2-Y))+Y/2+X/2-2", 1, 5.8, true, false, false, clFuchsia, clYellow, clMaroon},
        {"GraphLayout41", "(5*SIN((X^2+Y^2)/2)/(X^2+Y^2))", 1, 9.0, false, true, false, 0x00FFFF, 0x808000, 0x000026},
        {"Simulation1", "COS((X^2-Y^2)/5)+(X*Y/5)", 1, 9.0, true, false, true, clFuchsia, clYellow, clMaroon},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        InPanel(
            [&](FilledSurfacesWindow& t) {
                MenuItem* item = t.findChild<MenuItem*>(QString::fromLatin1(c.item));
                ASSERT_NE(item, nullptr);
                EXPECT_TRUE(item->Enabled());
                test::Trigger(t, c.item);
                EXPECT_EQ(t.Ed_Formel->Text(), QString::fromLatin1(c.formula));
                EXPECT_EQ(FilledSurfaceLayout, 0);
            },
            [&](FilledSurfaceView& view, FilledSurfacePanel& panel) {
                const SurfacePlotSettings& s = view.Plot3D1->Settings;
                EXPECT_EQ(panel.RGFrameMode->ItemIndex(), c.frame);
                EXPECT_DOUBLE_EQ(s.ColorScaleHigh, c.colourHigh);
                EXPECT_DOUBLE_EQ(s.ColorScaleLow, c.colourHigh - 15);
                EXPECT_EQ(s.VisibleXCoords && s.VisibleYCoords && s.VisibleZCoords, c.coordinates);
                EXPECT_EQ(panel.CheckBox1->Checked(), c.text);
                EXPECT_EQ(view.Timer1->Enabled(), c.simulation);
                EXPECT_EQ(s.ColorLow, c.low);
                EXPECT_EQ(s.ColorHigh, c.high);
                EXPECT_EQ(s.ColorMesh, c.mesh);
                // "Layout 4" evaluates 5 sin(r^2/2)/r^2 at the origin as at (0.00001, 0.00001)
                int hidden = 0;
                for (std::uint8_t h : view.Grid.Hidden) hidden += h;
                EXPECT_EQ(hidden, 0);
            });
    }
}

TEST_F(FilledSurfacePanelTest, SaveGraphicAsksBeforeOverwritingAndKeepsTheFileWhenTheWriteFails) {
    const QString folder = ProgramFolder + QStringLiteral("/Bitmaps");
    InExample([&](FilledSurfaceView& view, FilledSurfacePanel& panel) {
        const QImage picture = view.Plot3D1->RenderToImage();
        test::DialogScript dialogs;
        // a bitmap, named without extension: the kind's is added
        dialogs.Save(folder + QStringLiteral("/surface"), 1);
        test::Trigger(panel, "Speichern1");
        ASSERT_EQ(dialogs.ShownDialogs().size(), 1u);
        EXPECT_EQ(dialogs.ShownDialogs()[0].Title, QStringLiteral("Save 3D-Image file"));
        EXPECT_EQ(dialogs.ShownDialogs()[0].InitialDir, folder);
        EXPECT_EQ(dialogs.ShownDialogs()[0].FileName, QStringLiteral("*.bmp"));
        const QImage saved(folder + QStringLiteral("/surface.bmp"));
        ASSERT_FALSE(saved.isNull());
        EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), picture);

        // GIF and JPEG over a file there: asked once; No writes nothing
        for (const auto& [name, kind] : {std::pair{"/old.gif", 2}, std::pair{"/old.jpg", 3}}) {
            SCOPED_TRACE(name);
            const QString path = folder + QString::fromLatin1(name);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("old");
            file.close();
            const std::size_t asked = boxes.Shown().size();
            boxes.Answer(mrNo);
            dialogs.Save(path, kind);
            test::Trigger(panel, "Speichern1");
            ASSERT_EQ(boxes.Shown().size(), asked + 1);
            EXPECT_EQ(boxes.Shown()[asked].CatalogueIndex, 26);
            EXPECT_EQ(FileBytes(path), QByteArray("old"));
            // Yes writes the picture
            boxes.Answer(mrYes);
            dialogs.Save(path, kind);
            test::Trigger(panel, "Speichern1");
            EXPECT_FALSE(QImage(path).isNull());
        }

        // a write that fails says so, and the file there stays as it was
        const QString wmf = folder + QStringLiteral("/old.wmf");
        QFile file(wmf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
        file.close();
        const std::size_t shown = boxes.Shown().size();
        boxes.Answer(mrYes);
        dialogs.Save(wmf, 4);
        {
            test::ScopedFileSizeLimit limit(0);
            test::Trigger(panel, "Speichern1");
        }
        ASSERT_EQ(boxes.Shown().size(), shown + 2);   // the question, then the failure
        EXPECT_FALSE(boxes.Shown()[shown + 1].Text.isEmpty());
        EXPECT_EQ(FileBytes(wmf), QByteArray("old"));
        // a cancelled dialog writes nothing
        dialogs.Cancel();
        test::Trigger(panel, "Speichern1");
        EXPECT_EQ(boxes.Shown().size(), shown + 2);
    });
}

}  // namespace
}  // namespace kv
