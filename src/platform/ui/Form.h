// The base class of every window: a top-level widget with an optional menu bar
// above a client surface on which controls sit at absolute positions. It
// carries the form events, modal showing, closing and release, and key preview.
#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/MessageBox.h"   // the modal results mrNone .. mrYesToAll
#include "platform/gfx/Color.h"
#include "platform/ui/Events.h"

class QEventLoop;
class QKeyEvent;
class QMenuBar;

namespace kv {

class Canvas;
class Surface;

enum class CloseAction : std::uint8_t { None, Hide, Free, Minimize };
enum class BorderStyle : std::uint8_t { None, Single, Sizeable, Dialog, ToolWindow, SizeToolWin };
enum class FormPosition : std::uint8_t { Designed, ScreenCenter, MainFormCenter, OwnerFormCenter };
enum class WindowState : std::uint8_t { Normal, Minimized, Maximized };

class Form : public QWidget {
public:
    // parent: the innermost modal form when the form is made during a modal
    // window (ParentForNewForm), so that it stays usable; nullptr otherwise.
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    QWidget* Client() const;
    Surface* ClientSurface() const { return client_; }
    QMenuBar* Menu() const { return menu_; }
    void SetMenu(QMenuBar* menu);

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    int Left() const { return pos().x(); }
    int Top() const { return pos().y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetLeft(int v) { move(v, pos().y()); }
    void SetTop(int v) { move(pos().x(), v); }
    void SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
    void SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }
    void SetBounds(int left, int top, int width, int height);
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientWidth(int w) { SetClientSize(w, ClientHeight()); }
    void SetClientHeight(int h) { SetClientSize(ClientWidth(), h); }
    void SetClientSize(int w, int h);
    TColor Color() const;
    void SetColor(TColor color);
    // Single, Dialog and ToolWindow borders keep the user from resizing the
    // form; sizes set by code, before or after, still apply.
    void SetBorderStyle(BorderStyle style);
    BorderStyle GetBorderStyle() const { return borderStyle_; }
    void SetPosition(FormPosition position) { position_ = position; }
    void SetWindowState(WindowState state);
    WindowState GetWindowState() const;
    void SetStayOnTop(bool onTop);
    // The caption buttons; they stay as set when the border style changes later.
    void SetBorderIcons(bool systemMenu, bool minimize, bool maximize);
    void setVisible(bool visible) override;
    // Sets the place and size of the window's client area on the screen (its
    // geometry without the frame), also when its border fixes the size.
    void SetWindowGeometry(const QRect& geometry);

    // The window this one belongs to, as the 3D window's panel and tool bar
    // belong to its picture and the picture to the window that opened it:
    // the window manager keeps this window above that one and minimises and
    // restores the two together. The windows this one opens belong to it in
    // turn. Null: the window stands on its own (a modal window still stands
    // above the window that opened it).
    void SetOwnerWindow(QWidget* owner);
    // The window it belongs to while it is shown, or null.
    QWidget* BelongsTo() const { return belongsTo_; }

    int ModalResult() const { return modalResult_; }
    // A non-zero result ends ShowModal(), after the close query and close handler.
    void SetModalResult(int result);
    bool Modal() const { return inModal_; }
    bool Visible() const { return isVisible(); }

    bool KeyPreview = false;
    int HelpContext = 0;

    // The window that showed this one: the modal window running then, else
    // the active window, else the main window; for a window never shown, the
    // form it was made in. Null when there is none.
    Form* Opener() const;
    // Opens the help of this window (F1): the page of its help context; a
    // window without one opens what its opener's help opens.
    virtual void ShowHelp();

    // Shows the form application-modal and runs a nested event loop until it
    // closes or its modal result turns non-zero; closing gives mrCancel.
    int ShowModal();
    void Show();
    void Hide() { hide(); }
    void Close() { close(); }
    // Frees the form once control returns to the event loop.
    void Release();
    // Runs the destroy handler and deletes the form at once.
    void Free();
    // Draws on the client surface.
    kv::Canvas& FormCanvas();
    // Refill the client surface: FormPaint, then the paint boxes' OnPaint.
    void Invalidate();
    void Repaint();
    void BringToFront() { raise(); activateWindow(); }

    // Runs FormCreate; called once by the code that made the form.
    void RunCreate() { FormCreate(); }
    // A callback run by the destructor (resets the form variable).
    void ResetOnDestroy(std::function<void()> reset) { resets_.push_back(std::move(reset)); }

    // Key preview: the form's key handlers for a key press received by one of
    // its controls. Returns true when the key was swallowed.
    bool PreviewKeyPress(QKeyEvent* event, QWidget* receiver);

    // Gives the focus to the next control after `from` in tab order that is
    // on this form, shown, enabled and takes the focus by Tab.
    void SelectNext(QWidget* from);

protected:
    virtual void FormCreate() {}
    virtual void FormShow() {}
    virtual void FormActivate() {}
    virtual void FormPaint() {}
    virtual void FormResize() {}
    virtual void FormCanResize(int& newWidth, int& newHeight, bool& resize) {
        (void)newWidth, (void)newHeight, (void)resize;
    }
    virtual bool FormCloseQuery() { return true; }
    virtual void FormClose(CloseAction& action) { (void)action; }
    virtual void FormKeyDown(std::uint16_t& key, ShiftState shift) { (void)key, (void)shift; }
    virtual void FormKeyPress(char16_t& key) { (void)key; }
    virtual void FormDestroy() {}

    // The key press the key handlers are answering while FormKeyDown and
    // FormKeyPress run, else nullptr: its character tells what was typed
    // whatever the keyboard layout.
    const QKeyEvent* PreviewedKey() const { return previewedKey_; }

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // CloseQuery, then the close handler; false when the form stays open.
    bool RunCloseSequence(CloseAction& action);
    void ApplyCloseAction(CloseAction action);
    void RunDestroy();
    void ArrangeClient();
    void PlaceOnShow();
    void ApplyBorder();
    bool FixedBorder() const;
    // Holds a fixed border's size as the only size the user can give the form.
    void LockSize();
    // Resizes the window from code, also when its border fixes the size.
    void ResizeWindow(int w, int h);
    bool DefaultOrCancelButton(int qtKey);
    bool HelpKey(QKeyEvent* event);
    // Makes the window stand above `opener`'s window (its transient parent).
    void StandAbove(const QWidget* opener);
    // Makes the window belong to the window its owner gives, or to its
    // opener where that belongs to another, before it is shown.
    void JoinOwner();

    Surface* client_ = nullptr;
    QMenuBar* menu_ = nullptr;
    // The client height SetClientSize asked for while the form was hidden:
    // the menu bar above it takes its height only as its items come, so the
    // window is sized for both when it first appears. -1 once the form is
    // sized otherwise or has been shown.
    int clientHeightAsked_ = -1;
    int modalResult_ = mrNone;
    bool inModal_ = false;
    bool destroyRun_ = false;
    bool coveredPaint_ = false;   // the paint handler runs for a covered client area
    bool resizing_ = false;
    QEventLoop* loop_ = nullptr;
    const QKeyEvent* previewedKey_ = nullptr;
    QPointer<Form> opener_;
    QPointer<QWidget> owner_;        // set by SetOwnerWindow
    QPointer<QWidget> belongsTo_;    // the window it belongs to while shown
    FormPosition position_ = FormPosition::Designed;
    BorderStyle borderStyle_ = BorderStyle::Sizeable;
    struct BorderIcons {
        bool set = false;   // false: the border style's own caption buttons
        bool systemMenu = true, minimize = true, maximize = true;
    } icons_;
    std::vector<std::function<void()>> resets_;
};

// The window that opens a window shown now (`self` when given is not its own
// opener): the innermost modal window, or the window the user works in over
// it; without a modal window the window the user works in, else the main
// window.
Form* OpeningWindow(const Form* self = nullptr);

// Keeps a dialog of the toolkit's own (a message box, a file or printer
// dialog) opened over `parent` with the windows `parent` stands among: each
// time the dialog is shown, the window manager is told that it belongs to
// the window `parent` belongs to, so that it is raised and minimised with
// them.
void KeepWithOwnerOf(QWidget& dialog, const QWidget* parent);

// Forms alive now, oldest first.
const std::vector<Form*>& LiveForms();
// The innermost form shown modally now, or nullptr: the parent of forms made
// meanwhile, so that they stay usable while it runs.
Form* ParentForNewForm();

inline bool IsFormAssigned(const QObject* form) { return form != nullptr; }

// Makes the form of a form variable when it does not exist. The variable is
// set before FormCreate runs, and the form resets it when it is destroyed.
template <class F>
void CreateFormIfNeeded(F*& reference) {
    if (IsFormAssigned(reference)) return;
    F* form = new F(ParentForNewForm());
    reference = form;
    form->ResetOnDestroy([&reference, form] {
        if (reference == form) reference = nullptr;
    });
    form->RunCreate();
}

// nullptr: nothing; mode 1: modal (the result is ignored); any other mode: modeless.
void ShowFormModal(Form* form, std::uint8_t mode);

// Called inside the nested loop of every ShowModal, right after it has started
// (tests script modal windows with it). Returns the previous hook.
using ModalHook = std::function<void(Form&)>;
ModalHook SetModalHook(ModalHook hook);

}  // namespace kv
