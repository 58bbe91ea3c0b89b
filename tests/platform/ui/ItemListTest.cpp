// The item lists of list controls and the lines of memos.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QScrollBar>
#include <algorithm>

#include "platform/base/Error.h"
#include "platform/ui/Controls.h"

namespace kv {
namespace {

TEST(ItemList, ListOperationsBehaveAlikeOnEveryControl) {
    ListBox list;
    ComboBox combo;
    RadioGroup group;
    Memo memo;
    Strings* all[] = {&list.Items(), &combo.Items(), &group.Items(), &memo.Lines()};
    for (Strings* items : all) {
        SCOPED_TRACE(items == &memo.Lines() ? "memo" : "list");
        EXPECT_EQ(items->Count(), 0);
        EXPECT_EQ(items->Add(QStringLiteral("b")), 0);
        EXPECT_EQ(items->Add(QStringLiteral("d")), 1);
        items->Insert(0, QStringLiteral("a"));
        items->Insert(2, QStringLiteral("c"));
        items->Put(3, QStringLiteral("D"));
        EXPECT_EQ(items->ToStringList(), (QStringList{"a", "b", "c", "D"}));
        EXPECT_EQ(items->IndexOf(QStringLiteral("d")), 3);   // case is ignored
        EXPECT_EQ(items->IndexOf(QStringLiteral("x")), -1);
        items->Delete(0);
        items->Delete(2);
        EXPECT_EQ(items->Text(), QStringLiteral("b\r\nc\r\n"));
        EXPECT_THROW((*items)[2], Error);
        EXPECT_THROW(items->Insert(3, QStringLiteral("x")), Error);
        EXPECT_THROW(items->Delete(-1), Error);
        items->SetText(QStringLiteral("x\ry\r\nz\n"));
        EXPECT_EQ(items->ToStringList(), (QStringList{"x", "y", "z"}));
        items->Clear();
        EXPECT_EQ(items->Count(), 0);
    }
}

TEST(ItemList, MemoLinesFollowItsText) {
    Memo memo;
    memo.SetText(QStringLiteral("one\r\ntwo\r\n"));   // a final line break adds no line
    EXPECT_EQ(memo.Lines().Count(), 2);
    memo.Lines().Add(QStringLiteral("three"));
    EXPECT_EQ(memo.Text(), QStringLiteral("one\ntwo\nthree"));
    memo.Lines().Delete(2);
    memo.Lines().Delete(0);
    EXPECT_EQ(memo.Text(), QStringLiteral("two"));
}

// The first column of the last dark run of columns in the row's band: where
// the last word of the line starts.
int LastWordStart(const QImage& image, const QRect& row) {
    auto dark = [&](int x) {
        for (int y = row.top(); y <= row.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < 128) return true;
        }
        return false;
    };
    int x = row.right();
    while (x > row.left() && !dark(x)) --x;
    while (x > row.left() && dark(x - 1)) --x;
    return x;
}

TEST(ItemList, TextAfterATabStartsAtTheListsTabStop) {
    ListBox list;
    list.resize(600, 80);
    list.Items().Add(QStringLiteral("a\tW"));
    list.Items().Add(QStringLiteral("abcdefgh:\tW"));
    list.SetTabWidth(180);
    list.show();
    list.doItemsLayout();
    const qreal stop = list.TabStopPixels();
    ASSERT_GT(stop, 150.0);   // well beyond the default stops of 80 pixels
    ASSERT_LT(stop, 560.0);
    const QImage image = list.viewport()->grab().toImage();
    const int first = LastWordStart(image, list.visualItemRect(list.item(0)));
    const int second = LastWordStart(image, list.visualItemRect(list.item(1)));
    EXPECT_EQ(first, second);
    EXPECT_GE(first, static_cast<int>(stop));
    EXPECT_LT(first, static_cast<int>(stop) + 12);   // the item's text margin
}

TEST(ItemList, AWideListScrollsAcrossAtEverySize) {
    // Enough lines for the vertical bar and an extent wider than the list:
    // at widths where one bar decides whether the other is needed, setting
    // the range must settle, and the range must match the viewport shown.
    ListBox list;
    for (int i = 0; i < 60; ++i) list.Items().Add(QStringLiteral("line %1").arg(i));
    list.SetHorizontalExtent(700);
    list.show();
    for (int width = 660; width <= 740; ++width) {
        SCOPED_TRACE(width);
        list.resize(width, 200);
        QCoreApplication::processEvents();
        const QScrollBar* across = list.horizontalScrollBar();
        EXPECT_EQ(across->maximum(), std::max(0, 700 - list.viewport()->width()));
        EXPECT_EQ(across->pageStep(), list.viewport()->width());
    }
}

}  // namespace
}  // namespace kv
