// The Roman numbers window: both directions, the empty entries, the refusal
// of invalid numerals and of an Arabic entry that is no number.
#include <gtest/gtest.h>

#include "TrainerFixture.h"
#include "topics/trainers/RomanNumeralsWindow.h"

namespace kv {
namespace {

// Converts in both directions through the window's entries and checks that the result label of the
// other direction is emptied. Invalid input must raise a message box and leave the result label
// blank. TearDown frees the window only if a test has left it open.
class RomanNumbersWindow : public test::TrainerTest {
protected:
    void TearDown() override {
        if (gRomanNumeralsWindow) gRomanNumeralsWindow->Free();
        TrainerTest::TearDown();
    }
};

TEST_F(RomanNumbersWindow, ConvertsBothWays) {
    RomanNumeralsWindow& form = Open(gRomanNumeralsWindow);
    EXPECT_EQ(form.Caption(), QStringLiteral("Roman numbers"));
    EXPECT_TRUE(form.RadioButton2->Checked());
    struct ToRoman {
        const char* arabic;
        const char* label;
    };
    // An empty Arabic entry is taken as 1 and gives I, while an entered 0 gives no numeral at all.
    const ToRoman toRoman[] = {{"125", "Roman: CXXV"}, {"1994", "Roman: MCMXCIV"}, {"0", "Roman: "},
                               {"9999", "Roman: MMMMMMMMMCMXCIX"}, {"", "Roman: I"}};
    for (const ToRoman& c : toRoman) {
        form.RadioButton2->SetChecked(true);
        test::SetText(form, "Ed_2", QString::fromLatin1(c.arabic));
        test::Click(form, "bsSkinButton1");
        EXPECT_EQ(form.Label4->Caption(), QString::fromLatin1(c.label)) << c.arabic;
        EXPECT_EQ(form.Label2->Caption(), QString());
    }
    struct ToArabic {
        const char* roman;
        const char* label;
    };
    // An empty Roman entry counts as 10, although the reading function itself gives 0 for an empty
    // string.
    const ToArabic toArabic[] = {{"XVII", "Arabian: 17"},           {"xvii", "Arabian: 17"},
                                 {"DCCCLXXXVIII", "Arabian: 888"},  {"MMMCMXCIX", "Arabian: 3999"},
                                 {"IXX", "Arabian: 19"},            {"", "Arabian: 10"}};
    for (const ToArabic& c : toArabic) {
        // Typing adds to what is in the edit, so the text of the previous case has to go first.
        form.ED_1->SetText(QString());
        test::Click(form, "ED_1");   // chooses the direction and selects the entry
        EXPECT_TRUE(form.RadioButton1->Checked());
        QTest::keyClicks(form.ED_1, QString::fromLatin1(c.roman));   // typed: the edit writes capitals
        test::Click(form, "bsSkinButton1");
        EXPECT_EQ(form.Label2->Caption(), QString::fromLatin1(c.label)) << c.roman;
        EXPECT_EQ(form.Label4->Caption(), QString());
    }
    // Covers both loops: not one of the entries, the empty ones included, was refused.
    EXPECT_TRUE(Boxes().empty());
    test::Snapshot(form, QStringLiteral("roman"));
}

TEST_F(RomanNumbersWindow, RefusesInvalidNumerals) {
    RomanNumeralsWindow& form = Open(gRomanNumeralsWindow);
    for (const char* roman : {"IIII", "VV", "IC", "XM", "LC", "IXIV", "MMMM"}) {
        // Boxes pile up over the loop, so each numeral is checked by the increase of one. The
        // ASSERT also makes sure that there is a last box to look at.
        const std::size_t before = Boxes().size();
        form.RadioButton1->SetChecked(true);
        test::SetText(form, "ED_1", QString::fromLatin1(roman));
        test::Click(form, "bsSkinButton1");
        ASSERT_EQ(Boxes().size(), before + 1) << roman;
        EXPECT_EQ(Boxes().back().CatalogueIndex, 238);
        EXPECT_EQ(form.Label2->Caption(), QString());
    }
}

TEST_F(RomanNumbersWindow, AnArabicEntryWithABlankIsNoNumber) {
    RomanNumeralsWindow& form = Open(gRomanNumeralsWindow);
    // No direction is chosen here, because a new window starts with RadioButton2, Arabic to Roman,
    // checked.
    test::SetText(form, "Ed_2", QStringLiteral("1 2"));
    test::Click(form, "bsSkinButton1");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].Type, MsgDlgType::Error);
    EXPECT_EQ(form.Label4->Caption(), QString());
}

TEST_F(RomanNumbersWindow, ExamplesHelpAndEsc) {
    RomanNumeralsWindow& form = Open(gRomanNumeralsWindow);
    // The example entries fill in a number and convert it at once, the first one 125 and the
    // second XVII. Each empties the label that the other has filled.
    test::Trigger(form, "Beispiel11");
    EXPECT_EQ(form.Label4->Caption(), QStringLiteral("Roman: CXXV"));
    EXPECT_EQ(form.Label2->Caption(), QString());
    test::Trigger(form, "Beispiel21");
    EXPECT_EQ(form.Label2->Caption(), QStringLiteral("Arabian: 17"));
    EXPECT_EQ(form.Label4->Caption(), QString());
    test::Trigger(form, "Hilfe1");
    ASSERT_EQ(HelpRequests().size(), 1u);
    EXPECT_EQ(HelpRequests()[0].Context, 30080);
    QTest::keyClick(&form, Qt::Key_Escape);
    // Esc only schedules the deletion, so it has to be carried out before the global is checked.
    // From here on the reference form must not be used.
    test::ProcessDeferredDeletes();
    EXPECT_EQ(gRomanNumeralsWindow, nullptr);
}

}  // namespace
}  // namespace kv
