#include "platform/richtext/TallTextLayout.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTimerEvent>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/richtext/ParagraphStart.h"

namespace kv {

namespace {

// Lines of a paragraph are as wide as the page or, without word wrap, as
// wide as they come.
constexpr double kUnlimitedWidth = 16'000'000;

// How long one round of measuring between events may take.
constexpr int kMeasuringRoundMs = 15;

// An edit that makes at most this many paragraphs has them laid out at once.
constexpr std::size_t kLaidOutAtOnce = 256;

}  // namespace

// --- Sums of heights: a binary indexed tree -----------------------------------

void TallTextLayout::HeightSums::Assign(const std::vector<double>& heights) {
    tree_.assign(heights.size() + 1, 0.0);
    for (std::size_t i = 1; i <= heights.size(); ++i) {
        tree_[i] += heights[i - 1];
        const std::size_t parent = i + (i & (~i + 1));
        if (parent < tree_.size()) tree_[parent] += tree_[i];
    }
    mask_ = 1;
    while (mask_ * 2 < tree_.size()) mask_ *= 2;
}

void TallTextLayout::HeightSums::Add(std::size_t index, double delta) {
    for (std::size_t i = index + 1; i < tree_.size(); i += i & (~i + 1)) tree_[i] += delta;
}

double TallTextLayout::HeightSums::Before(std::size_t index) const {
    double sum = 0;
    for (std::size_t i = std::min(index, tree_.size() - 1); i > 0; i -= i & (~i + 1)) sum += tree_[i];
    return sum;
}

std::size_t TallTextLayout::HeightSums::Find(double y) const {
    // The largest count of paragraphs whose heights sum to less than y: a
    // point on the border between two paragraphs is in the upper one, as
    // in the toolkit's layout.
    std::size_t count = 0;
    double rest = y;
    for (std::size_t step = mask_; step > 0; step /= 2) {
        const std::size_t next = count + step;
        if (next < tree_.size() && tree_[next] < rest) {
            count = next;
            rest -= tree_[next];
        }
    }
    const std::size_t paragraphs = tree_.size() - 1;
    return paragraphs == 0 ? 0 : std::min(count, paragraphs - 1);
}

// --- The layout ---------------------------------------------------------------

TallTextLayout::TallTextLayout(QTextDocument* document, std::vector<int> firstFormats)
    : QAbstractTextDocumentLayout(document), firstFormats_(std::move(firstFormats)),
      firstFormatsRevision_(document->revision()) {}

TallTextLayout::~TallTextLayout() = default;

TallTextLayout::Settings TallTextLayout::CurrentSettings() const {
    const QTextDocument* text = document();
    Settings s;
    s.Width = text->pageSize().width();
    s.Wrap = text->defaultTextOption().wrapMode() != QTextOption::NoWrap && s.Width > 0;
    s.Margin = text->documentMargin();
    s.Font = text->defaultFont();
    s.TabStop = text->defaultTextOption().tabStopDistance();
    return s;
}

// Every paragraph back to its first guess, and measuring starts again.
// With keepEmpty, only the page width changed: empty paragraphs, whose
// height does not depend on it, keep theirs, so that a text of millions of
// them is not looked through for their formats again.
void TallTextLayout::Reset(bool keepEmpty) {
    settings_ = CurrentSettings();
    ++generation_;
    const QTextDocument* text = document();
    const std::size_t count = static_cast<std::size_t>(text->blockCount());
    keepEmpty = keepEmpty && heights_.size() == count;
    if (!keepEmpty) {
        heights_.assign(count, 0.0);
        exact_.assign(count, 0);
        emptyHeights_.clear();
    }
    laidOut_.assign(count, 0);
    widest_ = 0;
    lineMetrics_.clear();
    unmeasured_ = 0;
    // The formats the paragraphs start with, when given for the text as it
    // stands; they serve only the first guess.
    const std::vector<int> firstFormats = std::move(firstFormats_);
    firstFormats_ = {};
    const bool known = firstFormats.size() == count && text->revision() == firstFormatsRevision_;
    std::size_t n = 0;
    for (QTextBlock block = text->begin(); block.isValid() && n < count; block = block.next(), ++n) {
        if (keepEmpty && exact_[n] && block.length() == 1 && block.isVisible()) continue;
        Guess(n, block, known ? firstFormats[n] : kUnknownFormat);
    }
    sums_.Assign(heights_);
    nextToMeasure_ = 0;
    ScheduleMeasuring();
}

void TallTextLayout::Guess(std::size_t number, const QTextBlock& block, int firstFormat) const {
    exact_[number] = 1;
    if (!block.isVisible()) {
        heights_[number] = 0;
    } else if (block.length() == 1) {
        heights_[number] = EmptyHeight(block, firstFormat);
    } else {
        heights_[number] = Estimate(block, firstFormat);
        exact_[number] = 0;
        ++unmeasured_;
    }
}

// The height of the paragraph's own lines laid out as the toolkit's layout
// does it: each line as high as its fonts need, rounded up to whole pixels,
// the first line indented, the block's margins above and below. Gives the
// paragraph's height.
double TallTextLayout::LayOut(QTextLayout& layout, const QTextBlock& block) const {
    const QTextBlockFormat format = block.blockFormat();
    QTextOption option = document()->defaultTextOption();
    option.setTextDirection(block.textDirection());
    option.setAlignment(QStyle::visualAlignment(block.textDirection(), format.alignment()));
    if (!settings_.Wrap) option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    const double sides = format.leftMargin() + format.rightMargin() + format.indent() * document()->indentWidth();
    const double width = std::max(1.0, settings_.Width > 0 ? settings_.Width - 2 * settings_.Margin - sides
                                                            : (settings_.Wrap ? kUnlimitedWidth : 1.0));
    layout.beginLayout();
    double y = 0;
    bool first = true;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        const double indent = first ? format.textIndent() : 0;
        const double lineWidth = std::max(1.0, width - indent);
        line.setLeadingIncluded(true);
        line.setLineWidth(lineWidth);
        // Unwrapped, a line wider than the page is as wide as its text.
        if (!settings_.Wrap && line.naturalTextWidth() > lineWidth) line.setLineWidth(line.naturalTextWidth());
        line.setPosition(QPointF(indent, y));
        y += std::ceil(line.ascent() + line.descent() + line.leading());
        widest_ = std::max(widest_, line.naturalTextWidth() + indent + sides);
        first = false;
    }
    layout.endLayout();
    return y + format.topMargin() + format.bottomMargin();
}

// Looking up a paragraph's character format walks the document's trees;
// the caller may know it (charFormat), and the block format is at hand.
double TallTextLayout::EmptyHeight(const QTextBlock& block, int charFormat) const {
    if (charFormat == kUnknownFormat) charFormat = block.charFormatIndex();
    const std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(charFormat)) << 32) |
                              static_cast<std::uint32_t>(block.blockFormatIndex());
    auto found = emptyHeights_.find(key);
    if (found == emptyHeights_.end()) {
        QTextLayout scratch(block);
        found = emptyHeights_.emplace(key, LayOut(scratch, block)).first;
    }
    return found->second;
}

// One line in the font the paragraph starts with, or as many as its
// characters fill when wrapped; measuring makes it exact. The paragraph's
// first fragment is looked up only when its format is not known, or not
// measured yet.
double TallTextLayout::Estimate(const QTextBlock& block, int firstFormat) const {
    ParagraphStart start(block);
    if (firstFormat == kUnknownFormat) firstFormat = start.FormatIndex();
    auto found = lineMetrics_.find(firstFormat);
    if (found == lineMetrics_.end()) {
        const QFontMetricsF metrics(start.Format().font().resolve(document()->defaultFont()));
        const LineMetrics line{std::ceil(metrics.ascent() + metrics.descent() + metrics.leading()),
                               metrics.averageCharWidth()};
        found = lineMetrics_.emplace(firstFormat, line).first;
    }
    double lines = 1;
    if (settings_.Wrap) {
        const double width = std::max(1.0, settings_.Width - 2 * settings_.Margin);
        lines = std::max(1.0, std::ceil(block.length() * found->second.AverageCharWidth / width));
    }
    const QTextBlockFormat format = block.blockFormat();
    return lines * found->second.Height + format.topMargin() + format.bottomMargin();
}

void TallTextLayout::SetHeight(std::size_t number, double height, bool exact) const {
    if (number >= heights_.size()) return;
    if (exact && !exact_[number]) {
        exact_[number] = 1;
        --unmeasured_;
    }
    if (height == heights_[number]) return;
    sums_.Add(number, height - heights_[number]);
    heights_[number] = height;
    Announce();
}

// The size changed: the text edit hears of it once the current work is done.
void TallTextLayout::Announce() const {
    if (announcePending_) return;
    announcePending_ = true;
    QMetaObject::invokeMethod(
        const_cast<TallTextLayout*>(this),
        [this] {
            announcePending_ = false;
            emit const_cast<TallTextLayout*>(this)->documentSizeChanged(documentSize());
            emit const_cast<TallTextLayout*>(this)->update();
        },
        Qt::QueuedConnection);
}

double TallTextLayout::Top(std::size_t number) const { return settings_.Margin + sums_.Before(number); }

double TallTextLayout::ContentHeight() const { return sums_.Before(heights_.size()); }

double TallTextLayout::Place(const QTextBlock& block) const {
    const std::size_t number = static_cast<std::size_t>(block.blockNumber());
    if (number >= heights_.size()) return settings_.Margin;
    QTextLayout* layout = block.layout();
    if (laidOut_[number] != generation_ || layout->lineCount() == 0) {
        const double height = block.isVisible() ? LayOut(*layout, block) : 0;
        laidOut_[number] = generation_;
        SetHeight(number, height, true);
    }
    const double top = Top(number);
    const QTextBlockFormat format = block.blockFormat();
    layout->setPosition(QPointF(settings_.Margin + format.leftMargin() + format.indent() * document()->indentWidth(),
                                top + format.topMargin()));
    return top;
}

QSizeF TallTextLayout::documentSize() const {
    const double width = settings_.Wrap ? settings_.Width : std::max(settings_.Width, widest_ + 2 * settings_.Margin);
    return QSizeF(width, ContentHeight() + 2 * settings_.Margin);
}

QRectF TallTextLayout::frameBoundingRect(QTextFrame* frame) const {
    if (frame != document()->rootFrame()) return QRectF();
    return QRectF(QPointF(0, 0), documentSize());
}

QRectF TallTextLayout::blockBoundingRect(const QTextBlock& block) const {
    if (!block.isValid() || !block.isVisible() || block.document() != document()) return QRectF();
    Place(block);
    const QTextLayout* layout = block.layout();
    QRectF rect = layout->boundingRect();
    rect.moveTopLeft(layout->position());
    return rect;
}

// As the toolkit's layout hits a point: above a paragraph's lines its start,
// below them the start of the next one, on a line the nearest place between
// characters (on a character, for an exact hit), and between lines the
// place where one ends and the next begins.
int TallTextLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const {
    if (heights_.empty()) return -1;
    const QTextDocument* text = document();
    QTextBlock block = text->findBlockByNumber(static_cast<int>(sums_.Find(std::max(0.0, point.y() - settings_.Margin))));
    while (block.isValid() && !block.isVisible()) block = block.next();
    const int last = text->characterCount() - 1;
    if (!block.isValid()) return accuracy == Qt::ExactHit ? -1 : last;
    Place(block);
    const QTextLayout* layout = block.layout();
    QRectF lines = layout->boundingRect();
    lines.translate(layout->position());
    int position = block.position();
    bool exact = false;
    if (point.y() > lines.bottom()) {
        position += block.length();
    } else if (point.y() >= lines.top()) {
        const QPointF local = point - layout->position();
        int offset = 0;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const QRectF rect = line.naturalTextRect();
            if (rect.top() > local.y()) {
                offset = std::min(offset, line.textStart());
            } else if (rect.bottom() <= local.y()) {
                offset = std::max(offset, line.textStart() + line.textLength());
            } else {
                exact = rect.left() <= local.x() && rect.right() >= local.x();
                offset = line.xToCursor(local.x(), accuracy == Qt::ExactHit ? QTextLine::CursorOnCharacter
                                                                            : QTextLine::CursorBetweenCharacters);
                break;
            }
        }
        position += offset;
    }
    if (accuracy == Qt::ExactHit && !exact) return -1;
    return std::clamp(position, 0, last);
}

void TallTextLayout::draw(QPainter* painter, const PaintContext& context) {
    if (heights_.empty()) return;
    const QRectF clip = context.clip.isValid() ? context.clip : QRectF(QPointF(0, 0), documentSize());
    QTextBlock block =
        document()->findBlockByNumber(static_cast<int>(sums_.Find(std::max(0.0, clip.top() - settings_.Margin))));
    const int cursorWidth = property("cursorWidth").isValid() ? property("cursorWidth").toInt() : 1;
    painter->save();
    painter->setPen(context.palette.color(QPalette::Text));
    for (; block.isValid(); block = block.next()) {
        if (!block.isVisible()) continue;
        const double top = Place(block);
        if (top > clip.bottom()) break;
        const QTextLayout* layout = block.layout();
        const int start = block.position();
        const int end = start + block.length();
        const QTextBlockFormat format = block.blockFormat();
        if (format.hasProperty(QTextFormat::BackgroundBrush)) {
            painter->fillRect(QRectF(0, top, documentSize().width(), heights_[static_cast<std::size_t>(block.blockNumber())]),
                              format.background());
        }
        QList<QTextLayout::FormatRange> selections;
        for (const Selection& selection : context.selections) {
            const int from = std::max(selection.cursor.selectionStart(), start) - start;
            const int to = std::min(selection.cursor.selectionEnd(), end) - start;
            if (to <= from) continue;
            QTextLayout::FormatRange range;
            range.start = from;
            range.length = to - from;
            range.format = selection.format;
            selections.append(range);
        }
        layout->draw(painter, QPointF(0, 0), selections, clip);
        if (context.cursorPosition >= start && context.cursorPosition < end) {
            layout->drawCursor(painter, QPointF(0, 0), context.cursorPosition - start, cursorWidth);
        }
    }
    painter->restore();
}

void TallTextLayout::documentChanged(int from, int charsRemoved, int charsAdded) {
    const QTextDocument* text = document();
    const std::size_t count = static_cast<std::size_t>(text->blockCount());
    // A new page size or text option comes as a change of the whole text.
    const bool whole = from == 0 && charsRemoved == 0 && charsAdded == text->characterCount();
    bool widthOnly = false;
    if (whole && !heights_.empty() && count == heights_.size()) {
        const Settings now = CurrentSettings();
        if (now == settings_) return;   // only the page height changed, which this layout does not use
        Settings widerOnly = now;
        widerOnly.Width = settings_.Width;
        widthOnly = widerOnly == settings_;
        if (!now.Wrap && !settings_.Wrap && widthOnly) {
            // Unwrapped, the paragraphs keep their heights at any width; only
            // their alignment moves their lines.
            settings_ = now;
            ++generation_;
            emit documentSizeChanged(documentSize());
            emit update();
            return;
        }
    }
    if (heights_.empty() || whole) {
        Reset(widthOnly);
        emit documentSizeChanged(documentSize());
        emit update();
        return;
    }
    // The paragraphs from the one holding from to the one holding the end
    // of the new text replace those that held the old text.
    const QTextBlock firstBlock = text->findBlock(from);
    const QTextBlock lastBlock = text->findBlock(std::min(from + charsAdded, text->characterCount() - 1));
    const std::size_t first = static_cast<std::size_t>(std::max(firstBlock.blockNumber(), 0));
    const std::size_t last = static_cast<std::size_t>(std::max(lastBlock.blockNumber(), firstBlock.blockNumber()));
    const std::size_t added = last - first + 1;
    const std::size_t removed = std::min(heights_.size() - first, added + heights_.size() - count);
    // The changed paragraphs are laid out at once: they are where the caret
    // is. With as many paragraphs as before only their sums change.
    if (removed == added) {
        std::size_t n = first;
        for (QTextBlock block = firstBlock; block.isValid() && n <= last; block = block.next(), ++n) {
            SetHeight(n, block.isVisible() ? LayOut(*block.layout(), block) : 0, true);
            laidOut_[n] = generation_;
        }
    } else {
        for (std::size_t i = first; i < first + removed; ++i) {
            if (!exact_[i]) --unmeasured_;
        }
        const auto at = [first](auto& v) { return v.begin() + static_cast<std::ptrdiff_t>(first); };
        heights_.erase(at(heights_), at(heights_) + static_cast<std::ptrdiff_t>(removed));
        exact_.erase(at(exact_), at(exact_) + static_cast<std::ptrdiff_t>(removed));
        laidOut_.erase(at(laidOut_), at(laidOut_) + static_cast<std::ptrdiff_t>(removed));
        heights_.insert(at(heights_), added, 0.0);
        exact_.insert(at(exact_), added, 1);
        laidOut_.insert(at(laidOut_), added, 0);
        // Many new paragraphs (a long text pasted or brought back by undo)
        // get first heights, and are measured between events like a new text.
        const bool few = added <= kLaidOutAtOnce;
        std::size_t n = first;
        for (QTextBlock block = firstBlock; block.isValid() && n <= last; block = block.next(), ++n) {
            if (few) {
                heights_[n] = block.isVisible() ? LayOut(*block.layout(), block) : 0;
                laidOut_[n] = generation_;
            } else {
                Guess(n, block);
            }
        }
        sums_.Assign(heights_);
        ScheduleMeasuring();
    }
    if (nextToMeasure_ > first) nextToMeasure_ = first;
    emit documentSizeChanged(documentSize());
    emit update();
}

void TallTextLayout::ScheduleMeasuring() const {
    if (unmeasured_ > 0 && !measuring_.isActive()) measuring_.start(0, const_cast<TallTextLayout*>(this));
}

void TallTextLayout::timerEvent(QTimerEvent* event) {
    if (event->timerId() != measuring_.timerId()) {
        QAbstractTextDocumentLayout::timerEvent(event);
        return;
    }
    MeasureSome(kMeasuringRoundMs);
    if (unmeasured_ == 0) measuring_.stop();
}

void TallTextLayout::MeasureAll() {
    MeasureSome(std::numeric_limits<int>::max());
    measuring_.stop();
}

// Measures the paragraphs not measured yet, from nextToMeasure_ on, for at
// most budgetMs. A paragraph is measured on a layout of its own, so that
// measuring keeps no lines of paragraphs nobody looks at.
void TallTextLayout::MeasureSome(int budgetMs) {
    if (unmeasured_ == 0 || nextToMeasure_ >= heights_.size()) {
        nextToMeasure_ = 0;
        if (unmeasured_ == 0) return;
    }
    QElapsedTimer clock;
    clock.start();
    QTextBlock block = document()->findBlockByNumber(static_cast<int>(nextToMeasure_));
    std::size_t n = nextToMeasure_;
    for (int done = 0; block.isValid() && n < heights_.size(); block = block.next(), ++n, ++done) {
        if (!exact_[n]) {
            QTextLayout scratch(block);
            SetHeight(n, LayOut(scratch, block), true);
        }
        if (unmeasured_ == 0 || (done % 64 == 63 && clock.elapsed() >= budgetMs)) {
            ++n;
            break;
        }
    }
    nextToMeasure_ = n >= heights_.size() ? 0 : n;
}

}  // namespace kv
