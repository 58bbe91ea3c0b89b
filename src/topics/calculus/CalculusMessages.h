// The numbers of the catalogue messages that several calculus windows and
// their checks show. Those of the formula checks and the formula store stand
// in FormulaStore.h, which other topics read too.
#pragma once

namespace kv {

inline constexpr int kMessageDeleteFormula = 10;          // "Formula:  %s \n\rhas to be deleted really ?"
inline constexpr int kMessageDeleteSeveral = 72;          // "Do you really want to delete these %s formulae?"
inline constexpr int kMessageDeleteOne = 73;              // "Do you really want to delete this formula?"
inline constexpr int kMessageNoDisplay = 76;              // "Invalid function declaration. Display not possible !"
inline constexpr int kMessageBoundsOrder = 85;            // "Lower limit %s must be smaller then upper limit for %s  !"
inline constexpr int kMessageStepBeyondRange = 86;        // "Step-width must not be bigger than defined range !"
inline constexpr int kMessageNoFunction = 133;            // "Representation without function not possible !"
inline constexpr int kMessageRangeTooWide = 158;          // "Total summation range must not be > 100 !"
inline constexpr int kMessageLoadLibrary = 160;           // the example library replaces the shown formulae
inline constexpr int kMessageOverwriteStore = 161;        // the example library overwrites the stored formulae

}  // namespace kv
