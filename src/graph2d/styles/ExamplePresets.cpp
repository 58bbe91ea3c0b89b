// The example colour presets of the topic windows, one row per window that
// exists; a window adds its row when it is built.
#include "graph2d/styles/ExamplePresets.h"

#include <array>
#include <cstdint>

#include "core/settings/GraphStyles.h"
#include "graph2d/modes/Unit1.h"
#include "graph2d/styles/GraphLayoutValues.h"
#include "graph2d/styles/TopicMenuItems.h"
#include "platform/gfx/Color.h"
#include "topics/geometry/Unit70.h"

namespace kv {

namespace {

// The switches and axis colour of every preset, in the layout notation: axes,
// scale, labels and grid shown, no text block, axes behind the curves, axis
// texts outside, black axes.
constexpr LayoutValues kCommonLook = LayoutCell("ASLtGfi, axis black");

struct ExamplePreset {
    TopicItems<8> (*items)();          // the window's example items; all null while it is closed
    std::uint8_t record;               // index into GraphStyles
    std::array<TColor, 24> colours;    // into slots 1..colourCount
    std::uint8_t colourCount;
    std::uint8_t solidFirst, solidLast;   // slots set solid and not bold
    LayoutValues look = kCommonLook;
};

constexpr ExamplePreset kPresets[] = {
    {&OpenTopicItems<8, Form1, &TForm1::Beispiell11, &TForm1::Beispiel21, &TForm1::Beispiel31, &TForm1::Beispiel41,
                     &TForm1::Beispiel51, &TForm1::Beispiel61>,
     0, {clBlue, clRed, clGreen, clPurple, clFuchsia, clLime, clGray, clAqua}, 8, 1, 8},
    {&OpenTopicItems<8, Form70, &TForm70::Beispiel3, &TForm70::Beispiel4, &TForm70::Beispiel2Ellipsegraphisch1,
                     &TForm70::Beispiel2Vieleckgraphisch1>,
     17, {clBlue, clRed, clGreen}, 3, 1, 3},
};

// FillColours 0..35 as every example starts; 24 and 25 are not reset.
constexpr std::array<TColor, 36> kExampleFills = {
    clLime,   clLime,    clBlue,  clBlue, clBlue,   clBlue,  clBlue, clSilver, clBlue,  clMaroon, clPurple, clFuchsia,
    clNavy,   clTeal,    clGreen, clGray, clYellow, clOlive, clLime, clBlue,   clFuchsia, clGreen, clGray,  clPurple,
    0,        0,         clYellow, clGreen, clYellow, clYellow, clRed, clRed,  clBlue,  clGreen, clBlue,   clGreen,
};

void WritePreset(const ExamplePreset& preset, TopicGraphStyle& style) {
    for (std::size_t n = 0; n < preset.colourCount; ++n) style.Colors[n] = preset.colours[n];
    for (int n = preset.solidFirst; n <= preset.solidLast; ++n) {
        style.Styles[n - 1] = 0;
        style.Bold[n - 1] = 0;
    }
    WriteGraphLayout(preset.look, style);
}

}  // namespace

void ApplyExampleColours(QObject* Sender) {
    if (Sender) {
        for (const ExamplePreset& preset : kPresets) {
            const TopicItems<8> items = preset.items();
            for (const QObject* item : items) {
                if (item && item == Sender) WritePreset(preset, GraphStyles[preset.record]);
            }
        }
    }
    for (std::size_t i = 0; i < kExampleFills.size(); ++i) {
        if (i != 24 && i != 25) FillColours[i] = kExampleFills[i];
    }
}

}  // namespace kv
