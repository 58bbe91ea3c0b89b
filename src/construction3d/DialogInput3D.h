// The check of the input that comes first in OK of the spatial
// construction's dialogs.
#pragma once
#include <functional>

#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Form.h"

namespace kv {

// Runs the dialog's check; a text that is no number (ConvertError) is shown
// in a message box. On a refusal or such a text the dialog stays open
// (modal result none) and the answer is false.
inline bool InputAccepted3D(Form& form, const std::function<bool()>& check) {
    try {
        if (check()) return true;
    } catch (const ConvertError& e) {
        ShowMessage(QString::fromUtf8(e.what()));
    }
    form.SetModalResult(mrNone);
    return false;
}

}  // namespace kv
