// The entries the topics register with the report forms: each cascade runs
// them in the order the forms have always tried them, no two share a place,
// and the kinds that print are exactly the ones the topics built.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "reports/ListingReportKinds.h"
#include "reports/ResultsReportKinds.h"

namespace kv {
namespace {

// Copies each block's name in the order ContentBlocks() yields it. Nothing is sorted or dropped on
// the way, so the order and any repeated name reach the comparison unchanged.
std::vector<std::string> BlockNames() {
    std::vector<std::string> names;
    for (const ContentBlock& block : ContentBlocks()) names.emplace_back(block.Name);
    return names;
}

// Gathers the row names of one detail column. The columns keep separate cascades, so a topic
// appears here only if it has a row for that column.
std::vector<std::string> RowNames(DetailColumn column) {
    std::vector<std::string> names;
    for (const CellRow& row : CellRows(column)) names.emplace_back(row.Name);
    return names;
}

// Does the same for the title rules of the column report, again without sorting, because the order
// is what the test checks.
std::vector<std::string> TitleNames() {
    std::vector<std::string> names;
    for (const ColumnReportTitleRow& row : ColumnReportTitleRows()) names.emplace_back(row.Name);
    return names;
}

// The collection runs its blocks in this order: with two windows open, the
// entries of the earlier block come first, and a block that ends the
// collection keeps the later ones out.
TEST(ReportRegistry, TheContentBlocksRunInTheirFixedOrder) {
    // The position in this list is the expectation: a new block's name goes in where the block
    // runs, not at the end. "Operations with affine maps (Form100)" stands twice in a row because
    // two entries carry that name. Both lines are needed, since one alone would make the list an
    // entry short. As only names are compared, swapping those two entries would not show here.
    const std::vector<std::string> expected = {
        "Polynomials I (Form297)",
        "Correlation (Form304)",
        "Archimedean solids (Form314)",
        "Special Polyhedrons (Form315)",
        "Space grid structures (Form318)",
        "Conditional probability (Form227)",
        "Normal distribution table (Form30)",
        "Equations of 2nd to 4th degree (Form107)",
        "Formula library (Form113)",
        "Combinatorial analysis (Form92)",
        "Conversion of number types (Form84)",
        "Special equations (Form114)",
        "Number analysis (Form81)",
        "Prime numbers (Form109)",
        "Binomial coefficients (Form338)",
        "Regular polyhedrons (Form77)",
        "Cone - Sphere - Torus - Cylinder (Form72)",
        "Coordinate systems - Euler's triangle (Form88)",
        "Continuous distributions (Form91)",
        "Quadrilateral (Form74)",
        "Triangle - Pyramid - Parallelepiped in space (Form98)",
        "Circular segment - Circular section (Form76)",
        "Ellipse - Regular polygon (Form70)",
        "General triangle (Form69)",
        "Right-angled triangle (Form68)",
        "Differential equation 1st order (Form116)",
        "Differential equation 2nd order (Form132)",
        "Differential equation system (Form133)",
        "Non-linear equation system (Form233)",
        "Fourier series (Form115)",
        "Cramer's rule (Form94)",
        "Parabola - Straight line (Form80)",
        "Equations (Form75)",
        "Integrals (Form108)",
        "3D integrals: results (Form90)",
        "Upper and lower sums (Form32)",
        "Tangent - Normal - Secant (Form55)",
        "Calculation of zeros (Form39)",
        "Integration methods (Form223)",
        "Table of function values (Form67)",
        "Surfaces: function values (Form182)",
        "Differentiation values (Form111)",
        "Regression (Form37)",
        "3D integrals: function values (Form181)",
        "3D curves: function values (Form183)",
        "Rational functions (Form22)",
        "Sequences of numbers (Form124)",
        "Arithmetic and geometric series (Form222)",
        "Newton interpolation (Form86)",
        "Newton interpolation analysis (Form86)",
        "Operations with affine maps (Form100)",
        "Operations with affine maps (Form100)",
        "Interest calculation (Form89)",
        "Annual interest calculation (Form226)",
        "Graphical vector addition (3D) (Form57)",
        "Numbers (Form237)",
        "Cryptography (Form230)",
        "Value systems (Form242)",
        "Material constants (Form331)",
        "Terms English - German (Form336)",
    };
    // Comparing whole vectors catches a missing, an added and a moved block alike, because both
    // the length and each position must match.
    EXPECT_EQ(BlockNames(), expected);
}

// Of the rows of a detail cell that hold, the last one wins: a row that moves
// changes what a cell prints while two windows are open.
TEST(ReportRegistry, EachDetailColumnTriesItsRowsInTheirFixedOrder) {
    // One list per detail column, because the order differs between columns and cannot be derived
    // from a single master list. "Correlation (Form304)" comes before "Archimedean solids
    // (Form314)" in Column2 but after "Space grid structures (Form318)" in Column3. If just those
    // two rows hold, Archimedean solids fills the cell in Column2 and Correlation fills it in
    // Column3.
    const struct {
        // Selects the cascade that RowNames reads for this entry.
        DetailColumn column;
        // Row names from first tried to last tried. A later name overrides an earlier one, so
        // moving a name down this list gives its row more weight, not less.
        std::vector<std::string> names;
    } columns[] = {
        {DetailColumn::Column1,
         {
             "Conditional probability (Form227)",
             "Binomial coefficients (Form338)",
             "Continuous distributions (Form91)",
             "Surfaces: function values (Form182)",
             "Polynomials I (Form297)",
             "Correlation (Form304)",
             "Archimedean solids (Form314)",
             "Special Polyhedrons (Form315)",
             "Space grid structures (Form318)",
             "Normal distribution table (Form30)",
             "Differentiation values (Form111)",
             "Combinatorial analysis (Form92)",
             "Conversion of number types (Form84)",
             "Number analysis (Form81)",
             "Equations of 2nd to 4th degree (Form107)",
             "Prime numbers (Form109)",
             "Regular polyhedrons (Form77)",
             "Cone - Sphere - Torus - Cylinder (Form72)",
             "Coordinate systems - Euler's triangle (Form88)",
             "Quadrilateral (Form74)",
             "Triangle - Pyramid - Parallelepiped in space (Form98)",
             "Circular segment - Circular section (Form76)",
             "Ellipse - Regular polygon (Form70)",
             "General triangle (Form69)",
             "Right-angled triangle (Form68)",
             "Cramer's rule (Form94)",
             "Equations (Form75)",
             "Parabola - Straight line (Form80)",
             "Formulae for differential equations (Form23)",
             "Formulae for non-linear equation systems (Form236)",
             "Mathematical functions II (Form10)",
             "Listing of all saved formulae (Form14)",
             "Mathematical functions I (Form1)",
             "3D integrals: saved formulas (Form90)",
             "3D surfaces in explicit form (Form110)",
             "3D surfaces in parametric form (Form201)",
             "3D curves in parametric form (Form118)",
             "3D implicit functions (Form112)",
             "Functions in parametric and polar form (Form20)",
             "Integrals (Form108)",
             "Upper and lower sums (Form32)",
             "3D integrals: results (Form90)",
             "Tangent - Normal - Secant (Form55)",
             "Table of function values (Form67)",
             "Calculation of zeros (Form39)",
             "Integration methods (Form223)",
             "Fourier series (Form115)",
             "Differential equation 1st order (Form116)",
             "Differential equation 2nd order (Form132)",
             "Differential equation system (Form133)",
             "Operations with affine maps (Form100)",
             "Operations with affine maps (Form100)",
             "Non-linear equation system (Form233)",
             "Special equations (Form114)",
             "Formula library (Form113)",
             "Regression (Form37)",
             "3D integrals: function values (Form181)",
             "3D curves: function values (Form183)",
             "Rational functions (Form22)",
             "Sequences of numbers (Form124)",
             "Arithmetic and geometric series (Form222)",
             "Newton interpolation (Form86)",
             "Newton interpolation analysis (Form86)",
             "Interest calculation (Form89)",
             "Annual interest calculation (Form226)",
             "Graphical vector addition (3D) (Form57)",
             "Numbers (Form237)",
             "Cryptography (Form230)",
             "Value systems (Form242)",
             "Material constants (Form331)",
             "Terms English - German (Form336)",
         }},
        {DetailColumn::Column2,
         {
             "Conditional probability (Form227)",
             "Correlation (Form304)",
             "Archimedean solids (Form314)",
             "Special Polyhedrons (Form315)",
             "Space grid structures (Form318)",
             "Prime numbers (Form109)",
             "Binomial coefficients (Form338)",
             "Continuous distributions (Form91)",
             "Surfaces: function values (Form182)",
             "Normal distribution table (Form30)",
             "Table of function values (Form67)",
             "Fourier series (Form115)",
             "Differential equation 1st order (Form116)",
             "Differential equation 2nd order (Form132)",
             "Differential equation system (Form133)",
             "Non-linear equation system (Form233)",
             "Number analysis (Form81)",
             "Differentiation values (Form111)",
             "Regression (Form37)",
             "3D integrals: function values (Form181)",
             "3D curves: function values (Form183)",
             "Sequences of numbers (Form124)",
             "Arithmetic and geometric series (Form222)",
             "Newton interpolation (Form86)",
             "Newton interpolation analysis (Form86)",
             "Interest calculation (Form89)",
             "Graphical vector addition (3D) (Form57)",
             "Numbers (Form237)",
             "Material constants (Form331)",
             "Terms English - German (Form336)",
         }},
        {DetailColumn::Column3,
         {
             "Archimedean solids (Form314)",
             "Special Polyhedrons (Form315)",
             "Space grid structures (Form318)",
             "Correlation (Form304)",
             "Prime numbers (Form109)",
             "Surfaces: function values (Form182)",
             "Calculation of zeros (Form39)",
             "Integration methods (Form223)",
             "Normal distribution table (Form30)",
             "Table of function values (Form67)",
             "Fourier series (Form115)",
             "Non-linear equation system (Form233)",
             "Differential equation 2nd order (Form132)",
             "Differential equation system (Form133)",
             "Differentiation values (Form111)",
             "3D integrals: function values (Form181)",
             "3D curves: function values (Form183)",
             "Rational functions (Form22)",
             "Sequences of numbers (Form124)",
             "Arithmetic and geometric series (Form222)",
             "Newton interpolation analysis (Form86)",
             "Interest calculation (Form89)",
             "Graphical vector addition (3D) (Form57)",
             "Numbers (Form237)",
         }},
        {DetailColumn::Column4,
         {
             "Correlation (Form304)",
             "Archimedean solids (Form314)",
             "Special Polyhedrons (Form315)",
             "Space grid structures (Form318)",
             "Prime numbers (Form109)",
             "3D curves: function values (Form183)",
             "Differential equation system (Form133)",
             "Interest calculation (Form89)",
         }},
        {DetailColumn::Column5,
         {
             "Normal distribution table (Form30)",
             "Rational functions (Form22)",
             "Interest calculation (Form89)",
         }},
        {DetailColumn::Column6,
         {
             "Interest calculation (Form89)",
         }},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports all the columns that
    // differ. The column is added to the message because the lists share many names and a printed
    // difference alone would not tell which cascade it came from.
    for (const auto& c : columns)
        EXPECT_EQ(RowNames(c.column), c.names) << "column " << static_cast<int>(c.column) + 1;
}

// The last title rule that holds names the column report.
TEST(ReportRegistry, TheColumnReportTitlesAreTriedInTheirFixedOrder) {
    // Since the last rule that holds wins, the end of this list has the greatest weight: "Plane
    // object analysis (Form177)" overrides any title above it, and "Gaussian algorithm (Form235)"
    // stands only if no later rule holds.
    const std::vector<std::string> expected = {
        "Gaussian algorithm (Form235)",
        "Matrices (Form34)",
        "Determinants (Form82)",
        "Linear set of equations (Form15)",
        "Complex set of equations (Form202)",
        "Overdetermined linear set of equations (Form232)",
        "Plane object analysis (Form177)",
    };
    // A rule added to the registry fails this comparison until its name is entered above at the
    // place where it is tried.
    EXPECT_EQ(TitleNames(), expected);
}

// Two entries at one place would run in the order the linker happened to
// register them.
TEST(ReportRegistry, NoTwoEntriesShareAPlaceInOneCascade) {
    // Checks the places of one cascade. The vector is taken by value, so sorting it leaves the
    // caller's list alone. Gaps between places are allowed: 10, 20, 50 passes. An empty list
    // passes too; that entries exist at all is demanded by the order tests above.
    const auto expectDistinct = [](std::vector<int> places, const char* cascade) {
        // The sort has to come first, because adjacent_find sees only equal neighbours. Places 30,
        // 10, 30 hold no equal pair side by side until they are sorted to 10, 30, 30.
        std::sort(places.begin(), places.end());
        // Reaching the end means that no two neighbours are equal, and after the sort this means
        // no two places in the cascade are equal.
        EXPECT_EQ(std::adjacent_find(places.begin(), places.end()), places.end()) << cascade;
        // Places must be positive, so an entry with place 0 fails even when it is the only one
        // with that value.
        for (int place : places) EXPECT_GT(place, 0) << cascade;
    };
    // Each cascade is checked by itself, so a content block and a detail row may carry the same
    // number without a clash.
    std::vector<int> blocks;
    for (const ContentBlock& block : ContentBlocks()) blocks.push_back(block.Place);
    expectDistinct(blocks, "content blocks");
    // The columns are written out by hand: a detail column added to the enumeration is checked
    // only once it is named here and in the table of the order test.
    for (DetailColumn column : {DetailColumn::Column1, DetailColumn::Column2, DetailColumn::Column3,
                                DetailColumn::Column4, DetailColumn::Column5, DetailColumn::Column6}) {
        // Made anew for each column, so places are compared within one column only. The same topic
        // can hold the same place in Column1 and Column2.
        std::vector<int> rows;
        for (const CellRow& row : CellRows(column)) rows.push_back(row.Place);
        expectDistinct(rows, "detail column");
    }
    // Title rules form the last separate cascade, and their places are compared only with one
    // another.
    std::vector<int> titles;
    for (const ColumnReportTitleRow& row : ColumnReportTitleRows()) titles.push_back(row.Place);
    expectDistinct(titles, "column report titles");
}

// A kind registered twice would print whichever entry was found first; a
// kind whose registration went missing would leave its print command
// disabled.
TEST(ReportRegistry, EveryKindThatPrintsIsRegisteredOnce) {
    // Collects the kind numbers in a vector rather than a set, so a kind registered twice stays in
    // the list twice and makes it longer than the expected one.
    std::vector<int> results;
    for (const ResultsReportKind& kind : ResultsReportKinds()) results.push_back(kind.Kind);
    // Sorting takes the order of registration out of the comparison. Only which kinds exist, and
    // how often, decides the result.
    std::sort(results.begin(), results.end());
    // The numbers left out between 0 and 115, such as 62, 65 and 100, are all found in the listing
    // kinds below. A new results kind must be added here in ascending order, because the collected
    // list is sorted before the comparison.
    EXPECT_EQ(results, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                         20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38,
                                         39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55,
                                         56, 57, 58, 59, 60, 61, 63, 64, 66, 68, 69, 70, 71, 77, 78, 79, 80,
                                         81, 83, 84, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 101, 102, 103,
                                         104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115}));
    // Listing kinds are held in a registry of their own and checked apart from the results kinds.
    // The numbers 13, 14 and 66 occur in both expected lists, so a number shared by the two
    // registries is not a duplicate; merging the two lists before the check would make these three
    // look like errors.
    std::vector<int> listings;
    for (const ListingReportKind& kind : ListingReportKinds()) listings.push_back(kind.Kind);
    std::sort(listings.begin(), listings.end());
    // Together with the list above this covers each number from 0 to 115, so a kind moved from one
    // registry to the other has to change both lists.
    EXPECT_EQ(listings, (std::vector<int>{13, 14, 62, 65, 66, 67, 72, 73, 74, 75, 76, 82, 85, 86, 87, 88, 100}));
}

// A kind fills the members of the one report it prints on: the listing, the
// truth table or the column report.
TEST(ReportRegistry, EachListingKindPrintsOnOneReport) {
    // The loop runs over the registered kinds themselves, so a new listing kind is held to these
    // rules without any change here.
    for (const ListingReportKind& kind : ListingReportKinds()) {
        // Each cell member counts as 1 when it is set and 0 when it is empty. A kind with only
        // TruthTableCell gives 0 + 1 + 0 = 1 and passes; one with ListingCell and ColumnCell gives
        // 2, and one with no cell gives 0, and both fail.
        const int reports = (kind.ListingCell ? 1 : 0) + (kind.TruthTableCell ? 1 : 0) + (kind.ColumnCell ? 1 : 0);
        EXPECT_EQ(reports, 1) << kind.Name;
        // Count is required whichever of the three reports the kind prints on.
        EXPECT_NE(kind.Count, nullptr) << kind.Name;
        // The rule runs one way: a header without its cell fails, while a kind that has
        // ListingCell may leave ListingHeader null.
        if (!kind.ListingCell) {
            EXPECT_EQ(kind.ListingHeader, nullptr) << kind.Name;
        }
        // The same one-way rule for the truth table: TruthTableHeader may be set only beside
        // TruthTableCell.
        if (!kind.TruthTableCell) {
            EXPECT_EQ(kind.TruthTableHeader, nullptr) << kind.Name;
        }
        // ColumnDetail likewise belongs to ColumnCell, so a kind for another report must leave it
        // null.
        if (!kind.ColumnCell) {
            EXPECT_EQ(kind.ColumnDetail, nullptr) << kind.Name;
        }
    }
}

}  // namespace
}  // namespace kv
