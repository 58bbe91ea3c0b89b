#include "platform/ui/FramePlacement.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <functional>

#include "platform/ui/Form.h"

namespace kv {

namespace {


void MoveFrameOnScreen(QWidget& window, QPoint wanted, const QWidget& reference, FrameCorner corner) {
    QMargins margins = FrameMargins(window);
    if (margins.isNull()) margins = FrameMargins(reference);
    const QSize frame = window.size().grownBy(margins);
    if (corner == FrameCorner::BottomLeft) wanted.ry() -= frame.height();
    const QScreen* screen = reference.screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    if (!area.isValid()) {
        window.move(wanted);
        return;
    }
    window.move(FramePositionInside(wanted, frame, area));
}

// Gives the form the client width that makes its frame `frameWidth` wide,
// with the frame's side borders as they are (or as `reference` has them
// while the form is not framed yet).
void SetFrameWidth(Form& form, int frameWidth, const QWidget& reference) {
    QMargins margins = FrameMargins(form);
    if (margins.isNull()) margins = FrameMargins(reference);
    // The window's own width: its client area may still show a width asked
    // for before, which the window manager has not answered yet.
    const int width = frameWidth - margins.left() - margins.right();
    if (width > 0 && width != form.width())
        form.SetClientSize(form.ClientWidth() + width - form.width(), form.ClientHeight());
}

// The window manager puts its frame around a window after the window is
// first shown, so the frame's size is known only then. A window that the
// window manager leaves where it asked to be gets no move or resize event
// when its frame arrives, so the watch looks at the frame on each of the
// window's events and, while the window is shown, every few milliseconds,
// and places the window once more as soon as its frame is there. Without a
// window manager no frame comes: the watch gives up after a while.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget& window, const QWidget* leader, std::function<void()> place)
        : QObject(&window), window_(window), leader_(leader) {
        setObjectName(QStringLiteral("FrameWatch"));
        Want(std::move(place));
        poll_.setInterval(kPollInterval);
        connect(&poll_, &QTimer::timeout, this, [this] { Look(); });
        window.installEventFilter(this);
        Look();
    }
    void Want(std::function<void()> place) { place_ = std::move(place); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == &window_ && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show))
            Look();
        return false;
    }

private:
    void Look() {
        if (!window_.isVisible()) return;
        if (FrameMargins(window_).isNull() || (leader_ && FrameMargins(*leader_).isNull())) {   // not framed yet
            if (!poll_.isActive()) {
                waited_.start();
                poll_.start();
            } else if (waited_.hasExpired(kPatience)) {
                Done();
            }
            return;
        }
        Done();
        place_();
    }
    void Done() {
        poll_.stop();
        window_.removeEventFilter(this);
        deleteLater();
    }

    static constexpr int kPollInterval = 20;   // ms
    static constexpr int kPatience = 3000;     // ms a window manager may take to frame a window
    QWidget& window_;
    QPointer<const QWidget> leader_;   // placed against, framed first
    std::function<void()> place_;
    QTimer poll_;
    QElapsedTimer waited_;
};

// Places a window again whenever the window it is placed against moves or
// changes its size, as the window manager frames that one. The window
// manager answers each move and size asked for in its own time, so for a
// while after each change the window is looked at every few milliseconds and
// placed again until it stays where it belongs.
class FrameFollow : public QObject {
public:
    // place: places the window where it belongs unless it is there already,
    // and tells whether it was.
    FrameFollow(QWidget& window, const QWidget& leader, std::function<bool()> place)
        : QObject(&window), leader_(&leader), place_(std::move(place)) {
        setObjectName(QStringLiteral("FrameFollow"));
        poll_.setInterval(kPollInterval);
        connect(&poll_, &QTimer::timeout, this, [this] { Look(); });
        const_cast<QWidget&>(leader).installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == leader_ && (type == QEvent::Move || type == QEvent::Resize)) {
            steady_ = 0;
            since_.start();
            poll_.start();
        }
        return false;
    }

private:
    void Look() {
        if (!leader_ || since_.hasExpired(kPatience)) return poll_.stop();
        steady_ = place_() ? steady_ + 1 : 0;
        if (steady_ >= kSteadyLooks) poll_.stop();
    }

    static constexpr int kPollInterval = 25;   // ms
    static constexpr int kSteadyLooks = 4;     // in its place this many looks running: it stays there
    static constexpr int kPatience = 3000;     // ms after the last change
    QPointer<const QWidget> leader_;
    std::function<bool()> place_;
    QTimer poll_;
    QElapsedTimer since_;
    int steady_ = 0;
};

// Places the window now, and once more when its frame has come (and that
// of the window it is placed against, where that one counts).
void PlaceNowAndWhenFramed(QWidget& window, const std::function<void()>& place, const QWidget* leader = nullptr) {
    place();
    if (!FrameMargins(window).isNull() && (!leader || !FrameMargins(*leader).isNull())) return;
    auto* watch = window.findChild<FrameWatch*>(QStringLiteral("FrameWatch"), Qt::FindDirectChildrenOnly);
    if (watch) watch->Want(place);
    else new FrameWatch(window, leader, place);
}

}  // namespace

QMargins FrameMargins(const QWidget& window) {
    if (const QWindow* native = window.windowHandle()) {
        const QMargins m = native->frameMargins();
        if (!window.isVisible() || m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0) return {};
        return m;
    }
    const QRect frame = window.frameGeometry(), client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

QPoint FramePositionInside(QPoint wanted, QSize frame, const QRect& area) {
    const int x = std::max(area.left(), std::min(wanted.x(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(wanted.y(), area.bottom() + 1 - frame.height()));
    return {x, y};
}

int TitleClientWidth(const QString& caption) {
    // Window managers' usual themes set titles in the desktop's sans-serif
    // face, bold, at 8 points; the icon, the three buttons, the spacing
    // between them and the side borders take about nine lines' height of
    // that face beside it (113 pixels were measured for 13-pixel lines).
    const QFontMetrics title(QFont(QStringLiteral("Sans"), 8, QFont::Bold));
    return title.horizontalAdvance(caption) + 9 * title.height();
}

void WidenToItsTitle(Form& form) {
    const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    const int bar = form.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &form);
    const int frame = form.frameGeometry().width() - form.width();
    const int needed = title.horizontalAdvance(form.Caption()) + 4 * bar - frame;
    if (form.width() < needed) form.SetClientSize(form.ClientWidth() + needed - form.width(), form.ClientHeight());
}

void PlaceFrameOnScreen(QWidget& window, QPoint wanted, const QWidget& reference, FrameCorner corner) {
    QPointer<const QWidget> ref(&reference);
    PlaceNowAndWhenFramed(window, [&window, wanted, ref, corner] {
        if (ref) MoveFrameOnScreen(window, wanted, *ref, corner);
    });
}

void PlaceFrameAcrossTopOf(Form& window, const QWidget& below) {
    QPointer<const QWidget> under(&below);
    const auto place = [&window, under]() -> bool {
        const QScreen* screen = under ? under->screen() : nullptr;
        if (!screen) return true;
        const QRect area = screen->availableGeometry();
        // The part of its frame that is on the screen: a window manager
        // puts the borders of a maximised window beyond the screen's edges.
        const QRect frame = under->geometry().marginsAdded(FrameMargins(*under)) & area;
        const QMargins own = FrameMargins(window);
        const QRect bar = window.geometry().marginsAdded(own);
        const QPoint top(frame.left(), under->geometry().top());
        const QPoint wanted = FramePositionInside(top, QSize(frame.width(), bar.height()), area);
        if (!own.isNull() && bar.width() == frame.width() && bar.topLeft() == wanted) return true;
        SetFrameWidth(window, frame.width(), *under);
        MoveFrameOnScreen(window, wanted, *under, FrameCorner::TopLeft);
        return false;
    };
    PlaceNowAndWhenFramed(window, [place] { place(); }, &below);
    if (!window.findChild<FrameFollow*>(QStringLiteral("FrameFollow"), Qt::FindDirectChildrenOnly))
        new FrameFollow(window, below, place);
}

}  // namespace kv
