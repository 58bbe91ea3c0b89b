// The object store of the plane construction.
#include "objects2d/editing/ObjectStore.h"

#include <cstring>

namespace kv {

int ObjectKindOfCode(QStringView code) {
    for (int kind = 0; kind < kObjectKindCount; ++kind) {
        if (code == QLatin1String(kObjectKinds[kind].Code)) return kind;
    }
    return -1;
}

QString ObjectEntry(int kind, std::int32_t index) {
    return QLatin1String(kObjectKinds[kind].Code) + QLatin1Char('-') + QString::number(index);
}

bool ParseObjectEntry(const QString& entry, int& kind, std::int32_t& index) {
    kind = ObjectKindOfCode(QStringView(entry).left(3));
    if (kind < 0) return false;
    const qsizetype hyphen = entry.indexOf(QLatin1Char('-'));
    if (hyphen < 0) return false;
    const QStringView digits = QStringView(entry).mid(hyphen + 1);
    if (digits.isEmpty()) return false;
    std::int64_t value = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        value = value * 10 + (c.unicode() - '0');
        if (value > 0x7FFFFFFF) return false;
    }
    index = static_cast<std::int32_t>(value);
    return true;
}

ObjectRecordState ObjectRecordStateAt(int kind, std::int32_t index) {
    return WithObjectKind(kind, [index](auto store) { return RecordStateOf(store.Live.at(index)); });
}

int HiddenOfEntry(const QString& entry) {
    int kind = 0;
    std::int32_t index = 0;
    if (!ParseObjectEntry(entry, kind, index)) return -1;
    return WithObjectKind(kind, [index](auto store) -> int {
        if (index > store.LastIndex || static_cast<std::size_t>(index) >= store.Live.size()) return -1;
        return store.Live[index].Hidden;
    });
}

void ClearObjectStore() {
    ForEachObjectKind([](auto store) {
        store.Undo.clear();
        store.Live.clear();
        store.Saved.clear();
        store.LastIndex = -1;
    });
    if (ObjectNames) ObjectNames->clear();
    ClearRecordStrings();
}

void CommitUndoMarks() {
    ForEachObjectKind([](auto store) { store.LastIndexUndo = store.LastIndex; });
}

std::int32_t BeginNewObject(int kind) {
    return WithObjectKind(kind, [](auto store) {
        using R = typename decltype(store)::Record;
        ++store.LastIndex;
        store.Live.resize(static_cast<std::size_t>(store.LastIndex) + 2);
        store.Saved.resize(static_cast<std::size_t>(store.LastIndex) + 2);
        R& r = store.Live[static_cast<std::size_t>(store.LastIndex)];
        std::memset(static_cast<void*>(&r), 0, sizeof(R));
        if constexpr (requires { r.IsOriginObject; r.OperationCode; }) {
            r.IsOriginObject = 1;
            r.HasAuxLines = 1;
            r.OperationCode.Set(QStringLiteral("N"));
        }
        return store.LastIndex;
    });
}

void CancelNewObject(int kind) {
    WithObjectKind(kind, [](auto store) {
        if (store.LastIndex < 0) return;
        --store.LastIndex;
        store.Live.resize(static_cast<std::size_t>(store.LastIndex) + 2);
        store.Saved.resize(static_cast<std::size_t>(store.LastIndex) + 2);
    });
}

}  // namespace kv
