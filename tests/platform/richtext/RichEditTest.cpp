#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>
#include <memory>

#include "platform/base/Error.h"
#include "platform/print/Printer.h"
#include "platform/richtext/RichEdit.h"
#include "platform/richtext/RichTextProbe.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/TallTextLayout.h"

namespace kv {
namespace {

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QTextCursor Select(RichEdit& edit, int start, int end) {
    QTextCursor cursor(edit.document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    return cursor;
}

TEST(RichEdit, SavesRichTextWhateverTheExtensionAndLoadsItBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("letter.txt"));
    RichEdit edit;
    edit.SetFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    edit.setPlainText(QStringLiteral("Dear Jürgen"));
    Select(edit, 5, 11);
    edit.SetSelAttributes(QFont(QStringLiteral("Arial"), 12, QFont::Bold), clRed);
    edit.SaveToFile(path);
    EXPECT_TRUE(FileBytes(path).startsWith("{\\rtf1"));

    RichEdit reopened;
    reopened.LoadFromFile(path);
    EXPECT_EQ(test::Probe(*reopened.document()), test::Probe(*edit.document()));
    EXPECT_EQ(reopened.textCursor().position(), 0);
}

TEST(RichEdit, PlainTextFileShowsItsTextUnformatted) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.txt"));
    WriteBytes(path, "x {\\b y}\r\nzweite Zeile \xE4");
    RichEdit edit;
    edit.SetFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    edit.LoadFromFile(path);
    const auto paragraphs = test::Probe(*edit.document());
    ASSERT_EQ(paragraphs.size(), 2u);
    ASSERT_EQ(paragraphs[0].Runs.size(), 1u);
    EXPECT_EQ(paragraphs[0].Runs[0].Text, QStringLiteral("x {\\b y}"));
    EXPECT_EQ(paragraphs[0].Runs[0].Family, QStringLiteral("MS Sans Serif"));
    EXPECT_FALSE(paragraphs[0].Runs[0].Bold);
    EXPECT_EQ(paragraphs[1].Runs.at(0).Text, QStringLiteral("zweite Zeile ä"));
}

TEST(RichEdit, FilesThatCannotBeReadOrWrittenThrow) {
    QTemporaryDir dir;
    RichEdit edit;
    edit.setPlainText(QStringLiteral("old text"));
    EXPECT_THROW(edit.LoadFromFile(dir.filePath(QStringLiteral("missing.rtf"))), InOutError);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("old text"));
    edit.setPlainText(QStringLiteral("kept"));
    EXPECT_THROW(edit.SaveToFile(dir.filePath(QStringLiteral("no/such/folder/x.txt"))), InOutError);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("kept"));
}

TEST(RichEdit, FontGoesToTheSelectionOrToTheTextTypedNext) {
    RichEdit edit;
    edit.SetFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    edit.setPlainText(QStringLiteral("hello world"));
    Select(edit, 6, 11);
    QFont chosen(QStringLiteral("Arial"), 14);
    chosen.setBold(true);
    chosen.setUnderline(true);
    edit.SetSelAttributes(chosen, clRed);

    QTextCursor caret(edit.document());
    caret.movePosition(QTextCursor::End);
    edit.setTextCursor(caret);
    QFont next(QStringLiteral("Courier New"), 10);
    next.setItalic(true);
    edit.SetSelAttributes(next, clBlue);
    QTest::keyClicks(&edit, QStringLiteral("!"));

    const QString sans = QStringLiteral("MS Sans Serif");
    const std::vector<test::ProbeRun> expected{
        test::TextRun(QStringLiteral("hello "), sans, 8),
        test::TextRun(QStringLiteral("world"), QStringLiteral("Arial"), 14, "bu", QColor(255, 0, 0)),
        test::TextRun(QStringLiteral("!"), QStringLiteral("Courier New"), 10, "i", QColor(0, 0, 255)),
    };
    EXPECT_EQ(test::Probe(*edit.document()).at(0).Runs, expected);
}

TEST(RichEdit, AlignmentGoesToTheParagraphsOfTheSelection) {
    RichEdit edit;
    edit.setPlainText(QStringLiteral("one\ntwo\nthree"));
    Select(edit, 1, 5);   // from inside "one" into "two"
    edit.SetParagraphAlignment(Qt::AlignHCenter);
    EXPECT_EQ(edit.ParagraphAlignment(), Qt::AlignHCenter);
    const auto paragraphs = test::Probe(*edit.document());
    ASSERT_EQ(paragraphs.size(), 3u);
    EXPECT_EQ(paragraphs[0].Align, Qt::AlignHCenter);
    EXPECT_EQ(paragraphs[1].Align, Qt::AlignHCenter);
    EXPECT_EQ(paragraphs[2].Align, Qt::AlignLeft);
}

TEST(RichEdit, EditCommandsWorkOnTheSelection) {
    RichEdit edit;
    edit.setPlainText(QStringLiteral("abcdef"));
    Select(edit, 1, 3);
    EXPECT_EQ(edit.SelLength(), 2);
    edit.CutToClipboard();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("bc"));
    Select(edit, 0, 1);
    edit.ClearSelection();
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("def"));
    edit.moveCursor(QTextCursor::End);
    edit.PasteFromClipboard();
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("defbc"));
    edit.SelectAll();
    EXPECT_EQ(edit.SelLength(), 5);
}

int PdfPageCount(const QByteArray& pdf) {
    return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page/"));
}

// The whole text goes to the printer, page after page, as one job with its title.
TEST(RichEdit, PrintsTheWholeTextOnPages) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    const PrintOutputHook previous = SetPrintOutputHook([pdf] { return pdf; });
    RichEdit edit;
    edit.SetFont(QFont(QStringLiteral("Arial"), 12));
    QStringList lines;
    for (int i = 1; i <= 150; ++i) lines << QStringLiteral("Zeile ") + QString::fromLatin1(std::to_string(i).c_str());
    edit.setPlainText(lines.join(u'\n'));
    edit.Print(ThePrinter(), QStringLiteral("Brief"));
    SetPrintOutputHook(previous);

    const QByteArray bytes = FileBytes(pdf);
    ASSERT_TRUE(bytes.startsWith("%PDF"));
    // 150 lines of 12 points, some 14 points apart, are about 2100 points of
    // text: more than two A4 pages of at most 842 points, less than three.
    EXPECT_EQ(PdfPageCount(bytes), 3);
    const QString title = QStringLiteral("Brief");
    QByteArray utf16(reinterpret_cast<const char*>(title.utf16()), title.size() * 2);
    QByteArray bigEndian;
    for (qsizetype i = 0; i < utf16.size(); i += 2) bigEndian += QByteArray() + utf16[i + 1] + utf16[i];
    EXPECT_TRUE(bytes.contains(bigEndian) || bytes.contains("(Brief)"));
}

// Large files of the shapes that once made the editor hang or slow down with
// the square of their size load whole and lay out to their end: 40,000
// paragraphs in a 200-point font (a text taller than 8.4 million pixels),
// 50,000 pairs of bold and italic runs in one paragraph without a blank (a
// word as long as the paragraph), and 2,000 empty paragraphs after them.
// A shown editor of 600 x 400 pixels, with or without word wrap, holding the
// Rich Text of count units followed by tail.
std::unique_ptr<RichEdit> LoadedEdit(const QByteArray& unit, int count, const QByteArray& tail, bool wrap) {
    QByteArray bytes = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 ";
    for (int i = 0; i < count; ++i) bytes += unit;
    bytes += tail;
    auto edit = std::make_unique<RichEdit>();
    edit->SetWordWrap(wrap);
    edit->resize(600, 400);
    edit->show();
    edit->LoadFromBytes(bytes);
    QApplication::processEvents();
    return edit;
}

TEST(RichEdit, LargeFilesLoadAndLayOutWhole) {
    struct Case {
        const char* Name;
        QByteArray Unit;
        int Count;
        bool Wrap;
    };
    const Case cases[] = {
        {"tall paragraphs", "\\fs400 Line\\par ", 40000, false},
        {"tall paragraphs, wrapped", "\\fs400 Line\\par ", 40000, true},
        {"alternating runs", "\\b ab\\b0\\i cd\\i0 ", 50000, true},
        {"alternating runs, not wrapped", "\\b ab\\b0\\i cd\\i0 ", 50000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::unique_ptr<RichEdit> loaded =
            LoadedEdit(c.Unit, c.Count, QByteArray("\\par ").repeated(2000) + "end}", c.Wrap);
        RichEdit& edit = *loaded;
        const QTextDocument& document = *edit.document();
        const bool tall = c.Unit.contains("Line");
        ASSERT_EQ(document.blockCount(), (tall ? c.Count : 0) + 2001);
        EXPECT_EQ(document.lastBlock().text(), "end");
        const QTextBlock first = document.firstBlock();
        if (tall) {
            EXPECT_EQ(first.text(), "Line");
            EXPECT_EQ(first.begin().fragment().charFormat().fontPointSize(), 200);
            EXPECT_EQ(document.findBlockByNumber(c.Count - 1).text(), "Line");
        } else {
            ASSERT_EQ(first.length(), 4 * c.Count + 1);
            const QTextBlock::iterator runs = first.begin();
            EXPECT_EQ(runs.fragment().text(), "ab");
            EXPECT_EQ(runs.fragment().charFormat().fontWeight(), QFont::Bold);
            QTextCursor last(edit.document());
            last.setPosition(4 * c.Count);   // after the last "d"
            EXPECT_TRUE(last.charFormat().fontItalic());
            EXPECT_NE(last.charFormat().fontWeight(), QFont::Bold);
        }
        // Laid out to the end: every paragraph has its place below the one before.
        const QAbstractTextDocumentLayout* layout = edit.document()->documentLayout();
        const qreal height = layout->documentSize().height();
        EXPECT_GT(height, tall ? 8'400'000.0 : 2000 * 10.0);
        EXPECT_GT(layout->blockBoundingRect(document.lastBlock()).top(),
                  layout->blockBoundingRect(document.findBlockByNumber(document.blockCount() - 2)).top());
    }
}

// Without word wrap, a paragraph of hundreds of thousands of characters is
// not one line, which Qt would draw whole at every paint and could not place
// beyond its coordinates: its lines break far beyond the window's width, and
// the text up to its last character can be reached. Shorter paragraphs stay
// one line each, and word wrap still wraps at the control's width.
TEST(RichEdit, ParagraphsTooLongForOneLineBreakFarBeyondTheWindow) {
    struct Case {
        const char* Name;
        QByteArray Unit;
        int Count;
        bool LongLines;   // whether the paragraph is long enough to be broken
    };
    const Case cases[] = {
        {"alternating runs", "\\b ab\\b0\\i cd\\i0 ", 60000, true},
        {"plain words", "words in one line ", 20000, true},
        {"a line of a few thousand characters", "words in one line ", 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::unique_ptr<RichEdit> loaded = LoadedEdit(c.Unit, c.Count, "\\par short\\par end}", false);
        RichEdit& edit = *loaded;
        EXPECT_FALSE(edit.WordWrap());
        const QTextBlock first = edit.document()->firstBlock();
        const QAbstractTextDocumentLayout* layout = edit.document()->documentLayout();
        layout->blockBoundingRect(edit.document()->lastBlock());   // laid out to the end
        const QTextLayout* lines = first.layout();
        ASSERT_GT(lines->lineCount(), 0);
        qreal widest = 0;
        for (int k = 0; k < lines->lineCount(); ++k) widest = std::max(widest, lines->lineAt(k).naturalTextWidth());
        if (c.LongLines) {
            EXPECT_GT(lines->lineCount(), 1);
            EXPECT_LE(widest, 100'000);
        } else {
            EXPECT_EQ(lines->lineCount(), 1);
            EXPECT_GT(widest, 600);   // wider than the control: not wrapped
        }
        EXPECT_EQ(edit.document()->findBlockByNumber(1).layout()->lineCount(), 1);
        // The last character of the paragraph has a place on its line, and a
        // click there finds it again.
        QTextCursor end(edit.document());
        end.setPosition(first.position() + first.length() - 1);
        const QTextLine last = lines->lineForTextPosition(first.length() - 1);
        ASSERT_TRUE(last.isValid());
        const qreal x = last.cursorToX(first.length() - 1);
        EXPECT_LE(x, c.LongLines ? 100'000.0 : 1'000'000.0);
        EXPECT_EQ(last.xToCursor(x), first.length() - 1);

        // Word wrap on and off again: wrapped at the control, then as loaded.
        const int loadedLines = lines->lineCount();
        edit.SetWordWrap(true);
        layout->blockBoundingRect(edit.document()->lastBlock());
        EXPECT_TRUE(edit.WordWrap());
        EXPECT_GT(first.layout()->lineCount(), loadedLines);
        edit.SetWordWrap(false);
        layout->blockBoundingRect(edit.document()->lastBlock());
        EXPECT_FALSE(edit.WordWrap());
        EXPECT_EQ(first.layout()->lineCount(), loadedLines);
    }
}

// One paragraph of a million line breaks in a 24-point font is taller than
// a paragraph's layout can place: the text is refused at once instead of
// laid out without end, and the editor stays empty and takes the next file.
TEST(RichEdit, TextTooTallToLayOutIsRefused) {
    const QByteArray bytes =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs48 " + QByteArray("\\line\n").repeated(1'000'000) + "end}";
    RichEdit edit;
    edit.resize(600, 400);
    edit.show();
    EXPECT_THROW(edit.LoadFromBytes(bytes), InOutError);
    QApplication::processEvents();
    EXPECT_TRUE(edit.document()->isEmpty());
    EXPECT_EQ(edit.textCursor().position(), 0);

    edit.LoadFromBytes("{\\rtf1\\ansi Short\\par text}");
    QApplication::processEvents();
    EXPECT_EQ(edit.document()->toPlainText(), "Short\ntext");
    EXPECT_GT(edit.document()->documentLayout()->documentSize().height(), 0);
}

// Half a million empty paragraphs in a 48-point font are taller than Qt's
// layout can place (about 33.5 million pixels): they are shown in the tall
// text layout, each below the one before, and can be scrolled to their end
// and edited there. The next short file is in Qt's layout again.
TEST(RichEdit, TextTallerThanQtsLayoutIsShownWhole) {
    constexpr int kParagraphs = 500'000;
    const QByteArray head = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs96 ";
    // The height of one such paragraph, empty and holding a letter, as Qt's
    // layout places a few of them.
    QTextDocument few;
    ReadRichText(head + QByteArray("\\par ").repeated(3) + "}", few);
    few.setPageSize(QSizeF(600, -1));
    QTextCursor(few.findBlockByNumber(1)).insertText(QStringLiteral("x"));
    const auto topOf = [&few](int block) {
        return few.documentLayout()->blockBoundingRect(few.findBlockByNumber(block)).top();
    };
    const qreal step = topOf(1) - topOf(0);
    const qreal letterStep = topOf(2) - topOf(1);
    ASSERT_GT(step * kParagraphs, 33'554'431.0);

    RichEdit edit;
    edit.resize(600, 400);
    edit.show();
    edit.LoadFromBytes(head + QByteArray("\\par ").repeated(kParagraphs) + "end}");
    QApplication::processEvents();
    QTextDocument& document = *edit.document();
    ASSERT_EQ(document.blockCount(), kParagraphs + 1);
    const QAbstractTextDocumentLayout* layout = document.documentLayout();
    const qreal first = layout->blockBoundingRect(document.firstBlock()).top();
    EXPECT_DOUBLE_EQ(layout->blockBoundingRect(document.lastBlock()).top(), first + step * kParagraphs);
    EXPECT_DOUBLE_EQ(layout->blockBoundingRect(document.findBlockByNumber(kParagraphs / 2)).top(),
                     first + step * (kParagraphs / 2));

    // The caret goes to the end, the view follows it, and what is typed
    // there goes into the last paragraph.
    QTest::keyClick(&edit, Qt::Key_End, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(edit.viewport()->rect().contains(edit.cursorRect()));
    EXPECT_GT(edit.verticalScrollBar()->value(), 33'000'000);
    QTest::keyClicks(&edit, "!");
    EXPECT_EQ(document.lastBlock().text(), "end!");
    // A letter typed into a paragraph that is then broken in two moves the
    // rest down by a line.
    QTextCursor middle(document.findBlockByNumber(10));
    middle.insertText(QStringLiteral("x"));
    middle.insertBlock();
    EXPECT_DOUBLE_EQ(layout->blockBoundingRect(document.lastBlock()).top(), first + step * kParagraphs + letterStep);
    // A click at a paragraph puts the caret there.
    const QRectF tenth = layout->blockBoundingRect(document.findBlockByNumber(kParagraphs - 10));
    const int scroll = edit.verticalScrollBar()->value();
    QTest::mouseClick(edit.viewport(), Qt::LeftButton, {},
                      QPoint(20, static_cast<int>(tenth.center().y()) - scroll));
    EXPECT_EQ(edit.textCursor().blockNumber(), kParagraphs - 10);

    edit.LoadFromBytes("{\\rtf1\\ansi Short\\par text}");
    QApplication::processEvents();
    EXPECT_EQ(document.toPlainText(), "Short\ntext");
    EXPECT_EQ(qobject_cast<const TallTextLayout*>(document.documentLayout()), nullptr);
    EXPECT_GT(document.documentLayout()->documentSize().height(), 0);
}

// One paragraph of short words in a 200-point font takes one line unwrapped
// and a line per word or two wrapped at the control's width: switching wrap on
// for it is refused like loading it with wrap on, when the wrapped lines would
// be taller than the layout can place, and otherwise the wrapped text is laid
// out to its end.
TEST(RichEdit, WrappingTextTooTallToLayOutIsRefused) {
    const QString message = QStringLiteral("the text is too long to show: its lines are more than 33554431 pixels high");
    struct Case {
        const char* Name;
        int Words;
        bool Refused;
    };
    const Case cases[] = {
        {"wrapped lines about 60 million pixels high", 200000, true},
        {"wrapped lines about 12 million pixels high", 40000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QByteArray bytes =
            "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs400 " + QByteArray("ab ").repeated(c.Words) + "}";
        RichEdit edit;
        edit.SetWordWrap(false);
        edit.resize(600, 400);
        edit.show();
        edit.LoadFromBytes(bytes);
        QApplication::processEvents();
        ASSERT_EQ(edit.document()->blockCount(), 1);
        if (c.Refused) {
            try {
                edit.SetWordWrap(true);
                ADD_FAILURE() << "word wrap switched on";
            } catch (const TextTooTallError& error) {
                EXPECT_EQ(error.Message(), message);
            }
            EXPECT_FALSE(edit.WordWrap());
            EXPECT_EQ(edit.document()->firstBlock().length(), 3 * c.Words + 1);   // the text stays

            RichEdit wrapped;
            wrapped.SetWordWrap(true);
            wrapped.resize(600, 400);
            wrapped.show();
            EXPECT_THROW(wrapped.LoadFromBytes(bytes), TextTooTallError);
            EXPECT_TRUE(wrapped.document()->isEmpty());
        } else {
            edit.SetWordWrap(true);
            QApplication::processEvents();
            EXPECT_TRUE(edit.WordWrap());
            const QTextLayout* lines = edit.document()->firstBlock().layout();
            EXPECT_GE(lines->lineCount(), c.Words / 2);
            EXPECT_GT(edit.document()->documentLayout()->documentSize().height(), 8'400'000.0);
        }
    }
}

// Wrapped in a control 600 pixels wide, 100,000 words in a 200-point font are
// just short enough to lay out; made narrower, they would wrap into lines too
// tall for the layout, which then placed them at negative heights. The wrap
// goes off instead, and the owner hears why once the resize is over. Narrowing
// a short text keeps its wrap.
TEST(RichEdit, NarrowingWrappedTextTooTallDropsTheWrap) {
    struct Case {
        const char* Name;
        int Words;
        bool Dropped;
    };
    const Case cases[] = {
        {"lines too tall at the narrower width", 100000, true},
        {"short text", 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QByteArray bytes =
            "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs400 " + QByteArray("ab ").repeated(c.Words) + "}";
        RichEdit edit;
        QStringList heard;
        edit.OnWrapDropped = [&heard](const TextTooTallError& error) { heard << error.Message(); };
        edit.SetWordWrap(true);
        edit.resize(600, 400);
        edit.show();
        edit.LoadFromBytes(bytes);
        QApplication::processEvents();
        ASSERT_TRUE(edit.WordWrap());

        edit.resize(200, 400);
        EXPECT_TRUE(heard.isEmpty());   // not from inside the resize
        QApplication::processEvents();
        EXPECT_EQ(edit.WordWrap(), !c.Dropped);
        EXPECT_EQ(heard, c.Dropped ? QStringList{QStringLiteral(
                                         "the text is too long to show: its lines are more than 33554431 pixels high")}
                                   : QStringList{});
        EXPECT_EQ(edit.document()->firstBlock().length(), 3 * c.Words + 1);
        const qreal height = edit.document()->documentLayout()->documentSize().height();
        EXPECT_GT(height, 0);
        EXPECT_LT(height, 33'554'431.0);

        // Wider again, the wrap stays as it is and nothing more is heard.
        edit.resize(700, 400);
        QApplication::processEvents();
        EXPECT_EQ(edit.WordWrap(), !c.Dropped);
        EXPECT_EQ(heard.size(), c.Dropped ? 1 : 0);
    }
}

}  // namespace
}  // namespace kv
