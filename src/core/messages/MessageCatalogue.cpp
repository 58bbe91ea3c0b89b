#include "core/messages/MessageCatalogue.h"

#include "core/messages/MessageTexts.h"

namespace kv {

namespace {

QString FixedText(std::size_t index) {
    const std::u16string_view text = kMessageTexts[index];
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

// The text of message Index. Before the catalogue is built (or after it is
// freed) the fixed texts are used, which are the same; an index outside the
// catalogue gives the empty text instead of reading past its end.
QString CatalogueText(int index) {
    if (index < 0) return QString();
    if (MessageCatalogue) {
        if (index < MessageCatalogue->size()) return MessageCatalogue->at(index);
        return QString();
    }
    if (static_cast<std::size_t>(index) < kMessageTexts.size()) return FixedText(static_cast<std::size_t>(index));
    return QString();
}

// The message text with its placeholders filled in rank order; placeholders
// without an argument stay empty, arguments beyond the placeholders are unused.
QString BuildMessage(int index, const QStringList& args) {
    QStringList parts;
    SplitMessageText(parts, CatalogueText(index));
    QString message;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0 && i - 1 < args.size()) message += args.at(i - 1);
        message += parts.at(i);
    }
    return message;
}

int ShowBuiltMessage(int index, const QStringList& args, MsgDlgType type, std::uint16_t buttons,
                     int helpCtx) {
    MessageBoxRequest request;
    request.Text = BuildMessage(index, args);
    request.Type = type;
    request.Buttons = buttons;
    request.HelpContext = helpCtx;
    request.CatalogueIndex = index;
    return ShowMessageBox(request);
}

}  // namespace

void BuildMessageCatalogue() {
    auto catalogue = std::make_unique<QStringList>();
    catalogue->reserve(static_cast<qsizetype>(kMessageTexts.size()));
    for (std::size_t i = 0; i < kMessageTexts.size(); ++i) catalogue->append(FixedText(i));
    MessageCatalogue = std::move(catalogue);
}

void SplitMessageText(QStringList& Parts, const QString& Text) {
    const QStringList lines = Text.split(QStringLiteral("%f"));
    QString joined;
    for (const QString& line : lines) {
        joined += u'\r';
        joined += line;
    }
    Parts.append(joined.split(QStringLiteral("%s")));
}

QString CatalogueMessageText(int Index, const QStringList& Args) {
    QString text = BuildMessage(Index, Args);
    while (text.startsWith(u'\r')) text.remove(0, 1);
    return text;
}

void ShowCatalogueMessage(int Index, const QStringList& Args, MsgDlgType DlgType, int HelpCtx) {
    ShowBuiltMessage(Index, Args, DlgType, mbOK, HelpCtx);
}

int AskCatalogueMessage(int Index, const QStringList& Args, MsgDlgType DlgType, std::uint16_t Buttons,
                        int HelpCtx) {
    return ShowBuiltMessage(Index, Args, DlgType, Buttons, HelpCtx);
}

void ShowFileCommandError(bool loading, const QString& path, const QString& reason) {
    // The text's two places take the command and what could not be done; the
    // file follows the second, so that the sentence names it. The reason
    // follows the catalogue's sentence, which stays as it is.
    constexpr int kMsgFileError = 187;
    const QString what = loading ? QStringLiteral("loaded") : QStringLiteral("saved");
    MessageBoxRequest request;
    request.Text = BuildMessage(kMsgFileError, {loading ? QStringLiteral("Load") : QStringLiteral("Save"),
                                                what + QStringLiteral(": \"") + path + QLatin1Char('"')});
    if (!reason.isEmpty()) request.Text += QStringLiteral("\r\nReason: ") + reason + QLatin1Char('.');
    request.Type = MsgDlgType::Error;
    request.Buttons = mbOK;
    request.CatalogueIndex = kMsgFileError;
    ShowMessageBox(request);
}

void ShowMissingExampleFile(const QString& path) {
    // The text has no place for the file: it follows on a line of its own.
    constexpr int kMsgExampleMissing = 199;
    MessageBoxRequest request;
    request.Text = CatalogueMessageText(kMsgExampleMissing, {}) + QStringLiteral("\n\"") + path + QLatin1Char('"');
    request.Type = MsgDlgType::Error;
    request.CatalogueIndex = kMsgExampleMissing;
    ShowMessageBox(request);
}

}  // namespace kv
