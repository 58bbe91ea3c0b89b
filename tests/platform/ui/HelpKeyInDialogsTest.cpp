// F1 in the windows that are not forms of ours: the message boxes, the file
// dialogs and the printer dialogs open the page of the window that asked, or
// the dialog's own page when the code that shows it gives one.
#include <QApplication>
#include <QDialog>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "core/messages/MessageCatalogue.h"
#include "platform/base/MessageBox.h"
#include "platform/print/Printer.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/HelpSystem.h"
#include "support/BaseScripts.h"
#include "support/ModalScript.h"

namespace kv {
namespace {

// Presses F1 where the keyboard is in the dialog that opens next, as a user
// does, then closes the dialog; records the help asked for meanwhile.
class F1InTheNextDialog {
public:
    F1InTheNextDialog() {
        QTimer::singleShot(0, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            shown_ = dialog->metaObject()->className();
            QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_F1);
            for (const HelpRequest& r : help_.Requests())
                contexts_.push_back(r.What == HelpRequest::Kind::Context ? r.Context : -1);
            dialog->reject();
        });
    }
    // The contexts asked for; -1 for the contents.
    const std::vector<int>& Contexts() const { return contexts_; }
    QString Shown() const { return shown_; }

private:
    test::HelpRecorder help_;
    std::vector<int> contexts_;
    QString shown_;
};

TEST(HelpKeyInDialogs, F1OpensTheDialogsPageOrThatOfTheWindowThatAsked) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    BuildMessageCatalogue();
    QTemporaryDir folder;
    const struct {
        const char* name;
        const char* dialog;
        std::function<void()> show;
        std::vector<int> contexts;
    } cases[] = {
        {"a catalogue message with a help context", "QMessageBox",
         [] { ShowCatalogueMessage(1, {}, MsgDlgType::Error, 4711); }, {4711}},
        {"a catalogue message without one", "QMessageBox", [] { ShowCatalogueMessage(1, {}, MsgDlgType::Error); },
         {321}},
        {"a plain box", "QMessageBox", [] { ShowMessage(QStringLiteral("No result !")); }, {321}},
        {"the open dialog", "QFileDialog",
         [&folder] {
             OpenDialog d;
             d.InitialDir = folder.path();
             ShowQtDialog(d);
         },
         {321}},
        {"the save dialog with a page of its own", "QFileDialog",
         [&folder] {
             SaveDialog d;
             d.InitialDir = folder.path();
             d.HelpContext = 99;
             ShowQtDialog(d);
         },
         {99}},
        {"the print dialog", "QPrintDialog",
         [] {
             PrintDialog d;
             ShowQtDialog(d);
         },
         {321}},
        {"the printer set-up dialog with a page of its own", "QPrintDialog",
         [] {
             PrinterSetupDialog d;
             d.HelpContext = 55;
             ShowQtDialog(d);
         },
         {55}},
    };
    const MessageBoxHandler failingBoxes = SetMessageBoxHandler(nullptr);
    InstallDefaultMessageBox();
    const PrintDialogHandler printDialogs = SetPrintDialogHandler(nullptr);
    Form topic;
    topic.HelpContext = 321;
    topic.Show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The user works in the topic window when the dialog comes.
        topic.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&topic));
        F1InTheNextDialog f1;
        c.show();
        EXPECT_EQ(f1.Shown(), QString::fromLatin1(c.dialog));
        EXPECT_EQ(f1.Contexts(), c.contexts);
    }
    SetPrintDialogHandler(printDialogs);
    SetMessageBoxHandler(failingBoxes);
}

// A box over a modal window without a page of its own opens the page that
// window's F1 opens, through its opener; a box with no window behind it the
// contents.
TEST(HelpKeyInDialogs, ABoxOverAWindowWithoutAPageOpensItsOpenersPageElseTheContents) {
    const MessageBoxHandler failingBoxes = SetMessageBoxHandler(nullptr);
    InstallDefaultMessageBox();
    {
        F1InTheNextDialog f1;
        ShowMessage(QStringLiteral("Alone"));
        EXPECT_EQ(f1.Contexts(), std::vector<int>{-1});
    }
    Form topic;
    topic.setObjectName(QStringLiteral("Topic"));
    topic.HelpContext = 321;
    topic.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&topic));
    Form parameters;
    parameters.setObjectName(QStringLiteral("Parameters"));
    std::vector<int> contexts;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Parameters"), [&contexts](Form& shown) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
        F1InTheNextDialog f1;
        ShowMessage(QStringLiteral("Over the parameters"));
        contexts = f1.Contexts();
        shown.Close();
    });
    parameters.ShowModal();
    EXPECT_EQ(contexts, std::vector<int>{321});
    SetMessageBoxHandler(failingBoxes);
}

}  // namespace
}  // namespace kv
