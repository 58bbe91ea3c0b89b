// What the listing report form reads for each report kind: how many rows the
// data loop runs and the text of every cell, taken from the list boxes, memo
// and print columns of the topic window that prints. The form's handlers ask
// these functions; they never look at a topic window themselves.
#pragma once
#include <QString>
#include <optional>

#include "core/forms/ReportKind.h"

namespace kv {

// The report kinds of this form, by the topic window that prints them.
inline constexpr TReportKind kListingMeasuredValues = 13;    // statistics: the measured values
inline constexpr TReportKind kListingStatistics = 14;        // statistics: the results
inline constexpr TReportKind kListingSelfbuild = 62;         // 3D-Selfbuild: points or lines
inline constexpr TReportKind kListingFormulaLibrary = 65;    // self-defined functions: the formulae
inline constexpr TReportKind kListingVariables = 66;         // self-defined functions: the variables
inline constexpr TReportKind kListingTruthTable = 67;        // propositional logic
inline constexpr TReportKind kListingObjectValues = 72;      // plane object analysis
inline constexpr TReportKind kListingSeries1 = 73;           // series of measurements: series 1
inline constexpr TReportKind kListingSeries2 = 74;           // series 2
inline constexpr TReportKind kListingSeries1Results = 75;    // results of series 1
inline constexpr TReportKind kListingSeries2Results = 76;    // results of series 2
inline constexpr TReportKind kListingDerivatives = 82;       // symbolic differentiation
inline constexpr TReportKind kListingMatrices = 85;
inline constexpr TReportKind kListingDeterminants = 86;
inline constexpr TReportKind kListingLinearSystem = 87;
inline constexpr TReportKind kListingObjectProperties = 88;  // 3D object analysis
inline constexpr TReportKind kListingGauss = 100;            // Gaussian algorithm

// The number of rows the data loop of a kind runs, or nothing for a kind this
// form does not know (the engine then makes one detail pass). A topic window
// or list that is needed and missing throws kv::Error, which ends the
// generation.
std::optional<int> ListingRowCount(TReportKind kind);

// The text of cell `column` (0: QRLabel2, 1: QRLabel4, 2: QRLabel5) of the
// listing while `row` prints; nothing where the kind gives that cell no text.
// An entry past the end of its list throws kv::Error.
std::optional<QString> ListingCell(TReportKind kind, int column, int row);

// The truth table: whether column `column` (0 to 4: A to E, 5: the result F)
// has entries, and its cell while `row` prints (nothing when it has none).
bool TruthTableColumnUsed(int column);
std::optional<QString> TruthTableCell(int column, int row);

// The column report: cell `column` (0 to 9: QRLabel26 to QRLabel35).
std::optional<QString> ColumnReportCell(TReportKind kind, int column, int row);

// The title of the column report, or nothing to keep the design caption.
std::optional<QString> ColumnReportTitle(TReportKind kind);

// The heading over the self-built objects: "Lines" or "Points".
std::optional<QString> SelfbuildHeading();
// The title of the symbolic derivatives and the function line under it.
QString DerivativesTitle();
QString DerivativesFunctionLine();
// The formula line over the truth table.
QString TruthTableFormulaLine();

}  // namespace kv
