// The numbered catalogue of the program's messages and the two routines that
// show them.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "platform/base/MessageBox.h"

namespace kv {

// The 244 texts, index = message number; built at start, freed at the end.
inline constinit std::unique_ptr<QStringList> MessageCatalogue{};

// Builds MessageCatalogue (replacing an earlier one).
void BuildMessageCatalogue();

// Cuts Text at "%f" (each becomes a carriage return, and the text begins with
// one) and then at "%s", appending the pieces to Parts.
void SplitMessageText(QStringList& Parts, const QString& Text);

// The text of message Index with its placeholders filled from Args, as a box
// would show it but without the leading line break.
QString CatalogueMessageText(int Index, const QStringList& Args);

// Shows message Index with its placeholders filled from Args, with an OK button.
void ShowCatalogueMessage(int Index, const QStringList& Args, MsgDlgType DlgType, int HelpCtx = 0);

// As ShowCatalogueMessage with the caller's buttons; returns the modal result.
int AskCatalogueMessage(int Index, const QStringList& Args, MsgDlgType DlgType,
                        std::uint16_t Buttons, int HelpCtx = 0);

// Message 187 for a construction, object or block file that could not be
// loaded or saved, naming the file:
// Error while Load file. File could not be loaded: "<path>" !
// With a reason (why a save failed), the box names it on a line of its own
// below the message: "Reason: <reason>."
void ShowFileCommandError(bool loading, const QString& path, const QString& reason = QString());

// Message 199 for a construction example whose file is not there, with the
// file it looked for on a line of its own:
// Example file could not be found. Construction will be opened in the normal mode.
// "<path>"
void ShowMissingExampleFile(const QString& path);

}  // namespace kv
