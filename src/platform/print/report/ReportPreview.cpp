// The modal preview of a report, and the hook that replaces it in tests.
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QPrinter>
#include <exception>

#include "platform/print/report/Report.h"
#include "platform/ui/HelpSystem.h"

namespace kv {

namespace {
ReportPreviewHook& PreviewHook() {
    static ReportPreviewHook hook;
    return hook;
}
}  // namespace

ReportPreviewHook SetReportPreviewHook(ReportPreviewHook hook) {
    ReportPreviewHook previous = std::move(PreviewHook());
    PreviewHook() = std::move(hook);
    return previous;
}

namespace {
// Shows the preview window, or hands the pages to the hook in tests.
void RunPreview(Report& report) {
    if (PreviewHook()) {
        const ReportDocument document = report.Generate();
        PreviewHook()(report, document);
        return;
    }
    // A report without rows has no page: there is nothing to page through
    // or print, so no empty window opens. A failing generation ends here too.
    if (report.Generate().PageCount() == 0) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(report.PaperSizeMm, QPageSize::Millimeter));
    printer.setPageOrientation(report.Orientation == PrinterOrientation::Landscape ? QPageLayout::Landscape
                                                                                   : QPageLayout::Portrait);
    QPrintPreviewDialog dialog(&printer, DialogParent());
    dialog.setWindowTitle(QStringLiteral("Preview"));
    // The preview takes the screen's work area itself too, so that it fills
    // the screen where no window manager maximises it.
    if (const QScreen* screen = dialog.screen()) dialog.setGeometry(screen->availableGeometry());
    dialog.setWindowState(Qt::WindowMaximized);
    // Every showing and every print generates the report afresh; a failing
    // generation closes the preview.
    std::exception_ptr failure;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* target) {
        if (failure) return;
        try {
            report.Generate().Print(*target);
        } catch (...) {
            failure = std::current_exception();
            QMetaObject::invokeMethod(&dialog, &QDialog::reject, Qt::QueuedConnection);
        }
    });
    dialog.exec();
    if (failure) std::rethrow_exception(failure);
}
}  // namespace

void Report::Preview() {
    std::exception_ptr failure;
    try {
        RunPreview(*this);
    } catch (...) {
        failure = std::current_exception();
    }
    // The preview has closed, whether or not the pages could be made.
    if (AfterPreview) AfterPreview(this);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace kv
