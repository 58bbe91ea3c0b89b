/*
 * Turns box requests into calls of one installed handler. The convenience functions fill a request
 * and pass it to ShowMessageBox, which calls the handler or, when none is set, answers from the
 * button mask. SetMessageBoxHandler swaps that shared handler, so a caller can put the old one
 * back later.
 */
#include "platform/base/MessageBox.h"

namespace kv {

namespace {
// A function-local static is built on first use, so even start-up code finds an empty handler.
MessageBoxHandler& CurrentHandler() {
    static MessageBoxHandler handler;
    return handler;
}

// The test order decides: mbNo with mbCancel gives mrNo, and a mask without these four gives mrOk.
int FirstButtonResult(std::uint16_t buttons) {
    if (buttons & mbYes) return mrYes;
    if (buttons & mbOK) return mrOk;
    if (buttons & mbNo) return mrNo;
    if (buttons & mbCancel) return mrCancel;
    return mrOk;
}
}  // namespace

QString DefaultCaption(MsgDlgType type) {
    switch (type) {
    case MsgDlgType::Warning: return QStringLiteral("Warning");
    case MsgDlgType::Error: return QStringLiteral("Error");
    case MsgDlgType::Information: return QStringLiteral("Information");
    case MsgDlgType::Confirmation: return QStringLiteral("Confirm");
    case MsgDlgType::Custom: return QString();
    }
    return QString();
}

int ShowMessageBox(const MessageBoxRequest& request) {
    MessageBoxHandler& handler = CurrentHandler();
    if (!handler) return FirstButtonResult(request.Buttons);
    return handler(request);
}

void ShowMessage(const QString& text) {
    MessageBoxRequest request;
    request.Text = text;
    request.Type = MsgDlgType::Custom;
    request.Buttons = mbOK;
    request.Plain = true;
    ShowMessageBox(request);
}

void ShowErrorMessage(const QString& text) {
    MessageBoxRequest request;
    request.Text = text;
    request.Type = MsgDlgType::Error;
    request.Buttons = mbOK;
    ShowMessageBox(request);
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    // The old handler is moved out before the slot is overwritten.
    MessageBoxHandler previous = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return previous;
}

}  // namespace kv
