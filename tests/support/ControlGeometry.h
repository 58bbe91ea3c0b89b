// What keeps a shown control from the user, as the windows' layout tests
// check it: a part outside its parent, a later (so higher) shown sibling
// over it, a part off the screen, or a caption that needs more room than the
// control has.
#pragma once
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStringList>
#include <QWidget>

namespace kv::test {

inline QString Box(const QWidget& w) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(w.x()).arg(w.y()).arg(w.width()).arg(w.height());
}

inline QStringList HiddenParts(const QWidget& control) {
    QStringList found;
    const QString name = control.objectName().isEmpty() ? QString::fromLatin1(control.metaObject()->className())
                                                         : control.objectName();
    if (!control.isVisible()) return {name + QStringLiteral(" is not shown")};
    const QWidget* parent = control.parentWidget();
    if (parent && !parent->rect().contains(control.geometry()))
        found << name + QStringLiteral(" runs out of ") + parent->objectName() + u' ' + Box(control);
    if (parent) {
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(&control)) + 1; i < siblings.size(); ++i) {
            const auto* later = qobject_cast<const QWidget*>(siblings[i]);
            if (later && later->isVisible() && !later->isWindow() && later->geometry().intersects(control.geometry()))
                found << name + QStringLiteral(" lies under ") + later->objectName() + u' ' + Box(control) +
                             QStringLiteral(" under ") + Box(*later);
        }
    }
    // The windows are made for screens from 1024 x 768 on: a smaller test
    // screen (the offscreen default) is not held against them.
    const QRect onScreen(control.mapToGlobal(QPoint(0, 0)), control.size());
    const QScreen* screen = control.screen();
    const bool checkScreen = screen && screen->size().width() >= 1024 && screen->size().height() >= 768;
    if (checkScreen && !screen->availableGeometry().contains(onScreen))
        found << name + QStringLiteral(" runs off the screen ") +
                     QStringLiteral("(%1,%2 %3x%4)").arg(onScreen.x()).arg(onScreen.y()).arg(onScreen.width()).arg(onScreen.height());
    const bool tooNarrow = [&] {
        if (qobject_cast<const QLabel*>(&control) || qobject_cast<const QCheckBox*>(&control) ||
            qobject_cast<const QRadioButton*>(&control))
            return control.sizeHint().width() > control.width();
        // A push button's hint holds a least width of its style: its caption alone counts.
        if (const auto* button = qobject_cast<const QPushButton*>(&control))
            return button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&')) + 6 > button->width();
        return false;
    }();
    if (tooNarrow) found << name + QStringLiteral(" is too narrow for its caption");
    return found;
}

}  // namespace kv::test
