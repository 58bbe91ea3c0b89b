// Key preview, virtual key codes, and the default and cancel buttons of forms.
#include <QTest>
#include <gtest/gtest.h>

#include "platform/ui/Controls.h"
#include "support/FormDriver.h"

namespace kv {
namespace {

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
    std::vector<std::uint16_t> keys;
    QString clicks;
    std::uint16_t swallow = 0;

protected:
    void FormKeyDown(std::uint16_t& key, ShiftState) override {
        keys.push_back(key);
        if (key == swallow) key = 0;
        if (key == VK_ESCAPE) Close();
    }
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
    EXPECT_EQ(form.keys, (std::vector<std::uint16_t>{'A', 'X', 'B'}));
    QTest::keyClick(form.Ed_1, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

TEST(KeyPreview, WithoutPreviewOnlyKeysOfTheFormItselfReachIt) {
    KeyForm form;
    form.Show();
    QTest::keyClicks(form.Ed_1, QStringLiteral("ab"));
    EXPECT_EQ(form.Ed_1->Text(), QStringLiteral("ab"));
    EXPECT_TRUE(form.keys.empty());
    form.Ed_1->clearFocus();
    QTest::keyClick(&form, Qt::Key_F1);
    EXPECT_EQ(form.keys, (std::vector<std::uint16_t>{VK_F1}));
}

TEST(KeyPreview, EnterAndEscClickTheDefaultAndCancelButtons) {
    KeyForm form;
    form.Btn_Go->SetDefault(true);
    form.Btn_Stop->SetCancel(true);
    form.Show();
    form.Ed_1->setFocus();
    QTest::keyClick(form.Ed_1, Qt::Key_Return);
    QTest::keyClick(form.Ed_1, Qt::Key_Escape);
    EXPECT_EQ(form.clicks, QStringLiteral("go stop "));
    form.Btn_Go->SetEnabled(false);
    QTest::keyClick(form.Ed_1, Qt::Key_Return);
    EXPECT_EQ(form.clicks, QStringLiteral("go stop "));
}

TEST(VirtualKeys, QtKeysTranslateToTheProgramsCodes) {
    struct Case { int qt; Qt::KeyboardModifiers mods; std::uint16_t vk; };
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

}  // namespace
}  // namespace kv
