// The report engine behind PrintReport: which report form prints a request,
// whether it knows the kind, and the preview of the chosen report.
#include "core/forms/FormHelpers.h"
#include "core/forms/PrintReport.h"
#include "reports/ListingReportKinds.h"
#include "reports/ResultsReportKinds.h"
#include "reports/Unit21.h"
#include "reports/Unit7.h"

namespace kv {

namespace {

bool Built(const ReportRequest& request) {
    if (request.Form == ReportForm::Results) return FindResultsReportKind(request.Kind) != nullptr;
    return FindListingReportKind(request.Kind) != nullptr;
}

void Print(const ReportRequest& request) {
    if (request.Form == ReportForm::Listing) {
        CreateReportForm(Form7, request.Kind);
        if (Form7)
            PreviewReport(Form7, request.Report == 3   ? Form7->Rep2
                                 : request.Report == 2 ? Form7->Rep1
                                                       : Form7->Rep);
        return;
    }
    CreateReportForm(Form21, request.Kind);
    if (Form21)
        PreviewReport(Form21, request.Report == 3   ? Form21->Rep_3
                              : request.Report == 2 ? Form21->Rep_2
                                                    : Form21->Rep_1);
}

const ReportEngineRegistration kEngineRegistration{{&Built, &Print}};

}  // namespace

}  // namespace kv
