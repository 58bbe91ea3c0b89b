// The loops of the 2D graph window over the topic records, in the order of
// the lists GraphTopics.cpp names and hands over.
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/window/GraphModes.h"
#include "graph2d/window/GraphState.h"
#include "graph2d/window/GraphTopics.h"
#include "graph2d/window/ViewMapping.h"
#include "graph2d/window/WindowTopics.h"

namespace kv {

namespace {

// Empty until the lists are handed over.
constinit GraphTopicLists lists{};

// Runs the rules in list order on one shared snapshot. A rule whose condition holds overwrites the
// range an earlier one set, so the last such record decides the view.
void ApplyViewPresets(ViewPresetStage stage, const ViewPresetForms& forms) {
    for (const GraphTopicRecord* topic : ViewPresetTopics(stage))
        if (topic->ViewPreset) topic->ViewPreset(stage, forms);
}

}  // namespace

std::span<const GraphTopicRecord* const> GraphTopics() {
    return lists.All;
}

std::span<const GraphTopicRecord* const> CaptionTopics() {
    return lists.Captions;
}

std::span<const GraphTopicRecord* const> ViewPresetTopics(ViewPresetStage stage) {
    switch (stage) {
    // Each creation stage has its own list, so a record can stand at a different place, or be
    // absent, before and after the plot size is known.
    case ViewPresetStage::Creation: return lists.CreationView;
    case ViewPresetStage::CreationSection: return lists.CreationSectionView;
    // Reset leaves the switch for the return below it, which also gives any value outside the
    // enumeration the reset list.
    case ViewPresetStage::Reset: break;
    }
    return lists.ResetView;
}

std::span<const GraphTopicRecord* const> CurvePenTopics() {
    return lists.CurvePens;
}

std::span<const GraphTopicRecord* const> StartingPointTopics() {
    return lists.StartingPoints;
}

std::span<const GraphTopicRecord* const> CurveValueTopics() {
    return lists.CurveValues;
}

std::span<const GraphTopicRecord* const> HelpTopics() {
    return lists.Help;
}

std::span<const GraphTopicRecord* const> TrianglePickerTopics() {
    return lists.TrianglePickers;
}

std::span<const GraphTopicRecord* const> SimulationTopics() {
    return lists.Simulation;
}

bool ReadTrianglePickers() {
    bool open = false;
    // No early exit once a window is found open: a later record may overwrite the pickers of an
    // earlier one, so each rule has to run. A ConvertError from a rule passes through to the
    // caller and the records after it are not asked.
    for (const GraphTopicRecord* topic : lists.TrianglePickers)
        if (topic->TrianglePickers && topic->TrianglePickers()) open = true;
    return open;
}

bool SimulationControlOpen() {
    // Unlike the picker loop this one only asks a question, so it stops at the first open control.
    for (const GraphTopicRecord* topic : lists.Simulation)
        if (topic->SimulationControlOpen && topic->SimulationControlOpen()) return true;
    return false;
}

// The stage goes to every record with a rule, without asking first whether its control is open.
void ShowSimulationStage(SimulationStage stage) {
    for (const GraphTopicRecord* topic : lists.Simulation)
        if (topic->ShowSimulation) topic->ShowSimulation(stage);
}

// The readers fill one snapshot in turn, so a field that two of them write keeps the value of the
// later record.
CurveTopics CurrentCurveTopics() {
    CurveTopics topics;
    for (const GraphTopicRecord* topic : GraphTopics())
        if (topic->ReadCurveTopics) topic->ReadCurveTopics(topics);
    return topics;
}

CurveValuePlan PlanCurveValues(const CurveTopics& topics, bool formulaList) {
    CurveValuePlan plan;
    for (const GraphTopicRecord* topic : lists.CurveValues) {
        if (!topic->CurveValues) continue;
        const CurveValueSource source = topic->CurveValues(topics, formulaList);
        // The flags are only ever cleared here, so the order of the records does not matter for
        // them: one source that hides the formula turns both off, whatever the others return.
        if (source.HidesFormula) plan.FirstFormula = plan.FurtherFormulas = false;
        if (source.HidesFurtherFormulas) plan.FurtherFormulas = false;
        // Values keep the list order and fill the plan from index 0. With two slots and three
        // sources that have a value, the third is not stored, though its hiding flags above still
        // count.
        if (source.Value && plan.Count < static_cast<int>(plan.Values.size())) plan.Values[plan.Count++] = source.Value;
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

// The rules of this stage get a default snapshot, so they see no window marked open by a reader
// and have to decide from the graph state.
void ApplyCreationSectionPresets() {
    ApplyViewPresets(ViewPresetStage::CreationSection, ViewPresetForms{});
}

void ApplyResetViewPresets(const ViewPresetForms& forms) {
    ApplyViewPresets(ViewPresetStage::Reset, forms);
}

// Has to run before the first cascade: with empty lists the loops do nothing, the snapshots stay
// at their defaults and the questions answer false.
void SetGraphTopicLists(const GraphTopicLists& topicLists) {
    lists = topicLists;
}

}  // namespace kv
