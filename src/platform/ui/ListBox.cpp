// The list box: its items, selection and scrolling, its tab stops, and how it
// lays out its rows (each row measured once, rows held back while a run adds
// them).
#include "platform/ui/ChoiceControls.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTextOption>
#include <QTimerEvent>
#include <QtMath>
#include <algorithm>
#include <limits>

#include "platform/base/Error.h"

namespace kv {

// An item that code added: it keeps the size its row was measured at.
class ListBox::MeasuredRow : public QListWidgetItem {
public:
    static constexpr int kType = QListWidgetItem::UserType + 1;
    explicit MeasuredRow(const QString& text) : QListWidgetItem(text, nullptr, kType) {}
    MeasuredRow(const MeasuredRow& other) : QListWidgetItem(other) {}
    MeasuredRow& operator=(const MeasuredRow&) = delete;
    QListWidgetItem* clone() const override { return new MeasuredRow(*this); }
    // The item as a measured row; nullptr for an item that code did not add.
    static MeasuredRow* Of(QListWidgetItem* item) {
        return item && item->type() == kType ? static_cast<MeasuredRow*>(item) : nullptr;
    }

    QSize size;
    quint32 round = 0;   // the list's round of sizes the size was measured in; 0: never
};

// Measures the rows the list draws itself once each: a row keeps its size
// until it changes.
class ListBox::RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(ListBox* box) : QStyledItemDelegate(box), box_(box) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        MeasuredRow* row = box_->MeasuredRowAt(index);
        if (!row) return Measure(option, index);
        if (row->round != box_->sizesRound_) box_->KeepSize(row, Measure(option, index));
        return row->size;
    }

protected:
    // The size of the row as it is drawn.
    virtual QSize Measure(const QStyleOptionViewItem& option, const QModelIndex& index) const {
        return QStyledItemDelegate::sizeHint(option, index);
    }

    ListBox* box_;
};

namespace {

// A line as wide as text layouts take (every line holds its whole text).
constexpr qreal kUnbounded = std::numeric_limits<int>::max() / 256;

// The size of the text laid out with tabs every `tabStop` pixels, as a row
// draws it: its widest line and the height of its lines.
QSizeF TextSize(const QString& text, const QFont& font, qreal tabStop) {
    QTextOption textOption(Qt::AlignLeft | Qt::AlignVCenter);
    textOption.setWrapMode(QTextOption::NoWrap);
    textOption.setTabStopDistance(tabStop);
    QTextLayout layout(text, font);
    layout.setTextOption(textOption);
    qreal width = 0, height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(kUnbounded);
        width = std::max(width, line.naturalTextWidth());
        height += line.height();
    }
    layout.endLayout();
    return {width, height};
}

}  // namespace

// Draws the item texts of a list box with its tab stops; the rest (background,
// selection, focus) as the style draws it.
class ListBox::TabStopDelegate : public RowDelegate {
public:
    using RowDelegate::RowDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        const QRect rect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
        QTextOption textOption(Qt::AlignLeft | Qt::AlignVCenter);
        textOption.setWrapMode(QTextOption::NoWrap);
        textOption.setTabStopDistance(box_->TabStopPixels());
        painter->save();
        painter->setFont(opt.font);
        const bool selected = (opt.state & QStyle::State_Selected) != 0;
        painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(QRectF(rect), text, textOption);
        painter->restore();
    }

protected:
    // The style would measure a text at the default tab stops; the row is
    // drawn at the list's. A text with tabs is therefore measured here at
    // those, and the style measures the rest of the row (check box, icon,
    // the text's margins) around an empty text: the text's width adds to
    // the row's, its height is the row's unless the rest is higher.
    QSize Measure(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (const QVariant size = index.data(Qt::SizeHintRole); size.isValid()) return size.toSize();
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        const bool sideBySide = opt.decorationPosition == QStyleOptionViewItem::Left ||
                                opt.decorationPosition == QStyleOptionViewItem::Right;
        const bool tabs = (opt.features & QStyleOptionViewItem::HasDisplay) &&
                          !(opt.features & QStyleOptionViewItem::WrapText) && sideBySide && opt.text.contains(u'\t');
        const qreal stop = tabs ? box_->TabStopPixels() : 0;
        if (!tabs || stop == QTextOption().tabStopDistance()) return style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), widget);
        const QSizeF text = TextSize(opt.text, opt.font, stop);
        opt.text.clear();
        QSize size = style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), widget);
        size.rwidth() += qCeil(text.width());
        size.setHeight(std::max(size.height(), qCeil(text.height())));
        return size;
    }
};

ListBox::ListBox(QWidget* parent) : Control<QListWidget>(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!byCode_ && !byMouse_ && row >= 0 && OnClick) OnClick(this);
    });
    QAbstractItemDelegate* viewsOwn = itemDelegate();
    setItemDelegate(new RowDelegate(this));
    delete viewsOwn;
    // Another icon size changes every row.
    connect(this, &QAbstractItemView::iconSizeChanged, this, [this] { NewSizesRound(); });
    // Rows that move keep their sizes; the rows not yet measured are then
    // found among all.
    const auto rowsMoved = [this] {
        if (!newRows_.empty()) {
            newRows_.clear();
            notMeasured_ = true;
        }
    };
    connect(model(), &QAbstractItemModel::rowsMoved, this, rowsMoved);
    connect(model(), &QAbstractItemModel::layoutChanged, this, rowsMoved);
}

// ------------------------------------------------ ListBox: rows measured once

bool ListBox::MeasuresRows() const {
    return !wordWrap() && viewMode() == ListMode && dynamic_cast<const RowDelegate*>(itemDelegate());
}

ListBox::MeasuredRow* ListBox::MeasuredRowAt(const QModelIndex& index) const {
    if (wordWrap() || viewMode() != ListMode) return nullptr;   // the size follows the view's width
    return MeasuredRow::Of(itemFromIndex(index));
}

void ListBox::KeepSize(MeasuredRow* row, const QSize& size) {
    Unmeasure(row);
    row->size = size;
    row->round = sizesRound_;
    ++rowWidths_[size.width()];
}

void ListBox::Unmeasure(MeasuredRow* row) {
    if (row->round == sizesRound_) {
        const auto width = rowWidths_.find(row->size.width());
        if (width != rowWidths_.end() && --width->second == 0) rowWidths_.erase(width);
    }
    row->round = 0;
}

void ListBox::NewSizesRound() {
    ++sizesRound_;
    tabStopPixels_ = 0;
    rowWidths_.clear();
    newRows_.clear();
    notMeasured_ = true;
}

void ListBox::RowsNotMeasuredInserted(int start, int end) {
    // The ranges after the rows inserted move down; one that holds the place
    // of the insertion (or ends right before it) takes them in.
    const int rows = end - start + 1;
    bool taken = false;
    auto at = newRows_.begin();
    for (auto range = newRows_.begin(); range != newRows_.end(); ++range) {
        if (range->first > start) {
            range->first += rows;
            range->last += rows;
        } else {
            at = range + 1;
            if (range->last + 1 >= start) {
                range->last += rows;
                taken = true;
            }
        }
    }
    if (!taken) newRows_.insert(at, {start, end});
    if (newRows_.size() > kMaxNewRanges) {
        newRows_.clear();
        notMeasured_ = true;
    }
}

void ListBox::RowsNotMeasuredRemoved(int start, int end) {
    // Each range loses the rows removed and those after them move up; ranges
    // that come to touch are joined.
    const int rows = end - start + 1;
    std::vector<RowRange> left;
    left.reserve(newRows_.size());
    for (const RowRange& range : newRows_) {
        RowRange kept = range;
        if (range.first > end) {
            kept = {range.first - rows, range.last - rows};
        } else if (range.last >= start) {
            const int removed = std::min(range.last, end) - std::max(range.first, start) + 1;
            kept.first = std::min(range.first, start);
            kept.last = kept.first + (range.last - range.first + 1 - removed) - 1;
            if (kept.last < kept.first) continue;
        }
        if (!left.empty() && left.back().last + 1 >= kept.first)
            left.back().last = std::max(left.back().last, kept.last);
        else
            left.push_back(kept);
    }
    newRows_ = std::move(left);
}

void ListBox::MeasureNewRows() {
    const auto* delegate = static_cast<const RowDelegate*>(itemDelegate());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const auto measure = [&](int k) {
        const MeasuredRow* row = MeasuredRow::Of(item(k));
        if (row && row->round == sizesRound_) return;
        const int width = delegate->sizeHint(option, model()->index(k, 0, rootIndex())).width();
        if (!row) foreignWidest_ = std::max(foreignWidest_, width);
    };
    if (notMeasured_ || foreignRows_ > 0) {
        // Rows not added by code keep no size: they are measured at every layout.
        foreignWidest_ = -1;
        foreignRows_ = 0;
        for (int k = 0; k < count(); ++k) {
            if (!MeasuredRow::Of(item(k))) ++foreignRows_;
            measure(k);
        }
    } else {
        for (const RowRange& range : newRows_)
            for (int k = range.first; k <= std::min(range.last, count() - 1); ++k) measure(k);
    }
    newRows_.clear();
    notMeasured_ = false;
}

void ListBox::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
    // A row that changes is measured again at once. While every row changed
    // keeps its height and the widest row stays as wide, the rows keep their
    // places and the list only repaints them; otherwise it lays them out
    // anew, as the view does at every change. A row not measured yet is
    // measured when the list lays it out.
    const int first = std::max(topLeft.row(), 0), last = std::min(bottomRight.row(), count() - 1);
    if (MeasuresRows() != measuring_) {
        measuring_ = !measuring_;
        NewSizesRound();
    }
    // Rows not added by code keep no width: any of them may be the widest.
    // (Rows that came and are not measured yet are laid out at the layout
    // their coming asked for.)
    bool keepPlaces = measuring_ && foreignRows_ == 0;
    const int widest = WidestMeasured();
    QStyleOptionViewItem option;
    if (measuring_) initViewItemOption(&option);
    for (int k = first; k <= last; ++k) {
        MeasuredRow* row = MeasuredRow::Of(item(k));
        if (!row) continue;
        const bool measured = row->round == sizesRound_;
        const QSize before = row->size;
        Unmeasure(row);
        // A row not measured yet is among the rows that came or that a new
        // round of sizes left; without measuring, every row is measured anew
        // once the list measures again.
        if (!measured || !measuring_) {
            keepPlaces = false;
            continue;
        }
        const QSize after = itemDelegate()->sizeHint(option, model()->index(k, 0, rootIndex()));
        keepPlaces = keepPlaces && after.height() == before.height();
    }
    if (keepPlaces && WidestMeasured() == widest)
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    else
        Control<QListWidget>::dataChanged(topLeft, bottomRight, roles);
}

void ListBox::doItemsLayout() {
    // A layout takes every row, also those held back.
    const bool grown = grownSinceLayout_ || holdingRows_;
    DropHeldRows();
    if (MeasuresRows() != measuring_) {
        measuring_ = !measuring_;
        NewSizesRound();
    }
    // Rows of one size: the view measures one row, the list those that came
    // since the last layout, and so knows its widest row. Otherwise the view
    // measures every row it shows (each measured row keeps its size).
    const bool oneSize = uniformItemSizes() && measuring_;
    if (oneSize) MeasureNewRows();
    Control<QListWidget>::doItemsLayout();
    if (!oneSize) {
        newRows_.clear();
        notMeasured_ = false;
    }
    grownSinceLayout_ = false;
    if (grown) grownLayout_.start();
}

// ------------------------------------------------ ListBox: rows held back

void ListBox::rowsInserted(const QModelIndex& parent, int start, int end) {
    // The rows that came are measured at the next layout that needs them
    // (a row may come from another list: its size there does not hold).
    for (int k = start; k <= end; ++k) {
        if (MeasuredRow* row = MeasuredRow::Of(item(k)))
            row->round = 0;
        else
            ++foreignRows_;
    }
    RowsNotMeasuredInserted(start, end);
    const bool atEnd = end == model()->rowCount(rootIndex()) - 1;
    if (holdingRows_) {
        // Rows among or after those held back are laid out with them; rows
        // before them change the rows the view knows: all are laid out anew.
        if (start >= heldFrom_) return;
        DropHeldRows();
    } else if (atEnd && grownLayout_.isValid() && grownLayout_.elapsed() < kGrowthPaceMs) {
        holdingRows_ = true;
        heldFrom_ = start;
        showHeld_.start(static_cast<int>(kGrowthPaceMs - grownLayout_.elapsed()), this);
        return;
    }
    if (atEnd) grownSinceLayout_ = true;
    Control<QListWidget>::rowsInserted(parent, start, end);
}

void ListBox::ShowHeldRows() {
    if (!holdingRows_) return;
    const int from = heldFrom_;
    DropHeldRows();
    grownSinceLayout_ = true;
    Control<QListWidget>::rowsInserted(rootIndex(), from, model()->rowCount(rootIndex()) - 1);
    executeDelayedItemsLayout();
}

void ListBox::DropHeldRows() {
    holdingRows_ = false;
    showHeld_.stop();
}

void ListBox::timerEvent(QTimerEvent* event) {
    if (event->timerId() == showHeld_.timerId()) {
        ShowHeldRows();
        return;
    }
    Control<QListWidget>::timerEvent(event);
}

void ListBox::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    // The widths of the rows that go are counted no longer: a widest row
    // removed leaves the next widest.
    for (int k = start; k <= end; ++k) {
        if (MeasuredRow* row = MeasuredRow::Of(item(k)))
            Unmeasure(row);
        else
            --foreignRows_;
    }
    RowsNotMeasuredRemoved(start, end);
    DropHeldRows();   // the view lays out all rows anew
    Control<QListWidget>::rowsAboutToBeRemoved(parent, start, end);
}

void ListBox::reset() {
    NewSizesRound();
    foreignRows_ = 0;
    for (int k = 0; k < count(); ++k)
        if (!MeasuredRow::Of(item(k))) ++foreignRows_;
    DropHeldRows();
    grownLayout_.invalidate();
    grownSinceLayout_ = false;
    Control<QListWidget>::reset();
}

bool ListBox::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        ShowHeldRows();
        break;
    case QEvent::FontChange:
    case QEvent::StyleChange:
        NewSizesRound();   // every row is measured anew
        break;
    default:
        break;
    }
    return Control<QListWidget>::event(event);
}

bool ListBox::viewportEvent(QEvent* event) {
    // A paint that would show a held row (the rows laid out end in sight)
    // lays it out first; below the rows in sight the rows laid out are all a
    // paint shows, and it leaves the held rows held (a layout repaints the
    // list: laying out at every paint would lay out at every row again).
    const bool heldInSight = holdingRows_ && contentsSize().height() - verticalOffset() < viewport()->height();
    if (event->type() == QEvent::Paint && heldInSight) ShowHeldRows();
    return Control<QListWidget>::viewportEvent(event);
}

// Whoever asks where a held row is, or which row is at a place the rows laid
// out do not reach, gets every row laid out; the rows laid out keep their
// places (painting asks for those).
QRect ListBox::visualRect(const QModelIndex& index) const {
    if (holdingRows_ && index.row() >= heldFrom_) const_cast<ListBox*>(this)->ShowHeldRows();
    return Control<QListWidget>::visualRect(index);
}

void ListBox::scrollTo(const QModelIndex& index, ScrollHint hint) {
    ShowHeldRows();
    Control<QListWidget>::scrollTo(index, hint);
}

QModelIndex ListBox::indexAt(const QPoint& point) const {
    const QModelIndex index = Control<QListWidget>::indexAt(point);
    if (index.isValid() || !holdingRows_) return index;
    const_cast<ListBox*>(this)->ShowHeldRows();
    return Control<QListWidget>::indexAt(point);
}

QModelIndex ListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    ShowHeldRows();
    return Control<QListWidget>::moveCursor(action, modifiers);
}

// ---------------------------------------------------------------- ListBox

void ListBox::SetItemIndex(int index) {
    byCode_ = true;
    if (index >= 0 && index < count()) {
        setCurrentRow(index);
    } else {
        setCurrentRow(-1);
        clearSelection();
    }
    byCode_ = false;
}

void ListBox::SetMultiSelect(bool multi) {
    setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

bool ListBox::Selected(int index) const {
    if (index < 0 || index >= count()) throw Error(QStringLiteral("List index out of bounds (%1)").arg(index));
    return item(index)->isSelected();
}

void ListBox::SetSelected(int index, bool selected) {
    if (index < 0 || index >= count()) throw Error(QStringLiteral("List index out of bounds (%1)").arg(index));
    byCode_ = true;
    item(index)->setSelected(selected);
    byCode_ = false;
}

int ListBox::TopIndex() const {
    const QModelIndex top = indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void ListBox::SetTopIndex(int index) {
    if (index >= 0 && index < count()) scrollToItem(item(index), QAbstractItemView::PositionAtTop);
}

void ListBox::SetHorizontalExtent(int width) {
    horizontalExtent_ = width;
    updateGeometries();
}

void ListBox::SetTabWidth(int dialogUnits) {
    if (dialogUnits == tabWidth_) return;
    tabWidth_ = dialogUnits;
    if (dialogUnits > 0 && !dynamic_cast<TabStopDelegate*>(itemDelegate())) setItemDelegate(new TabStopDelegate(this));
    // Rows with tabs take other widths.
    NewSizesRound();
    scheduleDelayedItemsLayout();
    viewport()->update();
}

qreal ListBox::TabStopPixels() const {
    if (tabWidth_ <= 0) return QTextOption().tabStopDistance();
    // The average width of the letters, as dialog units measure it; kept
    // until the font or the tab width changes (every row measured and
    // painted asks for it).
    if (tabStopPixels_ <= 0) {
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        const qreal average = QFontMetricsF(font()).horizontalAdvance(letters) / letters.size();
        tabStopPixels_ = tabWidth_ * average / 4;
    }
    return tabStopPixels_;
}

void ListBox::updateGeometries() {
    // Rows of one size take the width of one row: the list scrolls across
    // its widest row, as when every row is measured at its layout.
    if (uniformItemSizes() && measuring_ && count() > 0) {
        const int widest = std::max(WidestMeasured(), foreignRows_ > 0 ? foreignWidest_ : -1);
        const QSize contents = contentsSize();
        if (widest >= 0 && contents.width() != widest) resizeContents(widest, contents.height());
    }
    if (horizontalExtent_ <= 0) {
        Control<QListWidget>::updateGeometries();
        return;
    }
    // The list's own layout sizes the horizontal range from its items, the
    // extent asks for more, and a bar that comes and goes resizes the
    // viewport, which lays the list out again from inside this call. The
    // bar is therefore shown or hidden here from the extent alone, and a
    // layout that this call causes is left to its next pass instead of
    // recursing; a width at which the two bars decide each other settles.
    if (settingExtent_) return;
    settingExtent_ = true;
    for (int pass = 0; pass < 3; ++pass) {
        const int before = viewport()->width();
        Control<QListWidget>::updateGeometries();
        const Qt::ScrollBarPolicy policy =
            horizontalExtent_ > viewport()->width() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
        if (horizontalScrollBarPolicy() != policy) setHorizontalScrollBarPolicy(policy);
        const int page = viewport()->width();
        horizontalScrollBar()->setPageStep(page);
        horizontalScrollBar()->setRange(0, std::max(0, horizontalExtent_ - page));
        if (viewport()->width() == before && page == before) break;
    }
    settingExtent_ = false;
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    QPointer<ListBox> self(this);
    byMouse_ = true;
    QListWidget::mousePressEvent(event);
    if (!self) return;
    byMouse_ = false;
    const bool onItem = itemAt(event->position().toPoint()) != nullptr;
    if (event->button() == Qt::LeftButton && onItem && OnClick) OnClick(this);
    if (self && OnMouseDown) FireMouse(OnMouseDown, event, 0);
}

void ListBox::ItemBackend::InsertItem(int index, const QString& text) {
    box_.byCode_ = true;
    box_.insertItem(index, new MeasuredRow(text));
    box_.PrepareItem(box_.item(index));
    box_.byCode_ = false;
}

void ListBox::ItemBackend::RemoveItem(int index) {
    box_.byCode_ = true;
    const bool wasCurrent = box_.currentRow() == index;
    delete box_.takeItem(index);
    if (wasCurrent) {
        box_.setCurrentRow(-1);
        box_.clearSelection();
    }
    box_.byCode_ = false;
}

void ListBox::ItemBackend::RemoveAllItems() {
    box_.byCode_ = true;
    box_.clear();
    box_.byCode_ = false;
}

}  // namespace kv
