// The print commands of a topic window's "&Print" menu: which report form a
// command previews, with which report kind, and whether that kind can be
// printed yet. The calculus, stochastics and algebra windows share them.
#pragma once
#include <cstdint>

#include "core/forms/ReportKind.h"

namespace kv {

// The report form a print command previews.
enum class ReportForm : std::uint8_t { Results, Listing };

// One print command of the "&Print" menu above its separator.
struct PrintCommand {
    const char* Name;            // the menu item's name
    const char16_t* Caption;
    ReportForm Form;
    TReportKind Kind;
    std::uint8_t Report;         // the report of the results form: 1, 2 or 3
};

// Whether the report form knows the command's kind, so that its preview
// prints something; a command whose kind is not known stays disabled.
bool ReportKindBuilt(const PrintCommand& command);

// Creates the command's report form with its kind and previews the report.
void PreviewPrintCommand(const PrintCommand& command);

}  // namespace kv
