// The topics of the 2D graph window.
//
// How a topic plugs in:
//  1. In the topic's own folder, GraphTopicRecords.cpp defines one
//     GraphTopicRecord with what the window asks of the topic: the caption
//     rule, the reader that copies the topic window's few values into the
//     view-preset snapshot and its fixed view ranges, the starting points of
//     its draggable points, the reader for the painter's per-pass snapshot,
//     its curve pens and its curve values, the reader for what the window's
//     own commands consult (WindowTopics), the windows it opens beside the
//     graph, what it hands back to its window when the graph window
//     closes, the reader for what its legend block shows (LegendTopics)
//     and the block with its place in the legend (Legend), the reader for
//     what the graph styles and the scaling settings dialogs consult
//     (StyleTopics) and the style swatches it repaints, its graph
//     layouts and colour examples, its help page, the triangle's pickers its
//     window sets and the simulation control of an animation. The curve
//     values are chosen once per curve: the record returns the rule the
//     plotting loop then runs at every sample (CurveValueSource), so the
//     loop asks no record per sample. Leave out what the topic does not take
//     part in. Rules test the graph state and the snapshot they are given;
//     only the readers (and the triangle pickers and simulation control,
//     which serve the window at the moment it asks) touch the topic's window.
//  2. Beside it: its places in the cascades it takes part in
//     (GraphTopicPlaces) and one GraphTopicRegistration.
// A cascade keeps the order in which the window has always tested its
// topics: every rule that holds overwrites what an earlier one set, so the
// last one wins, and a new record takes the place where its topic must win
// over the others (the help cascade asks for every page that answers, in
// order). A topic whose rules sit at two places of one cascade is two
// records. The window, the view presets, the painters and the legend loop
// over the cascades; they name no topic window.
#include "graph2d/window/GraphTopics.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "graph2d/legends/LegendTopics.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/ViewPresetForms.h"
#include "graph2d/window/WindowTopics.h"

namespace kv {

namespace {

std::vector<const GraphTopicRecord*>& Registered() {
    static std::vector<const GraphTopicRecord*> records;
    return records;
}

// The records of each cascade in the order of their places, sorted when a
// cascade is first asked for and again after a later registration. A
// cascade is known by the place member of GraphTopicPlaces or by the
// function that reads a place kept beside its rule.
struct CascadeCache {
    std::vector<std::pair<GraphTopicPlace, std::vector<const GraphTopicRecord*>>> byMember;
    std::vector<std::pair<GraphTopicPlaceOf, std::vector<const GraphTopicRecord*>>> byFunction;
};

CascadeCache& Cache() {
    static CascadeCache cache;
    return cache;
}

template <class PlaceOf>
std::vector<const GraphTopicRecord*> Ordered(PlaceOf placeOf) {
    std::vector<const GraphTopicRecord*> records;
    for (const GraphTopicRecord* record : Registered())
        if (placeOf(*record) != 0) records.push_back(record);
    std::stable_sort(records.begin(), records.end(), [&placeOf](const GraphTopicRecord* a, const GraphTopicRecord* b) {
        return placeOf(*a) < placeOf(*b);
    });
    return records;
}

template <class Key, class PlaceOf>
std::span<const GraphTopicRecord* const> Cached(std::vector<std::pair<Key, std::vector<const GraphTopicRecord*>>>& cascades,
                                               Key key, PlaceOf placeOf) {
    for (const auto& [k, records] : cascades)
        if (k == key) return records;
    cascades.emplace_back(key, Ordered(placeOf));
    return cascades.back().second;
}

void ApplyViewPresets(ViewPresetStage stage, const ViewPresetForms& forms) {
    for (const GraphTopicRecord* topic : ViewPresetTopics(stage))
        if (topic->ViewPreset) topic->ViewPreset(stage, forms);
}

}  // namespace

GraphTopicRegistration::GraphTopicRegistration(const GraphTopicRecord& record) {
    Registered().push_back(&record);
    Cache() = {};
}

std::span<const GraphTopicRecord* const> RegisteredGraphTopics() {
    return Registered();
}

std::span<const GraphTopicRecord* const> GraphTopicsAt(GraphTopicPlace place) {
    return Cached(Cache().byMember, place, [place](const GraphTopicRecord& r) { return r.Places.*place; });
}

std::span<const GraphTopicRecord* const> GraphTopicsAt(GraphTopicPlaceOf placeOf) {
    return Cached(Cache().byFunction, placeOf, placeOf);
}

std::span<const GraphTopicRecord* const> GraphTopics() {
    return GraphTopicsAt(&GraphTopicPlaces::Readers);
}

std::span<const GraphTopicRecord* const> CaptionTopics() {
    return GraphTopicsAt(&GraphTopicPlaces::Caption);
}

std::span<const GraphTopicRecord* const> ViewPresetTopics(ViewPresetStage stage) {
    switch (stage) {
    case ViewPresetStage::Creation: return GraphTopicsAt(&GraphTopicPlaces::CreationView);
    case ViewPresetStage::CreationSection: return GraphTopicsAt(&GraphTopicPlaces::CreationSectionView);
    case ViewPresetStage::Reset: break;
    }
    return GraphTopicsAt(&GraphTopicPlaces::ResetView);
}

std::span<const GraphTopicRecord* const> CurvePenTopics() {
    return GraphTopicsAt(&GraphTopicPlaces::CurvePen);
}

std::span<const GraphTopicRecord* const> StartingPointTopics() {
    return GraphTopicsAt(&GraphTopicPlaces::StartingPoints);
}

std::span<const GraphTopicRecord* const> CurveValueTopics() {
    return GraphTopicsAt(&GraphTopicPlaces::CurveValues);
}

std::span<const GraphTopicRecord* const> HelpTopics() {
    return GraphTopicsAt(&GraphTopicPlaces::Help);
}

std::span<const GraphTopicRecord* const> TrianglePickerTopics() {
    return GraphTopicsAt(&GraphTopicPlaces::TrianglePickers);
}

std::span<const GraphTopicRecord* const> SimulationTopics() {
    return GraphTopicsAt(&GraphTopicPlaces::Simulation);
}

bool ReadTrianglePickers() {
    bool open = false;
    for (const GraphTopicRecord* topic : TrianglePickerTopics())
        if (topic->TrianglePickers && topic->TrianglePickers()) open = true;
    return open;
}

bool SimulationControlOpen() {
    for (const GraphTopicRecord* topic : SimulationTopics())
        if (topic->SimulationControlOpen && topic->SimulationControlOpen()) return true;
    return false;
}

void ShowSimulationStage(SimulationStage stage) {
    for (const GraphTopicRecord* topic : SimulationTopics())
        if (topic->ShowSimulation) topic->ShowSimulation(stage);
}

int SimulationDelay() {
    constexpr int kDefaultDelay = 50;   // the speed control's position when it is made
    for (const GraphTopicRecord* topic : SimulationTopics())
        if (topic->SimulationControlOpen && topic->SimulationControlOpen() && topic->SimulationDelay)
            return topic->SimulationDelay();
    return kDefaultDelay;
}

void DrawRunningPointTopics(Canvas& layer, const RunningPointStep& step) {
    for (const GraphTopicRecord* topic : SimulationTopics())
        if (topic->RunningPointFrame) topic->RunningPointFrame(layer, step);
}

CurveTopics CurrentCurveTopics() {
    CurveTopics topics;
    for (const GraphTopicRecord* topic : GraphTopics())
        if (topic->ReadCurveTopics) topic->ReadCurveTopics(topics);
    return topics;
}

CurveValuePlan PlanCurveValues(const CurveTopics& topics, bool formulaList) {
    CurveValuePlan plan;
    for (const GraphTopicRecord* topic : CurveValueTopics()) {
        if (!topic->CurveValues) continue;
        const CurveValueSource source = topic->CurveValues(topics, formulaList);
        if (source.HidesFormula) plan.FirstFormula = plan.FurtherFormulas = false;
        if (source.HidesFurtherFormulas) plan.FurtherFormulas = false;
        if (source.Value && plan.Count < static_cast<int>(plan.Values.size()))
            plan.Values[plan.Count++] = {source.Value, source.Values};
    }
    // The curve family draws its first curve itself.
    if (formulaList && GraphMode == kModeFunctionParameters) plan.FirstFormula = false;
    return plan;
}

WindowTopics CurrentWindowTopics() {
    WindowTopics topics;
    for (const GraphTopicRecord* topic : GraphTopics())
        if (topic->ReadWindowTopics) topic->ReadWindowTopics(topics);
    return topics;
}

LegendTopics CurrentLegendTopics() {
    LegendTopics topics;
    for (const GraphTopicRecord* topic : GraphTopics())
        if (topic->ReadLegendTopics) topic->ReadLegendTopics(topics);
    return topics;
}

void OpenTopicsAtGraphShow() {
    for (const GraphTopicRecord* topic : GraphTopics())
        if (topic->GraphShown) topic->GraphShown();
}

void HandBackAtGraphClose(std::span<const std::uint8_t> releasedFormModes) {
    for (const GraphTopicRecord* topic : GraphTopics())
        if (topic->GraphClosed) topic->GraphClosed(releasedFormModes);
}

ViewPresetForms CurrentViewPresetForms() {
    ViewPresetForms forms;
    for (const GraphTopicRecord* topic : GraphTopics())
        if (topic->ReadViewForms) topic->ReadViewForms(forms);
    return forms;
}

void ApplyCreationViewPresets(const ViewPresetForms& forms) {
    ApplyViewPresets(ViewPresetStage::Creation, forms);
}

void ApplyCreationSectionPresets() {
    ApplyViewPresets(ViewPresetStage::CreationSection, ViewPresetForms{});
}

void ApplyResetViewPresets(const ViewPresetForms& forms) {
    ApplyViewPresets(ViewPresetStage::Reset, forms);
}

}  // namespace kv
