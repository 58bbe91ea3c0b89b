// Where the controls of the 3D windows stand, as a user finds them on the
// screen: the "f" button of the 3D window's panel beside the speed row, not
// under it; Calculate and Close of the function value table of parametric
// integrals inside the window; the filled surface panel's bottom row on the
// screen, title bar and all; the picture windows on the screen with their
// title bars, and every control panel of the 3D window as wide as its
// controls or its title. Run on the usual screen, and once more on screens of 1600 x 1000
// and 1024 x 768 pixels (WideScreen.cmake).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <functional>
#include <vector>

#include "../../app/MainWindowFixture.h"
#include "Window3DFixture.h"
#include "core/settings/ProgramFolder.h"
#include "platform/base/TextFiles.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Controls.h"
#include "support/ControlGeometry.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/forms3d/Forms3DState.h"
#include "topics/forms3d/Integrals3DState.h"
#include "topics/forms3d/ExplicitSurfacesWindow.h"
#include "topics/forms3d/CurveValuesWindow.h"
#include "topics/forms3d/FilledSurfacesWindow.h"
#include "topics/forms3d/FilledSurfaceView.h"
#include "topics/forms3d/FilledSurfacePanel.h"
#include "topics/forms3d/Integrals3DWindow.h"
#include "view3d/engine/SegmentStore.h"

namespace kv {
namespace {

// The window's whole frame, title bar included, on the screen that shows it.
void ExpectFrameOnScreen(const QWidget& window) {
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window.frameGeometry()))
        << window.objectName().toStdString() << " frame " << window.frameGeometry().x() << ","
        << window.frameGeometry().y() << " " << window.frameGeometry().width() << "x"
        << window.frameGeometry().height() << " on a screen of " << screen.width() << "x" << screen.height();
}

// A window that fills the screen: its client area on the work area with the
// frame's title bar above it, and the fixed size it asks the window manager
// for, frame added, no larger than the work area (a window manager keeps a
// fixed size even where it runs off the screen). The borders a window
// manager puts beyond the screen's edges for a maximised window are not
// counted.
void ExpectFillsTheWorkArea(const QWidget& window) {
    SCOPED_TRACE(window.objectName().toStdString());
    const QRect area = window.screen()->availableGeometry();
    auto titleBar = [&window, &area] {
        const QRect frame = window.frameGeometry() & area.united(window.geometry());
        return window.geometry().top() - frame.top();
    };
    // a window manager moves the window more than once while it frames it
    test::WaitUntil([&] { return area.contains(window.geometry().adjusted(0, -titleBar(), 0, 0)); }, 1000);
    const QRect client = window.geometry(), frame = window.frameGeometry() & area.united(client);
    const int title = titleBar();
    EXPECT_TRUE(area.contains(client.adjusted(0, -title, 0, 0)))
        << "client " << client.x() << "," << client.y() << " " << client.width() << "x" << client.height()
        << " below a title bar of " << title << " on a work area of " << area.width() << "x" << area.height();
    const QSize asked = window.maximumSize() + (frame.size() - client.size());
    EXPECT_LE(asked.width(), area.width());
    EXPECT_LE(asked.height(), area.height());
}

void ExpectReachable(std::initializer_list<const QWidget*> controls) {
    for (const QWidget* c : controls) {
        const QStringList hidden = test::HiddenParts(*c);
        EXPECT_TRUE(hidden.isEmpty()) << hidden.join(QStringLiteral("; ")).toStdString();
    }
}

class Forms3DLayout : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        SetScreenOverride(std::nullopt);   // the screen the windows are shown on
        Start(false);
        QDir().mkpath(ProgramFolder + QStringLiteral("/Files"));
    }
    void TearDown() override {
        IntegralKind3D = 0;
        MainWindowTest::TearDown();
    }
    test::ModalScript modal;
};

// With stored formulas the panel shows "f" to pick one: the button stands
// beside the "Scaling" and "v:" row, which ends at its frame, 160 wide.
TEST_F(Forms3DLayout, TheFunctionButtonOfThe3DPanelStandsBesideTheSpeedRow) {
    WriteTextLines(ProgramFolder + QStringLiteral("/Files/forxy.fdd"), {"X*Y", "SIN(X)+COS(Y)"});
    bool seen = false;
    test::OpenFrom3DMenu<ExplicitSurfacesWindow>(
        modal, *gMainWindow, "Form110", "M_3DGitter", gExplicitSurfacesWindow,
        [&](ExplicitSurfacesWindow& t) {
            test::SetText(t, "Ed_Formel", QStringLiteral("X^2-Y^2"));
            test::Expect3DWindow(modal, [&](View3DWindow& panel) {
                seen = true;
                test::Snapshot(panel, QStringLiteral("panel-with-function-button"));
                ASSERT_TRUE(panel.Btn_Funktion->isVisible());
                ExpectReachable({panel.Btn_Funktion, panel.Scr_Winkel, panel.Label1, panel.BitBtn14, panel.Btn_Option});
                // the click in its middle reaches it
                const QPoint centre = panel.Btn_Funktion->mapTo(&panel, panel.Btn_Funktion->rect().center());
                EXPECT_EQ(panel.childAt(centre), panel.Btn_Funktion);
                // the row stays inside its frame
                const QRect row = panel.Bevel5->geometry();
                for (const QWidget* w : {static_cast<const QWidget*>(panel.Chb_Text), static_cast<const QWidget*>(panel.Label1),
                                         static_cast<const QWidget*>(panel.Scr_Winkel)})
                    EXPECT_TRUE(row.contains(w->geometry())) << w->objectName().toStdString();
                EXPECT_FALSE(row.intersects(panel.Btn_Funktion->geometry()));
                ExpectFrameOnScreen(panel);
            });
            test::Click(t, "Btn_Graph");
            test::ProcessDeferredDeletes();
        },
        true);
    EXPECT_TRUE(seen);
}

// The function value table of a parametric integral, opened by its example:
// the window is 30 pixels shorter without the z row, and its buttons move
// up with the groups.
TEST_F(Forms3DLayout, TheFunctionValueTableOfParametricIntegralsShowsItsButtons) {
    bool seen = false;
    modal.Expect(QStringLiteral("Form90"), [&](Form& integrals) {
        modal.Expect(QStringLiteral("Form183"), [&](Form& table) {
            seen = true;
            auto& w = static_cast<CurveValuesWindow&>(table);
            test::Snapshot(w, QStringLiteral("parametric-function-values"));
            EXPECT_FALSE(w.Ed_Z->isVisible());
            ExpectReachable({w.Btn_Berechnen, w.Btn_Fertig, w.Lb_Werte_Param});
            // the radius, the last column, shows whole beside the third tab stop
            const qreal tab = w.Lb_Werte_Param->TabStopPixels();
            ASSERT_GT(w.Lb_Werte_Param->Items().Count(), 0);
            int widest = 0;
            for (const QString& row : w.Lb_Werte_Param->Items().ToStringList()) {
                const QStringList fields = row.split(u'\t');
                ASSERT_EQ(fields.size(), 4) << row.toStdString();
                widest = std::max(widest, w.Lb_Werte_Param->fontMetrics().horizontalAdvance(fields[3]));
            }
            EXPECT_LE(3 * tab + widest, w.Lb_Werte_Param->viewport()->width());
            ExpectFrameOnScreen(w);
            w.Close();
        });
        test::Trigger(integrals, "Beispiel5");
        test::ProcessDeferredDeletes();
        integrals.Close();
    });
    test::Trigger(*gMainWindow, "M_3DIntParam");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(seen);
}

// The filled surface panel stands in the lower right corner with its whole
// frame on the screen, so that "Origin state" and "Exit" can be clicked; the
// view behind it fills the screen, its title bar on it.
TEST_F(Forms3DLayout, TheFilledSurfacePanelStandsWhollyOnTheScreen) {
    bool seen = false;
    test::OpenFrom3DMenu<FilledSurfacesWindow>(
        modal, *gMainWindow, "Form348", "M_3DGefuellt", gFilledSurfacesWindow,
        [&](FilledSurfacesWindow& t) {
            modal.Expect(QStringLiteral("Form349"), [&](Form& view) {
                ASSERT_NE(gFilledSurfacePanel, nullptr);
                FilledSurfacePanel& panel = *gFilledSurfacePanel;
                // a window manager frames the panel once it is shown, and the
                // panel takes its place as soon as its frame is known
                test::WaitUntil([&panel] {
                    return panel.screen()->availableGeometry().contains(panel.frameGeometry()) &&
                           panel.frameGeometry() != panel.geometry();
                }, 1000);
                seen = true;
                ExpectFillsTheWorkArea(view);
                test::Snapshot(panel, QStringLiteral("filled-surface-panel"));
                // the whole screen, window frames included, for people to look at
                if (qEnvironmentVariableIsSet("KV_SHOTS"))
                    test::Snapshot(panel.screen()->grabWindow(0).toImage(), QStringLiteral("filled-surface-screen"));
                ExpectFrameOnScreen(panel);
                const QRect frame = panel.frameGeometry(), screen = panel.screen()->availableGeometry();
                EXPECT_EQ(frame.right(), screen.right());
                EXPECT_EQ(frame.bottom(), screen.bottom());
                ExpectReachable({panel.Button4, panel.Button1, panel.CBoxYCoords, panel.CBoxXCoords, panel.CBoxZcoords,
                                 panel.CheckBox1, panel.CheckBox2});
                for (const QRadioButton* item : panel.RGFrameMode->findChildren<QRadioButton*>())
                    ExpectReachable({item});
                QTest::keyClick(&view, Qt::Key_Escape);
            });
            test::Trigger(t, "Beispiel1");
            test::ProcessDeferredDeletes();
        },
        true);
    EXPECT_TRUE(seen);
}

// Each topic's 3D window, one for every caption its control panel shows.
// The panel's frames run from 2 to 201, the design's 203 pixels with the
// same margin on either side; a caption longer than the window manager's
// title bar shows in that width widens the panel, the controls keeping their
// places (that the title shows whole, and with no more room than it needs,
// is measured under a window manager: FramedLayoutTest). The picture window
// takes the screen less its title bar, and the scene is drawn around the
// middle of what it shows.
TEST_F(Forms3DLayout, ThePictureWindowFillsTheScreenAndThePanelFitsItsControls) {
    struct Row {
        const char* item;
        const char* topic;   // nullptr: the command opens the 3D window itself
        std::vector<const char*> steps;   // menu items or buttons of the topic window
        const char16_t* caption;
        bool designWidth = false;   // a title short enough for the design's 203 pixels
    };
    const Row rows[] = {
        {"M_3DIntExplizit", "Form90", {"BeispielGrafik2"}, u"3D-Integrals", true},
        {"M_Rotationsparaboloid", nullptr, {}, u"3D-Rotation paraboloid"},
        {"M_3DGitter", "Form110", {"Beispiel1"}, u"3D-Surfaces in explicit form"},
        {"M_3DFlaechenParam", "Form201", {"Beispiel1"}, u"3D-Surfaces in parametric form"},
        {"M_3DParamKurven", "Form118", {"Beispiel1"}, u"3D-Parametric curves"},
        {"M_3DKurvenscharen", "Form221", {"Beispiel1"}, u"3D-Curve families of parametric curves"},
        {"M_3DFlaechen2", "Form36", {"Beispiel11"}, u"3D-Vector graphics"},
        {"M_3DImplizit", "Form112", {"BeispielGitter1"}, u"3D-Implicit function"},
        {"M_3DSelbstLinien", "Form3", {"Beispiel11"}, u"3D-Selfbuild", true},
        {"M_3DKonstruktion", nullptr, {}, u"3D-Objects in space"},
        {"M_Raumgitter", "Form318", {"Beispiel21"}, u"3D-Space grid structures"},
        {"M_KegelKugel", "Form72", {"Beispiell11", "Btn_Graph"}, u"Curve faced solids"},
        {"M_Polyeder", "Form77", {"Beispiell11", "Btn_Graph"}, u"3D-Polyhedrons"},
        {"M_Archimedisch", "Form314", {"Btn_Graph"}, u"3D-Vector graphics"},
        {"M_DreieckPyramide", "Form98", {"Beispiel1", "Btn_Graph"}, u"Objects in space"},
        {"M_VektorAddition", "Form57", {"Beispiel1", "Btn_Graph"}, u"3D-Vector graphics"},
        {"M_KugelKugel", "Form120", {"Beispiell11", "Btn_Graph"}, u"3D-Vector graphics"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        bool seen = false;
        auto look = [&](View3DWindow& panel) {
            seen = true;
            ASSERT_NE(gView3DPictureWindow, nullptr);
            const View3DPictureWindow& picture = *gView3DPictureWindow;
            EXPECT_EQ(panel.Caption(), QString::fromUtf16(row.caption));
            ExpectFillsTheWorkArea(picture);
            if (qEnvironmentVariableIsSet("KV_SHOTS"))
                test::Snapshot(panel.screen()->grabWindow(0).toImage(), QString::fromLatin1(row.item));
            EXPECT_NEAR(ScreenCentreX, picture.PaintBox1->Width() / 2.0, 0.5);
            EXPECT_NEAR(ScreenCentreY, picture.PaintBox1->Height() / 2.0, 0.5);
            int left = panel.ClientWidth(), right = 0;
            for (const QWidget* w : panel.Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!w->isVisible()) continue;
                left = std::min(left, w->x());
                right = std::max(right, w->x() + w->width());
            }
            EXPECT_EQ(left, 2);
            EXPECT_EQ(right, 201);
            if (row.designWidth) {
                EXPECT_EQ(panel.ClientWidth(), 203);
            } else {
                EXPECT_GT(panel.ClientWidth(), 203) << "a panel as wide as its controls shortens its title";
            }
            ExpectFrameOnScreen(panel);
        };
        if (!row.topic) {
            test::Expect3DWindow(modal, look);
        } else {
            modal.Expect(QString::fromLatin1(row.topic), [&](Form& topic) {
                test::Expect3DWindow(modal, look);
                for (const char* step : row.steps) {
                    if (topic.findChild<MenuItem*>(QString::fromLatin1(step))) test::Trigger(topic, step);
                    else test::Click(topic, step);
                    test::ProcessDeferredDeletes();
                }
                topic.Close();
            });
        }
        test::Trigger(*gMainWindow, row.item);
        test::ProcessDeferredDeletes();
        EXPECT_TRUE(seen);
    }
}

}  // namespace
}  // namespace kv
