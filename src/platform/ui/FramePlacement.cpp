#include "platform/ui/FramePlacement.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <optional>

#include "platform/ui/Form.h"
#include "platform/ui/WindowFrames.h"

namespace kv {

namespace {

// What a rule places a window by: the window and the window it is placed
// against as the screen shows them, the widths of the window's own frame
// (or their stand-in while it has none yet), its size and the work area.
struct PlaceInput {
    ScreenFrame own;
    ScreenFrame leader;
    QMargins extents;
    QSize size;   // the window's client size as the program set it
    QRect area;
};

// Where a rule wants the window: the place of its client area, and its size
// where the rule sets the size too.
struct PlaceWanted {
    QPoint client;
    std::optional<QSize> size;
    bool operator==(const PlaceWanted&) const = default;
};

using PlaceRule = std::function<PlaceWanted(const PlaceInput&)>;

// The frame widths the window manager gave the last framed window of each
// kind (normal, dialog, tool window): a window of that kind gets the same.
QMargins& LastExtentsOfKind(const QWidget& window) {
    static QMargins normal, dialog, tool;
    switch (window.windowType()) {
    case Qt::Dialog: return dialog;
    case Qt::Tool: return tool;
    default: return normal;
    }
}

// Where the window a rule places another against stands: on the screen as
// the display server has it, or, shown but not mapped yet, where the
// toolkit put it in the frame the window manager said it will give it.
// False while it is not on the screen (hidden, minimised) or its frame is
// not known yet.
bool LeaderFrame(const QWidget& leader, ScreenFrame& frame) {
    frame = ServerFrame(leader);
    if (frame.mapped) return true;
    if (!leader.isVisible() || leader.isMinimized() || !frame.framed) return false;
    frame.client = leader.geometry();
    return true;
}

// When a window is placed: on an event that moves its place, as it is shown
// (before the window manager maps it), or on the window manager's answer to
// the last place asked for.
enum class Moment { Event, Shown, Answer };

// Applies a window's rule whenever the window manager or the program
// changes what the rule places it by. The window's place is compared with
// where the display server has it; a place asked for is asked once more
// when the window manager's answer finds the window elsewhere (it carried
// out an older request after it), and no new place is asked for until the
// window manager has answered the one before.
class FramePlacer : public QObject {
public:
    static FramePlacer* Find(QWidget& window) {
        return window.findChild<FramePlacer*>(QStringLiteral("FramePlacer"), Qt::FindDirectChildrenOnly);
    }
    static FramePlacer& Of(QWidget& window) {
        if (FramePlacer* placer = Find(window)) return *placer;
        return *new FramePlacer(window);
    }

    void Follow(PlaceRule rule, const QWidget* leader) {
        rule_ = std::move(rule);
        if (leader != leader_) {
            leader_ = leader;
            if (leader) WatchFrame(*leader, *this, [this] { Place(Moment::Event); });
        }
        Place(Moment::Event);
    }

    // The window is being shown: the window manager tells which frame it
    // will give it (and the window it is placed against, where that is not
    // mapped yet and its frame not known), and the window takes its place
    // before the window manager maps it.
    void Shown(bool ask) {
        if (!rule_) return;
        if (ask) {
            std::vector<QWidget*> estimate{&window_};
            if (leader_ && leader_->isVisible() && !leader_->isMinimized()) {
                const ScreenFrame leader = ServerFrame(*leader_);
                if (!leader.mapped && !leader.framed) estimate.push_back(const_cast<QWidget*>(leader_.data()));
            }
            AwaitFrameEstimates(estimate);
        }
        Place(Moment::Shown);
        mapPending_ = true;
    }

private:
    explicit FramePlacer(QWidget& window) : QObject(&window), window_(window) {
        setObjectName(QStringLiteral("FramePlacer"));
        WatchFrame(window, *this, [this] { Place(Moment::Event); });
        if (QScreen* screen = window.screen())
            connect(screen, &QScreen::availableGeometryChanged, this, [this] { Place(Moment::Event); });
    }

    void Place(Moment moment) {
        if (!rule_) return;
        // A window the user has maximised or minimised has the place the
        // window manager gives it.
        if (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
        PlaceInput in;
        in.own = ServerFrame(window_);
        // A shown window off the screen (minimised, or being mapped) keeps
        // its place until it is on the screen; one being shown takes its
        // place before the window manager maps it.
        if (moment != Moment::Shown && window_.isVisible() && !in.own.mapped) return;
        if (leader_ && !LeaderFrame(*leader_, in.leader)) return;   // placed against a window not on the screen
        QMargins& lastOfKind = LastExtentsOfKind(window_);
        if (in.own.framed) {
            lastOfKind = in.own.extents;
            in.extents = in.own.extents;
        } else if (!lastOfKind.isNull()) {
            in.extents = lastOfKind;
        } else if (in.leader.framed) {
            in.extents = in.leader.extents;
        }
        in.size = window_.size();
        const QScreen* screen = leader_ ? leader_->screen() : window_.screen();
        if (!screen) return;
        in.area = screen->availableGeometry();
        const PlaceWanted wanted = rule_(in);
        if (wanted.size && wanted.size->isEmpty()) return;   // no room: the toolkit would hide the window
        const QRect target(wanted.client, wanted.size.value_or(in.size));
        // The window manager's answer to the place asked last places the
        // window again; a window being shown is placed before it is mapped
        // whatever was asked before.
        if (answerDue_ && moment != Moment::Shown) return;
        // The window manager's mapping of a window being shown answers the
        // show as its answer to a request does.
        const bool answered = moment == Moment::Answer || (mapPending_ && in.own.mapped);
        if (in.own.mapped) mapPending_ = false;
        // Where the window stands: on the display server once it has a native
        // window there, else where the toolkit holds it.
        const QRect standing = window_.internalWinId() ? in.own.client : window_.geometry();
        if (standing == target && window_.geometry() == target) {
            asked_ = target;
            askedAgain_ = false;
            return;
        }
        if (asked_ == target && !answered) return;   // moved since by the user or the program
        if (asked_ == target) {
            // The window manager carried out an older request after this
            // one, or put the window elsewhere as it mapped it: asked once
            // more; a window manager that keeps the window elsewhere has it
            // there.
            if (askedAgain_) return;
            askedAgain_ = true;
        } else {
            askedAgain_ = false;
        }
        Ask(target);
    }

    void Ask(const QRect& target) {
        asked_ = target;
        const int request = ++requests_;
        // The toolkit asks the server for nothing when its own record of
        // the window's geometry holds the place already, whatever the
        // window manager did since: the request then goes to the server
        // directly.
        const QWindow* handle = window_.windowHandle();
        const bool held = window_.geometry() == target || (handle && handle->geometry() == target);
        if (auto* form = dynamic_cast<Form*>(&window_)) form->SetWindowGeometry(target);
        else window_.setGeometry(target);
        if (!window_.internalWinId()) return;   // the native window is made with the geometry
        if (held) ConfigureOnServer(window_, target);
        answerDue_ = AfterWindowManagerAnswers(*this, [this, request] {
            if (request != requests_) return;   // a later request's answer follows
            answerDue_ = false;
            Place(Moment::Answer);
        });
    }

    QWidget& window_;
    QPointer<const QWidget> leader_;
    PlaceRule rule_;
    std::optional<QRect> asked_;   // the client geometry asked for last
    bool askedAgain_ = false;      // asked for once more after an answer found the window elsewhere
    bool answerDue_ = false;       // the window manager has not answered the last request yet
    bool mapPending_ = false;      // shown, not mapped by the window manager yet
    int requests_ = 0;             // the requests sent to the server so far
};

}  // namespace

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
    FramePlacer::Of(window).Follow(
        [wanted, corner](const PlaceInput& in) {
            const QSize frame = in.size.grownBy(in.extents);
            QPoint asked = wanted;
            if (corner == FrameCorner::BottomLeft) asked.ry() -= frame.height();
            const QPoint topLeft = FramePositionInside(asked, frame, in.area);
            return PlaceWanted{topLeft + QPoint(in.extents.left(), in.extents.top()), std::nullopt};
        },
        &reference == &window ? nullptr : &reference);
}

void PlaceFrameAtRowOf(QWidget& window, QPoint point, const QWidget& leader, FrameCorner corner) {
    FramePlacer::Of(window).Follow(
        [point, corner](const PlaceInput& in) {
            const QSize frame = in.size.grownBy(in.extents);
            QPoint asked(in.leader.Frame().left() + point.x(), in.leader.client.top() + point.y());
            if (corner == FrameCorner::BottomLeft) asked.ry() -= frame.height();
            const QPoint topLeft = FramePositionInside(asked, frame, in.area);
            return PlaceWanted{topLeft + QPoint(in.extents.left(), in.extents.top()), std::nullopt};
        },
        &leader);
}

void PlaceFrameAcrossTopOf(Form& window, const QWidget& below) {
    FramePlacer::Of(window).Follow(
        [](const PlaceInput& in) {
            // The part of the other window's frame that is on the screen.
            const QRect under = in.leader.Frame() & in.area;
            const QSize frame(under.width(), in.size.height() + in.extents.top() + in.extents.bottom());
            const QPoint topLeft = FramePositionInside(QPoint(under.left(), in.leader.client.top()), frame, in.area);
            return PlaceWanted{topLeft + QPoint(in.extents.left(), in.extents.top()),
                               QSize(frame.width() - in.extents.left() - in.extents.right(), in.size.height())};
        },
        &below);
}

void PlaceAsShown(QWidget& window) {
    if (FramePlacer* placer = FramePlacer::Find(window)) placer->Shown(true);
}

void PlaceAgainAsShown(QWidget& window) {
    if (FramePlacer* placer = FramePlacer::Find(window)) placer->Shown(false);
}

QRect MaximisedClientArea(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) return {};
    AwaitFrameEstimates({&window}, true);
    const ScreenFrame frame = ServerFrame(window);
    return screen->availableGeometry().marginsRemoved(frame.framed ? frame.extents : QMargins());
}

void FillWorkAreaWithFrame(Form& window) {
    FramePlacer::Of(window).Follow(
        [](const PlaceInput& in) {
            const QRect client = in.area.marginsRemoved(in.extents);
            return PlaceWanted{client.topLeft(), client.size()};
        },
        nullptr);
}

}  // namespace kv
