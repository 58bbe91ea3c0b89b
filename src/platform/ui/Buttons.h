// Push buttons, bitmap buttons with a kind, and speed buttons with groups.
// OnClick fires on a user click and on Click() from code.
#pragma once
#include <QIcon>
#include <QPushButton>
#include <QToolButton>

#include "platform/ui/Control.h"

namespace kv {

class Button : public Control<QPushButton> {
    Q_OBJECT
public:
    explicit Button(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    // Non-zero: set on the form after the click handler, which ends a modal form.
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result) { modalResult_ = result; }
    // Enter clicks the default button, Esc the cancel button of the form.
    bool Default() const { return default_; }
    void SetDefault(bool value) { default_ = value; }
    bool Cancel() const { return cancel_; }
    void SetCancel(bool value) { cancel_ = value; }
    void Click();

private:
    int modalResult_ = 0;
    bool default_ = false;
    bool cancel_ = false;
};

enum class BitBtnKind : std::uint8_t { Custom, OK, Cancel, Help, Yes, No, Close, Abort, Retry, Ignore, All };

class BitBtn : public Button {
    Q_OBJECT
public:
    explicit BitBtn(QWidget* parent = nullptr);
    BitBtnKind Kind() const { return kind_; }
    // Sets the caption, modal result and default or cancel role of the kind;
    // a Close button closes its form.
    void SetKind(BitBtnKind kind);
    void SetGlyph(const QIcon& glyph) { setIcon(glyph); }

private:
    BitBtnKind kind_ = BitBtnKind::Custom;
};

class SpeedButton : public Control<QToolButton> {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    void SetGlyph(const QIcon& glyph);
    bool Flat() const { return autoRaise(); }
    void SetFlat(bool flat) { setAutoRaise(flat); }
    // Buttons of one parent with the same non-zero group index stay down one at a time.
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int index);
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool allow) { allowAllUp_ = allow; }
    bool Down() const { return isChecked(); }
    void SetDown(bool down);
    void Click();

protected:
    void nextCheckState() override;

private:
    void ReleaseOthers();
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
};

}  // namespace kv
