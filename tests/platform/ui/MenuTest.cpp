// Menu items: clicks, check marks, radio groups and the menu's change event.
#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QEnterEvent>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/ui/Controls.h"
#include "support/FormDriver.h"

namespace kv {
namespace {

// Builds a small menu form and checks how its items react to being triggered, checked, hidden,
// recaptioned and deleted. The constructor makes the bar first, then M_View, then the four items
// under it, since each one is handed its parent when it is made. Clicks on M_View and M_Grid
// append the sender's name and a blank to a log, so a test reads from one string which handlers
// ran and in what order. Most tests change an item directly or trigger it by name; those for
// popups, enter and leave events and shortcuts show their form first. The shared shortcut test
// builds its own form because it needs several titles in the bar.
class MenuForm : public Form {
public:
    MenuForm() {
        setObjectName(QStringLiteral("MenuForm"));
        MainMenu1 = Make<MainMenu>(this, "MainMenu1");
        M_View = Make<MenuItem>(MainMenu1, "M_View", {}, QStringLiteral("&View"));
        M_Grid = Make<MenuItem>(M_View, "M_Grid", {}, QStringLiteral("&Grid"));
        M_Sep = Make<MenuItem>(M_View, "M_Sep", {}, QStringLiteral("-"));
        M_Small = Make<MenuItem>(M_View, "M_Small", {}, QStringLiteral("Small"));
        M_Large = Make<MenuItem>(M_View, "M_Large", {}, QStringLiteral("Large"));
        // Both steps are needed for the exclusive check marks: the two items are radio items and
        // share group 1, while M_Grid stays outside the group.
        for (MenuItem* m : {M_Small, M_Large}) {
            m->SetRadioItem(true);
            m->SetGroupIndex(1);
        }
        M_View->OnClick = [this](QObject* s) { log += static_cast<MenuItem*>(s)->Name() + u' '; };
        M_Grid->OnClick = [this](QObject* s) { log += static_cast<MenuItem*>(s)->Name() + u' '; };
    }
    MainMenu* MainMenu1;
    MenuItem *M_View, *M_Grid, *M_Sep, *M_Small, *M_Large;
    QString log;
};

TEST(Menu, TriggerRunsTheClickAndKeepsTheCheckMarkUnlessAutoCheck) {
    MenuForm form;
    test::Trigger(form, "M_Grid");
    EXPECT_EQ(form.log, QStringLiteral("M_Grid "));
    EXPECT_FALSE(form.M_Grid->Checked());
    EXPECT_FALSE(form.M_Grid->Action()->isCheckable());   // no empty check box is drawn
    form.M_Grid->SetChecked(true);
    test::Trigger(form, "M_Grid");
    EXPECT_TRUE(form.M_Grid->Checked());                  // Qt's toggle is undone
    // The mark is still set from the step before, so with AutoCheck on this trigger flips it from
    // checked to unchecked.
    form.M_Grid->SetAutoCheck(true);
    test::Trigger(form, "M_Grid");
    EXPECT_FALSE(form.M_Grid->Checked());
    EXPECT_TRUE(form.M_Sep->Action()->isSeparator());
    EXPECT_EQ(form.M_Sep->Caption(), QStringLiteral("-"));
    EXPECT_EQ(form.M_Sep->Action()->text(), QString());   // the style would draw "-" beside the line
}

TEST(Menu, RadioItemsOfOneGroupAreCheckedOneAtATime) {
    MenuForm form;
    form.M_Small->SetChecked(true);
    form.M_Large->SetChecked(true);
    EXPECT_FALSE(form.M_Small->Checked());
    EXPECT_TRUE(form.M_Large->Checked());
    // M_Grid is a sibling in the same menu but no radio item of the group, so checking the others
    // must leave it alone.
    EXPECT_FALSE(form.M_Grid->Checked());
}

TEST(Menu, OpeningASubmenuClicksItsItem) {
    MenuForm form;
    form.Show();
    // popup() returns at once, unlike exec(), so the log can be read while the submenu is still
    // open.
    form.M_View->SubMenu()->popup(QPoint(0, 0));
    EXPECT_EQ(form.log, QStringLiteral("M_View "));
    form.M_View->SubMenu()->close();
}

TEST(Menu, EnteringAndLeavingTheMenuBarRunItsHandlers) {
    MenuForm form;
    form.Show();
    QString log;
    form.MainMenu1->OnMenuEnter = [&log](QObject*) { log += QStringLiteral("enter "); };
    form.MainMenu1->OnMenuLeave = [&log](QObject*) { log += QStringLiteral("leave "); };
    // The events are made by hand and sent straight to the bar, so the result does not depend on
    // where the real pointer is. sendEvent delivers before it returns and does not take ownership,
    // which is why they can live on the stack.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(form.MainMenu1, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(form.MainMenu1, &leave);
    EXPECT_EQ(log, QStringLiteral("enter leave "));
}

TEST(Menu, HiddenOrDisabledItemsCannotBeTriggered) {
    MenuForm form;
    // M_Grid itself stays enabled here; its disabled parent alone must be enough to block the
    // trigger.
    form.M_View->SetEnabled(false);
    // The macro passes only if the statement raises exactly one nonfatal failure whose message
    // contains the given text, so rewording that message in Trigger breaks this test.
    EXPECT_NONFATAL_FAILURE(test::Trigger(form, "M_Grid"), "hidden or disabled");
    form.M_View->SetEnabled(true);
    form.M_Grid->SetVisible(false);
    EXPECT_NONFATAL_FAILURE(test::Trigger(form, "M_Grid"), "hidden or disabled");
    EXPECT_EQ(form.log, QString());
}

TEST(Menu, ChangeEventFiresOnRealChangesAndNotForItsOwnChanges) {
    MenuForm form;
    int changes = 0;
    form.MainMenu1->OnChange = [&](QObject*) {
        ++changes;
        form.M_Sep->SetVisible(form.M_Grid->Visible());   // the handler's own change: no new event
    };
    // Hiding M_Grid runs the handler, which hides M_Sep in turn. If that inner change fired the
    // event again, the count would be 2 or more instead of 1.
    form.M_Grid->SetVisible(false);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(form.M_Sep->Visible());
    form.M_Grid->SetVisible(false);                       // no change
    form.M_Grid->SetCaption(QStringLiteral("&Grid"));
    EXPECT_EQ(changes, 1);
    form.M_Grid->SetChecked(true);
    EXPECT_EQ(changes, 2);
}


TEST(Menu, ADashCaptionMakesASeparatorLineNotATextItem) {
    MenuForm form;
    QMenu* view = form.M_View->SubMenu();
    QAction* sep = form.M_Sep->Action();
    EXPECT_EQ(form.M_Sep->Caption(), QStringLiteral("-"));
    EXPECT_TRUE(sep->isSeparator());
    EXPECT_TRUE(sep->text().isEmpty()) << "a separator with a text shows it";
    // The row of M_Grid, an ordinary text item, is the yardstick, so the check holds for different
    // styles and fonts.
    const int textRow = view->actionGeometry(form.M_Grid->Action()).height();
    EXPECT_LT(view->actionGeometry(sep).height(), textRow) << "a thin line, not a row";
    // The caption turns an item into a separator and back.
    form.M_Sep->SetCaption(QStringLiteral("&Zoom"));
    EXPECT_FALSE(sep->isSeparator());
    EXPECT_EQ(sep->text(), QStringLiteral("&Zoom"));
    form.M_Large->SetCaption(QStringLiteral("-"));
    EXPECT_TRUE(form.M_Large->Action()->isSeparator());
    EXPECT_TRUE(form.M_Large->Action()->text().isEmpty());
    EXPECT_EQ(form.M_Large->Caption(), QStringLiteral("-"));
}

TEST(Menu, ADeletedItemLeavesItsMenuAndARadioGroupStillWorks) {
    MenuForm form;
    ASSERT_EQ(form.M_View->Count(), 4);
    delete form.M_Small;
    form.M_Small = nullptr;
    ASSERT_EQ(form.M_View->Count(), 3);
    // The order was M_Grid, M_Sep, M_Small, M_Large, so M_Large moves up from index 3 to 2.
    EXPECT_EQ(form.M_View->Items(2), form.M_Large);
    // Checking a radio item walks its siblings: a deleted one must not be among them.
    form.M_Large->SetChecked(true);
    EXPECT_TRUE(form.M_Large->Checked());
    // M_View was the bar's only item, so the count falls from 1 to 0. The form's pointer to it
    // dangles from here on, so nothing after this may use it.
    delete form.M_View;
    EXPECT_EQ(form.MainMenu1->Count(), 0);
}

// A shortcut that two items show, and that a title of the menu bar shows as
// its access key, runs one item, and the same one at every press: the first
// in menu order that can be reached; once it is disabled, the next one. A
// shortcut no item shows still opens its menu.
TEST(Menu, ASharedShortcutRunsTheFirstReachableItemEveryTime) {
    Form form;
    form.setObjectName(QStringLiteral("Form1"));
    auto* bar = Make<MainMenu>(&form, "MainMenu1");
    auto* objects = Make<MenuItem>(bar, "M_Objects", {}, QStringLiteral("&Objects"));
    auto* line = Make<MenuItem>(objects, "M_Line", {}, QStringLiteral("Line"));
    auto* arrow = Make<MenuItem>(objects, "M_Arrow", {}, QStringLiteral("Arrow"));
    Make<MenuItem>(bar, "M_Properties", {}, QStringLiteral("&Properties"));
    auto* print = Make<MenuItem>(bar, "M_Print", {}, QStringLiteral("P&rint"));
    Make<MenuItem>(print, "M_Preview", {}, QStringLiteral("Preview"));
    QStringList ran;
    // Only these two items record their clicks. A press that opened a menu instead would leave the
    // list shorter than the number of presses.
    for (MenuItem* item : {line, arrow}) {
        item->SetShortCut(QKeySequence(Qt::ALT | Qt::Key_P));
        item->OnClick = [&ran](QObject* s) { ran << static_cast<MenuItem*>(s)->Name(); };
    }
    form.Show();
    QApplication::setActiveWindow(&form);
    // Lets pending show and activation events arrive before the first key, as shortcuts are
    // matched against the active window.
    QCoreApplication::processEvents();
    for (int press = 0; press < 4; ++press) QTest::keyClick(&form, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(ran, QStringList(4, QStringLiteral("M_Line")));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    line->SetEnabled(false);
    ran.clear();
    for (int press = 0; press < 3; ++press) QTest::keyClick(&form, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(ran, QStringList(3, QStringLiteral("M_Arrow")));
    QTest::keyClick(&form, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), print->Action()->menu());
    // An open popup takes the keyboard and mouse input, so it is closed before the test ends.
    if (QWidget* open = QApplication::activePopupWidget()) open->close();
}

}  // namespace
}  // namespace kv
