// The mask engine: placing values, typing over positions, changing masks.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/base/FormatSettings.h"
#include "support/TestHooks.h"
#include "platform/ui/Controls.h"

namespace kv {
namespace {

TEST(EditMaskFormat, ValuesArePlacedBetweenTheLiterals) {
    struct Case { const char* mask; const char* value; const char* text; };
    constexpr Case kCases[] = {
        {"#99999,999;1; ", "", "      ,   "},
        {"#99999,999;1; ", "3,14", "3     ,14 "},
        {"#99999,99999;1; ", "-6,28319", "-6    ,28319"},
        {"#99999,999;1; ", "   12,5  ", "   12 ,5  "},
        {"#99999,999;1; ", "123456", "123456,   "},     // no separator: the first subfield
        {"#99999,999;1; ", "1x,5", "1x    ,5  "},     // code is not checked, typing is
        {"#99999,999;1; ", "   -5,5", "   -5 ,5  "},
        {"99;1; ", "7", "7 "},
        {"!99,9;1;_", "5,1", "_5,1"},                 // padded on the left
        {">LL-00;1;_", "ab-12", "AB-12"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.mask + std::string(" / ") + c.value);
        const EditMaskFormat format{QString::fromLatin1(c.mask)};
        EXPECT_EQ(format.Format(QString::fromLatin1(c.value)), QString::fromLatin1(c.text));
    }
}

// A number with more decimals than its field holds is rounded to them, half
// away from zero, carrying into the integer part; it is not cut (the radius
// sqrt 90 = 9.486833 of a circle is 9.487, not 9.486). Masks that are no
// number masks still cut.
TEST(EditMaskFormat, NumbersWithMoreDecimalsAreRoundedNotCut) {
    struct Case { const char* mask; const char* value; const char* text; };
    constexpr Case kCases[] = {
        {"#99999.999;1; ", "9.48683298", "9     .487"},
        {"#99999.999;1; ", "9.4864", "9     .486"},
        {"#99999,999;1; ", "9,4865", "9     ,487"},
        {"#99999.999;1; ", "-2.0005", "-2    .001"},
        {"#99999.999;1; ", "0.9996", "1     .000"},
        {"#99999.999;1; ", ".9996", "1     .000"},
        {"#99999.999;1; ", "   12.3456", "   12 .346"},
        {"#99999.999;1; ", "  99.9999", " 100  .000"},   // the carry takes a blank
        {"#99999.999;1; ", "99999.9996", "100000.000"},
        {"#99999.999;1; ", "9.48", "9     .48 "},
        {"\\0.999999;1; ", "0.12345678", "0.123457"},
        {"99/99/9999;1;_", "28/02/19005", "28/02/1900"},   // a date is cut as before
        {"99;1; ", "123", "12"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.mask + std::string(" / ") + c.value);
        const EditMaskFormat format{QString::fromLatin1(c.mask)};
        EXPECT_EQ(format.Format(QString::fromLatin1(c.value)), QString::fromLatin1(c.text));
    }
}

// A computed number is shown as the number it is at the field's decimals,
// or not at all: written with an exponent it is written out; a zero that is
// rounding noise has no sign; one whose integer part with its sign needs
// more places than the mask has before its separator is too big (the text
// is then the mask's blanks). Other masks and texts that are no number are
// placed as before.
TEST(EditMaskFormat, ComputedNumbersAreShownAsTheyAreOrNotAtAll) {
    struct Case { const char* mask; const char* value; const char* text; };
    constexpr const char* kTooBig = nullptr;
    constexpr Case kCases[] = {
        // exponents, small and large
        {"#99999.999;1; ", "5.42101086242752E-17", "0     .000"},
        {"#99999.999;1; ", "-5.42101086242752E-17", "0     .000"},
        {"#99999.999;1; ", "1E-6", "0     .000"},
        {"#99999.999;1; ", "1E-9", "0     .000"},
        {"#99999.999;1; ", "5E-4", "0     .001"},
        {"#99999.999;1; ", "-5E-4", "-0    .001"},
        {"#99999.999;1; ", "4.999E-4", "0     .000"},
        {"#99999.999;1; ", "1.86264514923096E-9", "0     .000"},
        {"#99999.999;1; ", "1.5E3", "1500  .000"},
        {"#99999.999;1; ", "1.2345678956E5", "123456.790"},
        {"#99999.999;1; ", "9.999999996E5", kTooBig},   // 1000000.000 once rounded
        {"#99999.999;1; ", "1E15", kTooBig},
        {"#99999.999;1; ", "2.5E20", kTooBig},
        {"#99999.999;1; ", "-1.23456789012346E15", kTooBig},
        {"#99999.999;1; ", "1E-100000", "0     .000"},
        {"#99999.999;1; ", "1E100000", kTooBig},
        // 6, 7 and 13 integer digits, with and without a sign
        {"#99999.999;1; ", "300000", "300000.   "},
        {"#99999.999;1; ", "3000000", kTooBig},
        {"#99999.999;1; ", "1570796.32679", kTooBig},
        {"#99999.999;1; ", "536870912", kTooBig},
        {"#99999.999;1; ", "1234567890123.5", kTooBig},
        {"#99999.999;1; ", "-70710.0742", "-70710.074"},
        {"#99999.999;1; ", "-707106.0742", kTooBig},
        {"#99999.999;1; ", "-99999.9996", kTooBig},
        {"#99999.999;1; ", "99999.9996", "100000.000"},
        {"#99999999,999999;1; ", "1234567890123", kTooBig},
        {"#99999999,999999;1; ", "123456789,5", "123456789,5     "},
        {"99999.999;1; ", "-1234.5", "-1234.5  "},     // no sign place: the sign takes a digit's
        {"99999.999;1; ", "-12345.5", kTooBig},
        {"99999.999;1; ", "12345.5", "12345.5  "},
        // rounding noise of zero
        {"#99999.999;1; ", "-0.0001", "0     .000"},
        {"#99999.999;1; ", "-0", "0     .   "},
        {"#99999.999;1; ", "-0.0005", "-0    .001"},
        // blanks give way before a number is too big
        {"#99999.999;1; ", "      12.5", "12    .5  "},
        {"#99999.999;1; ", "  123456.5", "123456.5  "},
        {"#99999.999;1; ", "    1234567.5", kTooBig},
        {"#99999.999;1; ", "3     .14159", "3     .142"},
        // the decimal comma
        {"#99999,999;1; ", "5,42101086242752E-17", "0     ,000"},
        {"#99999,999;1; ", "1,5E3", "1500  ,000"},
        {"#99999,999;1; ", "1234567,5", kTooBig},
        {"#99999,999;1; ", "12345678", kTooBig},
        {"#9999,99999;1; ", "-3,141592", "-3   ,14159"},
        // a fixed zero before the separator
        {"\\0.999999;1; ", "5E-7", "0.000001"},
        {"\\0.999999;1; ", "0.9999996", kTooBig},
        {"\\0.999999;1; ", "1.5", kTooBig},
        {"\\0.999999;1; ", "-0.5", kTooBig},
        // no number, or no number mask: as before
        {"#99999.999;1; ", "INF", "INF   .   "},
        {"#99999.999;1; ", "", "      .   "},
        {"999999;1; ", "12345678", "123456"},
        {"99/99/9999;1;_", "28/02/1900", "28/02/1900"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.mask + std::string(" / ") + c.value);
        const EditMaskFormat format{QString::fromLatin1(c.mask)};
        const EditMaskFormat::Placement placed = format.Place(QString::fromLatin1(c.value));
        EXPECT_EQ(placed.tooBig, c.text == kTooBig);
        EXPECT_EQ(placed.text, c.text == kTooBig ? format.BlankText() : QString::fromLatin1(c.text));
    }
}

// A field given a number it cannot hold is left empty, without its mask,
// and message 81 tells it once for the command that filled the fields.
TEST(MaskEdit, ANumberTooBigLeavesTheFieldEmptyAndIsToldOncePerCommand) {
    Form form;
    auto* small = Make<MaskEdit>(&form, "Ed_1", {10, 10, 120, 21});
    auto* large = Make<MaskEdit>(&form, "Ed_2", {10, 40, 120, 21});
    auto* calculate = Make<Button>(&form, "Btn_Berechnen", {10, 70, 90, 25}, QStringLiteral("&Calculate"));
    QString first = QStringLiteral("3000000"), second = QStringLiteral("1.5E20");
    calculate->OnClick = [&](QObject*) {
        for (MaskEdit* edit : {small, large}) edit->SetEditMask(QStringLiteral("#99999.999;1; "));
        small->SetText(first);
        large->SetText(second);
    };
    form.Show();
    test::MessageBoxScript boxes;
    QTest::mouseClick(calculate, Qt::LeftButton);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 81);
    EXPECT_EQ(boxes.Shown()[0].Text, QStringLiteral("\rInput values too big for display !"));
    for (MaskEdit* edit : {small, large}) {
        EXPECT_EQ(edit->text(), QString());
        EXPECT_EQ(edit->EditMask(), QString());
    }
    // The next Calculate tells again; one whose numbers fit shows them.
    QTest::mouseClick(calculate, Qt::LeftButton);
    EXPECT_EQ(boxes.Shown().size(), 2u);
    first = QStringLiteral("-2.5E-17");
    second = QStringLiteral("-123.4567");
    QTest::mouseClick(calculate, Qt::LeftButton);
    EXPECT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(small->text(), QStringLiteral("0     .000"));
    EXPECT_EQ(large->text(), QStringLiteral("-123  .457"));
}

TEST(MaskEdit, TextKeepsTheMasksLengthAndTypingOverwrites) {
    Form form;
    auto* edit = Make<MaskEdit>(&form, "Ed_1", {10, 10, 120, 21});
    int changes = 0;
    edit->OnChange = [&changes](QObject*) { ++changes; };
    edit->SetEditMask(QStringLiteral("#99999,999;1; "));
    EXPECT_EQ(edit->Text(), QStringLiteral("      ,   "));
    form.Show();
    edit->setCursorPosition(0);
    QTest::keyClicks(edit, QStringLiteral("12,5"));   // "," jumps to the separator
    EXPECT_EQ(edit->Text(), QStringLiteral("12    ,5  "));
    EXPECT_EQ(edit->Text().size(), 10);
    edit->setCursorPosition(0);
    QTest::keyClicks(edit, QStringLiteral("9x"));     // overwrites; the letter is refused
    EXPECT_EQ(edit->Text(), QStringLiteral("92    ,5  "));
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), QStringLiteral(" 2    ,5  "));
    EXPECT_GT(changes, 0);
}

// A number typed whole into a mask that begins with literals lands where it
// is read: the typed literals are passed over, not taken as digits.
TEST(MaskEdit, TypedLiteralsAtTheCursorArePassedOver) {
    struct Case {
        const char* mask;
        const char* typed;
        const char* text;
    } cases[] = {
        {"\\0,999999;1; ", "0,3", "0,3     "},
        {"\\0.999999;1; ", "0.25", "0.25    "},
        {"\\0.999999;1; ", ".25", "0.25    "},     // the separator beside the fixed 0
        {"#99999,999;1; ", "7,5", "7     ,5  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " <- " + c.typed);
        Form form;
        auto* edit = Make<MaskEdit>(&form, "Ed_1", {10, 10, 120, 21});
        edit->SetEditMask(QString::fromLatin1(c.mask));
        form.Show();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit->Text(), QString::fromLatin1(c.text));
    }
}

// What typing key by key into a new edit with a mask, after selecting all,
// leaves: the text, and the characters refused in order (OnRefuse).
struct Typed {
    QString text;
    QStringList refused;   // the text named by each refusal, in order
};
Typed TypeIntoMask(const char* mask, const char* keys) {
    Form form;
    auto* edit = Make<MaskEdit>(&form, "Ed_1", {10, 10, 160, 21});
    Typed typed;
    edit->OnRefuse = [&](QObject* sender, const QString& character) {
        EXPECT_EQ(sender, edit);
        typed.refused << character;
    };
    edit->SetEditMask(QString::fromLatin1(mask));
    form.Show();
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromLatin1(keys));
    typed.text = edit->Text();
    return typed;
}

// A character goes where the cursor stands or nowhere: a position that cannot
// take it refuses it, the text and the selection stay, and OnRefuse names the
// text as typed (the field's input with the refused keys where they were
// typed, keys refused one after another counting together, so a number too
// long for the field is named whole). It is never moved on to a later
// position that would take it, which would turn the typed number into
// another one (1.5 into 0.15, 1E4000 into 14000).
TEST(MaskEdit, CharactersAPositionCannotTakeAreRefusedThere) {
    struct Case {
        const char* what;
        const char* mask;
        const char* typed;       // typed key by key after selecting all
        const char* text;        // the text afterwards
        QStringList refused;     // the texts named by each refusal, in order
    } cases[] = {
        {"a digit on the fixed 0", "\\0.999999;1; ", "1.5", "0.5     ", {"1"}},
        {"an exponent", "#99999999.999999;1; ", "1E4000", "14000    .      ", {"1E"}},
        {"a letter", "#99999999.999999;1; ", "abc", "         .      ", {"a", "ab", "abc"}},
        {"a seventh integer digit", "#99999,999;1; ", "1234567", "123456,   ", {"1234567"}},
        {"digits past the integer part", "#9999,999;1; ", "99999999", "99999,   ", {"999999", "9999999", "99999999"}},
        {"a letter, a digit, a letter", "#9999,999;1; ", "1a2b", "12   ,   ", {"1a", "12b"}},
        {"past the end", "99;1; ", "123", "12", {"123"}},
        {"a sign where only digits go", "999,999;1; ", "-2", "2  ,   ", {"-"}},
        {"a sign in the sign place", "#9999,999;1; ", "-2,5", "-2   ,5  ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Typed typed = TypeIntoMask(c.mask, c.typed);
        EXPECT_EQ(typed.text, QString::fromLatin1(c.text));
        EXPECT_EQ(typed.refused, c.refused);
    }
}

// The program's date and time separators for the time of a test.
class ScopedDateTimeSeparators {
public:
    ScopedDateTimeSeparators(QChar date, QChar time)
        : date_(FormatSettings.DateSeparator), time_(FormatSettings.TimeSeparator) {
        FormatSettings.DateSeparator = date;
        FormatSettings.TimeSeparator = time;
    }
    ~ScopedDateTimeSeparators() {
        FormatSettings.DateSeparator = date_;
        FormatSettings.TimeSeparator = time_;
    }
    ScopedDateTimeSeparators(const ScopedDateTimeSeparators&) = delete;
    ScopedDateTimeSeparators& operator=(const ScopedDateTimeSeparators&) = delete;

private:
    QChar date_, time_;
};

// A field of fixed length (its last place required) typed full goes on past
// the literal after it, as a date is typed; a field of optional places does
// not. A date or time separator is passed over by any character commonly
// typed for it, whatever the program's separator is.
TEST(MaskEdit, AFieldOfFixedLengthTypedFullGoesOnToTheNext) {
    struct Case {
        QChar dateSeparator;
        const char* mask;
        const char* typed;     // typed key by key after selecting all
        const char* text;
        QStringList refused;   // the texts named by each refusal, as typed
    } cases[] = {
        {u'.', "!90/90/0000;1;_", "28021900", "28.02.1900", {}},
        {u'.', "!90/90/0000;1;_", "28.02.1900", "28.02.1900", {}},
        {u'.', "!90/90/0000;1;_", "28/02/1900", "28.02.1900", {}},
        {u'.', "!90/90/0000;1;_", "28-02-1900", "28.02.1900", {}},
        {u' ', "!90/90/0000;1;_", "28021900", "28 02 1900", {}},
        {u' ', "!90/90/0000;1;_", "28.02.1900", "28 02 1900", {}},
        {u'/', "!90/90/0000;1;_", "28.02.1900", "28/02/1900", {}},
        {u'.', "!90/90/0000;1;_", "1.3.2005", "1_.3_.2005", {}},
        {u'.', "!90/90/0000;1;_", "280219001", "28.02.1900", {"28.02.19001"}},    // past the end
        {u'.', "!90/90/0000;1;_", "28x", "28.__.____", {"28x"}},
        {u'.', "90:00;1;_", "0930", "09:30", {}},
        {u'.', "90:00;1;_", "9.30", "9_:30", {}},
        {u'.', ">LL-00;1;_", "ab12", "AB-12", {}},
        {u'.', "99-99;1;_", "123", "12-__", {"123"}},   // optional places: one digit too many
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " <- " + c.typed);
        const ScopedDateTimeSeparators separators(c.dateSeparator, u':');
        const Typed typed = TypeIntoMask(c.mask, c.typed);
        EXPECT_EQ(typed.text, QString::fromLatin1(c.text));
        EXPECT_EQ(typed.refused, c.refused);
    }
}

// The text a refusal names, without a widget: the input around the cursor
// with the typed text in between, the blanks of empty positions left out and
// a separator without input behind it dropped.
TEST(MaskEdit, TheRefusedTextReadsAsTyped) {
    struct Case {
        const char *mask, *text;
        int pos;
        const char *typed, *asTyped;
    } cases[] = {
        {"#9999.999;1; ", "9999 .   ", 5, "9", "99999"},
        {"#9999.999;1; ", "     .   ", 0, "99999999999", "99999999999"},
        {"#9999.999;1; ", "12   .5  ", 2, "x", "12x.5"},
        {"#9999.999;1; ", "12   .5  ", 9, "7", "12.57"},
        {"\\0.999999;1; ", "0.5     ", 0, "1", "10.5"},
        {"99:99;1;_", "09:3_", 4, "x", "09:3x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asTyped);
        const EditMaskFormat format{QString::fromLatin1(c.mask)};
        EXPECT_EQ(format.AsTyped(QString::fromLatin1(c.text), c.pos, QString::fromLatin1(c.typed)),
                  QString::fromLatin1(c.asTyped));
    }
}

// The hint box stands under its field while the user types on: the keys it
// is shown for and the keys refused after them keep it, and neither it nor
// its text takes the focus or a key; a key the field takes, leaving the
// field, or hiding it takes the box away.
TEST(MaskEdit, TheHintStaysWhileTheTypingGoesOn) {
    Form form;
    auto* edit = Make<MaskEdit>(&form, "Ed_1", {10, 10, 160, 21});
    auto* other = Make<MaskEdit>(&form, "Ed_2", {10, 40, 160, 21});
    edit->OnRefuse = [edit](QObject*, const QString& asTyped) { edit->ShowHint(u'"' + asTyped + u'"'); };
    edit->SetEditMask(QStringLiteral("#99.9;1; "));
    form.Show();
    QApplication::setActiveWindow(&form);
    edit->setFocus();
    edit->selectAll();
    EXPECT_TRUE(edit->ShownHint().isEmpty());
    QTest::keyClicks(edit, QStringLiteral("1234"));
    EXPECT_EQ(edit->ShownHint(), QStringLiteral("\"1234\""));
    const auto* box = edit->findChild<QWidget*>(QStringLiteral("InputHint"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->geometry().top(), edit->mapToGlobal(QPoint(0, edit->height())).y() + 2);
    EXPECT_TRUE(edit->hasFocus());
    QTest::keyClicks(edit, QStringLiteral(".5"));
    EXPECT_EQ(edit->Text(), QStringLiteral("123.5"));
    EXPECT_TRUE(edit->ShownHint().isEmpty());
    QTest::keyClicks(edit, QStringLiteral("6"));
    EXPECT_EQ(edit->ShownHint(), QStringLiteral("\"123.56\""));
    other->setFocus();
    EXPECT_TRUE(edit->ShownHint().isEmpty());
    edit->setFocus();
    edit->setCursorPosition(0);
    QTest::keyClicks(edit, QStringLiteral("x"));
    EXPECT_FALSE(edit->ShownHint().isEmpty());
    edit->SetVisible(false);
    EXPECT_TRUE(edit->ShownHint().isEmpty());
}

// A refused key leaves the selection, so the next key still replaces it; a
// pasted text with a character the field cannot take is refused whole.
TEST(MaskEdit, ARefusedKeyOrPasteChangesNothing) {
    Form form;
    auto* edit = Make<MaskEdit>(&form, "Ed_1", {10, 10, 160, 21});
    int refusals = 0;
    edit->OnRefuse = [&](QObject*, const QString&) { ++refusals; };
    edit->SetEditMask(QStringLiteral("#99999.999;1; "));
    edit->SetText(QStringLiteral("12.5"));
    form.Show();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_X);
    EXPECT_EQ(edit->Text(), QStringLiteral("12    .5  "));
    EXPECT_TRUE(edit->hasSelectedText());
    QTest::keyClicks(edit, QStringLiteral("7"));
    EXPECT_EQ(edit->Text(), QStringLiteral("7     .   "));
    QApplication::clipboard()->setText(QStringLiteral("3e5"));
    edit->selectAll();
    QTest::keySequence(edit, QKeySequence::Paste);
    EXPECT_EQ(edit->Text(), QStringLiteral("7     .   "));
    QApplication::clipboard()->setText(QStringLiteral("3.25"));
    QTest::keySequence(edit, QKeySequence::Paste);
    EXPECT_EQ(edit->Text(), QStringLiteral("3     .25 "));
    EXPECT_EQ(refusals, 2);
}

TEST(MaskEdit, AMaskSetAtRunTimeReformatsTheText) {
    MaskEdit edit;
    edit.SetEditMask(QStringLiteral("#99999,999;1; "));
    edit.SetText(QStringLiteral("3,14"));
    // the shown text "3     ,14 " has no point: it all goes to the first subfield
    edit.SetEditMask(QStringLiteral("#99999.999;1; "));
    EXPECT_EQ(edit.Text(), QStringLiteral("3     .   "));
    edit.SetEditMask(QString());
    EXPECT_EQ(edit.Text(), QStringLiteral("3     .   "));
    edit.SetText(QString());
    EXPECT_EQ(edit.Text(), QString());
}

}  // namespace
}  // namespace kv
