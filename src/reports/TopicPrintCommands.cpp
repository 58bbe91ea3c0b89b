// The print commands of the topic windows.
#include "reports/TopicPrintCommands.h"

#include "core/forms/FormHelpers.h"
#include "reports/ListingReportKinds.h"
#include "reports/ResultsReportKinds.h"
#include "reports/Unit21.h"
#include "reports/Unit7.h"

namespace kv {

// The two forms are asked in different ways: a results kind is looked up among the registered
// entries, while a listing kind counts as known when it yields a row count.
bool ReportKindBuilt(const PrintCommand& command) {
    if (command.Form == ReportForm::Results) return FindResultsReportKind(command.Kind) != nullptr;
    try {
        return ListingRowCount(command.Kind).has_value();
    } catch (...) {
        return true;   // the kind is known; it needs its window's lists
    }
}

void PreviewPrintCommand(const PrintCommand& command) {
    if (command.Form == ReportForm::Listing) {
        CreateReportForm(Form7, command.Kind);
        if (Form7) PreviewReport(Form7, Form7->Rep);
        return;
    }
    CreateReportForm(Form21, command.Kind);
    // A Report value other than 2 or 3 selects Rep_1, and a form pointer that is null after
    // creation previews nothing.
    if (Form21)
        PreviewReport(Form21, command.Report == 3   ? Form21->Rep_3
                              : command.Report == 2 ? Form21->Rep_2
                                                    : Form21->Rep_1);
}

}  // namespace kv
