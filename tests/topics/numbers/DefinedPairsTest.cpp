// The defined pairs' rules without the window: which pairs are refused, the
// graph items of the displays, the pair file's lines and the legend lines.
#include <gtest/gtest.h>

#include "graph2d/legends/LegendPainter.h"
#include "platform/base/Error.h"
#include "topics/numbers/DefinedPairs.h"

namespace kv {
namespace {

// Message 163 is for no pairs at all and 164 for a value without its partner; 0 lets the graph
// open. The fourth case has one X and one Y, so the counts agree, but the keys "2" and "3" name
// different pairs, and it is still refused.
TEST(DefinedPairs, Refusals) {
    const struct {
        QStringList xs, ys, kx, ky;
        int message;
    } cases[] = {
        {{}, {}, {}, {}, 163},
        {{"2"}, {}, {"1"}, {}, 164},
        {{}, {"2"}, {}, {"1"}, 164},
        {{"2"}, {"5"}, {"2"}, {"3"}, 164},
        {{"1", "3"}, {"2", "4"}, {"1", "3"}, {"1", "3"}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(DefinedPairsRefusal(c.xs, c.ys, c.kx, c.ky), c.message);
}

TEST(DefinedPairs, MeanOfTheGoalValues) {
    // The sum 4 + 8 + 9.5 - 5 + 4 is 20.5, divided by five entries 4.1. An entry that is no number
    // throws instead of being left out, which would quietly change the divisor.
    EXPECT_DOUBLE_EQ(DefinedPairsMeanOf({"4", "8", "9.5", "-5", "4"}), 4.1);
    EXPECT_THROW(DefinedPairsMeanOf({"4", "x"}), ConvertError);
}

TEST(DefinedPairs, ItemsOfTheDisplays) {
    using enum PairDisplay;
    // Displays that join points or draw columns need item "0", those with arrows item "1"; plain
    // points and both kinds of bars need none. The table holds Columns and Bars apart because
    // their items differ.
    const struct {
        PairDisplay display;
        QStringList items;
    } cases[] = {{Points, {}},           {PointsConnected, {"0"}}, {Arrows, {"1"}},       {PointsWithArrows, {"1"}},
                 {PositionVectors, {"1"}}, {Bars, {}},             {Columns, {"0"}},      {ColumnsToMean, {"0"}},
                 {ArrowsToMean, {"1"}},  {BarsToMean, {}}};
    for (const auto& c : cases) EXPECT_EQ(DefinedPairsItems(c.display), c.items) << int(c.display);
}

TEST(DefinedPairs, FileLines) {
    std::array<QString, kPairEditCount> texts;
    texts[0] = QStringLiteral("    12.125");
    // The edit mask leaves blanks between sign and digits. They must go, or the line would not
    // read back as a number.
    texts[1] = QStringLiteral("-    3.000");
    texts[2] = QStringLiteral("      .   ");   // only the separator
    const QStringList lines = PairFileLines(texts, u'.');
    ASSERT_EQ(lines.size(), 40);
    EXPECT_EQ(lines[0], QStringLiteral("12.125"));
    EXPECT_EQ(lines[1], QStringLiteral("-3.000"));
    // An empty edit is written as one blank, not as an empty line. The texts from index 3 on are
    // null strings and give the same blank, up to the last line.
    EXPECT_EQ(lines[2], QStringLiteral(" "));
    EXPECT_EQ(lines[39], QStringLiteral(" "));
    // Reading takes the first 40 lines and ignores what follows, so a trailing line does no harm.
    // The blank of an empty edit comes back as an empty text.
    const auto back = PairFileEntries(lines + QStringList{QStringLiteral("ignored")});
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ((*back)[0], QStringLiteral("12.125"));
    EXPECT_EQ((*back)[1], QStringLiteral("-3.000"));
    EXPECT_TRUE((*back)[2].isEmpty());
}

TEST(DefinedPairs, DamagedFilesAreRefused) {
    QStringList good;
    for (int i = 0; i < 40; ++i) good << QStringLiteral(" ");
    EXPECT_TRUE(PairFileEntries(good).has_value());
    EXPECT_FALSE(PairFileEntries(good.mid(0, 39)).has_value());
    // Each text spoils one line of an otherwise good file, and that is enough to refuse the whole
    // file. The empty line is refused although a single blank is accepted; 1E4000 lies beyond the
    // range of a double, and 1000000 has seven digits where six are the limit.
    for (const char* bad : {"abc", "", "1E4000", "1000000", "1.2.3"}) {
        QStringList lines = good;
        lines[5] = QString::fromLatin1(bad);
        EXPECT_FALSE(PairFileEntries(lines).has_value()) << bad;
    }
    QStringList edge = good;
    // The longest negative value still fits, and the blanks around it are trimmed.
    edge[7] = QStringLiteral(" -999999.999 ");
    EXPECT_EQ((*PairFileEntries(edge))[7], QStringLiteral("-999999.999"));
}

TEST(DefinedPairs, LegendLines) {
    // The four colours differ, so a legend line that takes its colour from the wrong field is
    // noticed.
    DefinedPairsLegendValues v{.Open = true, .Display = PairDisplay::Bars, .ShowValues = true,
                               .X = {"1.000", "5.500", "5.000"}, .Y = {"4.000", "6.000", "8.500"},
                               .PointColour = clRed, .BarColour = clBlue, .LineColour = clBlack,
                               .ArrowColour = clGreen};
    std::vector<LegendItem> items;
    AddDefinedPairsLegend(items, v);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].Text, QStringLiteral("Bars"));
    EXPECT_EQ(items[0].TextX, 55);
    EXPECT_EQ(items[0].TextColour, clBlue);
    EXPECT_TRUE(items[0].Bold);
    const char* lines[] = {"X0 = 1.000  Y0  = 4.000", "X1 = 5.500  Y1  = 6.000", "X2 = 5.000  Y2  = 8.500"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(items[static_cast<std::size_t>(i) + 1].Line, i + 2);
        EXPECT_EQ(items[static_cast<std::size_t>(i) + 1].Text, QString::fromLatin1(lines[i]));
        EXPECT_EQ(items[static_cast<std::size_t>(i) + 1].TextX, 55);
    }
    // The displays with a dot key at x = 65, and their colours.
    const struct {
        PairDisplay display;
        bool dot;
        TColor colour;
    } rows[] = {{PairDisplay::Points, false, clRed},          {PairDisplay::PointsConnected, true, clBlack},
                {PairDisplay::Arrows, false, clGreen},        {PairDisplay::PointsWithArrows, true, clGreen},
                {PairDisplay::PositionVectors, true, clGreen}, {PairDisplay::ArrowsToMean, true, clGreen},
                {PairDisplay::Columns, false, clBlack},       {PairDisplay::ColumnsToMean, false, clBlack},
                {PairDisplay::BarsToMean, false, clBlue}};
    for (const auto& r : rows) {
        v.Display = r.display;
        v.ShowValues = false;
        // Emptied for each display, so that the size of 1 counts the heading of this display
        // alone.
        items.clear();
        AddDefinedPairsLegend(items, v);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].TextX, r.dot ? 65 : 55) << int(r.display);
        EXPECT_EQ(items[0].Key == LegendKey::Ellipse, r.dot);
        EXPECT_EQ(items[0].TextColour, r.colour);
        if (r.dot) {
            EXPECT_EQ(items[0].Box, (std::array<int, 4>{52, 16, 58, 22}));
        }
    }
    // An empty pair list writes no value line.
    v.ShowValues = true;
    v.X.clear();
    v.Y.clear();
    items.clear();
    AddDefinedPairsLegend(items, v);
    EXPECT_EQ(items.size(), 1u);
}

}  // namespace
}  // namespace kv
