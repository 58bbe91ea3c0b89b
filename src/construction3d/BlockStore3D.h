// Blocks of the spatial construction: the objects whose records carry the
// same BlockName. Two names are one block when they are equal after the
// letters a to z have been capitalised. What the block windows list, gather,
// dissolve and delete.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace kv {

// The BlockName of the record a name stands for; empty for a free object or
// a name without a record.
QString ObjectBlockName3D(const QString& code, std::int32_t index);

// The blocks in the order of their first member in ObjectNames3D, each once,
// written as that member's record holds it. Only records with IsBlockMember
// set and a BlockName give a block.
QStringList ListedBlocks3D();

// The names (all thirteen codes, drawing order) whose record's BlockName is
// the block; IsBlockMember is not looked at. An empty name has no members.
QStringList BlockMemberNames3D(const QString& block);

// Dissolves the blocks: each member keeps its name and record, but its
// IsBlockMember becomes 0 and its BlockName empty.
void ExtractBlocks3D(const QStringList& blocks);

// Deletes every member of the blocks: the arrays close up, later names of the
// same array are renumbered, the drawing order stays. Returns the names removed,
// block by block in drawing order.
QStringList DeleteBlocks3D(const QStringList& blocks);

// True when no record 0..counter of any array has a non-empty BlockName.
bool NoObjectInBlock3D();

}  // namespace kv
