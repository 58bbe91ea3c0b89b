// The topic windows with graph layouts, one row each, in their fixed order.
// A window adds its row when it is built; its record hands over the layout
// items and runs the example.
#include "graph2d/styles/GraphLayoutTopics.h"

#include "graph2d/styles/GraphLayoutValueTable.h"
#include "graph2d/window/GraphTopicRecord.h"

namespace kv {

// graph2d/modes
extern const GraphTopicRecord kFunctionsITopic;
// topics/algebra
extern const GraphTopicRecord kCramerTopic;
extern const GraphTopicRecord kEquationsTopic;
extern const GraphTopicRecord kFirstOrderEquationTopic;
extern const GraphTopicRecord kParabolaLineTopic;
// topics/calculus
extern const GraphTopicRecord kDerivativesTopic;
extern const GraphTopicRecord kFunctionsIITopic;
extern const GraphTopicRecord kParametricTopic;
extern const GraphTopicRecord kIntegralTopic;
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
extern const GraphTopicRecord kMeasuredValuesIITopic;
extern const GraphTopicRecord kMeasuredValuesTopic;
extern const GraphTopicRecord kMeasurementSeriesTopic;
extern const GraphTopicRecord kNormalDistributionTopic;
extern const GraphTopicRecord kPoissonTopic;
extern const GraphTopicRecord kRegressionTopic;

namespace {

// The layout items of the record's window; all null while it is closed.
template <const GraphTopicRecord& Topic>
TopicItems<4> LayoutItemsOf() {
    return Topic.LayoutItems ? Topic.LayoutItems() : TopicItems<4>{};
}

// Runs the record's example for a layout.
template <const GraphTopicRecord& Topic>
void RunLayoutExampleOf(int layout, QObject* Sender) {
    if (Topic.RunLayoutExample) Topic.RunLayoutExample(layout, Sender);
}

// A row whose layout items and example come from the topic's record.
template <const GraphTopicRecord& Topic>
constexpr GraphLayoutTopic Row(std::uint8_t record, const char16_t* section, std::uint8_t slotCount,
                               std::array<LayoutFillKey, 5> fills, std::array<LayoutValues, 4> layouts) {
    return {&LayoutItemsOf<Topic>, &RunLayoutExampleOf<Topic>, record, section, slotCount, fills, layouts};
}

constexpr GraphLayoutTopic kTopics[] = {
    Row<kFunctionsITopic>(0, u"U1", 8, {}, TopicLayoutRow(1)),
    Row<kFunctionsIITopic>(1, u"U10", 24, {}, TopicLayoutRow(2)),
    Row<kParametricTopic>(2, u"U20", 2, {}, TopicLayoutRow(3)),
    Row<kPiecewiseTopic>(3, u"U117", 5, {}, TopicLayoutRow(4)),
    Row<kSumsTopic>(13, u"U32", 3, {}, TopicLayoutRow(18)),
    Row<kZerosTopic>(14, u"U39", 1, {}, TopicLayoutRow(19)),
    Row<kDerivativesTopic>(5, u"UKD", 5, {}, TopicLayoutRow(7)),
    Row<kParabolaLineTopic>(6, u"U80", 2, {}, TopicLayoutRow(10)),
    Row<kMeasuredValuesIITopic>(118, u"U304", 1, {}, TopicLayoutRow(9)),
    Row<kTangentNormalTopic>(10, u"U55", 4, {}, TopicLayoutRow(16)),
    // The general triangle's layouts run its first graphical example with that item.
    Row<kGeneralTriangleTopic>(15, u"U69", 7, {{{u"Fill", 0}}}, TopicLayoutRow(23)),
    Row<kRightTriangleTopic>(16, u"U68", 7, {{{u"Fill", 1}}}, TopicLayoutRow(24)),
    Row<kEllipsePolygonTopic>(17, u"U70", 3, {{{u"Fill1", 2}, {u"Fill2", 3}}}, TopicLayoutRow(25)),
    Row<kIntegralTopic>(41, u"U108", 2, {{{u"Fill", 46}}}, TopicLayoutRow(6)),
    Row<kIntegrationMethodsTopic>(49, u"U223", 1, {{{u"Fill", 35}}}, TopicLayoutRow(17)),
    Row<kMeasuredValuesTopic>(33, u"U11", 1, {}, TopicLayoutRow(41)),
    Row<kMeasurementSeriesTopic>(44, u"U179", 0, {}, TopicLayoutRow(42)),
    // The distribution windows show the graph of their third example item.
    Row<kBinomialTopic>(34, u"U26", 1, {{{u"Fill", 27}}}, TopicLayoutRow(43)),
    Row<kPoissonTopic>(35, u"U28", 1, {{{u"Fill", 28}}}, TopicLayoutRow(44)),
    Row<kHypergeometricTopic>(36, u"U29", 1, {{{u"Fill", 29}}}, TopicLayoutRow(45)),
    Row<kNormalDistributionTopic>(37, u"U30", 2, {}, TopicLayoutRow(46)),
    Row<kRegressionTopic>(39, u"U37", 1, {{{u"Fill", 30}}}, TopicLayoutRow(48)),
    Row<kIntersectionTopic>(30, u"U75", 3, {}, TopicLayoutRow(34)),
    Row<kEquationsTopic>(29, u"U107", 1, {}, TopicLayoutRow(35)),
    Row<kCramerTopic>(31, u"U94", 2, {}, TopicLayoutRow(36)),
    Row<kFirstOrderEquationTopic>(32, u"U116", 1, {}, TopicLayoutRow(37)),
    Row<kCircleLinePointTopic>(27, u"U97", 5, {}, TopicLayoutRow(31)),
};

// The rows go to GraphLayoutTopics() (GraphLayoutTopicRows.cpp) when the
// library is loaded: its callers are widget-free code, and only this file
// names the records, which are defined with the topic windows.
[[maybe_unused]] const bool kRowsHandedOver = [] {
    SetGraphLayoutTopics(kTopics);
    return true;
}();

}  // namespace

}  // namespace kv
