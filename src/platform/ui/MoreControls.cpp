/*
 * Builds a cell grid, a list with check boxes, tabbed pages, a slider, a progress bar and a drawn
 * figure on Qt widgets. Qt signals a change whether the user or code made it, so the grid and the
 * page control raise byCode_ around changes of their own, and their signal handlers call no event
 * while it is raised. The check list blocks its signals for the same purpose. An edited cell goes
 * from the delegate's editor into the table's model, whose itemChanged then reaches OnSetEditText.
 * Grid methods take the column first, while Qt's item calls take the row first.
 */
#include "platform/ui/MoreControls.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include "platform/base/Error.h"
#include "platform/ui/MaskEdit.h"

namespace kv {

// ---------------------------------------------------------------- StringGrid

namespace {

// The cell editor: a mask edit where the grid gives the cell a mask, the
// plain editor elsewhere.
class CellEditorDelegate : public QStyledItemDelegate {
public:
    // The grid is also the parent because a view does not take ownership of its delegate; this way
    // the delegate is deleted with the grid.
    explicit CellEditorDelegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        // Asked anew for each editor, so the mask may differ from cell to cell. Without a handler,
        // or with an empty mask, Qt's own editor is used.
        const QString mask =
            grid_->OnGetEditMask ? grid_->OnGetEditMask(grid_, index.column(), index.row()) : QString();
        if (mask.isEmpty()) return QStyledItemDelegate::createEditor(parent, option, index);
        auto* edit = new MaskEdit(parent);
        edit->setFrame(false);
        edit->SetEditMask(mask);
        return edit;
    }
    // Runs after createEditor, so the mask is already set and SetText fits the cell's text into
    // it.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* edit = qobject_cast<MaskEdit*>(editor))
            edit->SetText(index.data(Qt::EditRole).toString());
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        // Text() leaves out the literals when the mask does not save them, so the cell then holds
        // less than the editor showed.
        if (auto* edit = qobject_cast<MaskEdit*>(editor))
            model->setData(index, edit->Text(), Qt::EditRole);
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    StringGrid* grid_;
};

}  // namespace

StringGrid::StringGrid(QWidget* parent) : Control<QTableWidget>(5, 5, parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    SetDefaultColWidth(64);
    SetDefaultRowHeight(24);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new CellEditorDelegate(this));
    SetEditing(false);
    StyleCells();
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!byCode_ && OnSetEditText) OnSetEditText(this, item->column(), item->row(), item->text());
    });
}

void StringGrid::SetColCount(int count) {
    byCode_ = true;
    // Shrinking deletes the items of the columns cut off; growing again brings back empty cells,
    // which StyleCells fills with new items.
    setColumnCount(std::max(0, count));
    byCode_ = false;
    StyleCells();
}

void StringGrid::SetRowCount(int count) {
    byCode_ = true;
    setRowCount(std::max(0, count));
    byCode_ = false;
    StyleCells();
}

void StringGrid::SetFixedCols(int count) {
    fixedCols_ = count;
    StyleCells();
}

void StringGrid::SetFixedRows(int count) {
    fixedRows_ = count;
    StyleCells();
}

void StringGrid::SetDefaultColWidth(int width) {
    horizontalHeader()->setDefaultSectionSize(width);
    // Existing columns are resized too, overwriting widths set one by one.
    for (int c = 0; c < columnCount(); ++c) setColumnWidth(c, width);
}

void StringGrid::SetDefaultRowHeight(int height) {
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(height);
    for (int r = 0; r < rowCount(); ++r) setRowHeight(r, height);
}

void StringGrid::SetEditing(bool editing) {
    editing_ = editing;
    // AllEditTriggers includes a change of the current cell, so moving to a cell opens its editor.
    // Fixed cells stay closed because StyleCells gives them no editable flag.
    setEditTriggers(editing ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
}

// Qt keeps no item for a cell nobody has filled, so one is made on first use and the table takes
// ownership of it. The position must lie inside the grid: SetCells checks it and StyleCells loops
// within the counts.
QTableWidgetItem* StringGrid::CellItem(int col, int row) {
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(row, col, it);
    }
    return it;
}

// A cell without an item and a position outside the grid both read as empty text, whereas SetCells
// throws for the latter.
QString StringGrid::Cells(int col, int row) const {
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void StringGrid::SetCells(int col, int row, const QString& text) {
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount())
        throw Error(QStringLiteral("Grid index out of range"));
    byCode_ = true;
    CellItem(col, row)->setText(text);
    byCode_ = false;
}

// Fixed cells look like headers and cannot be edited or chosen.
void StringGrid::StyleCells() {
    // New items, flags and backgrounds all raise itemChanged; without byCode_ a mere restyling
    // would call OnSetEditText for cell after cell.
    byCode_ = true;
    const QBrush fixed(palette().color(QPalette::Button));
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            // With one fixed row and one fixed column, a 5 by 5 grid has 9 fixed cells and 16
            // editable ones.
            const bool isFixed = r < fixedRows_ || c < fixedCols_;
            QTableWidgetItem* it = CellItem(c, r);
            it->setFlags(isFixed ? Qt::ItemIsEnabled
                                 : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
            // The empty brush takes the header colour off a cell that is no longer fixed.
            it->setBackground(isFixed ? fixed : QBrush());
        }
    }
    byCode_ = false;
}

// ---------------------------------------------------------------- CheckListBox

CheckListBox::CheckListBox(QWidget* parent) : ListBox(parent) {
    connect(this, &QListWidget::itemChanged, this, [this] {
        if (!ByCode() && OnClickCheck) OnClickCheck(this);
    });
}

void CheckListBox::PrepareItem(QListWidgetItem* item) {
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Qt draws a check box only for an item that has a check state, so the flag alone would show
    // none.
    item->setCheckState(Qt::Unchecked);
}

bool CheckListBox::Checked(int index) const {
    const QListWidgetItem* it = item(index);
    if (!it) throw Error(QStringLiteral("List index out of bounds (%1)").arg(index));
    return it->checkState() == Qt::Checked;
}

void CheckListBox::SetChecked(int index, bool checked) {
    QListWidgetItem* it = item(index);
    if (!it) throw Error(QStringLiteral("List index out of bounds (%1)").arg(index));
    // Keeps OnClickCheck from firing. The model is a separate object whose signals still reach the
    // view, so the box is repainted.
    const QSignalBlocker block(this);
    it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// ---------------------------------------------------------------- PageControl

PageControl::PageControl(QWidget* parent) : Control<QTabWidget>(parent) {
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (!byCode_ && OnChange) OnChange(this);
    });
}

// Null for an index without a page, and for a page that is not a TabSheet.
TabSheet* PageControl::Pages(int index) const { return qobject_cast<TabSheet*>(widget(index)); }

TabSheet* PageControl::ActivePage() const { return qobject_cast<TabSheet*>(currentWidget()); }

void PageControl::SetActivePage(TabSheet* page) {
    byCode_ = true;
    setCurrentWidget(page);
    byCode_ = false;
}

void PageControl::SetActivePageIndex(int index) {
    byCode_ = true;
    setCurrentIndex(index);
    byCode_ = false;
}

// The base gets no parent because addTab puts the page into the tab widget's own stack. Under any
// other parent owner_ is not set here, and the sheet works as a plain surface without a tab.
TabSheet::TabSheet(QWidget* parent) : Control<Surface>(nullptr) {
    if (auto* pages = qobject_cast<PageControl*>(parent)) {
        owner_ = pages;
        const bool wasEmpty = pages->count() == 0;
        pages->addTab(this, QString());
        if (wasEmpty) pages->SetActivePageIndex(0);
    } else {
        setParent(parent);
    }
}

QString TabSheet::Caption() const { return caption_; }

void TabSheet::SetCaption(const QString& caption) {
    // Kept here as well, so that a sheet without a tab still has a caption.
    caption_ = caption;
    if (owner_) owner_->setTabText(owner_->indexOf(this), caption);
}

bool TabSheet::TabVisible() const { return !owner_ || owner_->isTabVisible(owner_->indexOf(this)); }

void TabSheet::SetTabVisible(bool visible) {
    if (owner_) owner_->setTabVisible(owner_->indexOf(this), visible);
}

int TabSheet::PageIndex() const { return owner_ ? owner_->indexOf(this) : -1; }

// ---------------------------------------------------------------- TrackBar, ProgressBar, Shape

TrackBar::TrackBar(QWidget* parent) : PositionControl<QSlider>(Qt::Horizontal, parent) {
    setRange(0, 10);
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(1);
    connect(this, &QSlider::valueChanged, this, [this] {
        if (OnChange) OnChange(this);
    });
}

ProgressBar::ProgressBar(QWidget* parent) : PositionControl<QProgressBar>(parent) {
    setRange(0, 100);
    // A new QProgressBar stands one below its minimum, at -1; without this a first StepBy(10)
    // would reach 9.
    setValue(0);
    setTextVisible(false);
}

// QProgressBar ignores a value outside its range, so the sum is clamped: 10 added at 95 gives 100
// instead of leaving the bar at 95.
void ProgressBar::StepBy(int delta) { setValue(std::clamp(value() + delta, minimum(), maximum())); }

Shape::Shape(QWidget* parent) : Control<QWidget>(parent) { mouseClicks_ = true; }

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPen pen(ToQColor(penColor_));
    pen.setWidth(penWidth_);
    painter.setPen(pen);
    painter.setBrush(brushColor_ == clNone ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brushColor_)));
    const int inset = penWidth_ / 2;
    // The pen is centred on the outline, so half its width is kept free, and one pixel more
    // because Qt draws the right and bottom edges one past the rectangle. In a 40 by 40 widget a
    // pen of 3 gives an inset of 1 and a rectangle from 1 with side 37; the stroke then covers
    // pixels 0 to 39.
    QRect r = rect().adjusted(inset, inset, -inset - 1, -inset - 1);
    if (kind_ == ShapeType::Square || kind_ == ShapeType::RoundSquare || kind_ == ShapeType::Circle) {
        // The largest centred square: 59 by 39 becomes side 39, moved 10 to the right.
        const int side = std::min(r.width(), r.height());
        r = QRect(r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2, side, side);
    }
    switch (kind_) {
    case ShapeType::Rectangle:
    case ShapeType::Square: painter.drawRect(r); break;
    case ShapeType::RoundRect:
    case ShapeType::RoundSquare: {
        const int radius = std::min(r.width(), r.height()) / 4;
        painter.drawRoundedRect(r, radius, radius);
        break;
    }
    case ShapeType::Ellipse:
    case ShapeType::Circle: painter.drawEllipse(r); break;
    }
}

}  // namespace kv
