// Labels, one-line edits and memos.
#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/ui/Control.h"
#include "platform/ui/Strings.h"

namespace kv {

// A transparent text over its parent surface. "&" marks an accelerator and is
// not shown ("&&" shows one "&"). With AutoSize the label fits its text.
class Label : public Control<QLabel> {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool WordWrap() const { return wordWrap(); }
    void SetWordWrap(bool wrap) { setWordWrap(wrap); }
    void SetAlignment(Qt::Alignment alignment) { setAlignment(alignment | Qt::AlignTop); }
    // Only a label that is not transparent fills its background with Color.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    TColor Color() const { return color_; }
    void SetColor(TColor color);

protected:
    // An autosized label fits its text again when its font changes.
    void changeEvent(QEvent* event) override;

private:
    void Fit();
    QString caption_;
    TColor color_ = clBtnFace;
    bool autoSize_ = true;
    bool transparent_ = true;
};

class Edit : public Control<QLineEdit> {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    // OnChange fires for text set by code as for typed text (not for an unchanged text).
    void SetText(const QString& value) { setText(value); }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool value) { setReadOnly(value); }
    int MaxLength() const { return maxLength() == 32767 ? 0 : maxLength(); }
    void SetMaxLength(int length) { setMaxLength(length > 0 ? length : 32767); }
    int SelStart() const;
    int SelLength() const { return selectedText().size(); }
    void SetSelStart(int start) { setCursorPosition(start); }
    void SetSelLength(int length) { setSelection(cursorPosition(), length); }
    QString SelText() const { return selectedText(); }
    void SelectAll() { selectAll(); }
    void Clear() { clear(); }
    void SetPasswordChar(QChar c) { setEchoMode(c.isNull() ? QLineEdit::Normal : QLineEdit::Password); }

    NotifyEvent OnChange;
};

class Memo : public Control<QPlainTextEdit> {
    Q_OBJECT
public:
    explicit Memo(QWidget* parent = nullptr);

    // The text with "\n" between lines.
    QString Text() const { return toPlainText(); }
    void SetText(const QString& text);
    Strings& Lines() { return lines_; }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool value) { setReadOnly(value); }
    bool WordWrap() const { return lineWrapMode() != QPlainTextEdit::NoWrap; }
    void SetWordWrap(bool wrap) { setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap); }
    void Clear() { clear(); }
    void SelectAll() { selectAll(); }

    NotifyEvent OnChange;

private:
    class LineBackend : public Strings::Backend {
    public:
        explicit LineBackend(Memo& memo) : memo_(memo) {}
        int ItemCount() const override;
        QString ItemAt(int index) const override;
        void SetItemAt(int index, const QString& text) override;
        void InsertItem(int index, const QString& text) override;
        void RemoveItem(int index) override;
        void RemoveAllItems() override { memo_.clear(); }

    private:
        Memo& memo_;
    };
    LineBackend backend_{*this};
    Strings lines_{backend_};
};

}  // namespace kv
