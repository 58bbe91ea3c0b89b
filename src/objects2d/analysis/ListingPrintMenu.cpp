/*
 * Builds a print menu under a window's menu bar and returns its items, with click handlers that
 * print the report or act on the window itself.
 */
#include "objects2d/analysis/ListingPrintMenu.h"

#include "core/forms/WindowCapture.h"
#include "platform/ui/Controls.h"

namespace kv {

ListingPrintMenu AddListingPrintMenu(Form& form, MainMenu* menu, const ReportRequest& report) {
    ListingPrintMenu m;
    m.Print = Make<MenuItem>(menu, "Drucken1", {}, QStringLiteral("&Print"));
    m.Preview = Make<MenuItem>(m.Print, "Ausdrucken1", {}, QStringLiteral("Print preview"));
    m.Separator = Make<MenuItem>(m.Print, "N1", {}, QStringLiteral("-"));
    m.Copy = Make<MenuItem>(m.Print, "InZwischenablagekopieren1", {}, QStringLiteral("Copy to clipboard"));
    m.PrintWindow = Make<MenuItem>(m.Print, "Fensterausdrucken1", {}, QStringLiteral("Print window"));
    // The report is captured by value, so later changes to the caller's request do not reach the
    // preview.
    m.Preview->OnClick = [report](QObject*) { PrintReport(report); };
    // The form is captured by reference and must outlive these handlers.
    m.Copy->OnClick = [&form](QObject*) { CopyWindowToClipboard(form); };
    m.PrintWindow->OnClick = [&form](QObject*) { PrintWindow(form); };
    return m;
}

}  // namespace kv
