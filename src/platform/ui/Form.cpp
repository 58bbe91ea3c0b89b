#include "platform/ui/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "platform/ui/Application.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/FramePlacement.h"
#include "platform/ui/HelpSystem.h"
#include "platform/ui/InputFilter.h"
#include "platform/ui/Surface.h"
#include "platform/ui/WindowStacking.h"

namespace kv {

namespace {
constinit std::vector<Form*> gForms;
constinit std::vector<Form*> gModalStack;

ModalHook& CurrentModalHook() {
    static ModalHook hook;
    return hook;
}

void Erase(std::vector<Form*>& list, Form* form) {
    list.erase(std::remove(list.begin(), list.end(), form), list.end());
}

// The windows in the order they were last activated, the latest last.
std::vector<QPointer<Form>>& ActivationOrder() {
    static std::vector<QPointer<Form>> order;
    return order;
}

void NoteActivation(Form* form) {
    auto& order = ActivationOrder();
    std::erase_if(order, [form](const QPointer<Form>& f) { return !f || f == form; });
    order.emplace_back(form);
}

// Whether Window stands on Modal: is it, or a window made over it.
bool StandsOn(const QWidget* window, const Form* modal) {
    for (const QWidget* w = window; w; w = w->parentWidget())
        if (w == modal) return true;
    return false;
}

// The window that is opening Self now: the innermost modal window, or the
// window the user worked in last, or the active window, where that stands on
// it (the user works in a window made over the modal one, the tools beside a
// modal 3D window: a window opened there is opened by it); without a modal
// window the window the user worked in last or the active window, else the
// shown window activated last, else the main window. The window the user
// clicked or typed in comes first: its command runs now, while the window
// manager may not have told yet that it is active.
Form* OpenerNow(const Form* self) {
    auto* used = dynamic_cast<Form*>(WindowOfLastInput());
    if (used == self || (used && !used->isVisible())) used = nullptr;
    auto* active = dynamic_cast<Form*>(QApplication::activeWindow());
    if (active == self) active = nullptr;
    if (Form* modal = ParentForNewForm(); modal && modal != self) {
        if (used && StandsOn(used, modal)) return used;
        return active && StandsOn(active, modal) ? active : modal;
    }
    if (used) return used;
    if (active) return active;
    const auto& order = ActivationOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (*it && *it != self && (*it)->isVisible()) return *it;
    if (Application* app = App(); app && app->MainForm != self)
        if (auto* main = dynamic_cast<Form*>(app->MainForm)) return main;
    return nullptr;
}
}  // namespace

const std::vector<Form*>& LiveForms() { return gForms; }

Form* OpeningWindow(const Form* self) { return OpenerNow(self); }

void KeepWithOwnerOf(QWidget& dialog, const QWidget* parent) {
    const auto* form = parent ? dynamic_cast<const Form*>(parent->window()) : nullptr;
    if (!form || !form->BelongsTo()) return;
    // Told once the dialog is on the screen, after the toolkit has written
    // its own relation for it.
    struct Follow : QObject {
        Follow(QWidget& d, QWidget* o) : QObject(&d), dialog(&d), owner(o) { d.installEventFilter(this); }
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (watched == dialog && event->type() == QEvent::Show)
                QMetaObject::invokeMethod(this, [this] {
                    if (dialog && owner && dialog->isVisible()) TellWindowManagerOwner(*dialog, *owner);
                }, Qt::QueuedConnection);
            return false;
        }
        QPointer<QWidget> dialog;
        QPointer<QWidget> owner;
    };
    new Follow(dialog, form->BelongsTo());
}

Form* ParentForNewForm() { return gModalStack.empty() ? nullptr : gModalStack.back(); }

ModalHook SetModalHook(ModalHook hook) {
    ModalHook previous = std::move(CurrentModalHook());
    CurrentModalHook() = std::move(hook);
    return previous;
}

void ShowFormModal(Form* form, std::uint8_t mode) {
    if (!IsFormAssigned(form)) return;
    if (mode == 1)
        form->ShowModal();
    else
        form->Show();
}

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {
    EnsureInputFilter();
    client_ = new Surface(this);
    client_->OnRefill = [this] { FormPaint(); };
    client_->setFocusPolicy(Qt::NoFocus);
    resize(320, 240);
    gForms.push_back(this);
    if (Application* app = App(); app && !app->MainForm) app->MainForm = this;
}

Form::~Form() {
    if (loop_) loop_->exit();
    Erase(gForms, this);
    Erase(gModalStack, this);
    // Child forms die with their parent: they get their destroy handler first.
    std::vector<QPointer<Form>> childForms;
    for (QObject* o : children()) {
        if (auto* f = dynamic_cast<Form*>(o)) childForms.emplace_back(f);
    }
    for (const QPointer<Form>& f : childForms) {
        if (f) f->Free();
    }
    if (Application* app = App(); app && app->MainForm == this) app->MainForm = nullptr;
    const auto resets = std::move(resets_);
    for (const auto& reset : resets) reset();
}

QWidget* Form::Client() const { return client_; }

void Form::SetMenu(QMenuBar* menu) {
    menu_ = menu;
    if (menu && menu->parentWidget() != this) menu->setParent(this);
    ArrangeClient();
}

void Form::SetBounds(int left, int top, int width, int height) {
    clientHeightAsked_ = -1;
    move(left, top);
    ResizeWindow(width, height);
    ArrangeClient();   // a hidden form gets its resize event only when shown
}

int Form::ClientWidth() const { return client_->width(); }
int Form::ClientHeight() const { return client_->height(); }

void Form::SetClientSize(int w, int h) {
    clientHeightAsked_ = isVisible() ? -1 : h;
    const int menuHeight = menu_ && !menu_->isHidden() ? menu_->sizeHint().height() : 0;
    ResizeWindow(w, h + menuHeight);
    ArrangeClient();
}

TColor Form::Color() const { return client_->FillColor(); }
void Form::SetColor(TColor color) { client_->SetFillColor(color); }

void Form::SetBorderStyle(BorderStyle style) {
    borderStyle_ = style;
    ApplyBorder();
}

bool Form::FixedBorder() const {
    return borderStyle_ == BorderStyle::Single || borderStyle_ == BorderStyle::Dialog ||
           borderStyle_ == BorderStyle::ToolWindow;
}

void Form::LockSize() {
    if (FixedBorder())
        setFixedSize(size());
    else
        setMinimumSize(0, 0), setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void Form::ResizeWindow(int w, int h) {
    if (FixedBorder() && isVisible()) {
        // A shown form goes from its old fixed size to the new one in one
        // change of its size hints: unlocked on the way, it would look
        // resizable to the window manager, which may then keep a resizing
        // handle on its frame.
        setFixedSize(w, h);
        return;
    }
    // The lock of a fixed border would clamp the new size to the old one.
    if (FixedBorder()) setMinimumSize(0, 0), setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(w, h);
}

void Form::setVisible(bool visible) {
    // A modal form took its opener before it became the innermost one.
    if (visible && !isVisible() && !inModal_ && isWindow()) opener_ = OpenerNow(this);
    const bool appearing = visible && !isVisible() && isWindow();
    if (appearing) JoinOwner();
    // A client size asked for before the menu bar had its items keeps its
    // height below the menu bar as it is now.
    if (appearing && clientHeightAsked_ >= 0) {
        const int menuHeight = menu_ && !menu_->isHidden() ? menu_->sizeHint().height() : 0;
        if (height() != clientHeightAsked_ + menuHeight) ResizeWindow(width(), clientHeightAsked_ + menuHeight);
        ArrangeClient();
    }
    if (appearing) clientHeightAsked_ = -1;
    // The size is locked when the form appears, so that sizes set while it
    // was hidden, in any order with the border style, are the ones kept.
    if (visible) LockSize();
    // A form with a placing rule takes its place before the window manager
    // maps it, from the frame the window manager will give it.
    if (appearing) PlaceAsShown(*this);
    QWidget::setVisible(visible);
    if (appearing && belongsTo_ && isVisible()) TellWindowManagerOwnerOnceMapped(*this, *belongsTo_);
}

void Form::SetWindowGeometry(const QRect& geometry) {
    if (geometry.size() != size()) clientHeightAsked_ = -1;
    // A fixed border goes from its old size to the new one in one change of
    // its size hints, as in ResizeWindow, and only when the size changes (a
    // move leaves them alone); a form being shown keeps its lock, which the
    // window manager reads when it maps the window.
    if (FixedBorder() && (geometry.size() != size() || !isVisible())) setFixedSize(geometry.size());
    setGeometry(geometry);
    ArrangeClient();
}

void Form::SetOwnerWindow(QWidget* owner) {
    owner_ = owner;
    if (!isVisible()) return;
    JoinOwner();
    if (belongsTo_) TellWindowManagerOwnerOnceMapped(*this, *belongsTo_);
}

void Form::JoinOwner() {
    // A window opened from one that belongs to another belongs to that
    // other window too, so that the window manager keeps every window of the
    // family directly above it and raises and minimises them all with it.
    QWidget* owner = owner_;
    if (!owner && opener_ && opener_->belongsTo_) owner = opener_->belongsTo_;
    if (owner && (owner == this || owner->window() == this)) owner = nullptr;
    const bool changed = belongsTo_ != owner;
    belongsTo_ = owner;
    if (!changed) return;
    ApplyBorder();   // a window that belongs to another is a dialog to the window manager
    // The new native window stands above its opener again, or for a modal
    // window with an owner above the owner.
    if (inModal_) StandAbove(owner_ ? owner_.data() : opener_.data());
}

void Form::ApplyBorder() {
    const bool wasVisible = isVisible();
    Qt::WindowFlags flags = windowFlags() & Qt::WindowStaysOnTopHint;
    constexpr Qt::WindowFlags kCaption = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    switch (borderStyle_) {
    case BorderStyle::None: flags |= Qt::Window | Qt::FramelessWindowHint; break;
    case BorderStyle::Sizeable: flags |= Qt::Window; break;
    case BorderStyle::Single:
        flags |= Qt::Window | kCaption | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint;
        break;
    case BorderStyle::Dialog: flags |= Qt::Dialog | kCaption | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint; break;
    case BorderStyle::ToolWindow:
    case BorderStyle::SizeToolWin: flags |= Qt::Tool; break;
    }
    if (icons_.set && borderStyle_ != BorderStyle::None) {
        flags |= kCaption;
        flags.setFlag(Qt::WindowSystemMenuHint, icons_.systemMenu);
        flags.setFlag(Qt::WindowCloseButtonHint, icons_.systemMenu);
        // A dialog border has no minimise or maximise button whatever the icons say.
        const bool dialog = borderStyle_ == BorderStyle::Dialog;
        flags.setFlag(Qt::WindowMinimizeButtonHint, icons_.minimize && !dialog);
        flags.setFlag(Qt::WindowMaximizeButtonHint, icons_.maximize && !dialog);
    }
    // The window manager keeps a window above the one it belongs to only
    // when it is a dialog or a tool window; such a dialog keeps the caption
    // buttons of a normal window.
    if (belongsTo_ && (flags & Qt::WindowType_Mask) == Qt::Window) {
        if (!(flags & Qt::CustomizeWindowHint))
            flags |= Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
        flags = (flags & ~Qt::WindowType_Mask) | Qt::Dialog;
    }
    setWindowFlags(flags);
    if (wasVisible) {
        LockSize();
        show();
    } else if (!FixedBorder()) {
        LockSize();   // lifts an earlier fixed border's lock
    }
}

void Form::SetWindowState(WindowState state) {
    switch (state) {
    case WindowState::Normal: setWindowState(Qt::WindowNoState); break;
    case WindowState::Minimized: setWindowState(Qt::WindowMinimized); break;
    case WindowState::Maximized:
        // The window also takes the screen's work area itself, so that it
        // fills the screen where no window manager acts on the request; one
        // not shown yet takes the client area the window manager will give
        // it maximised, so that it is laid out at that size before it is
        // shown.
        if (!isVisible()) {
            if (const QRect client = MaximisedClientArea(*this); client.isValid()) setGeometry(client);
        } else if (const QScreen* screen = this->screen()) {
            setGeometry(screen->availableGeometry());
        }
        setWindowState(Qt::WindowMaximized);
        break;
    }
}

WindowState Form::GetWindowState() const {
    if (windowState() & Qt::WindowMinimized) return WindowState::Minimized;
    if (windowState() & Qt::WindowMaximized) return WindowState::Maximized;
    return WindowState::Normal;
}

void Form::SetStayOnTop(bool onTop) {
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (wasVisible) show();
}

void Form::SetBorderIcons(bool systemMenu, bool minimize, bool maximize) {
    icons_ = {true, systemMenu, minimize, maximize};
    ApplyBorder();
}

void Form::SetModalResult(int result) {
    modalResult_ = result;
    if (inModal_ && result != mrNone && loop_) loop_->exit();
}

int Form::ShowModal() {
    if (inModal_) return mrNone;
    if (isVisible()) hide();
    QPointer<Form> self(this);
    modalResult_ = mrNone;
    opener_ = OpenerNow(this);
    inModal_ = true;
    gModalStack.push_back(this);
    setWindowModality(Qt::ApplicationModal);
    // A modal window stands above the window it belongs to, else above the
    // window that opened it.
    StandAbove(owner_ ? owner_.data() : opener_.data());
    QEventLoop loop;
    loop_ = &loop;
    Show();
    if (self && CurrentModalHook()) {
        QTimer::singleShot(0, &loop, [self] {
            if (!self || !self->inModal_) return;
            const ModalHook hook = CurrentModalHook();
            if (hook) hook(*self);
        });
    }
    while (self) {
        if (modalResult_ == mrNone) loop.exec(QEventLoop::DialogExec);
        if (!self) break;
        CloseAction action = CloseAction::Hide;
        if (RunCloseSequence(action)) {
            if (action == CloseAction::Free) Release();
            break;
        }
        if (self) modalResult_ = mrNone;
    }
    if (!self) return mrCancel;   // destroyed while it was shown
    loop_ = nullptr;
    inModal_ = false;
    Erase(gModalStack, this);
    hide();
    setWindowModality(Qt::NonModal);
    return modalResult_;
}

void Form::StandAbove(const QWidget* opener) {
    // The window manager keeps a window above the window it is transient for.
    // Qt makes that the parent's window, but a modal window opened from a
    // panel made over its parent (a tool window kept on top of the others)
    // must stand above that panel, or the panel covers it.
    if (!isWindow() || !opener) return;
    const QWidget* above = opener->window();
    if (above == this || StandsOn(above, this) || !above->windowHandle()) return;
    create();
    MakeTransientFor(*this, *above);
}

void Form::Show() {
    show();
    raise();
    activateWindow();
}

void Form::Release() { deleteLater(); }

void Form::Free() {
    RunDestroy();
    delete this;
}

kv::Canvas& Form::FormCanvas() { return client_->SurfaceCanvas(); }

void Form::Invalidate() { client_->InvalidateSurface(); }
void Form::Repaint() { client_->RefillNow(); }

bool Form::RunCloseSequence(CloseAction& action) {
    QPointer<Form> self(this);
    if (!FormCloseQuery() || !self) return false;
    action = CloseAction::Hide;
    FormClose(action);
    return self && action != CloseAction::None;
}

void Form::RunDestroy() {
    if (destroyRun_) return;
    destroyRun_ = true;
    FormDestroy();
}

void Form::SelectNext(QWidget* from) {
    if (!from) return;
    for (QWidget* next = from->nextInFocusChain(); next && next != from; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(this) && next->isEnabled() &&
            isAncestorOf(next)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool Form::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::DeferredDelete: RunDestroy(); break;
    case QEvent::WindowActivate:
        NoteActivation(this);
        FormActivate();
        break;
    case QEvent::UpdateRequest:
        // A client area wholly covered by its controls gets no paint of its
        // own, yet the form's paint handler still runs whenever the window
        // repaints.
        if (client_->isVisible() && client_->visibleRegion().isEmpty() && !coveredPaint_) {
            coveredPaint_ = true;
            QPointer<Form> self(this);
            FormPaint();
            if (!self) return true;
            coveredPaint_ = false;
        }
        break;
    case QEvent::Hide:
        // A modal form that is hidden ends its modal loop, or nothing could end it.
        if (inModal_ && loop_ && !event->spontaneous()) {
            if (modalResult_ == mrNone) modalResult_ = mrCancel;
            loop_->exit();
        }
        break;
    default: break;
    }
    return QWidget::event(event);
}

void Form::closeEvent(QCloseEvent* event) {
    if (inModal_) {
        event->ignore();
        if (modalResult_ == mrNone) modalResult_ = mrCancel;
        if (loop_) loop_->exit();
        return;
    }
    QPointer<Form> self(this);
    CloseAction action = CloseAction::Hide;
    if (!RunCloseSequence(action)) {
        if (self) event->ignore();
        return;
    }
    if (Application* app = App(); app && app->MainForm == this) {
        event->accept();
        QCoreApplication::quit();
        return;
    }
    switch (action) {
    case CloseAction::Free: event->accept(); Release(); break;
    case CloseAction::Minimize: event->ignore(); showMinimized(); break;
    default: event->accept(); break;
    }
}

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    PlaceOnShow();
    ArrangeClient();
    QPointer<Form> self(this);
    FormShow();
    if (!self) return;
    // the resize of the first show reaches the handlers after the show handler
    int w = width(), h = height();
    bool allow = true;
    FormCanResize(w, h, allow);
    if (!self) return;
    if (allow && (w != width() || h != height())) ResizeWindow(w, h);
    if (self) FormResize();
    // The show handlers may have changed the size the place was found for;
    // the window manager maps the window after this.
    if (self) PlaceAgainAsShown(*this);
}

void Form::PlaceOnShow() {
    QRect area;
    switch (position_) {
    case FormPosition::Designed: return;
    case FormPosition::ScreenCenter:
        if (QScreen* s = QGuiApplication::primaryScreen()) area = s->availableGeometry();
        break;
    case FormPosition::MainFormCenter:
        if (Application* app = App(); app && app->MainForm && app->MainForm != this) area = app->MainForm->geometry();
        break;
    case FormPosition::OwnerFormCenter:
        if (parentWidget()) area = parentWidget()->window()->geometry();
        break;
    }
    if (area.isValid()) move(area.center() - QPoint(width() / 2, height() / 2));
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ArrangeClient();
    if (!isVisible() || resizing_) return;
    QPointer<Form> self(this);
    int w = width(), h = height();
    bool allow = true;
    FormCanResize(w, h, allow);
    if (!self) return;
    if (!allow || w != width() || h != height()) {
        resizing_ = true;
        resize(allow ? QSize(w, h) : event->oldSize());
        resizing_ = false;
        ArrangeClient();
    }
    FormResize();
}

void Form::ArrangeClient() {
    int top = 0;
    if (menu_ && !menu_->isHidden()) {
        top = menu_->sizeHint().height();
        menu_->setGeometry(0, 0, width(), top);
    }
    client_->setGeometry(0, top, width(), std::max(0, height() - top));
}

bool Form::PreviewKeyPress(QKeyEvent* event, QWidget* receiver) {
    QPointer<Form> self(this);
    // The key handlers may read the event; a nested preview restores the outer one.
    struct Previewed {
        QPointer<Form>& form;
        const QKeyEvent* outer;
        ~Previewed() {
            if (form) form->previewedKey_ = outer;
        }
    } previewed{self, previewedKey_};
    previewedKey_ = event;
    std::uint16_t key = VirtualKey(*event);
    FormKeyDown(key, ToShiftState(event->modifiers()));
    if (key == 0) { event->accept(); return true; }
    if (!self || event->text().isEmpty()) return false;
    const char16_t original = event->text().at(0).unicode();
    char16_t ch = original;
    FormKeyPress(ch);
    if (ch == 0) { event->accept(); return true; }
    if (self && ch != original && receiver) {
        QKeyEvent changed(event->type(), event->key(), event->modifiers(), QString(QChar(ch)),
                          event->isAutoRepeat(), static_cast<quint16>(event->count()));
        SendKeyWithoutPreview(receiver, changed);
        event->accept();
        return true;
    }
    return false;
}

void Form::keyPressEvent(QKeyEvent* event) {
    QWidget* focus = focusWidget();
    if (!KeyPreview && (!focus || focus == this || focus == client_)) {
        if (PreviewKeyPress(event, this)) return;
    }
    if (HelpKey(event)) return;
    if (DefaultOrCancelButton(event->key())) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool Form::HelpKey(QKeyEvent* event) {
    // F1 that no control and no key handler took opens the window's help; a
    // form without a help context that sits inside another form passes it on
    // to that form.
    if (event->key() != Qt::Key_F1 || (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        return false;
    if (HelpContext == 0 && !isWindow()) return false;
    event->accept();
    // A key handler that opened some help has answered the key already.
    if (HelpRequestCount() == HelpCountAtKeyPress()) ShowHelp();
    return true;
}

Form* Form::Opener() const {
    if (opener_) return opener_;
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* form = dynamic_cast<Form*>(w)) return form;
    return nullptr;
}

void Form::ShowHelp() {
    if (HelpContext != 0) {
        HelpSystem::ShowContext(HelpContext);
        return;
    }
    // Openers that lead back to a window already asked end the chain.
    static std::vector<const Form*> asking;
    Form* opener = Opener();
    if (!opener || std::find(asking.begin(), asking.end(), opener) != asking.end()) return;
    asking.push_back(this);
    opener->ShowHelp();
    asking.erase(std::find(asking.begin(), asking.end(), static_cast<const Form*>(this)));
}

bool Form::DefaultOrCancelButton(int qtKey) {
    const bool enter = qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter;
    if (!enter && qtKey != Qt::Key_Escape) return false;
    if (enter) {
        if (auto* focused = dynamic_cast<Button*>(focusWidget()); focused && focused->isEnabled()) {
            focused->Click();
            return true;
        }
    }
    for (Button* b : findChildren<Button*>()) {
        if (b->window() != this || !b->isVisible() || !b->isEnabled()) continue;
        if ((enter && b->Default()) || (!enter && b->Cancel())) {
            b->Click();
            return true;
        }
    }
    return false;
}

}  // namespace kv
