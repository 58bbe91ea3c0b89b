// Grids, check list boxes, page controls and progress bars.
#include <QTest>
#include <gtest/gtest.h>

#include "platform/base/Error.h"
#include "platform/ui/Controls.h"

namespace kv {
namespace {

// Checks how four controls react to values set by code and to actions of the user, which the tests
// imitate on the underlying Qt item or tab bar. For the grid, the check list and the pages the
// handler must run for the user's action alone, so its log or counter stays untouched after a
// setter call. Each test builds its own controls and shares nothing with the others.
TEST(StringGrid, CellsFixedCellsAndUserEdits) {
    Form form;
    auto* grid = Make<StringGrid>(&form, "Sg_1", {10, 10, 300, 150});
    grid->SetColCount(3);
    grid->SetRowCount(4);
    grid->SetCells(2, 3, QStringLiteral("x"));
    EXPECT_EQ(grid->Cells(2, 3), QStringLiteral("x"));
    // Reading outside the 3 by 4 grid gives an empty string, while writing to column 3, one past
    // the last, throws.
    EXPECT_EQ(grid->Cells(5, 5), QString());
    EXPECT_THROW(grid->SetCells(3, 0, QStringLiteral("y")), Error);
    EXPECT_FALSE(grid->item(0, 1)->flags() & Qt::ItemIsEditable);   // row 0 is fixed
    EXPECT_TRUE(grid->item(1, 1)->flags() & Qt::ItemIsEditable);
    QString edits;
    grid->OnSetEditText = [&edits](QObject*, int c, int r, const QString& v) {
        edits += QStringLiteral("%1,%2=%3 ").arg(c).arg(r).arg(v);
    };
    grid->SetCells(1, 1, QStringLiteral("code"));                   // not an edit
    grid->item(2, 1)->setText(QStringLiteral("typed"));             // as the editor commits it
    // The handler gets the column first, item() takes the row first: item(2, 1) is reported as
    // "1,2".
    EXPECT_EQ(edits, QStringLiteral("1,2=typed "));
}

TEST(CheckListBox, CheckMarksFromCodeAndUser) {
    CheckListBox list;
    int userChecks = 0;
    list.OnClickCheck = [&userChecks](QObject*) { ++userChecks; };
    list.Items().Assign({QStringLiteral("a"), QStringLiteral("b")});
    list.SetChecked(1, true);
    EXPECT_TRUE(list.Checked(1));
    EXPECT_FALSE(list.Checked(0));
    EXPECT_EQ(userChecks, 0);
    list.item(0)->setCheckState(Qt::Checked);   // as a click on the box does
    EXPECT_EQ(userChecks, 1);
    EXPECT_THROW(list.Checked(2), Error);
}

TEST(PageControl, ChangesOnUserChoiceOnly) {
    Form form;
    auto* pages = Make<PageControl>(&form, "Pc_1", {10, 10, 300, 200});
    auto* one = Make<TabSheet>(pages, "Ts_1", {}, QStringLiteral("One"));
    auto* two = Make<TabSheet>(pages, "Ts_2", {}, QStringLiteral("Two"));
    auto* edit = Make<Edit>(two, "Ed_1", {5, 5, 50, 21});
    int changes = 0;
    pages->OnChange = [&changes](QObject*) { ++changes; };
    EXPECT_EQ(pages->ActivePage(), one);
    pages->SetActivePage(two);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(two->PageIndex(), 1);
    EXPECT_EQ(pages->tabText(1), QStringLiteral("Two"));
    EXPECT_EQ(edit->parentWidget(), two);
    // A child of a hidden form is never visible, so the check on the first sheet means something
    // only once the form is shown.
    form.Show();
    EXPECT_FALSE(one->isVisible());
    pages->tabBar()->setCurrentIndex(0);   // as a click on the tab does
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(pages->ActivePageIndex(), 0);
}

TEST(ProgressBar, StepsStopAtTheMaximum) {
    ProgressBar bar;
    bar.SetMax(25);
    bar.StepIt();
    bar.StepIt();
    EXPECT_EQ(bar.Position(), 20);
    // Two steps reached 20; a third of the same size would pass 25 and is cut to the maximum.
    bar.StepIt();
    EXPECT_EQ(bar.Position(), 25);
}

}  // namespace
}  // namespace kv
