// The rich-text control: an editor for formatted text that loads Rich Text
// or plain text, saves Rich Text, and formats the selection or the caret's
// paragraph.
#pragma once
#include <QList>
#include <QPointer>
#include <QTextBlock>
#include <QTextEdit>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/base/Error.h"
#include "platform/gfx/Color.h"
#include "platform/richtext/TallTextLayout.h"
#include "platform/ui/Control.h"

namespace kv {

class Printer;

// A text too tall for the layout to place: loading it, or switching word wrap
// on for it, is refused.
class TextTooTallError : public InOutError {
    using InOutError::InOutError;
};

// The largest file the control opens: a text that opens and lays out
// within a few seconds, far more than a school's documents hold.
inline constexpr qint64 kMaxTextFileBytes = 8LL * 1024 * 1024;

class RichEdit : public Control<QTextEdit> {
    Q_OBJECT
public:
    enum class ScrollStyle : std::uint8_t { None, Horizontal, Vertical, Both };

    explicit RichEdit(QWidget* parent = nullptr);

    // Replaces the text with the file: Rich Text when it starts with "{\rtf",
    // plain text otherwise. Throws InOutError when the file cannot be read
    // (no regular file, a read error, larger than kMaxTextFileBytes),
    // leaving the text as it was.
    void LoadFromFile(const QString& path);
    // The same with the bytes of a file. Either leaves the caret at the start.
    // A text with a paragraph too tall for a paragraph's layout to place
    // (millions of line breaks, or lines wrapped at the control's width), or
    // too tall to scroll through, is refused with TextTooTallError, leaving
    // the text empty. A text taller than Qt's layout can place is shown in
    // the tall text layout.
    void LoadFromBytes(const QByteArray& bytes);
    // Writes the text as Rich Text, whatever the file's extension. Throws
    // InOutError when the file cannot be written; an existing file is kept.
    void SaveToFile(const QString& path) const;

    // Whether the text changed since it was created, loaded or saved.
    bool Modified() const;
    void SetModified(bool modified);

    bool WordWrap() const;
    // Lines wrap at the control's width. Without word wrap a paragraph is one
    // line, except in a text that holds a paragraph of tens of thousands of
    // characters: its lines then break at a width far beyond any window, so
    // that no line is too wide to place and draw quickly. Switching wrap on for a text whose
    // wrapped lines would make a paragraph too tall for its layout, or the
    // text too tall to scroll through, throws TextTooTallError and leaves the
    // wrap off.
    void SetWordWrap(bool wrap);
    // Called after the control was made so narrow that its wrapped lines would
    // be too tall for the layout: the wrap is then off, as if switched off,
    // and the error says why. Called once the resize is over.
    std::function<void(const TextTooTallError&)> OnWrapDropped;
    ScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(ScrollStyle style);

    // The control's own font (Font, SetFont) is the font of text that carries
    // no format of its own.

    int SelLength() const;
    // Gives the selection, or the text typed next at the caret, the font's
    // family, size and style and the colour.
    void SetSelAttributes(const QFont& font, TColor color);
    // Aligns the paragraphs of the selection, or the caret's paragraph.
    void SetParagraphAlignment(Qt::Alignment alignment);
    Qt::Alignment ParagraphAlignment() const;

    void CutToClipboard() { cut(); }
    void CopyToClipboard() { copy(); }
    void PasteFromClipboard() { paste(); }
    void ClearSelection();
    void SelectAll() { selectAll(); }

    // Prints the whole text on the printer as one job named title, laid out
    // on the printer's pages. Throws PrinterError when the job cannot start.
    void Print(Printer& printer, const QString& title) const;

    // A picture a pasted text names by its file is read through the reading
    // layer: a folder or a pipe in its place is refused unopened, and the
    // text shows no picture there.
    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void KeepFinitePageHeight();
    void ChooseWrapBreaks();
    qreal CheckHeight(bool wrap, qreal pageWidth, QList<QTextBlock>* heavyParagraphs = nullptr,
                      bool* tooTallForQt = nullptr, std::vector<int>* firstFormats = nullptr,
                      const std::vector<int>* knownFormats = nullptr) const;
    void UseTallLayout(bool tall, std::vector<int> firstFormats = {});
    void WatchLayout();
    void NoteWrapFits(qreal width);
    QTextEdit::LineWrapMode UnwrappedMode() const;
    std::optional<qreal> ChooseUnwrappedMode();
    bool WrapFitsWidth(qreal width);

    ScrollStyle scrollBars_ = ScrollStyle::Both;
    // The layout of a text taller than Qt's layout can place, while it is in
    // place (the document owns it).
    QPointer<TallTextLayout> tall_;
    QMetaObject::Connection layoutWatch_;   // to the update signal of the layout in place
    int relayingOut_ = 0;   // a text loads or the wrap changes: resizing lays nothing out
    // The narrowest page width at which the wrapped text of this revision
    // was found short enough to lay out: wider pages need no new check.
    qreal narrowestFitting_ = 0;
    int fittingRevision_ = -1;
};

}  // namespace kv
