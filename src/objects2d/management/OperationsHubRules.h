// The rules of the operations hub "Operations with objects", apart from its
// window: which objects it lists, which of its eight operations suit the
// kinds of the ticked objects, the snapshot it takes when it opens (which
// its Cancel button puts back and the graph window's undo restores from),
// and the index its transformation forms start from.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace kv {

inline constinit std::uint8_t OperationMenuOpen = 0;   // 1 while "Select operation for objects" runs
inline constinit std::uint8_t ChooseForHide = 0;       // the listing form was opened to hide objects

// The eight operations, in the order of the hub's buttons.
enum HubOperation : std::uint8_t {
    kOpTranslation, kOpRotation, kOpPointReflection, kOpLineReflection, kOpStretching, kOpSimilarity,
    kOpShearingX, kOpShearingY,
};
inline constexpr int kHubOperationCount = 8;
using HubButtons = std::array<bool, kHubOperationCount>;

// Which operations suit a kind.
enum class OperationGroup : std::uint8_t { None, All, NoShearing, TranslationOnly };
OperationGroup OperationGroupOf(int kind);
// The buttons one kind enables (all off for a kind of no group).
HubButtons ButtonsOfGroup(OperationGroup group);
// The walk over the ticked kinds in list order: a kind that only translates
// leaves translation alone and ends the walk; a kind without shearing
// enables the first six; a kind with every operation enables all eight as
// long as no kind without shearing came before. Without ticked kinds the
// buttons stay as they are.
HubButtons NarrowButtons(const HubButtons& current, const std::vector<int>& tickedKinds);

// An ObjectNames entry the hub lists: one of its 25 kinds, visible and
// outside every block; horizontal and vertical lines and ranges only
// outside the construction with auxiliary lines.
bool ListedInOperationsHub(const QString& name);
// The listed entries of ObjectNames, in its order.
QStringList OperationsHubEntries();

// The snapshot: a copy of ObjectNames into names, every undo mark set to
// its last index, the backup arrays set to the live ones (spare record
// included) and the undo arrays to whole copies of them.
void TakeOperationSnapshot(QStringList& names);
// Puts the snapshot back: the last indices from the undo marks, ObjectNames
// from names and the live arrays from the backups.
void RestoreOperationSnapshot(const QStringList& names);
// OK of the hub: the backups follow the live arrays.
void CommitOperationResults();
// NewObjectIndex := the last index of the kind in SelectedObjectKind, for
// the kinds the hub lists; always true.
bool InitNewObjectIndex();

}  // namespace kv
