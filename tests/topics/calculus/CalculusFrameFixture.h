// A small topic window on the calculus frame, with the edits the frame's
// table rows name, for driving the frame's handlers as a user would.
#pragma once
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include "core/formula/FormulaState.h"
#include "platform/base/TextFiles.h"
#include "platform/ui/Controls.h"
#include "support/FormDriver.h"
#include "support/TestHooks.h"
#include "topics/calculus/CalculusTopicFrame.h"

namespace kv::test {

// The unit passed in must be one FindCalculusWindow has an entry for, because its result is
// dereferenced for the base class before any control exists.
class FrameTestWindow : public CalculusTopicForm {
public:
    // Takes the values a window of the family lists for `unit`.
    explicit FrameTestWindow(int unit) : CalculusTopicForm(nullptr, *FindCalculusWindow(unit)) {
        setObjectName(QStringLiteral("FrameTestWindow"));
        BuildStandardMenu();
        // The two panels fill this height exactly: 200 for the upper one plus 60 for the lower one
        // make 260.
        SetClientSize(520, 260);
        Pan_Oben = Make<Panel>(this, "Pan_Oben", {0, 0, 520, 200});
        Ed_Formel = Make<Edit>(Pan_Oben, "Ed_Formel", {10, 10, 200, 22});
        Ed_Oben = Make<Edit>(Pan_Oben, "Ed_Oben", {10, 40, 200, 22});
        Ed_Unten = Make<Edit>(Pan_Oben, "Ed_Unten", {10, 70, 200, 22});
        Ed_Von = Make<MaskEdit>(Pan_Oben, "Ed_Von", {240, 10, 100, 22});
        Ed_Bis = Make<MaskEdit>(Pan_Oben, "Ed_Bis", {240, 40, 100, 22});
        ED_Anzahl = Make<MaskEdit>(Pan_Oben, "ED_Anzahl", {240, 70, 100, 22});
        Ed_Von_Polar = Make<MaskEdit>(Pan_Oben, "Ed_Von_Polar", {360, 10, 100, 22});
        Ed_Bis_Polar = Make<MaskEdit>(Pan_Oben, "Ed_Bis_Polar", {360, 40, 100, 22});
        Pan_Unten = Make<Panel>(this, "Pan_Unten", {0, 200, 520, 60});
        Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {10, 10, 100, 28}, QStringLiteral("Cl&ose"));
        // Binding has to follow the Make calls: until they run, the members listed here are still
        // null.
        BindFormulaEdits({Ed_Formel, Ed_Oben, Ed_Unten});
        BindNumberEdits({Ed_Von, Ed_Bis, ED_Anzahl, Ed_Von_Polar, Ed_Bis_Polar});
        BindCloseButton(Btn_Fertig);
    }

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    Edit *Ed_Formel = nullptr, *Ed_Oben = nullptr, *Ed_Unten = nullptr;
    MaskEdit *Ed_Von = nullptr, *Ed_Bis = nullptr, *ED_Anzahl = nullptr, *Ed_Von_Polar = nullptr,
             *Ed_Bis_Polar = nullptr;
    BitBtn* Btn_Fertig = nullptr;
};

// Holds one window at a time: TearDown frees only the one window_ points to, so a test lets a
// window go before it calls Open again.
class CalculusFrameTest : public testing::Test {
protected:
    void SetUp() override {
        // Open writes the store into this folder, so it must exist first; mkpath also creates
        // missing parents.
        QDir().mkpath(folder_.Path() + QStringLiteral("/Formulas"));
        // A global setting, put back for each test so that a value left by an earlier one cannot
        // change how this one runs.
        DecimalComma = 0;
    }
    void TearDown() override {
        // The pointer is already null when the test itself closed and destroyed the window.
        if (window_) window_->Free();
        ProcessDeferredDeletes();
    }
    // Opens a window with the frame values of `unit` over a store of these lines.
    FrameTestWindow& Open(int unit, const QStringList& store = {}) {
        // Written before the window is constructed, so whatever it reads from the store while
        // being created finds these lines.
        WriteTextLines(StorePath(), store);
        window_ = new FrameTestWindow(unit);
        window_->RunCreate();
        window_->Show();
        window_->activateWindow();
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
        // method must return a reference.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window_));
        QApplication::processEvents();
        return *window_;
    }
    QString StorePath() const { return folder_.Path() + QStringLiteral("/Formulas/fornorm.fxx"); }
    // Reads the file anew on each call, so it shows what is on disk now and not the lines given to
    // Open.
    QStringList Store() const { return ReadTextLines(StorePath()); }
    bool Closed() {
        // A QPointer turns null when its object is destroyed, not when it is hidden, so pending
        // deletions must run before the check. The result is also true if Open was never called.
        ProcessDeferredDeletes();
        return window_.isNull();
    }

    TempProgramFolder folder_;
    MessageBoxScript boxes_;
    QPointer<FrameTestWindow> window_;
};

}  // namespace kv::test
