// Overdetermined linear set of equations window: the two counts, grids,
// examples, files and the calculation.
#include "topics/algebra/OverdeterminedSystemWindow.h"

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

constexpr CalculusWindowValues kValues232{
    {.Unit = 232, .Caption = u"Overdetermined linear set of equations",
     .StatusText = u" Overdetermined linear set of equations", .StatusWritten = StatusMoment::FormPaint,
     .HelpContext = 7630, .LayoutNames = u"Groupbox1 Groupbox2 Gb_Links Gb_Rechts"}};
const CalculusWindowRegistration kValues232Registration{kValues232};

constexpr int kMessageNoExactResult = 77;

// The order of an example is its number of unknowns; the rows give the
// number of equations.
std::vector<SystemExample> Examples() {
    // Each equation takes Order + 1 numbers, its coefficients and its right side. The first list
    // has 9 numbers, so 3 equations in 2 unknowns; the second has 24, so 6 equations in 3
    // unknowns.
    return {{"Beispiell11", u"Example &1", 2, {1, -1, 2, 2, 3, -3, 4, 1, 4}},
            {"Beispiel21", u"Example &2", 3, {1, 2, 4, 2, -4, 1, 2, -4, 4, 1, 5, 4,  //
                                              2, 2, -6, 2, 2, 3, 0, -3, 0, 4, 3, 4}}};
}

QString CountError(const QString& line) {
    return QStringLiteral("'%1' is not a valid order of the system").arg(Trim(line));
}

}  // namespace

OverdeterminedSystemWindow::OverdeterminedSystemWindow(QWidget* parent)
    : SquareSystemForm(parent, kValues232, kMaxOverdetermined, QStringLiteral("Overdetermined linear set of equations"),
                       Examples(), QStringLiteral("&Save")) {
    setObjectName(QStringLiteral("Form232"));
    OpenDialog1->Filter = QStringLiteral("Files *.lue|*.lue");
    SaveDialog1->Filter = QStringLiteral("Files *.lue|*.lue");
    SaveDialog1->FileName = QStringLiteral("*.lue");

    // Two counts in the options box: the family's order control counts the
    // unknowns, a second one the equations.
    GroupBox1->SetCaption(QStringLiteral("Options"));
    GroupBox1->SetBounds(20, 24, 420, 52);
    Label1->SetCaption(QStringLiteral("Number of unknowns:"));
    Label1->SetBounds(12, 22, 130, 16);
    // Both names now point to the same control; no second spin edit is made for the unknowns.
    Sp_Anz_Links = Sp_Anz_Unbekannt;
    Sp_Anz_Links->setObjectName(QStringLiteral("Sp_Anz_Links"));
    Sp_Anz_Links->SetBounds(144, 18, 56, 24);
    // The change handler is taken off while the value is set. The rule for the unknowns reads
    // Sp_Anz_Rechts, which is still null at this point and is created only further down.
    const NotifyEvent unknownsChange = std::move(Sp_Anz_Links->OnChange);
    Sp_Anz_Links->OnChange = nullptr;
    Sp_Anz_Links->SetValue(2);
    Sp_Anz_Links->OnChange = unknownsChange;
    Label3 = Make<Label>(GroupBox1, "Label3", {214, 22, 136, 16}, QStringLiteral("Number of equations:"));
    Sp_Anz_Rechts = Make<SpinEdit>(GroupBox1, "Sp_Anz_Rechts", {352, 18, 56, 24});
    // The limits and the start value are set before OnChange is attached, so setting them up does
    // not run Sp_Anz_RechtsChange.
    Sp_Anz_Rechts->SetMinValue(2);
    Sp_Anz_Rechts->SetMaxValue(kMaxOverdetermined);
    Sp_Anz_Rechts->SetIncrement(1);
    Sp_Anz_Rechts->SetValue(3);
    Sp_Anz_Rechts->OnEnter = [this](QObject* Sender) { PassFocusToPanel(Sender); };
    Sp_Anz_Rechts->OnChange = [this](QObject* Sender) { Sp_Anz_RechtsChange(Sender); };
}

// The counts are globals and keep their values after a window is gone. They are put back to the
// start values of the two spin edits before the base class does its part of the creation.
void OverdeterminedSystemWindow::FormCreate() {
    OverdetUnknownCount = 2;
    OverdetEquationCount = 3;
    SquareSystemForm::FormCreate();
}

// Row 0 of both grids holds the headers and column 0 of the left grid the equation numbers, hence
// the + 1 in the sizes. With 2 unknowns and 3 equations the left grid has 4 rows and 3 columns.
// The right grid has a single column, which holds b itself, so none of its columns is fixed.
void OverdeterminedSystemWindow::BuildSystemGrids() {
    const int k = OverdetUnknownCount, m = OverdetEquationCount;
    StGd_Links->SetRowCount(m + 1);
    StGd_Links->SetColCount(k + 1);
    StdG_Rechts->SetRowCount(m + 1);
    StdG_Rechts->SetColCount(1);
    StdG_Rechts->SetFixedCols(0);
    for (int j = 1; j <= k; ++j) StGd_Links->SetCells(j, 0, QStringLiteral(" a ") + IntToStr(j));
    for (int i = 1; i <= m; ++i) StGd_Links->SetCells(0, i, IntToStr(i));
    StdG_Rechts->SetCells(0, 0, QStringLiteral("b"));
    ClearSystemCells();
}

// Clips the unknowns to the equations. With 3 equations, entering 4 sets the control back to 3;
// the nested call then finds 3 and 3, stores the count and rebuilds the grids. Cells are cleared
// on the way, so a change of the count discards the numbers entered. A ConvertError while reading
// the counts ends the handler quietly.
void OverdeterminedSystemWindow::Sp_Anz_UnbekanntChange(QObject* Sender) {
    (void)Sender;
    try {
        const int vk = Sp_Anz_Links->Value(), vm = Sp_Anz_Rechts->Value();
        if (vm < vk) {
            Sp_Anz_Links->SetValue(vm);   // runs this rule again
            OverdetUnknownCount = Sp_Anz_Links->Value();
        } else if (vk >= 1 && vk <= kMaxOverdetermined) {
            OverdetUnknownCount = vk;
            BuildSystemGrids();
            ResetSystemGrids(StGd_Links, StdG_Rechts);
        }
    } catch (const ConvertError&) {
    }
}

// The mirror image of the rule for the unknowns: here the equations give way. With 3 unknowns,
// entering 2 equations sets the control back to 3, and the nested call does the storing and
// rebuilding.
void OverdeterminedSystemWindow::Sp_Anz_RechtsChange(QObject* Sender) {
    (void)Sender;
    try {
        const int vk = Sp_Anz_Links->Value(), vm = Sp_Anz_Rechts->Value();
        if (vm < vk) {
            Sp_Anz_Rechts->SetValue(vk);   // runs this rule again
            OverdetEquationCount = Sp_Anz_Rechts->Value();
        } else if (vm >= 1 && vm <= kMaxOverdetermined) {
            OverdetEquationCount = vm;
            BuildSystemGrids();
            ResetSystemGrids(StGd_Links, StdG_Rechts);
        }
    } catch (const ConvertError&) {
    }
}

// Expects unknowns <= equations. Going from 2 and 3 to 5 and 6, the equations must rise first, or
// the 5 would be clipped to 3. Going from 5 and 6 to 2 and 3, the unknowns must fall first, or the
// 3 equations would be raised to 5.
void OverdeterminedSystemWindow::SetCounts(int unknowns, int equations) {
    // More unknowns than the equations held: the equations first.
    if (unknowns > Sp_Anz_Rechts->Value()) {
        Sp_Anz_Rechts->SetValue(equations);
        Sp_Anz_Links->SetValue(unknowns);
    } else {
        Sp_Anz_Links->SetValue(unknowns);
        Sp_Anz_Rechts->SetValue(equations);
    }
    // Reads the counts back from the controls and rebuilds once more, so that counts and grids
    // agree with the controls even when a value was already set and no change rule ran.
    OverdetUnknownCount = Sp_Anz_Links->Value();
    OverdetEquationCount = Sp_Anz_Rechts->Value();
    BuildSystemGrids();
    ResetSystemGrids(StGd_Links, StdG_Rechts);
}

// Cells takes the column first and the row second, while OverdetMatrix is indexed by equation and
// then unknown. Index 0 is the header in the grids and unused in the arrays, so the same i and j
// serve both.
void OverdeterminedSystemWindow::ReadSystemGrids() {
    for (int i = 1; i <= OverdetEquationCount; ++i) {
        OverdetRhs[std::size_t(i)] = ReadSystemCell(StdG_Rechts->Cells(0, i));
        for (int j = 1; j <= OverdetUnknownCount; ++j)
            OverdetMatrix[std::size_t(i)][std::size_t(j)] = ReadSystemCell(StGd_Links->Cells(j, i));
    }
}

// Aligns the cells, reads them into the globals, forms the normal equations and solves them. The
// order matters: the solve overwrites NormalMatrix, so it has to be built anew for each
// calculation, while OverdetMatrix and OverdetRhs keep the system as entered.
void OverdeterminedSystemWindow::BitBtn1Click(QObject* Sender) {
    (void)Sender;
    AlignSystemGrids(StGd_Links, StdG_Rechts);
    ReadSystemGrids();
    if (OverdetUnknownCount > 1) {
        BuildNormalEquations(OverdetMatrix, OverdetRhs, NormalMatrix, NormalRhs, OverdetEquationCount,
                             OverdetUnknownCount);
        SolveNormalEquations(NormalMatrix, NormalRhs, OverdetSolution, OverdetSingular, OverdetUnknownCount);
    }
    // After a failed solve OverdetSolution still holds the values from before, so the results are
    // not shown.
    if (OverdetSingular == 1) {
        ShowCatalogueMessage(kMessageNoExactResult, {QStringLiteral("linear")}, MsgDlgType::Error);
        return;
    }
    ShowSystemResults();
}

void OverdeterminedSystemWindow::ShowSystemResults() {
    ShowSystemResultLines(OverdeterminedResultLines(OverdetUnknownCount, OverdetSolution));
}

void OverdeterminedSystemWindow::PutExampleIntoGrids(const SystemExample& example) {
    const int k = example.Order;
    // Derives the number of equations from the length of the list: 24 numbers with 3 unknowns give
    // 24 / (3 + 1) = 6.
    const int m = static_cast<int>(example.Rows.size()) / (k + 1);
    // The counts come first because SetCounts resizes and empties the grids; cells written earlier
    // would be lost.
    SetCounts(k, m);
    WriteGridExample(StGd_Links, StdG_Rechts, m, k, example.Rows);
}

QStringList OverdeterminedSystemWindow::SystemFileLines() const {
    return GridFileLinesOf(StGd_Links, StdG_Rechts, OverdetUnknownCount, OverdetEquationCount);
}

bool OverdeterminedSystemWindow::PutFileIntoGrids(const QString& fileName, const QStringList& lines) {
    SystemFileContent content;
    int equations = 0;
    // The number of equations leaves the lambda through the captured reference, next to the order
    // of the system, which travels in content.
    const auto read = [&lines, &equations](SystemFileContent& c) {
        const std::int32_t unknowns = StrToInt(Trim(lines[0]));
        if (unknowns < 2 || unknowns > kMaxOverdetermined) {
            c.Error = CountError(lines[0]);
        } else if (lines.size() < 2) {
            c.Error = QStringLiteral("List index out of bounds (1)");
            c.Incomplete = true;
        } else {
            equations = StrToInt(Trim(lines[1]));
            if (equations < unknowns || equations > kMaxOverdetermined) {
                c.Error = CountError(lines[1]);
            } else {
                c.Order = unknowns;
                ReadSystemCells(lines, unknowns, equations, c);
            }
        }
    };
    if (!ReadSystemFileContent(fileName, read, content)) return false;
    // Only now are the grids resized and emptied, ready for the cells of the file.
    SetCounts(content.Order, equations);
    PutFileCellsIntoGrids(content, StGd_Links, StdG_Rechts);
    return true;
}

}  // namespace kv
