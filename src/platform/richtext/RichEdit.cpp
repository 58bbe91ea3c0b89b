#include "platform/richtext/RichEdit.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/Error.h"
#include "platform/base/FileReading.h"
#include "platform/base/NumberText.h"
#include "platform/base/TextFiles.h"
#include "platform/gfx/PictureLimits.h"
#include "platform/print/Printer.h"
#include "platform/richtext/ParagraphStart.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/richtext/TallTextLayout.h"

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

// Whether a paragraph of the document may be longer than length: each of
// the others takes at least its paragraph mark. A text of millions of
// short paragraphs need not be looked through for a long one.
bool MayHoldParagraphLongerThan(const QTextDocument& document, qsizetype length) {
    return document.characterCount() - (document.blockCount() - 1) > length;
}

// Without word wrap Qt draws a paragraph as one line, all of it at every
// paint of any part, the caret's blinking included, and places no line wider
// than its coordinates reach (about 33 million pixels): the end of a longer
// one is drawn over itself. A text that holds a paragraph this long has its
// lines broken at kWidestUnwrappedLine instead, far wider than any window,
// so that each line is quick to draw; shorter lines stay as they are.
constexpr qsizetype kLongestUnwrappedParagraph = 65536;
constexpr int kWidestUnwrappedLine = 100'000;

bool HoldsParagraphLongerThan(const QTextDocument& document, qsizetype length) {
    if (!MayHoldParagraphLongerThan(document, length)) return false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.length() > length) return true;
    }
    return false;
}

void KeepGlyphsOfLongParagraphs(const QTextDocument& document) {
    if (!MayHoldParagraphLongerThan(document, kLongestParagraphShapedAnew)) return;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.length() > kLongestParagraphShapedAnew) block.layout()->setCacheEnabled(true);
    }
}

// Qt places text at coordinates in 1/64 pixel held in 32 bits: a text taller
// than this cannot be laid out, and its layout never finishes (two million
// empty paragraphs in a 12-point font).
constexpr qreal kTallestLayout = 33'554'431;

// The widths of the characters of one format, looked up once each.
class CharWidths {
public:
    explicit CharWidths(const QFont& font) : metrics_(font), lineHeight_(metrics_.height()) { latin1_.fill(-1); }
    qreal Of(QChar c) {
        const char16_t code = c.unicode();
        if (code < latin1_.size()) {
            qreal& width = latin1_[code];
            if (width < 0) width = metrics_.horizontalAdvance(c);
            return width;
        }
        auto found = others_.constFind(code);
        if (found == others_.constEnd()) found = others_.insert(code, metrics_.horizontalAdvance(c));
        return *found;
    }
    // Asked for each paragraph: found once.
    qreal LineHeight() const { return lineHeight_; }

private:
    QFontMetricsF metrics_;
    qreal lineHeight_;
    std::array<qreal, 256> latin1_;
    QHash<char16_t, qreal> others_;
};

// Counts the lines of a paragraph wrapped at width, from its characters'
// widths, breaking as the editor does: after blanks, and anywhere in a word
// wider than a line (or anywhere at all), and at every line break. Blanks at
// a line's end hang over it. Breaks only after blanks make the count, if
// anything, higher than the editor's, which also breaks after hyphens and
// the like.
class LineCounter {
public:
    LineCounter(qreal width, bool breakAnywhere) : width_(width), anywhere_(breakAnywhere) {}
    void Add(QChar c, qreal width) {
        if (c == QChar::LineSeparator) {   // a line break ends the line at once
            PlaceWord();
            NewLine();
            return;
        }
        if (anywhere_) {
            if (line_ > 0 && line_ + width > width_) NewLine();
            line_ += width;
        } else if (c.isSpace()) {
            PlaceWord();
            line_ = std::min(line_ + width, width_);
        } else {
            word_ += width;
            if (word_ > width_) {   // a word wider than a line fills whole lines of its own
                if (line_ > 0) NewLine();
                const qreal full = std::floor(word_ / width_);
                lines_ += full;
                word_ -= full * width_;
            }
        }
    }
    qreal Lines() {
        PlaceWord();
        return lines_;
    }

private:
    void NewLine() {
        lines_ += 1;
        line_ = 0;
    }
    void PlaceWord() {
        if (line_ > 0 && line_ + word_ > width_) NewLine();
        line_ += word_;
        word_ = 0;
    }
    qreal width_;
    bool anywhere_;
    qreal line_ = 0;
    qreal word_ = 0;
    qreal lines_ = 1;
};

// The tallest text shown: the text edit measures its scroll range in whole
// pixels of 32 bits.
constexpr qreal kTallestText = 2'000'000'000;

// Qt's layout without a page height (a page of about 8.4 million pixels)
// never finishes a paragraph taller than this.
constexpr qreal kTallestParagraphWithoutPages = 4'000'000;

// The least height of a text's lines, and of its tallest paragraph.
struct TextHeight {
    qreal Total = 0;
    qreal TallestParagraph = 0;
};

// A height the text takes at least: each paragraph in lines of the font its
// first characters (or, empty, the paragraph mark) have; one line for each
// line break and one more without word wrap (lineWidth 0), wrapped at
// lineWidth otherwise. Stops counting once past kTallestText. Gives in
// heavyParagraphs those too tall to lay out without pages or so long that
// laying them out takes long, and in firstFormats the index of the format
// each paragraph starts with (for the tall text layout). knownFormats, when
// it holds one for each paragraph, gives those indices, so that the
// paragraphs need not be looked up for them unless wrapped.
TextHeight LeastHeight(const QTextDocument& document, qreal lineWidth, bool breakAnywhere,
                       QList<QTextBlock>* heavyParagraphs = nullptr, std::vector<int>* firstFormats = nullptr,
                       const std::vector<int>* knownFormats = nullptr) {
    std::unordered_map<int, std::unique_ptr<CharWidths>> widths;   // by format index
    // The format is looked up only for an index not seen yet: a lookup walks
    // the document's tree of fragments.
    const auto widthsOf = [&](int index, const auto& formatOf) -> CharWidths& {
        std::unique_ptr<CharWidths>& found = widths[index];
        if (!found) found = std::make_unique<CharWidths>(formatOf().font().resolve(document.defaultFont()));
        return *found;
    };
    const bool wrap = lineWidth > 0;
    // Unwrapped, line breaks are counted in the document's text, copied
    // once: the text of each paragraph on its own would be copied paragraph
    // by paragraph. The paragraphs follow each other in it, each as long as
    // the paragraph, its mark included; the last one's mark is left out.
    const QString text = wrap ? QString() : document.toRawText();
    qsizetype position = 0;
    if (firstFormats != nullptr) {
        firstFormats->clear();
        firstFormats->reserve(static_cast<std::size_t>(document.blockCount()));
    }
    const bool known =
        knownFormats != nullptr && knownFormats->size() == static_cast<std::size_t>(document.blockCount());
    qreal height = 0;
    qreal tallest = 0;
    std::size_t number = 0;
    for (QTextBlock block = document.begin(); block.isValid() && height <= kTallestText;
         block = block.next(), ++number) {
        const int length = block.length();
        const bool empty = length == 1;
        ParagraphStart start(block);
        const int formatIndex = known ? (*knownFormats)[number] : start.FormatIndex();
        if (firstFormats != nullptr) firstFormats->push_back(formatIndex);
        const qreal lineHeight = widthsOf(formatIndex, [&] { return start.Format(); }).LineHeight();
        qreal lines = 1;
        if (!wrap && !empty && position + length - 1 <= text.size()) {
            const auto start = text.cbegin() + position;
            lines += static_cast<qreal>(std::count(start, start + (length - 1), QChar::LineSeparator));
        }
        position += length;
        if (wrap && !start.OfMark()) {
            LineCounter counter(lineWidth, breakAnywhere);
            for (QTextBlock::iterator it = start.First(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                CharWidths& of = widthsOf(fragment.charFormatIndex(), [&fragment] { return fragment.charFormat(); });
                for (const QChar c : fragment.text()) counter.Add(c, of.Of(c));
            }
            lines = counter.Lines();
        }
        height += lines * lineHeight;
        tallest = std::max(tallest, lines * lineHeight);
        if (heavyParagraphs != nullptr &&
            (lines * lineHeight > kTallestParagraphWithoutPages || length > kLongestParagraphShapedAnew)) {
            heavyParagraphs->append(block);
        }
    }
    return {height, tallest};
}

// The message of a text too tall for a layout that reaches limit pixels.
TextTooTallError TooTall(qreal limit) {
    return TextTooTallError(QStringLiteral("the text is too long to show: its lines are more than %1 pixels high")
                                .arg(static_cast<qint64>(limit)));
}

bool HasOverlongWord(const QTextDocument& document) {
    if (!MayHoldParagraphLongerThan(document, kLongestWordBrokenAtBoundaries)) return false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.length() <= kLongestWordBrokenAtBoundaries) continue;   // too short for one
        qsizetype run = 0;
        for (const QChar c : block.text()) {
            run = c.isSpace() ? 0 : run + 1;
            if (run > kLongestWordBrokenAtBoundaries) return true;
        }
    }
    return false;
}

// Whether a paragraph is centred, right-aligned or justified. Without word
// wrap, such a text is laid out in the control's width, so that its lines
// stand where their alignment puts them; the others need no width.
bool HasAlignedParagraph(const QTextDocument& document) {
    constexpr Qt::Alignment kAligned = Qt::AlignRight | Qt::AlignHCenter | Qt::AlignTrailing | Qt::AlignJustify;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().alignment() & kAligned) return true;
    }
    return false;
}

}  // namespace

RichEdit::RichEdit(QWidget* parent) : Control<QTextEdit>(parent) {
    setAcceptRichText(true);
    setLineWrapColumnOrWidth(kWidestUnwrappedLine);   // used only while the lines are not wrapped
    SetScrollBars(ScrollStyle::Both);
    KeepFinitePageHeight();
    WatchLayout();
}

// Qt's text edit lays the text out anew when its width changes, with no page
// height, which the text then gets back: two layouts, each of the whole of a
// long first paragraph. Here the text is laid out once, at the new width and
// with a finite page height, and the text edit only sets its scroll bars.
// While a text loads or the wrap changes, resizing lays nothing out: the text
// is laid out afterwards at the width it leaves.
// A narrower control wraps the text into more lines: when they would be too
// tall for the layout, the wrap goes off instead (see WrapFitsWidth).
void RichEdit::resizeEvent(QResizeEvent* event) {
    if (relayingOut_) return;
    if (event->oldSize().width() != event->size().width() && lineWrapMode() == QTextEdit::WidgetWidth &&
        WrapFitsWidth(viewport()->width())) {
        document()->setPageSize(QSizeF(viewport()->width(), kLayoutPageHeight));
        QResizeEvent sameWidth(event->size(), QSize(event->size().width(), event->oldSize().height()));
        Control<QTextEdit>::resizeEvent(&sameWidth);
        return;
    }
    // Lines broken at a fixed width are laid out as they were, whatever
    // the control's width: only the scroll bars follow it.
    if (event->oldSize().width() != event->size().width() && lineWrapMode() == QTextEdit::FixedPixelWidth) {
        QResizeEvent sameWidth(event->size(), QSize(event->size().width(), event->oldSize().height()));
        Control<QTextEdit>::resizeEvent(&sameWidth);
        return;
    }
    Control<QTextEdit>::resizeEvent(event);
    KeepFinitePageHeight();
}

void RichEdit::NoteWrapFits(qreal width) {
    const int revision = document()->revision();
    if (fittingRevision_ != revision || width < narrowestFitting_) narrowestFitting_ = width;
    fittingRevision_ = revision;
}

// Whether the text wrapped at width stays short enough for the layout, which
// otherwise overflows its coordinates and places the lines nowhere. A text
// too tall has its wrap switched off at once, and OnWrapDropped hears of it
// after the resize. Unchanged text already found to fit at a narrower width
// is not measured again.
bool RichEdit::WrapFitsWidth(qreal width) {
    if (fittingRevision_ == document()->revision() && width >= narrowestFitting_) return true;
    try {
        bool tall = false;
        std::vector<int> firstFormats;
        CheckHeight(true, width, nullptr, &tall, &firstFormats);
        if (tall) UseTallLayout(true, std::move(firstFormats));
    } catch (const TextTooTallError& error) {
        SetWordWrap(false);
        const QString message = error.Message();
        QMetaObject::invokeMethod(
            this,
            [this, message] {
                if (OnWrapDropped) OnWrapDropped(TextTooTallError(message));
            },
            Qt::QueuedConnection);
        return false;
    }
    NoteWrapFits(width);
    return true;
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

QVariant RichEdit::loadResource(int type, const QUrl& name) {
    if (!name.isLocalFile() && !name.scheme().isEmpty()) return QTextEdit::loadResource(type, name);
    const QString path = name.isLocalFile() ? name.toLocalFile() : name.path();
    try {
        if (!path.isEmpty()) return ReadFileBytes(path, kMaxPictureFileBytes);
    } catch (const InOutError&) {
        // no picture
    }
    return QByteArray();   // never a null value: the document would then open the file itself
}

void RichEdit::LoadFromFile(const QString& path) {
    const QFileInfo info(path);
    if (info.isFile() && info.size() > kMaxTextFileBytes) {
        throw InOutError(QStringLiteral("cannot open \"") + path + QStringLiteral("\": the file is larger than ") +
                         IntToStr(kMaxTextFileBytes / (1024 * 1024)) + QStringLiteral(" MB"));
    }
    // Only a regular file is read: a pipe or a device is refused unopened.
    const QByteArray bytes = ReadFileBytes(path, kMaxTextFileBytes);
    try {
        LoadFromBytes(bytes);
    } catch (const InOutError& error) {
        throw InOutError(QStringLiteral("cannot open \"") + path + QStringLiteral("\": ") + error.Message());
    }
}

// Refuses a text that, laid out with word wrap (wrap) in a page pageWidth
// wide or without, would have a paragraph taller than a paragraph's layout
// can place, or would be taller than the text edit can scroll; otherwise
// gives the least height of its lines, in heavyParagraphs the paragraphs
// too tall to lay out without pages or long to lay out, and in tooTallForQt
// whether it is taller than Qt's layout can place, so that it needs the
// tall text layout.
qreal RichEdit::CheckHeight(bool wrap, qreal pageWidth, QList<QTextBlock>* heavyParagraphs, bool* tooTallForQt,
                            std::vector<int>* firstFormats, const std::vector<int>* knownFormats) const {
    const QTextDocument& text = *document();
    const qreal lineWidth = wrap ? std::max<qreal>(1, pageWidth - 2 * text.documentMargin()) : 0;
    const TextHeight height = LeastHeight(text, lineWidth, wordWrapMode() == QTextOption::WrapAnywhere,
                                          heavyParagraphs, firstFormats, knownFormats);
    if (height.TallestParagraph > kTallestLayout) throw TooTall(kTallestLayout);
    if (height.Total > kTallestText) throw TooTall(kTallestText);
    if (tooTallForQt != nullptr) *tooTallForQt = height.Total > kTallestLayout;
    return height.Total;
}

// Puts the tall text layout in place of Qt's (tall) or back. The text edit
// hears of the new layout from the document; the page height keeps its
// watch on whichever layout is in place. firstFormats, as CheckHeight just
// found them, spare the tall layout looking them up again.
void RichEdit::UseTallLayout(bool tall, std::vector<int> firstFormats) {
    if (tall == (tall_ != nullptr)) return;
    QTextDocument* text = document();
    if (tall) {
        tall_ = new TallTextLayout(text, std::move(firstFormats));
        text->setDocumentLayout(tall_);
    } else {
        tall_ = nullptr;
        {
            // Qt's layout is made anew when next asked for; the text edit,
            // told of the change, would ask at once, while being told.
            const QSignalBlocker quiet(text);
            text->setDocumentLayout(nullptr);
        }
        text->documentLayout();
    }
    WatchLayout();
}

void RichEdit::WatchLayout() {
    // Qt's text edit lays the text out with no page height whenever its width
    // changes, also when a scroll bar comes or goes; each layout ends with
    // this signal, and the page gets its height back before the layout goes
    // on in steps between events. (A null page size lays out nothing.)
    disconnect(layoutWatch_);
    layoutWatch_ = connect(document()->documentLayout(), &QAbstractTextDocumentLayout::update, this, [this] {
        if (relayingOut_ == 0 && !document()->pageSize().isNull()) KeepFinitePageHeight();
    });
}

// The text comes in while the document has no page size, which the layout
// takes as "nothing to lay out"; otherwise it lays out the whole text at once
// when the reading ends, and again when the wrap mode is chosen. Given its page
// size back, it lays out what shows first and the rest in steps between
// events.
void RichEdit::LoadFromBytes(const QByteArray& bytes) {
    QTextDocument* text = document();
    QSizeF page = text->pageSize();
    text->setPageSize(QSizeF(0, 0));   // a null size
    if (tall_ != nullptr) {            // the next text starts in Qt's layout
        text->clear();
        UseTallLayout(false);
    }
    // The reader knows the format each paragraph starts with, which the
    // height check would otherwise look up paragraph by paragraph.
    std::vector<int> knownFormats;
    LoadDocumentBytes(bytes, *text, &knownFormats);
    ChooseWrapBreaks();
    const bool wrap = lineWrapMode() == QTextEdit::WidgetWidth;
    if (!wrap) {
        if (const std::optional<qreal> width = ChooseUnwrappedMode()) page.setWidth(*width);
        // The text edit gives a text without aligned paragraphs no width, and
        // finds out about alignment only as it lays the text out; a text read
        // with them gets the control's width at once.
        if (lineWrapMode() == QTextEdit::NoWrap && HasAlignedParagraph(*text))
            page.setWidth(std::max<qreal>(page.width(), viewport()->width()));
    }
    if (wrap) page.setWidth(viewport()->width());
    qreal height = 0;
    bool tall = false;
    std::vector<int> firstFormats;
    try {
        // Lines broken at a fixed width are counted as wrapped at it.
        const bool fixedLines = lineWrapMode() == QTextEdit::FixedPixelWidth;
        height = CheckHeight(wrap || fixedLines, fixedLines ? kWidestUnwrappedLine : page.width(), nullptr, &tall,
                             &firstFormats, &knownFormats);
    } catch (const TextTooTallError&) {
        text->clear();
        setTextCursor(QTextCursor(text));
        text->setPageSize(page);
        KeepFinitePageHeight();
        throw;
    }
    UseTallLayout(tall, std::move(firstFormats));
    KeepGlyphsOfLongParagraphs(*text);
    if (wrap) NoteWrapFits(page.width());
    // The caret goes to the start while nothing is laid out: the text came in
    // before it, and showing it at the end would lay out the whole text.
    // Nor is it moved there, which measures the whole first line.
    setTextCursor(QTextCursor(text));
    // A text taller than the control gets its vertical scroll bar before it
    // is laid out: the bar narrows the page, and appearing when the layout
    // finds the text too tall it would have the text laid out anew.
    const bool showBar = verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded &&
                         !verticalScrollBar()->isVisibleTo(this) &&
                         height + 2 * text->documentMargin() > viewport()->height();
    if (showBar) {
        ++relayingOut_;
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        --relayingOut_;
        if (wrap) page.setWidth(viewport()->width());
    }
    if (page.height() <= 0) page.setHeight(kLayoutPageHeight);
    text->setPageSize(page);
    if (showBar) setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    KeepFinitePageHeight();
}

void RichEdit::SaveToFile(const QString& path) const { WriteFileBytes(path, WriteRichText(*document())); }

bool RichEdit::Modified() const { return document()->isModified(); }

void RichEdit::SetModified(bool modified) { document()->setModified(modified); }

bool RichEdit::WordWrap() const { return lineWrapMode() == QTextEdit::WidgetWidth; }

QTextEdit::LineWrapMode RichEdit::UnwrappedMode() const {
    return HoldsParagraphLongerThan(*document(), kLongestUnwrappedParagraph) ? QTextEdit::FixedPixelWidth
                                                                            : QTextEdit::NoWrap;
}

// Gives a text just read without word wrap the unwrapped mode it needs, while
// the page size is null, and returns the page width the text edit chose for
// it (none when the mode stays). The text edit lays the text out for the new
// mode at once; the long paragraphs are hidden meanwhile, and the page size
// goes back to null, so that the text is laid out once, when the reading is
// done.
std::optional<qreal> RichEdit::ChooseUnwrappedMode() {
    const QTextEdit::LineWrapMode mode = UnwrappedMode();
    if (mode == lineWrapMode()) return std::nullopt;
    QTextDocument* text = document();
    QList<QTextBlock> hidden;
    if (MayHoldParagraphLongerThan(*text, kLongestParagraphShapedAnew)) {
        for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
            if (block.length() > kLongestParagraphShapedAnew) hidden.append(block);
        }
    }
    for (QTextBlock& block : hidden) block.setVisible(false);
    ++relayingOut_;
    setLineWrapMode(mode);
    --relayingOut_;
    const qreal width = text->pageSize().width();
    text->setPageSize(QSizeF(0, 0));
    for (QTextBlock& block : hidden) block.setVisible(true);
    return width;
}

// Qt's text edit lays the text out for each setting the wrap changes, and
// again for the new width with no page height, which never finishes a
// paragraph taller than its one page of about 8.4 million pixels. While the
// wrap changes, the page size is null (nothing is laid out for the settings),
// and very tall or long paragraphs are hidden from the layout; then the text
// is laid out once with its finite page height. A text taller than the
// control gets its vertical scroll bar first: appearing in the layout, the
// bar would narrow the page and have the text laid out again.
void RichEdit::SetWordWrap(bool wrap) {
    if (wrap == WordWrap()) return;
    QTextDocument* text = document();
    QList<QTextBlock> heavy;
    bool tall = false;
    std::vector<int> firstFormats;
    const qreal height = wrap ? CheckHeight(true, viewport()->width(), &heavy, &tall, &firstFormats)
                              : LeastHeight(*text, 0, false, &heavy, &firstFormats).Total;
    const bool showBar = wrap && verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded &&
                         !verticalScrollBar()->isVisibleTo(this) &&
                         height + 2 * text->documentMargin() > viewport()->height();
    if (tall || tall_ != nullptr) {
        // The tall text layout lays out only what is shown, whatever the
        // lengths of the paragraphs.
        UseTallLayout(true, std::move(firstFormats));
        ++relayingOut_;
        if (showBar) setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setLineWrapMode(wrap ? QTextEdit::WidgetWidth : UnwrappedMode());
        --relayingOut_;
        if (wrap) NoteWrapFits(viewport()->width());
        if (showBar) setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        return;
    }
    for (QTextBlock& block : heavy) block.setVisible(false);
    ++relayingOut_;
    text->setPageSize(QSizeF(0, 0));
    if (showBar) setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(wrap ? QTextEdit::WidgetWidth : UnwrappedMode());
    --relayingOut_;
    for (QTextBlock& block : heavy) block.setVisible(true);
    text->setPageSize(QSizeF(wrap ? viewport()->width() : text->pageSize().width(), kLayoutPageHeight));
    if (wrap) NoteWrapFits(viewport()->width());
    if (showBar) setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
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
