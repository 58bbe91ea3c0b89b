/*
 * Loads short RTF and plain-text byte strings into a QTextDocument and compares what the document
 * then holds with the expected result. Tests of text go through ReadText and LoadDocumentBytes,
 * which takes both kinds of input; most tests of formats call ReadRichText and look at the blocks
 * directly or through Probe. Most tests run a table of cases and name the case in a trace, so that
 * a failure points to its input. The later tests cover documents that held something before,
 * broken input, and the list of format indices that loading can hand back.
 */
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "platform/richtext/RichTextProbe.h"
#include "platform/richtext/RtfReader.h"

namespace kv {
namespace {

// The document's raw text, paragraphs separated by line feeds; line breaks and
// no-break spaces stay as they are.
QString ReadText(const QByteArray& bytes) {
    // toRawText() is needed because toPlainText() would turn line separators and no-break spaces
    // into ordinary line feeds and spaces, and the cases could not tell them apart.
    QTextDocument document;
    LoadDocumentBytes(bytes, document);
    return document.toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

// Both strings end at their first null, so a case can hold no null byte. Cases that need real line
// ends or control bytes use ordinary literals, since a raw literal would keep the escape as typed.
struct TextCase {
    const char* Name;
    const char* Rtf;
    const char16_t* Text;
};

// What reaches the text: code pages, \u with its fallback, escapes, special
// characters, and the destinations that hold no text.
constexpr TextCase kTextCases[] = {
    {"default code page is Windows-1252", R"({\rtf1 Gr\'fc\'dfe \'80\'84\'93})", u"Grüße €„“"},
    {"header code page", R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8\'e2\'e5\'f2})", u"Привет"},
    {"font character set", R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0 Arial;}{\f1\fcharset238 Arial CE;}}\'e8\f1\'e8\f0\'e8})", u"èčè"},
    {"double-byte code page", R"({\rtf1\ansi\ansicpg932 \'93\'fa\'96\'7b})", u"日本"},
    {"unicode with fallback", R"({\rtf1 a\u945?b\uc2\u946\'3f\'3fc\uc0\u947 d})", u"aαbβcγd"},
    {"negative unicode and surrogates", R"({\rtf1 \u-3913?\u-10179?\u-8704?})", u"\xF0B7😀"},
    {"fallback ends with its group", R"({\rtf1 {\uc3\u969 x}yz})", u"ωyz"},
    {"escapes and specials", R"({\rtf1 \{a\}\\\tab b\~c\emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote})",
     u"{a}\\\tb\u00A0c—–•‘’“”"},
    {"paragraphs and lines", "{\\rtf1 one\\par two\\line three\\\r\nfour\\par}", u"one\ntwo\u2028three\nfour"},
    {"line ends carry nothing", "{\\rtf1 ab\r\ncd\n}", u"abcd"},
    {"skipped destinations",
     R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red1\green2\blue3;}{\stylesheet{\s0 Normal;}}{\info{\title T}}{\*\generator G;}{\*\unknown U}{\pict\pngblip 89504e47}{\header H}A})",
     u"A"},
    {"destinations from first to last name, and words that only look like them",
     R"({\rtf1{\aftncn N}{\colorschememapping C}{\mmathPr M}{\pn P}{\xmlnstbl X}{\pnt a}{\headers b}{\pic c}{\infos d}{\xmlns e}Z})",
     u"abcdeZ"},
    {"field shows its result", R"({\rtf1 see {\field{\*\fldinst HYPERLINK "x"}{\fldrslt here}}.})", u"see here."},
    {"binary data is skipped", "{\\rtf1 A\\bin3 }{\\ B}", u"A B"},
    {"hex digits in either case", R"({\rtf1 \'C9\'e9\'Fc\'fC})", u"Ééüü"},
    {"bytes beside the hex digits are no hex digits", R"({\rtf1 \'g0\'/0\':0\'@0\'G0\'`0\'0g\'0G})",
     u"g0/0:0@0G0`00g0G"},
    {"bytes beside the letters and digits end a control word", R"({\rtf1 \b@a\b0`b\i[c\i0{d}\fs20/e\fs22:f})",
     u"@a`b[cd/e:f"},
    {"control bytes are dropped", "{\\rtf1 a\\'01\\'0db\x01\tc}", u"ab\tc"},
    {"text after the document is ignored", R"({\rtf1 in}out)", u"in"},
};

TEST(RtfReader, TextOfTheDocument) {
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ReadText(c.Rtf), QString::fromUtf16(c.Text));
    }
}

TEST(RtfReader, FontsColoursStylesAndAlignment) {
    const QByteArray rtf =
        R"({\rtf1\ansi\deff1{\fonttbl{\f0\froman Times New Roman;}{\f1\fswiss\fcharset0 Arial;}})"
        R"({\colortbl;\red255\green0\blue0;\red0\green0\blue255;})"
        R"(\pard\qc\fs20 Normal \b bold\b0  {\i\cf1 red italic} \ul under\ulnone  \strike gone\strike0\par)"
        R"(\pard\qr\plain\f0\fs32\cf2 big blue\par)"
        R"(\pard\par)"
        R"(\pard\qj\uldb double\par})";
    QTextDocument document;
    ReadRichText(rtf, document);
    const QString arial = QStringLiteral("Arial");
    const auto paragraphs = test::Probe(document);
    // Stops the test here if the count is wrong, as the indexing below would run past the end.
    // Four \par marks make four paragraphs: the last one opens no fifth.
    ASSERT_EQ(paragraphs.size(), 4u);

    EXPECT_EQ(paragraphs[0].Align, Qt::AlignHCenter);
    using test::TextRun;
    // The closing brace of the italic group restores the format from before it, so the space after
    // "red italic" is upright and uncoloured again.
    const std::vector<test::ProbeRun> first{
        TextRun(QStringLiteral("Normal "), arial, 10),
        TextRun(QStringLiteral("bold"), arial, 10, "b"),
        TextRun(QStringLiteral(" "), arial, 10),
        TextRun(QStringLiteral("red italic"), arial, 10, "i", QColor(255, 0, 0)),
        TextRun(QStringLiteral(" "), arial, 10),
        TextRun(QStringLiteral("under"), arial, 10, "u"),
        TextRun(QStringLiteral(" "), arial, 10),
        TextRun(QStringLiteral("gone"), arial, 10, "s"),
    };
    EXPECT_EQ(paragraphs[0].Runs, first);

    EXPECT_EQ(paragraphs[1].Align, Qt::AlignRight);
    // \plain clears the character format before \f0, \fs32 and \cf2 set it anew. The colour table
    // opens with an empty entry 0, which makes red number 1 and blue number 2.
    const std::vector<test::ProbeRun> second{
        TextRun(QStringLiteral("big blue"), QStringLiteral("Times New Roman"), 16, "", QColor(0, 0, 255))};
    EXPECT_EQ(paragraphs[1].Runs, second);

    // \pard takes back the \qr of the paragraph before; without it the empty paragraph would stay
    // right-aligned.
    EXPECT_EQ(paragraphs[2].Align, Qt::AlignLeft);
    EXPECT_TRUE(paragraphs[2].Runs.empty());
    EXPECT_EQ(paragraphs[3].Align, Qt::AlignJustify);
    ASSERT_EQ(paragraphs[3].Runs.size(), 1u);
    // The input asks for a double underline, but a probed run records just whether there is one,
    // so the style of the line is not checked.
    EXPECT_TRUE(paragraphs[3].Runs[0].Underline);
}

// No \par follows "centred", so its alignment has to be applied when the document ends and not
// just at a paragraph mark.
TEST(RtfReader, LastParagraphWithoutMarkKeepsItsAlignment) {
    QTextDocument document;
    ReadRichText(R"({\rtf1 left\par\qc centred})", document);
    const auto paragraphs = test::Probe(document);
    ASSERT_EQ(paragraphs.size(), 2u);
    EXPECT_EQ(paragraphs[0].Align, Qt::AlignLeft);
    EXPECT_EQ(paragraphs[1].Align, Qt::AlignHCenter);
}

// Runs of empty paragraphs, as long files hold them: each keeps the size,
// colour and alignment in force where it ends, which set its line, also when
// they change between the paragraphs of a run or a colour table follows them.
TEST(RtfReader, EmptyParagraphsKeepTheFormatsWhereTheyEnd) {
    struct Paragraph {
        const char16_t* Text;
        double Points;
        Qt::Alignment Align;
        // False demands that no foreground is set at all, not merely that the colour is something
        // other than red.
        bool Red = false;
    };
    struct Case {
        const char* Name;
        const char* Rtf;
        std::vector<Paragraph> Paragraphs;
    };
    const Qt::Alignment left = Qt::AlignLeft, centred = Qt::AlignHCenter;
    // In the first case two paragraphs end at the initial 12 points, two after \fs40 at 20, one
    // more after \qc at 20 and centred, and the next after \fs20 at 10. In the second, \cf1 is in
    // force from the start but names no colour until the table arrives, so the three paragraphs
    // before it stay uncoloured and the fourth turns red.
    const Case cases[] = {
        {"sizes and alignment change between empty paragraphs",
         R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0 \par\par\fs40\par\par\qc\par\fs20\par text\par\par\par})",
         {{u"", 12, left}, {u"", 12, left}, {u"", 20, left}, {u"", 20, left}, {u"", 20, centred},
          {u"", 10, centred}, {u"text", 10, centred}, {u"", 10, centred}, {u"", 10, centred}}},
        {"a colour table after empty paragraphs colours only what follows it",
         R"({\rtf1\ansi\cf1\par\par\par{\colortbl;\red255\green0\blue0;}\par x})",
         {{u"", 12, left}, {u"", 12, left}, {u"", 12, left}, {u"", 12, left, true}, {u"x", 12, left, true}}},
        {"a run of empty paragraphs ends the document", R"({\rtf1 a\par\par\par})",
         {{u"a", 12, left}, {u"", 12, left}, {u"", 12, left}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QTextDocument document;
        ReadRichText(c.Rtf, document);
        // The loop below walks the blocks by the expected count, so a shorter document would lead
        // it to invalid blocks.
        ASSERT_EQ(document.blockCount(), static_cast<int>(c.Paragraphs.size()));
        QTextBlock block = document.begin();
        for (std::size_t i = 0; i < c.Paragraphs.size(); ++i, block = block.next()) {
            SCOPED_TRACE(i);
            const Paragraph& expected = c.Paragraphs[i];
            EXPECT_EQ(block.text(), QString::fromUtf16(expected.Text));
            EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, expected.Align);
            // An empty block has no fragment to ask, and its size and colour then sit in the
            // block's own character format.
            const QTextCharFormat format = block.begin().atEnd() ? block.charFormat()
                                                                 : block.begin().fragment().charFormat();
            // fontPointSize() is 0 when the format sets no size, so even the 12 points of the
            // cases without \fs must be set explicitly.
            EXPECT_EQ(format.fontPointSize(), expected.Points);
            EXPECT_EQ(format.hasProperty(QTextFormat::ForegroundBrush), expected.Red);
            if (expected.Red) {
                EXPECT_EQ(format.foreground().color(), QColor(255, 0, 0));
            }
        }
    }
}

// Paragraphs of text, one after another: each keeps the alignment where it
// ends and the character format its text opens with, which its paragraph
// mark takes; a paragraph whose text is all left out is empty and takes the
// size where it ends; a colour table after a paragraph leaves it uncoloured.
TEST(RtfReader, ParagraphsOfTextKeepTheirOwnFormats) {
    struct Paragraph {
        const char16_t* Text;
        double Points;   // of the text and of the paragraph mark
        Qt::Alignment Align;
        bool Bold = false;
        bool Red = false;
    };
    struct Case {
        const char* Name;
        const char* Rtf;
        std::vector<Paragraph> Paragraphs;
    };
    const Qt::Alignment left = Qt::AlignLeft, centred = Qt::AlignHCenter;
    // In the third case "three" opens left-aligned but \qc comes before its mark, so it ends up
    // centred, and so does "four" after it. In the fourth, \'01 is a dropped control byte: its
    // paragraph is empty and takes the 20 points of the \fs40 that follows, not the 10 in force
    // where the byte stood.
    const Case cases[] = {
        {"one format throughout", R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20 one\par two\par three})",
         {{u"one", 10, left}, {u"two", 10, left}, {u"three", 10, left}}},
        {"formats change where paragraphs open", R"({\rtf1\fs20 one\par\b two\par\b0\fs40 three\par})",
         {{u"one", 10, left}, {u"two", 10, left, true}, {u"three", 20, left}}},
        {"alignment changes before and after a mark", R"({\rtf1 one\par\qc two\par\ql three\qc\par four})",
         {{u"one", 12, left}, {u"two", 12, centred}, {u"three", 12, centred}, {u"four", 12, centred}}},
        {"text all left out", "{\\rtf1\\fs20 zero\\par one\\par\\'01\\fs40\\par two\\par\\'02\\par}",
         {{u"zero", 10, left}, {u"one", 10, left}, {u"", 20, left}, {u"two", 20, left}, {u"", 20, left}}},
        {"a colour table after a paragraph",
         R"({\rtf1\ansi\cf1 zero\par one\par{\colortbl;\red255\green0\blue0;}two\par three})",
         {{u"zero", 12, left}, {u"one", 12, left}, {u"two", 12, left, false, true}, {u"three", 12, left, false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QTextDocument document;
        ReadRichText(c.Rtf, document);
        ASSERT_EQ(document.blockCount(), static_cast<int>(c.Paragraphs.size()));
        QTextBlock block = document.begin();
        for (std::size_t i = 0; i < c.Paragraphs.size(); ++i, block = block.next()) {
            SCOPED_TRACE(i);
            const Paragraph& expected = c.Paragraphs[i];
            EXPECT_EQ(block.text(), QString::fromUtf16(expected.Text));
            EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, expected.Align);
            // The document's first block keeps its own mark once it holds text.
            std::vector<QTextCharFormat> formats;
            // Later blocks, and a first block without text, must have the expected format on their
            // mark too; for a first block with text just the fragments count.
            if (i > 0 || block.begin().atEnd()) formats.push_back(block.charFormat());
            // Each fragment is compared, so a paragraph wrongly split into several formats fails
            // even if its first part is right.
            for (auto it = block.begin(); !it.atEnd(); ++it) formats.push_back(it.fragment().charFormat());
            for (const QTextCharFormat& format : formats) {
                EXPECT_EQ(format.fontPointSize(), expected.Points);
                // A format that sets no weight passes as not bold, so the cases need not say
                // whether \b0 leaves the weight unset or normal.
                EXPECT_EQ(format.fontWeight() == QFont::Bold, expected.Bold);
                EXPECT_EQ(format.hasProperty(QTextFormat::ForegroundBrush), expected.Red);
            }
        }
    }
}

// Reading replaces whatever the document held before, also when it looks
// empty: an indented, right-aligned or bold empty paragraph, typed text
// deleted again, the steps to undo. The result is that of a new document.
TEST(RtfReader, ReadingReplacesAnEmptiedDocument) {
    // Gives the paragraphs "one", an empty one and "two", so leftovers can show both in text and
    // on an empty paragraph.
    const QByteArray rtf = R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0 one\par\par two})";
    QTextDocument fresh;
    ReadRichText(rtf, fresh);
    // The expected value comes from a new document and not from constants, so the test checks that
    // the two agree, whatever format the reader chooses.
    const auto expected = test::Probe(fresh);

    struct Case {
        const char* Name;
        // A plain function pointer is enough because the lambdas capture nothing; each works just
        // on the document it is given.
        void (*Prepare)(QTextDocument&);
    };
    const Case cases[] = {
        {"indented right-aligned paragraph",
         [](QTextDocument& d) {
             QTextBlockFormat block;
             block.setIndent(3);
             block.setAlignment(Qt::AlignRight);
             QTextCursor(&d).setBlockFormat(block);
             // With the flag cleared, isModified() gives the same answer as for a new document and
             // cannot give away what was done before.
             d.setModified(false);
         }},
        {"bold empty paragraph",
         [](QTextDocument& d) {
             QTextCharFormat bold;
             bold.setFontWeight(QFont::Bold);
             QTextCursor(&d).setBlockCharFormat(bold);
             d.setModified(false);
         }},
        {"table inserted and deleted again, without undo steps",
         [](QTextDocument& d) {
             // With undo off, neither the insertion nor the removal of the table is recorded, so
             // no undo step hints that the document was ever used.
             d.setUndoRedoEnabled(false);
             QTextCursor cursor(&d);
             cursor.insertTable(2, 2);
             cursor.select(QTextCursor::Document);
             cursor.removeSelectedText();
             d.setUndoRedoEnabled(true);
             d.setModified(false);
         }},
        {"typed text deleted again, undo steps kept",
         [](QTextDocument& d) {
             // Undo stays on here, so typing and deleting leave steps behind. This is the case
             // that gives the check of isUndoAvailable() below its weight.
             QTextCursor cursor(&d);
             cursor.insertText(QStringLiteral("typed"));
             cursor.select(QTextCursor::Document);
             cursor.removeSelectedText();
             d.setModified(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QTextDocument document;
        c.Prepare(document);
        // Each preparation must leave a document that passes for empty, or the case would not test
        // what it is meant to.
        ASSERT_TRUE(document.isEmpty());
        ReadRichText(rtf, document);
        EXPECT_EQ(test::Probe(document), expected);
        // Probe reports neither the indent nor the weight of an empty paragraph, so both are read
        // from the blocks themselves.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            EXPECT_EQ(block.blockFormat().indent(), 0);
            EXPECT_NE(block.charFormat().fontWeight(), QFont::Bold);
        }
        // A step left over would let an undo bring back content from before the load.
        EXPECT_FALSE(document.isUndoAvailable());
    }
}

struct PlainCase {
    const char* Name;
    QByteArray Bytes;
    const char16_t* Text;
};

TEST(RtfReader, FileThatIsNotRichTextLoadsAsPlainText) {
    // A line end that closes plain text opens one more, empty paragraph, hence the final line feed
    // in the first case; the last \par of a rich text opens none. FC DF is not valid UTF-8, so
    // those bytes are read as Windows-1252, where 80 is the euro sign. The literals are split
    // before "e" because a hex escape would otherwise take that letter in as a digit.
    const PlainCase cases[] = {
        {"CR/LF lines", "one\r\ntwo\r\n", u"one\ntwo\n"},
        {"LF and lone CR", "a\nb\rc", u"a\nb\nc"},
        {"UTF-8", "Gr\xC3\xBC\xC3\x9F" "e", u"Grüße"},
        {"Windows-1252", "Gr\xFC\xDF" "e \x80", u"Grüße €"},
        {"rich text markup not at the start", " {\\rtf1 \\b x}", u" {\\rtf1 \\b x}"},
        {"upper case is no rich text", "{\\RTF1 x}", u"{\\RTF1 x}"},
    };
    for (const PlainCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Tests the recognition by itself as well, so a failure shows whether the kind of file or
        // the decoding of its text went wrong.
        EXPECT_FALSE(IsRichText(c.Bytes));
        EXPECT_EQ(ReadText(c.Bytes), QString::fromUtf16(c.Text));
    }
}

TEST(RtfReader, PlainTextTakesTheDocumentsFont) {
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    // The input opens with a brace and a control word but lacks the \rtf start, so the markup
    // stays as text and \b must not make anything bold.
    LoadDocumentBytes("{\\b not bold}", document);
    const auto paragraphs = test::Probe(document);
    ASSERT_EQ(paragraphs.size(), 1u);
    ASSERT_EQ(paragraphs[0].Runs.size(), 1u);
    // Holds whether loading sets the family or leaves it unset, since Probe fills unset attributes
    // from the default font. A different family set by the loader would fail.
    EXPECT_EQ(paragraphs[0].Runs[0].Family, QStringLiteral("MS Sans Serif"));
    EXPECT_FALSE(paragraphs[0].Runs[0].Bold);
}

// The fixed seed gives the same bytes on every run, so a failure can be repeated. The opening
// seven bytes make the input count as rich text and are part of the size; a size below seven
// returns just them.
QByteArray Garbage(int size) {
    QRandomGenerator random(20240501);
    QByteArray bytes("{\\rtf1 ");
    while (bytes.size() < size) bytes += static_cast<char>(random.bounded(256));
    return bytes;
}

// Broken files load without a crash or a hang, and the readable text survives.
// Text runs are scanned eight bytes at a time: a byte that ends a run is
// found at every place of the first three words, and the bytes beside the
// ones that end a run are text wherever they stand.
TEST(RtfReader, TextRunsEndAtEveryPlace) {
    // The last case sets the high bit on each of the five bytes that end a run: 7B becomes FB, 7D
    // FD, 5C DC, 0D 8D and 0A 8A. A scan that ignored that bit would take them for braces,
    // backslash or line ends. The control bytes 0B, 0C and 0E end no run but are dropped from the
    // text.
    const struct {
        const char* Name;
        QByteArray Inside;
        const char16_t* Text;
    } cases[] = {
        {"group start", "{B}", u"B"},
        {"group end", "}{", u""},
        {"control", "\\'41", u"A"},
        {"carriage return", "\r", u""},
        {"line feed", "\n", u""},
        {"bytes beside the braces", "z|~", u"z|~"},
        {"bytes beside the backslash", "[]", u"[]"},
        {"bytes beside the line ends", "\x0b\x0c\x0e", u""},
        {"bytes with the high bit", "\xfb\xfd\xdc\x8d\x8a", u"\u00FB\u00FD\u00DC\u008D\u0160"},
    };
    for (const auto& c : cases) {
        // The inner brace has just ended the previous run, so this counts from the start of a new
        // one: 0 puts the tested bytes at the front of the first word, 8 at the front of the
        // second.
        for (int before = 0; before < 24; ++before) {
            SCOPED_TRACE(testing::Message() << c.Name << ", after " << before << " bytes");
            // Nine bytes after the tested ones exceed one word of eight, so scanning must also
            // resume properly behind them. As "b" is a hex digit too, \'41 must stop after two
            // digits to keep all nine. The case "}{" closes the inner group and opens another,
            // which leaves the braces balanced.
            const QByteArray rtf = "{\\rtf1 {" + QByteArray(before, 'a') + c.Inside + QByteArray(9, 'b') + "}}";
            EXPECT_EQ(ReadText(rtf), QString(before, u'a') + QString::fromUtf16(c.Text) + QString(9, u'b'));
        }
    }
}

TEST(RtfReader, MalformedInputLoads) {
    // 1 << 20 is 1,048,576 bytes, far beyond any real control word or font name.
    const QByteArray longWord = QByteArray(1 << 20, 'x');
    const struct {
        const char* Name;
        QByteArray Bytes;
        const char16_t* Text;   // nullptr: any text
    } cases[] = {
        {"missing closing braces", "{\\rtf1 {\\b bold {\\i more", u"bold more"},
        {"stray closing braces", "{\\rtf1 a}}}}b", u"a"},
        {"megabyte control word", "{\\rtf1 A\\" + longWord + " B}", u"AB"},
        {"megabyte font name", "{\\rtf1{\\fonttbl{\\f0 " + longWord + ";}}C}", u"C"},
        {"huge parameters", "{\\rtf1\\fs99999999999999999999 \\cf-99999999999 \\f2147483648 \\uc999999999 D}", u"D"},
        {"huge unicode values", "{\\rtf1 \\u99999999\\u-99999 E}", u"E"},
        {"binary count beyond the end", "{\\rtf1 F\\bin999999999 xyz}", u"F"},
        {"deep nesting", "{\\rtf1 " + QByteArray(200000, '{') + "G" + QByteArray(200000, '}') + "}", u"G"},
        {"broken hex and lone backslash", "{\\rtf1 \\'zH\\'4", u"zH4"},
        {"empty colour and font tables", "{\\rtf1{\\fonttbl}{\\colortbl}\\f5\\cf9 I}", u"I"},
        {"binary garbage", Garbage(200000), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString text = ReadText(c.Bytes);
        // For random bytes there is no text to expect; that case passes if loading comes to an
        // end.
        if (c.Text != nullptr) {
            EXPECT_EQ(text, QString::fromUtf16(c.Text));
        }
    }
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The index of the character format a paragraph starts with, looked up in
// the document: its first fragment's, or for an empty one its own.
int LookedUpFirstFormat(const QTextBlock& block) {
    // The result is an index into this document's own collection of formats and means nothing for
    // another document.
    const QTextBlock::iterator first = block.begin();
    return first.atEnd() ? block.charFormatIndex() : first.fragment().charFormatIndex();
}

// The reader gives the format each paragraph starts with as it builds the
// document: the same as looking each paragraph up, whatever the mix of
// empty paragraphs, joined paragraph marks, formats set on an empty
// paragraph where it ends, tables that change the formats, and plain text.
TEST(RtfReader, GivesTheFormatEachParagraphStartsWith) {
    // One case steps through ten sizes, \fs10 to \fs28, and then returns to the first, so a format
    // met long ago must get its right index again. Another uses \f1 before the font table defines
    // it, so the same font number stands for different formats before and after the table.
    const struct {
        const char* Name;
        QByteArray Bytes;
    } cases[] = {
        {"paragraphs of one format", R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20 one\par two\par three})"},
        {"formats change where paragraphs open", R"({\rtf1\fs20 one\par\b two\par\b0\fs40 three\par})"},
        {"empty paragraphs in changing sizes and alignment",
         R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0 \par\par\fs40\par\par\qc\par\fs20\par text\par\par\par})"},
        {"first paragraph empty, then text", R"({\rtf1\fs30\par\b x\par})"},
        {"first paragraph keeps the default format", R"({\rtf1 \par\par x})"},
        {"text all left out", "{\\rtf1\\fs20 zero\\par one\\par\\'01\\fs40\\par two\\par\\'02\\par}"},
        {"a colour table after empty paragraphs", R"({\rtf1\ansi\cf1\par\par\par{\colortbl;\red255\green0\blue0;}\par x})"},
        {"runs within paragraphs", R"({\rtf1 a\b b\b0 c\par\i d\i0\par\par e{\b f}g\par})"},
        {"more states than the formats kept",
         R"({\rtf1\fs10 a\par\fs12 b\par\fs14 c\par\fs16 d\par\fs18 e\par\fs20 f\par\fs22 g\par\fs24 h\par\fs26 i\par\fs28 j\par\fs10 k\par\par\fs12\par l})"},
        {"a font table after text", R"({\rtf1\f1 a\par{\fonttbl{\f1 Courier New;}}b\par\par c})"},
        {"line breaks and tabs", R"({\rtf1 a\line b\tab c\par\line\par})"},
        {"plain text", "one\r\ntwo\n\nthree"},
        {"empty plain text", ""},
        {"empty rich text", "{\\rtf1 }"},
        {"binary garbage", Garbage(20000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QTextDocument document;
        // Receives one index for each paragraph through the optional last argument, which ReadText
        // leaves out.
        std::vector<int> given;
        LoadDocumentBytes(c.Bytes, document, &given);
        std::vector<int> lookedUp;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            // One entry for each block means that the comparison checks the count as well. Even an
            // empty document has one block, so the empty inputs must give one index and not none.
            lookedUp.push_back(LookedUpFirstFormat(block));
        }
        // Comparing indices is stricter than comparing formats: it fails on an index that does not
        // belong to the block even if the two formats look alike.
        EXPECT_EQ(given, lookedUp);
    }
}

}  // namespace
}  // namespace kv
