// The item lists of list controls and the lines of memos.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QListWidget>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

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

TEST(ItemList, PlainRowsScrollAcrossTheirWidestRowWhereverItStands) {
    // A list box, also one whose window says its rows are of one size (the
    // view then takes one row's size for all), scrolls across the widest row
    // as a list that measures every row does, whether that row comes first,
    // among the others or last.
    const QString wide(70, u'W');
    for (const bool oneSize : {false, true}) {
        for (const int at : {0, 30, 59}) {
            SCOPED_TRACE(testing::Message() << (oneSize ? "rows of one size, " : "") << at);
            ListBox list;
            list.setUniformItemSizes(oneSize);
            QListWidget measured;
            measured.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
            for (int i = 0; i < 60; ++i) {
                const QString text = i == at ? wide : QStringLiteral("row %1").arg(i);
                list.Items().Add(text);
                measured.addItem(text);
            }
            for (QListWidget* view : {static_cast<QListWidget*>(&list), &measured}) {
                view->resize(200, 150);
                view->show();
                view->doItemsLayout();
            }
            ASSERT_GT(measured.horizontalScrollBar()->maximum(), 0);
            EXPECT_EQ(list.horizontalScrollBar()->maximum(), measured.horizontalScrollBar()->maximum());
            EXPECT_EQ(list.verticalScrollBar()->maximum(), measured.verticalScrollBar()->maximum());
            for (const int row : {0, at, 59})
                EXPECT_EQ(list.visualItemRect(list.item(row)), measured.visualItemRect(measured.item(row))) << row;
        }
    }
}

// The last column of the viewport's picture in which a row has a dark pixel:
// where the text drawn furthest right ends; -1 when nothing is drawn.
int LastDrawnColumn(QListWidget& list) {
    const QImage image = list.viewport()->grab().toImage();
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128) return x;
    return -1;
}

TEST(ItemList, TheListScrollsAcrossItsWidestRowAsDrawnAsRowsComeChangeAndGo) {
    // A window with tab stops of 100 dialog units (about 175 pixels) lists
    // rows such as "x<tab><tab><tab>W". Scrolled all the way across, the list
    // shows the end of its widest row as drawn at those stops, and scrolls
    // hardly further (the row's text margins), while rows are added,
    // changed, inserted and removed: the widest removed, the next widest
    // takes its place. So for a list that measures every row and for one
    // whose window says its rows are of one size, also with check boxes. A
    // twin list as wide as the screen shows where the widest row ends.
    const auto tabs = [](int n) { return QStringLiteral("x") + QString(n, u'\t') + QStringLiteral("W"); };
    struct Step {
        const char* name;
        std::function<void(ListBox&)> make;
        int widestTabs;   // the tabs of the widest row after the step; 0: plain rows only
    };
    const Step steps[] = {
        {"rows of 4, 5, 5 and 3 tabs among plain rows",
         [&](ListBox& b) {
             for (int i = 0; i < 12; ++i) {
                 const int n = i == 2 ? 4 : i == 5 || i == 8 ? 5 : i == 10 ? 3 : 0;
                 b.Items().Add(n > 0 ? tabs(n) : QStringLiteral("row %1").arg(i));
             }
         },
         5},
        {"one of the two widest rows removed", [](ListBox& b) { b.Items().Delete(5); }, 5},
        {"the other widest row removed", [](ListBox& b) { b.Items().Delete(7); }, 4},
        {"the widest row changed to a plain one", [](ListBox& b) { b.Items().Put(2, QStringLiteral("plain")); }, 3},
        {"a plain row changed to one of 6 tabs", [&](ListBox& b) { b.Items().Put(4, tabs(6)); }, 6},
        {"a row of 7 tabs inserted at the top", [&](ListBox& b) { b.Items().Insert(0, tabs(7)); }, 7},
        {"the top row removed", [](ListBox& b) { b.Items().Delete(0); }, 6},
        {"a row of 5 tabs added", [&](ListBox& b) { b.Items().Add(tabs(5)); }, 6},
        {"the row of 6 tabs removed", [](ListBox& b) { b.Items().Delete(4); }, 5},
        {"every row with tabs removed",
         [](ListBox& b) {
             for (int row = b.count() - 1; row >= 0; --row)
                 if (b.Items()[row].contains(u'\t')) b.Items().Delete(row);
         },
         0},
        {"a row of 3 tabs added to the plain rows", [&](ListBox& b) { b.Items().Add(tabs(3)); }, 3},
    };
    enum Kind { EveryRow, OneSize, Checks };
    for (const Kind kind : {EveryRow, OneSize, Checks}) {
        SCOPED_TRACE(kind == EveryRow ? "every row measured" : kind == OneSize ? "rows of one size" : "check list box");
        std::unique_ptr<ListBox> made[2];
        for (auto& b : made) b = kind == Checks ? std::make_unique<CheckListBox>() : std::make_unique<ListBox>();
        ListBox &list = *made[0], &twin = *made[1];
        for (ListBox* b : {&list, &twin}) {
            b->setUniformItemSizes(kind != EveryRow);
            b->SetTabWidth(100);
            b->resize(b == &list ? 300 : 1600, 400);   // every row in sight
            b->show();
        }
        const qreal stop = list.TabStopPixels();
        ASSERT_GT(stop, 150.0);   // well beyond the default stops of 80 pixels
        const int letter = QFontMetrics(list.font()).horizontalAdvance(u'W');
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            step.make(list);
            step.make(twin);
            for (ListBox* b : {&list, &twin}) {
                (void)b->visualItemRect(b->item(b->count() - 1));   // the layout the change asks for
                QCoreApplication::processEvents();
            }
            ASSERT_EQ(twin.horizontalScrollBar()->maximum(), 0);
            const int drawn = LastDrawnColumn(twin) + 1;   // the widest row's drawn width
            if (kind == Checks) {
                EXPECT_GE(drawn, step.widestTabs * stop);   // the text starts after the check box
            } else if (step.widestTabs > 0) {
                // The widest row's last letter starts at its last tab stop.
                EXPECT_GE(drawn, step.widestTabs * stop);
                EXPECT_LE(drawn, step.widestTabs * stop + letter + 1);
            } else {
                EXPECT_LT(drawn, stop);
            }
            QScrollBar* across = list.horizontalScrollBar();
            const int reach = across->maximum() + list.viewport()->width();
            EXPECT_GE(reach, drawn);
            EXPECT_LE(reach, std::max(drawn + 12, list.viewport()->width()));   // the text margins
            across->setValue(across->maximum());
            EXPECT_EQ(across->value() + LastDrawnColumn(list) + 1, drawn);
            across->setValue(0);
        }
    }
}

// One step done to a list box and to a plain list widget alike. Rows added
// without a text are "row <n>", n counting the rows added so far.
struct RowStep {
    enum Kind : std::uint8_t { Add, AddPumped, Insert, Put, Delete, Layout, Clear, BiggerFont } kind;
    int at = 0;   // the row (Insert, Put, Delete) or the number of rows (Add, AddPumped)
    QString text{};
};

struct RowCase {
    const char* name;
    std::vector<RowStep> steps;
    bool oneHeight = false;   // all rows are one line high: a list box of rows of one size lists them too
};

TEST(ItemList, RowsKeepTheSizesOfAListThatMeasuresEveryRow) {
    // Whatever comes, changes or goes, before or after a layout, the list box
    // shows its rows where a list that measures every row at every layout
    // shows them, scrolls as far down and as far across; so does a list box
    // whose window says its rows are of one size, while they are.
    const QString two = QStringLiteral("two\nlines"), wide(70, u'W'), next(50, u'W');
    using S = RowStep;
    const RowCase cases[] = {
        {"a row of two lines inserted at the top", {{S::Add, 20}, {S::Layout}, {S::Insert, 0, two}}},
        {"rows inserted before and among rows not yet laid out",
         {{S::Add, 20}, {S::Layout}, {S::Add, 1}, {S::Add, 1, two}, {S::Insert, 0}, {S::Insert, 5}, {S::Insert, 22}}},
        {"a row changed to two lines", {{S::Add, 20}, {S::Layout}, {S::Put, 7, two}}},
        {"the widest row changed to a short one",
         {{S::Add, 5}, {S::Add, 1, wide}, {S::Add, 14}, {S::Layout}, {S::Put, 5, QStringLiteral("short")}},
         true},
        {"a short row changed to the widest", {{S::Add, 20}, {S::Layout}, {S::Put, 12, wide}}, true},
        {"a row changed to a shorter one",
         {{S::Add, 5}, {S::Add, 1, wide}, {S::Add, 14}, {S::Layout}, {S::Put, 12, QStringLiteral("r")}}, true},
        {"a row changed to a longer one, not the widest",
         {{S::Add, 5}, {S::Add, 1, wide}, {S::Add, 14}, {S::Layout}, {S::Put, 12, QStringLiteral("a longer row")}},
         true},
        {"one of two widest rows changed to a short one",
         {{S::Add, 5}, {S::Add, 1, wide}, {S::Add, 5}, {S::Add, 1, wide}, {S::Add, 8}, {S::Layout},
          {S::Put, 5, QStringLiteral("short")}},
         true},
        {"both widest rows changed to short ones, one after the other",
         {{S::Add, 5}, {S::Add, 1, wide}, {S::Add, 5}, {S::Add, 1, wide}, {S::Add, 8}, {S::Layout},
          {S::Put, 5, QStringLiteral("short")}, {S::Put, 11, QStringLiteral("short")}},
         true},
        {"a row changed to the width of the widest",
         {{S::Add, 5}, {S::Add, 1, wide}, {S::Add, 14}, {S::Layout}, {S::Put, 12, wide}}, true},
        {"the widest row deleted", {{S::Add, 5}, {S::Add, 1, wide}, {S::Add, 14}, {S::Layout}, {S::Delete, 5}},
         true},
        {"the widest rows deleted one after the other down to the plain rows",
         {{S::Add, 3}, {S::Add, 1, wide}, {S::Add, 3}, {S::Add, 1, next}, {S::Add, 3}, {S::Add, 1, wide}, {S::Add, 3},
          {S::Layout}, {S::Delete, 3}, {S::Delete, 10}, {S::Layout}, {S::Delete, 6}},
         true},
        {"a wide row inserted among rows not yet laid out, rows before it deleted",
         {{S::Add, 20}, {S::Layout}, {S::Insert, 3, wide}, {S::Delete, 0}, {S::Delete, 0}}, true},
        {"a wide row added to rows not yet laid out, rows inserted before it and among them",
         {{S::Add, 20}, {S::Layout}, {S::Add, 2}, {S::Insert, 21, wide}, {S::Insert, 0}, {S::Insert, 5},
          {S::Delete, 21}},
         true},
        {"the row of two lines deleted", {{S::Add, 5}, {S::Add, 1, two}, {S::Add, 14}, {S::Layout}, {S::Delete, 5}}},
        {"a list with a wide row emptied and filled again",
         {{S::Add, 5}, {S::Add, 1, wide}, {S::Layout}, {S::Clear}, {S::Add, 20}}, true},
        {"a list of two heights emptied and filled again",
         {{S::Add, 3}, {S::Add, 1, two}, {S::Layout}, {S::Clear}, {S::Add, 10}, {S::Add, 1, wide}, {S::Add, 10}}},
        {"a larger font", {{S::Add, 5}, {S::Add, 1, wide}, {S::Add, 14}, {S::Layout}, {S::BiggerFont}}, true},
        {"rows added while messages are pumped, one of two lines",
         {{S::AddPumped, 60}, {S::AddPumped, 1, two}, {S::AddPumped, 60}, {S::Insert, 100, two}, {S::AddPumped, 20}}},
        {"rows added while messages are pumped, one of them wide",
         {{S::AddPumped, 60}, {S::AddPumped, 1, wide}, {S::AddPumped, 60}, {S::Insert, 100}, {S::AddPumped, 20}},
         true},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        ListBox box, sized;
        sized.setUniformItemSizes(true);
        QListWidget plain;
        plain.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        std::vector<QListWidget*> lists{&box, &plain};
        std::vector<ListBox*> boxes{&box};
        if (c.oneHeight) {
            lists.push_back(&sized);
            boxes.push_back(&sized);
        }
        for (QListWidget* list : lists) {
            list->resize(200, 150);
            list->show();
        }
        int added = 0;
        for (const RowStep& step : c.steps) {
            const int rows = step.kind == S::Add || step.kind == S::AddPumped ? step.at : 1;
            for (int k = 0; k < rows; ++k) {
                const QString text = step.text.isEmpty() ? QStringLiteral("row %1").arg(added) : step.text;
                if (step.kind == S::Add || step.kind == S::AddPumped || step.kind == S::Insert) ++added;
                switch (step.kind) {
                case S::Add:
                case S::AddPumped:
                    for (ListBox* b : boxes) b->Items().Add(text);
                    plain.addItem(text);
                    if (step.kind == S::AddPumped) QCoreApplication::processEvents();
                    break;
                case S::Insert:
                    for (ListBox* b : boxes) b->Items().Insert(step.at, text);
                    plain.insertItem(step.at, text);
                    break;
                case S::Put:
                    for (ListBox* b : boxes) b->Items().Put(step.at, text);
                    plain.item(step.at)->setText(text);
                    break;
                case S::Delete:
                    for (ListBox* b : boxes) b->Items().Delete(step.at);
                    delete plain.takeItem(step.at);
                    break;
                case S::Layout:
                    for (QListWidget* list : lists) list->doItemsLayout();
                    break;
                case S::Clear:
                    for (ListBox* b : boxes) b->Clear();
                    plain.clear();
                    break;
                case S::BiggerFont:
                    for (QListWidget* list : lists) {
                        QFont font = list->font();
                        font.setPointSizeF(font.pointSizeF() * 2);
                        list->setFont(font);
                    }
                    break;
                }
            }
        }
        // As each list shows its rows after laying out what it awaits (asking
        // where its last row is does that), and after a layout of every row.
        for (const bool laidOutAnew : {false, true}) {
            SCOPED_TRACE(laidOutAnew ? "every row laid out anew" : "as the list shows it");
            for (QListWidget* list : lists) {
                if (laidOutAnew)
                    list->doItemsLayout();
                else if (list->count() > 0)
                    (void)list->visualItemRect(list->item(list->count() - 1));
            }
            for (ListBox* b : boxes) {
                SCOPED_TRACE(b == &sized ? "rows of one size" : "list box");
                ASSERT_EQ(b->count(), plain.count());
                EXPECT_EQ(b->verticalScrollBar()->maximum(), plain.verticalScrollBar()->maximum());
                EXPECT_EQ(b->horizontalScrollBar()->maximum(), plain.horizontalScrollBar()->maximum());
                for (int row = 0; row < b->count(); ++row)
                    EXPECT_EQ(b->visualItemRect(b->item(row)), plain.visualItemRect(plain.item(row))) << row;
            }
        }
    }
}

// Counts the rows the list's delegate measures (each measure asks the style
// for the size of an item).
class MeasureCounter : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        if (type == CT_ItemViewItem) ++measured;
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
    mutable int measured = 0;
};

TEST(ItemList, AChangeOfOneRowMeasuresOnlyThatRowAgain) {
    // A long list measures each row once as it fills; afterwards the layout
    // that follows a row's new text, a toggled check box, a row added or
    // inserted measures that row alone, and a row removed none: a change
    // costs the same in a long list as in a short one. Another font changes
    // every row. So for a list box, one whose rows are of one size, and a
    // check list box.
    constexpr int kRows = 2000;
    struct Change {
        const char* name;
        std::function<void(ListBox&)> make;
        int measured;
    };
    const Change changes[] = {
        {"nothing changed", [](ListBox&) {}, 0},
        {"a row's text set", [](ListBox& b) { b.Items().Put(1000, QStringLiteral("row 1000 changed")); }, 1},
        {"a row's check box toggled", [](ListBox& b) { b.item(700)->setCheckState(Qt::Checked); }, 1},
        {"a row removed", [](ListBox& b) { b.Items().Delete(500); }, 0},
        {"a row inserted", [](ListBox& b) { b.Items().Insert(300, QStringLiteral("inserted")); }, 1},
        {"a row added", [](ListBox& b) { b.Items().Add(QStringLiteral("added")); }, 1},
        {"three rows' texts set",
         [](ListBox& b) {
             for (const int row : {0, 999, 1999}) b.Items().Put(row, QStringLiteral("set"));
         },
         3},
        {"a larger font",
         [](ListBox& b) {
             QFont font = b.font();
             font.setPointSizeF(font.pointSizeF() * 1.5);
             b.setFont(font);
         },
         kRows + 1},   // 2,000 rows, one removed, one inserted, one added
    };
    enum Kind { Plain, OneSize, Checks };
    for (const Kind kind : {Plain, OneSize, Checks}) {
        SCOPED_TRACE(kind == Plain ? "list box" : kind == OneSize ? "rows of one size" : "check list box");
        MeasureCounter counter;
        std::unique_ptr<ListBox> list = kind == Checks ? std::make_unique<CheckListBox>() : std::make_unique<ListBox>();
        list->setStyle(&counter);
        list->setUniformItemSizes(kind == OneSize);
        list->resize(240, 300);
        list->show();
        for (int i = 0; i < kRows; ++i) list->Items().Add(QStringLiteral("row %1").arg(i));
        list->doItemsLayout();
        EXPECT_EQ(counter.measured, kRows) << "filled";
        for (const Change& change : changes) {
            SCOPED_TRACE(change.name);
            counter.measured = 0;
            change.make(*list);
            list->doItemsLayout();
            list->viewport()->repaint();
            EXPECT_EQ(counter.measured, change.measured);
        }
    }
}

// An owner-drawn list whose row k is 10 + 4k pixels high.
class GrowingRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        return {60, 10 + 4 * index.row()};
    }
};

TEST(ItemList, RowsOfDifferentHeightsKeepTheirHeights) {
    // Rows of plain text, one of them two lines high.
    ListBox text;
    text.resize(200, 150);
    for (const char* row : {"a", "b\nc", "d"}) text.Items().Add(QString::fromLatin1(row));
    text.show();
    text.doItemsLayout();
    const QRect a = text.visualItemRect(text.item(0)), bc = text.visualItemRect(text.item(1)),
                d = text.visualItemRect(text.item(2));
    EXPECT_GE(bc.height(), 2 * a.height() - 4);
    EXPECT_EQ(bc.top(), a.bottom() + 1);
    EXPECT_EQ(d.top(), bc.bottom() + 1);
    EXPECT_EQ(d.height(), a.height());

    // A list laid out with plain rows that then draws its own rows: row k
    // starts below rows 0 ... k-1, at 10k + 2k(k-1).
    ListBox drawn;
    drawn.resize(200, 400);
    for (int i = 0; i < 8; ++i) drawn.Items().Add(QStringLiteral("row %1").arg(i));
    drawn.show();
    drawn.doItemsLayout();
    drawn.setItemDelegate(new GrowingRows(&drawn));
    drawn.doItemsLayout();
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        const QRect row = drawn.visualItemRect(drawn.item(k));
        EXPECT_EQ(row.height(), 10 + 4 * k);
        EXPECT_EQ(row.top(), 10 * k + 2 * k * (k - 1));
    }
}

// Whether the band of the row has dark pixels: its text is drawn.
bool RowDrawn(const QImage& image, const QRect& row) {
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = row.left(); x <= row.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) return true;
    return false;
}

TEST(ItemList, RowsAddedWhileMessagesArePumpedAreShownWithinThePace) {
    // A run adds a row and pumps the messages, row after row: the list lays
    // the rows that come close together out together. Whoever asks where a
    // row is gets every row at once, a picture of the list every row in
    // sight; the scroll bar follows within the pace, also while the run goes
    // on.
    ListBox list;
    list.resize(240, 300);
    list.show();
    QCoreApplication::processEvents();
    const auto run = [&list](int from, int to) {
        for (int i = from; i < to; ++i) {
            list.Items().Add(QStringLiteral("row %1").arg(i));
            QCoreApplication::processEvents();
        }
    };
    run(0, 10);
    const QImage picture = list.grab().toImage();
    const int height = list.visualItemRect(list.item(0)).height();
    ASSERT_GT(height, 0);
    for (int row = 0; row < 10; ++row) {
        const QRect band = list.visualItemRect(list.item(row)).translated(list.viewport()->pos());
        EXPECT_EQ(band.top(), list.viewport()->y() + row * height) << row;
        EXPECT_TRUE(RowDrawn(picture, band)) << row;
    }
    const int shown = list.viewport()->height() / height;   // rows wholly in sight
    // The scroll bar's range once the list has laid the new rows out (the
    // wait is for that state; its limit only ends a list that never gets there).
    const auto rangeReaches = [&list](int maximum) {
        const bool reached =
            QTest::qWaitFor([&] { return list.verticalScrollBar()->maximum() == maximum; }, 20 * ListBox::kGrowthPaceMs);
        return reached ? maximum : list.verticalScrollBar()->maximum();
    };
    run(10, 150);
    EXPECT_EQ(rangeReaches(150 - shown), 150 - shown);
    run(150, 400);
    EXPECT_EQ(list.visualItemRect(list.item(399)).top(), 399 * height);
    EXPECT_EQ(rangeReaches(400 - shown), 400 - shown);
    list.scrollToItem(list.item(399));
    EXPECT_EQ(list.TopIndex(), 400 - shown);
    EXPECT_EQ(list.indexAt(list.visualItemRect(list.item(399)).center()).row(), 399);
}

}  // namespace
}  // namespace kv
