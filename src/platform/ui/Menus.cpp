#include "platform/ui/Menus.h"

#include <QShortcutEvent>

#include "platform/ui/Form.h"

namespace kv {

namespace {

// The first item under `items`, in menu order, that shows `key` and can be
// reached (it and the items above it visible and enabled).
MenuItem* FirstItemWithShortcut(const std::vector<MenuItem*>& items, const QKeySequence& key) {
    for (MenuItem* item : items) {
        if (!item->Visible() || !item->Enabled()) continue;
        if (item->ShortCut() == key) return item;
        std::vector<MenuItem*> children;
        for (int i = 0; i < item->Count(); ++i) children.push_back(item->Items(i));
        if (MenuItem* found = FirstItemWithShortcut(children, key)) return found;
    }
    return nullptr;
}

bool IsSharedShortcut(const QEvent* event) {
    return event->type() == QEvent::Shortcut && static_cast<const QShortcutEvent*>(event)->isAmbiguous();
}

// An item's action: a shortcut it shares with others is settled by the menu
// bar, where the window system would run none of them.
class ItemAction : public QAction {
public:
    explicit ItemAction(MenuItem* item) : QAction(item), item_(item) {}

protected:
    bool event(QEvent* e) override {
        if (IsSharedShortcut(e)) {
            QObject* o = item_->parent();
            while (o && !qobject_cast<MainMenu*>(o)) o = o->parent();
            if (auto* bar = qobject_cast<MainMenu*>(o);
                bar && bar->RunSharedShortcut(static_cast<QShortcutEvent*>(e)->key()))
                return true;
        }
        return QAction::event(e);
    }

private:
    MenuItem* item_;
};

}  // namespace

MainMenu::MainMenu(QWidget* parent) : Control<QMenuBar>(parent) {
    setNativeMenuBar(false);
    installEventFilter(this);
    if (auto* form = dynamic_cast<Form*>(parent)) form->SetMenu(this);
}

bool MainMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this && event->type() == QEvent::Enter && OnMenuEnter) OnMenuEnter(this);
    if (watched == this && event->type() == QEvent::Leave && OnMenuLeave) OnMenuLeave(this);
    return Control<QMenuBar>::eventFilter(watched, event);
}

bool MainMenu::RunSharedShortcut(const QKeySequence& key) {
    MenuItem* item = FirstItemWithShortcut(items_, key);
    if (!item) return false;
    item->Action()->activate(QAction::Trigger);
    return true;
}

bool MainMenu::event(QEvent* event) {
    if (IsSharedShortcut(event) && RunSharedShortcut(static_cast<QShortcutEvent*>(event)->key())) return true;
    return Control<QMenuBar>::event(event);
}

PopupMenu::PopupMenu(QWidget* parent) : QMenu(parent) {}

void PopupMenu::Popup(int x, int y, QObject* source) {
    source_ = source;
    QPointer<PopupMenu> self(this);
    if (OnPopup) OnPopup(this);
    if (self) popup(QPoint(x, y));
}

MenuItem::MenuItem(QObject* parent) : QObject(parent), action_(new ItemAction(this)) {
    connect(action_, &QAction::triggered, this, [this] { Triggered(); });
    if (auto* item = qobject_cast<MenuItem*>(parent)) {
        item->SubMenu()->addAction(action_);
        item->children_.push_back(this);
    } else if (auto* bar = qobject_cast<MainMenu*>(parent)) {
        bar->addAction(action_);
        bar->items_.push_back(this);
    } else if (auto* popup = qobject_cast<PopupMenu*>(parent)) {
        popup->addAction(action_);
        popup->items_.push_back(this);
    }
    Changed();
}

MenuItem::~MenuItem() {
    // While the parent is itself being destroyed it is no longer a menu
    // (its own part is gone), so its list is not touched.
    if (std::vector<MenuItem*>* siblings = Siblings()) std::erase(*siblings, this);
}

QMenu* MenuItem::SubMenu() {
    if (submenu_) return submenu_;
    QObject* o = parent();
    while (o && !o->isWidgetType()) o = o->parent();
    submenu_ = new QMenu(static_cast<QWidget*>(o));
    action_->setMenu(submenu_);
    connect(submenu_, &QMenu::aboutToShow, this, [this] {
        if (OnClick) OnClick(this);
    });
    return submenu_;
}

void MenuItem::SetCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    // A separator keeps "-" as its caption but shows no text: the style would
    // draw the text beside the line.
    const bool separator = caption == QStringLiteral("-");
    action_->setSeparator(separator);
    action_->setText(separator ? QString() : caption);
    if (submenu_) submenu_->setTitle(caption);
    Changed();
}

void MenuItem::SetChecked(bool checked) {
    if (checked && radioItem_) {
        if (std::vector<MenuItem*>* siblings = Siblings()) {
            for (MenuItem* other : *siblings) {
                if (other != this && other->radioItem_ && other->groupIndex_ == groupIndex_ && other->checked_)
                    other->SetChecked(false);
            }
        }
    }
    const bool changed = checked != checked_;
    checked_ = checked;
    // Only a checked item shows a check mark: unchecked items are not checkable.
    action_->setCheckable(checked);
    action_->setChecked(checked);
    if (changed) Changed();
}

void MenuItem::SetVisible(bool visible) {
    if (visible == action_->isVisible()) return;
    action_->setVisible(visible);
    Changed();
}

void MenuItem::SetEnabled(bool enabled) {
    if (enabled == action_->isEnabled()) return;
    action_->setEnabled(enabled);
    Changed();
}

void MenuItem::SetImage(int index, const QIcon& icon) {
    imageIndex_ = index;
    action_->setIcon(icon);
}

bool MenuItem::Reachable() const {
    for (const MenuItem* item = this; item; item = item->ParentItem()) {
        if (!item->action_->isVisible() || !item->action_->isEnabled()) return false;
    }
    return true;
}

void MenuItem::Click() {
    if (autoCheck_) SetChecked(!checked_);
    if (OnClick) OnClick(this);
}

void MenuItem::Triggered() {
    // Qt toggles checkable actions by itself; the item keeps its own state.
    action_->setCheckable(checked_);
    action_->setChecked(checked_);
    Click();
}

std::vector<MenuItem*>* MenuItem::Siblings() const {
    if (auto* item = qobject_cast<MenuItem*>(parent())) return &item->children_;
    if (auto* bar = qobject_cast<MainMenu*>(parent())) return &bar->items_;
    if (auto* popup = qobject_cast<PopupMenu*>(parent())) return &popup->items_;
    return nullptr;
}

void MenuItem::Changed() {
    QObject* o = parent();
    while (o && !qobject_cast<MainMenu*>(o)) o = o->parent();
    auto* bar = qobject_cast<MainMenu*>(o);
    if (!bar || !bar->OnChange) return;
    static bool running = false;
    if (running) return;
    struct Guard {
        Guard() { running = true; }
        ~Guard() { running = false; }
    } guard;
    bar->OnChange(this);
}

}  // namespace kv
