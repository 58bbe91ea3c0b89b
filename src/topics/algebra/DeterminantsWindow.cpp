// Determinants window: the grid and its order, the calculation, the
// examples, the .ldt files and the printout.
#include "topics/algebra/DeterminantsWindow.h"

#include "core/files/ListFiles.h"
#include "core/forms/NumberFields.h"
#include "core/forms/PrintReport.h"
#include "core/forms/TopicFormLayout.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "topics/algebra/LinearSystemGrids.h"
#include "topics/algebra/LinearSystemText.h"
#include "topics/algebra/MatrixArithmetic.h"
#include "topics/algebra/PrintColumns.h"

namespace kv {

namespace {

constexpr PrintCommand kPrint82[] = {{"Drucken1", u"Print preview", ReportForm::Listing, kListingDeterminants, 1}};
constexpr CalculusWindowValues kValues82{
    {.Unit = 82, .Caption = u"Determinants", .StatusText = u" Determinants",
     .StatusWritten = StatusMoment::FormPaint, .HelpContext = 7500, .LayoutNames = u"Groupbox1 Groupbox2 Gb_Links",
     .Print = kPrint82}};
// Registers the values by being constructed, with no call needed.
const CalculusWindowRegistration kValues82Registration{kValues82};

constexpr int kClientWidth = 760;
constexpr int kClientHeight = 396;
constexpr int kBottomHeight = 48;
// The lower limit for the order edit and also for files: Laden1Click passes it to
// ReadMatrixFileLines.
constexpr int kMinOrder = 2;

}  // namespace

DeterminantsWindow::DeterminantsWindow(QWidget* parent) : CalculusTopicForm(parent, kValues82) {
    setObjectName(QStringLiteral("Form82"));
    StandardMenuOptions menu;
    // The standard Examples menu is turned off because the callback below adds one of its own,
    // along with the file menu.
    menu.Examples = false;
    menu.AddMenus = [this](MainMenu* bar) {
        Beispiele1 = Make<MenuItem>(bar, "Beispiele1", {}, QStringLiteral("&Examples"));
        Beispiell11 = Make<MenuItem>(Beispiele1, "Beispiell11", {}, QStringLiteral("Example &1"));
        Beispiel21 = Make<MenuItem>(Beispiele1, "Beispiel21", {}, QStringLiteral("Example &2"));
        Beispiell11->OnClick = [this](QObject* Sender) { Beispiell11Click(Sender); };
        Beispiel21->OnClick = [this](QObject* Sender) { Beispiel21Click(Sender); };
        BuildSystemFileMenu(
            bar, QStringLiteral("Save"), Datei1, Laden1, Speichern1, [this](QObject* Sender) { Laden1Click(Sender); },
            [this](QObject* Sender) { Speichern1Click(Sender); });
    };
    BuildStandardMenu(menu);
    // Runs after BuildStandardMenu, which provides the items. Printing has to go through
    // Drucken1Click, since that builds the columns the listing needs.
    for (MenuItem* item : PrintItems) item->OnClick = [this](QObject* Sender) { Drucken1Click(Sender); };
    BuildSystemWindowPanels(*this, kClientWidth, kClientHeight, kBottomHeight, Pan_Oben, Pan_Unten);

    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {8, 4, 250, 52}, QStringLiteral("Option"));
    Label1 = Make<Label>(GroupBox1, "Label1", {12, 24, 120, 16}, QStringLiteral("Determinant order:"));
    Sp_Anz_Unbekannt = Make<SpinEdit>(GroupBox1, "Sp_Anz_Unbekannt", {140, 20, 60, 24});
    Sp_Anz_Unbekannt->SetMinValue(kMinOrder);
    Sp_Anz_Unbekannt->SetMaxValue(kMaxMatrixOrder);
    Sp_Anz_Unbekannt->SetIncrement(1);
    Sp_Anz_Unbekannt->SetValue(3);
    Sp_Anz_Unbekannt->OnEnter = [this](QObject* Sender) { PassFocusToPanel(Sender); };

    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2", {266, 4, kClientWidth - 274, 52}, QStringLiteral("Result"));
    Lbl_Det_Text = Make<Label>(GroupBox2, "Lbl_Det_Text", {12, 24, 140, 16}, QStringLiteral("Value of determinant :"));
    Lbl_Det_Text_2 = Make<Label>(GroupBox2, "Lbl_Det_Text_2", {160, 24, 56, 16}, QStringLiteral("det A ="));
    Lbl_Wert = Make<Label>(GroupBox2, "Lbl_Wert", {220, 24, 240, 16});
    QFont bold = Lbl_Wert->font();
    bold.setBold(true);
    Lbl_Wert->setFont(bold);
    // Shown by the first calculation and hidden again whenever the order changes.
    for (Label* label : {Lbl_Det_Text, Lbl_Det_Text_2, Lbl_Wert}) label->setVisible(false);

    Gb_Links = Make<GroupBox>(Pan_Oben, "Gb_Links", {8, 62, kClientWidth - 16, 272}, QStringLiteral("Determinant A"));
    StGd_Det = Make<StringGrid>(Gb_Links, "StGd_Det", {10, 20, kClientWidth - 36, 242});
    SetUpSystemGrid(StGd_Det);
    StGd_Det->OnMouseUp = [this](QObject* Sender, MouseButton, ShiftState, int, int) { StGd_Det_oldMouseUp(Sender); };

    Btn_Berechnen = Make<BitBtn>(Pan_Unten, "Btn_Berechnen", {8, 10, 120, 28}, QStringLiteral("&Calculate"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {136, 10, 120, 28}, QStringLiteral("Cl&ose"));
    Btn_Fertig->SetModalResult(mrCancel);
    Image3 = Make<Image>(Pan_Unten, "Image3", {kClientWidth - 40, 10, 28, 28});
    DrawTopicHelpGlyph(*Image3);
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_BerechnenClick(Sender); };
    BindCloseButton(Btn_Fertig);
    BindHelpPicture(Image3);

    OpenDialog1 = new OpenDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->Title = QStringLiteral("Open file");
    OpenDialog1->Filter = QStringLiteral("Files *.ldt|*.ldt");
    SaveDialog1 = new SaveDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->Title = QStringLiteral("Save file");
    SaveDialog1->Filter = QStringLiteral("Files *.ldt|*.ldt");
    SaveDialog1->FileName = QStringLiteral("*.txt");

    // Bound last, so that setting the limits and the value 3 above can't reach the handler while
    // the grid doesn't exist yet.
    Sp_Anz_Unbekannt->OnChange = [this](QObject* Sender) { Sp_Anz_UnbekanntChange(Sender); };
}

void DeterminantsWindow::FormCreate() {
    CalculusTopicForm::FormCreate();
    // Lives from here until FormClose. Loading and saving dereference it without a check.
    DeterminantFileLines = std::make_unique<QStringList>();
    DeterminantOrder = 3;
    // Called directly because the handler wasn't bound yet when the edit got its value 3. This
    // gives the grid its size, headings and empty cells.
    Sp_Anz_UnbekanntChange(Sp_Anz_Unbekannt);
}

void DeterminantsWindow::FormClose(CloseAction& action) {
    DeterminantFileLines.reset();
    CalculusTopicForm::FormClose(action);
}

void DeterminantsWindow::AlignDeterminantGrid() { AlignGridNumbers({1}, {1}, {StGd_Det}); }

std::vector<QStringList> DeterminantsWindow::DeterminantCells() const {
    std::vector<QStringList> rows;
    for (int i = 1; i <= DeterminantOrder; ++i) {
        QStringList row;
        // The grid takes the column first, so Cells(j, i) is column j of row i. The result is a
        // list of rows without the headings.
        for (int j = 1; j <= DeterminantOrder; ++j) row << StGd_Det->Cells(j, i);
        rows.push_back(row);
    }
    return rows;
}

void DeterminantsWindow::Sp_Anz_UnbekanntChange(QObject* Sender) {
    (void)Sender;
    const int v = Sp_Anz_Unbekannt->Value();
    // Other values leave grid and order as they are.
    if (v < 1 || v > 20) return;
    try {
        DeterminantOrder = v;
        // One row and one column more than the order, for the headings at index 0: order 3 gives a
        // grid of 4 by 4, with the numbers in 1 to 3.
        StGd_Det->SetRowCount(v + 1);
        StGd_Det->SetColCount(v + 1);
        for (int k = 1; k <= v; ++k) {
            StGd_Det->SetCells(k, 0, QStringLiteral(" a ") + IntToStr(k));
            StGd_Det->SetCells(0, k, IntToStr(k));
        }
        // A change of order empties the whole grid, entries that would still fit included. Code
        // that fills the cells must therefore set the order first.
        for (int i = 1; i <= v; ++i)
            for (int j = 1; j <= v; ++j) StGd_Det->SetCells(j, i, QString());
        ResetGridNumbers({1}, {1}, {StGd_Det});
        AlignDeterminantGrid();
        // The value shown belonged to the former determinant.
        for (Label* label : {Lbl_Det_Text, Lbl_Det_Text_2, Lbl_Wert}) label->setVisible(false);
    } catch (const ConvertError&) {
    }
}

void DeterminantsWindow::StGd_Det_oldMouseUp(QObject* Sender) {
    (void)Sender;
    AlignDeterminantGrid();
}

void DeterminantsWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    for (Label* label : {Lbl_Det_Text, Lbl_Det_Text_2, Lbl_Wert}) label->setVisible(true);
    AlignDeterminantGrid();
    StringGrid* grid = StGd_Det;
    try {
        // GridDeterminant fetches the cell texts through the function it is given, column before
        // row, so it needs no access to the grid itself.
        Lbl_Wert->SetCaption(
            FloatToStr(GridDeterminant([grid](int col, int row) { return grid->Cells(col, row); },
                                       Sp_Anz_Unbekannt->Value())));
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());   // a cell that is no number
    }
}

// The values come row by row, n * n of them.
void DeterminantsWindow::WriteExample(int n, const std::vector<double>& rows) {
    // Before the cells, because the change handler blanks them. In the loop, row 2 and column 3 of
    // an order of 3 read entry (2-1)*3 + (3-1) = 5. at() throws if the list is too short.
    Sp_Anz_Unbekannt->SetValue(n);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            StGd_Det->SetCells(j, i, ExampleCellText(rows.at(std::size_t((i - 1) * n + (j - 1)))));
    Btn_BerechnenClick(Btn_Berechnen);
}

void DeterminantsWindow::Beispiell11Click(QObject* Sender) {
    (void)Sender;
    // Expanded along the first row: -3*(15-6) + 1*(15-8) - 4*(9-12) = -27 + 7 + 12 = -8.
    WriteExample(3, {-3, -1, -4, 3, 3, 2, 4, 3, 5});
}

void DeterminantsWindow::Beispiel21Click(QObject* Sender) {
    (void)Sender;
    // The value is 2*(-2) - (-1)*3 = -1.
    WriteExample(2, {2, -1, 3, -2});
}

void DeterminantsWindow::Speichern1Click(QObject* Sender) {
    (void)Sender;
    // Comes before DeterminantCells reads the grid, so the file gets the aligned texts.
    AlignDeterminantGrid();
    SaveSystemFile(SaveDialog1, *DeterminantFileLines, MatrixFileLinesOf(DeterminantCells()));
}

void DeterminantsWindow::Laden1Click(QObject* Sender) {
    (void)Sender;
    AlignDeterminantGrid();
    OpenDialog1->InitialDir = SystemFilesFolder();
    // Cancelling the dialog puts the file last loaded or saved here back. A
    // chosen file is read into lines of its own, taken only when the whole
    // determinant can be loaded: a refused file changes nothing. Lines
    // beyond the largest determinant are not read.
    QStringList lines;
    if (OpenDialog1->Execute()) {
        // The limit allows two lines besides one for each cell of the largest determinant.
        if (!ReadSystemFile(OpenDialog1->FileName, 2 + kMaxMatrixOrder * kMaxMatrixOrder, true, lines)) return;
    } else {
        lines = *DeterminantFileLines;
    }
    // Reached with no lines when the dialog is cancelled before anything was loaded or saved; the
    // grid then stays as it is.
    if (lines.isEmpty()) return;
    const MatrixFileContent content = ReadMatrixFileLines(lines, kMinOrder, kMaxMatrixOrder);
    // Checked before the first change to the window, so a refused file leaves order, cells and
    // remembered lines alone. An order of 0 without an error text is reported as incomplete.
    if (!content.Error.isEmpty() || content.Order == 0) {
        ShowSystemFileFault(OpenDialog1->FileName, content.Incomplete || content.Error.isEmpty(), content.Error);
        return;
    }
    // The order goes first: its handler resizes and empties the grid, and would wipe cells written
    // earlier.
    Sp_Anz_Unbekannt->SetValue(content.Order);
    for (const MatrixFileCell& cell : content.Cells) StGd_Det->SetCells(cell.Col, cell.Row, cell.Text);
    *DeterminantFileLines = std::move(lines);
}

void DeterminantsWindow::Drucken1Click(QObject* Sender) {
    (void)Sender;
    // The columns exist just for the duration of PrintReport. They are built anew from the grid
    // and the result caption on every call, so a printout shows the texts in the window at that
    // moment.
    DeterminantPrintColumns = std::make_unique<PrintColumns10>(
        DeterminantPrintRows(Sp_Anz_Unbekannt->Value(), Lbl_Wert->Caption(), DeterminantCells()));
    PrintReport({ReportForm::Listing, kListingDeterminants, 3});
    DeterminantPrintColumns.reset();
}

}  // namespace kv
