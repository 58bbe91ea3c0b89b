// The paint program's main window, shown offscreen with a picture of a chosen
// size, and mouse helpers that act on the view at view pixels.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "paint/PaintState.h"
#include "paint/PaintWindow.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Controls.h"
#include "support/DialogScript.h"
#include "support/FormDriver.h"

namespace kv::test {

using namespace kv::paint;

class PaintWindowTest : public ::testing::Test {
protected:
    // The picture is as large as the screen: a small one fits the view.
    void ShowWindow(int screenWidth = 200, int screenHeight = 150) {
        FreeWindows();
        ResetPaintState();
        SetScreenOverride(ScreenMetrics{screenWidth, screenHeight, 32, 96});
        CreateFormIfNeeded(Hauptformular);
        Hauptformular->Show();
        QApplication::processEvents();
    }
    void SetUp() override {
        oldScreen_ = SetScreenOverride(std::nullopt);
        ShowWindow();
    }
    void TearDown() override {
        FreeWindows();
        SetScreenOverride(oldScreen_);
        ResetPaintState();
    }
    static void FreeWindows() {
        PictureModified = false;   // nothing to ask about
        for (Form* form : std::vector<Form*>(LiveForms())) form->Free();
    }

    THauptformular& Window() { return *Hauptformular; }
    QWidget* View() { return Hauptformular->blatt; }

    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        QTest::mousePress(View(), button, keys, at);
        held_ = button;
    }
    // A move with the pressed button held (QTest's own moves carry no modifier keys).
    void Move(QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        QMouseEvent event(QEvent::MouseMove, QPointF(at), QPointF(View()->mapToGlobal(at)), Qt::NoButton, held_,
                          keys);
        QApplication::sendEvent(View(), &event);
    }
    void Release(QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        const Qt::MouseButton button = held_ == Qt::NoButton ? Qt::LeftButton : static_cast<Qt::MouseButton>(int(held_));
        held_ = Qt::NoButton;
        QTest::mouseRelease(View(), button, keys, at);
    }
    // Press, moves through the points, release at the last one.
    void Drag(std::initializer_list<QPoint> points, Qt::MouseButton button = Qt::LeftButton) {
        Press(*points.begin(), button);
        for (QPoint p : points) Move(p);
        Release(*(points.end() - 1));
    }
    void Tool(const char* button) { Click(Window(), button); }

    static TColor At(int x, int y) { return Picture->Canvas().Pixel(x, y); }
    // A pixel of the view as the screen shows it.
    TColor ViewAt(int x, int y) {
        QPoint origin;
        const QImage* image = Hauptformular->blatt->HostImage(&origin);
        return FromQColor(image->pixelColor(origin + QPoint(x, y)));
    }

private:
    Qt::MouseButtons held_ = Qt::NoButton;
    std::optional<ScreenMetrics> oldScreen_;
};

}  // namespace kv::test
