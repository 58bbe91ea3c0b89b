#include "app/LayoutCheck.h"
#include "platform/ui/FramePlacement.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QPainter>
#include <QProgressBar>
#include <QRegion>
#include <QScrollBar>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <map>

#include "platform/ui/Buttons.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Form.h"
#include "platform/ui/MoreControls.h"
#include "platform/ui/TextControls.h"

namespace kv::test {

namespace {

QString Str(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A caption as a button or box shows it: "&" marks the access key.
QString ShownText(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

bool IsRadioItem(const QWidget* w) {
    return qobject_cast<const QRadioButton*>(w) && qobject_cast<const RadioGroup*>(w->parentWidget());
}

// The widgets the check looks at: every named control of the window (the
// toolkit's own parts are named "qt_..." or not at all) and the buttons a
// radio group makes for its items.
bool IsControl(const QWidget* w) {
    if (IsRadioItem(w)) return true;
    if (w->isWindow()) return false;
    // A disabled paint box without a paint handler shows nothing and takes
    // no clicks: it only lends its size to code that draws elsewhere.
    if (const auto* box = qobject_cast<const PaintBox*>(w); box && !box->isEnabled() && !box->OnPaint) return false;
    const QString name = w->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) return false;
    const QWidget* parent = w->parentWidget();
    return QByteArray(w->metaObject()->className()).startsWith("kv::") || !parent || parent->isWindow() ||
           QByteArray(parent->metaObject()->className()).startsWith("kv::");
}

QString ControlName(const QWidget* w) {
    if (IsRadioItem(w)) {
        auto* group = static_cast<RadioGroup*>(w->parentWidget());
        for (int i = 0; i < group->Items().Count(); ++i)
            if (group->Buttons(i) == w) return group->objectName() + QStringLiteral("[%1]").arg(i);
    }
    return w->objectName();
}

QRect InWindow(const QWidget* w, const QWidget& window) { return QRect(w->mapTo(&window, QPoint(0, 0)), w->size()); }

QStyleOptionGroupBox GroupBoxOption(const QWidget* box, const QString& caption) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = caption;
    option.textAlignment = Qt::AlignLeft;
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame;
    if (!caption.isEmpty()) option.subControls |= QStyle::SC_GroupBoxLabel;
    return option;
}

// The caption of a group box or radio group, where the style draws it.
QRect GroupCaptionRect(const QWidget* box) {
    QString caption;
    if (const auto* g = qobject_cast<const GroupBox*>(box)) caption = g->Caption();
    else if (const auto* r = qobject_cast<const QGroupBox*>(box)) caption = r->title();
    if (caption.isEmpty()) return {};
    const QStyleOptionGroupBox option = GroupBoxOption(box, caption);
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const QSize text = box->fontMetrics().size(Qt::TextShowMnemonic, caption);
    return QRect(label.left(), label.top() + (label.height() - text.height()) / 2, text.width(), text.height());
}

// The rectangle a panel's caption takes, inside its bevels.
QRect PanelCaptionRect(const Panel* panel) {
    if (panel->Caption().isEmpty()) return {};
    int inset = 0;
    for (BevelCut cut : {panel->BevelOuter(), panel->BevelInner()})
        if (cut != BevelCut::None) inset += panel->BevelWidth();
    const QRect inner = panel->rect().adjusted(inset, inset, -inset, -inset);
    return panel->fontMetrics().boundingRect(inner, Qt::AlignCenter | Qt::TextSingleLine, panel->Caption());
}

// The room a check box or radio button takes for its indicator and text.
QSize IndicatorAndText(const QAbstractButton* box) {
    const bool radio = qobject_cast<const QRadioButton*>(box) != nullptr;
    const QStyle* style = box->style();
    const int indicator =
        style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, box);
    const int indicatorHeight =
        style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, nullptr, box);
    if (box->text().isEmpty()) return {indicator, indicatorHeight};
    const int spacing =
        style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
    const QSize text = box->fontMetrics().size(Qt::TextShowMnemonic, box->text());
    return {indicator + spacing + text.width(), std::max(indicatorHeight, text.height())};
}

// Widgets that fill their whole rectangle.
bool Opaque(const QWidget* w) {
    return w->autoFillBackground() || qobject_cast<const Surface*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QPushButton*>(w) ||
           qobject_cast<const QScrollBar*>(w) || qobject_cast<const QProgressBar*>(w);
}

QImage Solid(const QRect& r, const QSize& size) {
    QImage mask(size, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter(&mask).fillRect(r, Qt::black);
    return mask;
}

// The pixels the widget draws itself, without its children, as the alpha of
// an image of its size.
QImage OwnPixels(QWidget* w) {
    if (Opaque(w)) return Solid(w->rect(), w->size());
    QImage mask(w->size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    if (qobject_cast<const PaintBox*>(w)) return mask;   // it draws on its parent, below every sibling
    w->render(&mask, QPoint(), QRegion(), QWidget::RenderFlags());
    return mask;
}

// The pixels the widget and its children draw.
QImage Pixels(QWidget* w) {
    QImage mask = OwnPixels(w);
    if (Opaque(w) && !qobject_cast<const QAbstractScrollArea*>(w)) return mask;
    QPainter painter(&mask);
    for (QObject* o : w->children()) {
        auto* child = qobject_cast<QWidget*>(o);
        if (!child || child->isWindow() || child->isHidden()) continue;
        painter.drawImage(child->pos(), Pixels(child));
    }
    return mask;
}

// The pixels of the widget itself that differ from its background, within
// `part` of it: its text, indicator or caption.
QImage Ink(QWidget* w, const QRect& part) {
    QImage mask(w->size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    if (part.isEmpty()) return mask;
    w->render(&mask, QPoint(), QRegion(), QWidget::RenderFlags());
    QRgb background = 0;
    bool filled = w->autoFillBackground();
    if (const auto* surface = qobject_cast<const Surface*>(w)) {
        background = ToQColor(surface->FillColor()).rgb();
        filled = true;
    } else if (filled) {
        background = w->palette().color(w->backgroundRole()).rgb();
    }
    for (int y = 0; y < mask.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            const bool ink = qAlpha(row[x]) != 0 && (!filled || (row[x] | 0xff000000u) != (background | 0xff000000u));
            if (!ink || !part.contains(x, y)) row[x] = 0;
        }
    }
    return mask;
}

// What a control shows of its own, the part that must not lie under another
// control, as the alpha of an image of its size: the text and indicator of
// labels and boxes, the glyph of a speed button, the caption of a container, the tabs of a page control,
// the inside of the frame of any other control. Pictures and paint boxes are
// backgrounds on which others are placed on purpose.
QImage OwnContent(QWidget* w) {
    if (qobject_cast<const Label*>(w) || qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w) ||
        qobject_cast<const QToolButton*>(w))
        return Ink(w, w->rect());
    if (qobject_cast<const PaintBox*>(w) || qobject_cast<const Image*>(w) || qobject_cast<const Bevel*>(w) ||
        qobject_cast<const Shape*>(w) || qobject_cast<const TabSheet*>(w))
        return {};
    if (const auto* panel = qobject_cast<const Panel*>(w)) return Ink(w, PanelCaptionRect(panel));
    if (qobject_cast<const GroupBox*>(w) || qobject_cast<const QGroupBox*>(w)) return Ink(w, GroupCaptionRect(w));
    if (const auto* pages = qobject_cast<const QTabWidget*>(w)) {
        const QRect tabs = pages->tabBar()->geometry();
        return Solid(tabs.adjusted(2, 2, -2, -2), w->size());
    }
    if (qobject_cast<const Surface*>(w)) return {};
    const int frame = w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
    return Solid(w->rect().adjusted(frame, frame, -frame, -frame), w->size());
}

// A pixel of a glyph or line, not of the faint rim that smooths its edges.
bool Solid(QRgb pixel) { return qAlpha(pixel) >= 128; }

// The pixels of `a` solidly set that `b` paints over, `a` and `b` placed at
// their offsets: how many, and the rectangle around them.
std::pair<int, QRect> Overlap(const QImage& a, QPoint atA, const QImage& b, QPoint atB) {
    const QRect both = QRect(atA, a.size()) & QRect(atB, b.size());
    int count = 0;
    QRect box;
    for (int y = both.top(); y <= both.bottom(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y - atA.y()));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y - atB.y()));
        for (int x = both.left(); x <= both.right(); ++x) {
            if (!Solid(rowA[x - atA.x()]) || qAlpha(rowB[x - atB.x()]) == 0) continue;
            ++count;
            box |= QRect(x, y, 1, 1);
        }
    }
    return {count, box};
}

bool Shown(const QWidget* w, const QWidget& window) { return w->isVisibleTo(&window) && w->window() == &window; }

// The parent whose rectangle a control must lie in: its nearest control
// above it, or the form's client area.
QWidget* Holder(const QWidget* w, const QWidget& window) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (p == &window) return p;
        if (IsControl(p) || p->parentWidget() == &window) return p;
    }
    return nullptr;
}

class Checker {
public:
    explicit Checker(QWidget& window) : window_(window), name_(window.objectName()) {}

    std::vector<LayoutFinding> Run() {
        CheckScreen();
        for (QWidget* w : window_.findChildren<QWidget*>()) {
            if (!IsControl(w) || !Shown(w, window_)) continue;
            CheckInside(w);
            CheckInGroup(w);
            CheckCovered(w);
            CheckText(w);
        }
        CheckTitle();
        return std::move(found_);
    }

private:
    void Add(const QWidget* w, const char* kind, const QString& detail) {
        found_.push_back({name_, w ? ControlName(w) : QString(), QString::fromLatin1(kind), detail});
    }

    void CheckScreen() {
        const QScreen* screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
        if (!screen) return;
        const QRect area = screen->availableGeometry();
        const QRect frame = window_.frameGeometry();
        if (!area.contains(frame))
            Add(nullptr, "off screen", QStringLiteral("window %1 on screen %2").arg(Str(frame), Str(area)));
    }

    void CheckInside(const QWidget* w) {
        QWidget* holder = Holder(w, window_);
        if (!holder) return;
        const QRect r(w->mapTo(holder, QPoint(0, 0)), w->size());
        if (!holder->rect().contains(r))
            Add(w, "outside",
                QStringLiteral("%1 in %2 %3").arg(Str(r), ControlName(holder), Str(holder->rect())));
    }

    // A control laid on a group box that is drawn before it, beside it on the
    // same parent, belongs to that group where it starts inside the box's
    // frame: it must end inside the frame as well.
    void CheckInGroup(const QWidget* w) {
        const QWidget* parent = w->parentWidget();
        if (!parent) return;
        const QRect r = w->geometry();
        const QObjectList& siblings = parent->children();
        const qsizetype own = siblings.indexOf(const_cast<QWidget*>(w));
        for (qsizetype i = 0; i < own; ++i) {
            const auto* box = qobject_cast<const QWidget*>(siblings[i]);
            if (!box || !(qobject_cast<const GroupBox*>(box) || qobject_cast<const QGroupBox*>(box))) continue;
            if (!IsControl(box) || !Shown(box, window_)) continue;
            const QRect frame = box->geometry();
            if (!frame.contains(r.topLeft()) || frame.contains(r)) continue;
            Add(w, "outside", QStringLiteral("%1 runs past group box %2 %3").arg(Str(r), ControlName(box), Str(frame)));
        }
    }

    // A control whose own content lies under a control drawn after it: a
    // later sibling of it or of one of its parents, or (for a caption) one of
    // its own children.
    void CheckCovered(QWidget* w) {
        const QImage own = OwnContent(w);
        if (own.isNull()) return;
        const QPoint at = w->mapTo(&window_, QPoint(0, 0));
        auto check = [&](QWidget* over) {
            if (!IsControl(over) || !Shown(over, window_)) return;
            const QPoint overAt = over->mapTo(&window_, QPoint(0, 0));
            if (!QRect(at, w->size()).intersects(QRect(overAt, over->size()))) return;
            auto cached = pixels_.find(over);
            if (cached == pixels_.end()) cached = pixels_.emplace(over, Pixels(over)).first;
            const auto [count, box] = Overlap(own, at, cached->second, overAt);
            if (count < kCoveredPixels) return;
            Add(w, "covered", QStringLiteral("%1 under %2 %3: %4 pixels in %5")
                                  .arg(Str(InWindow(w, window_)), ControlName(over), Str(InWindow(over, window_)))
                                  .arg(count)
                                  .arg(Str(box)));
        };
        if (!qobject_cast<const QLabel*>(w) && !qobject_cast<const QAbstractButton*>(w)) {
            for (QObject* o : w->children())
                if (auto* child = qobject_cast<QWidget*>(o); child && !child->isWindow()) check(child);
        }
        for (QWidget* level = w; level && level != &window_; level = level->parentWidget()) {
            QWidget* parent = level->parentWidget();
            if (!parent) break;
            const QObjectList& siblings = parent->children();
            for (qsizetype i = siblings.indexOf(level) + 1; i < siblings.size(); ++i) {
                auto* over = qobject_cast<QWidget*>(siblings[i]);
                if (over && !over->isWindow()) check(over);
            }
        }
    }

    // Text drawn in `room` with `alignment` whose ink runs out of `room`:
    // the text is drawn unclipped, as the control places it, and a glyph
    // part outside the room is cut (the faint rim of a glyph is not).
    void CutText(const QWidget* w, const QString& text, const QRect& room, Qt::Alignment alignment,
                 const QFontMetrics& metrics) {
        const QStringList lines = text.split(u'\n');
        const int height = metrics.lineSpacing() * (static_cast<int>(lines.size()) - 1) + metrics.height();
        int top = room.top();
        if (alignment & Qt::AlignVCenter) top += (room.height() - height) / 2;
        else if (alignment & Qt::AlignBottom) top = room.bottom() + 1 - height;
        std::vector<std::pair<QPoint, QString>> placed;
        QRect area = room;
        for (const QString& line : lines) {
            const int advance = metrics.horizontalAdvance(line);
            int left = room.left();
            if (alignment & Qt::AlignHCenter) left += (room.width() - advance) / 2;
            else if (alignment & Qt::AlignRight) left = room.right() + 1 - advance;
            placed.emplace_back(QPoint(left, top + metrics.ascent()), line);
            area |= QRect(left, top, advance, metrics.height()).adjusted(-8, -8, 8, 8);
            top += metrics.lineSpacing();
        }
        QImage ink(area.size(), QImage::Format_ARGB32_Premultiplied);
        ink.fill(Qt::transparent);
        QPainter painter(&ink);
        painter.setFont(w->font());
        painter.translate(-area.topLeft());
        for (const auto& [origin, line] : placed) painter.drawText(origin, line);
        painter.end();
        QRect lost;
        int count = 0;
        for (int y = 0; y < ink.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
            for (int x = 0; x < ink.width(); ++x) {
                const QPoint at = QPoint(x, y) + area.topLeft();
                if (!Solid(row[x]) || room.contains(at)) continue;
                lost |= QRect(at, QSize(1, 1));
                ++count;
            }
        }
        if (count < kLostPixels) return;
        Add(w, "cut", QStringLiteral("\"%1\" runs out of %2 at %3").arg(text, Str(room), Str(lost)));
    }

    // Text whose ink needs more room than its control gives it.
    void CheckText(const QWidget* w) {
        const QFontMetrics metrics = w->fontMetrics();
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->text().isEmpty()) return;
            if (label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height())
                    Add(w, "cut", QStringLiteral("wrapped \"%1\" needs height %2, has %3")
                                      .arg(label->text())
                                      .arg(label->heightForWidth(label->width()))
                                      .arg(label->height()));
                return;
            }
            CutText(w, label->text(), label->contentsRect(), label->alignment(), metrics);
            return;
        }
        const int frame = w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
        const QRect inner = w->rect().adjusted(frame, frame, -frame, -frame);
        if (qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w)) {
            const auto* button = static_cast<const QAbstractButton*>(w);
            if (button->text().isEmpty()) return;
            if (qobject_cast<const QToolButton*>(w) && !button->icon().isNull()) return;   // a glyph
            QRect room = inner;
            // a glyph stands left of the text, both centred together
            if (!button->icon().isNull()) room.setLeft(room.left() + button->iconSize().width() + 4);
            CutText(w, ShownText(button->text()), room, Qt::AlignCenter, metrics);
            return;
        }
        if (const auto* box = qobject_cast<const QAbstractButton*>(w)) {   // check boxes, radio buttons
            if (box->text().isEmpty()) return;
            const QSize indicator = IndicatorAndText(box);
            const int textWidth = metrics.size(Qt::TextShowMnemonic, box->text()).width();
            const QRect room(indicator.width() - textWidth, 0, box->width() - (indicator.width() - textWidth),
                             box->height());
            CutText(w, ShownText(box->text()), room, Qt::AlignLeft | Qt::AlignVCenter, metrics);
            return;
        }
        if (qobject_cast<const QGroupBox*>(w) || qobject_cast<const GroupBox*>(w)) {
            const QRect caption = GroupCaptionRect(w);
            if (!caption.isValid()) return;
            QString text;
            if (const auto* g = qobject_cast<const GroupBox*>(w)) text = g->Caption();
            else text = static_cast<const QGroupBox*>(w)->title();
            CutText(w, ShownText(text), QRect(caption.left(), caption.top(), w->width() - caption.left(), caption.height()),
                    Qt::AlignLeft | Qt::AlignVCenter, metrics);
            return;
        }
        if (const auto* panel = qobject_cast<const Panel*>(w)) {
            if (panel->Caption().isEmpty()) return;
            int inset = 0;
            for (BevelCut cut : {panel->BevelOuter(), panel->BevelInner()})
                if (cut != BevelCut::None) inset += panel->BevelWidth();
            CutText(w, panel->Caption(), panel->rect().adjusted(inset, inset, -inset, -inset), Qt::AlignCenter, metrics);
            return;
        }
        if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            option.subControls = QStyle::SC_All;
            const QRect field =
                combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            // every item is shown in the field once it is chosen
            for (int i = 0; i < combo->count(); ++i)
                CutText(w, combo->itemText(i), field, Qt::AlignLeft | Qt::AlignVCenter, metrics);
            return;
        }
        if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
            // the line of text is centred in the frame and clipped there
            CutText(w, edit->text().isEmpty() || !edit->isReadOnly() ? QStringLiteral("Xg") : edit->text(), inner,
                    Qt::AlignLeft | Qt::AlignVCenter, metrics);
            return;
        }
    }

    // The window manager, not the program, draws a window's title bar: the
    // caption in the desktop's sans-serif face, bold, between the window's
    // icon and its caption buttons (minimise, maximise, close); window
    // managers show all of them whatever the window asks for. The room they
    // take is the one measured under a window manager (TitleClientWidth).
    void CheckTitle() {
        const QString caption = window_.windowTitle();
        if (caption.isEmpty()) return;
        const int needs = TitleClientWidth(caption);
        if (needs > window_.width())
            Add(nullptr, "title cut",
                QStringLiteral("\"%1\" needs %2, has %3").arg(caption).arg(needs).arg(window_.width()));
    }

    // A single pixel of a glyph lost to a clip or a neighbour's frame leaves
    // the glyph readable; two take a stroke's end ("r" reads as "ı").
    static constexpr int kCoveredPixels = 2;
    static constexpr int kLostPixels = 2;
    QWidget& window_;
    QString name_;
    std::map<const QWidget*, QImage> pixels_;
    std::vector<LayoutFinding> found_;
};

}  // namespace

std::vector<LayoutFinding> CheckLayout(QWidget& window) { return Checker(window).Run(); }

}  // namespace kv::test
