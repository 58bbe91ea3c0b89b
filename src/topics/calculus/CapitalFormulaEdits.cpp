/*
 * Turns an edit's text into capitals from inside its own change handler.
 */
#include "topics/calculus/CapitalFormulaEdits.h"

#include "platform/base/Strings.h"
#include "platform/ui/TextControls.h"

namespace kv {

void ShowFormulaInCapitals(Edit* edit) {
    edit->OnChange = [edit](QObject*) {
        const QString text = edit->Text();
        const QString upper = UpperCase(text);
        // SetText changes the text again; the next run finds nothing left to replace and stops
        // there.
        if (upper != text) {
            const int cursor = edit->cursorPosition();
            edit->SetText(upper);
            edit->setCursorPosition(cursor);
        }
    };
}

}  // namespace kv
