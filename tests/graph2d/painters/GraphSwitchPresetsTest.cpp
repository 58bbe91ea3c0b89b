#include <gtest/gtest.h>

#include "PainterTestState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/painters/GraphSwitchPresets.h"
#include "graph2d/state/CalculusGraphState.h"
#include "topics/calculus/TangentTopicState.h"

namespace kv {
namespace {

// The switches after the presets: axes, labels, grid, scale, front, inside,
// axis colour, values.
struct Switches {
    int axes, labels, grid, scale, front, inside;
    TColor colour;
    int values;
    bool operator==(const Switches&) const = default;
};

Switches Current() {
    return {GraphShowAxes, GraphShowAxisLabels, GraphShowGrid, GraphShowScale, GraphAxesInFront, GraphAxesInside,
            GraphStyleAxisColor, GraphShowValues};
}

void PrintTo(const Switches& s, std::ostream* os) {
    *os << s.axes << s.labels << s.grid << s.scale << s.front << s.inside << " colour " << s.colour << " values "
        << s.values;
}

class GraphSwitchPresetsTest : public test::PainterStateTest {
protected:
    void SetUp() override {
        PainterStateTest::SetUp();
        saved_ = GraphStyles;
        GraphStyleIndex = 0;   // earlier tests of the binary may leave another topic's record selected
        // A record with every switch on and a green axis.
        for (int index : {0, 42}) {
            TopicGraphStyle& r = GraphStyles[index];
            r.KoordZeig = r.KoordBeschr = r.RasterZeig = r.KoordSkal = r.Koordvorn = r.KoordInnen = 1;
            r.KoordCol = clGreen;
        }
    }
    void TearDown() override {
        TangentExampleRunning = 0;
        GraphStyles = saved_;
        GraphStyleIndex = 0;
        PainterStateTest::TearDown();
    }
    std::array<TopicGraphStyle, kGraphStyleCount> saved_{};
};

TEST_F(GraphSwitchPresetsTest, ATopicWithoutPresetsShowsItsRecord) {
    GraphShowValues = 7;   // not taken from the record
    EXPECT_FALSE(ApplyGraphSwitchPresets());
    EXPECT_EQ(Current(), (Switches{1, 1, 1, 1, 1, 1, clGreen, 7}));
    GraphStyles[0].RasterZeig = 0;
    GraphStyles[0].KoordCol = clBlue;
    ApplyGraphSwitchPresets();
    EXPECT_EQ(Current(), (Switches{1, 1, 0, 1, 1, 1, clBlue, 7}));
}

TEST_F(GraphSwitchPresetsTest, TopicPresetsOverrideTheRecordInTheirOrder) {
    struct Case {
        const char* name;
        void (*arrange)();
        Switches expected;
    };
    static const Case kCases[] = {
        // all off and values on, then the last row turns axes, labels and scale marks back on in black
        {"lines and vectors", [] { LinesAndVectorsMode = 1; }, {1, 1, 0, 1, 0, 0, 0, 1}},
        {"sine and cosine", [] { SineCosineMode = 1; }, {0, 0, 0, 0, 0, 1, clGreen, 0}},
        {"slope", [] { LineSlopeMode = 1; }, {0, 0, 0, 0, 0, 1, clGreen, 1}},
        {"linear combination", [] { LinearCombinationMode = 1; }, {1, 1, 0, 1, 0, 0, 0, 5}},
        {"mode 52", [] { GraphMode = 52; }, {0, 0, 1, 0, 0, 0, 0, 5}},
        {"mode 64", [] { GraphMode = 64; }, {0, 0, 0, 0, 0, 0, 0, 5}},
        {"mode 53", [] { GraphMode = 53; }, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"mode 37", [] { GraphMode = 37; }, {0, 0, 0, 0, 0, 1, 0, 1}},
        {"tangent example", [] { TangentNormalGraph = ExampleRunning = 1; }, {1, 1, 0, 1, 0, 1, 0, 1}},
        // the topic's own example keeps the axes out of the plot
        {"tangent example of the topic", [] { TangentNormalGraph = ExampleRunning = TangentExampleRunning = 1; },
         {1, 1, 0, 1, 0, 0, 0, 1}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        test::ResetPainterState();
        GraphShowValues = 5;
        c.arrange();
        EXPECT_FALSE(ApplyGraphSwitchPresets());
        EXPECT_EQ(Current(), c.expected);
    }
}

TEST_F(GraphSwitchPresetsTest, ConstructionExamplesLockTheSettings) {
    GraphStyleIndex = 42;
    GraphShowValues = 5;
    ConstructionExample = 2;
    EXPECT_TRUE(ApplyGraphSwitchPresets());
    EXPECT_EQ(Current(), (Switches{1, 1, 0, 1, 0, 1, 0, 5}));

    ConstructionExample = 3;
    ExampleViewFlag = 1;
    EXPECT_TRUE(ApplyGraphSwitchPresets());
    EXPECT_EQ(Current(), (Switches{0, 0, 0, 0, 0, 0, clGreen, 5}));

    ConstructionExample = 4;
    EXPECT_TRUE(ApplyGraphSwitchPresets());
    EXPECT_EQ(Current(), (Switches{1, 0, 1, 0, 0, 0, clGreen, 5}));

    GraphStyleIndex = 0;   // the same example number in another topic changes nothing
    EXPECT_FALSE(ApplyGraphSwitchPresets());
    EXPECT_EQ(Current(), (Switches{1, 1, 1, 1, 1, 1, clGreen, 5}));
}

}  // namespace
}  // namespace kv
