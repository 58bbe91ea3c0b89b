/*
 * Checks the message catalogue from the stored texts to the box that is shown. A text is looked up
 * by number, split at its placeholders, filled with arguments and handed to a message box.
 * MessageBoxScript stands in for the user: it supplies prepared answers and records each request,
 * so the tests can compare text, buttons, type and number. The catalogue is a global that has to
 * be built before its texts can be looked up, and the tests release it again when they finish.
 */
#include <gtest/gtest.h>

#include "core/messages/MessageCatalogue.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

class MessageCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override { BuildMessageCatalogue(); }
    // Releasing the global keeps a built catalogue from leaking into tests that expect none.
    void TearDown() override { MessageCatalogue.reset(); }
};

TEST_F(MessageCatalogueTest, HoldsEveryTextAtItsNumber) {
    // Both checks are ASSERTs because the loop below dereferences the pointer and indexes up to
    // 243, the last of 244 entries.
    ASSERT_TRUE(MessageCatalogue);
    ASSERT_EQ(MessageCatalogue->size(), 244);
    // The stored texts are raw: "%f" and "%s" are still in them, since the marks are dealt with
    // when a message is shown. Line breaks occur both as "\r\n" (11) and as "\n\r" (143), and that
    // order is part of the text. Entries 194 and 237 are empty, while 217 is a single blank.
    struct Entry {
        int index;
        const char16_t* text;
    };
    // Copied by hand, with the control characters, umlauts and end blanks.
    constexpr Entry kEntries[] = {
        {0, u"In der Bearbeitungszeile befindet sich eine Formel. Bei der Erzeugung einer neuen "
            u"Konstante muß diese Zeile leer sein.%f%f Darf sie gelöscht werden ? "},
        {11, u"Es wurde festgestellt, daß versucht wurde X-Variablen und Konstanten \r\ngemeinsam zu "
             u"benutzen, bzw. daß eine unvollständige Funktionseingabe per Tastatur erfolgte !"},
        {23, u"Fehler in Formel oder Überlauf !"},
        {97, u"Sum of the angles of a triangle cannot be > 180° !"},
        {143, u"The file [ %s ] was changed.\n\rDo you want to save it ?"},
        {194, u""},
        {204, u" There is no representable text in the input field !"},
        {217, u" "},
        {236, u"No more moves possible - you have %s %s left back.\n\r%s"},
        {237, u""},
        {243, u"Each number may have a maximum value of 13 ! "},
    };
    for (const Entry& e : kEntries) {
        SCOPED_TRACE(e.index);
        EXPECT_EQ(MessageCatalogue->at(e.index), QString::fromUtf16(e.text));
    }
}

// The result starts with a carriage return, and each "%f" turns into another. Each "%s" is a cut,
// so n placeholders give n + 1 parts: "x %s y %s" gives three, the last one empty. Blanks next to
// a placeholder stay with their part.
TEST(SplitMessageText, LineBreakMarksBecomeCarriageReturnsAndPlaceholdersCut) {
    struct Case {
        const char16_t* text;
        QStringList parts;
    };
    const Case cases[] = {
        {u"", {QStringLiteral("\r")}},
        {u"abc", {QStringLiteral("\rabc")}},
        {u"a%f%fb", {QStringLiteral("\ra\r\rb")}},
        {u"%s", {QStringLiteral("\r"), QString()}},
        {u"x %s y %s", {QStringLiteral("\rx "), QStringLiteral(" y "), QString()}},
        {u"a%fb %s c", {QStringLiteral("\ra\rb "), QStringLiteral(" c")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        // The list starts with an entry of its own to show that the parts are appended and
        // existing content is left alone.
        QStringList parts{QStringLiteral("kept")};
        SplitMessageText(parts, QString::fromUtf16(c.text));
        EXPECT_EQ(parts, QStringList{QStringLiteral("kept")} + c.parts);
    }
}

TEST_F(MessageCatalogueTest, OverwriteQuestionNamesTheFileAndReturnsTheAnswer) {
    test::MessageBoxScript boxes;
    // The answer has to be queued before the question is asked, because the call returns it as its
    // result.
    boxes.Answer(mrYes);
    const int result = AskCatalogueMessage(26, {QStringLiteral("/tmp/a.fxx")}, MsgDlgType::Confirmation,
                                           mbYes | mbNo);
    // The number is written out instead of mrYes, so a changed value of that constant would be
    // noticed.
    EXPECT_EQ(result, 6);
    // An ASSERT, since the next line takes the first element.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    const MessageBoxRequest& box = boxes.Shown()[0];
    EXPECT_EQ(box.CatalogueIndex, 26);
    EXPECT_EQ(box.Buttons, mbYes | mbNo);
    EXPECT_EQ(box.Type, MsgDlgType::Confirmation);
    EXPECT_EQ(box.Text,
              QStringLiteral("\rThe file /tmp/a.fxx already exists. \r\nYou would like to overwrite this file ?"));
}

// The first argument fills the first "%s", the second the next, and so on. Message 41 has five
// places, so A to E land there in order. Message 0 has none, so its one empty argument changes
// nothing, but its two "%f" marks appear as two carriage returns.
TEST_F(MessageCatalogueTest, ShownTextsFillPlaceholdersInRankOrder) {
    struct Case {
        int index;
        QStringList args;
        QString text;
    };
    const QStringList five{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                           QStringLiteral("D"), QStringLiteral("E")};
    const Case cases[] = {
        {0, {QString()},
         QStringLiteral("\rIn der Bearbeitungszeile befindet sich eine Formel. Bei der Erzeugung einer "
                        "neuen Konstante muß diese Zeile leer sein.\r\r Darf sie gelöscht werden ? ")},
        {2, {QStringLiteral("Only this")}, QStringLiteral("\rOnly this")},
        {41, five,
         QStringLiteral("\rA [ B ] \n\rbesitzt im akt. Sichtbereich von :  [ C ] bis [ D ]  \n\rE")},
        {217, {QString()}, QStringLiteral("\r ")},
        // More arguments than placeholders: the rest is not used.
        {74, five, QStringLiteral("\rA is defined incorrectly B !")},
        // Fewer arguments than placeholders: the rest stay empty.
        {41, {QStringLiteral("A")},
         QStringLiteral("\rA [  ] \n\rbesitzt im akt. Sichtbereich von :  [  ] bis [  ]  \n\r")},
        {74, {}, QStringLiteral("\r is defined incorrectly  !")},
    };
    test::MessageBoxScript boxes;
    // All messages are shown first and compared afterwards, so the script must keep the requests
    // in call order. The size check then makes it valid to use one index for both lists.
    for (const Case& c : cases) ShowCatalogueMessage(c.index, c.args, MsgDlgType::Error);
    ASSERT_EQ(boxes.Shown().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].index);
        const MessageBoxRequest& box = boxes.Shown()[i];
        EXPECT_EQ(box.Text, cases[i].text);
        EXPECT_EQ(box.CatalogueIndex, cases[i].index);
        // ShowCatalogueMessage takes no buttons from the caller, so OK is expected whatever the
        // message.
        EXPECT_EQ(box.Buttons, mbOK);
        EXPECT_EQ(box.Type, MsgDlgType::Error);
    }
}

// With 244 entries, 244 is the first number past the end and -1 the last one before the start.
// Both show a lone carriage return, which is what an empty text gives, and the argument "x" is
// dropped. The test does not use the fixture, so it builds and releases the catalogue itself.
TEST(MessageCatalogueBounds, IndexOutsideTheCatalogueShowsAnEmptyMessage) {
    BuildMessageCatalogue();
    test::MessageBoxScript boxes;
    ShowCatalogueMessage(244, {QStringLiteral("x")}, MsgDlgType::Information);
    ShowCatalogueMessage(-1, {}, MsgDlgType::Information);
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].Text, QStringLiteral("\r"));
    EXPECT_EQ(boxes.Shown()[1].Text, QStringLiteral("\r"));
    MessageCatalogue.reset();
}

TEST(MessageCatalogueBounds, WithoutABuiltCatalogueTheFixedTextsAreShown) {
    // Resetting first makes the result independent of whichever test ran before. Message 109 must
    // still show its text with no catalogue in place, and with the same leading carriage return.
    MessageCatalogue.reset();
    test::MessageBoxScript boxes;
    ShowCatalogueMessage(109, {}, MsgDlgType::Error);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, QStringLiteral("\rDivision by 0 is not permitted !"));
}

}  // namespace
}  // namespace kv
