/*
 * Looks up widgets and menu items by object name below a root object and acts on them, trying
 * concrete control types in turn with qobject_cast until one matches. A widget that is not found
 * is reported in FindControl, so its callers just return; menu items are looked up by their own
 * type. Failures are recorded with ADD_FAILURE, which does not end the test, so the test body runs
 * on after a step that did nothing.
 */
#include "support/FormDriver.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/ui/Controls.h"

namespace kv::test {

namespace {
std::string Str(const char* s) { return std::string(s); }
}  // namespace

QWidget* FindControl(const QObject& root, const char* name) {
    auto* w = root.findChild<QWidget*>(QString::fromLatin1(name));
    if (!w) ADD_FAILURE() << "no control named " << Str(name) << " in " << root.objectName().toStdString();
    return w;
}

void SetText(const QObject& root, const char* name, const QString& text) {
    QWidget* w = FindControl(root, name);
    if (!w) return;
    if (auto* memo = qobject_cast<Memo*>(w)) return memo->SetText(text);
    if (auto* combo = qobject_cast<ComboBox*>(w)) return combo->SetText(text);
    // The text goes into the spin box's inner line edit; interpretText then makes the spin box
    // turn it into its value and signal a change.
    if (auto* spin = qobject_cast<QSpinBox*>(w)) {
        auto* edit = spin->findChild<QLineEdit*>();
        if (edit) edit->setText(text);
        return spin->interpretText();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->setText(text);
    ADD_FAILURE() << Str(name) << " takes no text";
}

void Click(const QObject& root, const char* name) {
    QWidget* w = FindControl(root, name);
    if (!w) return;
    // isVisible is also false while a parent or the window itself is hidden, so the form must be
    // shown before it is clicked.
    if (!w->isVisible() || !w->isEnabled()) {
        ADD_FAILURE() << Str(name) << " cannot be clicked: "
                      << (w->isVisible() ? "it is disabled" : "it is not visible");
        return;
    }
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

QString Caption(const QObject& root, const char* name) {
    if (auto* item = root.findChild<MenuItem*>(QString::fromLatin1(name))) return item->Caption();
    QWidget* w = FindControl(root, name);
    if (!w) return QString();
    if (auto* label = qobject_cast<Label*>(w)) return label->Caption();
    if (auto* panel = qobject_cast<Panel*>(w)) return panel->Caption();
    if (auto* group = qobject_cast<GroupBox*>(w)) return group->Caption();
    if (auto* radios = qobject_cast<RadioGroup*>(w)) return radios->Caption();
    if (auto* memo = qobject_cast<Memo*>(w)) return memo->Text();
    if (auto* combo = qobject_cast<ComboBox*>(w)) return combo->Text();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    ADD_FAILURE() << Str(name) << " has no caption";
    return QString();
}

void Trigger(const QObject& root, const char* name) {
    auto* item = root.findChild<MenuItem*>(QString::fromLatin1(name));
    if (!item) {
        ADD_FAILURE() << "no menu item named " << Str(name);
        return;
    }
    if (!item->Reachable()) {
        ADD_FAILURE() << "menu item " << Str(name) << " is hidden or disabled";
        return;
    }
    item->Action()->trigger();
}

void Choose(const QObject& root, const char* name, int index) {
    QWidget* w = FindControl(root, name);
    if (!w) return;
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        combo->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt keeps for choices by the user, so
        // handlers of that signal need it sent here, even when the index stays the same.
        emit combo->activated(index);
        return;
    }
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        QListWidgetItem* item = list->item(index);
        if (!item) {
            ADD_FAILURE() << Str(name) << " has no item " << index;
            return;
        }
        // visualItemRect is in viewport coordinates, so a row scrolled out of view has to be
        // brought in before the click can hit it.
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(item).center());
        return;
    }
    ADD_FAILURE() << Str(name) << " offers no choice";
}

// The null receiver means the deletes of all objects in this thread, without waiting for an event
// loop to run.
void ProcessDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace kv::test
