// The one entry through which a window prints a report: it names the report
// form, the kind and which of the form's reports to preview, and the report
// engine does the rest. The engine registers itself at start-up
// (ReportEngineRegistration); the windows that print never see the report
// forms.
#pragma once
#include <cstdint>

#include "core/forms/ReportKind.h"

namespace kv {

// The report form that prints a kind.
enum class ReportForm : std::uint8_t { Results, Listing };

// One report to preview: the form that holds it, the kind it prints and
// which of the form's three reports shows it. Results form: 1 the list
// report, 2 the sheet report, 3 the wide list report. Listing form: 1 the
// listing, 2 the truth table, 3 the column report.
struct ReportRequest {
    ReportForm Form;
    TReportKind Kind;
    std::uint8_t Report = 1;
};

// Whether the report engine knows the request's kind, so that its preview
// prints something; false while no engine is registered.
bool ReportBuilt(const ReportRequest& request);

// Stores the kind, creates the report form (the results form collects what
// the open topic windows show) and runs the modal preview of the report.
// Does nothing while no engine is registered.
void PrintReport(const ReportRequest& request);

// What the report engine provides.
struct ReportEngine {
    bool (*Built)(const ReportRequest& request);
    void (*Print)(const ReportRequest& request);
};

// Sets the engine PrintReport and ReportBuilt forward to. The engine defines
// one at namespace scope:
//     const ReportEngineRegistration kEngineRegistration{{&Built, &Print}};
class ReportEngineRegistration {
public:
    explicit ReportEngineRegistration(const ReportEngine& engine);
};

// One print command of a topic window's "&Print" menu above its separator.
struct PrintCommand {
    const char* Name;            // the menu item's name
    const char16_t* Caption;
    ReportForm Form;
    TReportKind Kind;
    std::uint8_t Report;         // the report of the form: 1, 2 or 3 (see ReportRequest)

    constexpr ReportRequest Request() const { return {Form, Kind, Report}; }
};

// Whether the command's kind is known, so that its preview prints something;
// a command whose kind is not known stays disabled.
bool ReportKindBuilt(const PrintCommand& command);

// Prints the command's report.
void PreviewPrintCommand(const PrintCommand& command);

}  // namespace kv
