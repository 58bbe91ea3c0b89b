// The look of the program's message box: its caption, text, buttons, and a
// width that leaves the title bar room for the whole caption.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/base/MessageBox.h"
#include "platform/ui/Application.h"

namespace kv {
namespace {

struct ShownBox {
    QString title;
    QString text;
    QStringList buttons;
    int width = 0;
};

// Shows the box through the program's own handler and reads it while it is open.
ShownBox ShowAndRead(const MessageBoxRequest& request) {
    ShownBox seen;
    const MessageBoxHandler previous = SetMessageBoxHandler(nullptr);
    InstallDefaultMessageBox();
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen.title = box->windowTitle();
        seen.text = box->text();
        for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
        seen.width = box->frameGeometry().width();
        box->buttons().front()->click();
    });
    ShowMessageBox(request);
    SetMessageBoxHandler(previous);
    return seen;
}

// What the caption needs of the title bar: its width in a bold 14-pixel
// face, and beside it the window manager's icon and its three buttons, about
// 140 pixels together.
int TitleBarNeeds(const QString& caption) {
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(14);
    title.setBold(true);
    return QFontMetrics(title).horizontalAdvance(caption) + 140;
}

TEST(MessageBoxLook, AShortTextLeavesRoomForTheWholeCaption) {
    const struct {
        const char* text;
        MsgDlgType type;
        const char* caption;
    } cases[] = {
        {"No result !", MsgDlgType::Information, "Information"},
        {"No result !", MsgDlgType::Error, "Error"},
        {"Ok ?", MsgDlgType::Confirmation, "Confirm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        MessageBoxRequest request;
        request.Text = QString::fromLatin1(c.text);
        request.Type = c.type;
        request.Buttons = mbOK;
        const ShownBox seen = ShowAndRead(request);
        EXPECT_EQ(seen.title, QString::fromLatin1(c.caption));
        EXPECT_EQ(seen.text, QString::fromLatin1(c.text));
        EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("OK")});
        EXPECT_GE(seen.width, TitleBarNeeds(seen.title));
    }
}

}  // namespace
}  // namespace kv
