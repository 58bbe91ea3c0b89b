// A time of day with arrows, typed the way a time is written: digits fill
// the field under the cursor (hours, minutes, seconds) and go on to the next
// field once it is full, so 093000, 09:30:00, 9:30 and 9.30 all give 09:30;
// a separator typed right after a field went on by itself is passed over.
// A digit that would make the field's value too large (a 5 after 2 in the
// hours) is refused with a beep. The arrows, the Up and Down keys and the
// wheel step the field under the cursor.
#pragma once
#include <QTimeEdit>

#include "platform/ui/Control.h"

namespace kv {

class TimePicker : public Control<QTimeEdit> {
    Q_OBJECT
public:
    explicit TimePicker(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Types one digit or separator into the field under the cursor; false
    // when the key is not one this typing handles.
    bool Type(QChar c);
    void GoToField(int index);

    QString typed_;             // the digits typed into the current field so far
    bool wentOn_ = false;       // the last digit filled its field and moved to the next one
};

}  // namespace kv
