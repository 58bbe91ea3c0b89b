// The object file of the plane construction.
#include "objects2d/editing/ObjectFile.h"

#include <QFile>
#include <bit>
#include <cstring>

#include "objects2d/editing/ObjectRecordImage.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/Error.h"
#include "platform/base/FileReading.h"
#include "platform/base/FileSave.h"
#include "platform/base/ShortString.h"

namespace kv {

using namespace record_image;

namespace {

// Where the parts of a file lie, found before anything of the store changes.
struct FileMap {
    ObjectFileSwitches Switches;
    ConstructionImageMap Image;
};

// Checks the whole image without touching the store: first the 12 switch bytes, then the names and
// blocks through MapConstructionImage, then the names against the blocks. After a false result map
// may be half filled.
bool MapFile(const QByteArray& bytes, FileMap& map) {
    if (bytes.size() < 12) return false;
    map.Switches.ReferencePoints = static_cast<std::int32_t>(GetU32(bytes.constData()));
    map.Switches.ObjectLabels = static_cast<std::int32_t>(GetU32(bytes.constData() + 4));
    map.Switches.AuxLines = static_cast<std::int32_t>(GetU32(bytes.constData() + 8));
    if (!MapConstructionImage(bytes, 12, map.Image)) return false;
    // Every name of a known kind must name a stored record: the commands
    // find objects through their names.
    for (const QString& entry : map.Image.Names) {
        int kind = 0;
        std::int32_t index = 0;
        // A name whose first three characters are no known code is skipped here and so stays in
        // the list.
        if (ObjectKindOfCode(QStringView(entry).left(3)) < 0) continue;
        // A kind without records has LastIndex -1, so even index 0 is refused for it.
        if (!ParseObjectEntry(entry, kind, index) || index > map.Image.LastIndex[kind]) return false;
    }
    return true;
}

}  // namespace

namespace record_image {

void AppendConstructionImage(QByteArray& out) {
    // A list that does not exist yet is written like an empty one, with count 0.
    const qsizetype count = ObjectNames ? ObjectNames->size() : 0;
    PutU32(out, static_cast<std::uint32_t>(count));
    for (qsizetype i = count - 1; i >= 0; --i) {
        ShortString<8> name{};
        name.Set(ObjectNames->at(i).left(8));
        out.append(static_cast<char>(name.Length));
        // Eight characters go out whatever the length byte says, so each name fills kNameBytes =
        // 9.
        out.append(reinterpret_cast<const char*>(name.Chars), 8);
    }
    ForEachObjectKind([&out](auto store) {
        PutU32(out, static_cast<std::uint32_t>(store.LastIndex));
        // With LastIndex -1 the loop is skipped and the block is just its four-byte index.
        for (std::int32_t i = store.LastIndex; i >= 0; --i) PutRecord(out, store.Live.at(static_cast<std::size_t>(i)));
    });
}

bool MapConstructionImage(const QByteArray& bytes, qsizetype pos, ConstructionImageMap& map) {
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    auto readInt = [&](std::int32_t& v) {
        if (size - pos < 4) return false;
        v = static_cast<std::int32_t>(GetU32(data + pos));
        pos += 4;
        return true;
    };
    std::int32_t count = 0;
    if (pos < 0 || pos > size || !readInt(count)) return false;
    // Dividing avoids the overflow that count * 9 could cause: 20 bytes left give 20 / 9 = 2, so a
    // count of 3 fails.
    if (count < 0 || (size - pos) / kNameBytes < count) return false;
    map.Names.clear();
    for (std::int32_t i = 0; i < count; ++i, pos += kNameBytes) {
        ShortString<8> name{};
        name.Length = static_cast<std::uint8_t>(data[pos]);
        // Checked before the name is used, as Chars holds eight characters.
        if (name.Length > 8) return false;
        std::memcpy(name.Chars, data + pos + 1, 8);
        // The file has the last name first, so prepending restores the order of ObjectNames.
        map.Names.prepend(name.Value());
    }
    for (int kind = 0; kind < kObjectKindCount; ++kind) {
        std::int32_t last = 0;
        if (!readInt(last) || last < -1) return false;
        // Widened before adding, since 2147483647 + 1 would overflow an int32.
        const qint64 records = static_cast<qint64>(last) + 1;
        if ((size - pos) / kObjectKinds[kind].RecordSize < records) return false;
        map.LastIndex[kind] = last;
        map.BlockStart[kind] = pos;
        pos += static_cast<qsizetype>(records * kObjectKinds[kind].RecordSize);
    }
    return true;
}

}  // namespace record_image

QByteArray ObjectFileBytes(const ObjectFileSwitches& switches) {
    QByteArray out;
    PutU32(out, static_cast<std::uint32_t>(switches.ReferencePoints));
    PutU32(out, static_cast<std::uint32_t>(switches.ObjectLabels));
    PutU32(out, static_cast<std::uint32_t>(switches.AuxLines));
    AppendConstructionImage(out);
    return out;
}

bool ReadObjectFileBytes(const QByteArray& bytes, ObjectFileSwitches& switches) {
    FileMap map;
    // A damaged file must be found out here, while the old construction still stands.
    if (!MapFile(bytes, map)) return false;
    ClearObjectStore();
    const char* data = bytes.constData();
    ForEachObjectKind([&](auto store) {
        using R = typename decltype(store)::Record;
        const std::int32_t last = map.Image.LastIndex[store.Kind];
        store.LastIndex = last;
        // One record more than the H + 1 stored ones: H = 2 gives 4, an empty kind gives 1.
        store.Live.assign(static_cast<std::size_t>(last) + 2, R{});
        store.Saved.assign(static_cast<std::size_t>(last) + 2, R{});
        const char* p = data + map.Image.BlockStart[store.Kind];
        // The file runs from H to 0, so p moves forward while i counts down.
        for (std::int32_t i = last; i >= 0; --i, p += sizeof(R)) GetRecord(p, store.Live[static_cast<std::size_t>(i)]);
    });
    if (!ObjectNames) ObjectNames = std::make_unique<QStringList>();
    *ObjectNames = map.Image.Names;
    // Reached only after a full read, so the caller's switches survive a failure.
    switches = map.Switches;
    return true;
}

bool WriteObjectFile(const QString& path, const ObjectFileSwitches& switches, QString* reason) {
    return TrySaveFileBytes(path, ObjectFileBytes(switches), reason);
}

bool ReadObjectFile(const QString& path, ObjectFileSwitches& switches) {
    QByteArray bytes;
    // Only InOutError becomes false; any other exception reaches the caller.
    try {
        bytes = ReadFileBytes(path, kMaxObjectFileBytes);
    } catch (const InOutError&) {
        return false;
    }
    return ReadObjectFileBytes(bytes, switches);
}

}  // namespace kv
