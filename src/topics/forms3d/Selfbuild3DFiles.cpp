// "3D-Selfbuild": the line and point files of the "&File" menu, the offer to
// save changed entries, and the printed listing of the entries.
#include <QFile>
#include <QFileInfo>

#include "core/forms/PrintReport.h"
#include "core/messages/MessageCatalogue.h"
#include "core/settings/ProgramFolder.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "topics/forms3d/Selfbuild3DWindow.h"

namespace kv {

namespace {

constexpr int kMsgFileExists = 26, kMsgFileChanged = 143, kMsgSaveInputs = 144;
constexpr PrintCommand kPrintEntries{"Ausdrucken1", u"Print preview", ReportForm::Listing, kListingSelfbuild, 1};

QString FilesFolder() { return ProgramFolder + QStringLiteral("/Files"); }

bool ConfirmOverwrite(const QString& path) {
    if (!QFile::exists(path)) return true;
    return AskCatalogueMessage(kMsgFileExists, {path}, MsgDlgType::Confirmation, mbYes | mbNo) == mrYes;
}

}  // namespace

void Selfbuild3DWindow::ShowFileCaption() {
    SetCaption(QStringLiteral(" 3D-Selfbuild   [ ") + QFileInfo(SelfbuildFileName).fileName() + QStringLiteral(" ]"));
}

bool Selfbuild3DWindow::WriteSelfbuildFile(const QString& fileName) {
    // A file that cannot be written is reported and the entries stay marked
    // as changed, so that they are offered for saving again; an existing
    // file keeps its content.
    try {
        WriteSelfbuildLines(fileName, Entries(), LinesMode());
    } catch (const Error& error) {
        ShowErrorMessage(error.Message());
        return false;
    }
    SelfbuildModified = 0;
    return true;
}

// The file is read into lists of its own; the entries are replaced only
// when it is read whole, so a refused file leaves the entries shown as they
// were, typed or read.
bool Selfbuild3DWindow::ReadSelfbuildFile(const QString& fileName) {
    SelfbuildLists read;
    if (ReadSelfbuildLines(fileName, LinesMode(), read) != SelfbuildReadResult::Read) {
        ShowMessage(QStringLiteral("The file ") + fileName +
                    QStringLiteral(" is missing or damaged !"));
        UpdateEntryButtons();
        return false;
    }
    SetEntries(read);
    ShowEntries(SelfbuildTextKind::FromFile);
    UpdateEntryButtons();
    SelfbuildFileKnown = 1;
    return true;
}

void Selfbuild3DWindow::ClearSelfbuild() {
    SelfbuildFileName.clear();
    SetCaption(QStringLiteral(" 3D-Selfbuild   "));
    SetEntries({});
    Lb_Koord->Clear();
    EntryNumbers.clear();
    SelfbuildModified = 0;
}

bool Selfbuild3DWindow::OfferSaveChanges() {
    if (!SelfbuildModified) return true;
    bool save = false;
    if (!SelfbuildFileName.isEmpty()) {
        save = AskCatalogueMessage(kMsgFileChanged, {SelfbuildFileName}, MsgDlgType::Confirmation, mbYes | mbNo) == mrYes;
    } else if (Lb_Koord->Items().Count() > 0) {
        save = AskCatalogueMessage(kMsgSaveInputs, {}, MsgDlgType::Confirmation, mbYes | mbNo) == mrYes;
    }
    if (!save) return true;
    return SelfbuildFileKnown ? WriteSelfbuildFile(SelfbuildFileName) : SaveEntriesAs();
}

bool Selfbuild3DWindow::SaveAs(SaveDialog& dialog, const QString& title) {
    dialog.Title = title;
    dialog.InitialDir = FilesFolder();
    if (!dialog.Execute()) return false;
    return ConfirmOverwrite(dialog.FileName);
}

void Selfbuild3DWindow::Neu1Click(QObject* Sender) {
    (void)Sender;
    // Entries that were to be saved and could not be are not cleared.
    SaveDialog& dialog = LinesMode() ? *SaveDialog1 : *SaveDialog2;
    if (OfferSaveChanges() && SaveAs(dialog, QStringLiteral("New selfbuild file"))) {
        const QString path = dialog.FileName;
        // The new file is made before the entries are cleared, so that a
        // file that cannot be made leaves them as they were.
        try {
            WriteSelfbuildLines(path, SelfbuildLists{}, LinesMode());
            SelfbuildFileKnown = 1;
            ClearSelfbuild();
            SelfbuildFileName = path;
            ShowFileCaption();
        } catch (const Error& error) {
            ShowErrorMessage(error.Message());
        }
    }
    UpdateEntryButtons();
}

void Selfbuild3DWindow::Oeffnen1Click(QObject* Sender) {
    (void)Sender;
    if (SelfbuildModified) {
        if (!SelfbuildFileName.isEmpty()) {
            if (AskCatalogueMessage(kMsgFileChanged, {SelfbuildFileName}, MsgDlgType::Confirmation, mbYes | mbNo) ==
                mrYes)
                WriteSelfbuildFile(SelfbuildFileName);
        } else if (Lb_Koord->Items().Count() > 0) {
            if (AskCatalogueMessage(kMsgSaveInputs, {}, MsgDlgType::Confirmation, mbYes | mbNo) == mrYes)
                Speichern1Click(Speichern1);
            SelfbuildModified = 0;
        }
    }
    OpenDialog& dialog = LinesMode() ? *OpenDialog1 : *OpenDialog2;
    dialog.InitialDir = FilesFolder();
    if (!dialog.Execute()) {
        UpdateEntryButtons();
        return;
    }
    const QString path = dialog.FileName;
    if (!ReadSelfbuildFile(path)) return;
    SelfbuildFileName = path;
    ShowFileCaption();
    UpdateEntryButtons();
}

void Selfbuild3DWindow::Speichern1Click(QObject* Sender) {
    (void)Sender;
    SaveEntriesAs();
}

bool Selfbuild3DWindow::SaveEntriesAs() {
    SaveDialog& dialog = LinesMode() ? *SaveDialog1 : *SaveDialog2;
    if (!SaveAs(dialog, QStringLiteral("Save selfbuild file"))) return true;
    const QString path = dialog.FileName;
    if (!WriteSelfbuildFile(path)) return false;
    SelfbuildFileName = path;
    ShowFileCaption();
    SelfbuildFileKnown = 1;
    return true;
}

void Selfbuild3DWindow::Drucken1Click(QObject* Sender) {
    (void)Sender;
    SelfbuildPrintLists = std::make_unique<std::array<QStringList, 2>>(SelfbuildPrintRows(Entries(), LinesMode()));
    PreviewPrintCommand(kPrintEntries);
    SelfbuildPrintLists.reset();
}

}  // namespace kv
