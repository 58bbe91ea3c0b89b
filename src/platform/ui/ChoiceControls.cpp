/*
 * Puts one set of event rules over Qt's check boxes, radio buttons and combo boxes. Check and
 * radio controls listen to toggled, so changes from code count too, while the combo box listens to
 * activated and textEdited, which Qt emits for user actions only. Edits to a radio group's items
 * go through its backend into texts_, from which Rebuild makes the buttons and Arrange places
 * them. A combo box keeps its items in Qt's own list.
 */
#include "platform/ui/ChoiceControls.h"

#include <QLineEdit>
#include <algorithm>

namespace kv {

namespace {
// Unchecks a radio button even when it is the checked one of its siblings.
void Uncheck(QAbstractButton* button) {
    if (!button->isChecked()) return;
    const bool exclusive = button->autoExclusive();
    // Qt refuses to uncheck the checked button of an auto-exclusive set, so exclusivity is lifted
    // for this one call and then put back as it was.
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(exclusive);
}
}  // namespace

CheckBox::CheckBox(QWidget* parent) : Control<QCheckBox>(parent) {
    connect(this, &QCheckBox::toggled, this, [this] {
        if (OnClick) OnClick(this);
    });
}

RadioButton::RadioButton(QWidget* parent) : Control<QRadioButton>(parent) {
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on && OnClick) OnClick(this);
    });
}

void RadioButton::SetChecked(bool checked) {
    if (checked)
        setChecked(true);
    else
        Uncheck(this);
}

// ---------------------------------------------------------------- RadioGroup

RadioGroup::RadioGroup(QWidget* parent) : Control<QGroupBox>(parent) {}

int RadioGroup::ItemIndex() const {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i]->isChecked()) return static_cast<int>(i);
    }
    return -1;
}

void RadioGroup::SetItemIndex(int index) {
    const int count = static_cast<int>(buttons_.size());
    // With three items, 7 becomes 2 and -5 becomes -1. Without items the upper bound is -1 too, so
    // the buttons are never indexed.
    index = std::clamp(index, -1, count - 1);
    if (index < 0) {
        for (QRadioButton* b : buttons_) Uncheck(b);
        return;
    }
    buttons_[static_cast<std::size_t>(index)]->setChecked(true);
}

void RadioGroup::SetColumns(int columns) {
    columns_ = std::max(1, columns);
    Arrange();
}

void RadioGroup::Rebuild() {
    // Read while the old buttons still exist, since they alone hold the checked state. texts_ is
    // already changed: with the last of four items checked and one removed, 3 becomes 2. Pointers
    // got from Buttons() are invalid after a rebuild.
    const int index = std::min(ItemIndex(), static_cast<int>(texts_.size()) - 1);
    for (QRadioButton* b : buttons_) delete b;
    buttons_.clear();
    for (int i = 0; i < texts_.size(); ++i) {
        auto* b = new QRadioButton(texts_[i], this);
        // Checked before the connection is made, so restoring the choice does not run OnClick.
        b->setChecked(i == index);
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on && OnClick) OnClick(this);
        });
        buttons_.push_back(b);
        // A child added to a parent that is already visible stays hidden until it is shown.
        b->show();
    }
    Arrange();
}

// Rows of equal height under the caption, columns of equal width.
void RadioGroup::Arrange() {
    const int count = static_cast<int>(buttons_.size());
    if (count == 0) return;
    // Rounded up, and the columns fill from top to bottom: seven items in three columns give (7 +
    // 2) / 3 = 3 rows, and item 4 stands in column 4 / 3 = 1, row 4 % 3 = 1.
    const int rows = (count + columns_ - 1) / columns_;
    const int buttonWidth = (width() - 10) / columns_;
    const int textHeight = fontMetrics().height();
    const int space = height() - textHeight - 5;
    const int buttonHeight = std::max(1, space / rows);
    const int top = textHeight + 1 + (space % rows) / 2;
    for (int i = 0; i < count; ++i) {
        buttons_[static_cast<std::size_t>(i)]->setGeometry(buttonWidth * (i / rows) + 8,
                                                           buttonHeight * (i % rows) + top, buttonWidth,
                                                           buttonHeight);
    }
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    Control<QGroupBox>::resizeEvent(event);
    Arrange();
}

void RadioGroup::ItemBackend::SetItemAt(int index, const QString& text) {
    group_.texts_[index] = text;
    group_.buttons_.at(static_cast<std::size_t>(index))->setText(text);
}

void RadioGroup::ItemBackend::InsertItem(int index, const QString& text) {
    group_.texts_.insert(index, text);
    group_.Rebuild();
}

void RadioGroup::ItemBackend::RemoveItem(int index) {
    group_.texts_.removeAt(index);
    group_.Rebuild();
}

void RadioGroup::ItemBackend::RemoveAllItems() {
    group_.texts_.clear();
    group_.Rebuild();
}

// ---------------------------------------------------------------- ComboBox

ComboBox::ComboBox(QWidget* parent) : Control<QComboBox>(parent) {
    SetStyle(ComboStyle::DropDown);
    connect(this, &QComboBox::activated, this, [this] { UserChoice(); });
}

void ComboBox::SetStyle(ComboStyle style) {
    setEditable(style == ComboStyle::DropDown);
    // Setting the editable style again keeps the same line edit. Without this test it would be
    // connected twice and OnChange would run twice for each edit.
    if (QLineEdit* edit = lineEdit(); edit && edit != connectedEdit_) {
        connectedEdit_ = edit;
        connect(edit, &QLineEdit::textEdited, this, [this] {
            if (OnChange) OnChange(this);
        });
    }
}

// A user choice runs every handler bound to it: first OnClick, then OnChange
// (the value changed: a window resets what depended on the old one), then
// OnSelect (which may move the focus on). A handler that closes the window
// ends the sequence.
void ComboBox::UserChoice() {
    QPointer<ComboBox> self(this);
    const auto run = [&self](const NotifyEvent& event) {
        if (!self || !event) return;
        const NotifyEvent handler = event;   // the handler may rebind the event
        handler(self);
    };
    run(OnClick);
    // Tested here as well as in run, because OnChange is a member and must not be named once the
    // box is gone.
    if (self) run(OnChange);
    if (self) run(OnSelect);
}

void ComboBox::SetItemIndex(int index) {
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

void ComboBox::SetText(const QString& text) {
    if (isEditable()) {
        setEditText(text);
        return;
    }
    setCurrentIndex(items_.IndexOf(text));
}

void ComboBox::ItemBackend::InsertItem(int index, const QString& text) {
    // A new item never becomes the chosen one by itself.
    const int before = box_.currentIndex();
    // Qt makes the first item added to an empty box current and writes its text into the line
    // edit. Choosing -1 then clears that edit, so what the user had typed is saved before the
    // insertion.
    const QString editText = box_.isEditable() ? box_.currentText() : QString();
    box_.insertItem(index, text);
    if (before < 0 && box_.currentIndex() >= 0) {
        box_.setCurrentIndex(-1);
        if (box_.isEditable()) box_.setEditText(editText);
    }
}

}  // namespace kv
