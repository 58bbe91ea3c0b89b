// The blocks of the plane construction apart from their windows: the list
// of block names, extracting and deleting the checked blocks ("Delete
// blocks" / "Extract blocks"), and for "Operations with blocks" the
// operations that suit the ticked blocks, the objects handed to a
// transformation and the snapshot its Cancel puts back. Block names are
// compared with their ASCII letters upper-cased.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace kv {

// 1 while the block form extracts the checked blocks, 0 while it deletes them.
inline constinit std::uint8_t BlockExtractMode = 0;

// Each block name once, in the order in which the block's first member
// (member flag set) stands in ObjectNames, spelled as that member spells it.
QStringList BlockListNames();

// The entries of ObjectNames whose record's block name equals one of blocks,
// block by block in the order given and within a block in ObjectNames order.
// Only the name decides, not the member flag.
QStringList BlockMemberEntries(const QStringList& blocks);

// Frees the members of blocks: their member flag and the length of their
// block name become 0; no record moves and no name changes.
void ExtractBlocks(const QStringList& blocks);

// Removes the members of blocks: within each kind the records behind a
// removed one move down, the removed names leave ObjectNames and the other
// names of the kind are renumbered in place; then every live and backup
// array holds its kind's last index + 2 records. The undo arrays, the undo
// marks and ObjectsModified are not touched.
void DeleteBlocks(const QStringList& blocks);

// The operations "Operations with blocks" offers for the objects of blocks.
struct BlockOperations {
    bool Translation = true, Rotation = true, Similarity = true, PointReflection = true, LineReflection = true,
         Stretching = true, Shearing = true;   // one flag for both shearings
};
// A text, text field, horizontal, vertical, 2-point or slope-form line or a
// range leaves only the translation; a circle of any form, a circle part,
// an ellipse, a point, a series of points, a rectangle or a regular polygon
// takes away the shearings.
BlockOperations OperationsForBlocks(const QStringList& blocks);

// What the block operations keep of the construction when they open.
struct BlockOperationSnapshot {
    QStringList Names;
};
// Copies ObjectNames into snapshot, sets every LastIndex<KIND>Undo to
// LastIndex<KIND> and copies every live array with its spare record into its
// backup array.
void SaveBlockOperationState(BlockOperationSnapshot& snapshot);
// Puts every LastIndex<KIND> back from LastIndex<KIND>Undo, ObjectNames from
// the snapshot and every live array from its backup array.
void RestoreBlockOperationState(const BlockOperationSnapshot& snapshot);

}  // namespace kv
