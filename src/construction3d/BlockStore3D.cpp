// Blocks of the spatial construction.
#include "construction3d/BlockStore3D.h"

#include "construction3d/ObjectStore.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

// The record of a name, when it exists: f(record).
template <class F>
void WithRecord3D(const QString& code, std::int32_t index, F&& f) {
    if (!ObjectExists3D(code, index)) return;
    WithObjectArray3D(code, [&](auto& array, std::int32_t&) { f(array[static_cast<std::size_t>(index)]); });
}

bool SameBlock(const QString& a, const QString& b) { return UpperCase(a) == UpperCase(b); }

}  // namespace

QString ObjectBlockName3D(const QString& code, std::int32_t index) {
    QString name;
    WithRecord3D(code, index, [&](const auto& r) { name = RecordTextValue(r.BlockName); });
    return name;
}

QStringList ListedBlocks3D() {
    QStringList blocks;
    for (const QString& entry : ObjectNames3D) {
        const ObjectName3D parsed = ParseObjectName3D(entry.left(10));
        if (!parsed.Valid || !IsObjectCode3D(parsed.Code)) continue;
        if (ObjectBlockMember3D(parsed.Code, parsed.Index) == 0) continue;
        const QString block = ObjectBlockName3D(parsed.Code, parsed.Index);
        // A member without a name (a block file saved as ".blo") names no
        // block: as one it would take every free object with it.
        if (block.isEmpty()) continue;
        bool listed = false;
        for (const QString& b : blocks) listed = listed || SameBlock(b, block);
        if (!listed) blocks.append(block);
    }
    return blocks;
}

QStringList BlockMemberNames3D(const QString& block) {
    QStringList members;
    if (block.isEmpty()) return members;   // free objects are no block
    for (const QString& entry : ObjectNames3D) {
        const ObjectName3D parsed = ParseObjectName3D(entry.left(10));
        if (!parsed.Valid || !ObjectExists3D(parsed.Code, parsed.Index)) continue;
        if (SameBlock(ObjectBlockName3D(parsed.Code, parsed.Index), block)) members.append(entry);
    }
    return members;
}

void ExtractBlocks3D(const QStringList& blocks) {
    for (const QString& block : blocks) {
        for (const QString& entry : BlockMemberNames3D(block)) {
            const ObjectName3D parsed = ParseObjectName3D(entry.left(10));
            WithRecord3D(parsed.Code, parsed.Index, [](auto& r) {
                r.IsBlockMember = 0;
                SetRecordText(r.BlockName, QString());
            });
        }
    }
}

QStringList DeleteBlocks3D(const QStringList& blocks) {
    QStringList gathered;
    for (const QString& block : blocks) gathered += BlockMemberNames3D(block);
    // One pass over the gathered names: each array closes up over its removed
    // records, and the numbers of the later names of that array fall by the
    // count of removed records below them.
    DeleteObjects3D(gathered);
    return gathered;
}

bool NoObjectInBlock3D() { return CountObjects3D().BlockMembers == 0; }

}  // namespace kv
