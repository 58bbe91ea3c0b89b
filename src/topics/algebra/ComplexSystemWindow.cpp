// Complex set of equations window: grids, examples, files and the calculation.
#include "topics/algebra/ComplexSystemWindow.h"

#include "core/messages/MessageCatalogue.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MoreControls.h"
#include "platform/ui/RangeControls.h"
#include "topics/algebra/LinearSystemGrids.h"
#include "topics/algebra/LinearSystemText.h"
#include "topics/algebra/LinearSystemResultsWindow.h"

namespace kv {

namespace {

// Lets the user enter a complex linear system in two grids, solves it and lists the unknowns. The
// unknowns control sets ComplexOrder, which sizes the grids; a calculation then copies the cells
// into ComplexSystem, expands that into the real matrix and right-hand side, and solves them in
// place. Examples and files take the same route: first the order, then the empty grids, then the
// cells. Throughout, equation i occupies grid rows 2i - 1 (real) and 2i (imaginary), below a
// header row.
constexpr CalculusWindowValues kValues202{
    {.Unit = 202, .Caption = u"Complex set of equations", .StatusText = u" Complex set of equations",
     .StatusWritten = StatusMoment::FormCreate, .HelpContext = 7610,
     .LayoutNames = u"Groupbox1 Groupbox2 Gb_Links Gb_Rechts"}};
const CalculusWindowRegistration kValues202Registration{kValues202};

constexpr int kMessageNoExactResult = 77;

// Each equation as its two grid rows: the real parts of the coefficients and
// of the constant, then the imaginary parts.
std::vector<SystemExample> Examples() {
    // Each example has 2n rows of n + 1 values, the constant last. The first equation of the first
    // one is 1, 1, 0, 5 over 0, 0, 1, 0, that is z1 + z2 + i z3 = 5.
    return {{"Beispiell11", u"Example &1", 3,
             {1, 1, 0, 5, 0, 0, 1, 0,     //
              1, 0, 1, 0, 0, 1, 0, -2,    //
              0, 1, 1, 1, 1, 0, 0, 0}},
            {"Beispiel21", u"Example &2", 4,
             {-3, 2, 0, 2, 5, 1, 0, 0, 0, 0,       //
              4, 2, 3, -1, 1, -2, -1, 2, 0, 2,     //
              1, 1, -2, 1, 4, 1, 2, 0, 2, 2,       //
              2, 1, 1, -3, -1, 1, 2, 2, 2, 2}}};
}

}  // namespace

ComplexSystemWindow::ComplexSystemWindow(QWidget* parent)
    : SquareSystemForm(parent, kValues202, kMaxComplexOrder, QStringLiteral("Complex set of equations"), Examples(),
                       QStringLiteral("Save")) {
    setObjectName(QStringLiteral("Form202"));
    Laden1->SetCaption(QStringLiteral("Load"));
    OpenDialog1->Filter = QStringLiteral("Files *.lkm|*.lkm");
    SaveDialog1->Filter = QStringLiteral("Files *.lkm|*.lkm");
    SaveDialog1->FileName = QStringLiteral("*.lkm");
}

void ComplexSystemWindow::FormCreate() {
    // Set before the base runs, so that whatever it calls during creation already finds a valid
    // order.
    ComplexOrder = 3;
    SquareSystemForm::FormCreate();
}

void ComplexSystemWindow::BuildSystemGrids() {
    // Row 0 holds the headers, and column 0 of the left grid the Re and Im labels: n = 3 gives 7
    // rows and 4 columns. Existing entries are cleared, so cells must be written after this call.
    const int n = ComplexOrder;
    StGd_Links->SetRowCount(2 * n + 1);
    StGd_Links->SetColCount(n + 1);
    StdG_Rechts->SetRowCount(2 * n + 1);
    StdG_Rechts->SetColCount(1);
    StdG_Rechts->SetFixedCols(0);
    for (int j = 1; j <= n; ++j) StGd_Links->SetCells(j, 0, IntToStr(j));
    for (int i = 1; i <= n; ++i) {
        StGd_Links->SetCells(0, 2 * i - 1, QStringLiteral("Re ") + IntToStr(i));
        StGd_Links->SetCells(0, 2 * i, QStringLiteral("Im ") + IntToStr(i));
    }
    StdG_Rechts->SetCells(0, 0, QStringLiteral("Value"));
    ClearSystemCells();
}

void ComplexSystemWindow::Sp_Anz_UnbekanntChange(QObject* Sender) {
    (void)Sender;
    const int v = Sp_Anz_Unbekannt->Value();
    // A value out of range leaves the order and both grids as they were.
    if (v < 1 || v > kMaxComplexOrder) return;
    try {
        ComplexOrder = v;
        BuildSystemGrids();
        ResetSystemGrids(StGd_Links, StdG_Rechts);
    } catch (const ConvertError&) {
    }
}

void ComplexSystemWindow::ReadSystemGrids() {
    // The order comes from ComplexOrder, the one the grids were built for, not from the control.
    // Coefficients start at grid column 1 because column 0 holds labels; the constants grid has no
    // label column, so its values are in column 0.
    ComplexSystem.Order = ComplexOrder;
    for (int i = 1; i <= ComplexOrder; ++i) {
        const auto I = std::size_t(i);
        ComplexSystem.ConstRe[I] = ReadSystemCell(StdG_Rechts->Cells(0, 2 * i - 1));
        ComplexSystem.ConstIm[I] = ReadSystemCell(StdG_Rechts->Cells(0, 2 * i));
        for (int j = 1; j <= ComplexOrder; ++j) {
            ComplexSystem.CoefRe[I][std::size_t(j)] = ReadSystemCell(StGd_Links->Cells(j, 2 * i - 1));
            ComplexSystem.CoefIm[I][std::size_t(j)] = ReadSystemCell(StGd_Links->Cells(j, 2 * i));
        }
    }
}

void ComplexSystemWindow::BitBtn1Click(QObject* Sender) {
    (void)Sender;
    ComplexCalcOrder = Sp_Anz_Unbekannt->Value();
    AlignSystemGrids(StGd_Links, StdG_Rechts);
    ReadSystemGrids();
    // The previous solve left an inverse and a solution here. Clearing also removes entries beyond
    // the present order when the system has become smaller.
    RealSystemMatrix = {};
    RealSystemRhs = {};
    BuildRealSystem(ComplexSystem, RealSystemMatrix, RealSystemRhs);
    // The solver takes the real order, twice the complex one. On failure RealSystemRhs holds no
    // solution, so the results are not shown.
    if (!SolveComplexSet(2 * ComplexSystem.Order, 1, RealSystemMatrix, RealSystemRhs, RealSystemDet)) {
        ShowCatalogueMessage(kMessageNoExactResult, {QStringLiteral("complex")}, MsgDlgType::Error);
        return;
    }
    ShowSystemResults();
}

void ComplexSystemWindow::ShowSystemResults() {
    // Needs a successful solve first, since RealSystemRhs holds the right-hand side until then.
    ShowSystemResultLines(ComplexResultLines(ComplexSystem.Order, RealSystemRhs, RealSystemDet));
}

void ComplexSystemWindow::PutExampleIntoGrids(const SystemExample& example) {
    Sp_Anz_Unbekannt->SetValue(example.Order);
    // The same order again does not run the order change: reset here.
    if (ComplexOrder != example.Order) Sp_Anz_UnbekanntChange(Sp_Anz_Unbekannt);
    // Comes last, because the order change empties the grids. The row count is doubled for the
    // real and imaginary rows.
    WriteGridExample(StGd_Links, StdG_Rechts, 2 * example.Order, example.Order, example.Rows);
}

QStringList ComplexSystemWindow::SystemFileLines() const {
    return GridFileLinesOf(StGd_Links, StdG_Rechts, ComplexOrder, ComplexOrder);
}

bool ComplexSystemWindow::PutFileIntoGrids(const QString& fileName, const QStringList& lines) {
    SystemFileContent content;
    const auto read = [&lines](SystemFileContent& c) {
        const std::int32_t order = StrToInt(Trim(lines[0]));
        // With an order outside 2 to 10 only the error is recorded and no cells are read.
        if (order < 2 || order > kMaxComplexOrder) {
            c.Error = QStringLiteral("'%1' is not a valid order of the system").arg(Trim(lines[0]));
        } else {
            c.Order = order;
            ReadSystemCells(lines, order, 2 * order, c);
        }
    };
    // The grids are still untouched here, so a file that cannot be read leaves the current system
    // in place.
    if (!ReadSystemFileContent(fileName, read, content)) return false;
    // Setting the control to the value it already has would not bring about an order change, so
    // the grids are rebuilt directly; otherwise the change handler does it. Either way they are
    // empty and of the right size before the cells go in.
    if (Sp_Anz_Unbekannt->Value() == content.Order) {
        BuildSystemGrids();
        ResetSystemGrids(StGd_Links, StdG_Rechts);
    } else {
        Sp_Anz_Unbekannt->SetValue(content.Order);
    }
    PutFileCellsIntoGrids(content, StGd_Links, StdG_Rechts);
    return true;
}

}  // namespace kv
