// A calculus topic window with a list of stored formulas, opened from the
// main menu of a started main window over a store of given lines, worked
// inside its modal loop and closed with Esc; the graph window it opens is
// noted and closed.
#pragma once
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <functional>

#include "../../app/MainWindowFixture.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/TextFiles.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"

namespace kv::test {

template <class Window>
class StoredFormulaWindowTest : public MainWindowTest {
protected:
    // `form` is the window's form variable, `name` its object name and `item`
    // the menu item that opens it; with `activate` the window is made active
    // before the steps run.
    StoredFormulaWindowTest(Window*& form, const char* name, const char* item, bool activate)
        : form_(form), name_(QString::fromLatin1(name)), item_(item), activate_(activate) {}

    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        QDir().mkpath(folder.Path() + QStringLiteral("/Formulas"));
        QDir().mkpath(folder.Path() + QStringLiteral("/Examples"));
    }

    QString StorePath() const { return folder.Path() + QStringLiteral("/Formulas/fornorm.fxx"); }
    QString LibraryPath() const { return folder.Path() + QStringLiteral("/Examples/fornorm.bsb"); }
    QStringList Store() const { return ReadTextLines(StorePath()); }

    // Opens the window from the main menu over a store of these lines, runs
    // `action` on it and closes it; `more` expects the modal windows `action`
    // opens.
    void WithWindow(const QStringList& store, const std::function<void(Window&)>& action,
                    const std::function<void(ModalScript&)>& more = {}) {
        WriteTextLines(StorePath(), store);
        ModalScript modal;
        modal.Expect(name_, [this, &action](Form& form) {
            if (activate_) {
                form.activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
            }
            action(static_cast<Window&>(form));
            if (form_) QTest::keyClick(&form, Qt::Key_Escape);
        });
        if (more) more(modal);
        Trigger(*gMainWindow, item_);
        ProcessDeferredDeletes();
        EXPECT_EQ(form_, nullptr);
    }

    // Expects the graph window: `note` records what it finds when it opens,
    // `drive` then works it, and it is closed.
    static void ExpectGraphWindow(ModalScript& modal, const std::function<void()>& note,
                                  const std::function<void(GraphWindow&)>& drive) {
        modal.Expect(QStringLiteral("Form2"), [note, drive](Form& graph) {
            note();
            if (drive) drive(static_cast<GraphWindow&>(graph));
            graph.Close();
        });
    }

    // Selects the entry `line` of the list.
    static void Select(ListBox* list, const QString& line) {
        for (int i = 0; i < list->Items().Count(); ++i)
            if (list->Items()[i] == line) list->SetItemIndex(i);
    }

private:
    Window*& form_;
    QString name_;
    const char* item_;
    bool activate_;
};

}  // namespace kv::test
