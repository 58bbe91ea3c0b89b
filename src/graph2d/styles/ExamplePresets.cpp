// The example colour presets of the topic windows: a window's record names
// its style record and tells which of its menu items are the examples.
#include "graph2d/styles/ExamplePresets.h"

#include <QFileInfo>
#include <array>
#include <cstdint>

#include "core/messages/MessageCatalogue.h"
#include "core/settings/GraphStyles.h"
#include "core/settings/ProgramFolder.h"
#include "graph2d/state/GraphOptionsState.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/styles/ExamplePresetTable.h"
#include "graph2d/styles/GraphLayoutValues.h"
#include "graph2d/window/GraphObjects.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/GraphTopics.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/Paths.h"
#include "platform/gfx/Color.h"

namespace kv {

namespace {

constexpr int RowOf(int record) {
    for (int i = 0; i < kExamplePresetRows; ++i) {
        if (kExamplePresetTable[static_cast<std::size_t>(i)].record == record) return i;
    }
    return -1;
}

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
        // The windows built so far, in the order of their example places; a
        // window adds its style record to its record when it is built.
        for (const GraphTopicRecord* topic : GraphTopicsAt(&GraphTopicPlaces::Example)) {
            const int row = RowOf(topic->ExampleStyleRecord);
            if (row < 0 || !topic->IsColourExample || !topic->IsColourExample(Sender)) continue;
            const ExamplePresetValues& values = kExamplePresetTable[static_cast<std::size_t>(row)];
            WriteExamplePreset(values, GraphStyles[values.record]);
        }
    }
    for (std::size_t i = 0; i < kExampleFills.size(); ++i) {
        if (i != 24 && i != 25) FillColours[i] = kExampleFills[i];
    }
}

void LoadExampleWithObjects() {
    if (!ExampleRunning) return;
    GraphObjects().ClearAll(false);
    if (!ExampleLoadsObjects) return;
    ExampleFileLoaded = 1;
    try {
        if (ExampleWithObjectFile == 1) {
            const QString path = ExistingPath(ProgramFolder + QStringLiteral("/Graphics/Example4.obo"));
            if (QFileInfo::exists(path)) {
                if (gGraphWindow) gGraphWindow->LoadObjectFile(path);
                ObjectFileName = QStringLiteral("Example4.obo");
            } else {
                ExampleFileLoaded = 0;
                ShowCatalogueMessage(199, {QString()}, MsgDlgType::Error);
            }
        }
        if (const int objects = GraphObjects().Count(); ExampleFileLoaded == 1 && gGraphWindow && objects >= 0) {
            ObjectFileLoading = 1;
            gGraphWindow->UpdateObjectCommands(objects - 1);
            ObjectFileLoading = 0;
        }
    } catch (...) {
        // a failure while the example loads leaves the window opening with what it has
        ObjectFileLoading = 0;
        ExampleFileLoaded = 0;
    }
}

}  // namespace kv
