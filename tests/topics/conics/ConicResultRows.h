// What a user sees of one result row of a conic-section window: its caption
// and its value shown whole inside the frame of their group box, the value
// to the right of the caption on the same line, the group inside the window
// and the window on the screen.
#pragma once
#include <gtest/gtest.h>

#include <QScreen>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTest>

#include "platform/ui/Containers.h"
#include "platform/ui/MoreControls.h"
#include "platform/ui/TextControls.h"

namespace kv::test {

// The rectangle of `w` in the coordinates of `ancestor`.
inline QRect RectIn(const QWidget& w, const QWidget& ancestor) {
    return QRect(w.mapTo(&ancestor, QPoint(0, 0)), w.size());
}

// The inside of a group box's frame, below its title, as the style draws it.
inline QRect InsideOf(const GroupBox& box) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.Caption();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, &box);
}

inline std::string Describe(const QRect& r) {
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

inline void ExpectWholeInItsBox(const Label& label) {
    const auto* box = qobject_cast<const GroupBox*>(label.parentWidget());
    ASSERT_NE(box, nullptr) << label.objectName().toStdString();
    const std::string name = label.objectName().toStdString() + " \"" + label.Caption().toStdString() + '"';
    EXPECT_TRUE(label.isVisibleTo(label.window())) << name;
    const QRect inside = InsideOf(*box);
    EXPECT_TRUE(inside.contains(label.geometry()))
        << name << ' ' << Describe(label.geometry()) << " outside " << Describe(inside);
    const QSize hint = label.sizeHint();
    EXPECT_LE(hint.width(), label.width()) << name;
    EXPECT_LE(hint.height(), label.height()) << name;
}

inline void ExpectResultRow(const Label& caption, const Label& value, QSize screen) {
    ExpectWholeInItsBox(caption);
    ExpectWholeInItsBox(value);
    EXPECT_EQ(caption.y(), value.y()) << caption.objectName().toStdString();
    EXPECT_LE(caption.geometry().right(), value.x()) << caption.objectName().toStdString();
    const QWidget& window = *caption.window();
    const QWidget& box = *caption.parentWidget();
    EXPECT_TRUE(window.rect().contains(RectIn(box, window)))
        << box.objectName().toStdString() << ' ' << Describe(RectIn(box, window));
    // The window fits a screen of the given size, and lies on the screen it is shown on.
    const QRect frame = window.frameGeometry();
    EXPECT_LE(frame.width(), screen.width()) << Describe(frame);
    EXPECT_LE(frame.height(), screen.height()) << Describe(frame);
    if (const QScreen* shownOn = window.screen()) {
        EXPECT_TRUE(shownOn->geometry().contains(frame)) << Describe(frame) << " on " << Describe(shownOn->geometry());
    }
}

// Chooses a page by a click on its tab, as the user does.
inline void ClickPage(PageControl& pages, TabSheet* page) {
    QTabBar* bar = pages.tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(pages.indexOf(page)).center());
}

}  // namespace kv::test
