// The shared layout pass and control routines of topic forms.
#include <gtest/gtest.h>

#include "core/forms/TopicFormLayout.h"
#include "platform/base/Error.h"
#include "platform/ui/Controls.h"

namespace kv {
namespace {

// A 300 by 200 form with one control of each kind the layout pass treats differently. The tests
// compute from the tops set here (label and panel 10, edit 40, button 70), so moving a control
// means changing the expected numbers too. The fixture keeps plain pointers and deletes none of
// the controls itself.
class TopicForm : public ::testing::Test {
protected:
    TopicForm() {
        form.SetClientSize(300, 200);
        label = Make<Label>(&form, "Lbl_1", {10, 10, 50, 15}, QStringLiteral("a"));
        edit = Make<Edit>(&form, "Ed_1", {10, 40, 80, 21});
        panel = Make<Panel>(&form, "Pan_1", {100, 10, 100, 100});
        button = Make<Button>(&form, "Btn_1", {10, 70, 75, 25});
    }
    Form form;
    Label* label;
    Edit* edit;
    Panel* panel;
    Button* button;
};

TEST_F(TopicForm, LayoutColoursFlattensAndMovesTheNamedControls) {
    const int height = form.Height();
    // Mode 0 moves the listed controls. The names match despite blanks and letter case, so " ed_1
    // " finds Ed_1 (40 + 20 = 60) and "PAN_1" finds Pan_1 (10 + 20 = 30). The form grows by both
    // distances, 20 + 5 = 25.
    LayoutTopicForm(&form, 0, 20, 5, {QStringLiteral(" ed_1 "), QStringLiteral("PAN_1")});
    EXPECT_EQ(form.Height(), height + 25);
    EXPECT_EQ(edit->Top(), 60);
    EXPECT_EQ(panel->Top(), 30);
    EXPECT_EQ(label->Top(), 10);
    EXPECT_EQ(button->Top(), 70);
    // Colouring does not depend on the name list: the label is not in it and is coloured all the
    // same.
    EXPECT_EQ(label->Color(), 0xDEDFDE);
    EXPECT_EQ(panel->Color(), 0xDEDFDE);
    EXPECT_EQ(edit->property("Ctl3D"), QVariant(false));
}

TEST_F(TopicForm, LayoutModeOneMovesEveryUnnamedControl) {
    // With mode 1 and an empty list nothing is exempt, so each checked top grows by 20.
    LayoutTopicForm(&form, 1, 20, 0, {});
    EXPECT_EQ(label->Top(), 30);
    EXPECT_EQ(edit->Top(), 60);
    EXPECT_EQ(button->Top(), 90);
    EXPECT_EQ(form.ClientSurface()->y() + form.ClientSurface()->height(), form.Height());   // the client stays put
}

TEST_F(TopicForm, EnablingShowingAndClearingGroups) {
    auto* menu = Make<MainMenu>(&form, "MainMenu1");
    auto* item = Make<MenuItem>(menu, "M_1", {}, QStringLiteral("x"));
    SetControlsEnabled({nullptr}, {item}, false);      // a list led by null is no list
    EXPECT_TRUE(edit->Enabled());
    EXPECT_FALSE(item->Enabled());
    SetControlsEnabled({edit, button}, {nullptr}, false);
    EXPECT_FALSE(edit->Enabled());
    EXPECT_FALSE(button->Enabled());
    EXPECT_FALSE(item->Enabled());
    // The button is in the list below but stays visible under this name, whose mixed letter case
    // must not matter.
    button->setObjectName(QStringLiteral("tFoRm_Button"));
    SetControlsVisible(false, {edit, button});
    EXPECT_FALSE(edit->Visible());
    EXPECT_TRUE(button->Visible());
    SetMenuItemsVisible(false, {item});
    EXPECT_FALSE(item->Visible());
    edit->SetText(QStringLiteral("5"));
    // This name differs from Ed_1 in case alone. LayoutTopicForm would treat the two as equal;
    // ClearFields must not.
    auto* other = Make<Edit>(&form, "ed_1", {10, 100, 80, 21}, QStringLiteral("6"));
    ClearFields(&form, {edit, label});
    EXPECT_EQ(edit->Text(), QString());
    EXPECT_EQ(label->Caption(), QString());
    EXPECT_EQ(other->Text(), QStringLiteral("6"));     // names compare exactly
}

TEST_F(TopicForm, ListBoxScrollWidths) {
    auto* empty = Make<ListBox>(&form, "Lb_1", {10, 10, 100, 100});
    auto* full = Make<ListBox>(&form, "Lb_2", {10, 10, 100, 100});
    full->Items().Add(QStringLiteral("a rather long result line"));
    SetListBoxScrollWidth(false, {empty, full});
    // Without items there is no text to measure, and a fixed extent of 15 remains.
    EXPECT_EQ(empty->HorizontalExtent(), 15);
    const int normal = full->HorizontalExtent();
    EXPECT_EQ(normal, QFontMetrics(full->font()).horizontalAdvance(full->Items()[0]) + 85);
    SetListBoxScrollWidthNarrow(false, {full});
    EXPECT_EQ(full->HorizontalExtent(), normal - 10);
    // The flag gives a wider extent, but the box's own font must not be left bold by the
    // measuring.
    SetListBoxScrollWidth(true, {full});
    EXPECT_GT(full->HorizontalExtent(), normal);
    EXPECT_FALSE(full->font().bold());
}

TEST(SortNumberStrings, SortsByValue) {
    // Sorted as text, "10" would come before "3"; by value it comes last.
    QStringList list{QStringLiteral("10"), QStringLiteral("-2.5"), QStringLiteral("3")};
    SortNumberStrings(list);
    EXPECT_EQ(list, (QStringList{"-2.5", "3", "10"}));
    QStringList one{QStringLiteral("7")};
    SortNumberStrings(one);
    EXPECT_EQ(one, QStringList{"7"});
    QStringList many{"9", "1", "8", "2", "7", "3", "6", "4", "5", "0", "11", "-1"};
    SortNumberStrings(many);
    EXPECT_EQ(many, (QStringList{"-1", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "11"}));
    // A text that is no number raises ConvertError instead of being given some place in the order.
    QStringList bad{QStringLiteral("x"), QStringLiteral("1"), QStringLiteral("2")};
    EXPECT_THROW(SortNumberStrings(bad), ConvertError);
}

TEST(TransposeGrid, SwapsTheDataBlockAndKeepsTheHeaders) {
    StringGrid grid;
    grid.SetColCount(4);
    grid.SetRowCount(4);
    for (int c = 0; c < 4; ++c) {
        // Each cell holds its own column and row, so "12" is column 1, row 2, and a moved value
        // shows where it came from.
        for (int r = 0; r < 4; ++r) grid.SetCells(c, r, QStringLiteral("%1%2").arg(c).arg(r));
    }
    TransposeGrid(&grid);
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            SCOPED_TRACE(c * 10 + r);
            const bool data = c > 0 && r > 0;
            EXPECT_EQ(grid.Cells(c, r), data ? QStringLiteral("%1%2").arg(r).arg(c) : QStringLiteral("%1%2").arg(c).arg(r));
        }
    }
    grid.SetColCount(3);   // not square: cells of pairs outside the grid stay
    TransposeGrid(&grid);
    // After the first call (1, 3) holds "31". Its partner (3, 1) is now outside the three columns,
    // so it stays. The pair (1, 2) and (2, 1) is inside and swaps back from "21" to "12".
    EXPECT_EQ(grid.Cells(1, 3), QStringLiteral("31"));
    EXPECT_EQ(grid.Cells(1, 2), QStringLiteral("12"));
}

}  // namespace
}  // namespace kv
