/*
 * Saves documents with WriteRichText and mostly loads the result back with ReadRichText, so that
 * writer and reader are checked against each other. BuildSample fills a document through
 * AddParagraph, and test::Probe turns the original and the copy into lists of paragraphs and runs
 * that can be compared. One test looks at the written bytes instead, because a round trip can't
 * notice a mistake that both directions share.
 */
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "platform/richtext/RichTextProbe.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

namespace kv {
namespace {

using test::CharFormat;

void AddParagraph(QTextCursor& cursor, Qt::Alignment align, bool first = false) {
    QTextBlockFormat block;
    block.setAlignment(align);
    // A new QTextDocument already holds one empty block. Inserting another for the first paragraph
    // would leave that one in front and shift the indexes the tests use.
    if (first) cursor.setBlockFormat(block);
    else cursor.insertBlock(block);
}

// Every format the editor offers, every alignment, an empty paragraph, and
// text inside Latin-1, inside Windows-1252 only, and outside both.
void BuildSample(QTextDocument& document) {
    document.setDefaultFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    QTextCursor cursor(&document);
    AddParagraph(cursor, Qt::AlignLeft, true);
    // The empty format names no font, so this run falls back to the document's default, 8 points
    // here.
    cursor.insertText(QStringLiteral("Plain "), QTextCharFormat());
    cursor.insertText(QStringLiteral("bold"), CharFormat(QStringLiteral("Arial"), 12, true));
    cursor.insertText(QStringLiteral(" italic red"),
                      CharFormat(QStringLiteral("Times New Roman"), 14, false, true, false, false, Qt::red));
    AddParagraph(cursor, Qt::AlignHCenter);
    cursor.insertText(QStringLiteral("underlined and struck"),
                      CharFormat(QStringLiteral("Courier New"), 10.5, false, false, true, true, QColor(0, 0, 128)));
    // No text goes in before the next block, so paragraph 2 stays empty and must come back without
    // runs.
    AddParagraph(cursor, Qt::AlignLeft);
    AddParagraph(cursor, Qt::AlignRight);
    cursor.insertText(QStringLiteral("Grüße ÄÖÜ äöü ß € „Zitat“ …"), CharFormat(QStringLiteral("Arial"), 9));
    AddParagraph(cursor, Qt::AlignJustify);
    cursor.insertText(QStringLiteral("α β γ Ω Ł Я 漢字 😀 tab\there {braces} back\\slash line") +
                          QChar(0x2028) + QStringLiteral("break"),
                      CharFormat(QStringLiteral("Arial"), 16, true, true, true));
}

TEST(RtfWriter, DocumentWrittenAndReadBackIsUnchanged) {
    QTextDocument original;
    BuildSample(original);
    const QByteArray rtf = WriteRichText(original);

    QTextDocument read;
    read.setDefaultFont(QFont(QStringLiteral("Liberation Serif"), 20));   // must not leak into the runs
    ReadRichText(rtf, read);
    const auto expected = test::Probe(original);
    const auto actual = test::Probe(read);
    // The size is asserted first because the checks below index into the list.
    ASSERT_EQ(actual.size(), 5u);
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(actual[0].Runs[0].Family, QStringLiteral("MS Sans Serif"));   // the document's own font
    EXPECT_EQ(actual[0].Runs[0].Points, 8);
    EXPECT_EQ(actual[2].Runs.size(), 0u);
}

TEST(RtfWriter, WritesSevenBitTextWithCodePageBytesAndUnicodeEscapes) {
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    QTextCursor(&document).insertText(QStringLiteral("ä€α😀{x}"));
    const QByteArray rtf = WriteRichText(document);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"));
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and would pass.
    EXPECT_TRUE(std::all_of(rtf.begin(), rtf.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    // ä and € are bytes E4 and 80 of Windows-1252; α (U+03B1) and the two
    // UTF-16 halves of U+1F600 (D83D, DE00) are written as signed \u values.
    EXPECT_TRUE(rtf.contains("\\'e4\\'80\\u945?\\u-10179?\\u-8704?\\{x\\}\\par")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("{\\f0\\fnil\\fcharset0 Arial;}"));
    // \fs counts half points, so 10 points become 20.
    EXPECT_TRUE(rtf.contains("\\fs20 "));
}

TEST(RtfWriter, EmptyDocumentStaysOneEmptyParagraph) {
    QTextDocument document;
    QTextDocument read;
    ReadRichText(WriteRichText(document), read);
    EXPECT_EQ(read.blockCount(), 1);
    EXPECT_EQ(read.toPlainText(), QString());
}

TEST(RtfWriter, FontNamesWithRichTextCharactersSurvive) {
    QTextDocument document;
    // In a font table a semicolon ends the name and braces delimit groups, so these characters
    // need escaping.
    QTextCursor(&document).insertText(QStringLiteral("x"), CharFormat(QStringLiteral("Odd;Font {Ä}"), 11));
    QTextDocument read;
    ReadRichText(WriteRichText(document), read);
    ASSERT_EQ(test::Probe(read).at(0).Runs.size(), 1u);
    EXPECT_EQ(test::Probe(read)[0].Runs[0].Family, QStringLiteral("Odd;Font {Ä}"));
}

}  // namespace
}  // namespace kv
