// Key preview, virtual key codes, and the default and cancel buttons of forms.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/Controls.h"
#include "platform/ui/HelpSystem.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"

namespace kv {
namespace {

// Sends key presses to small test forms and checks what each one sets off: the form's key
// handlers, text in an edit, a button click, a menu shortcut or a help request. One form records
// the codes and clicks it gets, the other takes a mode that decides what its handler does with F1.
// The help tests keep a recorder alive during the presses and then compare the contexts it
// collected. Where modal windows are involved, the steps are registered under the windows' object
// names before the first ShowModal, because that call returns only once the window has closed.
class KeyForm : public Form {
public:
    KeyForm() {
        setObjectName(QStringLiteral("KeyForm"));
        Ed_1 = Make<Edit>(this, "Ed_1", {10, 10, 100, 21});
        Btn_Go = Make<Button>(this, "Btn_Go", {10, 40, 75, 25}, QStringLiteral("&Go"));
        Btn_Stop = Make<Button>(this, "Btn_Stop", {90, 40, 75, 25}, QStringLiteral("Stop"));
        Btn_Go->OnClick = [this](QObject*) { clicks += QStringLiteral("go "); };
        Btn_Stop->OnClick = [this](QObject*) { clicks += QStringLiteral("stop "); };
    }
    Edit* Ed_1;
    Button* Btn_Go;
    Button* Btn_Stop;
    // Holds codes as they arrive, before the handler can zero them, so a swallowed key is listed
    // too.
    std::vector<std::uint16_t> keys;
    // Each click appends a word and a space, so one string shows both count and order: "go stop "
    // means Go once, then Stop once.
    QString clicks;
    // Code to drop; 0 drops nothing, since setting a zero key to 0 changes nothing.
    std::uint16_t swallow = 0;

protected:
    // The key comes by reference, and setting it to 0 takes it from the control. The order
    // matters: the code is recorded first, then perhaps swallowed, and a swallowed Esc would no
    // longer match the last test and so leave the form open.
    void FormKeyDown(std::uint16_t& key, ShiftState) override {
        keys.push_back(key);
        if (key == swallow) key = 0;
        if (key == VK_ESCAPE) Close();
    }
    // Changes the character before the control gets it: 'b' is 98 - 97 + 65 = 66, 'B'. Characters
    // outside a to z pass unchanged.
    void FormKeyPress(char16_t& key) override {
        if (key >= u'a' && key <= u'z') key = static_cast<char16_t>(key - u'a' + u'A');
    }
};

TEST(KeyPreview, TheFormSeesKeysOfItsControlsFirst) {
    KeyForm form;
    form.KeyPreview = true;
    form.Show();
    form.swallow = 'X';
    QTest::keyClicks(form.Ed_1, QStringLiteral("axb"));
    EXPECT_EQ(form.Ed_1->Text(), QStringLiteral("AB"));   // changed to capitals, x swallowed
    // Key codes name the key, not the character, so typing small letters gives 'A', 'X', 'B'. X is
    // here although its character never reached the edit.
    EXPECT_EQ(form.keys, (std::vector<std::uint16_t>{'A', 'X', 'B'}));
    QTest::keyClick(form.Ed_1, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

TEST(KeyPreview, WithoutPreviewOnlyKeysOfTheFormItselfReachIt) {
    KeyForm form;
    form.Show();
    QTest::keyClicks(form.Ed_1, QStringLiteral("ab"));
    // The text staying in small letters shows that FormKeyPress was passed over as well, not just
    // FormKeyDown.
    EXPECT_EQ(form.Ed_1->Text(), QStringLiteral("ab"));
    EXPECT_TRUE(form.keys.empty());
    form.Ed_1->clearFocus();
    QTest::keyClick(&form, Qt::Key_F1);
    EXPECT_EQ(form.keys, (std::vector<std::uint16_t>{VK_F1}));
}

// Key preview stays off here, so Esc in the edit does not reach FormKeyDown, which would close the
// form; it goes to the cancel button instead.
TEST(KeyPreview, EnterAndEscClickTheDefaultAndCancelButtons) {
    KeyForm form;
    form.Btn_Go->SetDefault(true);
    form.Btn_Stop->SetCancel(true);
    form.Show();
    form.Ed_1->setFocus();
    QTest::keyClick(form.Ed_1, Qt::Key_Return);
    QTest::keyClick(form.Ed_1, Qt::Key_Escape);
    EXPECT_EQ(form.clicks, QStringLiteral("go stop "));
    // With its default button disabled, Enter clicks nothing, neither Go nor the other button, so
    // the string stays as it was.
    form.Btn_Go->SetEnabled(false);
    QTest::keyClick(form.Ed_1, Qt::Key_Return);
    EXPECT_EQ(form.clicks, QStringLiteral("go stop "));
}

TEST(VirtualKeys, QtKeysTranslateToTheProgramsCodes) {
    struct Case { int qt; Qt::KeyboardModifiers mods; std::uint16_t vk; };
    // The modifiers count as well as the key: a 7 from the keypad gives 103, while a 0 without the
    // keypad modifier gives its character code 48. Return and the keypad's Enter share 13, a
    // shifted character gives the key it is typed on ('!' gives '1'), and an unknown key gives 0.
    const Case kCases[] = {
        {Qt::Key_Escape, {}, 27},          {Qt::Key_F1, {}, 112},          {Qt::Key_F12, {}, 123},
        {Qt::Key_Insert, {}, 45},          {Qt::Key_Delete, {}, 46},       {Qt::Key_Return, {}, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, 13}, {Qt::Key_A, {}, 65},     {Qt::Key_Z, {}, 90},
        {Qt::Key_0, {}, 48},               {Qt::Key_7, Qt::KeypadModifier, 103},
        {Qt::Key_Plus, Qt::KeypadModifier, 107}, {Qt::Key_Minus, {}, 189}, {Qt::Key_PageUp, {}, 33},
        {Qt::Key_Down, {}, 40},            {Qt::Key_Left, {}, 37},         {Qt::Key_Exclam, {}, '1'},
        {Qt::Key_unknown, {}, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.qt);
        EXPECT_EQ(VirtualKey(c.qt, c.mods), c.vk);
    }
}


// F1 opens the form's help context once: not when a key handler swallowed it
// or opened some help itself, and not when a menu item has it as shortcut.
class HelpForm : public Form {
public:
    // What happens on F1. All modes but Nothing turn key preview on; with MenuShortCut the handler
    // leaves the key alone and the menu item does the work.
    enum class OnF1 : std::uint8_t { Nothing, Swallow, OwnHelp, OwnHelpAndSwallow, MenuShortCut };
    // The contexts 321 (form), 555 (handler) and 777 (menu item) differ, so a recorded number
    // tells which path opened the help.
    explicit HelpForm(OnF1 onF1) : onF1_(onF1) {
        HelpContext = 321;
        KeyPreview = onF1 != OnF1::Nothing;
        Ed_1 = Make<Edit>(this, "Ed_1", {10, 10, 100, 21});
        if (onF1 == OnF1::MenuShortCut) {
            auto* menu = Make<MainMenu>(this, "MainMenu1");
            auto* help = Make<MenuItem>(menu, "M_Hilfe", {}, QStringLiteral("&Help"));
            auto* contents = Make<MenuItem>(help, "M_Inhalt", {}, QStringLiteral("&Contents"));
            contents->SetShortCut(QKeySequence(Qt::Key_F1));
            contents->OnClick = [](QObject*) { HelpSystem::ShowContext(777); };
        }
    }
    Edit* Ed_1;

protected:
    void FormKeyDown(std::uint16_t& key, ShiftState) override {
        if (key != VK_F1) return;
        // With OwnHelp the key stays nonzero after this request, yet only 555 is expected: the
        // form has to notice that help was already opened, not just look at the key.
        if (onF1_ == OnF1::OwnHelp || onF1_ == OnF1::OwnHelpAndSwallow) HelpSystem::ShowContext(555);
        if (onF1_ == OnF1::Swallow || onF1_ == OnF1::OwnHelpAndSwallow) key = 0;
    }

private:
    OnF1 onF1_;
};

TEST(HelpKey, F1OpensTheFormsHelpContextOnce) {
    using OnF1 = HelpForm::OnF1;
    struct Case { OnF1 onF1; std::vector<int> contexts; };
    const Case kCases[] = {
        {OnF1::Nothing, {321}},
        {OnF1::Swallow, {}},
        {OnF1::OwnHelp, {555}},
        {OnF1::OwnHelpAndSwallow, {555}},
        {OnF1::MenuShortCut, {777}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(int(c.onF1));
        for (bool onControl : {true, false}) {
            SCOPED_TRACE(onControl ? "F1 in the edit" : "F1 on the form");
            HelpForm form(c.onF1);
            form.Show();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&form));   // menu shortcuts work in the active window
            if (onControl) form.Ed_1->setFocus();
            else form.Ed_1->clearFocus();
            // Made anew for each press, after the form is active, so that the requests compared
            // below belong to this press alone.
            test::HelpRecorder help;
            QTest::keyClick(onControl ? static_cast<QWidget*>(form.Ed_1) : &form, Qt::Key_F1);
            std::vector<int> contexts;
            for (const HelpRequest& r : help.Requests()) {
                EXPECT_EQ(r.What, HelpRequest::Kind::Context);
                contexts.push_back(r.Context);
            }
            // Comparing the whole list also catches help opened twice: {555, 321} would fail where
            // a look at the first entry would pass.
            EXPECT_EQ(contexts, c.contexts);
        }
    }
}

// The form has context 321 during the first three presses, so only the modifier can hold the help
// back; the last press has no modifier, so only the zero context can. One recorder covers all
// four.
TEST(HelpKey, NoHelpWithoutAContextOrWithShiftControlOrAlt) {
    HelpForm form(HelpForm::OnF1::Nothing);
    form.Show();
    test::HelpRecorder help;
    for (Qt::KeyboardModifier m : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
        QTest::keyClick(form.Ed_1, Qt::Key_F1, m);
    form.HelpContext = 0;
    QTest::keyClick(form.Ed_1, Qt::Key_F1);
    EXPECT_TRUE(help.Requests().empty());
}


// A window without a help context of its own opens the page of the window
// that opened it: the modal window running when it was shown, through every
// opener up to one with a context; a window with a context keeps its own.
TEST(HelpKey, AWindowWithoutAContextOpensThePageOfItsOpener) {
    auto makeForm = [](const char* name, int context) {
        auto form = std::make_unique<HelpForm>(HelpForm::OnF1::Nothing);
        form->setObjectName(QString::fromLatin1(name));
        form->HelpContext = context;
        return form;
    };
    const struct {
        const char* name;
        // An innerContext of -1 means that the dialog opens no further window and F1 is pressed in
        // the dialog itself; 0 means an inner window without a context.
        int dialogContext, innerContext;
        bool innerModal;
        // The search stops at the nearest context: in the last row it goes from the inner window
        // (0) to the dialog (987) and never gets to the topic's 321.
        int expected;
    } cases[] = {
        {"a dialog without a context, opened by the topic window", 0, -1, true, 321},
        {"its own dialog opened by it", 0, 0, true, 321},
        {"a panel shown beside the dialog", 0, 0, false, 321},
        {"a dialog with a context of its own", 0, 654, true, 654},
        {"a dialog without one opened by a dialog with one", 987, 0, true, 987},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto topic = makeForm("Topic", 321);
        auto dialog = makeForm("Dialog", c.dialogContext);
        // The -1 marker must not become a context, so it turns into 0; that inner window is made
        // but not shown.
        auto inner = makeForm("Inner", std::max(c.innerContext, 0));
        test::HelpRecorder help;
        test::ModalScript modal;
        // The window whose F1 the case presses: the dialog, or the window it opens.
        HelpForm* pressed = c.innerContext < 0 ? dialog.get() : inner.get();
        auto pressF1 = [&] {
            pressed->Ed_1->setFocus();
            QTest::keyClick(pressed->Ed_1, Qt::Key_F1);
        };
        // The dialog runs inside this step, so the topic window is still the running modal one
        // when the dialog is shown. Each step closes its form at the end, as ShowModal would not
        // return otherwise.
        modal.Expect(QStringLiteral("Topic"), [&](Form& form) {
            dialog->ShowModal();
            form.Close();
        });
        modal.Expect(QStringLiteral("Dialog"), [&](Form& form) {
            if (c.innerContext >= 0) {
                if (c.innerModal) {
                    inner->ShowModal();
                } else {
                    // Show does not wait, so F1 is pressed right here, while the dialog is still
                    // running modally, and the panel is hidden before the dialog closes.
                    inner->Show();
                    pressF1();
                    inner->Hide();
                }
            } else {
                pressF1();
            }
            form.Close();
        });
        if (c.innerContext >= 0 && c.innerModal) modal.Expect(QStringLiteral("Inner"), [&](Form& form) {
            pressF1();
            form.Close();
        });
        topic->ShowModal();
        std::vector<int> contexts;
        for (const HelpRequest& r : help.Requests()) contexts.push_back(r.Context);
        // The braces make a list of one element with this value; parentheses would make that many
        // zeros.
        EXPECT_EQ(contexts, std::vector<int>{c.expected});
    }
}

// A window opened from a window that stands on the running modal one (the
// tools beside the modal 3D window of the construction in space) is opened by
// the window the user works in: F1 in it opens that window's page. The
// window the modal one opens itself, and one opened while a window that does
// not stand on it is active, take the modal window's page.
TEST(HelpKey, AWindowOpenedFromAWindowOnTheModalOneOpensThatWindowsPage) {
    const struct {
        const char* name;
        // Both rows open the same window with context 0; only the window active at that moment
        // differs.
        bool toolsActive;   // else the unrelated window is active
        int expected;
    } cases[] = {
        {"opened from the tools window standing on the modal window", true, 654},
        {"opened while a window beside the modal one is active", false, 321},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HelpForm topic(HelpForm::OnF1::Nothing);   // context 321
        topic.setObjectName(QStringLiteral("Topic"));
        HelpForm tools(HelpForm::OnF1::Nothing), opened(HelpForm::OnF1::Nothing), other(HelpForm::OnF1::Nothing);
        tools.HelpContext = 654;
        opened.HelpContext = 0;
        other.HelpContext = 987;
        test::HelpRecorder help;
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Topic"), [&](Form& form) {
            // Windows made while the modal window runs stand on it.
            tools.setParent(&form, tools.windowFlags());
            // Passing the flags keeps it a window of its own: setParent with just a parent would
            // clear the window flag and place it inside the form. The call also hides the widget,
            // so Show has to come later.
            opened.setParent(&form, opened.windowFlags());
            tools.Show();
            // Gets no parent, so it does not stand on the modal window, and its context 987 must
            // not turn up in the result.
            other.Show();
            // Has to come before opened is shown, since the window active at that point decides
            // which one counts as its opener.
            QApplication::setActiveWindow(c.toolsActive ? static_cast<QWidget*>(&tools) : &other);
            opened.Show();
            opened.Ed_1->setFocus();
            QTest::keyClick(opened.Ed_1, Qt::Key_F1);
            // Takes the windows off the modal form again. A Qt parent deletes its children, which
            // must not happen to these objects on the stack.
            for (Form* f : {static_cast<Form*>(&opened), static_cast<Form*>(&tools)}) {
                f->Hide();
                f->setParent(nullptr, f->windowFlags());
            }
            other.Hide();
            form.Close();
        });
        topic.ShowModal();
        std::vector<int> contexts;
        for (const HelpRequest& r : help.Requests()) contexts.push_back(r.Context);
        EXPECT_EQ(contexts, std::vector<int>{c.expected});
    }
}

}  // namespace
}  // namespace kv
