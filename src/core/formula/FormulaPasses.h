// What the compiler makes of a formula text: the brackets each pass of the
// text algorithm reduces, the token list of every level, and what each token
// reads as. Internal to the evaluator's fast path (FormulaCode.h lowers it
// into steps).
#pragma once
#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

#include "core/formula/FormulaEngine.h"

#pragma GCC visibility push(hidden)

namespace kv::formula_program {

// A written-back value stands as kMarker, its pass number and kMarkerEnd
// while compiling; neither character can end a token.
constexpr char16_t kMarker = 0xE000;
constexpr char16_t kMarkerEnd = 0xE001;

// Fault: a constant beyond the extended range, an arithmetic fault when read.
// Named: a letter of its own whose number each run hands over (NamedLetters).
enum class OperandKind : std::uint8_t { Value, Variable, KParameter, Ref, RefFactorial, NotANumber, Fault, Named };

struct Operand {
    OperandKind Kind = OperandKind::NotANumber;
    bool Negate = false;
    std::int32_t Index = 0;   // pass of a Ref, text of a NotANumber, place of a Named letter
    long double Value = 0;
};

enum class LevelEnd : std::uint8_t { Runs, Overflow, Throws };

struct Level {
    std::vector<SlotKind> Kinds;
    std::vector<Operand> Operands;
    std::vector<QString> Texts;  // tokens that are no numbers, for the error text
    int Count = 0;
    LevelEnd End = LevelEnd::Runs;
};

struct Pass {
    Level Tokens;
    int Function = -1;
};

struct Program {
    bool Compiled = true;
    bool Finished = false;  // false: a pass ends the evaluation (overflow or error)
    std::vector<Pass> Passes;
    Level Final;
};

// The passes the text algorithm makes of Formula when it reduces Passes
// brackets, and its final level. A text holding the marker characters
// itself is left to the text algorithm (Compiled false). A token that is
// one of the letters of NamedLetters reads as the number handed over for
// that letter (Named, by its place there), not as the variable.
Program CompilePasses(const QString& Formula, std::int64_t Passes, FormulaVariant Variant,
                      QStringView NamedLetters = {});

}  // namespace kv::formula_program

#pragma GCC visibility pop
