// Block and drawing files of the plane construction.
#include "objects2d/editing/BlockFile.h"

#include <QFileInfo>
#include <QSet>
#include <array>

#include "objects2d/editing/ObjectRecordImage.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/base/Error.h"
#include "platform/base/FileReading.h"
#include "platform/base/FileSave.h"

namespace kv {

using namespace record_image;

namespace {

// Calls f on every record 0..LastIndex<KIND> of every kind.
template <class F>
void ForEachStoredRecord(F&& f) {
    // The generic lambda is instantiated once per kind, because each kind has its own record type.
    // A callback f must therefore compile for all of them.
    ForEachObjectKind([&f](auto store) {
        // LastIndex is -1 for an empty kind, and the clamp to 0 comes before the cast, since a
        // negative value would turn into a huge size. Live may be longer than the used range: with
        // LastIndex 3 and five elements, n is 4 and the spare element is left alone.
        const std::size_t n = std::min<std::size_t>(
            store.Live.size(), static_cast<std::size_t>(std::max<std::int32_t>(store.LastIndex + 1, 0)));
        for (std::size_t i = 0; i < n; ++i) f(store.Live[i]);
    });
}

}  // namespace

QString BlockNameOfPath(const QString& fileName) {
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    // A name that starts with the dot, such as ".blk", has dot 0 and so also gives an empty block
    // name.
    return dot < 0 ? QString() : name.left(dot);
}

void MarkAllObjectsInBlock(const QString& name) {
    ForEachStoredRecord([&name](auto& r) {
        r.BlockMember = 1;
        r.BlockName.Set(name);
    });
}

void DissolveAllBlocks() {
    ForEachStoredRecord([](auto& r) {
        r.BlockMember = 0;
        r.BlockName.Length = 0;   // the characters stay in the record, as the file stores them
    });
}

QByteArray BlockFileBytes() {
    QByteArray out;
    AppendConstructionImage(out);
    return out;
}

bool AppendBlockFileBytes(const QByteArray& bytes) {
    ConstructionImageMap map;
    // The mapping and the name check below both finish before the store is touched, so each return
    // of false leaves the construction as it was.
    if (!MapConstructionImage(bytes, 0, map)) return false;
    // Every name of a known kind must name a record of the file, and no
    // other name the same one: the commands find objects through their names.
    QSet<QString> named;
    for (const QString& entry : map.Names) {
        int kind = 0;
        std::int32_t index = 0;
        if (ObjectKindOfCode(QStringView(entry).left(3)) < 0) continue;
        if (!ParseObjectEntry(entry, kind, index) || index < 0 || index > map.LastIndex[kind]) return false;
        // The key is rebuilt from the parsed kind and index, so duplicates are found by the record
        // they name and not by their spelling.
        const QString key = ObjectEntry(kind, index);
        if (named.contains(key)) return false;
        named.insert(key);
    }
    // Keeps the first new index of each kind, because LastIndex is already raised when the names
    // are renumbered.
    std::array<std::int32_t, kObjectKindCount> firstNew{};
    const char* data = bytes.constData();
    ForEachObjectKind([&](auto store) {
        using R = typename decltype(store)::Record;
        const std::int32_t h = map.LastIndex[store.Kind];
        // With LastIndex 4 and a file whose last index h is 2, first is 5, last is 7 and both
        // arrays get 9 elements. For h = -1, last is first - 1 and the loop below reads nothing.
        const std::int32_t first = std::max<std::int32_t>(store.LastIndex, -1) + 1;
        firstNew[static_cast<std::size_t>(store.Kind)] = first;
        const std::int32_t last = first + h;
        store.Live.resize(static_cast<std::size_t>(last) + 2, R{});
        store.Saved.resize(static_cast<std::size_t>(last) + 2, R{});
        // The file holds the records from the highest index down.
        const char* p = data + map.BlockStart[store.Kind];
        // p moves forward through the file while i counts down, so in that example the file's
        // record 2 is read first and lands at index 7, and its record 0 lands at 5.
        for (std::int32_t i = last; i >= first; --i, p += sizeof(R)) GetRecord(p, store.Live[static_cast<std::size_t>(i)]);
        store.LastIndex = last;
    });
    if (!ObjectNames) ObjectNames = std::make_unique<QStringList>();
    for (const QString& entry : map.Names) {
        int kind = 0;
        std::int32_t index = 0;
        // The first loop has already rejected unparsable names of known kinds; parsing again here
        // supplies kind and index for the shift.
        if (ObjectKindOfCode(QStringView(entry).left(3)) < 0 || !ParseObjectEntry(entry, kind, index)) continue;
        ObjectNames->append(ObjectEntry(kind, firstNew[static_cast<std::size_t>(kind)] + index));
    }
    return true;
}

bool SaveBlockFile(const QString& path, QString* reason) {
    // Marking has to come first, because the file image is taken from the live records.
    MarkAllObjectsInBlock(BlockNameOfPath(path));
    return TrySaveFileBytes(path, BlockFileBytes(), reason);
}

bool SaveDrawingFile(const QString& path, QString* reason) {
    // As in SaveBlockFile, the records change before their image is taken, so the open
    // construction loses its blocks too.
    DissolveAllBlocks();
    return TrySaveFileBytes(path, BlockFileBytes(), reason);
}

bool LoadBlockFile(const QString& path) {
    QByteArray bytes;
    try {
        bytes = ReadFileBytes(path, kMaxBlockFileBytes);
    } catch (const InOutError&) {
        return false;
    }
    return AppendBlockFileBytes(bytes);
}

}  // namespace kv
