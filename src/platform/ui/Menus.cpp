#include "platform/ui/Menus.h"

#include "platform/ui/Form.h"

namespace kv {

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

PopupMenu::PopupMenu(QWidget* parent) : QMenu(parent) {}

void PopupMenu::Popup(int x, int y, QObject* source) {
    source_ = source;
    QPointer<PopupMenu> self(this);
    if (OnPopup) OnPopup(this);
    if (self) popup(QPoint(x, y));
}

MenuItem::MenuItem(QObject* parent) : QObject(parent), action_(new QAction(this)) {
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
