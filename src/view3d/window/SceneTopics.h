// The topics of the 3D window: the registered scene records, the record of a
// scene kind, and the cascades in the order of their places (SceneTopics.cpp).
#pragma once
#include <span>

#include "view3d/window/SceneTopicRecord.h"

namespace kv {

// One cascade's place in the records.
using SceneTopicPlace = int SceneTopicPlaces::*;

// Every registered record, in the order of registration.
std::span<const SceneTopicRecord* const> RegisteredSceneTopics();

// The registered records that take part in a cascade, in rising order of
// their places there.
std::span<const SceneTopicRecord* const> SceneTopicsAt(SceneTopicPlace place);

// The record whose kinds hold `kind`, or nullptr: the window's own scenes
// and the kinds whose topics are not built have none.
const SceneTopicRecord* SceneTopicOfKind(TSceneKind kind);

// The help page by the open topic windows: the last record of the help
// cascade that answers, or 0.
int SceneTopicHelpContext();
// Whether a record offers "Rel. rotation" with its window open.
bool SceneTopicOffersRelativeRotation();
// Whether a record's relative rotation turns about the vertical axis from the start.
bool SceneTopicTurnsRelativelyAtStart();
// The start views of the open topics, in the order of their places.
void ApplySceneTopicStartViews();
// The function picker of the first record that offers one now, or nullptr.
const SceneFunctionPicker* SceneTopicFunctionPicker();
// Closes every record's picker that is open.
void CloseSceneTopicFunctionPickers();
// Tells every record that the range bar moved.
void SceneTopicRangeChanged();

}  // namespace kv
