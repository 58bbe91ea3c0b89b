// The example colour presets of the topic windows, one row per window that
// exists; a window adds its row when it is built, and its record tells which
// of its menu items are the examples.
#include "graph2d/styles/ExamplePresets.h"

#include <QFileInfo>
#include <array>
#include <cstdint>

#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "core/settings/ProgramFolder.h"
#include "graph2d/styles/ExamplePresetTable.h"
#include "graph2d/styles/GraphLayoutValues.h"
#include "graph2d/styles/GraphOptionsState.h"
#include "graph2d/window/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/GraphWorkState.h"
#include "graph2d/window/Unit2.h"
#include "objects2d/editing/ObjectList.h"
#include "platform/base/Paths.h"
#include "platform/gfx/Color.h"

namespace kv {

// graph2d/modes
extern const GraphTopicRecord kFunctionsITopic;
// topics/algebra
extern const GraphTopicRecord kCramerTopic;
extern const GraphTopicRecord kEquationsTopic;
extern const GraphTopicRecord kParabolaLineTopic;
extern const GraphTopicRecord kFirstOrderEquationTopic;
// topics/calculus
extern const GraphTopicRecord kDerivativesTopic;
extern const GraphTopicRecord kFunctionsIITopic;
extern const GraphTopicRecord kIntegralTopic;
extern const GraphTopicRecord kParametricTopic;
extern const GraphTopicRecord kIntegrationMethodsTopic;
extern const GraphTopicRecord kIntersectionTopic;
extern const GraphTopicRecord kPiecewiseTopic;
extern const GraphTopicRecord kSumsTopic;
extern const GraphTopicRecord kTangentNormalTopic;
extern const GraphTopicRecord kZerosTopic;
// topics/conics
extern const GraphTopicRecord kCircleLinePointTopic;
// topics/geometry
extern const GraphTopicRecord kEllipsePolygonTopic;
extern const GraphTopicRecord kGeneralTriangleTopic;
extern const GraphTopicRecord kRightTriangleTopic;
// topics/stochastics
extern const GraphTopicRecord kBinomialTopic;
extern const GraphTopicRecord kHypergeometricTopic;
extern const GraphTopicRecord kMeasuredValuesTopic;
extern const GraphTopicRecord kPoissonTopic;
extern const GraphTopicRecord kRegressionTopic;
extern const GraphTopicRecord kMeasuredValuesIITopic;
extern const GraphTopicRecord kMeasurementSeriesTopic;
extern const GraphTopicRecord kNormalDistributionTopic;

namespace {

// An open window's example items and the preset they apply.
struct ExamplePreset {
    const GraphTopicRecord* topic;   // tells whether an item is one of the window's examples
    int row;                         // index into kExamplePresetTable
};

constexpr int RowOf(int record) {
    for (int i = 0; i < kExamplePresetRows; ++i) {
        if (kExamplePresetTable[static_cast<std::size_t>(i)].record == record) return i;
    }
    throw "no example preset of this record";
}

// The windows built so far; a window adds its row when it is built.
constexpr ExamplePreset kPresets[] = {
    {&kFunctionsITopic, RowOf(0)},
    {&kFunctionsIITopic, RowOf(1)},
    {&kParametricTopic, RowOf(2)},
    {&kPiecewiseTopic, RowOf(3)},
    {&kDerivativesTopic, RowOf(5)},
    {&kParabolaLineTopic, RowOf(6)},
    {&kTangentNormalTopic, RowOf(10)},
    {&kSumsTopic, RowOf(13)},
    {&kZerosTopic, RowOf(14)},
    {&kGeneralTriangleTopic, RowOf(15)},
    {&kRightTriangleTopic, RowOf(16)},
    {&kEllipsePolygonTopic, RowOf(17)},
    {&kCircleLinePointTopic, RowOf(27)},
    {&kEquationsTopic, RowOf(29)},
    {&kIntersectionTopic, RowOf(30)},
    {&kCramerTopic, RowOf(31)},
    {&kFirstOrderEquationTopic, RowOf(32)},
    {&kMeasuredValuesTopic, RowOf(33)},
    {&kBinomialTopic, RowOf(34)},
    {&kPoissonTopic, RowOf(35)},
    {&kHypergeometricTopic, RowOf(36)},
    {&kRegressionTopic, RowOf(39)},
    {&kIntegralTopic, RowOf(41)},
    {&kIntegrationMethodsTopic, RowOf(49)},
    {&kNormalDistributionTopic, RowOf(37)},
    {&kMeasurementSeriesTopic, RowOf(44)},
    {&kMeasuredValuesIITopic, RowOf(118)},
};

// FillColours 0..35 as every example starts; 24 and 25 are not reset.
constexpr std::array<TColor, 36> kExampleFills = {
    clLime,   clLime,    clBlue,  clBlue, clBlue,   clBlue,  clBlue, clSilver, clBlue,  clMaroon, clPurple, clFuchsia,
    clNavy,   clTeal,    clGreen, clGray, clYellow, clOlive, clLime, clBlue,   clFuchsia, clGreen, clGray,  clPurple,
    0,        0,         clYellow, clGreen, clYellow, clYellow, clRed, clRed,  clBlue,  clGreen, clBlue,   clGreen,
};

}  // namespace

void WriteExamplePreset(const ExamplePresetValues& preset, TopicGraphStyle& style) {
    for (std::size_t n = 0; n < preset.colourCount; ++n) style.Colors[n] = preset.colours[n];
    for (int n = preset.solidFirst; n <= preset.solidLast; ++n) {
        style.Styles[n - 1] = 0;
        style.Bold[n - 1] = 0;
    }
    if (preset.dashedSlot) {
        style.Styles[preset.dashedSlot - 1] = 1;
        style.Bold[preset.dashedSlot - 1] = 0;
    }
    WriteGraphLayout(preset.look, style);
    if (preset.silverAreaFill) {
        FillColours[46] = clSilver;
        GraphFillColor = clSilver;
    }
}

void ApplyExampleColours(QObject* Sender) {
    if (Sender) {
        for (const ExamplePreset& preset : kPresets) {
            if (!preset.topic->IsColourExample || !preset.topic->IsColourExample(Sender)) continue;
            const ExamplePresetValues& values = kExamplePresetTable[static_cast<std::size_t>(preset.row)];
            WriteExamplePreset(values, GraphStyles[values.record]);
        }
    }
    for (std::size_t i = 0; i < kExampleFills.size(); ++i) {
        if (i != 24 && i != 25) FillColours[i] = kExampleFills[i];
    }
}

void LoadExampleWithObjects() {
    if (!ExampleRunning) return;
    ClearAllObjects(false);
    if (!ExampleLoadsObjects) return;
    ExampleFileLoaded = 1;
    try {
        if (ExampleWithObjectFile == 1) {
            const QString path = ExistingPath(ProgramFolder + QStringLiteral("/Graphics/Example4.obo"));
            if (QFileInfo::exists(path)) {
                if (Form2) Form2->LoadObjectFile(path);
                ObjectFileName = QStringLiteral("Example4.obo");
            } else {
                ExampleFileLoaded = 0;
                ShowCatalogueMessage(199, {QString()}, MsgDlgType::Error);
            }
        }
        if (ExampleFileLoaded == 1 && Form2 && ObjectNames) {
            ObjectFileLoading = 1;
            Form2->UpdateObjectCommands(static_cast<int>(ObjectNames->size()) - 1);
            ObjectFileLoading = 0;
        }
    } catch (...) {
        // a failure while the example loads leaves the window opening with what it has
        ObjectFileLoading = 0;
        ExampleFileLoaded = 0;
    }
}

}  // namespace kv
