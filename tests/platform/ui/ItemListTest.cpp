// The item lists of list controls and the lines of memos.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kv
