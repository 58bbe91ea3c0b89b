// The legend block of "Circle - Straight line - Point" from a snapshot of its
// window: which lines it writes, on which line, with which key.
#include <gtest/gtest.h>

#include "graph2d/state/GraphModes.h"
#include "topics/conics/CircleLineLegend.h"
#include "platform/base/FormatSettings.h"

namespace kv {
namespace {

// Fills a snapshot of the window's fields and switches, passes it to AddCircleLineLegend and
// checks the legend items that come back. No window is needed, since the snapshot is the only
// input. SetUp leaves a snapshot that is open, has each field at a padded zero and no switch
// turned on, and each test then sets just what it is about. Lines reduces the items to line number
// and text; tests that care about key, box or horizontal position read the items themselves.
class CircleLineLegendBlock : public ::testing::Test {
protected:
    void SetUp() override {
        FormatSettings.DecimalSeparator = u'.';
        window.Open = true;
        // The texts carry the leading blanks and three decimals of an input box, so the tests also
        // cover trimming: "     0.000" has to appear in the legend as 0.
        for (QString& text : window.Fields) text = QStringLiteral("     0.000");
    }
    // The texts of the block's lines with their line numbers.
    std::vector<std::pair<int, QString>> Lines() const {
        // The list is new on each call, so the result holds nothing but this block's lines.
        std::vector<LegendItem> items;
        AddCircleLineLegend(items, window);
        std::vector<std::pair<int, QString>> lines;
        for (const LegendItem& item : items) lines.emplace_back(item.Line, item.Text);
        return lines;
    }
    CircleLineLegendValues window;
};

using LineList = std::vector<std::pair<int, QString>>;

TEST_F(CircleLineLegendBlock, FirstCircleAloneIsOneKeyedLine) {
    std::vector<LegendItem> items;
    AddCircleLineLegend(items, window);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Text, QStringLiteral("Circle"));
    EXPECT_EQ(items[0].Key, LegendKey::Ellipse);
    EXPECT_EQ(items[0].Record, kStyleCircleLinePoint);
    EXPECT_EQ(items[0].Box, (std::array<int, 4>{72, 12, 81, 21}));
    window.Open = false;
    // The list still holds the item from the first call, so it is emptied to show that a closed
    // window adds nothing.
    items.clear();
    AddCircleLineLegend(items, window);
    EXPECT_TRUE(items.empty());
}

TEST_F(CircleLineLegendBlock, ValuesShowSignedCoefficientsAndTrimmedNumbers) {
    // Fields 3 to 5 are the coefficients and fields 0 to 2 the centre and squared radius. The
    // legend copies them as they stand and does not derive one form from the other: this centre
    // and radius would give the constant 1 + 2.25 - 2.5 = 0.75, yet the line shows the typed 0. A
    // coefficient brings its own sign, so -3 is written as -3*Y and not as +-3*Y.
    window.Values = true;
    window.Fields[3] = QStringLiteral("     2.000");
    window.Fields[4] = QStringLiteral("    -3.000");
    window.Fields[5] = QStringLiteral("     0.000");
    window.Fields[0] = QStringLiteral("    -1.000");
    window.Fields[1] = QStringLiteral("     1.500");
    window.Fields[2] = QStringLiteral("     2.500");
    EXPECT_EQ(Lines(), (LineList{{0, QStringLiteral("Circle")},
                              {1, QStringLiteral("C : X^2+Y^2+2*X-3*Y+0 = 0")},
                              {2, QStringLiteral("C: (X - (-1|1.5))^2 = 2.5")}}));
}

TEST_F(CircleLineLegendBlock, EveryObjectWithItsValuesAndTheResults) {
    // With a second circle the first is named "Circle 1" and "C1" instead of "Circle" and "C". The
    // result texts are given ready-made and are printed unchanged after their captions.
    window.Values = window.Circle2 = window.TwoPoints = window.Point = window.Chordale = true;
    window.Fields[12] = QStringLiteral("     1.000");
    window.Fields[14] = QStringLiteral("     2.000");
    window.Fields[17] = QStringLiteral("     4.000");
    window.Fields[20] = QStringLiteral("     9.000");
    window.Tangent1 = QStringLiteral("1.000*X+0.000*Y = 5.000");
    window.Touch1 = QStringLiteral("B1 (5.00/0.00)");
    window.LineCuts = QStringLiteral("None intersection point");
    EXPECT_EQ(Lines(), (LineList{{0, QStringLiteral("Circle 1")},
                              {1, QStringLiteral("C1: X^2+Y^2+0*X+0*Y+0 = 0")},
                              {2, QStringLiteral("C1: (X - (0|0))^2 = 0")},
                              {3, QStringLiteral("Straight line")},
                              {4, QStringLiteral("s through P1(2/0) and P2(0/4)")},
                              {5, QStringLiteral("Point/Tangent")},
                              {6, QStringLiteral("P (1/0)")},
                              {7, QStringLiteral("Circle 2")},
                              {8, QStringLiteral("C2: (X - (0|0))^2 = 9")},
                              {9, QStringLiteral("Radical axis")},
                              {11, QStringLiteral("Circle tangent t : 1.000*X+0.000*Y = 5.000")},
                              {12, QStringLiteral("Touch point B1 (5.00/0.00)")},
                              {13, QStringLiteral("Intersection point(s) IP1/IP2 : None intersection point")}}));
}

TEST_F(CircleLineLegendBlock, NoChordaleLineWhenTheCirclesDoNotCut) {
    // CirclesApart overrides the Chordale switch, so both circles are listed but no radical axis.
    // Values is off, which leaves only the names.
    window.Circle2 = window.Chordale = window.CirclesApart = true;
    EXPECT_EQ(Lines(), (LineList{{0, QStringLiteral("Circle 1")}, {1, QStringLiteral("Circle 2")}}));
}

TEST_F(CircleLineLegendBlock, PointDirectionFormPutsLambdaBetweenItsPieces) {
    window.Values = window.PointDirection = true;
    std::vector<LegendItem> items;
    AddCircleLineLegend(items, window);
    // The count must hold before items 4 to 6 are bound below. It is made up of three lines for
    // the circle, the heading and the three pieces of the equation.
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items[3].Text, QStringLiteral("Straight line"));
    const LegendItem &point = items[4], &lambda = items[5], &direction = items[6];
    EXPECT_EQ(point.Text, QStringLiteral("s: (0|0) +   "));
    EXPECT_EQ(lambda.Text, QStringLiteral("l *"));
    // The letter is stored as a plain "l" and marked Greek, so it needs an item of its own between
    // the two pieces in ordinary type.
    EXPECT_TRUE(lambda.Greek);
    EXPECT_EQ(direction.Text, QStringLiteral("(0|0)"));
    // The lambda sits 2 pixels left of the first piece's end + 5; the direction
    // follows 7 pixels after the lambda's start offset.
    EXPECT_GT(lambda.TextX, point.TextX + 20);
    EXPECT_GT(direction.TextX, lambda.TextX + 7);
    // All three pieces belong to one printed line, so they must share a line number and differ
    // only in their horizontal position.
    EXPECT_EQ(point.Line, 4);
    EXPECT_EQ(direction.Line, 4);
}

}  // namespace
}  // namespace kv
