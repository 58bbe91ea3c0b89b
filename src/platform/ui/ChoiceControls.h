// Check boxes, radio buttons and groups, combo boxes and list boxes.
#pragma once
#include <QBasicTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <map>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/Strings.h"

namespace kv {

// OnClick fires whenever Checked changes, also when code sets it.
class CheckBox : public Control<QCheckBox> {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }

protected:
    // The whole control answers a click, not only its box and text.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// OnClick fires when the button becomes checked, also when code checks it.
// Code may uncheck it, leaving its siblings unchecked too.
class RadioButton : public Control<QRadioButton> {
    Q_OBJECT
public:
    explicit RadioButton(QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked);

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A group of radio buttons made from Items, in Columns; ItemIndex -1 checks
// none. OnClick fires when an item becomes checked, also from code.
class RadioGroup : public Control<QGroupBox> {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget* parent = nullptr);
    QString Caption() const { return title(); }
    void SetCaption(const QString& caption) { setTitle(caption); }
    Strings& Items() { return items_; }
    int ItemIndex() const;
    void SetItemIndex(int index);
    int Columns() const { return columns_; }
    void SetColumns(int columns);
    // The radio button of an item (for enabling single items).
    QRadioButton* Buttons(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class ItemBackend : public Strings::Backend {
    public:
        explicit ItemBackend(RadioGroup& group) : group_(group) {}
        int ItemCount() const override { return static_cast<int>(group_.texts_.size()); }
        QString ItemAt(int index) const override { return group_.texts_.at(index); }
        void SetItemAt(int index, const QString& text) override;
        void InsertItem(int index, const QString& text) override;
        void RemoveItem(int index) override;
        void RemoveAllItems() override;

    private:
        RadioGroup& group_;
    };
    void Rebuild();
    void Arrange();
    QStringList texts_;
    std::vector<QRadioButton*> buttons_;
    int columns_ = 1;
    ItemBackend backend_{*this};
    Strings items_{backend_};
};

enum class ComboStyle : std::uint8_t { DropDown, DropDownList };

// OnClick, OnChange and OnSelect fire on a user choice only, in this order
// (OnChange also while the user types in an editable box), never when code
// sets ItemIndex or Text.
class ComboBox : public Control<QComboBox> {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);
    Strings& Items() { return items_; }
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index);
    QString Text() const { return currentText(); }
    void SetText(const QString& text);
    ComboStyle Style() const { return isEditable() ? ComboStyle::DropDown : ComboStyle::DropDownList; }
    void SetStyle(ComboStyle style);
    void SetDropDownCount(int count) { setMaxVisibleItems(count); }
    void Clear() { items_.Clear(); }

    NotifyEvent OnChange, OnSelect;

private:
    class ItemBackend : public Strings::Backend {
    public:
        explicit ItemBackend(ComboBox& box) : box_(box) {}
        int ItemCount() const override { return box_.count(); }
        QString ItemAt(int index) const override { return box_.itemText(index); }
        void SetItemAt(int index, const QString& text) override { box_.setItemText(index, text); }
        void InsertItem(int index, const QString& text) override;
        void RemoveItem(int index) override { box_.removeItem(index); }
        void RemoveAllItems() override { box_.clear(); }

    private:
        ComboBox& box_;
    };
    void UserChoice();
    const QObject* connectedEdit_ = nullptr;
    ItemBackend backend_{*this};
    Strings items_{backend_};
};

// OnClick fires when the user picks an item (mouse or keys), not when code
// sets ItemIndex.
//
// The list's cost stays linear in its rows, also while a run adds them one by
// one and pumps the messages at every row, and a change of one row costs
// about the same in a long list as in a short one:
// - Each row that code adds and the list draws itself (plain text, check
//   boxes, with or without tab stops) is measured once, at the first layout
//   that needs its size, and keeps that size until the row changes (another
//   font, style or icon size changes every row): a layout after rows came or
//   went measures only those that came. A row that changes is measured at
//   once; while it keeps its height and the widest row stays as wide, the
//   rows keep their places and the list only repaints the row. Rows drawn by
//   a window's own delegate are measured by the view as it lays them out.
//   A row with tabs is measured at the list's tab stops, as it is drawn.
// - A window whose rows are all of one height sets uniform item sizes: the
//   view then takes one row's height for all, and the list still scrolls
//   across the width of its widest row. The list keeps how many rows it has
//   of each width, so that the widest is known as rows come, change and go
//   (a removed widest row leaves the next widest) without a walk of every
//   row: a layout measures only the rows that came since the last.
// - Rows added at the end within kGrowthPaceMs of the last layout that took
//   rows added at the end are held back and laid out together when that time
//   is up, or at once when a paint would show one of them (the rows laid out
//   end in sight), when the list is shown, or when something asks where a
//   held row is (or which row is at a place below the rows laid out). Until
//   then the list shows the rows it had, and its scroll bar their range. A run
//   that adds a row at every pumped message so lays the list out and repaints
//   it a few dozen times a second instead of at every row.
class ListBox : public Control<QListWidget> {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);
    // The time within which rows added at the end are shown together.
    static constexpr int kGrowthPaceMs = 30;
    Strings& Items() { return items_; }
    int ItemIndex() const { return currentRow(); }
    void SetItemIndex(int index);
    bool MultiSelect() const { return selectionMode() == QAbstractItemView::ExtendedSelection; }
    void SetMultiSelect(bool multi);
    bool Selected(int index) const;
    void SetSelected(int index, bool selected);
    int SelCount() const { return static_cast<int>(selectedItems().size()); }
    int TopIndex() const;
    void SetTopIndex(int index);
    // The width in pixels over which the list scrolls horizontally.
    int HorizontalExtent() const { return horizontalExtent_; }
    void SetHorizontalExtent(int width);
    // Tab stops of the item texts, every TabWidth dialog units (a quarter of
    // the font's average character width each); 0 keeps the default stops.
    int TabWidth() const { return tabWidth_; }
    void SetTabWidth(int dialogUnits);
    // The distance of the tab stops in pixels.
    qreal TabStopPixels() const;
    void Clear() { items_.Clear(); }

    void doItemsLayout() override;
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void reset() override;

protected:
    void updateGeometries() override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    // Called for every item code adds (check list boxes make it checkable).
    virtual void PrepareItem(QListWidgetItem* item) { (void)item; }
    // True while code (not the user) changes the items or the selection.
    bool ByCode() const { return byCode_; }

private:
    class ItemBackend : public Strings::Backend {
    public:
        explicit ItemBackend(ListBox& box) : box_(box) {}
        int ItemCount() const override { return box_.count(); }
        QString ItemAt(int index) const override { return box_.item(index)->text(); }
        void SetItemAt(int index, const QString& text) override { box_.item(index)->setText(text); }
        void InsertItem(int index, const QString& text) override;
        void RemoveItem(int index) override;
        void RemoveAllItems() override;

    private:
        ListBox& box_;
    };
    class MeasuredRow;
    class RowDelegate;
    class TabStopDelegate;
    // Rows first ... last, in the model's row numbers.
    struct RowRange {
        int first, last;
    };
    // Whether the list measures its rows and keeps their sizes: it draws them
    // itself, one under the other, without word wrap.
    bool MeasuresRows() const;
    // The row of the index as the list measures it, or nullptr where the view
    // measures it itself (a row not added by code, word wrap, icon mode).
    MeasuredRow* MeasuredRowAt(const QModelIndex& index) const;
    // Keeps the size the row was measured at in this round, and counts its width.
    void KeepSize(MeasuredRow* row, const QSize& size);
    // The row's size no longer holds: its width is no longer counted.
    void Unmeasure(MeasuredRow* row);
    // Every row is to be measured anew (another font, style, icon size or tab stops).
    void NewSizesRound();
    // The width of the widest row measured, or -1 when no row is.
    int WidestMeasured() const { return rowWidths_.empty() ? -1 : rowWidths_.rbegin()->first; }
    // Rows of one size: measures the rows that came since the last layout
    // (every row after a new round, or where rows not added by code are).
    void MeasureNewRows();
    // Keeps the rows not yet measured in step with rows inserted and removed.
    void RowsNotMeasuredInserted(int start, int end);
    void RowsNotMeasuredRemoved(int start, int end);
    // Lays out the rows held back now.
    void ShowHeldRows();
    void DropHeldRows();

    quint32 sizesRound_ = 1;           // a row's size holds while measured in this round
    // The widths of the rows measured in this round, each with the number of
    // rows that wide.
    std::map<int, int> rowWidths_;
    // The rows that came since they were last measured, sorted, apart from
    // one another; a few ranges at most, else notMeasured_ stands for them.
    std::vector<RowRange> newRows_;
    static constexpr std::size_t kMaxNewRanges = 16;
    bool notMeasured_ = false;         // any row may be unmeasured: rows of one size measure every row
    bool measuring_ = true;            // MeasuresRows() as the list last found it
    int foreignRows_ = 0;              // rows not added by code
    int foreignWidest_ = -1;           // the widest of those, rows of one size, at the last layout
    bool holdingRows_ = false;         // rows from heldFrom_ on are not yet laid out
    int heldFrom_ = 0;
    bool grownSinceLayout_ = false;    // rows came at the end since the last layout
    QElapsedTimer grownLayout_;        // the last layout that took rows added at the end
    QBasicTimer showHeld_;
    int horizontalExtent_ = 0;
    bool settingExtent_ = false;   // the scroll range is being set: a resize it causes must not set it again
    int tabWidth_ = 0;
    mutable qreal tabStopPixels_ = 0;   // TabStopPixels() for the font and tab width; 0: not found yet
    bool byCode_ = false;
    bool byMouse_ = false;
    ItemBackend backend_{*this};
    Strings items_{backend_};
};

}  // namespace kv
