// What the tests of the 3D topic windows share: waiting for the 3D window's
// scene, looking into the 3D window a command opens, and opening a topic
// window from the 3D-Mathematics menu.
#pragma once
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QImage>
#include <QString>
#include <QTest>
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/gfx/Color.h"
#include "platform/ui/Controls.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DPictureWindow.h"
#include "view3d/window/View3DWindow.h"

namespace kv::test {

// Runs the event loop until `done` holds or `ms` have passed; true when the
// look that ended the wait found it holding (not a look taken afterwards,
// when what it looks at may have changed again).
inline bool WaitUntil(const std::function<bool()>& done, int ms = 3000) {
    QDeadlineTimer deadline(ms);
    for (;;) {
        if (done()) return true;
        if (deadline.hasExpired()) return false;
        QTest::qWait(5);
    }
}

// Waits until the 3D window has drawn its scene and runs its rotation loop.
inline bool WaitForScene() { return WaitUntil([] { return RotationLoopStarted == 1 && RedrawDone3D == 1; }); }

// Queues the 3D window in `modal`: once its scene is drawn `view` runs in it,
// then the window is closed.
inline void Expect3DWindow(ModalScript& modal, std::function<void(View3DWindow&)> view) {
    modal.Expect(QStringLiteral("Form42"), [view = std::move(view)](Form& form) {
        ASSERT_TRUE(WaitForScene());
        view(static_cast<View3DWindow&>(form));
        form.Close();
    });
}

// What the 3D window showed while it was open.
struct Seen3D {
    TSceneKind kind = 0;
    QString panelCaption, pictureCaption;
    int helpContext = 0;
    bool relativeShown = false;
    std::uint8_t frameStyle = 0, frameOn = 0, coordAxes = 0, scaling = 0, term = 9, simulation = 0;
    int step = 0;
    TColor back1 = 0, object2 = 0, frameFill = 0;
};

// Waits for the scene of the open 3D window `panel`, keeps a picture of it
// and records what it shows.
inline void Record3DWindow(View3DWindow& panel, Seen3D& seen) {
    EXPECT_TRUE(WaitForScene());
    Snapshot(*gView3DPictureWindow, QStringLiteral("picture"));
    seen.kind = SceneKind;
    seen.panelCaption = panel.Caption();
    seen.pictureCaption = gView3DPictureWindow->Caption();
    seen.helpContext = panel.HelpContext;
    seen.relativeShown = panel.Chb_Auswahl->Visible();
    seen.frameStyle = Graph3DFrameStyle;
    seen.frameOn = Graph3DFrameOn;
    seen.coordAxes = Graph3DShowCoordAxes;
    seen.scaling = Graph3DShowScaling;
    seen.term = Graph3DShowFunctionTerm;
    seen.simulation = SimulationActive3D;
    seen.step = panel.Scr_Winkel->Position();
    seen.back1 = Graph3DBackColor1;
    seen.object2 = Graph3DObjectColor2;
    seen.frameFill = Graph3DFrameFillColor;
}

// Moves each stretch bar of the open 3D window that the user can see and
// checks that the picture changes with it: a bar that is shown and changes
// nothing would pass for one that works. Returns how many bars were shown.
inline int ExpectEveryShownStretchBarChangesThePicture(View3DWindow& panel) {
    int shown = 0;
    for (ScrollBar* bar : {panel.ScrollBar1, panel.ScrollBar2}) {
        if (!bar->isVisible()) continue;
        ++shown;
        SCOPED_TRACE(bar->objectName().toStdString());
        // Moved there and back first, so that the picture compared is one
        // the bar itself has drawn.
        const int start = bar->Position(), moved = start > 150 ? 60 : start + 50;
        bar->SetPosition(moved);
        bar->SetPosition(start);
        QTest::qWait(20);
        const QImage before = SceneBackBitmap->Image().copy();
        bar->SetPosition(moved);
        QTest::qWait(20);
        EXPECT_NE(SceneBackBitmap->Image(), before);
        bar->SetPosition(start);
    }
    return shown;
}

// Opens the topic window named `name` with the item `item` of the
// 3D-Mathematics menu of `mainWindow` and runs `body` in it; it is closed with
// Esc afterwards where `escape` is set, and gone (`form` null) in the end.
template <class T>
void OpenFrom3DMenu(ModalScript& modal, const QObject& mainWindow, const char* name, const char* item, T* const& form,
                    const std::function<void(T&)>& body, bool escape) {
    modal.Expect(QString::fromLatin1(name), [&](Form& window) {
        body(static_cast<T&>(window));
        if (escape) QTest::keyClick(&window, Qt::Key_Escape);
    });
    Trigger(mainWindow, item);
    ProcessDeferredDeletes();
    EXPECT_EQ(form, nullptr);
}

}  // namespace kv::test
