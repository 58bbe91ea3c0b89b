// The properties and events every control shares, added to a Qt widget class:
// position and size in parent coordinates, own Visible and Enabled flags,
// hint, tag, colours, alignment, and the focus, key and mouse events.
#pragma once
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/gfx/Color.h"
#include "platform/ui/Events.h"

namespace kv {

class PopupMenu;

// Alignment of a control in its parent, arranged whenever the parent resizes:
// top, bottom, left and right controls in that order, then the client controls.
enum class Align : std::uint8_t { None, Top, Bottom, Left, Right, Client };
void SetControlAlign(QWidget* control, Align align);
Align ControlAlign(const QWidget* control);

// Shows a popup menu at a global position (non-blocking).
void ShowPopupMenu(PopupMenu* menu, const QPoint& globalPos);

namespace detail {
// Runs the key-down and key-press events of a control for a key press. Returns
// false when a handler swallowed the key (set it to 0); `forward` then gets
// the event to pass on, which is a changed copy when a handler changed the character.
bool DispatchKeyPress(QObject* sender, const KeyEvent& down, const KeyPressEvent& press,
                      QKeyEvent* event, const std::function<void(QKeyEvent*)>& forward);
bool DispatchKeyUp(QObject* sender, const KeyEvent& up, QKeyEvent* event);
// A focus change the control's enter and exit events report (not window activation).
bool IsControlFocusChange(const QFocusEvent* event);
void SetBackground(QWidget* widget, TColor color);
void SetForeground(QWidget* widget, TColor color);
void AttachPopupMenu(QWidget* widget, PopupMenu* menu);
}  // namespace detail

template <class Base>
class Control : public Base {
public:
    template <class... Args>
        requires std::is_constructible_v<Base, Args...> &&
                 (!(std::is_base_of_v<Control, std::remove_cvref_t<Args>> || ...))
    explicit Control(Args&&... args) : Base(std::forward<Args>(args)...) {
        this->setMouseTracking(true);
    }

    QString Name() const { return this->objectName(); }
    int Left() const { return this->x(); }
    int Top() const { return this->y(); }
    int Width() const { return this->width(); }
    int Height() const { return this->height(); }
    void SetLeft(int v) { this->move(v, this->y()); }
    void SetTop(int v) { this->move(this->x(), v); }
    void SetWidth(int v) { this->resize(v, this->height()); }
    void SetHeight(int v) { this->resize(this->width(), v); }
    void SetBounds(int left, int top, int width, int height) { this->setGeometry(left, top, width, height); }
    // The control's own flags, not those it inherits from hidden or disabled parents.
    bool Visible() const { return !this->isHidden(); }
    void SetVisible(bool v) { this->setVisible(v); }
    bool Enabled() const { return !this->testAttribute(Qt::WA_ForceDisabled); }
    void SetEnabled(bool v) { this->setEnabled(v); }
    void Show() { this->setVisible(true); }
    void Hide() { this->setVisible(false); }
    QString Hint() const { return this->toolTip(); }
    void SetHint(const QString& hint) { this->setToolTip(hint); }
    std::int32_t Tag() const { return tag_; }
    void SetTag(std::int32_t tag) { tag_ = tag; }
    TColor Color() const { return color_; }
    void SetColor(TColor color) {
        color_ = color;
        if constexpr (requires(Base& b) { b.SetFillColor(color); })
            Base::SetFillColor(color);   // surfaces fill their pixels with it
        else
            detail::SetBackground(this, color);
    }
    QFont Font() const { return this->font(); }
    void SetFont(const QFont& font) { this->setFont(font); }
    void SetFontColor(TColor color) { detail::SetForeground(this, color); }
    void SetFocus() { this->setFocus(Qt::OtherFocusReason); }
    bool Focused() const { return this->hasFocus(); }
    void BringToFront() { this->raise(); }
    void SendToBack() { this->lower(); }
    void Invalidate() { this->update(); }
    void Repaint() { this->repaint(); }
    Align GetAlign() const { return ControlAlign(this); }
    void SetAlign(Align align) { SetControlAlign(this, align); }
    void SetPopupMenu(PopupMenu* menu) { detail::AttachPopupMenu(this, menu); }

    NotifyEvent OnClick, OnDblClick, OnEnter, OnExit;
    KeyEvent OnKeyDown, OnKeyUp;
    KeyPressEvent OnKeyPress;
    MouseEvent OnMouseDown, OnMouseUp;
    MouseMoveEvent OnMouseMove;

protected:
    // Graphic controls report a press and release inside them as a click.
    bool mouseClicks_ = false;

    void focusInEvent(QFocusEvent* e) override {
        Base::focusInEvent(e);
        if (OnEnter && detail::IsControlFocusChange(e)) OnEnter(this);
    }
    void focusOutEvent(QFocusEvent* e) override {
        Base::focusOutEvent(e);
        if (OnExit && detail::IsControlFocusChange(e)) OnExit(this);
    }
    void keyPressEvent(QKeyEvent* e) override {
        detail::DispatchKeyPress(this, OnKeyDown, OnKeyPress, e,
                                 [this](QKeyEvent* k) { Base::keyPressEvent(k); });
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        if (detail::DispatchKeyUp(this, OnKeyUp, e)) Base::keyReleaseEvent(e);
    }
    void mousePressEvent(QMouseEvent* e) override {
        QPointer<QWidget> self(this);
        Base::mousePressEvent(e);
        pressedInside_ = e->button() == Qt::LeftButton;
        if (self && OnMouseDown) FireMouse(OnMouseDown, e, 0);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        QPointer<QWidget> self(this);
        Base::mouseReleaseEvent(e);
        const bool click = mouseClicks_ && pressedInside_ && e->button() == Qt::LeftButton &&
                           this->rect().contains(e->position().toPoint());
        pressedInside_ = false;
        if (self && click && OnClick) OnClick(this);
        if (self && OnMouseUp) FireMouse(OnMouseUp, e, 0);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        QPointer<QWidget> self(this);
        Base::mouseDoubleClickEvent(e);
        if (self && OnDblClick) OnDblClick(this);
        if (self && OnMouseDown) FireMouse(OnMouseDown, e, ssDouble);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        QPointer<QWidget> self(this);
        Base::mouseMoveEvent(e);
        if (self && OnMouseMove) {
            const QPoint p = e->position().toPoint();
            OnMouseMove(this, ToShiftState(e->modifiers(), e->buttons()), p.x(), p.y());
        }
    }

    void FireMouse(const MouseEvent& handler, QMouseEvent* e, ShiftState extra) {
        const MouseButton button = e->button() == Qt::RightButton    ? MouseButton::Right
                                   : e->button() == Qt::MiddleButton ? MouseButton::Middle
                                                                     : MouseButton::Left;
        const QPoint p = e->position().toPoint();
        handler(this, button, static_cast<ShiftState>(ToShiftState(e->modifiers(), e->buttons()) | extra),
                p.x(), p.y());
    }

private:
    std::int32_t tag_ = 0;
    TColor color_ = clBtnFace;
    bool pressedInside_ = false;
};

}  // namespace kv
