// The rules of the listing of object groups apart from its window. A group
// is every object of one kind; the listing offers the groups in a fixed
// order of its own and, in its hide, show and delete modes, acts on every
// object of the ticked groups at once.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

#include "graph2d/state/GraphWorkState.h"   // ChooseGroupForProperties
#include "objects2d/editing/ObjectStore.h"

namespace kv {

// Set by the graph window while the group listing deletes groups (the
// flag of its properties mode, ChooseGroupForProperties, is part of the
// graph window's working state).
inline constinit std::uint8_t ChooseGroupForDelete = 0;

// The modes of the group listing, chosen by the flag the opener set.
enum class GroupMode : std::uint8_t { Hide, Show, Delete, Properties };
// Delete, properties or hide by the first of ChooseGroupForDelete,
// ChooseGroupForProperties and ChooseForHide that is set; show otherwise.
GroupMode CurrentGroupMode();

// One group of the fixed order: its kind code and the captions of its
// entry in the single-choice list and in the check list.
struct GroupRow {
    const char* Code;
    const char16_t* Caption;
    const char16_t* CheckCaption;
};
inline constexpr int kGroupCount = 29;
extern const GroupRow kGroupRows[kGroupCount];
// The row of a kind code, or null for none of the 29.
const GroupRow* GroupRowOf(QStringView code);

// The kind codes the mode lists, in the fixed group order: in hide mode the
// kinds with a visible object named in ObjectNames, in show mode those with
// a hidden one, in delete and properties mode every kind with an object.
QStringList GroupEntries(GroupMode mode);

// Hides (hide) or shows every object of the kind that ObjectNames names,
// with its auxiliary lines switched off, resp. on. Texts, text fields,
// ranges and the lines in two-point, slope, horizontal and vertical form
// keep their auxiliary-line byte; the lines keep theirs when shown.
void HideGroup(QStringView code);
void ShowGroup(QStringView code);

// Deletes every object of the kinds named by codes: their names leave
// ObjectNames (the other names keep their order and numbers), their last
// indices become -1 and their live and backup arrays are emptied. Sets
// ObjectsModified. Undo arrays and marks stay as they are.
void DeleteGroups(const QStringList& codes);

// The help topic of the mode.
int GroupHelpContext(GroupMode mode);

}  // namespace kv
