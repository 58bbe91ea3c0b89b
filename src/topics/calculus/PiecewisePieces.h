// The pieces of "Piecewise defined functions" apart from the window: the
// checks of the graph command and the lists handed to the graph window.
#pragma once
#include <QString>
#include <QStringList>
#include <array>

#include "topics/calculus/CalculusMessages.h"

namespace kv {

inline constexpr int kPiecewisePieces = 5;

// One piece as its three edits hold it.
struct PiecewisePieceText {
    QString Formula;
    QString Left;
    QString Right;
};
using PiecewisePieceTexts = std::array<PiecewisePieceText, kPiecewisePieces>;

// The first refusal of the graph command: a catalogue message with its
// arguments, or (Message 0) the window's own Text; Message 0 and no Text when
// the pieces may be plotted. In the parameter mode P (not followed by I)
// counts as X in the check and the bounds are not compared. In the plain mode
// two pieces whose ranges share more than a bound are refused, naming the
// first such pair: they would give two values at one x. A bound that is no
// number throws ConvertError (plain mode only).
struct PiecewiseRefusal {
    int Message = 0;
    QStringList Args;
    QString Text;
    bool operator==(const PiecewiseRefusal&) const = default;
};
PiecewiseRefusal CheckPiecewisePieces(const PiecewisePieceTexts& pieces, bool parameterMode);

// What the graph window gets: one line per piece whose formula is not empty,
// in piece order, with the piece's slot ("0".."4") and its bounds without blanks.
struct PiecewiseHandOver {
    QStringList Formulas;
    QStringList Items;
    QStringList Left;
    QStringList Right;
};
PiecewiseHandOver CollectPiecewisePieces(const PiecewisePieceTexts& pieces);

// The formula with every P that is not followed by I replaced by X, as the
// parameter mode checks it.
QString ParameterAsVariable(const QString& formula);

}  // namespace kv
