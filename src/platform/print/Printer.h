// The application's printer: one print job at a time, drawn through a canvas
// in device pixels. Print commands without a dialog use it as it is set up.
// When the system has no printer, starting a document shows the print dialog
// (which offers printing to a PDF file); tests send every document to a PDF
// file through the output hook.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/base/Error.h"
#include "platform/gfx/Canvas.h"

class QPrintDialog;
class QPrinter;
class QWidget;

namespace kv {

// A print job could not be started (no printer chosen, output not writable).
class PrinterError : public Error { using Error::Error; };

enum class PrinterOrientation : std::uint8_t { Portrait, Landscape };

class Printer {
public:
    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    QString Title;                        // the job's name
    void BeginDoc();                      // throws PrinterError
    void NewPage();
    void EndDoc();
    void Abort();
    bool Printing() const { return printing_; }
    int PageNumber() const { return pageNumber_; }
    // Draws on the current page; outside a document drawing does nothing.
    kv::Canvas& Canvas() { return canvas_; }
    // The printable page in device pixels.
    int PageWidth() const;
    int PageHeight() const;
    int PixelsPerInch() const;
    PrinterOrientation Orientation() const;
    void SetOrientation(PrinterOrientation orientation);
    // The printer set-up dialog: the printer (or a PDF file) and its page
    // are chosen for the jobs to come; nothing is printed. False when cancelled.
    // F1 in the dialog opens the page of the help context, else the help of
    // the window it stands on (0: none of its own).
    bool SetupDialog(int helpContext = 0);
    // The print dialog of a print command: the printer for the job that
    // follows at once. False when cancelled.
    bool PrintDialog(int helpContext = 0);
    QPrinter& Device() { return *printer_; }

private:
    bool ChooseOutput();

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<class QPainter> painter_;
    kv::Canvas canvas_;
    bool printing_ = false;
    bool outputChosen_ = false;
    int pageNumber_ = 0;
};

// The application's printer, made on first use and released when the
// application ends.
Printer& ThePrinter();

// When set, every document goes to the PDF file whose path it returns
// instead of a printer. Returns the previous hook.
using PrintOutputHook = std::function<QString()>;
PrintOutputHook SetPrintOutputHook(PrintOutputHook hook);

// The dialog in which the user picks the printer (or a PDF file): true when
// confirmed. Returns the previous handler; nullptr restores the Qt dialog.
using PrintDialogHandler = std::function<bool(QPrinter& printer)>;
PrintDialogHandler SetPrintDialogHandler(PrintDialogHandler handler);
// Runs the current print dialog handler on a printer; without one the print
// dialog, over the active window, with the help context for F1.
bool ExecutePrintDialog(QPrinter& printer, int helpContext = 0);
// Runs the current handler on a printer for setting it up; without one the
// printer set-up dialog of MakePrinterSetupDialog over the active window.
bool ExecutePrinterSetupDialog(QPrinter& printer, int helpContext = 0);
// The printer set-up dialog: the print dialog's choice of printer, output
// file and page under the caption "Printer setup", confirmed with "OK"
// instead of "Print", without the page range and copies of a print job.
std::unique_ptr<QPrintDialog> MakePrinterSetupDialog(QPrinter& printer, QWidget* parent = nullptr);

}  // namespace kv
