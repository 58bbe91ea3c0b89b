// Paint program main window: new picture, open, save and save as, the
// colour and pen style windows, and help.
#include <QGuiApplication>

#include "paint/PaintFiles.h"
#include "paint/PaintWindow.h"
#include "paint/PaintOpenDialog.h"
#include "paint/PaintColorWindow.h"
#include "paint/PaintLineStyleDialog.h"
#include "paint/PaintNewPictureDialog.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

namespace kv::paint {

namespace {

// The hourglass while a file is read; the normal cursor returns on every way out.
class WaitCursor {
public:
    // Qt keeps override cursors on a stack, so each set needs exactly one restore; the destructor
    // supplies it.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time and take away an override set by someone else.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

// The loader gives its reason in problem, and the message is shown here, so callers only test for
// nullptr and stay silent.
std::unique_ptr<Bitmap> THauptformular::ReadPictureFile(const QString& path) {
    QString problem;
    std::unique_ptr<Bitmap> picture = LoadBmpPicture(path, problem);
    if (!picture) ShowErrorMessage(QStringLiteral("The picture \"%1\" cannot be opened.\n%2").arg(path, problem));
    return picture;
}

bool THauptformular::WritePictureFile(const Bitmap& picture, const QString& path) {
    QString problem;
    if (SaveBmpPicture(picture, path, problem)) return true;
    ShowErrorMessage(problem);
    return false;
}

// The question appears only when PictureModified is set, because && stops before AskYes otherwise.
// Yes runs the normal Save, which asks for a name if the picture has none.
void THauptformular::AskToSaveChanges(const QString& caption) {
    if (PictureModified && AskYes(QStringLiteral("Do you want to save changes ?"), caption)) Sichern1Click(this);
}

void THauptformular::Neu1Click(QObject*) {
    // Puts a floating selection into the picture first, so that the save offered next includes it.
    CommitByRepaint();
    AskToSaveChanges(QStringLiteral("Question"));
    CreateFormIfNeeded(DateiNeu);
    DateiNeu->ShowModal();
    PictureModified = false;
    // With an empty name the next Save turns into Save as and cannot overwrite the previous file.
    PictureFileName.clear();
    FormResize();
    blattPaint(this);
}

void THauptformular::Laden1Click(QObject*) {
    CommitByRepaint();
    AskToSaveChanges(QStringLiteral("Question"));
    CreateFormIfNeeded(LadenDialog);
    if (LadenDialog->ShowModal() != mrOk) return;
    // Declared outside the block so the picture outlives the hourglass, and kept apart from
    // Picture until the read has succeeded.
    std::unique_ptr<Bitmap> loaded;
    {
        WaitCursor wait;
        loaded = ReadPictureFile(ChosenPath);
    }
    if (!loaded) return;   // the picture stays as it was
    Picture = std::move(loaded);
    // The undo picture starts out equal to the loaded one, so an undo right after opening does not
    // bring back the previous picture.
    UndoPicture = std::make_unique<Bitmap>();
    UndoPicture->Assign(*Picture);
    PictureModified = false;
    PictureFileName = ChosenPath;
    FormResize();
    blattPaint(this);
}

// PictureModified is cleared only after a successful write, so a failed save is still offered
// again later.
void THauptformular::Sichern1Click(QObject* Sender) {
    if (PictureFileName.isEmpty()) {
        Sichernals1Click(Sender);
        return;
    }
    if (WritePictureFile(*Picture, PictureFileName)) PictureModified = false;
}

void THauptformular::Sichernals1Click(QObject*) {
    if (!SaveDialog1->Execute()) return;
    PictureFileName = SaveDialog1->FileName;
    if (WritePictureFile(*Picture, PictureFileName)) PictureModified = false;
}

// Any mouse button opens the window. Show, unlike the ShowModal used for the file dialogs, does
// not wait, so drawing can go on while the window is open.
void THauptformular::FarbeMouseUp(QObject*, MouseButton, ShiftState, int, int) {
    CreateFormIfNeeded(Farbeinstellung);
    Farbeinstellung->Show();
}

void THauptformular::SpeedButton5Click(QObject*) {
    CreateFormIfNeeded(Linientype);
    Linientype->Show();
}

}  // namespace kv::paint
