// Main menus, popup menus and their items. An item's OnClick fires when the
// user triggers it, when code calls Click(), and for an item with a submenu
// when that submenu opens.
#pragma once
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <vector>

#include "platform/ui/Control.h"

namespace kv {

class MenuItem;

// The menu bar of a form; made with the form as parent, it becomes Form::Menu().
// OnChange fires when an item's caption, visibility, enabled or checked state
// changes or an item is added (not again for changes its own handler makes).
// A shortcut that items and titles share runs one item, the same every time:
// an item's shortcut goes before a title's access key, and of several items
// the first in menu order that can be reached runs.
class MainMenu : public Control<QMenuBar> {
    Q_OBJECT
public:
    explicit MainMenu(QWidget* parent = nullptr);
    int Count() const { return static_cast<int>(items_.size()); }
    MenuItem* Items(int index) const { return items_.at(static_cast<std::size_t>(index)); }

    NotifyEvent OnChange;
    // The mouse enters or leaves the menu bar.
    NotifyEvent OnMenuEnter, OnMenuLeave;

    // Runs the item that a shortcut shared with other items or titles runs;
    // false when no reachable item shows it.
    bool RunSharedShortcut(const QKeySequence& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend class MenuItem;
    std::vector<MenuItem*> items_;
};

class PopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr);
    QString Name() const { return objectName(); }
    int Count() const { return static_cast<int>(items_.size()); }
    MenuItem* Items(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    // Opens the menu at a screen position (does not wait for a choice).
    void Popup(int x, int y, QObject* source = nullptr);
    // The control whose context menu opened it.
    QObject* PopupComponent() const { return source_; }

    NotifyEvent OnPopup;

private:
    friend class MenuItem;
    std::vector<MenuItem*> items_;
    QObject* source_ = nullptr;
};

class MenuItem : public QObject {
    Q_OBJECT
public:
    // parent: a MainMenu, PopupMenu or MenuItem; the item is appended to it.
    explicit MenuItem(QObject* parent);
    // Leaves its menu's list of items.
    ~MenuItem() override;

    QString Name() const { return objectName(); }
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);   // "-" makes a separator
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    // Clicking an auto-check item toggles Checked before OnClick.
    bool AutoCheck() const { return autoCheck_; }
    void SetAutoCheck(bool autoCheck) { autoCheck_ = autoCheck; }
    // Checking a radio item unchecks the radio items of its menu with the same group index.
    bool RadioItem() const { return radioItem_; }
    void SetRadioItem(bool radio) { radioItem_ = radio; }
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int index) { groupIndex_ = index; }
    bool Visible() const { return action_->isVisible(); }
    void SetVisible(bool visible);
    bool Enabled() const { return action_->isEnabled(); }
    void SetEnabled(bool enabled);
    QKeySequence ShortCut() const { return action_->shortcut(); }
    void SetShortCut(const QKeySequence& shortcut) { action_->setShortcut(shortcut); }
    QString Hint() const { return action_->statusTip(); }
    void SetHint(const QString& hint) { action_->setStatusTip(hint); }
    int ImageIndex() const { return imageIndex_; }
    void SetImage(int index, const QIcon& icon);
    std::int32_t Tag() const { return tag_; }
    void SetTag(std::int32_t tag) { tag_ = tag; }

    int Count() const { return static_cast<int>(children_.size()); }
    MenuItem* Items(int index) const { return children_.at(static_cast<std::size_t>(index)); }
    MenuItem* ParentItem() const { return qobject_cast<MenuItem*>(parent()); }
    // Visible and enabled, and so are all the items above it.
    bool Reachable() const;
    void Click();
    QAction* Action() const { return action_; }
    QMenu* SubMenu();

    NotifyEvent OnClick;

private:
    void Triggered();
    void Changed();
    std::vector<MenuItem*>* Siblings() const;

    QAction* action_;
    QMenu* submenu_ = nullptr;
    std::vector<MenuItem*> children_;
    QString caption_;
    bool checked_ = false;
    bool autoCheck_ = false;
    bool radioItem_ = false;
    int groupIndex_ = 0;
    int imageIndex_ = -1;
    std::int32_t tag_ = 0;
};

}  // namespace kv
