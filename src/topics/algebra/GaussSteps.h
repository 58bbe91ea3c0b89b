// Gaussian elimination step by step: the system after every step as text
// lines, and the print rows made of those lines.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "topics/algebra/PrintColumns.h"

namespace kv {

inline constexpr int kGaussMaxOrder = 8;   // the order control of the step window goes to 8

// The elimination store, 1-based like the shared solver's arrays.
using TGaussMatrix = std::array<std::array<long double, 21>, 21>;
using TGaussVector = std::array<long double, 21>;
inline constinit TGaussMatrix GaussMatrix{};    // the system being eliminated
inline constinit TGaussVector GaussRhs{};       // its constants
inline constinit long double GaussFactor = 0;   // the last elimination factor
inline constinit std::uint8_t GaussSize = 0;    // n of the last elimination

struct GaussListing {
    QStringList Lines;      // step headers and row texts, an empty line after every row
    bool PivotMissing = false;   // a step found no usable pivot; the listing ends there
};

// Eliminates the n x n system A x = b (1-based, rows and columns 1..n of A)
// in the elimination store and lists it: step 1 the system as given, steps 2
// to n after each elimination step, step n + 1 the triangular system with 1
// on the diagonal. A row exchange takes the first row below with a nonzero
// entry. Without one (or when a value stops being finite) the listing ends
// after the steps made so far and PivotMissing is set.
GaussListing GaussEliminationSteps(int n, const TGaussMatrix& a, const TGaussVector& b);

// The row text of row i of the store: for each column a tab and the value,
// then a tab, " => " and the constant.
QString GaussRowText(int n, int i);

// The print rows of the step listing in nine columns. A line holding "--"
// gives a row with hyphenLine in column 1; after the first of each two such
// lines comes a row "Step k". Other lines are split at their tabs: the
// fields after the first tab fill columns 1 to 8, the rest goes to column 9;
// a column-9 entry holding "Step" is emptied.
PrintColumns9 GaussPrintRows(const QStringList& lines, const QString& hyphenLine);

}  // namespace kv
