#include "core/forms/FormHelpers.h"

#include "platform/print/report/Report.h"

namespace kv {

void PreviewReport(const Form* form, Report& report) {
    if (!IsFormAssigned(form)) return;
    try {
        report.Preview();
    } catch (...) {
        // a failing band handler or a missing printer ends the preview quietly
    }
}

}  // namespace kv
