// The keys of the main window as a user presses them: Esc leaves an open menu
// and the menu bar before it asks whether to end the program, and the
// access keys of the menu bar open one menu each.
#include <QApplication>
#include <QMenu>
#include <QTest>

#include "app/MainWindowFixture.h"
#include "platform/ui/Menus.h"

namespace kv::test {
namespace {

class MainWindowKeys : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        gMainWindow->Show();
        QApplication::setActiveWindow(gMainWindow);
        QCoreApplication::processEvents();
    }
    static QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    // The menu of the main menu's item `name`.
    static QMenu* MenuOf(const char* name) {
        auto* item = gMainWindow->findChild<MenuItem*>(QString::fromLatin1(name));
        return item ? item->Action()->menu() : nullptr;
    }
    // Presses Esc where the keys go now: the open menu, else the widget with
    // the focus, else the main window.
    static void PressEscape() {
        QWidget* target = QApplication::activePopupWidget();
        if (!target) target = QApplication::focusWidget();
        if (!target) target = gMainWindow;
        QTest::keyClick(target, Qt::Key_Escape);
    }
};

// Esc with a menu open closes the menu, a second Esc leaves the menu bar:
// neither asks anything nor ends the program. Esc on the main window then
// asks, and only Yes ends the program.
TEST_F(MainWindowKeys, EscLeavesTheMenuFirstAndAsksBeforeEnding) {
    QTest::keyClick(gMainWindow, Qt::Key_F, Qt::AltModifier);
    ASSERT_EQ(OpenMenu(), MenuOf("M_Datei"));
    PressEscape();
    EXPECT_EQ(OpenMenu(), nullptr);
    ASSERT_NE(gMainWindow, nullptr);
    EXPECT_NE(gMainWindow->Menu()->activeAction(), nullptr);   // the menu bar is walked with the keys
    PressEscape();
    ASSERT_NE(gMainWindow, nullptr);
    EXPECT_EQ(gMainWindow->Menu()->activeAction(), nullptr);
    EXPECT_TRUE(boxes.Shown().empty());

    boxes.Answer(mrNo);
    PressEscape();
    ProcessDeferredDeletes();
    ASSERT_NE(gMainWindow, nullptr);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, QStringLiteral("Do you really want to end the program ?"));
    EXPECT_EQ(boxes.Shown()[0].Type, MsgDlgType::Confirmation);
    EXPECT_EQ(boxes.Shown()[0].Buttons, mbYes | mbNo);

    boxes.Answer(mrYes);
    PressEscape();
    ProcessDeferredDeletes();
    EXPECT_EQ(gMainWindow, nullptr);
    EXPECT_EQ(boxes.Shown().size(), 2u);
}

// Each access key of the menu bar opens its own menu, and opens it again
// when pressed again: Alt+G the games, Alt+O the geometry.
TEST_F(MainWindowKeys, EachAccessKeyOpensItsOwnMenu) {
    const struct {
        Qt::Key key;
        const char* menu;
    } cases[] = {{Qt::Key_G, "M_Spiele"}, {Qt::Key_O, "M_Geometrie"}, {Qt::Key_G, "M_Spiele"},
                 {Qt::Key_O, "M_Geometrie"}, {Qt::Key_A, "M_Analysis"}, {Qt::Key_E, "M_Extras"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu);
        QTest::keyClick(gMainWindow, c.key, Qt::AltModifier);
        EXPECT_EQ(OpenMenu(), MenuOf(c.menu));
        PressEscape();   // closes the menu
        EXPECT_EQ(OpenMenu(), nullptr);
        PressEscape();   // leaves the menu bar
        EXPECT_EQ(gMainWindow->Menu()->activeAction(), nullptr);
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

}  // namespace
}  // namespace kv::test
