/*
 * Turns single key presses into a time, field by field. A key goes through the control's key
 * events first, then to Type, which sets the time itself and moves on when a field is full; what
 * Type declines goes to QTimeEdit. The digits typed so far and the flag for an automatic step
 * carry over between keys, and are dropped on focus, on a click in the text and on other keys that
 * are not plain modifiers.
 */
#include "platform/ui/TimePicker.h"

#include <QApplication>
#include <QLineEdit>

#include "platform/base/FormatSettings.h"

namespace kv {

namespace {

bool IsTimeSeparator(QChar c) { return c == u':' || c == u'.' || c == FormatSettings.TimeSeparator; }

}  // namespace

TimePicker::TimePicker(QWidget* parent) : Control<QTimeEdit>(parent) {
    setTime(QTime(0, 0));
    if (QLineEdit* line = lineEdit()) line->installEventFilter(this);
}

// Past the last field the current one stays. Selecting it again also restores the highlight after
// the time was set.
void TimePicker::GoToField(int index) {
    if (index < sectionCount()) setCurrentSectionIndex(index);
    setSelectedSection(currentSection());
}

bool TimePicker::Type(QChar c) {
    const Section field = currentSection();
    // An AM/PM field is left to QTimeEdit.
    if (field != HourSection && field != MinuteSection && field != SecondSection) return false;
    const int index = currentSectionIndex();
    if (IsTimeSeparator(c)) {
        // the separator after a field that went on by itself stands for the step already made
        if (!wentOn_) GoToField(index + 1);
        typed_.clear();
        wentOn_ = false;
        return true;
    }
    if (!c.isDigit()) return false;
    const bool twelveHours = displayFormat().contains(u'a', Qt::CaseInsensitive);
    const int max = field != HourSection ? 59 : twelveHours ? 12 : 23;
    const int value = (typed_ + c).toInt();
    // The refused digit is not kept: after 2 and a refused 5 in 24-hour hours, a 3 still gives 23.
    if (value > max) {
        QApplication::beep();
        return true;
    }
    typed_ += c;
    const QTime now = time();
    int hour = now.hour(), minute = now.minute(), second = now.second();
    // In 12-hour form 12 counts as 0 and the half of the day is kept: 12 typed in the afternoon
    // gives 12, in the morning 0.
    if (field == HourSection) hour = twelveHours ? value % 12 + (now.hour() >= 12 ? 12 : 0) : value;
    if (field == MinuteSection) minute = value;
    if (field == SecondSection) second = value;
    setTime(QTime(hour, minute, second));
    // A field is also full when no second digit could fit: for hours up to 23, a 9 moves on (90 >
    // 23) but a 2 waits (20).
    wentOn_ = typed_.size() >= 2 || value * 10 > max;
    if (wentOn_) {
        typed_.clear();
        GoToField(index + 1);
    } else {
        GoToField(index);
    }
    return true;
}

void TimePicker::keyPressEvent(QKeyEvent* event) {
    // the control's key events first; a key set to 0 is swallowed
    detail::DispatchKeyPress(this, OnKeyDown, OnKeyPress, event, [this](QKeyEvent* k) {
        const QString text = k->text();
        // Ctrl and Alt combinations are not typing and stay available to QTimeEdit as shortcuts.
        if (text.size() == 1 && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && Type(text.at(0))) {
            k->accept();
            return;
        }
        // a modifier alone (the Shift of ":") is part of typing the next key
        const bool modifier = k->key() == Qt::Key_Shift || k->key() == Qt::Key_Control || k->key() == Qt::Key_Alt ||
                              k->key() == Qt::Key_AltGr || k->key() == Qt::Key_Meta;
        if (!modifier) {
            typed_.clear();
            wentOn_ = false;
        }
        QTimeEdit::keyPressEvent(k);
    });
}

void TimePicker::focusInEvent(QFocusEvent* event) {
    typed_.clear();
    wentOn_ = false;
    Control<QTimeEdit>::focusInEvent(event);
}

bool TimePicker::eventFilter(QObject* watched, QEvent* event) {
    // a click chooses the field to type into
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress) {
        // Digits typed before the click must not join those typed after it. The press itself still
        // reaches the line edit, which places the cursor.
        typed_.clear();
        wentOn_ = false;
    }
    return Control<QTimeEdit>::eventFilter(watched, event);
}

}  // namespace kv
