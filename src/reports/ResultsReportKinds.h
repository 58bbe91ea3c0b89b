// What the results report form does for each report kind, as tables: the
// content blocks that fill the work lists when the form is made, the row
// source and page header of each kind, and the row tables of the detail
// cells. A new kind adds its rows here; the form's handlers stay as they are.
#pragma once
#include <QString>
#include <cstdint>
#include <span>

#include "core/forms/ReportKind.h"

namespace kv {

class ListBox;
class TForm21;

// One content block of the form's creation: when Runs() holds (its topic
// window is open, and whatever else the block asks), Fill appends the
// window's texts to the work lists. Fill returns false to end the creation
// early: the blocks after it do not run.
struct ContentBlock {
    bool (*Runs)();
    bool (*Fill)(TForm21& form);
};

// The blocks in the order the creation runs them.
std::span<const ContentBlock> ContentBlocks();

// Where the data loop of a kind takes its row count from.
enum class RowSource : std::uint8_t {
    OnePass,       // the request leaves the engine's flag: exactly one detail pass
    WorkList1,     // the entries of ReportList1
    WorkList2,     // the entries of ReportList2
    FormulaList,   // the saved formulas of the kind's topic window
};

struct ResultsReportKind {
    TReportKind Kind;
    RowSource Rows;
    // FormulaList: the list box of saved formulas; nullptr while the window is closed.
    ListBox* (*Formulas)();
    // Sets the title and header labels of the list reports; runs for every page.
    void (*PageHeader)(TForm21& form);
    // Enables and fills the labels of the sheet report.
    void (*Sheet)(TForm21& form);
};

// The entry of a kind, or nullptr for a kind no topic window prints yet.
const ResultsReportKind* FindResultsReportKind(TReportKind kind);

// One row of a detail cell's table: when Holds() is true the cell prints
// entry `index` of the row's source; of several rows that hold, the last wins.
struct CellRow {
    bool (*Holds)();
    QString (*Entry)(int index);
};

// The columns of the detail band: 1 to 4 of both list reports, 5 and 6 of the
// six-column layout of the wide list report.
enum class DetailColumn : std::uint8_t { Column1, Column2, Column3, Column4, Column5, Column6 };

std::span<const CellRow> CellRows(DetailColumn column);

}  // namespace kv
