/*
 * Reads and dissolves blocks directly in the live object records, reaching the differing record
 * types through generic lambdas run per kind. Membership is held twice, as a flag and as a name
 * length, and ExtractBlock clears both, since GetPickedObjectBlock answers from the flag and
 * AnyObjectInBlock from the name.
 */
#include "objects2d/mouse/BlockExtraction.h"

#include "graph2d/window/GraphWindow.h"
#include "objects2d/editing/ObjectContextMenu.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/Strings.h"
#include "platform/ui/Menus.h"

namespace kv {

bool GetPickedObjectBlock() {
    // Cleared first, so that both early exits leave an empty name.
    ObjectTrapPopupName.clear();
    const int kind = GrabbedObjectKind();
    if (kind < 0) return false;
    return WithObjectKind(kind, [](auto store) {
        const std::int32_t i = store.Grabbed;
        if (i < 0 || static_cast<std::size_t>(i) >= store.Live.size()) return false;
        const auto& r = store.Live[static_cast<std::size_t>(i)];
        ObjectTrapPopupName = r.BlockName.Value();
        return r.BlockMember != 0;
    });
}

bool AnyObjectInBlock() {
    bool any = false;
    ForEachObjectKind([&any](auto store) {
        // LastIndex 2 with ten stored records gives three to look at; LastIndex -1 gives none.
        const auto n = std::min<std::size_t>(store.Live.size(),
                                             static_cast<std::size_t>(std::max<std::int32_t>(store.LastIndex + 1, 0)));
        for (std::size_t i = 0; i < n && !any; ++i) any = !store.Live[i].BlockName.IsEmpty();
    });
    return any;
}

void ExtractBlock(GraphWindow& form, const QString& BlockName) {
    const QString name = UpperCase(BlockName);
    if (ObjectNames) {
        for (const QString& entry : *ObjectNames) {
            int kind = -1;
            std::int32_t index = -1;
            // Entries are always a kind code, a hyphen and a number; anything else names no object.
            if (!ParseObjectEntry(entry, kind, index)) continue;
            WithObjectKind(kind, [&](auto store) {
                if (index < 0 || static_cast<std::size_t>(index) >= store.Live.size()) return;
                auto& r = store.Live[static_cast<std::size_t>(index)];
                if (UpperCase(r.BlockName.Value()) != name) return;
                r.BlockMember = 0;
                r.BlockName.Length = 0;   // the name's characters stay in the record, as its file stores them
            });
        }
    }
    // Tested only after the whole loop, as other blocks may remain; nothing here makes the menu
    // visible again.
    if (AnyObjectInBlock()) form.M_Optionen->SetVisible(false);
}

}  // namespace kv
