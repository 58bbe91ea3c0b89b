// Where the controls of the 3D windows stand, as a user finds them on the
// screen: the "f" button of the 3D window's panel beside the speed row, not
// under it; Calculate and Close of the function value table of parametric
// integrals inside the window; the filled surface panel's bottom row on the
// screen, title bar and all. Run on the usual screen, and once more on
// screens of 1600 x 1000 and 1024 x 768 pixels (WideScreen.cmake).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <functional>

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
// frame on the screen, so that "Origin state" and "Exit" can be clicked.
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

}  // namespace
}  // namespace kv
