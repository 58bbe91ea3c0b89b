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

// Applies a window's rule whenever the window manager or the program
// changes what the rule places it by.
class FramePlacer : public QObject {
public:
    static FramePlacer& Of(QWidget& window) {
        if (auto* placer = window.findChild<FramePlacer*>(QStringLiteral("FramePlacer"), Qt::FindDirectChildrenOnly))
            return *placer;
        return *new FramePlacer(window);
    }

    void Follow(PlaceRule rule, const QWidget* leader) {
        rule_ = std::move(rule);
        if (leader != leader_) {
            leader_ = leader;
            if (leader) WatchFrame(*leader, *this, [this] { Place(); });
        }
        Place();
    }

private:
    explicit FramePlacer(QWidget& window) : QObject(&window), window_(window) {
        setObjectName(QStringLiteral("FramePlacer"));
        WatchFrame(window, *this, [this] { Place(); });
        if (QScreen* screen = window.screen())
            connect(screen, &QScreen::availableGeometryChanged, this, [this] { Place(); });
    }

    void Place() {
        if (!rule_) return;
        // A window the user has maximised or minimised has the place the
        // window manager gives it.
        if (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
        PlaceInput in;
        in.own = ServerFrame(window_);
        // A shown window off the screen (minimised, or not mapped yet) keeps
        // its place until it is on the screen again; one not shown yet is
        // placed before the window manager maps it.
        if (window_.isVisible() && !in.own.mapped) return;
        if (leader_) {
            in.leader = ServerFrame(*leader_);
            if (!in.leader.mapped) return;   // placed against a window that is not on the screen
        }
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
        if (asked_ && *asked_ == wanted) return;
        asked_ = wanted;
        const QRect geometry(wanted.client, wanted.size.value_or(in.size));
        if (auto* form = dynamic_cast<Form*>(&window_)) form->SetWindowGeometry(geometry);
        else window_.setGeometry(geometry);
    }

    QWidget& window_;
    QPointer<const QWidget> leader_;
    PlaceRule rule_;
    std::optional<PlaceWanted> asked_;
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

void FillWorkAreaWithFrame(Form& window) {
    FramePlacer::Of(window).Follow(
        [](const PlaceInput& in) {
            const QRect client = in.area.marginsRemoved(in.extents);
            return PlaceWanted{client.topLeft(), client.size()};
        },
        nullptr);
}

}  // namespace kv
