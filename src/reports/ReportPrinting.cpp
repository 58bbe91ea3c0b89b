// The report engine behind PrintReport: which report form prints a request,
// whether it knows the kind, and the preview of the chosen report.
#include "core/forms/FormHelpers.h"
#include "core/forms/PrintReport.h"
#include "reports/ListingReportKinds.h"
#include "reports/ResultsReportKinds.h"
#include "reports/ResultsReportForm.h"
#include "reports/ListingReportForm.h"

namespace kv {

namespace {

// Only the table of the requested form is searched, so a kind registered for one form does not
// count as known for the other.
bool Built(const ReportRequest& request) {
    if (request.Form == ReportForm::Results) return FindResultsReportKind(request.Kind) != nullptr;
    return FindListingReportKind(request.Kind) != nullptr;
}

void Print(const ReportRequest& request) {
    if (request.Form == ReportForm::Listing) {
        CreateReportForm(gListingReportForm, request.Kind);
        // CreateReportForm works on the global pointer, which is tested afterwards so that nothing
        // is dereferenced if no form resulted. The request's report number is one ahead of the
        // member's name here: 3 previews Rep2, 2 previews Rep1 and any other value Rep.
        if (gListingReportForm)
            PreviewReport(gListingReportForm, request.Report == 3   ? gListingReportForm->Rep2
                                 : request.Report == 2 ? gListingReportForm->Rep1
                                                       : gListingReportForm->Rep);
        return;
    }
    // On this form number and name agree: 3 is Rep_3, 2 is Rep_2, and every other value falls back
    // to Rep_1.
    CreateReportForm(gResultsReportForm, request.Kind);
    if (gResultsReportForm)
        PreviewReport(gResultsReportForm, request.Report == 3   ? gResultsReportForm->Rep_3
                              : request.Report == 2 ? gResultsReportForm->Rep_2
                                                    : gResultsReportForm->Rep_1);
}

// Constructing this object during static initialisation is what hands over the two functions. They
// and the object are local to this source file, so the registration is the way to them from
// outside.
const ReportEngineRegistration kEngineRegistration{{&Built, &Print}};

}  // namespace

}  // namespace kv
