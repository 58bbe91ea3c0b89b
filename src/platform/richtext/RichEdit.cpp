#include "platform/richtext/RichEdit.h"

#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include "platform/base/Error.h"
#include "platform/base/TextFiles.h"
#include "platform/print/Printer.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

namespace kv {

namespace {

Qt::ScrollBarPolicy Policy(bool shown) { return shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff; }

// The text is laid out in pages of this height. Qt's layout treats a document
// without a page height as one page of about 8.4 million pixels and never
// finishes one that is taller (30,000 lines in a 200-point font); pages of a
// finite height lay out a document of any length. A line that would cross a
// page's end moves below it, a gap too small to notice once in a million
// pixels.
constexpr qreal kLayoutPageHeight = 1'000'000;

// Qt wraps a word that is wider than the line, when it finds no break in it,
// by searching the whole rest of the word again for every line: a paragraph
// of one long word takes time growing with the square of its length. Past
// this length a word is no word of a language, and lines then break
// anywhere, which takes linear time.
constexpr qsizetype kLongestWordBrokenAtBoundaries = 1000;

// Qt drops the glyphs of a paragraph once it is laid out and shapes its text
// anew for every paint and caret; a paragraph this long keeps them, so that
// showing it costs no more than the part on screen.
constexpr int kLongestParagraphShapedAnew = 65536;

void KeepGlyphsOfLongParagraphs(const QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.length() > kLongestParagraphShapedAnew) block.layout()->setCacheEnabled(true);
    }
}

// Qt places text at coordinates in 1/64 pixel held in 32 bits: a text taller
// than this cannot be laid out, and its layout never finishes (two million
// empty paragraphs in a 12-point font).
constexpr qreal kTallestLayout = 33'554'431;

// A height the text takes at least without word wrap: each paragraph one
// line of the font its first characters (or, empty, the paragraph mark) have.
// Stops counting once past kTallestLayout.
qreal LeastHeight(const QTextDocument& document) {
    QHash<int, qreal> lineHeights;   // by format index
    qreal height = 0;
    for (QTextBlock block = document.begin(); block.isValid() && height <= kTallestLayout; block = block.next()) {
        const QTextBlock::iterator first = block.begin();
        const bool empty = first.atEnd();
        const int index = empty ? block.charFormatIndex() : first.fragment().charFormatIndex();
        auto found = lineHeights.constFind(index);
        if (found == lineHeights.constEnd()) {
            const QTextCharFormat format = empty ? block.charFormat() : first.fragment().charFormat();
            const QFont font = format.font().resolve(document.defaultFont());
            found = lineHeights.insert(index, QFontMetricsF(font).height());
        }
        height += *found;
    }
    return height;
}

bool HasOverlongWord(const QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        qsizetype run = 0;
        for (const QChar c : block.text()) {
            run = c.isSpace() ? 0 : run + 1;
            if (run > kLongestWordBrokenAtBoundaries) return true;
        }
    }
    return false;
}

}  // namespace

RichEdit::RichEdit(QWidget* parent) : Control<QTextEdit>(parent) {
    setAcceptRichText(true);
    SetScrollBars(ScrollStyle::Both);
    KeepFinitePageHeight();
}

// The text edit sets the page width (and no page height) whenever it lays the
// text out anew for its width or wrap mode.
void RichEdit::resizeEvent(QResizeEvent* event) {
    Control<QTextEdit>::resizeEvent(event);
    KeepFinitePageHeight();
}

void RichEdit::KeepFinitePageHeight() {
    QTextDocument* text = document();
    const QSizeF page = text->pageSize();
    if (page.height() <= 0) text->setPageSize(QSizeF(page.width(), kLayoutPageHeight));
}

void RichEdit::ChooseWrapBreaks() {
    setWordWrapMode(HasOverlongWord(*document()) ? QTextOption::WrapAnywhere
                                                 : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void RichEdit::LoadFromFile(const QString& path) {
    QFile file(path);
    QByteArray bytes;
    const bool opened = file.open(QIODevice::ReadOnly);
    if (opened) bytes = file.readAll();
    if (!opened || file.error() != QFileDevice::NoError) {
        throw InOutError(QStringLiteral("cannot open \"") + path + QStringLiteral("\": ") + file.errorString());
    }
    try {
        LoadFromBytes(bytes);
    } catch (const InOutError& error) {
        throw InOutError(QStringLiteral("cannot open \"") + path + QStringLiteral("\": ") + error.Message());
    }
}

// The text comes in while the document has no page size, which the layout
// takes as "nothing to lay out"; otherwise it lays out the whole text at once
// when the reading ends, and again when the wrap mode is chosen. Given its page
// size back, it lays out what shows first and the rest in steps between
// events.
void RichEdit::LoadFromBytes(const QByteArray& bytes) {
    QTextDocument* text = document();
    const QSizeF page = text->pageSize();
    text->setPageSize(QSizeF(0, 0));   // a null size
    LoadDocumentBytes(bytes, *text);
    if (LeastHeight(*text) > kTallestLayout) {
        text->clear();
        setTextCursor(QTextCursor(text));
        text->setPageSize(page);
        KeepFinitePageHeight();
        throw InOutError(QStringLiteral("the text is too long to show: its lines are more than %1 pixels high")
                             .arg(static_cast<qint64>(kTallestLayout)));
    }
    ChooseWrapBreaks();
    KeepGlyphsOfLongParagraphs(*text);
    // The caret goes to the start while nothing is laid out: the text came in
    // before it, and showing it at the end would lay out the whole text.
    // Nor is it moved there, which measures the whole first line.
    setTextCursor(QTextCursor(text));
    text->setPageSize(page);
    KeepFinitePageHeight();
}

void RichEdit::SaveToFile(const QString& path) const { WriteFileBytes(path, WriteRichText(*document())); }

bool RichEdit::Modified() const { return document()->isModified(); }

void RichEdit::SetModified(bool modified) { document()->setModified(modified); }

bool RichEdit::WordWrap() const { return lineWrapMode() != QTextEdit::NoWrap; }

void RichEdit::SetWordWrap(bool wrap) {
    setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    KeepFinitePageHeight();
}

void RichEdit::SetScrollBars(ScrollStyle style) {
    scrollBars_ = style;
    setHorizontalScrollBarPolicy(Policy(style == ScrollStyle::Horizontal || style == ScrollStyle::Both));
    setVerticalScrollBarPolicy(Policy(style == ScrollStyle::Vertical || style == ScrollStyle::Both));
}

int RichEdit::SelLength() const {
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void RichEdit::SetSelAttributes(const QFont& font, TColor color) {
    QTextCharFormat format;
    format.setFontFamilies(QStringList{font.families().value(0, font.family())});
    format.setFontPointSize(font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0);
    format.setFontWeight(font.bold() ? QFont::Bold : QFont::Normal);
    format.setFontItalic(font.italic());
    format.setFontUnderline(font.underline());
    format.setFontStrikeOut(font.strikeOut());
    format.setForeground(ToQColor(color));
    QTextCursor cursor = textCursor();
    cursor.mergeCharFormat(format);   // without a selection: the format of the text typed next
    setTextCursor(cursor);
}

void RichEdit::SetParagraphAlignment(Qt::Alignment alignment) { setAlignment(alignment); }

Qt::Alignment RichEdit::ParagraphAlignment() const { return alignment() & Qt::AlignHorizontal_Mask; }

void RichEdit::ClearSelection() {
    QTextCursor cursor = textCursor();
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

void RichEdit::Print(Printer& printer, const QString& title) const {
    // A copy laid out at the printer's resolution, so fonts keep their size in points.
    const std::unique_ptr<QTextDocument> pages(document()->clone());
    pages->documentLayout()->setPaintDevice(&printer.Device());
    pages->setDefaultFont(document()->defaultFont());
    const QSizeF pageSize(printer.PageWidth(), printer.PageHeight());
    pages->setPageSize(pageSize);
    const int pageCount = pages->pageCount();

    printer.Title = title;
    printer.BeginDoc();
    QPainter* painter = printer.Canvas().Painter();
    for (int page = 0; page < pageCount && painter != nullptr; ++page) {
        if (page > 0) printer.NewPage();
        const QRectF area(QPointF(0, page * pageSize.height()), pageSize);
        painter->save();
        painter->translate(0, -area.top());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = area;
        context.palette.setColor(QPalette::Text, Qt::black);
        pages->documentLayout()->draw(painter, context);
        painter->restore();
    }
    printer.EndDoc();
}

}  // namespace kv
