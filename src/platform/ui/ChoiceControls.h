// Check boxes, radio buttons and groups, combo boxes and list boxes.
#pragma once
#include <QBasicTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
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
// one and pumps the messages at every row:
// - While the rows the list draws itself (plain text, check boxes) are all of
//   one height, the list lays them out as rows of one size: a row that comes
//   is measured once, at the next layout, and no layout measures it again
//   (a row that changes or goes may have been the widest, and another font
//   or style changes every row: the next layout then measures every row once
//   more); the list still scrolls across the width of its widest row. From
//   the first row of another height on, the list measures no row itself and
//   leaves the rows to the view's own layout, until the list is emptied or
//   draws its rows with another delegate.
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
    ~ListBox() override;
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
    // A window that sets this keeps its choice; otherwise the list chooses
    // rows of one size whenever its rows are of one height (see above).
    void setUniformItemSizes(bool enable);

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
    // Whether the list lays its rows out as rows of one size by itself: no
    // window chose, and the list draws the rows with its own delegate in one
    // column without wrapping.
    bool ChoosesRowSizes() const;
    // Measures the rows not yet measured and chooses rows of one size or not.
    void ChooseRowSizes();
    // Forgets the sizes measured: the first `rows` rows are measured anew.
    void MeasureAllAnew(int rows);
    // Rows inserted before or among the rows waiting to be measured move them.
    void AwaitMeasuring(int first, int last);
    // Lays out the rows held back now.
    void ShowHeldRows();
    void DropHeldRows();

    const QAbstractItemDelegate* ownDelegate_ = nullptr;   // the delegate a list starts with
    const QAbstractItemDelegate* measuredWith_ = nullptr;  // the delegate the rows were measured with
    std::vector<QMetaObject::Connection> orderHandlers_;  // the model's signals of reordered rows
    bool oneHeight_ = true;            // every row measured is rowHeight_ high
    int rowHeight_ = -1;               // -1 until a row is measured
    int widestRow_ = 0;                // the width of the widest row measured
    int unmeasuredFrom_ = 0;           // rows unmeasuredFrom_ ... unmeasuredTo_ wait to be measured
    int unmeasuredTo_ = -1;
    bool uniformChosen_ = false;       // a window set uniform item sizes
    bool uniformByList_ = false;       // the list has set them on by itself
    bool holdingRows_ = false;         // rows from heldFrom_ on are not yet laid out
    int heldFrom_ = 0;
    bool grownSinceLayout_ = false;    // rows came at the end since the last layout
    QElapsedTimer grownLayout_;        // the last layout that took rows added at the end
    QBasicTimer showHeld_;
    int horizontalExtent_ = 0;
    bool settingExtent_ = false;   // the scroll range is being set: a resize it causes must not set it again
    int tabWidth_ = 0;
    bool byCode_ = false;
    bool byMouse_ = false;
    ItemBackend backend_{*this};
    Strings items_{backend_};
};

}  // namespace kv
