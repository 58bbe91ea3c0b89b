// What the harmonic synthesis window computes, without the window: the
// checks of its inputs and the partial sums of f(x, k) over a range of k,
// built as formula texts for the graph window.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace kv {

enum class HarmonicDisplay : std::uint8_t {
    Complete,    // "Complete function"
    Single,      // "Single function No.:" with the spin value
    Selection,   // "Single function(s):" with the five index edits
};

inline constexpr int kHarmonicMaxRange = 100;   // to - from at most
inline constexpr int kHarmonicSlots = 5;

struct HarmonicInput {
    QString Formula;                                  // the text of the formula edit, untrimmed
    QString From, To;                                 // the texts of the range edits
    HarmonicDisplay Display = HarmonicDisplay::Complete;
    int Count = 1;                                    // the spin value of "Single function No.:"
    std::array<QString, kHarmonicSlots> Indices{};    // the texts of the five index edits
};

struct HarmonicOutcome {
    int Message = 0;                 // the catalogue message of a refusal, 0 when accepted
    bool ToBecomesOne = false;       // the range 0 .. 0 became 0 .. 1
    HarmonicDisplay Display = HarmonicDisplay::Complete;   // the display used
    QStringList Formulas;            // the graph's formula list
    QStringList Legend;              // the index texts of the selected sums
};

// Runs the checks of "&Graph" in their order and builds the sums the
// display asks for. With "Single function(s):" and every index edit empty
// the complete sum is built (Display says so).
HarmonicOutcome BuildHarmonicSynthesis(const HarmonicInput& input);

// The spin value after a change: clamped to to - from + 1 (the difference
// taken as a byte), 1 when a range edit is empty.
int ClampHarmonicCount(const QString& from, const QString& to, int value);

}  // namespace kv
