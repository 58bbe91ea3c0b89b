// The listings of the formula library and the truth table of propositional
// logic: what the windows' list boxes and print columns hold, one row each.
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TextControls.h"
#include "reports/ListingSurface.h"
#include "reports/ReportRegistry.h"
#include "topics/numbers/SelfDefinedLibraryWindow.h"
#include "topics/numbers/PropositionalLogicWindow.h"

namespace kv {

namespace {

Strings& LibraryFormulae() { return ListingItems(OpenedWindow(gSelfDefinedLibraryWindow, "Form125").Lb_Formel, "Lb_Formel"); }
Strings& LibraryVariables() { return ListingItems(OpenedWindow(gSelfDefinedLibraryWindow, "Form125").Lb_Variable, "Lb_Variable"); }
Strings& LibraryValues() { return ListingItems(OpenedWindow(gSelfDefinedLibraryWindow, "Form125").Lb_Wert, "Lb_Wert"); }
Strings& LibraryTexts() {
    return ListingItems(OpenedWindow(gSelfDefinedLibraryWindow, "Form125").Lb_Variable_Text, "Lb_Variable_Text");
}

template <Strings& (*Source)()>
int ItemCount() {
    return Source().Count();
}

// A cell that prints item row - 1 of a list box, with the row as argument.
template <Strings& (*Source)()>
QString ItemCell(int row) {
    return ListingCellText(Source()[row - 1], row);
}

// A saved formula is its name, a tab and its term.
QString FormulaNameCell(int row) { return ListingCellText(LibraryFormulae()[row - 1].section(u'\t', 0, 0), row); }
QString FormulaTermCell(int row) { return ListingCellText(LibraryFormulae()[row - 1].section(u'\t', 1), row); }

void FormulaeHeader(ListingSurface& page) {
    page.SetLabelsEnabled({5, 7, 8, 9, 10}, false);
    page.SetLabelText(1, QStringLiteral("Formula library - Saved formulae"));
    page.SetLabelText(6, QStringLiteral("Formula"));
}

void VariablesHeader(ListingSurface& page) {
    page.SetLabelsEnabled({9, 10}, false);
    page.SetLabelText(1, QStringLiteral("Formula library - Defined variables"));
    page.SetLabelText(6, QStringLiteral("Variable"));
    page.SetLabelText(7, QStringLiteral("Value"));
    page.SetLabelText(8, QStringLiteral("Text"));
}

const std::array<QStringList, 6>& TruthTableColumns() { return ListingSet(LogicTableColumns, "LogicTableColumns"); }

// A column that has entries: a variable the formula uses, or the result
// whenever the table has rows.
bool TruthTableColumnUsed(int column) { return !TruthTableColumns().at(std::size_t(column)).isEmpty(); }

std::optional<QString> TruthTableCell(int column, int row) {
    const QStringList& list = TruthTableColumns().at(std::size_t(column));
    if (list.isEmpty()) return std::nullopt;
    return ListingCellText(ListingEntry(list, row - 1), row);
}

void TruthTableHeader(ListingSurface& page) {
    // A variable column shows only when the formula uses its variable; the
    // result column whenever the table has rows.
    constexpr int kHeadings[] = {18, 19, 20, 21, 22};
    constexpr int kCells[] = {12, 13, 14, 15, 24};
    for (int column = 0; column < 5; ++column) {
        const bool used = TruthTableColumnUsed(column);
        page.SetLabelsEnabled({kHeadings[column]}, used);
        page.SetLabelsEnabled({kCells[column]}, used);
        if (used) page.SetLabelText(kHeadings[column], QString(QChar(char16_t(u'A' + column))));
    }
    const bool result = TruthTableColumnUsed(0);
    page.SetLabelsEnabled({23}, result);
    page.SetLabelsEnabled({25}, result);
    if (result) page.SetLabelText(23, QStringLiteral("F (result)"));
    const Edit* formula = OpenedWindow(gPropositionalLogicWindow, "Form5").Ed_Formel;
    if (!formula) ListingSourceMissing("Ed_Formel");
    page.SetLabelText(11, QStringLiteral("F = f(A,B,C,D,E) =  ") + Trim(formula->Text()));
}

const ReportRegistration kFormulae{ListingReportKind{
    .Name = "Formula library: formulae (Form125)",
    .Kind = kListingFormulaLibrary,
    .Count = &ItemCount<LibraryFormulae>,
    .ListingHeader = &FormulaeHeader,
    .ListingCell = &ListingCells<&FormulaNameCell, &FormulaTermCell>,
}};
const ReportRegistration kVariables{ListingReportKind{
    .Name = "Formula library: variables (Form125)",
    .Kind = kListingVariables,
    .Count = &ItemCount<LibraryVariables>,
    .ListingHeader = &VariablesHeader,
    .ListingCell = &ListingCells<&ItemCell<LibraryVariables>, &ItemCell<LibraryValues>, &ItemCell<LibraryTexts>>,
}};
const ReportRegistration kTruthTable{ListingReportKind{
    .Name = "Propositional logic (Form5)",
    .Kind = kListingTruthTable,
    .Count = [] { return ListingItems(OpenedWindow(gPropositionalLogicWindow, "Form5").Lb_Logik, "Lb_Logik").Count(); },
    .TruthTableHeader = &TruthTableHeader,
    .TruthTableCell = &TruthTableCell,
}};

}  // namespace

}  // namespace kv
