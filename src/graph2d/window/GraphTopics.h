// The topics of the 2D graph window, in the order the window's cascades test
// them: the registered records in the order of their places (GraphTopics.cpp).
#pragma once
#include <span>

#include "graph2d/window/GraphTopicRecord.h"

namespace kv {

// One cascade's place in the records.
using GraphTopicPlace = int GraphTopicPlaces::*;

// A cascade whose place a record keeps beside its rule (a member struct of
// the record with a Place of its own): gives that place, 0 for none.
using GraphTopicPlaceOf = int (*)(const GraphTopicRecord& record);

// Every registered record, in the order of registration.
std::span<const GraphTopicRecord* const> RegisteredGraphTopics();

// The registered records that take part in a cascade, in rising order of
// their places there.
std::span<const GraphTopicRecord* const> GraphTopicsAt(GraphTopicPlace place);
std::span<const GraphTopicRecord* const> GraphTopicsAt(GraphTopicPlaceOf placeOf);

// Every record once, for taking the snapshots of the topic windows.
std::span<const GraphTopicRecord* const> GraphTopics();

// The records in the order the caption cascade tests them; the last rule
// that holds names the window.
std::span<const GraphTopicRecord* const> CaptionTopics();

// The records in the order the view presets of a stage test them; the last
// range that applies stays.
std::span<const GraphTopicRecord* const> ViewPresetTopics(ViewPresetStage stage);

// The records in the order the curve pens test them; the last pen set stays.
std::span<const GraphTopicRecord* const> CurvePenTopics();

// The records whose starting points the window sets when it opens.
std::span<const GraphTopicRecord* const> StartingPointTopics();

// The records whose curve values the painter resolves once per curve, the
// single function's before the formula list's, each in cascade order.
std::span<const GraphTopicRecord* const> CurveValueTopics();

// The records in the order the help command tests them; every page asked
// for is requested, in this order.
std::span<const GraphTopicRecord* const> HelpTopics();

// The records that set the triangle's pickers, the last open one winning.
std::span<const GraphTopicRecord* const> TrianglePickerTopics();

// The records with a simulation control of the running-point animation.
std::span<const GraphTopicRecord* const> SimulationTopics();

// Sets the triangle's pickers from the open triangle windows and returns
// whether one is open. Throws the ConvertError of a coordinate that is no
// number, with the pickers read before it set.
bool ReadTrianglePickers();

// Whether a simulation control of the running-point animation is open.
bool SimulationControlOpen();

// Shows the stage of the running-point animation on the open simulation
// controls.
void ShowSimulationStage(SimulationStage stage);

// The pause between two steps of the running-point animation in
// milliseconds: the open simulation control's, 50 without one.
int SimulationDelay();

// Every topic's share of one frame of the running point, in the order of
// the simulation cascade.
void DrawRunningPointTopics(Canvas& layer, const RunningPointStep& step);

// What the curve sources and the painter consult of the open topic windows,
// read through the records.
CurveTopics CurrentCurveTopics();

// Every record's windows beside the graph, when the graph window is shown.
void OpenTopicsAtGraphShow();

// Every record's hand-back when the graph window closes, with the modes
// whose parameter forms were open.
void HandBackAtGraphClose(std::span<const std::uint8_t> releasedFormModes);

// What the view presets consult of the open topic windows, read through the
// records.
ViewPresetForms CurrentViewPresetForms();

// The fixed ranges of the topics at window creation, before the plot size is
// known and (the section topics) after it, and on the reset command after the
// default range.
void ApplyCreationViewPresets(const ViewPresetForms& forms);
void ApplyCreationSectionPresets();
void ApplyResetViewPresets(const ViewPresetForms& forms);

}  // namespace kv
