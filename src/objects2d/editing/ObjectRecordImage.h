// The byte images of the construction's records as the object, block and
// drawing files hold them: little-endian, field by field, the six label
// text slots written as 0 and read as empty texts.
#pragma once
#include <QByteArray>
#include <QStringList>
#include <bit>
#include <cstdint>
#include <cstring>

#include "objects2d/editing/ObjectRecords.h"
#include "objects2d/editing/ObjectStore.h"

namespace kv::record_image {

inline constexpr int kNameBytes = 9;   // a short string of at most eight characters

inline void PutU32(QByteArray& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

inline void PutU64(QByteArray& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

inline std::uint32_t GetU32(const char* p) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(p[i])) << (8 * i);
    return v;
}

inline std::uint64_t GetU64(const char* p) {
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(p[i])) << (8 * i);
    return v;
}

// Appends the image of one record, field by field.
template <class R>
void PutRecord(QByteArray& out, const R& record) {
    const char* base = reinterpret_cast<const char*>(&record);
    for (const RecordField& field : RecordLayoutOf(static_cast<const R*>(nullptr))) {
        const char* p = base + field.Offset;
        for (int i = 0; i < field.Count; ++i) {
            switch (field.Kind) {
            case RecordFieldKind::Byte: out.append(p[i]); break;
            case RecordFieldKind::Int32: {
                std::int32_t v = 0;
                std::memcpy(&v, p + 4 * i, 4);
                PutU32(out, static_cast<std::uint32_t>(v));
                break;
            }
            case RecordFieldKind::Double: {
                double v = 0;
                std::memcpy(&v, p + 8 * i, 8);
                PutU64(out, std::bit_cast<std::uint64_t>(v));
                break;
            }
            case RecordFieldKind::Text: PutU32(out, 0); break;
            }
        }
    }
}

// Fills record from its image at p (sizeof(R) bytes); the label texts become empty.
template <class R>
void GetRecord(const char* p, R& record) {
    char* base = reinterpret_cast<char*>(&record);
    for (const RecordField& field : RecordLayoutOf(static_cast<const R*>(nullptr))) {
        char* target = base + field.Offset;
        const char* source = p + field.Offset;
        for (int i = 0; i < field.Count; ++i) {
            switch (field.Kind) {
            case RecordFieldKind::Byte: target[i] = source[i]; break;
            case RecordFieldKind::Int32: {
                const auto v = static_cast<std::int32_t>(GetU32(source + 4 * i));
                std::memcpy(target + 4 * i, &v, 4);
                break;
            }
            case RecordFieldKind::Double: {
                const double v = std::bit_cast<double>(GetU64(source + 8 * i));
                std::memcpy(target + 8 * i, &v, 8);
                break;
            }
            case RecordFieldKind::Text: {
                const RecordString empty{};
                std::memcpy(target + 4 * i, &empty, 4);
                break;
            }
            }
        }
    }
}

// Where the names and the 29 kind blocks of a file lie.
struct ConstructionImageMap {
    QStringList Names;   // in the order of ObjectNames (the file holds them last first)
    qsizetype BlockStart[kObjectKindCount]{};   // offset of each kind's first record, in block order
    std::int32_t LastIndex[kObjectKindCount]{};   // each kind's H
};

// Appends the number of names, the names of ObjectNames from the last to the
// first and the 29 kind blocks of the store, each its last index H and the
// records H down to 0.
void AppendConstructionImage(QByteArray& out);
// Maps that part of bytes starting at pos; false when it ends early, holds a
// negative count, a name longer than eight characters or more records than
// it has bytes for. Bytes after the last block are not looked at.
bool MapConstructionImage(const QByteArray& bytes, qsizetype pos, ConstructionImageMap& map);

}  // namespace kv::record_image
