// The rules of the parametric curves window apart from the window: the
// checks of its Graph and "Function values" commands, the filters of its
// formula list, and what "Save formula" stores. The inputs come in as the
// texts of its edits; a refusal comes back as a catalogue message.
#pragma once
#include <QString>
#include <QStringList>

namespace kv {

struct CurveFormInput {
    bool ParameterMode = false;   // "With function parameter": x, y, z = f(p,k)
    QString X, Y, Z;              // the formula edits as typed
    QString KFrom, KTo;           // "Parameter from k =", "to k ="
    QString PStep, PFrom, PTo;    // "Step width:", "Parameter from p =", "to p ="
};

// The first refusal: catalogue message and its arguments; 0 lets the command go on.
struct CurveRefusal {
    int Message = 0;
    QStringList Args;
};

// The checks of the Graph command in the window's order: three formulas,
// then in the plain mode each formula in k and the order of the k bounds; in
// the parameter mode the step width against the p range (and a step that is
// not above 0), the order of the p bounds, then the formulas with p. A
// number text that is no number throws ConvertError.
CurveRefusal CheckCurveGraphInput(const CurveFormInput& input);
// The checks of "Function values" (plain mode): the formulas, then the k bounds.
CurveRefusal CheckCurveValuesInput(const CurveFormInput& input);

// The formula with every P that does not start PI turned into X.
QString CurveParameterAsX(const QString& formula);

// Whether a line of the formula store belongs in the list of the mode: no W,
// X or Y; in the plain mode also no P but the P of PI (a P at the end of the
// line counts as such a P).
bool CurveListLine(const QString& line, bool parameterMode);

// The kinds of "Save formula": parametric keeps K, normal turns K into X,
// polar turns K into W (after every X has become K).
enum class CurveSaveKind { Parametric, Normal, Polar };
// The formula as stored: every X becomes K, then K becomes the kind's letter.
QString ConvertedCurveFormula(const QString& formula, CurveSaveKind kind);
// The refusal of saving the formula of row 0, 1 or 2 (x, y, z) in the mode,
// or 0 when it may be stored.
CurveRefusal CheckCurveFormulaToSave(const QString& formula, int row, bool parameterMode);

}  // namespace kv
