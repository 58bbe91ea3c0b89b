// The sources of the listing report form, kind by kind. Every cell prints a
// blank and its source entry, used as a format pattern whose one argument is
// the row number, so an entry without "%" prints as it is.
#include "reports/ListingReportKinds.h"

#include <algorithm>
#include <array>

#include "construction3d/Unit188.h"
#include "objects2d/analysis/Unit177.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/TextControls.h"
#include "topics/algebra/PrintColumns.h"
#include "topics/algebra/Unit15.h"
#include "topics/algebra/Unit202.h"
#include "topics/algebra/Unit232.h"
#include "topics/algebra/Unit34.h"
#include "topics/algebra/Unit82.h"
#include "topics/calculus/Unit108.h"
#include "topics/calculus/Unit184.h"
#include "topics/forms3d/Unit3.h"
#include "topics/numbers/Unit125.h"
#include "topics/numbers/Unit5.h"
#include "topics/stochastics/Unit11.h"
#include "topics/stochastics/Unit179.h"

namespace kv {

namespace {

// A failed read ends the generation, as reading past a list's end would.
[[noreturn]] void Missing(const char* what) {
    throw Error(QStringLiteral("Listing source missing: ") + QString::fromLatin1(what));
}

template <class F>
F& Opened(F* form, const char* what) {
    if (!IsFormAssigned(form)) Missing(what);
    return *form;
}

Strings& ItemsOf(ListBox* box, const char* what) {
    if (!box) Missing(what);
    return box->Items();
}

QString EntryOf(const QStringList& list, int index) {
    if (index < 0 || index >= list.size()) throw Error(QStringLiteral("List index out of bounds"));
    return list.at(index);
}

template <class Lists>
Lists& SetOf(const std::unique_ptr<Lists>& lists, const char* what) {
    if (!lists) Missing(what);
    return *lists;
}

const QStringList& ListOf(const std::unique_ptr<QStringList>& list, const char* what) {
    if (!list) Missing(what);
    return *list;
}

QString CellText(const QString& entry, int argument) { return Format(u' ' + entry, {argument}); }

// The list boxes of the topic windows.
Strings& MeasuredValues() { return ItemsOf(Opened(Form11, "Form11").Lb_Werte, "Lb_Werte"); }
Strings& StatisticsResults() { return ItemsOf(Opened(Form11, "Form11").Lb_Ergebnisse, "Lb_Ergebnisse"); }
Strings& LibraryFormulae() { return ItemsOf(Opened(Form125, "Form125").Lb_Formel, "Lb_Formel"); }
Strings& LibraryVariables() { return ItemsOf(Opened(Form125, "Form125").Lb_Variable, "Lb_Variable"); }
Strings& LibraryValues() { return ItemsOf(Opened(Form125, "Form125").Lb_Wert, "Lb_Wert"); }
Strings& LibraryTexts() { return ItemsOf(Opened(Form125, "Form125").Lb_Variable_Text, "Lb_Variable_Text"); }
Strings& SeriesResults1() { return ItemsOf(Opened(Form179, "Form179").Lb_Ergebnisse, "Lb_Ergebnisse"); }
Strings& SeriesResults2() { return ItemsOf(Opened(Form179, "Form179").Lb_Ergebnisse2, "Lb_Ergebnisse2"); }
Strings& PlaneObjectValues() { return ItemsOf(Opened(Form177, "Form177").Lb_Objekte, "Lb_Objekte"); }
Strings& SolidObjectValues() { return ItemsOf(Opened(Form188, "Form188").Lb_Objekte, "Lb_Objekte"); }
Strings& DerivativeLines() {
    Memo* memo = Opened(Form184, "Form184").Memo_Druck;
    if (!memo) Missing("Memo_Druck");
    return memo->Lines();
}

const std::array<QStringList, 2>& SelfbuildLists() { return SetOf(SelfbuildPrintLists, "SelfbuildPrintLists"); }

// A cell that prints item row - 1 of a list box, with the row as argument.
template <Strings& (*Source)()>
QString ItemCell(int row) {
    return CellText(Source()[row - 1], row);
}

template <const std::unique_ptr<QStringList>* List>
QString SeriesCell(int row) {
    return CellText(EntryOf(ListOf(*List, "MeasureSeries"), row - 1), row);
}

template <const std::unique_ptr<QStringList>* List>
int SeriesCount() {
    return static_cast<int>(ListOf(*List, "MeasureSeries").size());
}

template <Strings& (*Source)()>
int ItemCount() {
    return Source().Count();
}

// Row r of the self-built objects: odd rows take the first list, even rows
// the second, so each object's two lines follow one another.
QString SelfbuildCell(int row) {
    const int index = row % 2 == 1 ? row / 2 : row / 2 - 1;
    return CellText(EntryOf(SelfbuildLists()[row % 2 == 1 ? 0 : 1], index), index);
}

QString MeasuredValueCell(int row) { return CellText(Trim(MeasuredValues()[row - 1]), row); }
QString FormulaNameCell(int row) { return CellText(LibraryFormulae()[row - 1].section(u'\t', 0, 0), row); }
QString FormulaTermCell(int row) { return CellText(LibraryFormulae()[row - 1].section(u'\t', 1), row); }

using CellSource = QString (*)(int row);

struct ListingKind {
    TReportKind Kind;
    int (*Count)();
    std::array<CellSource, 3> Cells;   // QRLabel2, QRLabel4, QRLabel5
};

const ListingKind kListingKinds[] = {
    {kListingMeasuredValues, &ItemCount<MeasuredValues>, {&MeasuredValueCell, nullptr, nullptr}},
    {kListingStatistics, &ItemCount<StatisticsResults>, {&ItemCell<StatisticsResults>, nullptr, nullptr}},
    {kListingSelfbuild, [] { return 2 * static_cast<int>(SelfbuildLists()[0].size()); },
     {&SelfbuildCell, nullptr, nullptr}},
    {kListingFormulaLibrary, &ItemCount<LibraryFormulae>, {&FormulaNameCell, &FormulaTermCell, nullptr}},
    {kListingVariables, &ItemCount<LibraryVariables>,
     {&ItemCell<LibraryVariables>, &ItemCell<LibraryValues>, &ItemCell<LibraryTexts>}},
    {kListingSeries1, &SeriesCount<&MeasureSeries1X>,
     {&SeriesCell<&MeasureSeries1X>, &SeriesCell<&MeasureSeries1Y>, nullptr}},
    {kListingSeries2, &SeriesCount<&MeasureSeries2X>,
     {&SeriesCell<&MeasureSeries2X>, &SeriesCell<&MeasureSeries2Y>, nullptr}},
    {kListingSeries1Results, &ItemCount<SeriesResults1>, {&ItemCell<SeriesResults1>, nullptr, nullptr}},
    {kListingSeries2Results, &ItemCount<SeriesResults2>, {&ItemCell<SeriesResults2>, nullptr, nullptr}},
    {kListingDerivatives, &ItemCount<DerivativeLines>, {&ItemCell<DerivativeLines>, nullptr, nullptr}},
    {kListingObjectProperties, &ItemCount<SolidObjectValues>, {&ItemCell<SolidObjectValues>, nullptr, nullptr}},
};

const ListingKind* FindKind(TReportKind kind) {
    const auto* found = std::find_if(std::begin(kListingKinds), std::end(kListingKinds),
                                     [kind](const ListingKind& k) { return k.Kind == kind; });
    return found == std::end(kListingKinds) ? nullptr : found;
}

template <class Lists>
int FirstListCount(const std::unique_ptr<Lists>& lists, const char* what) {
    return static_cast<int>(SetOf(lists, what)[0].size());
}

}  // namespace

std::optional<int> ListingRowCount(TReportKind kind) {
    if (const ListingKind* k = FindKind(kind)) return k->Count();
    switch (kind) {
    case kListingTruthTable: return ItemsOf(Opened(Form5, "Form5").Lb_Logik, "Lb_Logik").Count();
    case kListingObjectValues: return PlaneObjectValues().Count();
    // The last line of the matrices and determinants columns is not printed.
    case kListingMatrices: return FirstListCount(MatrixPrintColumns, "MatrixPrintColumns") - 1;
    case kListingDeterminants: return FirstListCount(DeterminantPrintColumns, "DeterminantPrintColumns") - 1;
    case kListingLinearSystem: return FirstListCount(LinSysPrintColumns, "LinSysPrintColumns");
    case kListingGauss: return FirstListCount(GaussPrintColumns, "GaussPrintColumns");
    default: return std::nullopt;
    }
}

std::optional<QString> ListingCell(TReportKind kind, int column, int row) {
    const ListingKind* k = FindKind(kind);
    if (!k || column < 0 || column >= 3 || !k->Cells[std::size_t(column)]) return std::nullopt;
    return k->Cells[std::size_t(column)](row);
}

bool TruthTableColumnUsed(int column) {
    return !SetOf(LogicTableColumns, "LogicTableColumns").at(std::size_t(column)).isEmpty();
}

std::optional<QString> TruthTableCell(int column, int row) {
    const QStringList& list = SetOf(LogicTableColumns, "LogicTableColumns").at(std::size_t(column));
    if (list.isEmpty()) return std::nullopt;
    return CellText(EntryOf(list, row - 1), row);
}

std::optional<QString> ColumnReportCell(TReportKind kind, int column, int row) {
    auto fromSet = [&](const auto& lists, const char* what) -> std::optional<QString> {
        const auto& set = SetOf(lists, what);
        if (column < 0 || std::size_t(column) >= set.size()) return std::nullopt;
        return CellText(EntryOf(set[std::size_t(column)], row - 1), row);
    };
    switch (kind) {
    case kListingMatrices: return fromSet(MatrixPrintColumns, "MatrixPrintColumns");
    case kListingDeterminants: return fromSet(DeterminantPrintColumns, "DeterminantPrintColumns");
    case kListingLinearSystem: return fromSet(LinSysPrintColumns, "LinSysPrintColumns");
    case kListingGauss: return fromSet(GaussPrintColumns, "GaussPrintColumns");
    case kListingObjectValues:
        if (column == 0) return CellText(PlaneObjectValues()[row - 1], row);
        return std::nullopt;
    default: return std::nullopt;
    }
}

std::optional<QString> ColumnReportTitle(TReportKind kind) {
    // The tests run in this order; the last that holds names the report.
    std::optional<QString> title;
    if (kind == kListingGauss) title = QStringLiteral("Gaussian algorithm");
    if (IsFormAssigned(Form34)) title = QStringLiteral("Matrices");
    if (IsFormAssigned(Form82)) title = QStringLiteral("Determinants");
    if (IsFormAssigned(Form15)) title = QStringLiteral("Linear set of equations");
    if (IsFormAssigned(Form202)) title = QStringLiteral("Complex set of equations");
    if (IsFormAssigned(Form232)) title = QStringLiteral("Overdetermined linear set of equations");
    if (kind == kListingObjectValues) title = QStringLiteral("Object properties");
    return title;
}

std::optional<QString> SelfbuildHeading() {
    const TForm3& window = Opened(Form3, "Form3");
    std::optional<QString> heading;
    if (window.Rb_Linien && window.Rb_Linien->Checked()) heading = QStringLiteral("Lines");
    if (window.Rb_Punkte && window.Rb_Punkte->Checked()) heading = QStringLiteral("Points");
    return heading;
}

QString DerivativesTitle() {
    return IsFormAssigned(Form108) ? QStringLiteral("Function and primitive") : QStringLiteral("Function and derivatives");
}

QString DerivativesFunctionLine() {
    const Edit* formula = Opened(Form184, "Form184").Ed_Formel;
    if (!formula) Missing("Ed_Formel");
    return QStringLiteral("f(x) = ") + Trim(formula->Text());
}

QString TruthTableFormulaLine() {
    const Edit* formula = Opened(Form5, "Form5").Ed_Formel;
    if (!formula) Missing("Ed_Formel");
    return QStringLiteral("F = f(A,B,C,D,E) =  ") + Trim(formula->Text());
}

}  // namespace kv
