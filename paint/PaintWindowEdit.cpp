// Paint program main window: the menu bar, and the Edit and Extras commands
// on the floating selection, the clipboard, undo and clearing.
#include "paint/PaintSelection.h"
#include "paint/PaintTools.h"
#include "paint/PaintWindow.h"
#include "paint/PaintOpenDialog.h"
#include "platform/ui/Controls.h"

namespace kv::paint {

namespace {

MenuItem* Item(QObject* parent, const char* name, const QString& caption, const QKeySequence& shortcut = {}) {
    auto* item = Make<MenuItem>(parent, name, QRect(), caption);
    if (!shortcut.isEmpty()) item->SetShortCut(shortcut);
    return item;
}

void Separator(QObject* parent, const char* name) { Make<MenuItem>(parent, name, QRect(), QStringLiteral("-")); }

}  // namespace

// Each parent has to exist before its entries, since the pointer just returned by Item is passed
// on as their parent: MainMenu1, then Datei1, then Neu1. The click handlers are attached at the
// end, when all the item fields are set. A new command needs both its Item line and its OnClick
// line.
void THauptformular::BuildMenu() {
    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Datei1 = Item(MainMenu1, "Datei1", QStringLiteral("&File"));
    Neu1 = Item(Datei1, "Neu1", QStringLiteral("&New"));
    Laden1 = Item(Datei1, "Laden1", QStringLiteral("&Open"));
    Separator(Datei1, "N1");
    Sichern1 = Item(Datei1, "Sichern1", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    Sichernals1 = Item(Datei1, "Sichernals1", QStringLiteral("Save as ..."));
    Separator(Datei1, "N2");
    Beenden1 = Item(Datei1, "Beenden1", QStringLiteral("&Exit"));

    Bearbeiten1 = Item(MainMenu1, "Bearbeiten1", QStringLiteral("&Edit"));
    // Despite its caption this entry is the undo command: it runs Rueckgaengig1Click, which goes
    // back to UndoPicture.
    Rueckgaengig1 = Item(Bearbeiten1, "Rueckgaengig1", QStringLiteral("&Cancel"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    Separator(Bearbeiten1, "N3");
    Ausschneiden1 = Item(Bearbeiten1, "Ausschneiden1", QStringLiteral("C&ut"), QKeySequence(Qt::CTRL | Qt::Key_X));
    Kopieren1 = Item(Bearbeiten1, "Kopieren1", QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    Einfuegen1 = Item(Bearbeiten1, "Einfuegen1", QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    Loeschen1 = Item(Bearbeiten1, "Loeschen1", QStringLiteral("&Delete"), QKeySequence(Qt::Key_Delete));
    Separator(Bearbeiten1, "N4");
    Kopierennach1 = Item(Bearbeiten1, "Kopierennach1", QStringLiteral("Copy &to"));
    Einfuegenaus1 = Item(Bearbeiten1, "Einfuegenaus1", QStringLiteral("&Insert from"));
    Separator(Bearbeiten1, "N5");
    Allesmarkieren1 = Item(Bearbeiten1, "Allesmarkieren1", QStringLiteral("&Mark all"));

    Extras1 = Item(MainMenu1, "Extras1", QStringLiteral("&Extras"));
    Invertieren1 = Item(Extras1, "Invertieren1", QStringLiteral("&Invert"));
    Separator(Extras1, "N6");
    HorizontalSpiegeln1 = Item(Extras1, "HorizontalSpiegeln1", QStringLiteral("Horizontal reflection"));
    VertikalSpiegeln1 = Item(Extras1, "VertikalSpiegeln1", QStringLiteral("Vertical reflection"));
    Separator(Extras1, "N7");
    Vergroessern1 = Item(Extras1, "Vergroessern1", QStringLiteral("&Zoom in 10%"));
    // KeypadModifier ties the shortcut to the slash of the numeric keypad, not the one on the main
    // keyboard.
    Verkleinern1 = Item(Extras1, "Verkleinern1", QStringLiteral("Z&oom out 10%"),
                        QKeySequence(Qt::KeypadModifier | Qt::Key_Slash));

    Hilfe1 = Item(MainMenu1, "Hilfe1", QStringLiteral("&Help"));

    Neu1->OnClick = [this](QObject* s) { Neu1Click(s); };
    Laden1->OnClick = [this](QObject* s) { Laden1Click(s); };
    Sichern1->OnClick = [this](QObject* s) { Sichern1Click(s); };
    Sichernals1->OnClick = [this](QObject* s) { Sichernals1Click(s); };
    Beenden1->OnClick = [this](QObject* s) { Beenden1Click(s); };
    Bearbeiten1->OnClick = [this](QObject* s) { Bearbeiten1Click(s); };
    Rueckgaengig1->OnClick = [this](QObject* s) { Rueckgaengig1Click(s); };
    Ausschneiden1->OnClick = [this](QObject* s) { Ausschneiden1Click(s); };
    Kopieren1->OnClick = [this](QObject* s) { Kopieren1Click(s); };
    Einfuegen1->OnClick = [this](QObject* s) { Einfuegen1Click(s); };
    Loeschen1->OnClick = [this](QObject* s) { Loeschen1Click(s); };
    Kopierennach1->OnClick = [this](QObject* s) { Kopierennach1Click(s); };
    Einfuegenaus1->OnClick = [this](QObject* s) { Einfuegenaus1Click(s); };
    Allesmarkieren1->OnClick = [this](QObject* s) { Allesmarkieren1Click(s); };
    Invertieren1->OnClick = [this](QObject* s) { Invertieren1Click(s); };
    HorizontalSpiegeln1->OnClick = [this](QObject* s) { HorizontalSpiegeln1Click(s); };
    VertikalSpiegeln1->OnClick = [this](QObject* s) { VertikalSpiegeln1Click(s); };
    Vergroessern1->OnClick = [this](QObject* s) { Vergroessern1Click(s); };
    Hilfe1->OnClick = [this](QObject* s) { Hilfe1Click(s); };
    Verkleinern1->OnClick = [this](QObject* s) { Verkleinern1Click(s); };
}

// Runs when the Edit menu itself is clicked and brings its entries in line with the clipboard and
// the selection. Delete and Mark all are left alone because they also work without a selection.
void THauptformular::Bearbeiten1Click(QObject*) {
    Einfuegen1->SetEnabled(!ClipboardPicture().isNull());
    Kopierennach1->SetEnabled(SelectionActive);
    Kopieren1->SetEnabled(SelectionActive);
    Ausschneiden1->SetEnabled(SelectionActive);
}

// The floating selection is dropped, not committed, and that happens even when there is no picture
// to restore. UndoPicture is not replaced here, so there is one step back: a second call in a row
// assigns the same picture again, and nothing here keeps the undone state for a redo.
void THauptformular::Rueckgaengig1Click(QObject*) {
    DropSelection();
    if (!Picture || !UndoPicture) return;
    Picture->Assign(*UndoPicture);
    blattPaint(this);
}

// The selection is cut at the current scroll position, and the repaint then shows what is left of
// the picture. Without a selection the command does nothing.
void THauptformular::Ausschneiden1Click(QObject*) {
    if (!SelectionActive) return;
    CutSelection(HPos(), VPos());
    blattPaint(this);
}

void THauptformular::Kopieren1Click(QObject*) { CopySelection(); }

// The order matters: blattPaint places a selection that is still floating into the picture, so it
// has to run before FloatPicture brings in the new one. After that only ShowSelectionAt is used,
// as another blattPaint would commit the pasted picture at once. With no picture on the clipboard
// the earlier selection has still been committed.
void THauptformular::Einfuegen1Click(QObject*) {
    blattPaint(this);
    const QImage pasted = ClipboardPicture();
    if (pasted.isNull()) return;
    FloatPicture(pasted);
    ShowSelectionAt(0, 0);
    PictureModified = true;
}

// Clears the whole picture, not just the selection. AskNo returns true when the answer is No, so
// that answer leaves here before anything is touched. FormResize comes before the repaint because
// the layout depends on the picture.
void THauptformular::Loeschen1Click(QObject*) {
    if (AskNo(QStringLiteral("Are you sure you want to delete this image ?"))) return;
    if (SelectionActive) CommitSelection(HPos(), VPos());
    ClearPicture();
    FormResize();
    blattPaint(this);
    PictureModified = false;
}

// Writes only the selection to a file. PictureFileName and PictureModified stay as they are, so a
// later Save still goes to the picture's own file. The result of WritePictureFile can be ignored,
// since it has already shown the reason for a failure.
void THauptformular::Kopierennach1Click(QObject*) {
    if (!SelectionActive || !SelectionPicture) return;
    if (!SaveDialog1->Execute()) return;
    WritePictureFile(*SelectionPicture, SaveDialog1->FileName);
}

// Pastes from a file instead of the clipboard. An earlier selection is committed before the dialog
// opens, so it stays placed even if the user cancels. The dialog hands over its choice in
// ChosenPath, and a failed read has already been reported by ReadPictureFile.
void THauptformular::Einfuegenaus1Click(QObject*) {
    if (SelectionActive) CommitSelection(HPos(), VPos());
    CreateFormIfNeeded(LadenDialog);
    if (LadenDialog->ShowModal() != mrOk) return;
    std::unique_ptr<Bitmap> loaded = ReadPictureFile(ChosenPath);
    if (!loaded) return;
    FloatPicture(loaded->Image());
    ShowSelectionAt(0, 0);
    PictureModified = true;
}

// A selection that is still floating is committed first, so its pixels belong to the picture when
// MarkAll runs.
void THauptformular::Allesmarkieren1Click(QObject*) {
    if (!Picture) return;
    if (SelectionActive) CommitSelection(HPos(), VPos());
    MarkAll(HPos(), VPos());
    ShowSelection();
}

// Works on the floating selection only; to invert the whole picture the user has to mark all of it
// first.
void THauptformular::Invertieren1Click(QObject*) {
    if (!SelectionActive) return;
    InvertSelection();
    ShowSelection();
}

void THauptformular::HorizontalSpiegeln1Click(QObject*) {
    if (!SelectionActive) return;
    // true asks for the horizontal reflection; VertikalSpiegeln1Click passes false for the other
    // one.
    MirrorSelection(true);
    ShowSelection();
}

void THauptformular::VertikalSpiegeln1Click(QObject*) {
    if (!SelectionActive) return;
    MirrorSelection(false);
    ShowSelection();
}

// The steps up and down are not exact opposites: a width of 100 becomes about 110 with 1.1, and
// then about 99 with the 0.9 of Verkleinern1Click.
void THauptformular::Vergroessern1Click(QObject*) {
    if (!SelectionActive) return;
    ScaleSelection(1.1);
    ShowSelection();
}

// The picture is shown again before scaling because the smaller selection no longer covers its old
// edge. PaintPictureOnView is used since blattPaint would place the selection into the picture and
// end its floating.
void THauptformular::Verkleinern1Click(QObject*) {
    if (!SelectionActive) return;
    PaintPictureOnView();   // the area the selection covered shows the picture again
    ScaleSelection(0.9);
    ShowSelection();
}

}  // namespace kv::paint
