// Document window of the text editor: editing, formats, windows, printing and help.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "platform/base/Error.h"
#include "platform/print/Printer.h"
#include "platform/richtext/RichEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/HelpSystem.h"
#include "platform/ui/Menus.h"
#include "texteditor/TextEditorWindow.h"
#include "texteditor/TextDocumentWindow.h"

namespace kv::texteditor {

// Opening "&Edit" decides which edit commands apply, for the pop-up menu too.
void TextDocumentWindow::Bearbeiten1Click(QObject*) {
    const QMimeData* clipboard = QApplication::clipboard()->mimeData();
    const bool canPaste = clipboard != nullptr && clipboard->hasText();
    Einfuegen1->SetEnabled(canPaste);
    Einfuegen2->SetEnabled(canPaste);
    const bool selected = RichEdit1->SelLength() > 0;
    for (MenuItem* item : {Ausschneiden1, Kopieren1, Loeschen1, Ausschneiden2, Kopieren2}) item->SetEnabled(selected);
}

void TextDocumentWindow::AusschneidenClick(QObject*) { RichEdit1->CutToClipboard(); }

void TextDocumentWindow::KopierenClick(QObject*) { RichEdit1->CopyToClipboard(); }

void TextDocumentWindow::EinfuegenClick(QObject*) { RichEdit1->PasteFromClipboard(); }

void TextDocumentWindow::Loeschen1Click(QObject*) { RichEdit1->ClearSelection(); }

void TextDocumentWindow::Allesauswaehlen1Click(QObject*) { RichEdit1->SelectAll(); }

void TextDocumentWindow::AusrichtenClick(QObject* Sender) {
    for (MenuItem* item : {Links1, Rechts1, Zentriert1}) item->SetChecked(item == Sender);
    const Qt::Alignment alignment = Sender == Rechts1      ? Qt::AlignRight
                                    : Sender == Zentriert1 ? Qt::AlignHCenter
                                                           : Qt::AlignLeft;
    RichEdit1->SetParagraphAlignment(alignment);
}

// Wrapped lines need only a vertical scroll bar. A text whose wrapped lines
// would be too tall to show keeps its lines unwrapped, and the error box says why.
void TextDocumentWindow::Zeilenumbruch1Click(QObject*) {
    const bool wrap = !RichEdit1->WordWrap();
    try {
        RichEdit1->SetWordWrap(wrap);
    } catch (const Error& error) {
        ShowError(error);
        return;
    }
    RichEdit1->SetScrollBars(wrap ? RichEdit::ScrollStyle::Vertical : RichEdit::ScrollStyle::Both);
    Zeilenumbruch1->SetChecked(wrap);
}

// The dialog starts with the control's own font.
void TextDocumentWindow::Font1Click(QObject*) {
    FontDialog1->Font = RichEdit1->Font();
    FontDialog1->FontColor = clWindowText;
    if (FontDialog1->Execute()) RichEdit1->SetSelAttributes(FontDialog1->Font, FontDialog1->FontColor);
}

// The job carries the document's path, "Untitled" for a document without a file.
void TextDocumentWindow::Drucken1Click(QObject*) {
    if (!PrintDialog1->Execute()) return;
    try {
        RichEdit1->Print(ThePrinter(), ShownName());
    } catch (const Error& error) {
        ShowError(error);
    }
}

void TextDocumentWindow::Druckereinrichten1Click(QObject*) { PrinterSetupDialog1->Execute(); }

void TextDocumentWindow::Neben1Click(QObject*) { gTextEditorWindow->TileDocuments(); }

void TextDocumentWindow::HinterClick(QObject*) { gTextEditorWindow->CascadeDocuments(); }

void TextDocumentWindow::Hilfe1Click(QObject*) { HelpSystem::ShowContext(13100); }

}  // namespace kv::texteditor
