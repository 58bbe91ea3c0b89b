// The list box: its items, selection and scrolling, its tab stops, and how it
// lays out its rows (each row measured once, rows held back while a run adds
// them).
#include "platform/ui/ChoiceControls.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <QTimerEvent>
#include <algorithm>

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
        if (!row) return QStyledItemDelegate::sizeHint(option, index);
        if (row->round != box_->sizesRound_) {
            row->size = QStyledItemDelegate::sizeHint(option, index);
            row->round = box_->sizesRound_;
        }
        return row->size;
    }

protected:
    ListBox* box_;
};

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
    connect(this, &QAbstractItemView::iconSizeChanged, this, [this] { ++sizesRound_; });
}

// ------------------------------------------------ ListBox: rows measured once

ListBox::MeasuredRow* ListBox::MeasuredRowAt(const QModelIndex& index) const {
    if (wordWrap() || viewMode() != ListMode) return nullptr;   // the size follows the view's width
    return MeasuredRow::Of(itemFromIndex(index));
}

void ListBox::MeasureWidestRow() {
    widestRow_ = -1;
    widestRows_ = 0;
    const auto* delegate = dynamic_cast<const RowDelegate*>(itemDelegate());
    if (!delegate || wordWrap() || viewMode() != ListMode) return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int widest = 0, widestRows = 0;
    for (int k = 0; k < count(); ++k) {
        const MeasuredRow* row = MeasuredRow::Of(item(k));
        const int width = row && row->round == sizesRound_
                              ? row->size.width()
                              : delegate->sizeHint(option, model()->index(k, 0, rootIndex())).width();
        if (width > widest) {
            widest = width;
            widestRows = 0;
        }
        if (width == widest) ++widestRows;
    }
    widestRow_ = widest;
    widestRows_ = widestRows;
}

void ListBox::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
    // A row that changes is measured again. While every row changed keeps
    // its height and the widest row stays as wide (no row grows wider, and
    // another row is as wide as one that narrows), the rows keep their places
    // and the list only repaints them; otherwise it lays them out anew, as
    // the view does at every change. A row not measured yet is measured when
    // the list lays it out.
    const int first = std::max(topLeft.row(), 0), last = std::min(bottomRight.row(), count() - 1);
    bool keepPlaces = dynamic_cast<const RowDelegate*>(itemDelegate()) && !wordWrap() && viewMode() == ListMode;
    for (int k = first; k <= last && keepPlaces; ++k) {
        const MeasuredRow* row = MeasuredRow::Of(item(k));
        keepPlaces = row && row->round == sizesRound_;
    }
    if (keepPlaces && widestRow_ < 0) MeasureWidestRow();
    keepPlaces = keepPlaces && widestRow_ >= 0;
    QStyleOptionViewItem option;
    if (keepPlaces) initViewItemOption(&option);
    for (int k = first; k <= last; ++k) {
        MeasuredRow* row = MeasuredRow::Of(item(k));
        if (!row) continue;
        const QSize before = row->size;
        row->round = 0;
        if (!keepPlaces) continue;
        const QSize after = itemDelegate()->sizeHint(option, model()->index(k, 0, rootIndex()));
        if (before.width() == widestRow_) --widestRows_;
        if (after.width() == widestRow_) ++widestRows_;
        keepPlaces = after.height() == before.height() && after.width() <= widestRow_ && widestRows_ > 0;
    }
    if (keepPlaces)
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    else
        Control<QListWidget>::dataChanged(topLeft, bottomRight, roles);
}

void ListBox::doItemsLayout() {
    // A layout takes every row, also those held back.
    const bool grown = grownSinceLayout_ || holdingRows_;
    DropHeldRows();
    // Rows of one size take the width of the widest row; otherwise the view
    // measures every row, and the widest is found when a row changes.
    widestRow_ = -1;
    if (uniformItemSizes()) MeasureWidestRow();
    Control<QListWidget>::doItemsLayout();
    grownSinceLayout_ = false;
    if (grown) grownLayout_.start();
}

// ------------------------------------------------ ListBox: rows held back

void ListBox::rowsInserted(const QModelIndex& parent, int start, int end) {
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
    DropHeldRows();   // the view lays out all rows anew
    Control<QListWidget>::rowsAboutToBeRemoved(parent, start, end);
}

void ListBox::reset() {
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
        ++sizesRound_;   // every row is measured anew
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
    tabWidth_ = dialogUnits;
    if (dialogUnits > 0 && !dynamic_cast<TabStopDelegate*>(itemDelegate())) setItemDelegate(new TabStopDelegate(this));
    viewport()->update();
}

qreal ListBox::TabStopPixels() const {
    if (tabWidth_ <= 0) return QTextOption().tabStopDistance();
    // The average width of the letters, as dialog units measure it.
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const qreal average = QFontMetricsF(font()).horizontalAdvance(letters) / letters.size();
    return tabWidth_ * average / 4;
}

void ListBox::updateGeometries() {
    // Rows of one size take the width of the last row: the list scrolls
    // across its widest row, as when every row is measured at its layout.
    if (widestRow_ >= 0 && uniformItemSizes() && count() > 0) {
        const QSize contents = contentsSize();
        if (contents.width() != widestRow_) resizeContents(widestRow_, contents.height());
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
