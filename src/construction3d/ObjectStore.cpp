// The object store of the spatial construction.
#include "construction3d/ObjectStore.h"

#include <algorithm>
#include <map>
#include <set>

namespace kv {

// Creates, finds, deletes, counts and snapshots the objects while keeping three things in step: a
// kind's record array, its counter and the numbers inside ObjectNames3D. A name leads to its
// record through ParseObjectName3D, whose code then picks the array in WithObjectArray3D. Adding
// or removing a record therefore has to change array, counter and names together, as
// CreateObject3D and DeleteObjects3D do. A snapshot is split between the value SaveObjectState3D
// returns and the global Saved arrays, so there is one at a time.
bool IsObjectCode3D(const QString& code) {
    return std::any_of(std::begin(kObjectCodes3D), std::end(kObjectCodes3D),
                       [&](const char* c) { return code == QLatin1String(c); });
}

// ELL, TXT and PYR have no pair and come back unchanged, as does an unknown code.
QString DisplayPrefix3D(const QString& code) {
    static constexpr const char* kPairs[][2] = {{"KUG", "SPH"}, {"PKT", "PNT"}, {"STR", "LIN"}, {"ZYL", "CYL"},
                                                {"HOH", "HCL"}, {"KRE", "CIR"}, {"KEG", "CON"}, {"QUA", "PAR"},
                                                {"DRE", "TRI"}, {"VIE", "REC"}};
    for (const auto& p : kPairs)
        if (code == QLatin1String(p[0])) return QString::fromLatin1(p[1]);
    return code;
}

ObjectName3D ParseObjectName3D(const QString& name) {
    ObjectName3D parsed;
    // Code is filled before the number is checked, so it is set even in a result whose Valid stays
    // false.
    parsed.Code = name.left(3);
    const qsizetype dash = name.indexOf(QLatin1Char('-'));
    if (dash < 0) return parsed;
    const QString digits = name.mid(dash + 1);
    // Nine digits give at most 999999999, which fits an int32, so toInt() below cannot overflow. A
    // second dash fails the digit test: "ELL--1" leaves "-1" to check.
    if (digits.isEmpty() || digits.size() > 9) return parsed;
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return parsed;
    parsed.Index = digits.toInt();
    parsed.Valid = true;
    return parsed;
}

std::int32_t& LastIndexOf3D(const QString& code) {
    std::int32_t* counter = nullptr;
    WithObjectArray3D(code, [&](auto&, std::int32_t& last) { counter = &last; });
    if (counter) return *counter;
    static std::int32_t none;
    // Set again on every call, because a caller may have written through the reference it got last
    // time.
    none = -1;
    return none;
}

void ResetObjectStore3D() {
    ForEachObjectArray3D([](auto& array, std::int32_t& last, const char*) {
        // This drops the spare record too; the array stays at size 0 until CreateObject3D sizes it
        // again.
        array.clear();
        last = -1;
    });
    ObjectNames3D.clear();
    EditMode3D = 0;
    EditSavedIndex3D = 0;
    ObjectListChangeMode3D = 0;
    ObjectAnalysisMode3D = 0;
}

void ReleaseObjectStore3D() {
    ObjectNames3D.clear();
    ForEachObjectArray3D([](auto& array, std::int32_t& last, const char*) {
        array.clear();
        last = -1;
    });
}

namespace {

template <class R>
void ClearSecondAngles(R& r) {
    if constexpr (requires { r.RotAlpha; }) {
        r.RotAlpha = 0;
        r.RotBeta = 0;
        r.RotGamma = 0;
    }
}

}  // namespace

std::int32_t CreateObject3D(const QString& code) {
    std::int32_t created = -1;
    WithObjectArray3D(code, [&](auto& array, std::int32_t& last) {
        ++last;
        created = last;
        ObjectNames3D.append(code + QLatin1Char('-') + QString::number(created));
        // The new object takes over the former spare, and resize() appends a fresh zeroed one.
        // With the counter going from 1 to 2 the array grows from 3 to 4 records: 2 is the object,
        // 3 the spare. An unknown code never gets here, so no name is added and -1 is returned.
        array.resize(static_cast<std::size_t>(created) + 2);
        auto& r = array[static_cast<std::size_t>(created)];
        ClearSecondAngles(r);
        r.PenStyle = 0;
        r.PenWidth = 1;
    });
    return created;
}

bool ObjectExists3D(const QString& code, std::int32_t index) {
    bool exists = false;
    WithObjectArray3D(code, [&](auto& array, std::int32_t& last) {
        // The counter test keeps the spare out: with counter 2 and 4 records, index 3 is in the
        // array but is no object. PKT and TXT are not told apart, so PKT-3 counts as existing when
        // record 3 belongs to TXT-3.
        exists = index >= 0 && index <= last && static_cast<std::size_t>(index) < array.size();
    });
    return exists;
}

std::uint8_t ObjectBlockMember3D(const QString& code, std::int32_t index) {
    std::uint8_t member = 0;
    if (!ObjectExists3D(code, index)) return 0;
    WithObjectArray3D(code, [&](auto& array, std::int32_t&) {
        member = array[static_cast<std::size_t>(index)].IsBlockMember;
    });
    return member;
}

QStringList FreeObjectNames3D() {
    QStringList names;
    for (const QString& name : ObjectNames3D) {
        const ObjectName3D parsed = ParseObjectName3D(name.left(10));
        if (!parsed.Valid || !IsObjectCode3D(parsed.Code)) continue;
        if (!ObjectExists3D(parsed.Code, parsed.Index)) continue;
        // Membership is read from IsBlockMember here but from the length of BlockName in
        // CountObjects3D, so code that changes one field has to keep the other in step.
        if (ObjectBlockMember3D(parsed.Code, parsed.Index) == 0) names.append(name);
    }
    return names;
}

namespace {

// The array a code numbers into: TXT shares PKT's.
QString ArrayCode(const QString& code) { return code == QLatin1String("TXT") ? QStringLiteral("PKT") : code; }

}  // namespace

void DeleteObjects3D(const QStringList& names) {
    // Deleted record indices per array.
    std::map<QString, std::set<std::int32_t>> deleted;
    for (const QString& name : names) {
        const ObjectName3D parsed = ParseObjectName3D(name);
        // The set drops duplicates, so a name listed twice lowers the counter once. ArrayCode puts
        // TXT and PKT indices together because they number the same records.
        if (parsed.Valid && ObjectExists3D(parsed.Code, parsed.Index))
            deleted[ArrayCode(parsed.Code)].insert(parsed.Index);
    }
    QStringList kept;
    for (const QString& name : ObjectNames3D) {
        const ObjectName3D parsed = ParseObjectName3D(name);
        const auto found = deleted.find(ArrayCode(parsed.Code));
        if (!parsed.Valid || found == deleted.end()) {
            kept.append(name);
            continue;
        }
        if (found->second.count(parsed.Index)) continue;
        // Counts the deleted records below this one, which is how far it moves down. Deleting
        // KUG-1 and KUG-3 out of KUG-0 to KUG-4 turns KUG-2 into KUG-1 and KUG-4 into KUG-2.
        const auto below = static_cast<std::int32_t>(
            std::distance(found->second.begin(), found->second.lower_bound(parsed.Index)));
        kept.append(parsed.Code + QLatin1Char('-') + QString::number(parsed.Index - below));
    }
    ObjectNames3D = kept;
    for (const auto& entry : deleted) {
        // Named references: a lambda may not capture a structured binding
        // under every compiler the fuzz build uses.
        const auto& code = entry.first;
        const auto& indices = entry.second;
        WithObjectArray3D(code, [&](auto& array, std::int32_t& last) {
            // Erases from the highest index down, since each erase shifts the records behind it
            // and would make larger indices still to come point at the wrong record.
            for (auto it = indices.rbegin(); it != indices.rend(); ++it)
                array.erase(array.begin() + *it);
            last -= static_cast<std::int32_t>(indices.size());
        });
    }
    ForEachObjectArray3D([](auto& array, std::int32_t& last, const char*) {
        // Runs for untouched arrays as well; a kind without objects ends up with one record, the
        // spare.
        array.resize(static_cast<std::size_t>(last) + 2);
    });
}

void DeleteAllObjects3D() {
    ForEachObjectArray3D([](auto& array, std::int32_t& last, const char*) {
        array.clear();
        last = -1;
    });
    EmptySavedObjects3D();
    ObjectNames3D.clear();
}

ObjectCounts3D CountObjects3D() {
    ObjectCounts3D counts;
    ForEachObjectArray3D([&](auto& array, std::int32_t& last, const char*) {
        for (std::int32_t i = 0; i <= last && static_cast<std::size_t>(i) < array.size(); ++i) {
            if (array[static_cast<std::size_t>(i)].BlockName.Length != 0) ++counts.BlockMembers;
            else ++counts.Free;
        }
    });
    return counts;
}

namespace {

template <class F>
void ForEachSavedPair(F&& f) {
    ForEachObjectArrayAndSnapshot3D(
        [&f](auto& live, auto& saved, std::int32_t& last, const char*) { f(live, saved, last); });
}

}  // namespace

ObjectSnapshot3D SaveObjectState3D() {
    ObjectSnapshot3D snapshot;
    snapshot.Names = ObjectNames3D;
    int k = 0;
    ForEachSavedPair([&](auto& live, auto& saved, std::int32_t& last) {
        // Counters are stored by position, so saving and restoring have to visit the arrays in the
        // same order.
        snapshot.Counters[k++] = last;
        saved = live;
        saved.resize(static_cast<std::size_t>(last) + 2);
    });
    return snapshot;
}

void RestoreObjectState3D(const ObjectSnapshot3D& snapshot) {
    ObjectNames3D = snapshot.Names;
    int k = 0;
    ForEachSavedPair([&](auto& live, auto& saved, std::int32_t& last) {
        last = snapshot.Counters[k++];
        // The records come from the Saved arrays, not from the argument. Restoring must therefore
        // happen before EmptySavedObjects3D or another save; after emptying, the old names would
        // refer to zeroed records.
        live = saved;
        live.resize(static_cast<std::size_t>(last) + 2);
    });
}

void EmptySavedObjects3D() {
    ForEachSavedPair([](auto&, auto& saved, std::int32_t&) { saved.clear(); });
}

}  // namespace kv
