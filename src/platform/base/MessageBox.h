// One entry point for every message box of the programs, so that code without
// widgets can show boxes and tests can answer them.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>

namespace kv {

enum : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
             mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10 };

enum class MsgDlgType : std::uint8_t { Warning = 0, Error = 1, Information = 2, Confirmation = 3, Custom = 4 };

enum MsgDlgButton : std::uint16_t {
    mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8, mbAbort = 16, mbRetry = 32, mbIgnore = 64,
    mbAll = 128, mbNoToAll = 256, mbYesToAll = 512, mbHelp = 1024
};

struct MessageBoxRequest {
    QString Text;
    MsgDlgType Type = MsgDlgType::Information;
    std::uint16_t Buttons = mbOK;
    int HelpContext = 0;
    int CatalogueIndex = -1;   // set by the message catalogue routines
    QString Caption;           // empty: the caption that belongs to Type
    bool Plain = false;        // the plain box of ShowMessage: OK, no icon
};

// The default caption of a box type: "Error", "Information", "Warning", "Confirm".
QString DefaultCaption(MsgDlgType type);

// Shows a box through the current handler; returns the modal result.
int ShowMessageBox(const MessageBoxRequest& request);
// The plain box: the text, an OK button, no icon.
void ShowMessage(const QString& text);
// The error box: the text, an OK button, the error icon and caption.
void ShowErrorMessage(const QString& text);

using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;
// Installs a handler and returns the previous one. Without a handler a box
// answers with its first button and shows nothing.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

}  // namespace kv
