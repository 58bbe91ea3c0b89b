// Matrices result window: showing C, transposing and inverting it, taking it
// over as matrix A, and its printout.
#include "topics/algebra/MatrixResultWindow.h"

#include "core/forms/PrintReport.h"
#include "core/formula/FormulaText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "topics/algebra/LinearSystemGrids.h"
#include "topics/algebra/LinearSystemText.h"
#include "topics/algebra/MatrixArithmetic.h"
#include "topics/algebra/PrintColumns.h"
#include "topics/algebra/MatricesWindow.h"

namespace kv {

namespace {

// Shows the matrix C in a read-only grid whose cell texts are themselves the data: the
// determinant, the transposition, the hand-over to A and the printout read them again each time.
// The window leans on the matrices window through gMatricesWindow, which supplies the grid size,
// the inversion and the matrices A and B. Transposing and inverting add a line to OperationsLog,
// which lives from FormCreate to FormClose and ends up in the printout. The outcome goes back as
// the modal result, OK after C was taken over as A.
constexpr PrintCommand kPrint34[] = {{"Drucken1", u"Print preview", ReportForm::Listing, kListingMatrices, 1}};
constexpr CalculusWindowValues kValues34{
    {.Unit = 34, .Caption = u"Matrices", .HelpContext = 7400,
     .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 Groupbox4", .Print = kPrint34}};
// No other line uses this object; it is there for what its construction does with the values.
const CalculusWindowRegistration kValues34Registration{kValues34};

constexpr int kClientWidth = 760;
constexpr int kClientHeight = 402;
constexpr int kBottomHeight = 48;
constexpr int kMessageOutOfRange = 46;
// Both limits leave at most seven characters before the separator, seven digits or a minus and six
// digits, and lie inside the range AlignedMatrixCellText accepts. Widening them would let cells of
// A stay empty.
constexpr long double kLargestTaken = 9999999;
constexpr long double kSmallestTaken = -999999;

// These captions also hold state: a button that reads kRestore marks its matrix as transposed.
const QString kTranspose = QStringLiteral("Transpose");
const QString kRestore = QStringLiteral("Restore");

}  // namespace

MatrixResultWindow::MatrixResultWindow(QWidget* parent) : CalculusTopicForm(parent, kValues34) {
    setObjectName(QStringLiteral("Form34"));
    StandardMenuOptions menu;
    menu.Examples = false;
    BuildStandardMenu(menu);
    for (MenuItem* item : PrintItems) item->OnClick = [this](QObject* Sender) { Drucken1Click(Sender); };
    // Has to come before the controls below, which take the two panels as parents.
    BuildSystemWindowPanels(*this, kClientWidth, kClientHeight, kBottomHeight, Pan_Oben, Pan_Unten);

    GroupBox1 =
        Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 4, kClientWidth - 16, 272}, QStringLiteral("Result Matrix C"));
    StGd_Ergebnis = Make<StringGrid>(GroupBox1, "StGd_Ergebnis", {10, 20, kClientWidth - 36, 242});
    SetUpSystemGrid(StGd_Ergebnis);
    // C is not typed in; it changes through the buttons, so the log can name each step.
    StGd_Ergebnis->SetEditing(false);
    // Room for the largest order until the window takes the order of A.
    StGd_Ergebnis->SetRowCount(kMaxMatrixOrder + 1);
    StGd_Ergebnis->SetColCount(kMaxMatrixOrder + 1);
    StGd_Ergebnis->OnEnter = [this](QObject* Sender) { StGd_Ergebnis_OldEnter(Sender); };
    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {8, 282, kClientWidth - 16, 52},
                               QStringLiteral("Determinant value"));
    Label1 = Make<Label>(GroupBox2, "Label1", {12, 24, 100, 16}, QStringLiteral("Determinant:"));
    Label2 = Make<Label>(GroupBox2, "Label2", {120, 24, 56, 16}, QStringLiteral("det C ="));
    Lbl_Det_1 = Make<Label>(GroupBox2, "Lbl_Det_1", {180, 24, 200, 16}, QStringLiteral("0"));
    QFont bold = Lbl_Det_1->font();
    bold.setBold(true);
    Lbl_Det_1->setFont(bold);

    Btn_Trans = Make<BitBtn>(Pan_Unten, "Btn_Trans", {8, 10, 120, 28}, QStringLiteral("&Transpose"));
    Btn_Invers_Res = Make<BitBtn>(Pan_Unten, "Btn_Invers_Res", {136, 10, 120, 28}, QStringLiteral("&Invert"));
    Btn_Uebernehmen = Make<BitBtn>(Pan_Unten, "Btn_Uebernehmen", {264, 10, 120, 28}, QStringLiteral("&Use"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {392, 10, 120, 28}, QStringLiteral("C&ancel"));
    Btn_Fertig->SetModalResult(mrAbort);
    Btn_Trans->OnClick = [this](QObject* Sender) { Btn_TransClick(Sender); };
    Btn_Invers_Res->OnClick = [this](QObject* Sender) { Btn_Invers_ResClick(Sender); };
    // "&Use" sets the modal result itself: OK once C is handed over, Abort
    // when an entry is out of range.
    Btn_Uebernehmen->OnClick = [this](QObject* Sender) { Btn_UebernehmenClick(Sender); };
}

void MatrixResultWindow::FormCreate() {
    CalculusTopicForm::FormCreate();
    // Each creation starts an empty log. The handlers test the pointer because it is null before
    // this call and after FormClose.
    OperationsLog = std::make_unique<QStringList>();
}

void MatrixResultWindow::FormShow() {
    // Row and column counts include the header line, so order 3 means 4. Without the matrices
    // window the grid keeps its own size.
    const int rows = IsFormAssigned(gMatricesWindow) ? gMatricesWindow->StGd_Oben->RowCount() : StGd_Ergebnis->RowCount();
    const int cols = IsFormAssigned(gMatricesWindow) ? gMatricesWindow->StGd_Oben->ColCount() : StGd_Ergebnis->ColCount();
    StGd_Ergebnis->SetRowCount(rows);
    StGd_Ergebnis->SetColCount(cols);
    // Two rows mean order 1, where transposing would change nothing.
    SetControlsEnabled({Btn_Trans}, {nullptr}, rows != 2);
    const int n = rows - 1;
    // SetCells takes the column first: the first call numbers the column heads, the second the row
    // heads.
    for (int k = 1; k <= n; ++k) {
        StGd_Ergebnis->SetCells(k, 0, IntToStr(k));
        StGd_Ergebnis->SetCells(0, k, IntToStr(k));
    }
    AlignGridNumbers({1}, {1}, {StGd_Ergebnis});
    RefreshDeterminant();
}

void MatrixResultWindow::FormClose(CloseAction& action) {
    OperationsLog.reset();
    // The matrices window reads the modal result and releases the window.
    action = CloseAction::Hide;
}

void MatrixResultWindow::StGd_Ergebnis_OldEnter(QObject* Sender) { PassFocusToPanel(Sender); }

// The determinant of C in its label; for order 1 that is its single entry.
void MatrixResultWindow::RefreshDeterminant() {
    // With the matrices window open, n comes from its spin edit and not from this grid. FormShow
    // sizes the grid after that of A, so the spin value and the row count of A must match.
    const int n = IsFormAssigned(gMatricesWindow) ? gMatricesWindow->Sp_Anz_Unbekannt->Value() : StGd_Ergebnis->RowCount() - 1;
    try {
        StringGrid* grid = StGd_Ergebnis;
        // When a cell that must be a number is none, the exception comes before SetCaption takes
        // effect: the message appears and the label keeps its former caption.
        Lbl_Det_1->SetCaption(
            FormatResultNumber(true, MatrixDeterminant([grid](int col, int row) { return grid->Cells(col, row); }, n)));
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
    }
}

void MatrixResultWindow::Btn_TransClick(QObject* Sender) {
    (void)Sender;
    TransposeGrid(StGd_Ergebnis);
    // Just kRestore is compared, so the first caption "&Transpose", with its accelerator mark,
    // counts as not transposed. The caption alternates with each click.
    Btn_Trans->SetCaption(Btn_Trans->Caption() == kRestore ? kTranspose : kRestore);
    RefreshDeterminant();
    // Each click is logged, so transposing and restoring leaves two lines in the printout.
    if (OperationsLog) OperationsLog->append(QStringLiteral("Transpose Matrix C"));
}

void MatrixResultWindow::Btn_Invers_ResClick(QObject* Sender) {
    (void)Sender;
    // The handler in the matrices window serves A, B and C and tells them apart by the sender, so
    // this button has to be passed on, not the Sender received here.
    if (IsFormAssigned(gMatricesWindow)) gMatricesWindow->Btn_Invers_1Click(Btn_Invers_Res);
    if (OperationsLog) OperationsLog->append(QStringLiteral("Invert Matrix C"));
}

void MatrixResultWindow::Btn_UebernehmenClick(QObject* Sender) {
    (void)Sender;
    if (!IsFormAssigned(gMatricesWindow)) return;
    const int n = StGd_Ergebnis->RowCount() - 1;
    // All of C is checked before A is touched, so a refused hand-over leaves A as it was. The
    // check runs column by column and stops at the first bad cell: 10000000 in column 2, row 1
    // reports "in cell [2/1] " and "too great".
    try {
        for (int c = 1; c <= n; ++c) {
            for (int r = 1; r <= n; ++r) {
                const long double v = StrToFloat(Trim(StGd_Ergebnis->Cells(c, r)));
                if (v > kLargestTaken || v < kSmallestTaken) {
                    ShowCatalogueMessage(kMessageOutOfRange, OutOfRangeArguments(c, r, v > kLargestTaken),
                                         MsgDlgType::Error);
                    SetModalResult(mrAbort);
                    return;
                }
            }
        }
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        SetModalResult(mrAbort);
        return;
    }
    StringGrid* a = gMatricesWindow->StGd_Oben;
    // Clears by the size of A's own grid, so no old entry survives if that grid is larger than C.
    for (int r = 1; r < a->RowCount(); ++r)
        for (int c = 1; c < a->ColCount(); ++c) a->SetCells(c, r, QString());
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            // Every value passed the range check, so the column layout holds it.
            const std::optional<QString> text = AlignedMatrixCellText(ReadSystemCell(StGd_Ergebnis->Cells(c, r)));
            if (text) a->SetCells(c, r, *text);
        }
    }
    // The new A counts as not transposed, whatever was done to the old one.
    gMatricesWindow->Btn_Trans1->SetCaption(kTranspose);
    gMatricesWindow->Btn_Trans2->SetCaption(kTranspose);
    // Set last, when A is complete, since the matrices window acts on this value.
    SetModalResult(mrOk);
}

void MatrixResultWindow::Drucken1Click(QObject* Sender) {
    (void)Sender;
    if (!IsFormAssigned(gMatricesWindow)) return;
    MatrixPrintout printout;
    // A, B, the factors and the operation are read from the matrices window at the time of
    // printing; C comes from this grid with its later transpositions and inversions, which the
    // steps account for.
    printout.A = gMatricesWindow->MatrixCells(gMatricesWindow->StGd_Oben);
    printout.B = gMatricesWindow->MatrixCells(gMatricesWindow->StGd_Unten);
    printout.Factor1 = gMatricesWindow->Ed_Faktor1->Text();
    printout.Factor2 = gMatricesWindow->Ed_Faktor2->Text();
    printout.Operation = gMatricesWindow->Cb_Operation->Text();
    if (OperationsLog) printout.Steps = *OperationsLog;
    printout.Determinant = Lbl_Det_1->Caption();
    const int n = StGd_Ergebnis->RowCount() - 1;
    for (int r = 1; r <= n; ++r) {
        QStringList row;
        for (int c = 1; c <= n; ++c) row << StGd_Ergebnis->Cells(c, r);
        printout.C.push_back(row);
    }

    // PrintReport is given no cells, so the columns must stand in MatrixPrintColumns before the
    // call and may be released once it returns.
    MatrixPrintColumns = std::make_unique<PrintColumns10>(MatrixPrintRows(printout));
    PrintReport({ReportForm::Listing, kListingMatrices, 3});
    MatrixPrintColumns.reset();
}

}  // namespace kv
