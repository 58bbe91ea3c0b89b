// The rules of the listing of visible objects.
#include "objects2d/management/ListingRules.h"

#include <algorithm>
#include <vector>

#include "graph2d/state/GraphState.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectNameShift.h"
#include "objects2d/editing/SingleObjectCommands.h"

namespace kv {

namespace {

// The kinds whose objects draw no auxiliary lines to their parents.
bool WithoutAuxLines(int kind) {
    // GPE is not in this set, unlike in OfferedWhole below, so hiding or showing a single GPE
    // object may change its auxiliary-line byte.
    return kind == kKindTEE || kind == kKindTME || kind == kKindGHE || kind == kKindGVE || kind == kKindGTE ||
           kind == kKindBHO || kind == kKindBVE;
}

// Record index of the kind is a live object.
template <class Store>
bool Exists(const Store& store, std::int32_t index) {
    // A parent index of -1 fails here, and so does the spare record at LastIndex + 1, which lies
    // in the array but is no object.
    return index >= 0 && index <= store.LastIndex && static_cast<std::size_t>(index) < store.Live.size();
}

// Runs f on the store of the object name names when ObjectNames holds that
// name and the object exists; false otherwise.
template <class F>
bool WithListedObject(const QString& name, F&& f) {
    int kind = -1;
    std::int32_t index = 0;
    // The name must stand in ObjectNames exactly as given; a name that merely parses to an
    // existing record is refused.
    if (!ObjectNames || !ObjectNames->contains(name) || !ParseObjectEntry(name, kind, index)) return false;
    return WithObjectKind(kind, [&](auto store) {
        if (!Exists(store, index)) return false;
        f(store, kind, index);
        return true;
    });
}

// Sets the auxiliary-line byte of every object of the store whose parent is index.
template <class Store>
void SetImagesAuxLines(Store& store, std::int32_t index, std::uint8_t on) {
    // Only records of the same store are searched and only one level deep: images of images keep
    // their byte. The walk ends at the first index that is no object.
    for (std::int32_t j = 0; Exists(store, j); ++j)
        if (store.Live[static_cast<std::size_t>(j)].ParentIndex == index) store.Live[static_cast<std::size_t>(j)].HasAuxLines = on;
}

// The kinds the delete mode of the construction with auxiliary lines offers whole.
bool OfferedWhole(int kind) {
    // NewestObjectEntries lists every object of these kinds, not just the one with the highest
    // index.
    return kind == kKindTEE || kind == kKindTME || kind == kKindGPE || kind == kKindGHE || kind == kKindGVE ||
           kind == kKindGTE || kind == kKindBHO || kind == kKindBVE;
}

// Deletes record index of the kind: the records behind it move down one
// place, its name leaves ObjectNames and the later names of the kind are
// renumbered where they stand. False when the kind has no such record.
bool DeleteObjectAt(int kind, std::int32_t index) {
    const bool removed = WithObjectKind(kind, [index](auto store) {
        if (index < 0 || index > store.LastIndex) return false;
        // The last step copies the spare record into the place of the last object. With LastIndex
        // 4 and index 2, records 3, 4 and 5 move to 2, 3 and 4.
        for (std::int32_t k = index; k <= store.LastIndex; ++k) {
            const auto from = static_cast<std::size_t>(k) + 1;
            if (from < store.Live.size()) store.Live[from - 1] = store.Live[from];
        }
        --store.LastIndex;
        // Keeps the rule that an array holds LastIndex + 2 records, the objects and one spare. In
        // the example LastIndex is now 3 and the length 5.
        store.Live.resize(static_cast<std::size_t>(store.LastIndex + 2));
        return true;
    });
    if (!removed) return false;
    // The name goes only after the record is gone, so a refused index leaves ObjectNames
    // untouched.
    DropObjectName(kind, index);
    return true;
}

}  // namespace

ListingMode CurrentListingMode() {
    // The first set flag wins, so an opener that leaves ChooseForHide on gets Hide whatever else
    // is set.
    if (ChooseForHide) return ListingMode::Hide;
    if (ChooseForShow) return ListingMode::Show;
    if (ChooseForDelete) return ListingMode::Delete;
    return ListingMode::Properties;
}

QStringList ListingEntries(ListingMode mode) {
    QStringList listed;
    if (!ObjectNames) return listed;
    for (const QString& name : *ObjectNames) {
        const int hidden = HiddenOfEntry(name);
        // A negative answer means there is no hidden state to read for this entry, so it appears
        // in no mode.
        if (hidden < 0) continue;
        // Show takes entries with a nonzero hidden value, every other mode those with zero.
        if ((mode == ListingMode::Show) == (hidden != 0)) listed.append(name);
    }
    return listed;
}

QStringList NewestObjectEntries() {
    QStringList listed;
    if (!ObjectNames) return listed;
    for (const QString& name : *ObjectNames) {
        int kind = -1;
        std::int32_t index = 0;
        if (!ParseObjectEntry(name, kind, index)) continue;
        // With a last index of 4, only the entry with index 4 is offered for a kind outside
        // OfferedWhole. Deleting it moves no other object.
        const std::int32_t last = WithObjectKind(kind, [](auto store) { return store.LastIndex; });
        if (OfferedWhole(kind) || index == last) listed.append(name);
    }
    return listed;
}

void DeleteListedObjects(const QStringList& ticked) {
    if (ticked.isEmpty()) return;
    ObjectsModified = 1;
    if (!ObjectNames) return;
    // The indices are gathered by kind before the first deletion, because each deletion renumbers
    // later names in ObjectNames and the ticked names would then point at other objects.
    std::array<std::vector<std::int32_t>, kObjectKindCount> numbers;
    for (const QString& name : ticked) {
        int kind = -1;
        std::int32_t index = 0;
        if (ObjectNames->contains(name) && ParseObjectEntry(name, kind, index))
            numbers[static_cast<std::size_t>(kind)].push_back(index);
    }
    for (int kind = 0; kind < kObjectKindCount; ++kind) {
        std::vector<std::int32_t>& listed = numbers[static_cast<std::size_t>(kind)];
        std::sort(listed.begin(), listed.end());
        // A name ticked twice must count once. With 2 and 2 the second pass would delete index 2 -
        // 1 = 1, a neighbour that was not ticked.
        listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
        // Each deletion moves the later objects of the kind down one place.
        std::int32_t deleted = 0;
        // The ascending order makes the shift equal to the number already deleted. For 1 and 3,
        // index 1 goes first, then 3 - 1 = 2, where the old record 3 now lies. Only successful
        // deletions count towards the shift.
        for (std::int32_t n : listed)
            if (DeleteObjectAt(kind, n - deleted)) ++deleted;
    }
}

bool HideListedObject(const QString& name) {
    return WithListedObject(name, [](auto store, int kind, std::int32_t index) {
        auto& r = store.Live[static_cast<std::size_t>(index)];
        r.Hidden = 1;
        // Types lacking either member only get their Hidden byte changed; the test is made at
        // compile time so that they still build.
        if constexpr (requires { r.HasAuxLines; r.ParentIndex; }) {
            if (AuxObjectsMode && !WithoutAuxLines(kind)) {
                r.HasAuxLines = 0;
                // The images lose their lines even though they stay visible themselves, since the
                // object their lines lead to is now hidden.
                SetImagesAuxLines(store, index, 0);
            }
        }
    });
}

bool ShowListedObject(const QString& name) {
    return WithListedObject(name, [](auto store, int kind, std::int32_t index) {
        auto& r = store.Live[static_cast<std::size_t>(index)];
        r.Hidden = 0;
        if constexpr (requires { r.HasAuxLines; r.ParentIndex; }) {
            if (AuxObjectsMode && !WithoutAuxLines(kind)) {
                const std::int32_t parent = r.ParentIndex;
                // Without an existing, visible parent the byte keeps its value and is not cleared.
                // Exists must come first, as the parent index is used to read the array.
                if (Exists(store, parent) && store.Live[static_cast<std::size_t>(parent)].Hidden == 0) r.HasAuxLines = 1;
                SetImagesAuxLines(store, index, 1);
            }
        }
    });
}

namespace {

// Runs f on the record an ObjectNames entry names, with its store and index;
// false when the entry names no existing object.
template <class F>
bool WithEntryRecord(const QString& name, F&& f) {
    int kind = -1;
    std::int32_t index = 0;
    if (!ParseObjectEntry(name, kind, index)) return false;
    return WithObjectKind(kind, [&](auto store) {
        if (!Exists(store, index)) return false;
        // f's own answer is passed on, so false means either that there is no such object or that
        // f declined it. The searches below go on to the next name in both cases.
        return f(store, store.Live[static_cast<std::size_t>(index)], index);
    });
}

// Hides a record and switches off its auxiliary lines where its type has them.
template <class R>
void HideRecord(R& r) {
    // Unlike HideListedObject, this depends neither on AuxObjectsMode nor on the kind, and the
    // images of the record are left alone.
    r.Hidden = 1;
    if constexpr (requires { r.HasAuxLines; }) r.HasAuxLines = 0;
}

}  // namespace

bool HideLastCreatedObject() {
    if (!ObjectNames) return false;
    // The counter is signed, so an empty list starts at -1 and the loop does not run.
    for (auto i = ObjectNames->size() - 1; i >= 0; --i) {
        const bool hid = WithEntryRecord(ObjectNames->at(i), [](auto, auto& r, std::int32_t) {
            // False for an already hidden object makes the loop try the entry before it.
            if (r.Hidden != 0) return false;
            HideRecord(r);
            return true;
        });
        if (hid) return true;
    }
    return false;
}

void HideAllObjects() {
    if (!ObjectNames) return;
    for (const QString& name : *ObjectNames)
        WithEntryRecord(name, [](auto, auto& r, std::int32_t) {
            HideRecord(r);
            return true;
        });
}

bool ShowFirstHiddenObject() {
    if (!ObjectNames) return false;
    for (const QString& name : *ObjectNames) {
        const bool shown = WithEntryRecord(name, [](auto store, auto& r, std::int32_t index) {
            // False for a visible object moves the search on, so at most one object is shown per
            // call.
            if (r.Hidden == 0) return false;
            r.Hidden = 0;
            if constexpr (requires { r.HasAuxLines; r.ParentIndex; }) {
                // Outside this mode only the Hidden byte changes. No kind is excluded here, unlike
                // in ShowListedObject.
                if (AuxObjectsMode) {
                    const std::int32_t parent = r.ParentIndex;
                    if (Exists(store, parent) && store.Live[static_cast<std::size_t>(parent)].Hidden == 0)
                        r.HasAuxLines = 1;
                    SetImagesAuxLines(store, index, 1);
                }
            }
            return true;
        });
        if (shown) return true;
    }
    return false;
}

void ShowAllObjects() {
    if (!ObjectNames) return;
    for (const QString& name : *ObjectNames)
        WithEntryRecord(name, [](auto, auto& r, std::int32_t) {
            r.Hidden = 0;
            // No parent is checked, because this walk makes the parents named in the list visible
            // as well.
            if constexpr (requires { r.HasAuxLines; })
                if (AuxObjectsMode) r.HasAuxLines = 1;
            return true;
        });
}

void SaveObjectState(ListingSnapshot& snapshot) {
    // A null list is stored as an empty one, and restoring it then yields an empty list, not a
    // null one.
    snapshot.Names = ObjectNames ? *ObjectNames : QStringList();
    ForEachObjectKind([&snapshot](auto store) {
        snapshot.LastIndices[static_cast<std::size_t>(store.Kind)] = store.LastIndex;
        // A last index of 4 gives 6 records, 0 to 4 and the spare; an empty kind with -1 gives 1.
        // The copy is limited to what Live holds and the resize fills up the rest.
        const std::size_t n = static_cast<std::size_t>(store.LastIndex + 2);
        // The records go to the shared backup arrays and not into the snapshot, so a second call
        // overwrites the records that an earlier snapshot relies on.
        store.Saved.assign(store.Live.begin(),
                           store.Live.begin() + static_cast<std::ptrdiff_t>(std::min(n, store.Live.size())));
        store.Saved.resize(n);
    });
}

void RestoreObjectState(const ListingSnapshot& snapshot) {
    ForEachObjectKind([&snapshot](auto store) {
        // The last index comes back first because the array length is worked out from it. Saved
        // must still hold what SaveObjectState put there; records it lacks come back as default
        // ones.
        store.LastIndex = snapshot.LastIndices[static_cast<std::size_t>(store.Kind)];
        const std::size_t n = static_cast<std::size_t>(store.LastIndex + 2);
        store.Live.assign(store.Saved.begin(),
                          store.Saved.begin() + static_cast<std::ptrdiff_t>(std::min(n, store.Saved.size())));
        store.Live.resize(n);
    });
    if (!ObjectNames) ObjectNames = std::make_unique<QStringList>();
    *ObjectNames = snapshot.Names;
}

void SizeBackupArrays() {
    // This fits the backups to the last indices left by deletions: records past the new length are
    // dropped, and missing ones are added as defaults.
    ForEachObjectKind([](auto store) { store.Saved.resize(static_cast<std::size_t>(store.LastIndex + 2)); });
}

int ListingHelpContext(ListingMode mode) {
    switch (mode) {
    case ListingMode::Hide: return 1961;
    case ListingMode::Show: return 1962;
    case ListingMode::Properties: return 1963;
    // Delete is the only mode whose topic also depends on the kind of construction.
    case ListingMode::Delete: return AuxObjectsMode ? 1971 : 1969;
    }
    return 1963;
}

}  // namespace kv
