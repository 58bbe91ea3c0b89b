/*
 * Checks the table of example presets by writing its rows over a style record filled with
 * recognisable user values and looking at what changed and what stayed. Sample rows are compared
 * slot by slot, every row is tried for its effect on the area fill, and the number of rows per
 * record is counted. The last test covers the step that empties the object list when an example
 * starts. Several tests set global state and put it back to zero or empty at the end, so that
 * later tests do not inherit it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphOptionsState.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/styles/ExamplePresetTable.h"
#include "graph2d/styles/ExamplePresets.h"
#include "objects2d/editing/ObjectList.h"
#include "platform/gfx/Color.h"
#include "support/RecordValues.h"

namespace kv {
namespace {

constexpr TColor kUser = 0x123456;

// The seven switches are the exact opposite of the common preset values, and the axis is red where
// a preset makes it black. A field that a common preset fails to write therefore shows at once.
TopicGraphStyle UserStyle() {
    TopicGraphStyle style{};
    for (int n = 0; n < 24; ++n) {
        style.Colors[n] = kUser;
        style.Styles[n] = 3;
        style.Bold[n] = 1;
    }
    style.KoordZeig = style.KoordSkal = style.KoordBeschr = style.RasterZeig = 0;
    style.TextZeig = style.Koordvorn = style.KoordInnen = 1;
    style.KoordCol = clRed;
    return style;
}

// Finds the nth row of a record, counting from 0. The counter drops only on rows of that record,
// because && skips nth-- for others: Row(21, 1) passes the first row of 21, lowering nth to 0, and
// returns the second.
const ExamplePresetValues& Row(int record, int nth = 0) {
    for (const ExamplePresetValues& row : kExamplePresetTable) {
        if (row.record == record && nth-- == 0) return row;
    }
    throw std::out_of_range("no such preset");
}

TEST(ExamplePresetTable, EachPresetWritesItsColoursPensSwitchesAndABlackAxis) {
    struct Pen {
        // Counted from 1, so the checks below subtract 1 to index the arrays.
        int slot;
        TColor colour;
        int style, bold;
    };
    struct Case {
        int record, nth;
        std::vector<Pen> pens;
        std::array<int, 7> switches;   // KoordZeig .. KoordInnen
    };
    const std::array<int, 7> common{1, 1, 1, 0, 1, 0, 0};
    // A pen of kUser, 3, 1 proves that a slot was left alone. Colour and pen reset are
    // independent: in record 32, slot 2 keeps the user's colour but becomes solid and thin.
    const Case cases[] = {
        {0, 0, {{1, clBlue, 0, 0}, {8, clAqua, 0, 0}, {9, kUser, 3, 1}}, common},
        {1, 0, {{4, clOlive, 0, 0}, {14, clNavy, 0, 0}, {24, clGreen, 0, 0}}, common},
        // Colours beyond the reset slots keep the user's pen.
        {3, 0, {{2, clRed, 0, 0}, {3, clGreen, 3, 1}, {5, clFuchsia, 3, 1}, {6, kUser, 3, 1}}, common},
        {5, 0, {{4, clPurple, 0, 0}, {5, clFuchsia, 1, 0}, {6, kUser, 3, 1}}, common},
        {21, 0, {{15, clLime, 0, 0}}, common},
        {21, 1, {{15, clLime, 0, 0}}, {1, 1, 1, 0, 0, 0, 0}},
        {27, 0, {{1, clBlack, 0, 0}, {5, clFuchsia, 0, 0}}, {1, 1, 1, 0, 0, 0, 0}},
        {28, 0, {{3, clPurple, 0, 0}}, {1, 1, 0, 0, 1, 0, 0}},
        {32, 0, {{1, clBlue, 0, 0}, {2, kUser, 0, 0}}, common},
        // No colour: slot 1's pen, the switches and the axis only.
        {44, 0, {{1, kUser, 0, 0}, {2, kUser, 3, 1}}, common},
        {117, 0, {{1, clBlack, 0, 0}, {3, clRed, 0, 0}}, common},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        SCOPED_TRACE(c.nth);
        TopicGraphStyle s = UserStyle();
        WriteExamplePreset(Row(c.record, c.nth), s);
        for (const Pen& p : c.pens) {
            SCOPED_TRACE(p.slot);
            EXPECT_EQ(s.Colors[p.slot - 1], p.colour);
            EXPECT_EQ(s.Styles[p.slot - 1], p.style);
            EXPECT_EQ(s.Bold[p.slot - 1], p.bold);
        }
        const std::array<int, 7> switches{s.KoordZeig, s.KoordSkal, s.KoordBeschr, s.TextZeig,
                                          s.RasterZeig, s.Koordvorn, s.KoordInnen};
        EXPECT_EQ(switches, c.switches);
        EXPECT_EQ(test::Copied(s.KoordCol), clBlack);
    }
}

TEST(ExamplePresetTable, OnlyTheIntegralsPresetMakesTheAreaFillSilver) {
    for (const ExamplePresetValues& row : kExamplePresetTable) {
        SCOPED_TRACE(row.record);
        // Set again for each row; otherwise the silver written by record 41 would still be there
        // when the following rows are checked.
        FillColours[46] = kUser;
        GraphFillColor = kUser;
        TopicGraphStyle s = UserStyle();
        WriteExamplePreset(row, s);
        const TColor expected = row.record == 41 ? clSilver : kUser;
        EXPECT_EQ(FillColours[46], expected);
        EXPECT_EQ(GraphFillColor, expected);
    }
    FillColours[46] = 0;
    GraphFillColor = 0;
}

TEST(ExamplePresetTable, OneRowPerTopicWindow) {
    // A multiset keeps duplicates, so its size is the number of rows and record 21 can count as 2.
    std::multiset<int> records;
    for (const ExamplePresetValues& row : kExamplePresetTable) records.insert(row.record);
    EXPECT_EQ(records.size(), 50u);
    EXPECT_EQ(records.count(21), 2u);   // the two affine maps windows
    for (int record : {0, 22, 41, 44, 52, 117, 118}) EXPECT_EQ(records.count(record), 1u) << record;
    for (int record : {23, 24, 25, 26, 42, 43, 53}) EXPECT_EQ(records.count(record), 0u) << record;
}

TEST(ExampleWithObjects, AnExampleStartsOnAnEmptyConstruction) {
    struct Case {
        std::uint8_t running, loadsObjects;
        qsizetype objectsLeft;
    };
    // The running flag alone decides: with it the two names go, without it they stay, whatever the
    // second flag says.
    const Case cases[] = {{0, 0, 2}, {0, 1, 2}, {1, 0, 0}, {1, 1, 0}};
    ObjectNames = std::make_unique<QStringList>();
    for (const Case& c : cases) {
        // Packs both flags into one number: 10 means running without loading objects.
        SCOPED_TRACE(c.running * 10 + c.loadsObjects);
        *ObjectNames = {QStringLiteral("Line1"), QStringLiteral("Circle1")};
        ExampleRunning = c.running;
        ExampleLoadsObjects = c.loadsObjects;
        LoadExampleWithObjects();
        EXPECT_EQ(ObjectNames->size(), c.objectsLeft);
    }
    ExampleRunning = ExampleLoadsObjects = 0;
    ObjectNames.reset();
}

}  // namespace
}  // namespace kv
