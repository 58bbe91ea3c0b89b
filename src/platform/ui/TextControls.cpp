/*
 * Wraps Qt's label, line edit and plain text edit behind one naming scheme. A label keeps its raw
 * caption and colour apart from what Qt shows, and its size and background are worked out again
 * from these when a setting changes. Edits and memos pass Qt's textChanged on to OnChange. A
 * memo's lines are not stored a second time: the line backend reads and edits the text blocks of
 * the document directly, so line edits and typing work on the same text.
 */
#include "platform/ui/TextControls.h"

#include <QEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/base/Strings.h"

namespace kv {

Label::Label(QWidget* parent) : Control<QLabel>(parent) {
    mouseClicks_ = true;
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Label::SetCaption(const QString& caption) {
    caption_ = caption;
    setText(ShownCaption(caption));
    Fit();
}

void Label::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    Fit();
}

// With word wrap the width is kept and only the height follows the text; without it both follow.
// With autosizing off the present size stays.
void Label::Fit() {
    if (!autoSize_) return;
    if (wordWrap()) {
        resize(width(), heightForWidth(width()));
    } else {
        resize(sizeHint());
    }
}

void Label::changeEvent(QEvent* event) {
    Control<QLabel>::changeEvent(event);
    if (event->type() == QEvent::FontChange) Fit();
}

void Label::SetTransparent(bool transparent) {
    transparent_ = transparent;
    if (transparent) {
        setAutoFillBackground(false);
    } else {
        // The colour was stored even while transparent, so it can be applied now.
        detail::SetBackground(this, color_);
    }
}

void Label::SetColor(TColor color) {
    color_ = color;
    if (!transparent_) detail::SetBackground(this, color);
}

Edit::Edit(QWidget* parent) : Control<QLineEdit>(parent) {
    mouseClicks_ = true;
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange) OnChange(this);
    });
}

int Edit::SelStart() const {
    // With a selection the cursor may stand at either end, so the selection's own start is used;
    // Qt gives -1 for it when nothing is selected.
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

Memo::Memo(QWidget* parent) : Control<QPlainTextEdit>(parent) {
    mouseClicks_ = true;
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (OnChange) OnChange(this);
    });
}

void Memo::SetText(const QString& text) {
    QString t = text;
    // Pairs go first: otherwise "a\r\nb" would turn into "a\n\nb", with an extra empty line.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    // Setting an equal text again would fire OnChange and lose the cursor position and undo
    // history.
    if (t != toPlainText()) setPlainText(t);
}

// A last empty line (the text ends with a line break) is not counted.
int Memo::LineBackend::ItemCount() const {
    const QTextDocument* doc = memo_.document();
    int n = doc->blockCount();
    // An empty document still has one block and so counts 0 lines; "a\n" has two blocks and counts
    // 1.
    if (n > 0 && doc->lastBlock().text().isEmpty()) --n;
    return n;
}

QString Memo::LineBackend::ItemAt(int index) const {
    return memo_.document()->findBlockByNumber(index).text();
}

void Memo::LineBackend::SetItemAt(int index, const QString& text) {
    QTextCursor c(memo_.document()->findBlockByNumber(index));
    // The selection stops before the line break, so the following line stays separate.
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    c.insertText(text);
}

void Memo::LineBackend::InsertItem(int index, const QString& text) {
    QTextDocument* doc = memo_.document();
    const int count = ItemCount();
    // Inserting "x" at 1 into "a\nb" first gives "a\nxb", then the break pushes the old line down:
    // "a\nx\nb". An index at or past the count appends.
    if (index < count) {
        QTextCursor c(doc->findBlockByNumber(index));
        c.insertText(text);
        c.insertBlock();
        return;
    }
    QTextCursor c(doc);
    c.movePosition(QTextCursor::End);
    // The text ends either with an empty last line (reuse it) or with a filled one.
    if (doc->isEmpty() || (count < doc->blockCount())) {
        c.insertText(text);
    } else {
        c.insertBlock();
        c.insertText(text);
    }
}

void Memo::LineBackend::RemoveItem(int index) {
    QTextDocument* doc = memo_.document();
    QTextBlock block = doc->findBlockByNumber(index);
    QTextCursor c(block);
    if (block.next().isValid()) {
        c.setPosition(block.next().position(), QTextCursor::KeepAnchor);
    } else {
        // The last line has no break after it, so the one before it goes instead: for "a\nb" the
        // selection runs from 1 to 3 and leaves "a". A sole line is just emptied.
        if (block.previous().isValid()) c.setPosition(block.previous().position() + block.previous().length() - 1);
        c.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    }
    c.removeSelectedText();
}

}  // namespace kv
