// The tall text layout against Qt's own layout, which lays out every text
// short enough for it: the same paragraphs in the same places, the same
// characters under the same points, the same pixels; and after edits too.
#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <memory>

#include "platform/richtext/RtfReader.h"
#include "platform/richtext/TallTextLayout.h"

namespace kv {
namespace {

// Empty paragraphs in three sizes, a long paragraph that wraps, centred and
// right-aligned ones, bold and large runs in one paragraph, line breaks, an
// indented paragraph and a paragraph of nothing but blanks.
constexpr const char* kText =
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}\\f0\\fs24 "
    "First line\\par\\par\\fs16\\par\\fs60\\par\\fs24 "
    "A paragraph long enough to wrap at three hundred pixels: it goes on and on, word after word, "
    "over several lines of the page.\\par"
    "\\qc Centred\\par\\qr Right\\par\\ql Mixed {\\b bold} and {\\fs56 large} and {\\f1 serif} runs\\par"
    "one\\line two\\line\\line four\\par"
    "\\li400\\fi200 Indented paragraph with a first line further in, wrapping as well\\par\\li0\\fi0 "
    "     \\par"
    "end}";

struct Pair {
    QTextDocument Qt;     // laid out by Qt's layout
    QTextDocument Tall;   // the same text in the tall text layout
};

std::unique_ptr<Pair> MakePair(bool wrap, qreal width) {
    auto pair = std::make_unique<Pair>();
    for (QTextDocument* document : {&pair->Qt, &pair->Tall}) {
        ReadRichText(kText, *document);
        QTextOption option = document->defaultTextOption();
        option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        document->setDefaultTextOption(option);
        document->setPageSize(QSizeF(width, -1));
    }
    pair->Tall.setDocumentLayout(new TallTextLayout(&pair->Tall));
    return pair;
}

// Every paragraph's rectangle, the document's height and the character
// under points spread over the text, in both layouts.
void ExpectSamePlaces(const Pair& pair) {
    const QAbstractTextDocumentLayout* qt = pair.Qt.documentLayout();
    const QAbstractTextDocumentLayout* tall = pair.Tall.documentLayout();
    ASSERT_EQ(pair.Qt.blockCount(), pair.Tall.blockCount());
    for (QTextBlock a = pair.Qt.begin(), b = pair.Tall.begin(); a.isValid(); a = a.next(), b = b.next()) {
        SCOPED_TRACE(testing::Message() << "paragraph " << a.blockNumber() << " \"" << a.text().toStdString() << "\"");
        const QRectF expected = qt->blockBoundingRect(a);
        const QRectF placed = tall->blockBoundingRect(b);
        EXPECT_DOUBLE_EQ(placed.top(), expected.top());
        EXPECT_DOUBLE_EQ(placed.height(), expected.height());
        EXPECT_DOUBLE_EQ(placed.left(), expected.left());
        EXPECT_DOUBLE_EQ(placed.width(), expected.width());
    }
    EXPECT_DOUBLE_EQ(tall->documentSize().height(), qt->documentSize().height());
    const qreal height = qt->documentSize().height();
    for (qreal y = 1; y < height; y += 7) {
        for (qreal x : {2.0, 15.0, 60.0, 150.0, 290.0}) {
            SCOPED_TRACE(testing::Message() << "at " << x << ", " << y);
            EXPECT_EQ(tall->hitTest(QPointF(x, y), Qt::FuzzyHit), qt->hitTest(QPointF(x, y), Qt::FuzzyHit));
        }
    }
}

// What each layout paints of the text, with a selection and the caret.
QImage Painted(const QTextDocument& document, int selectFrom, int selectTo, int caret) {
    // Every paragraph laid out first: the picture's size is the text's.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        document.documentLayout()->blockBoundingRect(block);
    }
    const QSizeF size = document.documentLayout()->documentSize();
    QImage image(size.toSize() + QSize(8, 8), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QAbstractTextDocumentLayout::PaintContext context;
    context.cursorPosition = caret;
    context.palette.setColor(QPalette::Text, Qt::black);
    QAbstractTextDocumentLayout::Selection selection;
    selection.cursor = QTextCursor(const_cast<QTextDocument*>(&document));
    selection.cursor.setPosition(selectFrom);
    selection.cursor.setPosition(selectTo, QTextCursor::KeepAnchor);
    selection.format.setBackground(Qt::darkBlue);
    selection.format.setForeground(Qt::white);
    context.selections.append(selection);
    document.documentLayout()->draw(&painter, context);
    return image;
}

TEST(TallTextLayout, PlacesParagraphsAsQtsLayoutDoes) {
    for (const bool wrap : {true, false}) {
        SCOPED_TRACE(wrap ? "wrapped at 300 pixels" : "not wrapped");
        const std::unique_ptr<Pair> pair = MakePair(wrap, 300);
        ExpectSamePlaces(*pair);
    }
}

TEST(TallTextLayout, PaintsTheSamePixelsAsQtsLayout) {
    const std::unique_ptr<Pair> pair = MakePair(true, 300);
    // A selection from the middle of the long paragraph into the centred
    // one, and the caret in the mixed runs.
    const int from = pair->Qt.findBlockByNumber(4).position() + 30;
    const int to = pair->Qt.findBlockByNumber(5).position() + 3;
    const int caret = pair->Qt.findBlockByNumber(7).position() + 8;
    const QImage expected = Painted(pair->Qt, from, to, caret);
    const QImage painted = Painted(pair->Tall, from, to, caret);
    ASSERT_EQ(painted.size(), expected.size());
    EXPECT_TRUE(painted == expected);
    // The text left its ink: not a blank picture on both sides.
    int dark = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) dark += qGray(expected.pixel(x, y)) < 128 ? 1 : 0;
    }
    EXPECT_GT(dark, 500);
}

// Typing, new paragraphs, deleting across paragraphs, a long paste, a new
// page width and a new default font: the paragraphs stay where Qt's layout
// puts them.
TEST(TallTextLayout, FollowsEditsOfTheText) {
    const std::unique_ptr<Pair> pair = MakePair(true, 300);
    struct Edit {
        const char* Name;
        int Block;
        int Offset;
        int Remove;   // characters removed from there
        QString Insert;
    };
    const Edit edits[] = {
        {"a word typed into the first line", 0, 5, 0, QStringLiteral(" more words here")},
        {"two paragraphs inserted", 2, 0, 0, QStringLiteral("new\u2029and again\u2029")},
        {"text removed across three paragraphs", 5, 4, 60, QString()},
        {"one character removed", 0, 0, 1, QString()},
        {"the last paragraph joined to the one before", -1, -1, 1, QString()},
        {"three hundred paragraphs pasted", 3, 2, 0, QStringLiteral("pasted line\u2029").repeated(300)},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.Name);
        for (QTextDocument* document : {&pair->Qt, &pair->Tall}) {
            QTextCursor cursor(document);
            if (e.Block < 0) {
                cursor.setPosition(document->lastBlock().position() - 1);
            } else {
                cursor.setPosition(document->findBlockByNumber(e.Block).position() + e.Offset);
            }
            cursor.setPosition(cursor.position() + e.Remove, QTextCursor::KeepAnchor);
            cursor.insertText(e.Insert);
        }
        ExpectSamePlaces(*pair);
    }
    for (QTextDocument* document : {&pair->Qt, &pair->Tall}) document->setPageSize(QSizeF(220, -1));
    {
        SCOPED_TRACE("narrower page");
        ExpectSamePlaces(*pair);
    }
    for (QTextDocument* document : {&pair->Qt, &pair->Tall}) document->setDefaultFont(QFont(QStringLiteral("Arial"), 15));
    SCOPED_TRACE("larger default font");
    ExpectSamePlaces(*pair);
}

// Paragraphs not laid out yet are measured between events; until then a
// paragraph with text counts one line of the font it starts with, which is
// the height of the paragraphs of one font, but not of the last paragraph,
// whose second run is in a larger font.
TEST(TallTextLayout, MeasuresEveryParagraphBetweenEvents) {
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs40 ";
    for (int i = 0; i < 3000; ++i) rtf += "Line of text\\par ";
    rtf += "Last line {\\fs96 larger}}";
    QTextDocument qt;
    QTextDocument tall;
    for (QTextDocument* document : {&qt, &tall}) {
        ReadRichText(rtf, *document);
        document->setPageSize(QSizeF(400, -1));
    }
    auto* layout = new TallTextLayout(&tall);
    tall.setDocumentLayout(layout);
    const QAbstractTextDocumentLayout* reference = qt.documentLayout();
    const qreal expected = reference->documentSize().height();
    const qreal lastLine = reference->blockBoundingRect(qt.lastBlock()).height();
    const qreal otherLine = reference->blockBoundingRect(qt.firstBlock()).height();
    ASSERT_GT(lastLine, otherLine);
    EXPECT_FALSE(layout->Measured());
    EXPECT_DOUBLE_EQ(layout->documentSize().height(), expected - lastLine + otherLine);
    layout->MeasureAll();
    EXPECT_TRUE(layout->Measured());
    EXPECT_DOUBLE_EQ(layout->documentSize().height(), expected);
    EXPECT_DOUBLE_EQ(layout->blockBoundingRect(tall.lastBlock()).top(),
                     reference->blockBoundingRect(qt.lastBlock()).top());
}

}  // namespace
}  // namespace kv
