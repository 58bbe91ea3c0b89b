// Creating report forms on demand and previewing their reports; the plain
// form routines (CreateFormIfNeeded, ShowFormModal, IsFormAssigned) live with
// the form class.
#pragma once
#include "core/forms/ReportKind.h"
#include "platform/ui/Form.h"

namespace kv {

class Report;

// Stores the report number first, also when the form exists already, then
// makes the form as CreateFormIfNeeded does.
template <class F>
void CreateReportForm(F*& reference, TReportKind reportKind) {
    ReportTopic = reportKind;
    CreateFormIfNeeded(reference);
}

// Runs the modal preview of a report of the form when the form exists. Any
// error while the pages are prepared or shown is dropped: the caller goes on
// as if the preview had been closed.
void PreviewReport(const Form* form, Report& report);

}  // namespace kv
