// The windows that belong together under a real window manager, driven with
// input that goes through the X server as a user's mouse does: the 3D
// construction's picture, its panel, its "Tools" bar and the dialogs it opens
// stay above the main window, stay together when the picture is clicked,
// minimised and restored, also after a message about a damaged example; the
// filled surface view's panel is minimised and restored with the view; a
// graph window panel's modal dialog stays over the panel that opened it.
// Runs only on a screen with a window manager (LayoutScreens.cmake starts
// one with support/WithWindowManager.sh, also one that stalls now and then).
#include <gtest/gtest.h>

#include <optional>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <functional>
#include <vector>

#include "MainWindowFixture.h"
#include "ProgramLook.h"
#include "X11Desktop.h"
#include "construction3d/ObjectDialogs3D.h"
#include "construction3d/SpaceDeleteObjectsDialog.h"
#include "construction3d/SpaceToolsWindow.h"
#include "graph2d/window/ParameterForms.h"
#include "topics/forms3d/FilledSurfacePanel.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/forms3d/Window3DFixture.h"

namespace kv::test {
namespace {

QPoint CentreOnScreen(const QWidget& control) { return control.mapToGlobal(control.rect().center()); }

// A point of the picture's client area that no other window of the program
// covers, near one of its corners.
std::optional<QPoint> UncoveredPoint(const X11Desktop& desktop, const QWidget& window,
                                     const std::vector<const QWidget*>& others) {
    const QRect client = desktop.PlaceOf(window).client;
    for (const QPoint p : {client.bottomLeft() + QPoint(30, -30), client.bottomRight() + QPoint(-30, -30),
                           client.center(), client.topLeft() + QPoint(30, 120)}) {
        bool covered = false;
        for (const QWidget* o : others) covered = covered || (o && o->isVisible() && desktop.PlaceOf(*o).frame.contains(p));
        if (!covered) return p;
    }
    return std::nullopt;
}

// Shows the program's message boxes for real, as the program does, and runs
// `whileShown` once a box is on the screen.
class RealMessageBoxes {
public:
    explicit RealMessageBoxes(std::function<void(QMessageBox&)> whileShown) : whileShown_(std::move(whileShown)) {
        previous_ = SetMessageBoxHandler({});
        InstallDefaultMessageBox();
        real_ = SetMessageBoxHandler([this](const MessageBoxRequest& request) {
            shown.push_back(request);
            QMetaObject::invokeMethod(qApp, [this] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box && whileShown_) whileShown_(*box);
            }, Qt::QueuedConnection);
            return real_(request);
        });
    }
    ~RealMessageBoxes() { SetMessageBoxHandler(std::move(previous_)); }
    RealMessageBoxes(const RealMessageBoxes&) = delete;
    RealMessageBoxes& operator=(const RealMessageBoxes&) = delete;
    std::vector<MessageBoxRequest> shown;

private:
    std::function<void(QMessageBox&)> whileShown_;
    MessageBoxHandler real_;
    MessageBoxHandler previous_;
};

class WindowFamily : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "drives the windows under a window manager on an X screen (LayoutScreens.cmake)";
        look_.emplace();
        SetScreenOverride(std::nullopt);
        Start(false);
        desktop_.emplace();
        gMainWindow->Show();   // the main window on the screen, as the program shows it
        ASSERT_TRUE(Desktop().Settle({gMainWindow})) << Desktop().Unsettled().toStdString();
    }
    void TearDown() override {
        desktop_.reset();
        MainWindowTest::TearDown();
        look_.reset();
    }
    X11Desktop& Desktop() { return *desktop_; }

    // Opens the construction from its menu item; `drive` works in it once
    // its windows are settled on the screen.
    void InConstruction(const char* item, const std::function<void(View3DWindow&, Form&, SpaceToolsWindow&)>& drive) {
        bool seen = false;
        Expect3DWindow(modal, [&](View3DWindow& panel) {
            seen = true;
            ASSERT_NE(gView3DPictureWindow, nullptr);
            ASSERT_NE(gSpaceToolsWindow, nullptr);
            ASSERT_TRUE(Desktop().Settle({gMainWindow, gView3DPictureWindow, &panel, gSpaceToolsWindow}))
                << "the window manager did not finish with the construction's windows: "
                << Desktop().Unsettled().toStdString();
            drive(panel, *gView3DPictureWindow, *gSpaceToolsWindow);
        });
        Trigger(*gMainWindow, item);
        ProcessDeferredDeletes();
        EXPECT_TRUE(seen);
    }

    // The picture with the bar and the panel above it, all on the screen.
    void ExpectTogether(const Form& picture, View3DWindow& panel, QWidget* bar) {
        X11Desktop& desktop = Desktop();
        EXPECT_GT(desktop.StackIndex(picture), desktop.StackIndex(*gMainWindow)) << "the main window is over the picture";
        for (QWidget* w : std::initializer_list<QWidget*>{&panel, bar}) {
            if (!w) continue;
            EXPECT_GT(desktop.StackIndex(*w), desktop.StackIndex(picture))
                << w->objectName().toStdString() << " lies under the picture";
            // Its own pixels on the screen, once it has drawn them anew.
            EXPECT_TRUE(WaitUntil([&] { return ShownOnScreen(desktop, *w); }, 15000))
                << w->objectName().toStdString() << " is covered";
        }
    }

    ModalScript modal;

private:
    std::optional<ProgramLook> look_;
    std::optional<X11Desktop> desktop_;
};

// The picture dragged aside by its title, a click on the main window beside
// it: the main window stays under the picture and its bar. The bar follows
// the picture across the part of its frame on the screen, dragged right and
// down, and dragged left so that it hangs over the screen's left edge.
TEST_F(WindowFamily, AClickOnTheMainWindowLeavesItUnderThePictureAndItsBar) {
    X11Desktop& desktop = Desktop();
    for (const bool overLeftEdge : {false, true}) {
        SCOPED_TRACE(overLeftEdge ? "dragged over the left edge" : "dragged right and down");
        InConstruction("M_3DKonstruktion", [&](View3DWindow& panel, Form& picture, SpaceToolsWindow& bar) {
            const std::vector<const QWidget*> all{gMainWindow, &picture, &panel, &bar};
            const QRect area = panel.screen()->availableGeometry();
            const X11Desktop::Place before = desktop.PlaceOf(picture);
            // Gripped in the middle of its title bar for the drag to the left,
            // which the pointer could not follow from near the left edge.
            const QPoint by(overLeftEdge ? -area.width() / 3 : area.width() / 3, area.height() / 4);
            const QPoint grip = overLeftEdge ? QPoint(before.frame.center().x(), X11Desktop::TitleBarPoint(before).y())
                                             : X11Desktop::TitleBarPoint(before);
            ASSERT_TRUE(desktop.DragWindow(picture, grip, by)) << "the picture was not dragged";
            ASSERT_TRUE(desktop.Settle(all)) << desktop.Unsettled().toStdString();
            const X11Desktop::Place moved = desktop.PlaceOf(picture);
            // The bar follows the picture it lies across.
            const X11Desktop::Place barAt = desktop.PlaceOf(bar);
            const QRect shown = moved.frame & area;
            EXPECT_EQ(barAt.frame.left(), shown.left())
                << "bar " << RectText(barAt.frame).toStdString() << ", picture " << RectText(moved.frame).toStdString();
            EXPECT_EQ(barAt.frame.width(), shown.width());
            EXPECT_EQ(barAt.frame.top(), moved.client.top());
            // The main window where the picture leaves it uncovered.
            desktop.Click(QPoint(overLeftEdge ? area.right() - 20 : area.left() + 20, area.center().y()));
            ASSERT_TRUE(desktop.Settle(all)) << desktop.Unsettled().toStdString();
            ExpectTogether(picture, panel, &bar);
        });
    }
}

// A dialog of the construction stays over the picture when the picture is
// clicked, and the command that opened it still finds it open.
TEST_F(WindowFamily, TheConstructionsDialogsStayOverThePictureWhenItIsClicked) {
    X11Desktop& desktop = Desktop();
    ASSERT_TRUE(folder.CopyData(QStringLiteral("Graph3D/Beispiel1.ddo")));
    struct Row {
        const char* button;
        std::function<Form*()> dialog;
        const char16_t* caption;
    };
    const Row rows[] = {
        {"BitBtn5", [] { return static_cast<Form*>(gPoint3DDialog); }, u"Point"},
        {"BitBtn4", [] { return static_cast<Form*>(gSphere3DDialog); }, u"Sphere"},
        {"Btn_Analyse", [] { return static_cast<Form*>(gSpaceDeleteObjectsDialog); }, u"Property analysis"},
    };
    InConstruction("M_3DKonstrBsp1", [&](View3DWindow& panel, Form& picture, SpaceToolsWindow& bar) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.button);
            auto* button = bar.findChild<QWidget*>(QString::fromLatin1(row.button));
            ASSERT_NE(button, nullptr);
            ASSERT_TRUE(button->isEnabled());
            desktop.Click(CentreOnScreen(*button));
            ASSERT_TRUE(WaitUntil([&] { return row.dialog() && row.dialog()->isVisible(); }, 15000))
                << "the button opened no dialog";
            Form& dialog = *row.dialog();
            EXPECT_EQ(dialog.Caption(), QString::fromUtf16(row.caption));
            const std::vector<const QWidget*> all{&picture, &panel, &bar, &dialog};
            ASSERT_TRUE(desktop.Settle(all)) << desktop.Unsettled().toStdString();
            const std::optional<QPoint> free = UncoveredPoint(desktop, picture, {&panel, &bar, &dialog});
            ASSERT_TRUE(free.has_value());
            desktop.Click(*free);
            ASSERT_TRUE(desktop.Settle(all)) << desktop.Unsettled().toStdString();
            EXPECT_GT(desktop.StackIndex(dialog), desktop.StackIndex(picture)) << "the dialog went under the picture";
            EXPECT_TRUE(WaitUntil([&] { return ShownOnScreen(desktop, dialog); }, 15000)) << "the dialog is covered";
            ExpectTogether(picture, panel, &bar);
            dialog.Close();
            ProcessDeferredDeletes();
            ASSERT_TRUE(WaitUntil([&] { return row.dialog() == nullptr; }, 15000));
        }
    });
}

// The picture minimised by its title bar's button takes its bar and panel
// with it; restored, all three are back together.
TEST_F(WindowFamily, MinimisingThePictureTakesItsBarAndPanelWithIt) {
    X11Desktop& desktop = Desktop();
    InConstruction("M_3DKonstruktion", [&](View3DWindow& panel, Form& picture, SpaceToolsWindow& bar) {
        const X11Desktop::Place at = desktop.PlaceOf(picture);
        // The minimise button, the first of the three at the right end of
        // the window manager's title bar.
        desktop.Click(QPoint(at.frame.right() - 42, X11Desktop::TitleBarPoint(at).y()));
        EXPECT_TRUE(WaitUntil([&] { return desktop.Minimised(picture) && desktop.Minimised(bar) && desktop.Minimised(panel); },
                              15000))
            << "minimised: picture " << desktop.Minimised(picture) << ", bar " << desktop.Minimised(bar) << ", panel "
            << desktop.Minimised(panel);
        desktop.Activate(picture);   // as a task bar or a pager restores a window
        ASSERT_TRUE(WaitUntil([&] { return !desktop.Minimised(picture) && !desktop.Minimised(bar) && !desktop.Minimised(panel); },
                              15000))
            << "not all three came back";
        ASSERT_TRUE(desktop.Settle({&picture, &panel, &bar})) << desktop.Unsettled().toStdString();
        EXPECT_EQ(desktop.PlaceOf(picture).frame, at.frame);
        ExpectTogether(picture, panel, &bar);
    });
}

// A damaged example: while the message shows, the picture names the
// construction's scene; after OK the picture and its bar are in view, over
// the main window.
TEST_F(WindowFamily, AfterTheMessageOfADamagedExampleThePictureAndItsBarAreInView) {
    X11Desktop& desktop = Desktop();
    folder.WriteFile(QStringLiteral("Graph3D/Beispiel1.ddo"), "this is no construction\r\n");
    QString captionWhileShown;
    bool boxAbove = false;
    RealMessageBoxes boxes([&](QMessageBox& box) {
        ASSERT_TRUE(desktop.Settle({&box, gView3DPictureWindow})) << desktop.Unsettled().toStdString();
        captionWhileShown = gView3DPictureWindow->Caption();
        boxAbove = desktop.StackIndex(box) > desktop.StackIndex(*gView3DPictureWindow);
        const QList<QAbstractButton*> buttons = box.buttons();
        ASSERT_EQ(buttons.size(), 1);
        desktop.Click(CentreOnScreen(*buttons.front()));
    });
    InConstruction("M_3DKonstrBsp1", [&](View3DWindow& panel, Form& picture, SpaceToolsWindow& bar) {
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].CatalogueIndex, 187);
        EXPECT_TRUE(captionWhileShown.startsWith(QStringLiteral("3D - Objects in space")))
            << captionWhileShown.toStdString();
        EXPECT_TRUE(boxAbove) << "the message lay under the picture";
        ExpectTogether(picture, panel, &bar);
    });
}

// The filled surface view minimised by its title bar's button takes its
// panel with it, as it takes the topic window it belongs to; restored, the
// panel stands above the view again, in view.
TEST_F(WindowFamily, MinimisingTheFilledSurfaceViewTakesItsPanelWithIt) {
    X11Desktop& desktop = Desktop();
    bool seen = false;
    modal.Expect(QStringLiteral("Form348"), [&](Form& topic) {
        modal.Expect(QStringLiteral("Form349"), [&](Form& view) {
            seen = true;
            ASSERT_NE(gFilledSurfacePanel, nullptr);
            Form& panel = *gFilledSurfacePanel;
            ASSERT_TRUE(desktop.Settle({&topic, &view, &panel})) << desktop.Unsettled().toStdString();
            const X11Desktop::Place at = desktop.PlaceOf(view);
            desktop.Click(QPoint(at.frame.right() - 42, X11Desktop::TitleBarPoint(at).y()));
            EXPECT_TRUE(WaitUntil([&] { return desktop.Minimised(view) && desktop.Minimised(panel); }, 15000))
                << "minimised: view " << desktop.Minimised(view) << ", panel " << desktop.Minimised(panel);
            desktop.Activate(view);
            ASSERT_TRUE(WaitUntil([&] { return !desktop.Minimised(view) && !desktop.Minimised(panel); }, 15000))
                << "not both came back";
            ASSERT_TRUE(desktop.Settle({&view, &panel})) << desktop.Unsettled().toStdString();
            EXPECT_GT(desktop.StackIndex(panel), desktop.StackIndex(view)) << "the panel lies under the view";
            EXPECT_TRUE(WaitUntil([&] { return ShownOnScreen(desktop, panel); }, 15000)) << "the panel is covered";
            view.Close();
        });
        Trigger(topic, "Beispiel1");
        ProcessDeferredDeletes();
        topic.Close();
    });
    Trigger(*gMainWindow, "M_3DGefuellt");
    ProcessDeferredDeletes();
    EXPECT_TRUE(seen) << "the example opened no view";
}

// A graph window's panel opens a modal dialog; the dialog dragged partly
// over the panel and the panel clicked: the dialog stays over it, its Cancel
// button in view.
TEST_F(WindowFamily, APanelsModalDialogStaysOverThePanel) {
    X11Desktop& desktop = Desktop();
    struct Row {
        const char* item;
        const char* button;
        const char* dialog;
    };
    const Row rows[] = {
        {"M_Resultante", "bsSkinSpeedButton1", "Form325"},
        {"M_Polynome2", "Btn_Punkte", "Form326"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        bool dialogSeen = false;
        modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
            Form* panel = ParameterFormOfCurrentTopic();
            ASSERT_NE(panel, nullptr);
            ASSERT_TRUE(desktop.Settle({&graph, panel})) << desktop.Unsettled().toStdString();
            modal.Expect(QString::fromLatin1(row.dialog), [&](Form& dialog) {
                dialogSeen = true;
                ASSERT_TRUE(desktop.Settle({&graph, panel, &dialog})) << desktop.Unsettled().toStdString();
                const X11Desktop::Place d = desktop.PlaceOf(dialog), p = desktop.PlaceOf(*panel);
                // The dialog's frame so that it covers the left half of the panel's.
                const QPoint target = p.frame.topLeft() + QPoint(p.frame.width() / 2 - d.frame.width(), 20);
                ASSERT_TRUE(desktop.DragWindow(dialog, X11Desktop::TitleBarPoint(d), target - d.frame.topLeft()))
                    << "the dialog was not dragged";
                ASSERT_TRUE(desktop.Settle({&graph, panel, &dialog})) << desktop.Unsettled().toStdString();
                const X11Desktop::Place moved = desktop.PlaceOf(dialog);
                ASSERT_TRUE(moved.frame.intersects(p.frame)) << "the dialog was not dragged over the panel";
                desktop.Click(p.frame.bottomRight() - QPoint(12, 12));
                ASSERT_TRUE(desktop.Settle({&graph, panel, &dialog})) << desktop.Unsettled().toStdString();
                EXPECT_GT(desktop.StackIndex(dialog), desktop.StackIndex(*panel)) << "the panel came over its dialog";
                auto* cancel = dialog.findChild<QWidget*>(QStringLiteral("Btn_Abbruch"));
                ASSERT_NE(cancel, nullptr);
                EXPECT_TRUE(WaitUntil([&] { return ShownOnScreen(desktop, *cancel); }, 15000)) << "Cancel is covered";
                dialog.Close();
            });
            auto* button = panel->findChild<QWidget*>(QString::fromLatin1(row.button));
            ASSERT_NE(button, nullptr);
            desktop.Click(CentreOnScreen(*button));
            EXPECT_TRUE(WaitUntil([&] { return dialogSeen && QApplication::activeModalWidget() == &graph; }, 15000))
                << "the dialog did not come and go";
            graph.Close();
        });
        Trigger(*gMainWindow, row.item);
        ProcessDeferredDeletes();
        EXPECT_TRUE(dialogSeen) << "the panel's button opened no dialog";
    }
}

}  // namespace
}  // namespace kv::test
