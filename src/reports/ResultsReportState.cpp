/*
 * Reads the shared work lists with bounds checks: a missing list counts as empty, but asking it
 * for an entry throws.
 */
#include "reports/ResultsReportState.h"

#include "platform/base/Error.h"

namespace kv {

QString WorkListEntry(const std::unique_ptr<QStringList>& list, int index) {
    if (!list || index < 0 || index >= list->size()) throw Error(QStringLiteral("List index out of bounds"));
    return list->at(index);
}

int WorkListCount(const std::unique_ptr<QStringList>& list) { return list ? static_cast<int>(list->size()) : 0; }

}  // namespace kv
