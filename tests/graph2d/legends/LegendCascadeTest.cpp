// The order in which the legend runs the topics' blocks: a block writes over
// the lines an earlier one wrote, so a record that moves changes the legend.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graph2d/legends/LegendPainter.h"
#include "graph2d/window/GraphTopics.h"

namespace kv {
namespace {

TEST(LegendCascade, RunsTheTopicsBlocksInTheirFixedOrder) {
    // The value lists of the figure topics first, their keys among the
    // blocks after them.
    const std::vector<std::string> expected = {
        "General triangle values (Form69)",
        "Right-angled triangle values (Form68)",
        "Ellipse - Regular polygon values (Form70)",
        "Circle - Straight line - Point (Form97)",
        "Statistical analysis of measured values (Form304)",
        "Triangle and quadrilateral graphically",
        "General triangle (Form69)",
        "Right-angled triangle (Form68)",
        "Polynomials I (Form297)",
        "Equations of 2nd to 4th degree (Form107)",
        "Differential equation (Form116)",
        "Differential equation 2nd order (Form132)",
        "Differential equation system (Form133)",
        "Polynomial division (Form87)",
        "Rational functions (Form22)",
        "Parabola - Straight line (Form80)",
        "Piecewise defined functions (Form117)",
        "Derivatives (Form111)",
        "Functions II (Form10)",
        "Intersection of functions (Form75)",
        "Functions I (Form1)",
        "Linear systems (Form94)",
        "Ellipse - Regular polygon (Form70)",
        "Circular section and segment (Form76)",
        "Quadrilaterals (Form74)",
        "Fourier series (Form115)",
        "Harmonic synthesis (Form241)",
        "Taylor series (Form240)",
        "Sequences of numbers (Form124)",
        "Series (Form222)",
        "Zero analysis (Form39)",
        "Curve family (Form25)",
        "Newton interpolation (Form86)",
        "Integration methods (Form223)",
        "Integral (Form108)",
        "Tangent and normal (Form55)",
        "Defined pairs (Form129)",
        "Distribution functions (Form91)",
        "Binomial distribution (Form26)",
        "Affine maps (Form99)",
        "Poisson distribution (Form28)",
        "Hypergeometric distribution (Form29)",
        "Hypothesis test (Form220)",
        "Measured values (Form11)",
        "Normal distribution (Form30)",
        "Regression (Form37)",
        "Parametric and polar functions (Form20)",
        "Polygons (Form96)",
        "Conic sections with midpoint formula: the legend (Form104)",
        "Conic sections in axis-parallel position: the legend (Form185)",
    };
    std::vector<std::string> names;
    for (const GraphTopicRecord* topic : GraphTopicsAt(&LegendPlaceOf)) names.emplace_back(topic->Name);
    EXPECT_EQ(names, expected);
}

// Two blocks at one place would run in the order their records happen to
// register; a block without a place is never asked, a place without a block
// asks nothing.
TEST(LegendCascade, EveryBlockHasAPlaceOfItsOwn) {
    std::vector<int> taken;
    for (const GraphTopicRecord* topic : RegisteredGraphTopics()) {
        SCOPED_TRACE(topic->Name);
        const GraphTopicLegend& legend = topic->Legend;
        EXPECT_EQ(legend.Add || legend.Painting, legend.Place != 0);
        if (legend.Place == 0) continue;
        EXPECT_EQ(std::count(taken.begin(), taken.end(), legend.Place), 0);
        taken.push_back(legend.Place);
    }
}

}  // namespace
}  // namespace kv
