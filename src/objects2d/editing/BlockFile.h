// Block files (".blk") and drawing files (".zch") of the plane construction:
// the object file without its three switches. The number of names, the
// names of ObjectNames from the last to the first, then the 29 kind blocks,
// each its last index H and its records H down to 0. A block file marks
// every record as a member of the block named after the file; a drawing
// file holds no block member. Both are read by appending their objects to
// the construction that is already there.
#pragma once
#include <QByteArray>
#include <QString>

#include "objects2d/editing/ObjectFile.h"

namespace kv {

// The block name of a file: its name without the folder, cut before the
// first "." ("Beispiel1.blk" gives "Beispiel1", "a.b.blk" gives "a"); empty
// for a name without ".". At most 100 characters are kept in the records.
QString BlockNameOfPath(const QString& fileName);

// Every record 0..LastIndex<KIND> of every kind becomes a member of the
// block name (hidden objects and members of other blocks too).
void MarkAllObjectsInBlock(const QString& name);
// Every record 0..LastIndex<KIND> of every kind leaves its block: its member
// flag and the length of its block name become 0.
void DissolveAllBlocks();

// The bytes of the construction as a block or drawing file holds it.
QByteArray BlockFileBytes();

// Appends the construction in bytes to the store. The record saved with
// index i of a kind goes to index old last index + 1 + i, so the objects of
// a kind keep their order (and a file read into an empty construction
// writes back byte for byte); label texts become empty; the live and backup
// arrays get the new last index + 2 records, the undo arrays keep theirs.
// The names follow their records: an entry "<KIND>-i" of one of the 29 kind
// codes is appended as "<KIND>-" old last index + 1 + i, in the saved order;
// entries of another prefix are dropped. A damaged file appends nothing and
// returns false: one that ends before its last block, holds a negative
// count, a name longer than eight characters, more records than it has
// bytes for, a name of a known kind that names no record of the file, or
// two names of one record.
// Bytes after the last block are ignored.
bool AppendBlockFileBytes(const QByteArray& bytes);

// The largest block or drawing file read: as large as the largest object file.
inline constexpr qint64 kMaxBlockFileBytes = kMaxObjectFileBytes;

// "Save block": marks every object as a member of the block named after path
// and writes the block file through a temporary file that replaces the old
// one only once complete. False when it cannot be written, with the reason
// in reason (when given); the marks stay.
bool SaveBlockFile(const QString& path, QString* reason = nullptr);
// Saving a drawing: dissolves every block, then writes as SaveBlockFile does.
// False when it cannot be written; the blocks stay dissolved.
bool SaveDrawingFile(const QString& path, QString* reason = nullptr);
// Reads path and appends it as AppendBlockFileBytes does; false as well when
// it cannot be opened or is larger than kMaxBlockFileBytes.
bool LoadBlockFile(const QString& path);

}  // namespace kv
