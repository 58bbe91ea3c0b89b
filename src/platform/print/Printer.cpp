/*
 * Runs print jobs for the one shared printer object and shows the print and setup dialogs.
 * BeginDoc settles where the output goes, opens a painter on the printer and lends it to the
 * canvas; NewPage moves on, and EndDoc or Abort takes the painter away again. One flag tells
 * whether a document is open, another whether the user has already chosen an output. Installed
 * hooks can replace the dialogs or send documents to a PDF file.
 */
#include "platform/print/Printer.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include "platform/ui/Form.h"
#include "platform/ui/HelpSystem.h"

namespace kv {

namespace {
inline constinit std::unique_ptr<Printer> gPrinter{};

// A static inside the function is built at first use, so a hook can be installed at any time, even
// during program start.
PrintOutputHook& OutputHook() {
    static PrintOutputHook hook;
    return hook;
}

PrintDialogHandler& DialogHandler() {
    static PrintDialogHandler handler;
    return handler;
}

void ReleasePrinter() { gPrinter.reset(); }

bool SystemHasPrinter() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }
}  // namespace

// Hands back the hook that was in place, so that a caller can put it back afterwards. An empty
// hook switches the redirection off.
PrintOutputHook SetPrintOutputHook(PrintOutputHook hook) {
    PrintOutputHook previous = std::move(OutputHook());
    OutputHook() = std::move(hook);
    return previous;
}

PrintDialogHandler SetPrintDialogHandler(PrintDialogHandler handler) {
    PrintDialogHandler previous = std::move(DialogHandler());
    DialogHandler() = std::move(handler);
    return previous;
}

// An installed handler takes the place of the dialog and answers for the user; the help context is
// not passed on to it.
bool ExecutePrintDialog(QPrinter& printer, int helpContext) {
    if (DialogHandler()) return DialogHandler()(printer);
    // Over the window that asked, whose help F1 opens there.
    QPrintDialog dialog(&printer, DialogParent());
    SetDialogHelpContext(dialog, helpContext);
    KeepWithOwnerOf(dialog, dialog.parentWidget());
    return dialog.exec() == QDialog::Accepted;
}

// The dialog works directly on the given printer, which must outlive it. The caller owns the
// dialog, even when it has a parent.
std::unique_ptr<QPrintDialog> MakePrinterSetupDialog(QPrinter& printer, QWidget* parent) {
    auto dialog = std::make_unique<QPrintDialog>(&printer, parent);
    dialog->setWindowTitle(QStringLiteral("Printer setup"));
    // Replaces the whole set of options, so those not named here, such as the page range, are
    // turned off.
    dialog->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (auto* buttons = dialog->findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
    }
    // The print range and copies behind "Options >>" belong to a print job.
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        // The ampersand that marks the shortcut key may stand anywhere in the caption, so it is
        // removed from a copy before comparing.
        if (QString(button->text()).remove(u'&').startsWith(QStringLiteral("Options"))) button->hide();
    }
    return dialog;
}

bool ExecutePrinterSetupDialog(QPrinter& printer, int helpContext) {
    if (DialogHandler()) return DialogHandler()(printer);
    const std::unique_ptr<QPrintDialog> dialog = MakePrinterSetupDialog(printer, DialogParent());
    SetDialogHelpContext(*dialog, helpContext);
    KeepWithOwnerOf(*dialog, dialog->parentWidget());
    return dialog->exec() == QDialog::Accepted;
}

// Created on first use, when the application object must already exist. The post routine destroys
// it while the application shuts down, since a QPrinter should not outlive the application.
Printer& ThePrinter() {
    if (!gPrinter) {
        gPrinter = std::make_unique<Printer>();
        qAddPostRoutine(ReleasePrinter);
    }
    return *gPrinter;
}

Printer::Printer() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    if (!SystemHasPrinter()) printer_->setPageSize(QPageSize(QPageSize::A4));
}

Printer::~Printer() {
    // A document still open is abandoned, not finished.
    if (printing_) Abort();
}

int Printer::PageWidth() const { return printer_->width(); }
int Printer::PageHeight() const { return printer_->height(); }
int Printer::PixelsPerInch() const { return printer_->resolution(); }

PrinterOrientation Printer::Orientation() const {
    return printer_->pageLayout().orientation() == QPageLayout::Landscape ? PrinterOrientation::Landscape
                                                                          : PrinterOrientation::Portrait;
}

void Printer::SetOrientation(PrinterOrientation orientation) {
    printer_->setPageOrientation(orientation == PrinterOrientation::Landscape ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait);
}

bool Printer::SetupDialog(int helpContext) {
    // A cancelled set-up keeps the choice made before.
    if (!ExecutePrinterSetupDialog(*printer_, helpContext)) return false;
    outputChosen_ = true;
    return true;
}

// Unlike SetupDialog, cancelling here also drops an earlier choice, so the next document decides
// its output afresh.
bool Printer::PrintDialog(int helpContext) {
    outputChosen_ = ExecutePrintDialog(*printer_, helpContext);
    return outputChosen_;
}

// Decides where the document goes: the hook's PDF file, the system printer,
// or (with no printer installed) what the user picks in the print dialog,
// asked once per document.
bool Printer::ChooseOutput() {
    // The hook comes before any choice of the user and is called for each document, so each can
    // get its own file name.
    if (OutputHook()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(OutputHook()());
        return true;
    }
    if (outputChosen_) return true;
    if (SystemHasPrinter()) {
        // Sets the format back, as an earlier document may have left the printer on PDF.
        printer_->setOutputFormat(QPrinter::NativeFormat);
        return true;
    }
    outputChosen_ = ExecutePrintDialog(*printer_);
    return outputChosen_;
}

void Printer::BeginDoc() {
    if (printing_) throw PrinterError(QStringLiteral("Printing in progress"));
    // The output must be settled before the painter begins, because its format and file name
    // cannot be changed while printing.
    if (!ChooseOutput()) throw PrinterError(QStringLiteral("There is no default printer currently selected"));
    printer_->setDocName(Title);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        // Forgets the choice that failed, so the next attempt does not reuse it. As printing_ is
        // still false, BeginDoc can be called again.
        outputChosen_ = false;
        throw PrinterError(QStringLiteral("Printer is not ready"));
    }
    printing_ = true;
    pageNumber_ = 1;
    canvas_.SetPainter(painter_.get());
    // Read only now, because the resolution can depend on the output just chosen.
    canvas_.Font.PixelsPerInch = printer_->resolution();
    canvas_.MoveTo(0, 0);
}

// Outside a document this does nothing, as do EndDoc and Abort.
void Printer::NewPage() {
    if (!printing_) return;
    printer_->newPage();
    ++pageNumber_;
    canvas_.MoveTo(0, 0);
}

void Printer::EndDoc() {
    if (!printing_) return;
    // Ending the painter completes the job, so the printer receives the last page here.
    painter_->end();
    painter_.reset();
    canvas_.ClearTarget();
    printing_ = false;
    pageNumber_ = 0;
    // A file chosen in the dialog is not written over by the next document.
    if (printer_->outputFormat() == QPrinter::PdfFormat) outputChosen_ = false;
}

void Printer::Abort() {
    if (!printing_) return;
    // Must come before EndDoc, whose closing of the painter would otherwise finish the job
    // normally. EndDoc then does the same clearing up as after a completed document.
    printer_->abort();
    EndDoc();
}

}  // namespace kv
