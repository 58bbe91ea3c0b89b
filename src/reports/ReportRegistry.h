// What a topic registers so that the report forms print it: the one header of
// the report engine a topic's report rows include.
//
// How a topic plugs in: in a file of its own folder it defines what each of
// its report kinds prints, and beside each definition one ReportRegistration
// at namespace scope:
//     const ReportRegistration kTangentBlock{ContentBlock{"Tangent (Form55)", 200, &Form55Open, &TangentLines}};
// The results report form (ResultsReportForm) takes
//  - ContentBlock: the texts the topic's window adds to the work lists when
//    the form is made;
//  - ResultsReportKind: for each of its kinds, where the rows come from, the
//    page header and the sheet;
//  - CellRow: which work list or formula list a detail cell prints while the
//    topic's window is open.
// The listing report form (ListingReportForm) takes ListingReportKind for each of its
// kinds and ColumnReportTitleRow for the title of the column report.
//
// Blocks, cell rows and title rows stand in cascades whose order matters:
// the collection runs its blocks in order (and a block can end it), and of
// the cell rows or title rows that hold the last one wins. Each of them
// carries its place in its cascade; a cascade runs in rising order of the
// places, so a new topic takes the place where it must come (leave gaps:
// today's places are multiples of 10). Two entries never share a place in
// one cascade, and a kind is registered once.
//
// A sheet, a page header or a block that lays out the form's labels takes the
// form's page surface (ReportSurface.h, ListingSurface.h) and includes no
// report form's header.
#pragma once
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/forms/ReportKind.h"
#include "reports/ReportBands.h"
#include "reports/ReportTextRules.h"
#include "reports/ResultsReportState.h"

namespace kv {

class ListBox;
class ListingSurface;
class ReportSurface;

// --- the results report form ----------------------------------------------

// One content block of the form's creation: when Runs() holds (its topic
// window is open, and whatever else the block asks), Fill appends the
// window's texts to the work lists. Fill returns false to end the creation
// early: the blocks after it do not run.
struct ContentBlock {
    const char* Name;   // the topic, for people reading the cascade
    int Place;
    bool (*Runs)();
    bool (*Fill)(ReportSurface& page);
};

// Where the data loop of a kind takes its row count from.
enum class RowSource : std::uint8_t {
    OnePass,       // the request leaves the engine's flag: exactly one detail pass
    WorkList1,     // the entries of ReportList1
    WorkList2,     // the entries of ReportList2
    FormulaList,   // the saved formulas of the kind's topic window
    ChosenWorkList,  // the count the kind's RowCount gives, of the work list its window's state picks
};

struct ResultsReportKind {
    TReportKind Kind;
    RowSource Rows;
    // FormulaList: the list box of saved formulas; nullptr while the window is closed.
    ListBox* (*Formulas)();
    // Sets the title and header labels of the list reports; runs for every page.
    void (*PageHeader)(ReportSurface& page);
    // Enables and fills the labels of the sheet report.
    void (*Sheet)(ReportSurface& page);
    // ChosenWorkList: the number of rows.
    int (*RowCount)() = nullptr;
};

// The columns of the detail band: 1 to 4 of both list reports, 5 and 6 of the
// six-column layout of the wide list report.
enum class DetailColumn : std::uint8_t { Column1, Column2, Column3, Column4, Column5, Column6 };

// One row of a detail cell's table: when Holds() is true the cell prints
// entry `index` of the row's source; of several rows that hold, the last wins.
struct CellRow {
    const char* Name;
    DetailColumn Column;
    int Place;
    bool (*Holds)();
    QString (*Entry)(int index);
};

// --- the listing report form ----------------------------------------------

// What the listing report form prints for one kind. A kind prints on one of
// the form's reports and fills only that report's members; the others stay
// nullptr. Every member may throw kv::Error for a list or window it needs
// and misses, which ends the generation.
struct ListingReportKind {
    const char* Name;
    TReportKind Kind;
    // The number of rows the data loop runs.
    int (*Count)();
    // The listing: its page header, and the text of cell `column` (0:
    // QRLabel2, 1: QRLabel4, 2: QRLabel5) while `row` prints, or nothing where
    // the cell keeps its caption.
    void (*ListingHeader)(ListingSurface& page) = nullptr;
    std::optional<QString> (*ListingCell)(int column, int row) = nullptr;
    // The truth table: its page header and the cell of column `column` (0 to
    // 4: A to E, 5: the result F).
    void (*TruthTableHeader)(ListingSurface& page) = nullptr;
    std::optional<QString> (*TruthTableCell)(int column, int row) = nullptr;
    // The column report: cell `column` (0 to 9: QRLabel26 to QRLabel35), and
    // what the detail band leaves out.
    std::optional<QString> (*ColumnCell)(int column, int row) = nullptr;
    void (*ColumnDetail)(ListingSurface& page) = nullptr;
};

// One rule of the column report's title: when Holds(kind) is true the title
// is Title; of the rules that hold the last one names the report, and
// without one the design caption stays.
struct ColumnReportTitleRow {
    const char* Name;
    int Place;
    bool (*Holds)(TReportKind kind);
    const char16_t* Title;
};

// Lists an entry in the report engine's tables. Each topic defines one beside
// every entry, at namespace scope.
class ReportRegistration {
public:
    explicit ReportRegistration(const ContentBlock& block);
    explicit ReportRegistration(const ResultsReportKind& kind);
    explicit ReportRegistration(const CellRow& row);
    explicit ReportRegistration(const ListingReportKind& kind);
    explicit ReportRegistration(const ColumnReportTitleRow& title);
};

}  // namespace kv
