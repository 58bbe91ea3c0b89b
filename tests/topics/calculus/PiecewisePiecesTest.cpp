// The graph command of "Piecewise defined functions" apart from its window:
// which input it refuses with which message, and the lists it hands over.
#include <gtest/gtest.h>

#include "platform/base/Error.h"
#include "topics/calculus/PiecewisePieces.h"

namespace kv {
namespace {

// Fills the slots from the first one on and leaves the rest default-constructed, so a case lists
// pieces just up to the last one it needs. The index is not checked against the size of the array,
// so a list must not be longer than that.
PiecewisePieceTexts Pieces(std::initializer_list<PiecewisePieceText> given) {
    PiecewisePieceTexts pieces;
    std::size_t n = 0;
    for (const PiecewisePieceText& piece : given) pieces[n++] = piece;
    return pieces;
}

// Message 85 takes two arguments and both are this name, hence the pair in each expected refusal
// with that number.
const QString kX = QStringLiteral("x");

// An expected refusal holds a catalogue number, its arguments and a ready text; an empty one means
// the input is accepted. The rows fix the order of the checks: some formula at all, then each
// formula, then each pair of bounds, and last the overlap, which has no catalogue number but a
// text.
TEST(PiecewisePieces, RefusesInTheOrderOfItsChecks) {
    const struct {
        const char* what;
        PiecewisePieceTexts pieces;
        bool parameterMode;
        PiecewiseRefusal expected;
    } cases[] = {
        {"no formula at all", Pieces({{"  ", "1", "2"}, {"", "", ""}}), false, {133, {}, {}}},
        {"no formula in the parameter mode", Pieces({}), true, {133, {}, {}}},
        {"a sound piece", Pieces({{"X^2", "-1", "2"}}), false, {}},
        {"P is no variable without the parameter", Pieces({{"X", "0", "1"}, {"P*X", "1", "2"}}), false,
         {74, {"2. function segment", ""}, {}}},
        {"P is the parameter", Pieces({{"P*X", "5", "5"}}), true, {}},
        {"PI stays pi in the parameter mode", Pieces({{"PI*SIN(P*X)", "0", "0"}}), true, {}},
        {"a broken formula in piece 4", Pieces({{}, {}, {}, {"SIN(X", "0", "1"}}), true,
         {74, {"4. function segment", ""}, {}}},
        {"the formulas are checked before the bounds", Pieces({{"X", "3", "1"}, {"X+", "0", "1"}}), false,
         {74, {"2. function segment", ""}, {}}},
        {"equal bounds", Pieces({{"X", "5", "5"}}), false, {85, {kX, kX}, {}}},
        {"the right bound left of the left one", Pieces({{"X", "0", "1"}, {}, {"1", " 3.000", "-1.000"}}), false,
         {85, {kX, kX}, {}}},
        {"the bounds of an empty piece are not read", Pieces({{"", "abc", ""}, {"1", "-2", "-1"}}), false, {}},
        // Two pieces on one stretch of x would give two values at one x.
        {"overlapping ranges of two pieces", Pieces({{"X", "0", "4"}, {"-X", "-1", "2"}}), false,
         {0, {}, "The ranges of the 1. function segment and the 2. function segment overlap !"}},
        {"X^2 on -2..2 and -X on 0..3", Pieces({{"X^2", "-2", "2"}, {"-X", "0", "3"}}), false,
         {0, {}, "The ranges of the 1. function segment and the 2. function segment overlap !"}},
        {"one range inside another, pieces 2 and 5", Pieces({{"1", "-9", "-5"}, {"X", "0", "10"}, {}, {}, {"2", "3", "4"}}),
         false, {0, {}, "The ranges of the 2. function segment and the 5. function segment overlap !"}},
        {"the first overlapping pair is named", Pieces({{"1", "5", "8"}, {"2", "0", "1"}, {"3", "0.5", "6"}}), false,
         {0, {}, "The ranges of the 1. function segment and the 3. function segment overlap !"}},
        {"ranges that touch at one bound", Pieces({{"ABS(X)", "-2", "0"}, {"2", "-30", "-2"}, {"-X^2/100", "0", "20.716"}}),
         false, {}},
        {"unordered ranges apart", Pieces({{"X", "5", "6"}, {"1", "-3", "-1"}}), false, {}},
        {"the bounds of each piece are checked first", Pieces({{"X", "0", "4"}, {"1", "3", "2"}}), false,
         {85, {kX, kX}, {}}},
        {"the parameter mode does not compare ranges", Pieces({{"P*X", "0", "0"}, {"X", "0", "0"}}), true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Compares number, arguments and text together. For 5..8, 0..1 and 0.5..6 the first two
        // are apart, so the refusal names 1 and 3, although 2 and 3 overlap as well.
        EXPECT_EQ(CheckPiecewisePieces(c.pieces, c.parameterMode), c.expected);
    }
}

// In the plain mode a bound that cannot be converted leaves the check as an exception, not as a
// refusal, so a caller has to handle both.
TEST(PiecewisePieces, ABoundThatIsNoNumberEndsThePlainCommand) {
    EXPECT_THROW(CheckPiecewisePieces(Pieces({{"X", "1,5,", "2"}}), false), ConvertError);
    EXPECT_THROW(CheckPiecewisePieces(Pieces({{"X", "0", "      .   "}}), false), ConvertError);
    // The parameter mode does not read the bounds, so even letters and an empty text pass.
    EXPECT_EQ(CheckPiecewisePieces(Pieces({{"X", "abc", ""}}), true), PiecewiseRefusal{});
}

// The lists are dense and share one index, while Items carries the zero-based slot each entry came
// from.
TEST(PiecewisePieces, EachFilledPieceKeepsItsOwnSlot) {
    // The blank first formula is skipped although it has bounds. The third piece becomes entry 0
    // with item 2, its formula and bounds trimmed.
    const PiecewiseHandOver only3 = CollectPiecewisePieces(Pieces({{" ", "1", "2"}, {}, {" X+1 ", "  -2.500", "   4.000"}}));
    EXPECT_EQ(only3.Formulas, QStringList{"X+1"});
    EXPECT_EQ(only3.Items, QStringList{"2"});
    EXPECT_EQ(only3.Left, QStringList{"-2.500"});
    EXPECT_EQ(only3.Right, QStringList{"4.000"});

    // A bound of a lone minus sign is handed over as an empty text, which keeps the four lists
    // equally long.
    const PiecewiseHandOver two = CollectPiecewisePieces(Pieces({{}, {"SIN(X)", "1", "2"}, {}, {}, {"1", "-", "3"}}));
    EXPECT_EQ(two.Formulas, (QStringList{"SIN(X)", "1"}));
    EXPECT_EQ(two.Items, (QStringList{"1", "4"}));
    EXPECT_EQ(two.Left, (QStringList{"1", ""}));
    EXPECT_EQ(two.Right, (QStringList{"2", "3"}));
}

TEST(PiecewisePieces, TheParameterIsCheckedAsX) {
    // Both single P become X while the P of PI stays, because replacing it would turn the constant
    // into an unknown name.
    EXPECT_EQ(ParameterAsVariable(QStringLiteral("P*SIN(PI*X)+P")), QStringLiteral("X*SIN(PI*X)+X"));
    EXPECT_EQ(ParameterAsVariable(QStringLiteral("2*PI")), QStringLiteral("2*PI"));
}

}  // namespace
}  // namespace kv
