// The value table of a function of two variables over a rectangular grid,
// apart from its window: the number of grid points, the walk over the grid
// with its list lines and table columns, and the number texts.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

namespace kv {

// The three columns of the last table for the results report, one entry per
// computed grid point: first argument, second argument, value or "not
// defined". Created by the value table window and freed when it closes.
inline constinit std::unique_ptr<QStringList> ParamSurfaceValueArgs1{};
inline constinit std::unique_ptr<QStringList> ParamSurfaceValueArgs2{};
inline constinit std::unique_ptr<QStringList> ParamSurfaceValues{};

inline constexpr long long kMaxSurfaceValues = 10000;

// The grid of a table: first argument x0 .. x1, second y0 .. y1, step h.
struct SurfaceValueGrid {
    long double X0 = 0, X1 = 0, Y0 = 0, Y1 = 0, Step = 0;
    // The steps per direction, (x1 - x0) / h and (y1 - y0) / h rounded halves to even.
    long long ColumnSteps() const;
    long long RowSteps() const;
    // (columns + 1) x (rows + 1) grid points.
    long long PointCount() const;
};

// A number of the table: fixed point, 6 decimals, at most 10 significant
// digits, with the decimal separator in use.
QString SurfaceValueText(long double value);

// Walks the grid row by row (the second argument), each row's columns (the
// first argument): the formula's Y is put in as text once per row, X goes
// to the evaluator as a value. Before each point `keepGoing` is asked; when
// it says no the walk stops and returns false. Each computed point adds its
// list line (" x TAB y TAB value") and its three column entries; arguments
// within 1E-10 of 0 are stored as 0, the list line shows x before that.
bool WalkSurfaceValues(const QString& formula, const SurfaceValueGrid& grid, const std::function<bool()>& keepGoing,
                       QStringList& lines, QStringList& args1, QStringList& args2, QStringList& values);

}  // namespace kv
