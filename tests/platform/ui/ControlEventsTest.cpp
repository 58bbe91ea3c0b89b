// When the controls fire their events: from code, from the user, or only from the user.
#include <QTest>
#include <gtest/gtest.h>

#include "platform/base/Error.h"
#include "platform/ui/Controls.h"
#include "support/FormDriver.h"

namespace kv {
namespace {

// GoogleTest constructs the fixture anew for each test, so no control or handler carries over from
// one test to the next. The form starts hidden, and a test calls Show() itself where it needs the
// form on screen.
class Controls : public ::testing::Test {
protected:
    Controls() {
        form.setObjectName(QStringLiteral("Form1"));
        form.SetClientSize(400, 300);
    }
    // Counts the calls of an event.
    NotifyEvent Counter(int& n) {
        // The handler holds n by reference, so the counter must outlive each call of the event it
        // is bound to.
        return [&n](QObject*) { ++n; };
    }
    Form form;
};

TEST_F(Controls, CheckBoxClicksWheneverCheckedChanges) {
    auto* box = Make<CheckBox>(&form, "Chb_1", {10, 10, 100, 20}, QStringLiteral("Grid"));
    int clicks = 0;
    box->OnClick = Counter(clicks);
    box->SetChecked(true);
    box->SetChecked(true);       // no change, no click
    EXPECT_EQ(clicks, 1);
    form.Show();
    test::Click(form, "Chb_1");  // the user unchecks it
    EXPECT_FALSE(box->Checked());
    // One click came from code and one from the user; the repeated SetChecked(true) added nothing.
    EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, RadioButtonClicksWhenItBecomesCheckedAndCodeMayUncheckIt) {
    auto* a = Make<RadioButton>(&form, "Rb_A", {10, 10, 100, 20}, QStringLiteral("A"));
    auto* b = Make<RadioButton>(&form, "Rb_B", {10, 30, 100, 20}, QStringLiteral("B"));
    int clicksA = 0, clicksB = 0;
    a->OnClick = Counter(clicksA);
    b->OnClick = Counter(clicksB);
    a->SetChecked(true);
    // The click belongs to the button that becomes checked. A loses its check here, and its
    // counter stays at 1 from its own SetChecked.
    b->SetChecked(true);         // unchecks A without a click of A
    EXPECT_FALSE(a->Checked());
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 1);
    // Plain Qt refuses to uncheck the checked button of an exclusive group. Here code may do it,
    // which leaves the group with no choice and doesn't bring A back.
    b->SetChecked(false);
    EXPECT_FALSE(a->Checked());
    EXPECT_FALSE(b->Checked());
}

TEST_F(Controls, RadioGroupKeepsItsIndexAndClicksFromCode) {
    auto* group = Make<RadioGroup>(&form, "Rg_1", {10, 10, 150, 100}, QStringLiteral("Mode"));
    int clicks = 0;
    group->OnClick = Counter(clicks);
    group->Items().Assign({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    // Filling the list chooses nothing: -1 stands for no choice, and the items count from 0.
    EXPECT_EQ(group->ItemIndex(), -1);
    group->SetItemIndex(1);
    EXPECT_EQ(clicks, 1);
    group->Items().Add(QStringLiteral("four"));   // rebuilding keeps the choice, silently
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_EQ(clicks, 1);
    // With four items the valid indexes are 0 to 3, so 9 ends up as 3.
    group->SetItemIndex(9);                       // out of range: the last item
    EXPECT_EQ(group->ItemIndex(), 3);
    // Unlike an index that is too high, -1 isn't moved into the range; it clears the choice.
    group->SetItemIndex(-1);
    EXPECT_EQ(group->ItemIndex(), -1);
    EXPECT_EQ(group->Buttons(2)->text(), QStringLiteral("three"));
}

TEST_F(Controls, ComboBoxChangesOnUserChoiceOnly) {
    // Both styles must keep the same event rules, although one has an editable text and the other
    // only a list.
    for (ComboStyle style : {ComboStyle::DropDown, ComboStyle::DropDownList}) {
        SCOPED_TRACE(static_cast<int>(style));
        auto* combo = Make<ComboBox>(&form, "Cb_1", {10, 10, 120, 21});
        combo->SetStyle(style);
        int changes = 0, clicks = 0;
        combo->OnChange = Counter(changes);
        combo->OnClick = Counter(clicks);
        combo->Items().Assign({QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")});
        EXPECT_EQ(combo->ItemIndex(), -1);   // adding items chooses none
        // Neither the index nor the text set from code may count, so the counters must still be 0
        // when the user's choice comes.
        combo->SetItemIndex(2);
        combo->SetText(QStringLiteral("green"));
        EXPECT_EQ(changes, 0);
        test::Choose(form, "Cb_1", 0);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(combo->Text(), QStringLiteral("Red"));
        // The next round makes another box named Cb_1. Deleting this one leaves a single box of
        // that name on the form, and its handlers refer to counters that end with this round.
        delete combo;
    }
}

// A box that binds several events runs each of them on a user choice, the
// change before the select, whether the user picks with the keys or from the
// list; code that sets the item runs none. A click handler that closes the
// box's window ends the sequence without touching the dead box.
TEST_F(Controls, ComboBoxUserChoiceRunsClickChangeAndSelect) {
    auto* combo = Make<ComboBox>(&form, "Cb_1", {10, 10, 120, 21});
    combo->SetStyle(ComboStyle::DropDownList);
    combo->Items().Assign({QStringLiteral("+"), QStringLiteral("-")});
    QStringList order;
    combo->OnClick = [&order](QObject*) { order << QStringLiteral("click"); };
    combo->OnChange = [&order](QObject*) { order << QStringLiteral("change"); };
    combo->OnSelect = [&order](QObject*) { order << QStringLiteral("select"); };
    // Starting on "+" matters for the key press below: one step down from index 0 reaches "-" at
    // index 1.
    combo->SetItemIndex(0);
    EXPECT_TRUE(order.isEmpty());
    form.Show();
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);    // the user steps to "-"
    EXPECT_EQ(combo->Text(), QStringLiteral("-"));
    EXPECT_EQ(order, (QStringList{"click", "change", "select"}));
    // Emptied so that the second check sees just the events of the choice from the list.
    order.clear();
    test::Choose(form, "Cb_1", 0);
    EXPECT_EQ(order, (QStringList{"click", "change", "select"}));

    // Each round deletes the box from a different point of the sequence. A delete in the click
    // must stop both the change and the select; a delete in the change, which comes second, must
    // still stop the select.
    const struct {
        const char* name;
        bool onClick;
    } closers[] = {{"click", true}, {"change", false}};
    for (const auto& c : closers) {
        SCOPED_TRACE(c.name);
        auto* dying = Make<ComboBox>(&form, "Cb_2", {10, 40, 120, 21});
        dying->Items().Assign({QStringLiteral("a"), QStringLiteral("b")});
        int later = 0;
        // The pointer is captured by value, since the variable it comes from is a local of the
        // loop. The handler is stored in the very box it deletes, so its body must not use the
        // capture after the delete.
        const NotifyEvent destroy = [dying](QObject*) { delete dying; };
        (c.onClick ? dying->OnClick : dying->OnChange) = destroy;
        // This counter shows whether the sequence went on after the box was gone; it has to stay
        // 0.
        dying->OnSelect = Counter(later);
        test::Choose(form, "Cb_2", 1);
        // Proves that the handler really ran and the box left the form. Without this check, later
        // == 0 would also hold if no event had fired at all.
        EXPECT_EQ(form.findChild<ComboBox*>(QStringLiteral("Cb_2")), nullptr);
        EXPECT_EQ(later, 0);
    }
}

TEST_F(Controls, DropDownListTextSelectsTheMatchingItem) {
    auto* combo = Make<ComboBox>(&form, "Cb_1", {10, 10, 120, 21});
    combo->SetStyle(ComboStyle::DropDownList);
    combo->Items().Assign({QStringLiteral("Red"), QStringLiteral("Green")});
    // The match ignores case: "GREEN" finds "Green" at index 1.
    combo->SetText(QStringLiteral("GREEN"));
    EXPECT_EQ(combo->ItemIndex(), 1);
    // Text that matches no item clears the choice instead of leaving the earlier index 1 in place.
    combo->SetText(QStringLiteral("none"));
    EXPECT_EQ(combo->ItemIndex(), -1);
}

TEST_F(Controls, ListBoxClicksOnUserChoiceOnly) {
    auto* list = Make<ListBox>(&form, "Lb_1", {10, 10, 150, 120});
    int clicks = 0;
    list->OnClick = Counter(clicks);
    list->Items().Assign({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // Sets a choice from code first, so that the zero below covers setting the index as well as
    // filling the list.
    list->SetItemIndex(1);
    EXPECT_EQ(clicks, 0);
    form.Show();
    test::Choose(form, "Lb_1", 2);
    EXPECT_EQ(list->ItemIndex(), 2);
    EXPECT_EQ(clicks, 1);
    // An arrow key is a user choice too: it steps from index 2 to 1 and brings the second click.
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_EQ(clicks, 2);
    list->Items().Delete(1);               // the chosen item goes: nothing is chosen
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(clicks, 2);
    // Two items are left, with indexes 0 and 1. Asking about index 5 throws instead of answering
    // false.
    EXPECT_THROW(list->Selected(5), Error);
}

TEST_F(Controls, ListBoxScrollsOverItsHorizontalExtent) {
    auto* list = Make<ListBox>(&form, "Lb_1", {10, 10, 150, 120});
    list->Items().Add(QStringLiteral("short"));
    form.Show();
    // The extent is far wider than the one short item, so the scroll range below has to come from
    // the extent and not from the text.
    list->SetHorizontalExtent(400);
    EXPECT_EQ(list->HorizontalExtent(), 400);
    // The bar scrolls over what doesn't fit: with a viewport 146 pixels wide, for example, the
    // maximum would be 400 - 146 = 254.
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 400 - list->viewport()->width());
}

TEST_F(Controls, EditAndMemoChangeAlsoWhenCodeSetsTheText) {
    auto* edit = Make<Edit>(&form, "Ed_1", {10, 10, 100, 21});
    auto* memo = Make<Memo>(&form, "Memo1", {10, 40, 200, 100});
    int editChanges = 0, memoChanges = 0;
    edit->OnChange = Counter(editChanges);
    memo->OnChange = Counter(memoChanges);
    edit->SetText(QStringLiteral("12"));
    edit->SetText(QStringLiteral("12"));   // unchanged: no event
    memo->Lines().Add(QStringLiteral("x"));
    EXPECT_EQ(editChanges, 1);
    EXPECT_EQ(memoChanges, 1);
    form.Show();
    // The key goes in behind the existing "12", and one typed character makes one change.
    QTest::keyClicks(edit, QStringLiteral("3"));
    EXPECT_EQ(edit->Text(), QStringLiteral("123"));
    EXPECT_EQ(editChanges, 2);
}

TEST_F(Controls, ScrollBarAndSpinEditChangeFromCode) {
    auto* bar = Make<ScrollBar>(&form, "Scr_1", {10, 10, 150, 17});
    auto* spin = Make<SpinEdit>(&form, "Sp_1", {10, 40, 60, 21});
    int barChanges = 0, spinChanges = 0;
    bar->OnChange = Counter(barChanges);
    spin->OnChange = Counter(spinChanges);
    bar->SetParams(5, 0, 10);
    // The bar already stands at 5, so the two changes counted below are the arrival at 5 and the
    // clamp to 3.
    bar->SetPosition(5);
    bar->SetMax(3);                        // clamps the position: a change
    EXPECT_EQ(bar->Position(), 3);
    EXPECT_EQ(barChanges, 2);
    spin->SetValue(-100000);               // no limits while both are 0
    EXPECT_EQ(spin->Value(), -100000);
    spin->SetMinValue(1);
    // Until this call the minimum of 1 stands above a maximum of 0. The value may move only once
    // over both calls, from -100000 to 1, which together with SetValue gives two changes.
    spin->SetMaxValue(9);
    EXPECT_EQ(spin->Value(), 1);
    EXPECT_EQ(spinChanges, 2);
}

TEST_F(Controls, ButtonsClickFromCodeAndSpeedButtonsGroup) {
    auto* button = Make<Button>(&form, "Btn_1", {10, 10, 75, 25}, QStringLiteral("&Go"));
    int clicks = 0;
    button->OnClick = Counter(clicks);
    button->Click();
    EXPECT_EQ(clicks, 1);
    SpeedButton* s[3];
    // The three buttons share one name, so they are reached through the array and not looked up on
    // the form. At 23 pixels wide and 25 apart they don't overlap, and each mouse click hits one
    // button.
    for (int i = 0; i < 3; ++i) {
        s[i] = Make<SpeedButton>(&form, "Sp_Btn", {100 + 25 * i, 10, 23, 22});
        s[i]->SetGroupIndex(1);
    }
    form.Show();
    // Gives the group a pressed button, so that the click on the third has one to release.
    s[0]->SetDown(true);
    QTest::mouseClick(s[2], Qt::LeftButton);
    EXPECT_FALSE(s[0]->Down());
    EXPECT_TRUE(s[2]->Down());
    QTest::mouseClick(s[2], Qt::LeftButton);   // stays down unless all may be up
    EXPECT_TRUE(s[2]->Down());
    s[2]->SetAllowAllUp(true);
    // With all-up allowed, a click on the pressed button releases it, and a click from code does
    // the same as one with the mouse.
    s[2]->Click();
    EXPECT_FALSE(s[2]->Down());
}

TEST_F(Controls, LabelShowsAcceleratorsAndFitsItsText) {
    auto* label = Make<Label>(&form, "Lbl_1", {10, 10, 5, 5}, QStringLiteral("&Save && quit"));
    EXPECT_EQ(label->Caption(), QStringLiteral("&Save && quit"));
    // The caption keeps the raw string, while the shown text drops the single & that marks the
    // accelerator and turns && into one &.
    EXPECT_EQ(label->text(), QStringLiteral("Save & quit"));
    EXPECT_EQ(label->Width(), label->sizeHint().width());
    EXPECT_GT(label->Width(), 5);
}

TEST_F(Controls, AnAutosizedLabelFitsItsTextAgainInANewFont) {
    auto* fitting = Make<Label>(&form, "Lbl_1", {10, 10, 5, 5}, QStringLiteral("= 12"));
    auto* fixed = Make<Label>(&form, "Lbl_2", {10, 40, 20, 13});
    // Has to come before the caption is set: an autosized label would fit itself to the text and
    // lose its 20 by 13 size.
    fixed->SetAutoSize(false);
    fixed->SetCaption(QStringLiteral("= 12"));
    QFont large = fitting->font();
    large.setPixelSize(24);
    fitting->SetFont(large);
    fixed->SetFont(large);
    const QFontMetrics metrics(large);
    // Compared with "at least", because a label may add margins around the bare text.
    EXPECT_GE(fitting->Width(), metrics.horizontalAdvance(QStringLiteral("= 12")));
    EXPECT_GE(fitting->Height(), metrics.height());
    EXPECT_EQ(fixed->size(), QSize(20, 13));
}

TEST_F(Controls, OwnVisibleAndEnabledFlagsIgnoreTheParent) {
    auto* panel = Make<Panel>(&form, "Pan_1", {10, 10, 100, 100});
    auto* edit = Make<Edit>(panel, "Ed_1", {5, 5, 50, 21});
    panel->SetVisible(false);
    panel->SetEnabled(false);
    // The edit's own flags stay true under a hidden, disabled panel. Qt's isEnabled() combines the
    // widget with its parents, so it answers false.
    EXPECT_TRUE(edit->Visible());
    EXPECT_TRUE(edit->Enabled());
    EXPECT_FALSE(edit->isEnabled());
}

TEST_F(Controls, AlignedControlsFollowTheirParent) {
    auto* top = Make<Panel>(&form, "Pan_Top", {0, 0, 10, 30});
    auto* bottom = Make<StatusBar>(&form, "StatusBar1");
    auto* client = Make<Panel>(&form, "Pan_Client");
    top->SetAlign(Align::Top);
    client->SetAlign(Align::Client);
    // The form is resized after the alignment is set, so the controls must follow a change and not
    // just take their place once.
    form.SetClientSize(300, 200);
    form.Show();
    EXPECT_EQ(top->geometry(), QRect(0, 0, 300, 30));
    EXPECT_EQ(bottom->geometry(), QRect(0, 200 - bottom->height(), 300, bottom->height()));
    // The client panel takes what the others leave: with a status bar 20 pixels high it would be
    // 200 - 30 - 20 = 150 high.
    EXPECT_EQ(client->geometry(), QRect(0, 30, 300, 200 - 30 - bottom->height()));
    // A hidden control gives up its strip, so the client panel moves up from 30 to 0.
    top->SetVisible(false);
    EXPECT_EQ(client->Top(), 0);
}

TEST_F(Controls, TimerRunsOnlyWhileEnabled) {
    auto* timer = Make<Timer>(&form, "Timer1");
    int ticks = 0;
    timer->OnTimer = Counter(ticks);
    timer->SetInterval(5);
    timer->SetEnabled(false);
    // Thirty milliseconds are six intervals of 5, long enough for a running timer to have ticked.
    QTest::qWait(30);
    EXPECT_EQ(ticks, 0);
    timer->SetEnabled(true);
    // Waits in short steps, about half a second at most, and stops at the first tick. A slow
    // machine gets its time without a fixed long wait.
    for (int i = 0; i < 100 && ticks == 0; ++i) QTest::qWait(5);
    EXPECT_GT(ticks, 0);
    // For a plain QTimer an interval of 0 means firing on each pass of the event loop. Here it
    // stops the timer, although Enabled was last set to true.
    timer->SetInterval(0);
    EXPECT_FALSE(timer->Running());
}

TEST_F(Controls, StatusBarPanelsHoldTheirTexts) {
    auto* bar = Make<StatusBar>(&form, "StatusBar1");
    // AddPanel hands back the new panel itself, so a text set through it must be found again under
    // its index. Panels count from 0 in the order they were added.
    bar->AddPanel(100).SetText(QStringLiteral("Ready"));
    bar->AddPanel(50);
    bar->Panels(1).SetText(QStringLiteral("12:00"));
    EXPECT_EQ(bar->PanelCount(), 2);
    EXPECT_EQ(bar->Panels(0).Text(), QStringLiteral("Ready"));
    EXPECT_EQ(bar->Panels(1).Text(), QStringLiteral("12:00"));
}

}  // namespace
}  // namespace kv
