// The checks of the explicit surfaces window's Graph command and the filter
// of its formula list, apart from the window: the inputs come in as the texts
// of its edits and the first refusal comes back as a catalogue message.
#pragma once
#include <QString>
#include <QStringList>
#include <array>

namespace kv {

struct SurfaceFormInput {
    bool TwoSurfaces = false;     // "Show 2 surfaces"
    bool ParameterMode = false;   // "With parameter": z = f(p,x,y)
    bool MarkSegment = false;     // "Mark segment"
    bool ShowSegment = false;     // "Show segment"
    QString Formula1, Formula2;   // the formula edits as typed
    QString Range;                // the coordinate range R
    // x from, x to, y from, y to, z from, z to
    std::array<QString, 6> Box;
    QString ParamStep, ParamFrom, ParamTo;   // "Step width", "Parameter from p", "to p"
};

// The first refusal of the Graph command: catalogue message and its
// arguments; Message 0 lets the command go on.
struct SurfaceRefusal {
    int Message = 0;
    QStringList Args;
};

// Runs the checks in the window's order: formulas, parameter bounds, the
// segment box against the range, then the order of every pair of bounds.
// A numeric text that is no number throws ConvertError.
SurfaceRefusal CheckSurfaceFormInput(const SurfaceFormInput& input);

// The formula with every P that does not start PI replaced by X, as the
// parameter mode checks it.
QString ParameterAsX(const QString& formula);

// Whether a line of the shared formula file belongs in the window's list: a
// constant (P only as part of PI), or a formula of no curve or parameter
// topic (no K, W or P among its letters, and not valid with one of them).
bool ExplicitSurfaceListLine(const QString& line);

// The stored segment bound of an edit's number: 0 becomes 0.000001, so the
// box never lies exactly on an axis.
double StoredBoxBound(double value);

}  // namespace kv
