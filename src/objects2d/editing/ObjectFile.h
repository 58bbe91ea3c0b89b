// The object file: a whole plane construction as a flat little-endian byte
// sequence without header. Three int32 switches, the number of names and the
// names of ObjectNames from the last to the first (a length byte and eight
// Windows-1252 bytes each), then one block per kind in block order: the kind's
// last index H and its records H down to 0, each the byte image of its record
// type with the six label text slots stored as 0.
#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace kv {

// The three display switches at the start of the file.
struct ObjectFileSwitches {
    std::int32_t ReferencePoints = 0;   // 1: "Btn_Referenz" was enabled at saving
    std::int32_t ObjectLabels = 0;      // 1: "Btn_Beschrift" was enabled in the auxiliary-lines topic
    std::int32_t AuxLines = 0;          // 1: "Btn_Hilfslinien" was enabled at saving
};

// The bytes of the construction in the store and ObjectNames (names longer
// than eight characters are cut).
QByteArray ObjectFileBytes(const ObjectFileSwitches& switches);

// Replaces the construction in the store by the one in bytes: ObjectNames,
// every live array (length H + 2, the backups as long and zero-filled, label
// texts empty), the last indices; the undo arrays become empty and the undo
// marks stay. A damaged file changes nothing and returns false: one that ends
// before its last block, holds a negative count, a name longer than eight
// characters, more records than it has bytes for, or a name whose kind is
// known but whose index lies past that kind's last index. Bytes after the
// last block are ignored.
bool ReadObjectFileBytes(const QByteArray& bytes, ObjectFileSwitches& switches);

// The largest object file read: a thousand of the largest records.
inline constexpr qint64 kMaxObjectFileBytes = 1000LL * 162247 + 1024 * 1024;

// Writes the construction to path through a temporary file that replaces the
// old one only once complete, so a failed save leaves the previous file as it
// was. False when the file cannot be written; reason (when given) receives why.
bool WriteObjectFile(const QString& path, const ObjectFileSwitches& switches, QString* reason = nullptr);
// Reads path as ReadObjectFileBytes does; false as well when it cannot be
// opened or is larger than kMaxObjectFileBytes.
bool ReadObjectFile(const QString& path, ObjectFileSwitches& switches);

}  // namespace kv
