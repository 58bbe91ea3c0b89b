// Drives forms in tests the way a user would: find controls by name, type,
// click, read captions, trigger menu items.
#pragma once
#include <QObject>
#include <QString>
#include <QWidget>

namespace kv::test {

// The control or menu item named `name` below `root`; fails the test and
// returns nullptr when there is none.
QWidget* FindControl(const QObject& root, const char* name);

// Sets the text of an edit, memo or combo box (as code would: change events fire).
void SetText(const QObject& root, const char* name, const QString& text);
// A left click in the middle of a visible, enabled control.
void Click(const QObject& root, const char* name);
// The caption of a label, button, box, panel or menu item, or the text of an edit.
QString Caption(const QObject& root, const char* name);
// Triggers a menu item as the user would; fails the test when the item or one
// of its parent items is hidden or disabled.
void Trigger(const QObject& root, const char* name);
// A user choice of item `index` in a combo box or list box.
void Choose(const QObject& root, const char* name, int index);
// Runs the pending deferred deletes (forms released on close).
void ProcessDeferredDeletes();

}  // namespace kv::test
