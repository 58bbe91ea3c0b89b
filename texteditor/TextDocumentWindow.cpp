// Document window of the text editor: building the window, files and closing.
#include "texteditor/TextDocumentWindow.h"

#include <QFileInfo>
#include <QMdiSubWindow>

#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/richtext/RichEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Make.h"
#include "platform/ui/Menus.h"
#include "texteditor/TextEditorWindow.h"

namespace kv::texteditor {

void ShowError(const Error& error) {
    ShowErrorMessage(error.Message());
}

TextDocumentWindow::TextDocumentWindow(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("Form2"));
    SetCaption(QString::fromUtf16(kUntitledName));
    SetBounds(0, 0, 446, 370);
    KeyPreview = true;

    RichEdit1 = Make<RichEdit>(this, "RichEdit1", {0, 0, 438, 316});
    RichEdit1->SetAlign(Align::Client);
    RichEdit1->SetFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    RichEdit1->SetWordWrap(false);
    RichEdit1->SetScrollBars(RichEdit::ScrollStyle::None);
    // A window made so narrow that the wrapped lines would be too tall to show
    // loses its wrap: menu and scroll bars follow, and the error box says why.
    RichEdit1->OnWrapDropped = [this](const TextTooTallError& error) {
        RichEdit1->SetScrollBars(RichEdit::ScrollStyle::Both);
        Zeilenumbruch1->SetChecked(false);
        ShowError(error);
    };
    BuildMenus();
    RichEdit1->SetPopupMenu(PopupMenu1);
    SaveDialog1 = Make<SaveDialog>(this, "SaveDialog1");
    FontDialog1 = Make<FontDialog>(this, "FontDialog1");
    PrintDialog1 = Make<PrintDialog>(this, "PrintDialog1");
    PrinterSetupDialog1 = Make<PrinterSetupDialog>(this, "PrinterSetupDialog1");
    // The frame shows this window's menus in its own menu bar.
    SetMenu(nullptr);
    MainMenu1->hide();
}

void TextDocumentWindow::BuildMenus() {
    const auto item = [](QObject* parent, const char* name, const QString& caption) {
        return Make<MenuItem>(parent, name, {}, caption);
    };
    MainMenu1 = Make<MainMenu>(this, "MainMenu1");
    Datei1 = item(MainMenu1, "Datei1", QStringLiteral("&File"));
    Neu1 = item(Datei1, "Neu1", QStringLiteral("&New"));
    Oeffnen1 = item(Datei1, "Oeffnen1", QStringLiteral("&Open"));
    Schliessen1 = item(Datei1, "Schliessen1", QStringLiteral("&Close"));
    N1 = item(Datei1, "N1", QStringLiteral("-"));
    Speichern1 = item(Datei1, "Speichern1", QStringLiteral("&Save"));
    Speichernals1 = item(Datei1, "Speichernals1", QStringLiteral("S&ave as ... "));
    N2 = item(Datei1, "N2", QStringLiteral("-"));
    Drucken1 = item(Datei1, "Drucken1", QStringLiteral("&Print"));
    Druckereinrichten1 = item(Datei1, "Druckereinrichten1", QStringLiteral("P&rinter setup"));
    N3 = item(Datei1, "N3", QStringLiteral("-"));
    Beenden1 = item(Datei1, "Beenden1", QStringLiteral("&Exit"));

    Bearbeiten1 = item(MainMenu1, "Bearbeiten1", QStringLiteral("&Edit"));
    Ausschneiden1 = item(Bearbeiten1, "Ausschneiden1", QStringLiteral("&Cut"));
    Kopieren1 = item(Bearbeiten1, "Kopieren1", QStringLiteral("&Copy"));
    Kopieren1->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_C));
    Einfuegen1 = item(Bearbeiten1, "Einfuegen1", QStringLiteral("&Paste"));
    Einfuegen1->SetShortCut(QKeySequence(Qt::Key_Insert));
    Loeschen1 = item(Bearbeiten1, "Loeschen1", QStringLiteral("&Delete"));
    Loeschen1->SetShortCut(QKeySequence(Qt::Key_Delete));
    N4 = item(Bearbeiten1, "N4", QStringLiteral("-"));
    Allesauswaehlen1 = item(Bearbeiten1, "Allesauswaehlen1", QStringLiteral("&Select all"));

    Zeichen1 = item(MainMenu1, "Zeichen1", QStringLiteral("&Character"));
    Links1 = item(Zeichen1, "Links1", QStringLiteral("&Left"));
    Links1->SetChecked(true);
    Rechts1 = item(Zeichen1, "Rechts1", QStringLiteral("&Right"));
    Zentriert1 = item(Zeichen1, "Zentriert1", QStringLiteral("&Center"));
    N5 = item(Zeichen1, "N5", QStringLiteral("-"));
    Zeilenumbruch1 = item(Zeichen1, "Zeilenumbruch1", QStringLiteral("Word wrap"));
    N6 = item(Zeichen1, "N6", QStringLiteral("-"));
    Font1 = item(Zeichen1, "Font1", QStringLiteral("&Font"));

    Fenster1 = item(MainMenu1, "Fenster1", QStringLiteral("&Window"));
    Neben1 = item(Fenster1, "Neben1", QStringLiteral("&Tile"));
    Hinter1 = item(Fenster1, "Hinter1", QStringLiteral("&Cascade"));
    Hilfe1 = item(MainMenu1, "Hilfe1", QStringLiteral("&Help"));

    PopupMenu1 = Make<PopupMenu>(this, "PopupMenu1");
    Ausschneiden2 = item(PopupMenu1, "Ausschneiden2", QStringLiteral("&Cut"));
    Kopieren2 = item(PopupMenu1, "Kopieren2", QStringLiteral("&Copy"));
    Einfuegen2 = item(PopupMenu1, "Einfuegen2", QStringLiteral("&Paste"));

    Neu1->OnClick = [](QObject* Sender) { gTextEditorWindow->Neu1Click(Sender); };
    Oeffnen1->OnClick = [](QObject* Sender) { gTextEditorWindow->Oeffnen1Click(Sender); };
    Beenden1->OnClick = [](QObject* Sender) { gTextEditorWindow->Beenden1Click(Sender); };
    Schliessen1->OnClick = [this](QObject* Sender) { Schliessen1Click(Sender); };
    Speichern1->OnClick = [this](QObject* Sender) { Speichern1Click(Sender); };
    Speichernals1->OnClick = [this](QObject* Sender) { Speichernals1Click(Sender); };
    Drucken1->OnClick = [this](QObject* Sender) { Drucken1Click(Sender); };
    Druckereinrichten1->OnClick = [this](QObject* Sender) { Druckereinrichten1Click(Sender); };
    Bearbeiten1->OnClick = [this](QObject* Sender) { Bearbeiten1Click(Sender); };
    for (MenuItem* cut : {Ausschneiden1, Ausschneiden2}) cut->OnClick = [this](QObject* Sender) { AusschneidenClick(Sender); };
    for (MenuItem* copy : {Kopieren1, Kopieren2}) copy->OnClick = [this](QObject* Sender) { KopierenClick(Sender); };
    for (MenuItem* paste : {Einfuegen1, Einfuegen2}) paste->OnClick = [this](QObject* Sender) { EinfuegenClick(Sender); };
    Loeschen1->OnClick = [this](QObject* Sender) { Loeschen1Click(Sender); };
    Allesauswaehlen1->OnClick = [this](QObject* Sender) { Allesauswaehlen1Click(Sender); };
    for (MenuItem* align : {Links1, Rechts1, Zentriert1}) align->OnClick = [this](QObject* Sender) { AusrichtenClick(Sender); };
    Zeilenumbruch1->OnClick = [this](QObject* Sender) { Zeilenumbruch1Click(Sender); };
    Font1->OnClick = [this](QObject* Sender) { Font1Click(Sender); };
    Neben1->OnClick = [this](QObject* Sender) { Neben1Click(Sender); };
    Hinter1->OnClick = [this](QObject* Sender) { HinterClick(Sender); };
    Hilfe1->OnClick = [this](QObject* Sender) { Hilfe1Click(Sender); };
}

void TextDocumentWindow::FormCreate() {
    DocumentPath = QString::fromUtf16(kNoDocumentName);
    SaveDialog1->Filter = QString::fromUtf16(kDocumentFilter);
    SaveDialog1->DefaultExt = QString::fromUtf16(kDocumentExtension);
}

void TextDocumentWindow::LoadDocument(const QString& path) {
    DocumentPath = path;
    SetCaption(QFileInfo(path).fileName());
    try {
        RichEdit1->LoadFromFile(path);
    } catch (const Error& error) {
        // A file that exists but could not be shown (too tall to lay out,
        // unreadable) is not replaced by the window's empty text: Save asks
        // for a name as in a new window.
        if (QFileInfo::exists(path)) {
            DocumentPath = QString::fromUtf16(kNoDocumentName);
            SetCaption(QString::fromUtf16(kUntitledName));
        }
        ShowError(error);
        return;
    }
    RichEdit1->SetModified(false);   // the load left the caret at the start
}

QString TextDocumentWindow::ShownName() const {
    return DocumentPath == QString::fromUtf16(kNoDocumentName) ? QString::fromUtf16(kUntitledName) : DocumentPath;
}

void TextDocumentWindow::Speichern1Click(QObject* Sender) {
    if (DocumentPath == QString::fromUtf16(kNoDocumentName)) {
        Speichernals1Click(Sender);
        return;
    }
    try {
        RichEdit1->SaveToFile(DocumentPath);
    } catch (const Error& error) {
        ShowError(error);
        return;
    }
    RichEdit1->SetModified(false);
}

// The save dialog replaces an existing file without asking.
void TextDocumentWindow::Speichernals1Click(QObject* Sender) {
    SaveDialog1->FileName = ShownName();
    if (!SaveDialog1->Execute()) return;
    DocumentPath = SaveDialog1->FileName;
    SetCaption(QFileInfo(DocumentPath).fileName());
    Speichern1Click(Sender);
}

// Closing goes through the window frame, so that frame and document go together.
void TextDocumentWindow::Schliessen1Click(QObject*) {
    if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget())) window->close();
    else Close();
}

// A changed document asks whether to keep the changes. Yes keeps the window
// open when the text could not be saved, also when the save dialog was
// cancelled, so that no changes are lost without the user choosing No.
bool TextDocumentWindow::FormCloseQuery() {
    if (!RichEdit1->Modified()) return true;
    MessageBoxRequest request;
    request.Text = QStringLiteral("Save changes to %1?").arg(ShownName());
    request.Type = MsgDlgType::Confirmation;
    request.Buttons = mbYes | mbNo | mbCancel;
    switch (ShowMessageBox(request)) {
    case mrYes:
        Speichern1Click(this);
        return !RichEdit1->Modified();
    case mrNo: return true;
    default: return false;
    }
}

void TextDocumentWindow::FormClose(CloseAction& action) { action = CloseAction::Free; }

void TextDocumentWindow::FormKeyDown(std::uint16_t& key, ShiftState) {
    if (key == VK_ESCAPE) Schliessen1Click(this);
}

}  // namespace kv::texteditor
