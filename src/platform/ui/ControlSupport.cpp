// Shared helpers of the control wrappers: key dispatch, focus filtering,
// colours, popup menus and the alignment of controls in their parent.
#include <QEvent>
#include <QMenu>
#include <QPalette>

#include "platform/ui/Control.h"
#include "platform/ui/Menus.h"

namespace kv {

namespace {
constexpr const char* kAlignProperty = "kvAlign";

// Arranges the aligned children of one parent whenever it resizes or an
// aligned child is shown or hidden.
class Aligner : public QObject {
public:
    explicit Aligner(QWidget* parent) : QObject(parent), parent_(parent) {
        parent->installEventFilter(this);
    }
    void Arrange() {
        QRect area = parent_->contentsRect();
        static constexpr Align kOrder[] = {Align::Top, Align::Bottom, Align::Left, Align::Right, Align::Client};
        for (Align pass : kOrder) {
            for (QObject* o : parent_->children()) {
                auto* w = qobject_cast<QWidget*>(o);
                if (!w || w->isWindow() || w->isHidden() || ControlAlign(w) != pass) continue;
                switch (pass) {
                case Align::Top:
                    w->setGeometry(area.left(), area.top(), area.width(), w->height());
                    area.setTop(area.top() + w->height());
                    break;
                case Align::Bottom:
                    w->setGeometry(area.left(), area.bottom() + 1 - w->height(), area.width(), w->height());
                    area.setBottom(area.bottom() - w->height());
                    break;
                case Align::Left:
                    w->setGeometry(area.left(), area.top(), w->width(), area.height());
                    area.setLeft(area.left() + w->width());
                    break;
                case Align::Right:
                    w->setGeometry(area.right() + 1 - w->width(), area.top(), w->width(), area.height());
                    area.setRight(area.right() - w->width());
                    break;
                case Align::Client:
                    w->setGeometry(area);
                    break;
                case Align::None: break;
                }
            }
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent_ && event->type() == QEvent::Resize) Arrange();
        if (watched != parent_ && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
            Arrange();
        return false;
    }

private:
    QWidget* parent_;
};

Aligner* AlignerOf(QWidget* parent) {
    for (QObject* o : parent->children()) {
        if (auto* a = dynamic_cast<Aligner*>(o)) return a;
    }
    return new Aligner(parent);
}
}  // namespace

void SetControlAlign(QWidget* control, Align align) {
    control->setProperty(kAlignProperty, static_cast<int>(align));
    QWidget* parent = control->parentWidget();
    if (!parent) return;
    Aligner* aligner = AlignerOf(parent);
    control->removeEventFilter(aligner);
    if (align != Align::None) control->installEventFilter(aligner);
    aligner->Arrange();
}

Align ControlAlign(const QWidget* control) {
    const QVariant v = control->property(kAlignProperty);
    return v.isValid() ? static_cast<Align>(v.toInt()) : Align::None;
}

void ShowPopupMenu(PopupMenu* menu, const QPoint& globalPos) {
    if (menu) menu->Popup(globalPos.x(), globalPos.y());
}

namespace detail {

bool DispatchKeyPress(QObject* sender, const KeyEvent& down, const KeyPressEvent& press,
                      QKeyEvent* event, const std::function<void(QKeyEvent*)>& forward) {
    QPointer<QObject> alive(sender);
    if (down) {
        std::uint16_t key = VirtualKey(*event);
        down(sender, key, ToShiftState(event->modifiers()));
        if (key == 0) { event->accept(); return false; }
    }
    if (!alive) return false;
    if (press && !event->text().isEmpty()) {
        const char16_t original = event->text().at(0).unicode();
        char16_t key = original;
        press(sender, key);
        if (key == 0) { event->accept(); return false; }
        if (!alive) return false;
        if (key != original) {
            QKeyEvent changed(event->type(), event->key(), event->modifiers(), QString(QChar(key)),
                              event->isAutoRepeat(), static_cast<quint16>(event->count()));
            forward(&changed);
            event->setAccepted(changed.isAccepted());
            return true;
        }
    }
    forward(event);
    return true;
}

bool DispatchKeyUp(QObject* sender, const KeyEvent& up, QKeyEvent* event) {
    if (!up) return true;
    std::uint16_t key = VirtualKey(*event);
    up(sender, key, ToShiftState(event->modifiers()));
    if (key == 0) { event->accept(); return false; }
    return true;
}

bool IsControlFocusChange(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

void SetBackground(QWidget* widget, TColor color) {
    QPalette p = widget->palette();
    p.setColor(widget->backgroundRole(), ToQColor(color));
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

void SetForeground(QWidget* widget, TColor color) {
    QPalette p = widget->palette();
    const QColor c = ToQColor(color);
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    p.setColor(QPalette::Text, c);
    widget->setPalette(p);
}

void AttachPopupMenu(QWidget* widget, PopupMenu* menu) {
    QObject::disconnect(widget, &QWidget::customContextMenuRequested, nullptr, nullptr);
    if (!menu) {
        widget->setContextMenuPolicy(Qt::DefaultContextMenu);
        return;
    }
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QPointer<PopupMenu> target(menu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, widget, [widget, target](const QPoint& pos) {
        if (target) target->Popup(widget->mapToGlobal(pos).x(), widget->mapToGlobal(pos).y(), widget);
    });
}

}  // namespace detail
}  // namespace kv
