/*
 * Triggers main menu commands and hands the windows they show to a visitor callback, page by page.
 * Constructing a WindowSweep replaces the program's modal hook, message box handler and common
 * dialog handler, and its destructor puts the previous ones back. Run triggers an item; while a
 * modal window is up the hook calls Visit and then closes it, and windows still shown after the
 * trigger are visited and closed by Run itself. Visit can run nested when a page switch opens a
 * modal window, which the shared visiting flag tells the hook.
 */
#include "app/WindowSweep.h"

#include <QApplication>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <cstring>

#include "app/MenuCommands.h"
#include "app/MainWindow.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/MoreControls.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"

namespace kv::test {

std::vector<const MenuCommand*> WindowCommands(const char* topMenu) {
    std::vector<const MenuCommand*> commands;
    bool inside = false;
    for (const MenuCommand& c : MainMenuCommands()) {
        if (c.depth == 0) inside = c.name && std::strcmp(c.name, topMenu) == 0;
        if (!inside) continue;
        // Special commands are left out except the one whose handler is
        // M_RotationsparaboloidClick, which is therefore matched by its handler and not by its
        // kind.
        const bool opensWindow = (c.kind != CommandKind::Menu && c.kind != CommandKind::Separator &&
                                  c.kind != CommandKind::Special) ||
                                 (c.kind == CommandKind::Special && c.handler == &MainWindow::M_RotationsparaboloidClick);
        if (opensWindow) commands.push_back(&c);
    }
    return commands;
}

struct WindowSweep::Hooks {
    ModalHook previousModal;
    MessageBoxHandler previousBox;
    DialogHandler previousDialog;
    StartedPrograms programs;   // companions are not started
    HelpRecorder help;          // nor the help viewer
    bool visiting = false;
    std::vector<QPointer<Form>> seen;
};

namespace {

// The answer of a user who wants to look, not to change anything.
int LookingUsersAnswer(const MessageBoxRequest& request) {
    // The order decides when several buttons are offered: Yes, No and Cancel together give No,
    // while OK with Cancel gives OK.
    if (request.Buttons & mbNo) return mrNo;
    if (request.Buttons & mbOK) return mrOk;
    if (request.Buttons & mbCancel) return mrCancel;
    return mrYes;
}

std::vector<QPointer<Form>> ShownForms() {
    std::vector<QPointer<Form>> shown;
    for (Form* f : LiveForms())
        if (f != gMainWindow && f->isVisible()) shown.emplace_back(f);
    return shown;
}

}  // namespace

WindowSweep::WindowSweep(Visitor visitor) : hooks_(std::make_unique<Hooks>()), visitor_(std::move(visitor)) {
    hooks_->previousBox = SetMessageBoxHandler(LookingUsersAnswer);
    hooks_->previousDialog = SetDialogHandler([](CommonDialog&) { return false; });
    hooks_->previousModal = SetModalHook([this](Form& form) {
        QPointer<Form> modal(&form);
        QCoreApplication::processEvents();
        // Outside a visit the modal window may have floating companions, so the shown forms are
        // visited together. During a visit those are already being handled, and just the new modal
        // window is looked at.
        if (hooks_->visiting) {
            // opened by a page switch: looked at by itself
            if (modal) Visit(*modal);
        } else {
            for (const QPointer<Form>& f : ShownForms())
                if (f) Visit(*f);
        }
        if (modal && modal->Modal()) modal->Close();
    });
}

WindowSweep::~WindowSweep() {
    SetModalHook(std::move(hooks_->previousModal));
    SetMessageBoxHandler(std::move(hooks_->previousBox));
    SetDialogHandler(std::move(hooks_->previousDialog));
}

QStringList WindowSweep::Run(const char* item) {
    visited_.clear();
    hooks_->seen.clear();
    Trigger(*gMainWindow, item);
    // windows the command left open without a modal loop
    for (const QPointer<Form>& f : ShownForms()) {
        if (!f) continue;
        Visit(*f);
        if (f) f->Close();
    }
    ProcessDeferredDeletes();
    return visited_;
}

void WindowSweep::Visit(Form& window) {
    QPointer<Form> guard(&window);
    // A form destroyed since its visit leaves a null pointer here, so a new form at the same
    // address still counts as unseen.
    for (const QPointer<Form>& f : hooks_->seen)
        if (f == guard) return;
    hooks_->seen.push_back(guard);
    visited_ << window.objectName();
    // Saved and restored, not simply cleared, because a nested visit must leave the flag set for
    // the outer one.
    const bool wasVisiting = hooks_->visiting;
    hooks_->visiting = true;
    QCoreApplication::processEvents();
    if (guard) visitor_(window, QString());
    // every shown page of every page control, chosen by its tab
    const QList<PageControl*> controls = guard ? window.findChildren<PageControl*>() : QList<PageControl*>();
    for (PageControl* found : controls) {
        QPointer<PageControl> pages(found);
        if (!guard || !pages || !pages->isVisibleTo(&window)) continue;
        const int start = pages->currentIndex();
        for (int i = 0; guard && pages && i < pages->count(); ++i) {
            if (i == start || !pages->isTabVisible(i) || !pages->isTabEnabled(i)) continue;
            QTabBar* bar = pages->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
            QCoreApplication::processEvents();
            // A page that refused the switch, or whose click destroyed the window, is not shown to
            // the visitor.
            if (guard && pages && pages->currentIndex() == i) visitor_(window, pages->tabText(i));
        }
        // Going back by a click leaves the control on the page it opened with; start is -1 when it
        // has no current page.
        if (guard && pages && start >= 0 && pages->currentIndex() != start) {
            QTabBar* bar = pages->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(start).center());
            QCoreApplication::processEvents();
        }
    }
    hooks_->visiting = wasVisiting;
}

}  // namespace kv::test
