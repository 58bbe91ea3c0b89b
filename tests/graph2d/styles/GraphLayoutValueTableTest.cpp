/*
 * Checks the table of layout values against expectations written out by hand, without opening a
 * window or drawing a graph. Three helpers turn a cell into something easy to compare: the write
 * that covers a slot, a seven-letter string for the switches, and the highest slot written. The
 * first two tests sweep whole groups of rows by rule and split the rows between them through one
 * shared set, while the last two compare chosen cells with literal values. Rows and layouts are
 * counted from 1 in the expectations, but a row's layouts are indexed from 0.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "graph2d/styles/GraphLayoutValueTable.h"
#include "platform/gfx/Color.h"

namespace kv {
namespace {

// The slot a layout writes: its write, or null when it leaves the slot alone.
const LayoutSlotWrite* SlotWrite(const LayoutValues& v, int slot) {
    // Both ends of a range count, and the first match wins, so a later write covering the same
    // slot would go unnoticed here. The result points into v and must not outlive it.
    for (std::uint8_t w = 0; w < v.penWrites; ++w) {
        if (v.pens[w].first <= slot && slot <= v.pens[w].last) return &v.pens[w];
    }
    return nullptr;
}

// Gives one character per switch, in the order of kLetters: a dash for a negative value (not set
// by the layout), the small letter for 0, the capital for anything else. The values 1, 0, 1, 1, 1,
// 1, -1 become "AsLTGF-".
std::string SwitchString(const LayoutValues& v) {
    static constexpr char kLetters[] = "asltgfi";
    std::string s;
    for (std::size_t i = 0; i < 7; ++i) {
        const char c = kLetters[i];
        s += v.switches[i] < 0 ? '-' : v.switches[i] ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return s;
}

// Gives 0 when the layout writes no slot, so a loop from 1 up to the result does nothing.
int HighestSlot(const LayoutValues& v) {
    int highest = 0;
    for (std::uint8_t w = 0; w < v.penWrites; ++w) highest = std::max<int>(highest, v.pens[w].last);
    return highest;
}

// The layout three test skips these rows and the preset test runs over them alone, so moving a row
// in or out changes which rules it must meet.
const std::set<int> kPresetRows = {17, 31, 35, 38, 39, 40};

TEST(GraphLayoutValueTable, LayoutThreeIsThePlainLayoutWithItsListedExceptions) {
    const std::set<int> notLinear = {3, 4, 11, 16, 23, 24, 30};
    const std::set<int> allSlots = {1, 2, 29};
    for (int row = 1; row <= kLayoutTopicRows; ++row) {
        if (kPresetRows.contains(row)) continue;
        SCOPED_TRACE(row);
        const LayoutValues& v = TopicLayoutRow(row)[2];
        EXPECT_EQ(v.linear, !notLinear.contains(row));
        EXPECT_TRUE(v.setsAxis);
        EXPECT_EQ(v.axis, row == 3 ? clBlack : clBlue);
        const std::string switches = SwitchString(v);
        if (row == 3) {
            EXPECT_EQ(switches, "ASLTGFI");
        } else if (row == 4) {
            EXPECT_EQ(switches, "AsLTGF-");   // the axis texts stay where the record has them
        } else {
            EXPECT_TRUE(switches == "AsLTGFi" || switches == "AsLTGfi") << switches;
        }
        const int m = HighestSlot(v);
        if (allSlots.contains(row)) {
            EXPECT_EQ(m, 24);
        }
        // Every slot up to the highest must have a write, so a gap between two ranges fails here.
        for (int slot = 1; slot <= m; ++slot) {
            SCOPED_TRACE(slot);
            const LayoutSlotWrite* w = SlotWrite(v, slot);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->colour, row == 44 ? clBlack : clBlue);
            EXPECT_EQ(w->style, 0);
            EXPECT_EQ(w->bold, 0);
        }
        EXPECT_FALSE(v.valuesOff);
    }
}

TEST(GraphLayoutValueTable, TopicsWithTheirOwnExamplePresetOnlyChooseValuesAndScaling) {
    // The first line holds for every preset row but 35: layout 2 alone turns the values off. The
    // second is for row 35, where no layout does.
    const bool valuesOff[][4] = {{false, true, false, false}, {false, false, false, false}};
    for (int row : kPresetRows) {
        SCOPED_TRACE(row);
        for (int k = 0; k < 4; ++k) {
            const LayoutValues& v = TopicLayoutRow(row)[static_cast<std::size_t>(k)];
            EXPECT_EQ(v.penWrites, 0);
            EXPECT_EQ(v.fillWrites, 0);
            EXPECT_FALSE(v.setsAxis);
            EXPECT_EQ(SwitchString(v), "-------");
            EXPECT_EQ(v.valuesOff, valuesOff[row == 35 ? 1 : 0][k]);
            // Index 2 is layout 3, the one linear layout of these rows; row 31 has none.
            EXPECT_EQ(v.linear, k == 2 && row != 31);
        }
    }
}

TEST(GraphLayoutValueTable, SingleCells) {
    struct Pen {
        int slot;
        TColor colour;
        int style, bold;
    };
    struct Case {
        int row, layout;
        const char* switches;
        TColor axis;
        std::vector<Pen> pens;   // a slot of colour -1 is left alone
        bool valuesOff, linear;
    };
    // Only the listed slots are checked. In row 2, layout 4, slot 2 must have no write although
    // slots 1 and 3 have one, so gaps are allowed here.
    const Case cases[] = {
        {1, 1, "asLTgFi", clBlue, {{1, clRed, 0, 1}, {2, clBlue, 0, 0}, {4, clGreen, 0, 0}, {5, -1, 0, 0}}, false,
         false},
        {2, 4, "AsLTGFi", clBlack,
         {{1, clBlue, 0, 1}, {2, -1, 0, 0}, {3, clFuchsia, 0, 0}, {11, clBlack, 1, 0}}, false, false},
        {7, 4, "-SLTGFI", clBlack, {{1, clBlue, 0, 0}, {2, clBlack, 1, 0}}, false, false},
        {8, 2, "ASLTgFi", clRed, {{1, clGreen, 0, 0}, {2, clRed, 0, 0}, {3, -1, 0, 0}}, true, false},
        {9, 4, "-SLTGFI", clBlack, {{1, clBlue, 0, 0}}, false, false},
        {16, 4, "ASLTgFI", clBlack, {{1, clBlue, 0, 1}, {4, clBlack, 0, 1}}, false, false},
        {24, 4, "ASLTgfI", clBlack,
         {{2, clBlack, 1, 0}, {3, clFuchsia, 1, 0}, {5, clGreen, 0, 1}, {6, clYellow, 0, 0}, {7, -1, 0, 0}}, false,
         false},
        {26, 2, "ASLTgfi", clGreen, {{1, clRed, 0, 1}, {3, clRed, 0, 0}}, true, false},
        {34, 4, "-SLTgFI", clBlack, {{1, clBlue, 0, 0}, {2, clBlack, 0, 0}}, false, false},
        {36, 2, "ASLTGFI", clBlack, {{1, clGreen, 0, 0}}, false, false},
        {42, 2, "ASLTgfI", clBlack, {{1, clYellow, 0, 0}}, false, false},
        {48, 4, "ASLTGFi", clBlack, {{1, clBlack, 0, 0}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        SCOPED_TRACE(c.layout);
        const LayoutValues& v = TopicLayoutRow(c.row)[static_cast<std::size_t>(c.layout - 1)];
        EXPECT_EQ(SwitchString(v), c.switches);
        EXPECT_EQ(v.axis, c.axis);
        for (const Pen& p : c.pens) {
            SCOPED_TRACE(p.slot);
            const LayoutSlotWrite* w = SlotWrite(v, p.slot);
            if (p.colour < 0) {
                EXPECT_EQ(w, nullptr);
                continue;
            }
            // The assertion ends the test on null, before the pointer is used below.
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->colour, p.colour);
            EXPECT_EQ(w->style, p.style);
            EXPECT_EQ(w->bold, p.bold);
        }
        EXPECT_EQ(v.valuesOff, c.valuesOff);
        EXPECT_EQ(v.linear, c.linear);
    }
}

TEST(GraphLayoutValueTable, OnlyPolygonsAndRegressionSetFillColours) {
    struct Fills {
        int row, layout;
        std::vector<std::pair<int, TColor>> entries;
    };
    const Fills cases[] = {
        {30, 2, {{19, clBlue}, {20, clGreen}, {21, clYellow}, {22, clPurple}, {23, clGray}}},
        {30, 3, {{19, clBlue}, {20, clBlue}, {21, clBlue}, {22, clBlue}, {23, clBlue}}},
        {30, 4, {{19, clYellow}, {20, clGreen}, {21, clGreen}, {22, clGreen}, {23, clGreen}}},
        {48, 1, {{30, clBlue}}}, {48, 2, {{30, clGreen}}}, {48, 3, {{30, clBlue}}}, {48, 4, {{30, clYellow}}},
    };
    int withFills = 0;
    for (int row = 1; row <= kLayoutTopicRows; ++row) {
        for (int k = 1; k <= 4; ++k) {
            if (TopicLayoutRow(row)[static_cast<std::size_t>(k - 1)].fillWrites) ++withFills;
        }
    }
    // Three layouts of row 30 and four of row 48 make 7. With each of them compared below, this
    // total rules out fills in any other cell.
    EXPECT_EQ(withFills, 7);
    for (const Fills& c : cases) {
        SCOPED_TRACE(c.row);
        SCOPED_TRACE(c.layout);
        const LayoutValues& v = TopicLayoutRow(c.row)[static_cast<std::size_t>(c.layout - 1)];
        // Equal counts are required before indexing, and the entries are then compared by
        // position, so their order in the table matters too.
        ASSERT_EQ(v.fillWrites, c.entries.size());
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            EXPECT_EQ(v.fills[i].index, c.entries[i].first);
            EXPECT_EQ(v.fills[i].colour, c.entries[i].second);
        }
    }
}

}  // namespace
}  // namespace kv
