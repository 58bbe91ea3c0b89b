/*
 * Sends message boxes through a replaceable handler in place of a real dialog, and checks what the
 * handler is shown and what the caller gets back. The handler is shared by the program, so its
 * replacement has to be undone.
 */
#include <gtest/gtest.h>

#include "platform/base/MessageBox.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

TEST(MessageBox, HandlerSeesTheRequestAndItsAnswerIsReturned) {
    test::MessageBoxScript boxes;
    boxes.Answer(mrNo);
    MessageBoxRequest request;
    request.Text = QStringLiteral("Overwrite?");
    request.Type = MsgDlgType::Confirmation;
    request.Buttons = mbYes | mbNo;
    EXPECT_EQ(ShowMessageBox(request), mrNo);
    ShowMessage(QStringLiteral("Done"));
    ShowErrorMessage(QStringLiteral("Disk full"));
    // All three calls reach the same handler, and the boxes are kept in the order of the calls.
    ASSERT_EQ(boxes.Shown().size(), 3u);
    EXPECT_EQ(boxes.Shown()[0].Text, QStringLiteral("Overwrite?"));
    EXPECT_EQ(boxes.Shown()[0].Buttons, mbYes | mbNo);
    EXPECT_TRUE(boxes.Shown()[1].Plain);
    EXPECT_EQ(boxes.Shown()[1].Buttons, mbOK);
    EXPECT_EQ(boxes.Shown()[2].Type, MsgDlgType::Error);
    EXPECT_FALSE(boxes.Shown()[2].Plain);
    EXPECT_EQ(boxes.Shown()[2].Buttons, mbOK);
}

TEST(MessageBox, WithoutAHandlerTheFirstButtonAnswers) {
    // The previous handler is kept and put back at the end; later tests in the same process would
    // otherwise run without it.
    MessageBoxHandler previous = SetMessageBoxHandler(nullptr);
    MessageBoxRequest request;
    request.Buttons = mbYes | mbNo;
    EXPECT_EQ(ShowMessageBox(request), mrYes);
    request.Buttons = mbOK;
    EXPECT_EQ(ShowMessageBox(request), mrOk);
    SetMessageBoxHandler(previous);
}

TEST(MessageBox, DefaultCaptionsFollowTheBoxType) {
    EXPECT_EQ(DefaultCaption(MsgDlgType::Error), QStringLiteral("Error"));
    EXPECT_EQ(DefaultCaption(MsgDlgType::Warning), QStringLiteral("Warning"));
    EXPECT_EQ(DefaultCaption(MsgDlgType::Information), QStringLiteral("Information"));
    EXPECT_EQ(DefaultCaption(MsgDlgType::Confirmation), QStringLiteral("Confirm"));
}

}  // namespace
}  // namespace kv
