// The check of the block and drawing file targets: what the window wrote
// appends to an empty construction and writes again unchanged; a drawing
// holds no block member. A failed check ends the run.
#pragma once
#include <QByteArray>

#include "objects2d/editing/BlockFile.h"
#include "objects2d/editing/ObjectList.h"
#include "objects2d/editing/ObjectStore.h"

namespace kv::fuzz {

inline void CheckWrittenBlockFile(const QByteArray& written, bool drawing) {
    ClearObjectStore();
    if (!AppendBlockFileBytes(written)) __builtin_trap();
    if (BlockFileBytes() != written) __builtin_trap();
    ForEachObjectKind([drawing](auto store) {
        for (std::int32_t i = 0; drawing && i <= store.LastIndex; ++i) {
            const auto& r = store.Live[static_cast<std::size_t>(i)];
            if (r.BlockMember != 0 || !r.BlockName.IsEmpty()) __builtin_trap();
        }
    });
    ClearObjectStore();
    ObjectNames->clear();
}

}  // namespace kv::fuzz
