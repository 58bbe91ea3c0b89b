// Taking back the last object operation in the store.
#include "objects2d/editing/OperationUndo.h"

#include "objects2d/editing/ObjectStore.h"

namespace kv {

namespace {

// Gives every entry of the kind whose index is above n the index one lower.
void RenumberAbove(int kind, std::int32_t n) {
    for (QString& entry : *ObjectNames) {
        int k = -1;
        std::int32_t index = 0;
        if (ParseObjectEntry(entry, k, index) && k == kind && index > n) entry = ObjectEntry(kind, index - 1);
    }
}

}  // namespace

void UndoOperationInStore() {
    if (!ObjectNames) ObjectNames = std::make_unique<QStringList>();
    ForEachObjectKind([](auto store) {
        if (!kObjectKinds[store.Kind].Operable) return;
        store.Live = store.Undo;
        store.Undo.clear();
        // The added objects carry the kind's highest indices; each removal
        // shifts the later ones down by one, so the same name goes each time.
        std::int32_t removed = 0;
        for (std::int32_t i = store.LastIndexUndo + 1; i <= store.LastIndex + removed; ++i) {
            const std::int32_t n = i - removed;
            RenumberAbove(store.Kind, n);
            --store.LastIndex;
            ++removed;
            const qsizetype at = ObjectNames->indexOf(ObjectEntry(store.Kind, n));
            if (at >= 0) ObjectNames->removeAt(at);
        }
        // The backup array takes the restored length, as every change of the store sizes both alike.
        store.Saved.resize(store.Live.size());
    });
}

}  // namespace kv
