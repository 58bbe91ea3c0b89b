// The legend block of "Parabola - Straight line": keyed function lines by
// item number, the result lists in their colours with an empty line between
// them, nothing of the block while the window is closed, and in a graph
// topic mode the result lines alone.
#include <gtest/gtest.h>

#include <optional>

#include "../../graph2d/painters/PainterTestState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "topics/algebra/ParabolaLineLegend.h"

namespace kv {
namespace {

// Flattened copy of the LegendItem fields under test, so that whole legends compare with one ==.
// An empty colour means that the item sets no text colour of its own.
struct Line {
    int line;
    QString text;
    int record, slot;
    std::optional<TColor> colour;
    bool operator==(const Line&) const = default;
};

// Found by GoogleTest when a comparison fails. The colour is not printed, so two lists that differ
// only in colour look the same in the message.
void PrintTo(const Line& l, std::ostream* os) {
    *os << "line " << l.line << " record " << l.record << " slot " << l.slot << " \"" << l.text.toStdString() << "\"";
}

std::vector<Line> Lines(const ParabolaLineLegendValues& values) {
    std::vector<LegendItem> items;
    AddParabolaLineLegend(items, values);
    std::vector<Line> lines;
    for (const LegendItem& i : items) lines.push_back({i.Line, i.Text, i.Record, i.Slot, i.TextColour});
    return lines;
}

// The legend depends on globals as well as on values_: GraphStyles[6], GraphMode and
// GraphItemList. Each test fills the item list through Items before it calls Lines.
class ParabolaLineLegendTest : public test::PainterStateTest {
protected:
    void SetUp() override {
        PainterStateTest::SetUp();
        // Saved before the colours are overwritten, since TearDown puts this entry back for later
        // tests.
        saved_ = GraphStyles[6];
        // Two distinct colours show which list a result line came from: navy for the first
        // function, teal for the second. Intersections are expected in clRed, which is not set
        // here.
        GraphStyles[6].Colors[0] = clNavy;
        GraphStyles[6].Colors[1] = clTeal;
        values_.Open = true;
        values_.First = QStringLiteral("X^2");
        values_.Second = QStringLiteral("-1*X+4");
        values_.FirstLines = {QStringLiteral("Vertex point: V(0 / 0)"), QString()};
        values_.SecondLines = {QStringLiteral("Zero: Z1(4 / 0)"), QString()};
        values_.Intersections = {QStringLiteral("Intersection point: IP1(1,56155 / 2,43845)"), QString()};
    }
    void TearDown() override {
        GraphStyles[6] = saved_;
        GraphMode = kModeNone;
        PainterStateTest::TearDown();
    }
    static void Items(std::initializer_list<const char*> items) {
        GraphItemList = std::make_unique<QStringList>();
        for (const char* item : items) GraphItemList->append(QString::fromLatin1(item));
    }
    TopicGraphStyle saved_{};
    ParabolaLineLegendValues values_;
};

TEST_F(ParabolaLineLegendTest, FunctionLinesByItemNumber) {
    Items({"1", "7"});
    // Item 7 has no text: its line keeps the key alone.
    EXPECT_EQ(Lines(values_), (std::vector<Line>{{0, "f2(x) = -1*X+4", 6, 1, {}}, {1, "", 6, 7, {}}}));
    values_.Open = false;
    EXPECT_TRUE(Lines(values_).empty());
}

TEST_F(ParabolaLineLegendTest, ValuesFollowTheFunctionLines) {
    Items({"0", "1"});
    values_.ShowValues = true;
    // The closing empty string of each list takes a line itself, and one more number is skipped
    // before the next list: 2 and 3, then 5 and 6, then 8 and 9.
    const std::vector<Line> expected{
        {0, "f1(x) = X^2", 6, 0, {}},
        {1, "f2(x) = -1*X+4", 6, 1, {}},
        {2, "Vertex point: V(0 / 0)", -1, 0, clNavy},
        {3, "", -1, 0, clNavy},
        {5, "Zero: Z1(4 / 0)", -1, 0, clTeal},
        {6, "", -1, 0, clTeal},
        {8, "Intersection point: IP1(1,56155 / 2,43845)", -1, 0, clRed},
        {9, "", -1, 0, clRed},
    };
    EXPECT_EQ(Lines(values_), expected);
}

TEST_F(ParabolaLineLegendTest, InAGraphTopicModeOnlyTheValues) {
    Items({"0", "1"});
    values_.ShowValues = true;
    values_.FirstLines = {QStringLiteral("Vertex point: V(0 / 0)")};
    values_.SecondLines = {};
    values_.Intersections = {QStringLiteral("Straight lines are congruent ")};
    GraphMode = kModeParabolaLine;
    EXPECT_EQ(Lines(values_), (std::vector<Line>{{1, "Vertex point: V(0 / 0)", -1, 0, clNavy},
                                                 {4, "Straight lines are congruent ", -1, 0, clRed}}));
}

}  // namespace
}  // namespace kv
