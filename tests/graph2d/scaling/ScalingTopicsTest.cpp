// The records' rules of the graph styles and the scaling settings dialogs:
// the Col.ini sections and the ordered cascades of the dialogs run their
// records in the order the program has always tested its topics (where rules
// overwrite one another the last one wins), no two records share a place,
// and every rule has its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graph2d/scaling/ScalingTopicRules.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/GraphTopics.h"

namespace kv {
namespace {

// Copies the record names, in the order of the span, into owned strings, so that EXPECT_EQ
// compares them by content with a written list and prints both lists when they differ. An empty
// span gives an empty vector, so a cascade that lost all its records shows up as a mismatch.
std::vector<std::string> Names(std::span<const GraphTopicRecord* const> records) {
    std::vector<std::string> names;
    for (const GraphTopicRecord* record : records) names.emplace_back(record->Name);
    return names;
}

// Pins the order of the rows as well as the pairing of record and section. Whole pairs are
// compared, so swapping two rows, renaming a record, changing its section or adding a record to
// the list each fails here until the expected table is changed along with it.
TEST(StyleSections, TheSectionsAreWrittenInTheirFixedOrder) {
    // A section is no unique key: the midpoint and the axis-parallel conic records both name U104,
    // one right after the other. The sections alone could not tell those two rows apart; the
    // record name in each pair does.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Functions I (Form1)", "U1"},
        {"Functions II (Form10)", "U10"},
        {"Parametric and polar functions (Form20)", "U20"},
        {"Piecewise defined functions (Form117)", "U117"},
        {"Curve family (Form25)", "U25"},
        {"Derivatives (Form111)", "UKD"},
        {"Polynomials I (Form297)", "U297"},
        {"Statistical analysis of measured values (Form304)", "U304"},
        {"Parabola - Straight line (Form80)", "U80"},
        {"Rational functions (Form22)", "U22"},
        {"Polynomial division (Form87)", "U87"},
        {"Newton interpolation (Form86)", "U86"},
        {"Tangent and normal (Form55)", "U55"},
        {"Fourier series (Form115)", "U115"},
        {"Taylor series (Form240)", "U240"},
        {"Harmonic synthesis (Form241)", "U241"},
        {"Sequences of numbers (Form124)", "U124"},
        {"Series (Form222)", "U222"},
        {"Upper and lower sums (Form32)", "U32"},
        {"Zero analysis (Form39)", "U39"},
        {"General triangle (Form69)", "U69"},
        {"Right-angled triangle (Form68)", "U68"},
        {"Ellipse - Regular polygon (Form70)", "U70"},
        {"Circular section and segment (Form76)", "U76"},
        {"Quadrilaterals (Form74)", "U74"},
        {"Integration methods (Form223)", "U223"},
        {"Direction fields (Form224)", "U224"},
        {"Angles and triangles in a circle (Form71)", "U71"},
        {"Affine maps (Form99)", "U99"},
        {"Polygons (Form96)", "U96"},
        {"Triangle and quadrilateral graphically", "UD"},
        {"Quadrilateral graphically, its style section", "UV"},
        {"Section Plane - Cone", "UK"},
        {"Section Plane - Pyramid", "UP"},
        {"Circle - Straight line - Point (Form97)", "U97"},
        {"Conic sections with midpoint formula (Form104)", "U104"},
        {"Conic sections in axis-parallel position (Form185)", "U104"},
        {"Equations of 2nd to 4th degree (Form107)", "U107"},
        {"Integral (Form108)", "U108"},
        {"Intersection of functions (Form75)", "U75"},
        {"Linear systems (Form94)", "U94"},
        {"Differential equation (Form116)", "U116"},
        {"Differential equation 2nd order (Form132)", "U132"},
        {"Differential equation system (Form133)", "U133"},
        {"Measured values (Form11)", "U11"},
        {"Binomial distribution (Form26)", "U26"},
        {"Poisson distribution (Form28)", "U28"},
        {"Hypergeometric distribution (Form29)", "U29"},
        {"Hypothesis test (Form220)", "U220"},
        {"Normal distribution (Form30)", "U30"},
        {"Distribution functions (Form91)", "U91"},
        {"Regression (Form37)", "U37"},
        {"Defined pairs (Form129)", "U129"},
        {"Construction with objects", "OBO"},
        {"Construction with objects and auxiliary lines", "OBM"},
        {"Series of measurements (Form179)", "U179"},
    };
    std::vector<std::pair<std::string, std::string>> rows;
    // Turning the section into a std::string needs a non-null pointer, so this loop relies on
    // StyleSectionTopics() listing just those records that have a section.
    for (const GraphTopicRecord* record : StyleSectionTopics()) rows.emplace_back(record->Name, record->StyleSection.Section);
    EXPECT_EQ(rows, expected);
}

// One expected cascade: a label for the failure trace, the function that delivers the records, and
// their names from first to last.
struct CascadeOrder {
    const char* cascade;
    // A function pointer and not a ready span, so the list is fetched inside the loop of the test,
    // when the trace with the cascade's label is already in place.
    std::span<const GraphTopicRecord* const> (*records)();
    std::vector<std::string> names;
};

TEST(ScalingTopics, EachCascadeOfTheDialogsRunsItsRecordsInTheirFixedOrder) {
    // The order belongs to the cascade and not to the record, so one record can stand early in one
    // list and late in another. "Defined pairs (Form129)" is tenth in Layout, first in BrushLayout
    // and last in LineCaptions. The three distributions of Form26, Form28 and Form29 even run in
    // opposite directions in Layout and BrushLayout. Sorting the lists or sharing one order
    // between them would change which rule has the last word.
    const std::vector<CascadeOrder> cascades = {
        {"Layout", &ScalingLayoutTopics, {
            "Construction with objects and auxiliary lines",
            "Construction with objects",
            "Series of measurements (Form179)",
            "Harmonic synthesis (Form241)",
            "Taylor series (Form240)",
            "Interactive topics without lines of their own",
            "Integral (Form108)",
            "Star curves (GraphMode)",
            "Fourier series (Form115)",
            "Defined pairs (Form129)",
            "Hypergeometric distribution (Form29)",
            "Poisson distribution (Form28)",
            "Binomial distribution (Form26)",
            "Hypothesis test (Form220)",
            "Polygons (Form96)",
            "Affine maps (Form99)",
            "Cycloid, hypocycloid and epicycloid (GraphMode)",
            "Plane motions (GraphMode)",
        }},
        {"BrushLayout", &ScalingBrushLayoutTopics, {
            "Defined pairs (Form129)",
            "Binomial distribution (Form26)",
            "Poisson distribution (Form28)",
            "Hypergeometric distribution (Form29)",
            "Regression (Form37)",
            "Measured values (Form11)",
            "Direction fields (Form224)",
            "Circle - Straight line - Point (Form97)",
            "General triangle (Form69)",
            "Section Plane - Pyramid",
            "Section Plane - Cone",
            "Right-angled triangle (Form68)",
            "Circles - Tangents",
            "Ellipse - Regular polygon (Form70)",
            "Circular section and segment (Form76)",
            "Quadrilaterals (Form74)",
            "Integration methods (Form223)",
            "Angles and triangles in a circle (Form71)",
            "Normal distribution (Form30)",
        }},
        {"ListLayout", &ScalingListLayoutTopics, {
            "Curve family (Form25)",
            "Sequences of numbers (Form124)",
            "Upper and lower sums (Form32)",
            "Series (Form222)",
        }},
        {"LineCaptions", &LineCaptionTopics, {
            "Functions I (Form1)",
            "Functions II (Form10)",
            "Parametric and polar functions (Form20)",
            "Piecewise defined functions (Form117)",
            "Derivatives (Form111)",
            "Polynomials I (Form297)",
            "Statistical analysis of measured values (Form304)",
            "Normal distribution (GraphMode), its lines in the non-linear dialog",
            "Parabola - Straight line and parabola through three points (GraphMode)",
            "Parameters Sine - Cosine (GraphMode)",
            "Circle - Straight line - Point (GraphMode)",
            "Integral (Form108)",
            "Bell curve, vectorial relation, interest and logistic topics by GraphMode",
            "Star curves (GraphMode)",
            "Circles - Tangents",
            "Polynomials II, vector addition, distribution and figure topics by GraphMode",
            "Logarithmic function (GraphMode)",
            "Parabola - Straight line (Form80)",
            "Rational functions (Form22)",
            "Polynomial division (Form87)",
            "Newton interpolation (Form86)",
            "Tangent and normal (Form55)",
            "Fourier series (Form115)",
            "Sequences of numbers (Form124)",
            "Upper and lower sums (Form32)",
            "Zero analysis (Form39)",
            "Triangle graph (Form68, Form69)",
            "Ellipse - Regular polygon (Form70)",
            "Circular section and segment (Form76)",
            "Quadrilaterals (Form74)",
            "Angles and triangles in a circle (Form71)",
            "Affine maps (Form99)",
            "Cycloid, hypocycloid and epicycloid (GraphMode)",
            "Polygons (Form96)",
            "Plane motions (GraphMode)",
            "Triangle and quadrilateral graphically",
            "Section Plane - Cone",
            "Section Plane - Pyramid",
            "Circle - Straight line - Point (Form97)",
            "Conic sections with midpoint formula (Form104)",
            "Conic sections in axis-parallel position (Form185)",
            "Equations of 2nd to 4th degree (Form107)",
            "Intersection of functions (Form75)",
            "Linear systems (Form94)",
            "Differential equation (Form116)",
            "Differential equation 2nd order (Form132)",
            "Integration methods (Form223)",
            "Direction fields (Form224)",
            "Differential equation system (Form133)",
            "Measured values (Form11)",
            "Binomial distribution (Form26)",
            "Normal distribution (Form30)",
            "Distribution functions (Form91)",
            "Regression (Form37)",
            "Defined pairs (Form129)",
        }},
        {"FillEntries", &FillEntryTopics, {
            "Plane motions (GraphMode)",
            "Affine maps (Form99)",
            "Cycloid, hypocycloid and epicycloid (GraphMode)",
            "Circle - Straight line - Point (GraphMode)",
        }},
    };
    for (const CascadeOrder& c : cascades) {
        SCOPED_TRACE(c.cascade);
        // The whole list is compared, so a record that gains or loses a rule in a cascade needs
        // its name added or removed above, at the exact position its place gives it. EXPECT lets
        // the remaining cascades run after a mismatch, and the trace tells which one failed.
        EXPECT_EQ(Names(c.records()), c.names);
    }
}

// The steps of the cascades may carry different Rule types. Deducing Rule from the argument lets
// Places() read the place of each step without naming those types.
template <class Rule>
int PlaceOf(const GraphTopicStep<Rule>& step) {
    return step.Place;
}

// The places of every ordered cascade of a record, the Col.ini sections
// first.
std::vector<std::pair<const char*, int>> Places(const GraphTopicRecord& r) {
    // The order of the entries is a contract with Rules(): the tests pair the two results by
    // index, so index 3 has to mean ListLayout in both. A new cascade must be added to both
    // functions at the same position. Each record yields the same number of entries, with 0
    // standing for a cascade it takes no part in.
    const GraphTopicScaling& s = r.Scaling;
    return {{"StyleSection", r.StyleSection.Place}, {"Layout", PlaceOf(s.Layout)},
            {"BrushLayout", PlaceOf(s.BrushLayout)}, {"ListLayout", PlaceOf(s.ListLayout)},
            {"LineCaptions", PlaceOf(s.LineCaptions)}, {"FillEntries", PlaceOf(s.FillEntries)}};
}

// Tells, cascade by cascade, whether the record has something to run, at the same indices as
// Places(). For the Col.ini entry the section pointer decides; for the five dialog cascades it is
// the Run pointer of the step.
std::vector<bool> Rules(const GraphTopicRecord& r) {
    const GraphTopicScaling& s = r.Scaling;
    return {r.StyleSection.Section != nullptr, s.Layout.Run != nullptr, s.BrushLayout.Run != nullptr,
            s.ListLayout.Run != nullptr, s.LineCaptions.Run != nullptr, s.FillEntries.Run != nullptr};
}

// Two records at one place would run in the order they happen to register.
TEST(ScalingTopics, NoTwoRecordsShareAPlaceInACascade) {
    // One list of used places per cascade, sized from the first registered record because Places()
    // returns the same number of entries for each record. Calling front() needs at least one
    // registered record.
    std::vector<std::vector<int>> taken(Places(*RegisteredGraphTopics().front()).size());
    for (const GraphTopicRecord* record : RegisteredGraphTopics()) {
        SCOPED_TRACE(record->Name);
        const auto places = Places(*record);
        for (std::size_t k = 0; k < places.size(); ++k) {
            // Zero means that the record is not in this cascade. Many records share it, so it must
            // not be counted as a taken place.
            if (places[k].second == 0) continue;
            // Places are compared within one cascade. If two records both had place 30 in Layout,
            // the second would find a count of 1 and fail, while a 30 in ListLayout is looked up
            // in another list and does not clash. The message names the cascade and the trace
            // names the later of the two records; the earlier one has to be looked up.
            EXPECT_EQ(std::count(taken[k].begin(), taken[k].end(), places[k].second), 0) << places[k].first;
            taken[k].push_back(places[k].second);
        }
    }
}

// A rule without its place is never asked and a place without its rule asks
// nothing; a section that is written while its window is open needs the
// reader that marks the window open.
TEST(ScalingTopics, EveryRuleHasAPlaceInItsCascade) {
    // Runs over all registered records and not over the cascade lists, since a record whose place
    // is missing might not appear in those lists at all.
    for (const GraphTopicRecord* record : RegisteredGraphTopics()) {
        SCOPED_TRACE(record->Name);
        const auto places = Places(*record);
        const auto rules = Rules(*record);
        // Checks both directions at once by comparing two truth values. A rule with place 12 gives
        // true and true, and an absent rule with place 0 gives false and false. A rule with place
        // 0, or a place of 12 without a rule, gives unequal values and fails under the name of the
        // cascade.
        for (std::size_t k = 0; k < places.size(); ++k) EXPECT_EQ(rules[k], places[k].second != 0) << places[k].first;
        // A section that brings its own Open is exempt, and so is a record without a section.
        if (record->StyleSection.Section && !record->StyleSection.Open) {
            EXPECT_TRUE(record->ReadStyleTopics);
            // The reader follows the same convention as the rules: it needs a place other than
            // zero in addition to the function itself.
            EXPECT_NE(record->Places.Readers, 0);
        }
    }
}

}  // namespace
}  // namespace kv
