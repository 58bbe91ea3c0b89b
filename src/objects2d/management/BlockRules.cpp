// The blocks of the plane construction.
#include "objects2d/management/BlockRules.h"

#include <algorithm>

#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"
#include "objects2d/management/ListingRules.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

// Finds, extracts and deletes the objects of named blocks, and decides which transformations suit
// them. The functions start from the entries in ObjectNames, resolve each to the record of its
// kind and compare upper-cased block names; BlockMemberEntries does this for extraction, deletion
// and the choice of operations. The names and the record arrays describe the same objects, so
// saving and restoring treats both together. Each kind's arrays are kept at its last index + 2
// records, the last being a spare.
struct EntryBlock {
    // Stays false for an entry that cannot be parsed or whose index has no record, which sets it
    // apart from an object that belongs to no block.
    bool Exists = false;
    std::uint8_t Member = 0;
    QString Name;
};

// The block fields of the record an ObjectNames entry names.
EntryBlock BlockOfEntry(const QString& entry) {
    int kind = -1;
    std::int32_t index = 0;
    if (!ParseObjectEntry(entry, kind, index)) return {};
    return WithObjectKind(kind, [index](auto store) {
        // The array length alone is not enough because of the spare record: with LastIndex 3 the
        // array has 5 records, and index 4 lies inside it but names no object.
        if (index < 0 || index > store.LastIndex || static_cast<std::size_t>(index) >= store.Live.size())
            return EntryBlock{};
        const auto& r = store.Live[static_cast<std::size_t>(index)];
        return EntryBlock{true, r.BlockMember, r.BlockName.Value()};
    });
}

}  // namespace

QStringList BlockListNames() {
    QStringList names, upper;
    if (!ObjectNames) return names;
    for (const QString& entry : *ObjectNames) {
        const EntryBlock block = BlockOfEntry(entry);
        if (!block.Exists || block.Member == 0) continue;
        const QString key = UpperCase(block.Name);
        // The first spelling wins: members named "Roof" and then "ROOF" give the single name
        // "Roof".
        if (upper.contains(key)) continue;
        upper.append(key);
        names.append(block.Name);
    }
    return names;
}

QStringList BlockMemberEntries(const QStringList& blocks) {
    QStringList members;
    if (!ObjectNames) return members;
    // A block name given twice, even in different case, yields its members twice, so callers pass
    // distinct names such as those from BlockListNames.
    for (const QString& block : blocks) {
        const QString key = UpperCase(block);
        for (const QString& entry : *ObjectNames) {
            const EntryBlock b = BlockOfEntry(entry);
            if (b.Exists && UpperCase(b.Name) == key) members.append(entry);
        }
    }
    return members;
}

void ExtractBlocks(const QStringList& blocks) {
    for (const QString& entry : BlockMemberEntries(blocks)) {
        int kind = -1;
        std::int32_t index = 0;
        if (!ParseObjectEntry(entry, kind, index)) continue;
        WithObjectKind(kind, [index](auto store) {
            // Needs no range check, because BlockMemberEntries returns only entries whose index
            // BlockOfEntry found valid.
            auto& r = store.Live[static_cast<std::size_t>(index)];
            r.BlockMember = 0;
            r.BlockName.Length = 0;   // the characters stay in the record, as its file stores them
        });
    }
}

void DeleteBlocks(const QStringList& blocks) {
    // Collected in full before anything is deleted, since deletion renumbers the remaining names
    // of a kind.
    const QStringList members = BlockMemberEntries(blocks);
    if (!members.isEmpty()) {
        // Kept across DeleteListedObjects and put back, so that the deletion leaves the flag as it
        // was.
        const std::uint8_t modified = ObjectsModified;
        DeleteListedObjects(members);
        ObjectsModified = modified;
    }
    ForEachObjectKind([](auto store) {
        // Done even when nothing was deleted; LastIndex + 1 records are in use and one is spare.
        const auto n = static_cast<std::size_t>(store.LastIndex + 2);
        store.Live.resize(n);
        store.Saved.resize(n);
    });
}

BlockOperations OperationsForBlocks(const QStringList& blocks) {
    BlockOperations ops;
    for (const QString& entry : BlockMemberEntries(blocks)) {
        switch (ObjectKindOfCode(QStringView(entry).left(3))) {
        case kKindELL: case kKindVIE: case kKindPKT: case kKindKRE: case kKindREC: case kKindKRV:
        case kKindKDP: case kKindKKO: case kKindKRA: case kKindKRS: case kKindPUF: case kKindKRB:
            // The loop goes on, because a later entry may still narrow the choice to the
            // translation.
            ops.Shearing = false;
            break;
        case kKindGHE: case kKindGVE: case kKindBHO: case kKindBVE: case kKindTEE: case kKindTME:
        case kKindGPE: case kKindGTE:
            // Each flag is written out because an omitted one would take its default, true.
            // Nothing can narrow the result further, so the remaining entries are not looked at.
            ops = BlockOperations{.Translation = true, .Rotation = false, .Similarity = false, .PointReflection = false,
                                  .LineReflection = false, .Stretching = false, .Shearing = false};
            return ops;
        default:
            break;
        }
    }
    return ops;
}

void SaveBlockOperationState(BlockOperationSnapshot& snapshot) {
    snapshot.Names = ObjectNames ? *ObjectNames : QStringList();
    ForEachObjectKind([](auto store) {
        store.LastIndexUndo = store.LastIndex;
        const std::size_t n = static_cast<std::size_t>(store.LastIndex + 2);
        // The minimum keeps the copy inside Live when it is shorter than n; the resize then fills
        // up. With LastIndex 3 and 4 live records, n is 5: four are copied and the fifth is a
        // default record.
        store.Saved.assign(store.Live.begin(),
                           store.Live.begin() + static_cast<std::ptrdiff_t>(std::min(n, store.Live.size())));
        store.Saved.resize(n);
    });
}

void RestoreBlockOperationState(const BlockOperationSnapshot& snapshot) {
    ForEachObjectKind([](auto store) {
        // The last index goes back first, because the number of records to copy is computed from
        // it.
        store.LastIndex = store.LastIndexUndo;
        const std::size_t n = static_cast<std::size_t>(store.LastIndex + 2);
        store.Live.assign(store.Saved.begin(),
                          store.Saved.begin() + static_cast<std::ptrdiff_t>(std::min(n, store.Saved.size())));
        store.Live.resize(n);
    });
    if (!ObjectNames) ObjectNames = std::make_unique<QStringList>();
    *ObjectNames = snapshot.Names;
}

}  // namespace kv
