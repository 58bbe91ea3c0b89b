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
#include "texteditor/Unit1.h"
#include "texteditor/Unit2.h"

namespace kv::texteditor {

// Opening "&Edit" decides which edit commands apply, for the pop-up menu too.
void TForm2::Bearbeiten1Click(QObject*) {
    const QMimeData* clipboard = QApplication::clipboard()->mimeData();
    const bool canPaste = clipboard != nullptr && clipboard->hasText();
    Einfuegen1->SetEnabled(canPaste);
    Einfuegen2->SetEnabled(canPaste);
    const bool selected = RichEdit1->SelLength() > 0;
    for (MenuItem* item : {Ausschneiden1, Kopieren1, Loeschen1, Ausschneiden2, Kopieren2}) item->SetEnabled(selected);
}

void TForm2::AusschneidenClick(QObject*) { RichEdit1->CutToClipboard(); }

void TForm2::KopierenClick(QObject*) { RichEdit1->CopyToClipboard(); }

void TForm2::EinfuegenClick(QObject*) { RichEdit1->PasteFromClipboard(); }

void TForm2::Loeschen1Click(QObject*) { RichEdit1->ClearSelection(); }

void TForm2::Allesauswaehlen1Click(QObject*) { RichEdit1->SelectAll(); }

void TForm2::AusrichtenClick(QObject* Sender) {
    for (MenuItem* item : {Links1, Rechts1, Zentriert1}) item->SetChecked(item == Sender);
    const Qt::Alignment alignment = Sender == Rechts1      ? Qt::AlignRight
                                    : Sender == Zentriert1 ? Qt::AlignHCenter
                                                           : Qt::AlignLeft;
    RichEdit1->SetParagraphAlignment(alignment);
}

// Wrapped lines need only a vertical scroll bar. A text whose wrapped lines
// would be too tall to show keeps its lines unwrapped, and the error box says why.
void TForm2::Zeilenumbruch1Click(QObject*) {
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
void TForm2::Font1Click(QObject*) {
    FontDialog1->Font = RichEdit1->Font();
    FontDialog1->FontColor = clWindowText;
    if (FontDialog1->Execute()) RichEdit1->SetSelAttributes(FontDialog1->Font, FontDialog1->FontColor);
}

// The job carries the document's path, "ohne Namen" for a document without a file.
void TForm2::Drucken1Click(QObject*) {
    if (!PrintDialog1->Execute()) return;
    try {
        RichEdit1->Print(ThePrinter(), DocumentPath);
    } catch (const Error& error) {
        ShowError(error);
    }
}

void TForm2::Druckereinrichten1Click(QObject*) { PrinterSetupDialog1->Execute(); }

void TForm2::Neben1Click(QObject*) { Form1->TileDocuments(); }

void TForm2::HinterClick(QObject*) { Form1->CascadeDocuments(); }

void TForm2::Hilfe1Click(QObject*) { HelpSystem::ShowContext(13100); }

}  // namespace kv::texteditor
