/*
 * Checks the two ways a topic's style record gets its pens, switches and axis colour: from a
 * compact text cell and from a Col.ini section. Both groups start from a record filled with marker
 * values, run one write or reload on it and compare the fields, so a field that was skipped can be
 * told from one that was set. Part of the result leaves through shared variables instead of the
 * record, namely FillColours, GraphShowValues and LayoutLinearScaling, so the set-ups preset those
 * they check.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "../GraphTestState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/styles/GraphLayoutValues.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/IniFile.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

// A record whose every field differs from what the layouts write, so that a
// field a layout leaves alone is seen to keep its value.
TopicGraphStyle Sentinel() {
    TopicGraphStyle style{};
    for (int n = 0; n < 24; ++n) {
        style.Colors[n] = clTeal;
        style.Styles[n] = 2;
        style.Bold[n] = 1;
    }
    style.KoordZeig = style.KoordSkal = style.KoordBeschr = style.TextZeig = style.RasterZeig = style.Koordvorn =
        style.KoordInnen = 7;
    style.KoordCol = clOlive;
    return style;
}

// Expected look of one slot. The style is the code held in memory, which can differ from the
// stored one: Style1=2 in Col.ini is expected here as 3.
struct Pen {
    TColor colour;
    std::uint8_t style, bold;
};

// Slots count from 1, as in the cell text and the ini keys, while the arrays count from 0, so slot
// 24 is Colors[23].
void ExpectSlot(const TopicGraphStyle& s, int slot, Pen pen) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(std::int32_t(s.Colors[slot - 1]), pen.colour);
    EXPECT_EQ(s.Styles[slot - 1], pen.style);
    EXPECT_EQ(s.Bold[slot - 1], pen.bold);
}

// KoordZeig, KoordSkal, KoordBeschr, TextZeig, RasterZeig, Koordvorn, KoordInnen.
void ExpectSwitches(const TopicGraphStyle& s, std::array<int, 7> expected) {
    const std::array<int, 7> actual{s.KoordZeig, s.KoordSkal, s.KoordBeschr, s.TextZeig,
                                    s.RasterZeig, s.Koordvorn, s.KoordInnen};
    EXPECT_EQ(actual, expected);
}

// What Sentinel() puts into a slot; a slot that still compares equal was not written.
constexpr Pen kUntouched{clTeal, 2, 1};

class LayoutWrite : public test::GraphStateTest {
protected:
    void SetUp() override {
        GraphStateTest::SetUp();
        // Values on and linear off are the opposite of what "values off" and "linear" ask for, so
        // either clause shows as a change.
        GraphShowValues = 1;
        LayoutLinearScaling = 0;
        FillColours.fill(clAqua);
    }
    TopicGraphStyle Write(const LayoutValues& values) {
        TopicGraphStyle style = Sentinel();
        WriteGraphLayout(values, style);
        return style;
    }
};

TEST_F(LayoutWrite, SlotsSwitchesAndAxisOfALayout) {
    // Layout 1 of "Mathematical functions I".
    constexpr LayoutValues values = LayoutCell("asLTgFi, axis blue; 1 red bold, 2 blue, 3-4 green");
    const TopicGraphStyle s = Write(values);
    // The seven letters follow the order of ExpectSwitches, a capital for 1 and a small letter for
    // 0: asLTgFi gives 0 0 1 1 0 1 0.
    ExpectSwitches(s, {0, 0, 1, 1, 0, 1, 0});
    EXPECT_EQ(std::int32_t(s.KoordCol), clBlue);
    ExpectSlot(s, 1, {clRed, 0, 1});
    ExpectSlot(s, 2, {clBlue, 0, 0});
    ExpectSlot(s, 3, {clGreen, 0, 0});
    ExpectSlot(s, 4, {clGreen, 0, 0});
    // The cell ends at slot 4. Its first neighbour and the very last slot stand for the rest.
    ExpectSlot(s, 5, kUntouched);
    ExpectSlot(s, 24, kUntouched);
    EXPECT_EQ(GraphShowValues, 1);
    EXPECT_EQ(LayoutLinearScaling, 0);
}

TEST_F(LayoutWrite, DashesLeaveTheirSwitchAndDashedPensAreThin) {
    // Layout 4 of "Differentiation" and layout 3 of "Piecewise defined functions".
    constexpr LayoutValues noAxes = LayoutCell("-SLTGFI, axis black; 1 blue, 2 black dashed");
    TopicGraphStyle s = Write(noAxes);
    // The dash in first place leaves KoordZeig at the marker 7, where a small letter would have
    // written 0.
    ExpectSwitches(s, {7, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(std::int32_t(s.KoordCol), clBlack);
    ExpectSlot(s, 1, {clBlue, 0, 0});
    ExpectSlot(s, 2, {clBlack, 1, 0});
    ExpectSlot(s, 3, kUntouched);

    constexpr LayoutValues noInside = LayoutCell("AsLTGF-, axis blue; 1-4 blue");
    s = Write(noInside);
    ExpectSwitches(s, {1, 0, 1, 1, 1, 1, 7});
}

TEST_F(LayoutWrite, ValuesOffLinearAndFillEntriesReachTheSharedState) {
    // Layout 3 of "Mathematical functions I": all 24 slots and linear scaling.
    constexpr LayoutValues plain = LayoutCell("AsLTGFi, axis blue; 1-24 blue; linear");
    TopicGraphStyle s = Write(plain);
    // Both ends and two inner slots sample the range 1-24, which must reach the last array
    // element.
    for (int slot : {1, 8, 9, 24}) ExpectSlot(s, slot, {clBlue, 0, 0});
    EXPECT_EQ(LayoutLinearScaling, 1);
    EXPECT_EQ(GraphShowValues, 1);

    // Layout 2 of "Polygons": five fill entries and no coordinate values.
    LayoutLinearScaling = 0;
    constexpr LayoutValues filled = LayoutCell(
        "ASLTgfi, axis blue; 1 green bold, 2 black, 3 fuchsia, 4 purple, 5-6 yellow; fill 19 blue, fill 20 green, "
        "fill 21 yellow, fill 22 purple, fill 23 gray; values off");
    s = Write(filled);
    ExpectSlot(s, 6, {clYellow, 0, 0});
    ExpectSlot(s, 7, kUntouched);
    EXPECT_EQ(GraphShowValues, 0);
    EXPECT_EQ(LayoutLinearScaling, 0);
    // Fill numbers index FillColours directly, unlike slot numbers: "fill 19" lands in element 19,
    // and element 18 before it must stay aqua.
    const std::array<TColor, 6> fills{FillColours[18], FillColours[19], FillColours[20],
                                      FillColours[21], FillColours[22], FillColours[23]};
    EXPECT_EQ(fills, (std::array<TColor, 6>{clAqua, clBlue, clGreen, clYellow, clPurple, clGray}));
}

TEST_F(LayoutWrite, ADashCellWritesNothing) {
    constexpr LayoutValues nothing = LayoutCell("-");
    const TopicGraphStyle s = Write(nothing);
    const TopicGraphStyle before = Sentinel();
    // A comparison of the raw bytes also covers fields that no helper names.
    EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0);
    EXPECT_EQ(GraphShowValues, 1);
    EXPECT_EQ(LayoutLinearScaling, 0);
}

// The reload of a record from its Col.ini section.
class LayoutReload : public ::testing::Test {
protected:
    void SetUp() override {
        ini_ = std::make_unique<IniFile>(folder_.Path() + QStringLiteral("/Col.ini"));
        FillColours.fill(clAqua);
    }
    // FillColours is shared state, so the marker colour must not reach later tests.
    void TearDown() override { FillColours.fill(0); }
    void Set(const char* key, const char* value) {
        ini_->WriteString(QStringLiteral("U70"), QString::fromLatin1(key), QString::fromLatin1(value));
    }
    // slotCount limits which ColorN, StyleN and BoldN keys are read. The fill table pairs a key
    // with its index in FillColours, here Fill1 with 2 and Fill2 with 3.
    TopicGraphStyle Reload(int slotCount) {
        TopicGraphStyle style = Sentinel();
        constexpr LayoutFillKey fills[] = {{u"Fill1", 2}, {u"Fill2", 3}};
        ReloadTopicStyle(ini_.get(), QStringLiteral("U70"), style, slotCount, fills);
        return style;
    }

    test::TempProgramFolder folder_;
    // Declared after folder_, so it is destroyed before the folder that holds its file.
    std::unique_ptr<IniFile> ini_;
};

TEST_F(LayoutReload, ReadsTheFirstSlotsTheSwitchesTheAxisAndTheFills) {
    // Stored pen style codes 0 solid, 1 dashed, 2 dash-dotted, 3 dotted.
    const char* keys[][2] = {{"Color1", "255"},    {"Style1", "2"},      {"Bold1", "1"},      {"Color2", "32768"},
                             {"Style2", "3"},      {"Bold2", "0"},       {"Color3", "$FF"},   {"Style3", "1"},
                             {"Color4", "65535"},  {"Style4", "0"},      {"Bold4", "1"},      {"KoordZeig", "1"},
                             {"KoordSkal", "0"},   {"KoordBeschr", "1"}, {"TextZeig", "1"},   {"RasterZeig", "0"},
                             {"Koordvorn", "1"},   {"Koordinnen", "1"},  {"KoordCol", "-5"},  {"Fill1", "8421504"},
                             {"Fill2", "16711680"}};
    for (const auto& [key, value] : keys) Set(key, value);
    const TopicGraphStyle s = Reload(3);
    // Stored style 2 arrives as 3 and stored 3 as 2, while 1 stays 1. A TColor has red in its low
    // byte, so 255 is red and 32768 (0x8000) is green.
    ExpectSlot(s, 1, {clRed, 3, 1});
    ExpectSlot(s, 2, {clGreen, 2, 0});
    ExpectSlot(s, 3, {clRed, 1, 0});   // "$FF" is 255; Bold3 is missing
    ExpectSlot(s, 4, kUntouched);      // past the topic's three slots
    ExpectSwitches(s, {1, 0, 1, 1, 0, 1, 1});
    EXPECT_EQ(std::int32_t(s.KoordCol), -5);
    EXPECT_EQ(FillColours[2], clGray);
    EXPECT_EQ(FillColours[3], clBlue);
    EXPECT_EQ(FillColours[4], clAqua);
}

// Numbers and flags fail differently. An unreadable colour or style and a missing fill keep the
// old value, but an unreadable or missing flag becomes 0, as Bold1=x and the absent KoordSkal
// show.
TEST_F(LayoutReload, KeysThatAreNoNumberKeepTheirFieldsAndTheRestIsRead) {
    const char* keys[][2] = {{"Color1", "abc"}, {"Style1", "7"},     {"Bold1", "x"},        {"Color2", "255"},
                             {"Style2", ""},    {"Color3", "32768"}, {"Style3", "dashed"},  {"KoordZeig", "1"},
                             {"KoordCol", "blue"}, {"Fill2", "255"}};
    for (const auto& [key, value] : keys) Set(key, value);
    const TopicGraphStyle s = Reload(3);
    ExpectSlot(s, 1, {clTeal, 2, 0});    // colour and style kept; a style code past 3 changes nothing
    ExpectSlot(s, 2, {clRed, 2, 0});     // empty style kept
    ExpectSlot(s, 3, {clGreen, 2, 0});
    ExpectSwitches(s, {1, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(std::int32_t(s.KoordCol), clOlive);
    EXPECT_EQ(FillColours[2], clAqua);   // Fill1 missing
    EXPECT_EQ(FillColours[3], clRed);
}

// With a slot count of 0 even a Color1 that is present is ignored. Switches without a key read 0
// and do not keep the marker 7.
TEST_F(LayoutReload, NoSlotsReadsOnlyTheSwitchesAndTheAxis) {
    Set("Color1", "255");
    Set("RasterZeig", "1");
    Set("KoordCol", "128");
    const TopicGraphStyle s = Reload(0);
    ExpectSlot(s, 1, kUntouched);
    ExpectSwitches(s, {0, 0, 0, 0, 1, 0, 0});
    EXPECT_EQ(std::int32_t(s.KoordCol), clMaroon);
}

}  // namespace
}  // namespace kv
