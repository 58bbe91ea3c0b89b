// String grids, check list boxes, page controls with their tab sheets, track
// bars, progress bars and shapes.
#pragma once
#include <QProgressBar>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>

#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Control.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/Surface.h"

namespace kv {

// A grid of text cells addressed as Cells(col, row). The first FixedCols
// columns and FixedRows rows are fixed: grey and not editable. OnSetEditText
// fires when the user has edited a cell. OnGetEditMask gives the edit mask of
// a cell's editor (see MaskEdit); without it, or for an empty mask, a cell
// takes any text.
class StringGrid : public Control<QTableWidget> {
    Q_OBJECT
public:
    explicit StringGrid(QWidget* parent = nullptr);
    int ColCount() const { return columnCount(); }
    void SetColCount(int count);
    int RowCount() const { return rowCount(); }
    void SetRowCount(int count);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int count);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int count);
    // Empty outside the grid; setting outside the grid throws kv::Error.
    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text);
    int ColWidths(int col) const { return columnWidth(col); }
    void SetColWidths(int col, int width) { setColumnWidth(col, width); }
    int RowHeights(int row) const { return rowHeight(row); }
    void SetRowHeights(int row, int height) { setRowHeight(row, height); }
    void SetDefaultColWidth(int width);
    void SetDefaultRowHeight(int height);
    bool Editing() const { return editing_; }
    void SetEditing(bool editing);
    int Col() const { return currentColumn(); }
    int Row() const { return currentRow(); }
    void SetCurrent(int col, int row) { setCurrentCell(row, col); }

    std::function<void(QObject* Sender, int ACol, int ARow, const QString& Value)> OnSetEditText;
    std::function<QString(QObject* Sender, int ACol, int ARow)> OnGetEditMask;

private:
    void StyleCells();
    QTableWidgetItem* CellItem(int col, int row);
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    bool editing_ = false;
    bool byCode_ = false;
};

// A list box whose items have check boxes; OnClickCheck fires when the user
// toggles one.
class CheckListBox : public ListBox {
    Q_OBJECT
public:
    explicit CheckListBox(QWidget* parent = nullptr);
    bool Checked(int index) const;
    void SetChecked(int index, bool checked);

    NotifyEvent OnClickCheck;

protected:
    void PrepareItem(QListWidgetItem* item) override;
};

class TabSheet;

// Pages with tabs. OnChange fires when the user changes the page, not code.
class PageControl : public Control<QTabWidget> {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);
    int PageCount() const { return count(); }
    TabSheet* Pages(int index) const;
    TabSheet* ActivePage() const;
    void SetActivePage(TabSheet* page);
    int ActivePageIndex() const { return currentIndex(); }
    void SetActivePageIndex(int index);

    NotifyEvent OnChange;

private:
    bool byCode_ = false;
};

// A page of a page control; made with the page control as parent.
class TabSheet : public Control<Surface> {
    Q_OBJECT
public:
    static constexpr bool kShownByParent = true;   // the page control shows its pages
    explicit TabSheet(QWidget* parent = nullptr);
    QString Caption() const;
    void SetCaption(const QString& caption);
    bool TabVisible() const;
    void SetTabVisible(bool visible);
    int PageIndex() const;
    PageControl* Owner() const { return owner_; }

private:
    PageControl* owner_ = nullptr;
    QString caption_;
};

// OnChange fires whenever the position changes, also from code.
class TrackBar : public PositionControl<QSlider> {
    Q_OBJECT
public:
    explicit TrackBar(QWidget* parent = nullptr);
    void SetFrequency(int frequency) { setTickInterval(frequency); }
    void SetVertical(bool vertical) { setOrientation(vertical ? Qt::Vertical : Qt::Horizontal); }

    NotifyEvent OnChange;
};

class ProgressBar : public PositionControl<QProgressBar> {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr);
    int Step() const { return step_; }
    void SetStep(int step) { step_ = step; }
    void StepIt() { StepBy(step_); }
    void StepBy(int delta);

private:
    int step_ = 10;
};

enum class ShapeType : std::uint8_t { Rectangle, Square, RoundRect, RoundSquare, Ellipse, Circle };

// A figure drawn over its parent with a pen and a brush.
class Shape : public Control<QWidget> {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent = nullptr);
    ShapeType Kind() const { return kind_; }
    void SetKind(ShapeType kind) { kind_ = kind; update(); }
    void SetPen(TColor color, int width = 1) { penColor_ = color, penWidth_ = width, update(); }
    // clNone: a clear brush.
    void SetBrushColor(TColor color) { brushColor_ = color; update(); }
    TColor PenColor() const { return penColor_; }
    TColor BrushColor() const { return brushColor_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ShapeType kind_ = ShapeType::Rectangle;
    TColor penColor_ = clBlack;
    int penWidth_ = 1;
    TColor brushColor_ = clWhite;
};

}  // namespace kv
