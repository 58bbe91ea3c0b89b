// A program folder with the formula folders, the settings, the message
// catalogue and the picture layers, in which the "Mathematical functions I"
// window is opened; message boxes are recorded.
#pragma once
#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <memory>

#include "../../graph2d/painters/PainterTestState.h"
#include "../../graph2d/window/GraphWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/state/GraphOptionsState.h"
#include "platform/base/TextFiles.h"
#include "support/FormDriver.h"
#include "support/TestHooks.h"
#include "topics/calculus/FunctionsIWindow.h"

namespace kv::test {

class FunctionsITest : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        ResetPainterState();
        savedStyles_ = GraphStyles;
        QDir().mkpath(folder_->Path() + QStringLiteral("/Formulas"));
        QDir().mkpath(folder_->Path() + QStringLiteral("/Examples"));
        MarkerX1On = MarkerX2On = MarkerRangeXOn = MarkerY1On = MarkerY2On = MarkerRangeYOn = 0;
        PointLabel1.clear();
        PointLabel2.clear();
        ShowAllFunctionsI = 1;
        ExampleObjectsLeft = 0;
        boxes_ = std::make_unique<MessageBoxScript>();
    }
    void TearDown() override {
        if (gFunctionsIWindow) gFunctionsIWindow->Free();
        ProcessDeferredDeletes();
        boxes_.reset();
        GraphStyles = savedStyles_;
        ShowAllFunctionsI = 0;
        ResetPainterState();
        GraphWindowTest::TearDown();
    }
    void WriteStore(const QStringList& lines) { WriteTextLines(StorePath(), lines); }
    QStringList Store() const { return ReadTextLines(StorePath()); }
    QString StorePath() const { return folder_->Path() + QStringLiteral("/Formulas/fornorm.fxx"); }
    // Creates and shows the window as the main menu would (not modally, so the
    // test can drive it).
    FunctionsIWindow& Open() {
        CreateFormIfNeeded(gFunctionsIWindow);
        gFunctionsIWindow->Show();
        return *gFunctionsIWindow;
    }
    QStringList Listed() const { return gFunctionsIWindow->Lb_Formeln->Items().ToStringList(); }
    const std::vector<MessageBoxRequest>& Boxes() const { return boxes_->Shown(); }

    std::unique_ptr<MessageBoxScript> boxes_;
    std::array<TopicGraphStyle, kGraphStyleCount> savedStyles_{};
};

}  // namespace kv::test
