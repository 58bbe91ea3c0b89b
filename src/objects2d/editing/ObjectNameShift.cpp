/*
 * Removes one object's entry from ObjectNames, which must exist, and lowers the higher indices of
 * that kind by one in place: after index 2 is dropped, entry 5 becomes 4.
 */
#include "objects2d/editing/ObjectNameShift.h"

#include <QStringList>

#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"

namespace kv {

void DropObjectName(int kind, std::int32_t index) {
    QStringList& names = *ObjectNames;
    names.removeOne(ObjectEntry(kind, index));
    for (QString& entry : names) {
        int entryKind = -1;
        std::int32_t entryIndex = 0;
        if (ParseObjectEntry(entry, entryKind, entryIndex) && entryKind == kind && entryIndex > index)
            entry = ObjectEntry(kind, entryIndex - 1);
    }
}

}  // namespace kv
