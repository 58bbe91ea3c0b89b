// Document window of the text editor: one rich-text document with its file,
// its menus for files, editing, formats, windows and help, and its pop-up menu.
#pragma once
#include <QString>

#include "platform/ui/Form.h"

namespace kv {

class Error;
class FontDialog;
class MainMenu;
class MenuItem;
class PopupMenu;
class PrintDialog;
class PrinterSetupDialog;
class RichEdit;
class SaveDialog;

namespace texteditor {

// The name a document without a file carries in place of its path.
inline constexpr char16_t kNoDocumentName[] = u"ohne Namen";
// What the user reads for such a document: its caption, the name the save
// dialog proposes, the question on closing and the title of its print job.
inline constexpr char16_t kUntitledName[] = u"Untitled";

class TextDocumentWindow : public Form {
public:
    explicit TextDocumentWindow(QWidget* parent = nullptr);

    RichEdit* RichEdit1;
    MainMenu* MainMenu1;
    MenuItem *Datei1, *Neu1, *Oeffnen1, *Schliessen1, *N1, *Speichern1, *Speichernals1, *N2, *Drucken1,
        *Druckereinrichten1, *N3, *Beenden1;
    MenuItem *Bearbeiten1, *Ausschneiden1, *Kopieren1, *Einfuegen1, *Loeschen1, *N4, *Allesauswaehlen1;
    MenuItem *Zeichen1, *Links1, *Rechts1, *Zentriert1, *N5, *Zeilenumbruch1, *N6, *Font1;
    MenuItem *Fenster1, *Neben1, *Hinter1;
    MenuItem* Hilfe1;
    PopupMenu* PopupMenu1;
    MenuItem *Ausschneiden2, *Kopieren2, *Einfuegen2;
    SaveDialog* SaveDialog1;
    FontDialog* FontDialog1;
    PrintDialog* PrintDialog1;
    PrinterSetupDialog* PrinterSetupDialog1;

    // The full path of the document's file, or "ohne Namen" while it has none (an
    // internal marker the user never reads).
    QString DocumentPath;

    void LoadDocument(const QString& path);
    // The document's path, or "Untitled" while it has no file.
    QString ShownName() const;

    void Speichern1Click(QObject* Sender);
    void Speichernals1Click(QObject* Sender);
    void Schliessen1Click(QObject* Sender);
    void Drucken1Click(QObject* Sender);
    void Druckereinrichten1Click(QObject* Sender);
    void Bearbeiten1Click(QObject* Sender);
    void AusschneidenClick(QObject* Sender);
    void KopierenClick(QObject* Sender);
    void EinfuegenClick(QObject* Sender);
    void Loeschen1Click(QObject* Sender);
    void Allesauswaehlen1Click(QObject* Sender);
    void AusrichtenClick(QObject* Sender);
    void Zeilenumbruch1Click(QObject* Sender);
    void Font1Click(QObject* Sender);
    void Neben1Click(QObject* Sender);
    void HinterClick(QObject* Sender);
    void Hilfe1Click(QObject* Sender);

protected:
    void FormCreate() override;
    bool FormCloseQuery() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    friend class TextEditorWindow;   // the frame asks its documents before it closes and hands on their keys
    void BuildMenus();
};

// Reports an error in the error box; the operation that failed is dropped.
void ShowError(const Error& error);

}  // namespace texteditor
}  // namespace kv
