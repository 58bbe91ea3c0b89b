// The curve lists of "Mathematical functions II": which curves the ticked
// boxes hand to the graph window, with their kinds and colour slots, and the
// checks of the two formulas.
#include <gtest/gtest.h>

#include <initializer_list>

#include "topics/calculus/FunctionsIICurves.h"

namespace kv {
namespace {

// Searches the curve table from the top for the box name. A name that is not in the table fails
// the running test but still yields row 0, so Ticked gets a valid index and the test carries on to
// its comparisons.
int RowOf(const char* box) {
    for (int row = 0; row < kFunctionsIICurveCount; ++row)
        if (QLatin1String(kFunctionsIICurves[static_cast<std::size_t>(row)].Box) == QLatin1String(box)) return row;
    ADD_FAILURE() << "no box " << box;
    return 0;
}

// Starts from an array with every box unticked and sets one row per name. The order of the names
// therefore has no effect, and naming a box twice changes nothing.
FunctionsIIBoxes Ticked(std::initializer_list<const char*> boxes) {
    FunctionsIIBoxes ticked{};
    for (const char* box : boxes) ticked[static_cast<std::size_t>(RowOf(box))] = true;
    return ticked;
}

TEST(FunctionsIICurves, TheTickedBoxesGiveFormulasKindsAndItemsInTableOrder) {
    // Entry k of formulas, kinds and items describes the same curve. A curve of f alone and its
    // counterpart for g share the kind but not the slot: Chb_2_2 has kind 1 and slot 9 + 1 = 10,
    // Chb_4_2 has kind 3 and slot 9 + 3 = 12.
    const struct {
        const char* name;
        const char* f;
        const char* g;
        std::initializer_list<const char*> boxes;
        QStringList formulas, kinds, items;
        std::uint8_t onlyF, inverseG;
    } cases[] = {
        {"quotient", "X", "X-1", {"Chb_13"}, {"(X)/(X-1)"}, {"13"}, {"21"}, 0, 0},
        {"only g is filled", "", "X^2", {"Chb_1", "Chb_1_2"}, {"X^2"}, {"0"}, {"9"}, 0, 0},
        {"primitives, inverse of g and the sum",
         "SIN(X)",
         "COS(X)",
         {"Chb_10", "Chb_15_2", "Chb_4_2", "Chb_15", "Chb_1"},
         {"SIN(X)", "SIN(X)", "COS(X)", "COS(X)", "(SIN(X))+(COS(X))"},
         {"0", "9", "3", "91", "10"},
         {"0", "22", "12", "23", "18"},
         0,
         1},
        {"combinations need both formulas", "X^3", "", {"Chb_2", "Chb_11", "Chb_2_2"}, {"X^3"}, {"1"}, {"1"}, 0, 0},
        {"a derivative of g alone", "X", "X+1", {"Chb_2_2"}, {"X+1"}, {"1"}, {"10"}, 0, 0},
        {"curves of f only",
         "X^2",
         "X",
         {"Chb_1", "Chb_5", "Chb_6", "Chb_7", "Chb_8", "Chb_9"},
         {"X^2", "X^2", "X^2", "X^2", "X^2", "X^2"},
         {"0", "4", "5", "6", "7", "8"},
         {"0", "4", "5", "6", "7", "8"},
         1,
         0},
        {"difference and product", "X", "2", {"Chb_12", "Chb_11"}, {"(X)-(2)", "(X)*(2)"}, {"11", "12"},
         {"19", "20"}, 0, 0},
        {"nothing ticked", "X", "X", {}, {}, {}, {}, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FunctionsIIBoxes ticked = Ticked(c.boxes);
        // The lists depend on formulas and ticks, while OnlyFunctionFOf sees the ticks alone. That
        // is why "combinations need both formulas" expects onlyF 0 although just the curve of f is
        // left: Chb_11 and Chb_2_2 are still ticked.
        const FunctionsIILists lists =
            BuildFunctionsIILists(QString::fromLatin1(c.f), QString::fromLatin1(c.g), ticked);
        EXPECT_EQ(lists.Formulas, c.formulas);
        EXPECT_EQ(lists.Kinds, c.kinds);
        EXPECT_EQ(lists.Items, c.items);
        EXPECT_EQ(OnlyFunctionFOf(ticked), c.onlyF);
        EXPECT_EQ(lists.InverseG, c.inverseG);
    }
}

TEST(FunctionsIICurves, ChecksBothFormulasAsFunctionsOfX) {
    // Message 0 means accepted, and one empty formula is allowed as long as the other is filled.
    // With "SIN(" and an empty g the refusal names f, and K*X is refused for g because K is not
    // the variable x.
    const struct {
        const char* f;
        const char* g;
        int message;
        const char* name;
    } cases[] = {
        {"", "", 76, ""},
        {"SIN(", "", 74, "Function f1(x)"},
        {"Y", "X", 74, "Function f1(x)"},
        {"X", "K*X", 74, "Function g(x)"},
        {"", "X^2", 0, ""},
        {"2*PI*X", "", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.f) + " / " + c.g);
        const FunctionsIIRefusal refusal = CheckFunctionsIIFormulas(QString::fromLatin1(c.f), QString::fromLatin1(c.g));
        EXPECT_EQ(refusal.Message, c.message);
        EXPECT_EQ(refusal.Name, QString::fromLatin1(c.name));
    }
}

}  // namespace
}  // namespace kv
