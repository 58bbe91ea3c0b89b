// The topics of the 3D window.
//
// How a topic plugs in:
//  1. In the topic's own folder, <Topic>SceneTopic.cpp defines one
//     SceneTopicRecord: the scene kinds it shows; what the window asks of
//     the scene of those kinds (its build from the input snapshot the
//     topic's Graph command filled, its drawing, the arrays the rotation
//     loop moves, the panel height and bars, the turn it starts with); and
//     the rules that depend on its window being open (the help page, "Rel.
//     rotation", the lower panel, the start view of a relative rotation).
//     Leave out what the topic does not take part in. The topic reads its
//     controls in its own Graph command into its snapshot; the record
//     reads that snapshot, never the controls.
//  2. Beside it: its places in the cascades over every record
//     (SceneTopicPlaces) and one SceneTopicRegistration.
// Where rules of several records overwrite or add to one another, the
// cascade keeps the order in which the window has always tested its topics,
// and a new record takes the place where its topic must stand. The window
// loops over the records; it names no topic window.
#include "view3d/window/SceneTopics.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace kv {

namespace {

std::vector<const SceneTopicRecord*>& Registered() {
    static std::vector<const SceneTopicRecord*> records;
    return records;
}

// The records of each cascade in the order of their places, sorted when a
// cascade is first asked for and again after a later registration.
std::vector<std::pair<SceneTopicPlace, std::vector<const SceneTopicRecord*>>>& Cache() {
    static std::vector<std::pair<SceneTopicPlace, std::vector<const SceneTopicRecord*>>> cache;
    return cache;
}

}  // namespace

SceneTopicRegistration::SceneTopicRegistration(const SceneTopicRecord& record) {
    Registered().push_back(&record);
    Cache().clear();
}

std::span<const SceneTopicRecord* const> RegisteredSceneTopics() { return Registered(); }

std::span<const SceneTopicRecord* const> SceneTopicsAt(SceneTopicPlace place) {
    auto& cache = Cache();
    for (const auto& [p, records] : cache)
        if (p == place) return records;
    std::vector<const SceneTopicRecord*> records;
    for (const SceneTopicRecord* record : Registered())
        if (record->Places.*place != 0) records.push_back(record);
    std::stable_sort(records.begin(), records.end(), [place](const SceneTopicRecord* a, const SceneTopicRecord* b) {
        return a->Places.*place < b->Places.*place;
    });
    cache.emplace_back(place, std::move(records));
    return cache.back().second;
}

const SceneTopicRecord* SceneTopicOfKind(TSceneKind kind) {
    for (const SceneTopicRecord* record : Registered())
        if (std::find(record->Kinds.begin(), record->Kinds.end(), kind) != record->Kinds.end()) return record;
    return nullptr;
}

int SceneTopicHelpContext() {
    int context = 0;
    for (const SceneTopicRecord* record : SceneTopicsAt(&SceneTopicPlaces::Help))
        if (record->HelpContext)
            if (const int page = record->HelpContext()) context = page;
    return context;
}

bool SceneTopicOffersRelativeRotation() {
    for (const SceneTopicRecord* record : Registered())
        if (record->OffersRelativeRotation && record->OffersRelativeRotation()) return true;
    return false;
}

const SceneFunctionPicker* SceneTopicFunctionPicker() {
    for (const SceneTopicRecord* record : Registered()) {
        const SceneFunctionPicker* picker = record->FunctionPicker;
        if (picker && picker->Offered && picker->Offered()) return picker;
    }
    return nullptr;
}

void CloseSceneTopicFunctionPickers() {
    for (const SceneTopicRecord* record : Registered())
        if (record->FunctionPicker && record->FunctionPicker->Close) record->FunctionPicker->Close();
}

bool SceneTopicTurnsRelativelyAtStart() {
    for (const SceneTopicRecord* record : Registered())
        if (record->TurnsRelativelyAtStart && record->TurnsRelativelyAtStart()) return true;
    return false;
}

void ApplySceneTopicStartViews() {
    for (const SceneTopicRecord* record : SceneTopicsAt(&SceneTopicPlaces::StartView))
        if (record->StartView) record->StartView();
}

void SceneTopicRangeChanged() {
    for (const SceneTopicRecord* record : Registered())
        if (record->RangeChanged) record->RangeChanged();
}

}  // namespace kv
