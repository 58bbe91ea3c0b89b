// The object file of the plane construction.
#include "objects2d/editing/ObjectFile.h"

#include <QFile>
#include <bit>
#include <cstring>

#include "objects2d/editing/ObjectStore.h"
#include "platform/base/Error.h"
#include "platform/base/FileReading.h"
#include "platform/base/FileSave.h"
#include "platform/base/ShortString.h"

namespace kv {

namespace {

constexpr int kNameBytes = 9;   // a short string of at most eight characters

void PutU32(QByteArray& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void PutU64(QByteArray& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::uint32_t GetU32(const char* p) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(p[i])) << (8 * i);
    return v;
}

std::uint64_t GetU64(const char* p) {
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

// Where the parts of a file lie, found before anything of the store changes.
struct FileMap {
    ObjectFileSwitches Switches;
    QStringList Names;                       // in the order of the store
    qsizetype BlockStart[kObjectKindCount];  // offset of each kind's first record
    std::int32_t LastIndex[kObjectKindCount];
};

bool MapFile(const QByteArray& bytes, FileMap& map) {
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype pos = 0;
    auto readInt = [&](std::int32_t& v) {
        if (size - pos < 4) return false;
        v = static_cast<std::int32_t>(GetU32(data + pos));
        pos += 4;
        return true;
    };
    std::int32_t count = 0;
    if (!readInt(map.Switches.ReferencePoints) || !readInt(map.Switches.ObjectLabels) ||
        !readInt(map.Switches.AuxLines) || !readInt(count))
        return false;
    if (count < 0 || (size - pos) / kNameBytes < count) return false;
    map.Names.clear();
    for (std::int32_t i = 0; i < count; ++i, pos += kNameBytes) {
        ShortString<8> name{};
        name.Length = static_cast<std::uint8_t>(data[pos]);
        if (name.Length > 8) return false;
        std::memcpy(name.Chars, data + pos + 1, 8);
        map.Names.prepend(name.Value());
    }
    for (int kind = 0; kind < kObjectKindCount; ++kind) {
        std::int32_t last = 0;
        if (!readInt(last) || last < -1) return false;
        const qint64 records = static_cast<qint64>(last) + 1;
        if ((size - pos) / kObjectKinds[kind].RecordSize < records) return false;
        map.LastIndex[kind] = last;
        map.BlockStart[kind] = pos;
        pos += static_cast<qsizetype>(records * kObjectKinds[kind].RecordSize);
    }
    // Every name of a known kind must name a stored record: the commands
    // find objects through their names.
    for (const QString& entry : map.Names) {
        int kind = 0;
        std::int32_t index = 0;
        if (ObjectKindOfCode(QStringView(entry).left(3)) < 0) continue;
        if (!ParseObjectEntry(entry, kind, index) || index > map.LastIndex[kind]) return false;
    }
    return true;
}

}  // namespace

QByteArray ObjectFileBytes(const ObjectFileSwitches& switches) {
    QByteArray out;
    PutU32(out, static_cast<std::uint32_t>(switches.ReferencePoints));
    PutU32(out, static_cast<std::uint32_t>(switches.ObjectLabels));
    PutU32(out, static_cast<std::uint32_t>(switches.AuxLines));
    const qsizetype count = ObjectNames ? ObjectNames->size() : 0;
    PutU32(out, static_cast<std::uint32_t>(count));
    for (qsizetype i = count - 1; i >= 0; --i) {
        ShortString<8> name{};
        name.Set(ObjectNames->at(i).left(8));
        out.append(static_cast<char>(name.Length));
        out.append(reinterpret_cast<const char*>(name.Chars), 8);
    }
    ForEachObjectKind([&out](auto store) {
        PutU32(out, static_cast<std::uint32_t>(store.LastIndex));
        for (std::int32_t i = store.LastIndex; i >= 0; --i) PutRecord(out, store.Live.at(static_cast<std::size_t>(i)));
    });
    return out;
}

bool ReadObjectFileBytes(const QByteArray& bytes, ObjectFileSwitches& switches) {
    FileMap map;
    if (!MapFile(bytes, map)) return false;
    ClearObjectStore();
    const char* data = bytes.constData();
    ForEachObjectKind([&](auto store) {
        using R = typename decltype(store)::Record;
        const std::int32_t last = map.LastIndex[store.Kind];
        store.LastIndex = last;
        store.Live.assign(static_cast<std::size_t>(last) + 2, R{});
        store.Saved.assign(static_cast<std::size_t>(last) + 2, R{});
        const char* p = data + map.BlockStart[store.Kind];
        for (std::int32_t i = last; i >= 0; --i, p += sizeof(R)) GetRecord(p, store.Live[static_cast<std::size_t>(i)]);
    });
    if (!ObjectNames) ObjectNames = std::make_unique<QStringList>();
    *ObjectNames = map.Names;
    switches = map.Switches;
    return true;
}

bool WriteObjectFile(const QString& path, const ObjectFileSwitches& switches) {
    return TrySaveFileBytes(path, ObjectFileBytes(switches));
}

bool ReadObjectFile(const QString& path, ObjectFileSwitches& switches) {
    QByteArray bytes;
    try {
        bytes = ReadFileBytes(path, kMaxObjectFileBytes);
    } catch (const InOutError&) {
        return false;
    }
    return ReadObjectFileBytes(bytes, switches);
}

}  // namespace kv
