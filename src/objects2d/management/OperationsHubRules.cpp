// The rules of the operations hub.
#include "objects2d/management/OperationsHubRules.h"

#include <algorithm>

#include "graph2d/state/GraphState.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/transform/TransformSelection.h"

namespace kv {

// Sorts object kinds into operation groups, and derives from them both the hub's enabled buttons
// and its list of entries. The snapshot functions work on every kind's store: taking it copies the
// live arrays to backup and undo, restoring copies the backup to the live arrays, and committing
// renews the backup alone. A restore therefore needs an earlier snapshot and the name list saved
// with it.
OperationGroup OperationGroupOf(int kind) {
    switch (kind) {
    case kKindGSE: case kKindSTR: case kKindDRE: case kKindPFE: case kKindPFD:
    case kKindLFO: case kKindPFO: case kKindPOL: case kKindPLY:
        return OperationGroup::All;
    case kKindKRE: case kKindKRV: case kKindKDP: case kKindKKO: case kKindKRA: case kKindKRS:
    case kKindKRB: case kKindELL: case kKindPKT: case kKindPUF: case kKindREC: case kKindVIE:
        return OperationGroup::NoShearing;
    case kKindGHE: case kKindGVE: case kKindBHO: case kKindBVE:
        return OperationGroup::TranslationOnly;
    default:
        return OperationGroup::None;
    }
}

HubButtons ButtonsOfGroup(OperationGroup group) {
    HubButtons b{};
    switch (group) {
    case OperationGroup::All: b.fill(true); break;
    case OperationGroup::NoShearing:
        // Indices 0 to 5 run from translation to similarity; this relies on the two shearings
        // being last in HubOperation, at 6 and 7.
        for (int i = 0; i < 6; ++i) b[static_cast<std::size_t>(i)] = true;
        break;
    case OperationGroup::TranslationOnly: b[kOpTranslation] = true; break;
    case OperationGroup::None: break;
    }
    return b;
}

HubButtons NarrowButtons(const HubButtons& current, const std::vector<int>& tickedKinds) {
    HubButtons b = current;
    // Makes the result independent of the order of these two groups: kKindKRE then kKindGSE keeps
    // the first six buttons, and kKindGSE then kKindKRE cuts eight down to six.
    bool noShearingMet = false;
    for (int kind : tickedKinds) {
        switch (OperationGroupOf(kind)) {
        case OperationGroup::TranslationOnly: return ButtonsOfGroup(OperationGroup::TranslationOnly);
        case OperationGroup::NoShearing:
            b = ButtonsOfGroup(OperationGroup::NoShearing);
            noShearingMet = true;
            break;
        case OperationGroup::All:
            if (!noShearingMet) b = ButtonsOfGroup(OperationGroup::All);
            break;
        case OperationGroup::None: break;
        }
    }
    return b;
}

bool ListedInOperationsHub(const QString& name) {
    int kind = -1;
    std::int32_t index = 0;
    if (!ParseObjectEntry(name, kind, index)) return false;
    const OperationGroup group = OperationGroupOf(kind);
    if (group == OperationGroup::None) return false;
    if (group == OperationGroup::TranslationOnly && AuxObjectsMode) return false;
    return WithObjectKind(kind, [index](auto store) {
        // The negative test must come before the cast, which would turn -1 into a huge number.
        // LastIndex is tested as well as the size, because the array can hold a spare record
        // beyond the last object.
        if (index < 0 || index > store.LastIndex || static_cast<std::size_t>(index) >= store.Live.size()) return false;
        const auto& r = store.Live[static_cast<std::size_t>(index)];
        return r.Hidden == 0 && r.BlockMember == 0;
    });
}

QStringList OperationsHubEntries() {
    QStringList listed;
    if (!ObjectNames) return listed;
    for (const QString& name : *ObjectNames)
        if (ListedInOperationsHub(name)) listed.append(name);
    return listed;
}

void TakeOperationSnapshot(QStringList& names) {
    names = ObjectNames ? *ObjectNames : QStringList();
    ForEachObjectKind([](auto store) {
        store.LastIndexUndo = store.LastIndex;
        // Records 0 to LastIndex plus one spare: a last index of 4 gives 6 records. The minimum
        // below keeps the copy inside a shorter live array, and resize fills the rest with default
        // records.
        const std::size_t n = static_cast<std::size_t>(store.LastIndex + 2);
        store.Saved.assign(store.Live.begin(), store.Live.begin() + static_cast<std::ptrdiff_t>(std::min(n, store.Live.size())));
        store.Saved.resize(n);
        store.Undo = store.Live;
    });
}

void RestoreOperationSnapshot(const QStringList& names) {
    ForEachObjectKind([](auto store) {
        // Goes first, since the size is computed from it. If operations raised the last index from
        // 4 to 7, it returns to 4 and the live array to 6 records, which drops the new images.
        store.LastIndex = store.LastIndexUndo;
        const std::size_t n = static_cast<std::size_t>(store.LastIndex + 2);
        store.Live.assign(store.Saved.begin(), store.Saved.begin() + static_cast<std::ptrdiff_t>(std::min(n, store.Saved.size())));
        store.Live.resize(n);
    });
    if (!ObjectNames) ObjectNames = std::make_unique<QStringList>();
    *ObjectNames = names;
}

void CommitOperationResults() {
    ForEachObjectKind([](auto store) {
        const std::size_t n = static_cast<std::size_t>(store.LastIndex + 2);
        store.Saved.assign(store.Live.begin(), store.Live.begin() + static_cast<std::ptrdiff_t>(std::min(n, store.Live.size())));
        store.Saved.resize(n);
    });
}

bool InitNewObjectIndex() {
    const int kind = ObjectKindOfCode(SelectedObjectKind);
    // Kinds of no group leave NewObjectIndex as it was.
    if (OperationGroupOf(kind) != OperationGroup::None)
        NewObjectIndex = WithObjectKind(kind, [](auto store) { return store.LastIndex; });
    return true;
}

}  // namespace kv
