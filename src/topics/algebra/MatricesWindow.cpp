// Matrices window: controls, grids, order change, keys, determinants,
// transposing, the calculation and the inversion.
#include "topics/algebra/MatricesWindow.h"

#include "core/formula/FormulaText.h"
#include "core/forms/NumberFields.h"
#include "core/forms/TopicFormLayout.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "topics/algebra/LinearSystemGrids.h"
#include "topics/algebra/LinearSystemText.h"
#include "topics/algebra/MatrixResultWindow.h"

namespace kv {

namespace {

// Two grids of cell texts hold the matrices A and B, and the calculations read their numbers from
// those texts. Changing the order rebuilds both grids and drops their contents. A calculation
// combines A and B into a result window that exists for that one run, while transposing and
// inverting write back into the grid they read. The determinant labels do not follow the grids by
// themselves: each handler that changes a matrix refreshes or resets its label. Matrices are
// indexed from 1, since row 0 and column 0 of a grid hold the headings.
constexpr EditMaskRow kMasks33[] = {{u"Ed_Faktor1 Ed_Faktor2", u"#999999,999;1; "}};
constexpr CalculusWindowValues kValues33{
    {.Unit = 33, .Caption = u"Matrices", .StatusText = u" Matrices", .StatusWritten = StatusMoment::FormPaint,
     .HelpContext = 7400, .LayoutNames = u"Groupbox1 Groupbox2 Groupbox3 StGd_Oben StGd_Unten Ed_Faktor1 Ed_Faktor2",
     .Masks = kMasks33}};
const CalculusWindowRegistration kValues33Registration{kValues33};

constexpr int kClientWidth = 940;
constexpr int kBottomHeight = 48;
constexpr int kGridWidth = 700;
constexpr int kGridHeight = 242;   // eleven rows and a scroll bar
constexpr std::uint16_t kKeyUp = 38;
constexpr std::uint16_t kKeyDown = 40;
constexpr int kMessageNotInvertible = 87;
constexpr int kMessageOutOfRange = 46;

// The button caption also carries state: TransposeMatrix compares it with kRestore to choose the
// next caption.
const QString kTranspose = QStringLiteral("Transpose");
const QString kRestore = QStringLiteral("Restore");

// One matrix's group box: the determinant and the two buttons.
void BuildMatrixBox(GroupBox* box, const char* detText, const char* detLabel, const char* detValue,
                    const char* transpose, const char* invert, const QString& detCaption, Label*& text, Label*& title,
                    Label*& value, BitBtn*& transposeButton, BitBtn*& invertButton) {
    // The object names arrive title first, the references caption first. For matrix A, "Label8"
    // names the title, stored in Label8, and "Label6" names the "det A =" text, stored in Label6.
    // Changing one order without the other would cross the names and the members.
    title = Make<Label>(box, detText, {12, 28, 120, 16}, QStringLiteral("Determinant:"));
    text = Make<Label>(box, detLabel, {12, 56, 56, 16}, detCaption);
    value = Make<Label>(box, detValue, {72, 56, 130, 16}, QStringLiteral("0"));
    // The label's font cannot be changed in place, so a copy is made bold and set back.
    QFont bold = value->font();
    bold.setBold(true);
    value->setFont(bold);
    transposeButton = Make<BitBtn>(box, transpose, {12, 142, 190, 28}, QStringLiteral("&Transpose"));
    invertButton = Make<BitBtn>(box, invert, {12, 182, 190, 28}, QStringLiteral("&Inverse Matrix"));
}

}  // namespace

MatricesWindow::MatricesWindow(QWidget* parent) : CalculusTopicForm(parent, kValues33) {
    setObjectName(QStringLiteral("Form33"));
    StandardMenuOptions menu;
    // AddMenus below builds an Examples menu of its own, with handlers that work on the two
    // matrices.
    menu.Examples = false;
    menu.AddMenus = [this](MainMenu* bar) {
        Beispiele1 = Make<MenuItem>(bar, "Beispiele1", {}, QStringLiteral("&Examples"));
        Beispiele1->OnClick = [this](QObject* Sender) { Beispiele1Click(Sender); };
        Beispiell11 = Make<MenuItem>(Beispiele1, "Beispiell11", {}, QStringLiteral("Get example matrices"));
        Beispiel21 = Make<MenuItem>(Beispiele1, "Beispiel21", {}, QStringLiteral("Example Transpose matrix"));
        Beispiel31 = Make<MenuItem>(Beispiele1, "Beispiel31", {}, QStringLiteral("Example Invert matrix"));
        Matrizenmultiplizieren1 =
            Make<MenuItem>(Beispiele1, "Matrizenmultiplizieren1", {}, QStringLiteral("Example Multiply matrices"));
        Matrizenaddieren1 = Make<MenuItem>(Beispiele1, "Matrizenaddieren1", {}, QStringLiteral("Example Add matrices"));
        Beispiell11->OnClick = [this](QObject* Sender) { Beispiell11Click(Sender); };
        Beispiel21->OnClick = [this](QObject* Sender) { Beispiel21Click(Sender); };
        Beispiel31->OnClick = [this](QObject* Sender) { Beispiel31Click(Sender); };
        Matrizenmultiplizieren1->OnClick = [this](QObject* Sender) { Matrizenmultiplizieren1Click(Sender); };
        Matrizenaddieren1->OnClick = [this](QObject* Sender) { Matrizenaddieren1Click(Sender); };

        Datei1 = Make<MenuItem>(bar, "Datei1", {}, QStringLiteral("&File"));
        MatrixAladen1 = Make<MenuItem>(Datei1, "MatrixAladen1", {}, QStringLiteral("Load Matrix A"));
        MatrixBladen1 = Make<MenuItem>(Datei1, "MatrixBladen1", {}, QStringLiteral("Load Matrix B"));
        N1 = Make<MenuItem>(Datei1, "N1", {}, QStringLiteral("-"));
        MatrixAspeichern1 = Make<MenuItem>(Datei1, "MatrixAspeichern1", {}, QStringLiteral("Save Matrix A"));
        MatrixBspeichern1 = Make<MenuItem>(Datei1, "MatrixBspeichern1", {}, QStringLiteral("Save Matrix B"));
        // Both load entries share one handler, which tells the matrices apart by the sender:
        // MatrixBladen1 selects the lower grid, otherwise the upper one is filled. The two save
        // entries work the same way with MatrixBspeichern1.
        for (MenuItem* item : {MatrixAladen1, MatrixBladen1})
            item->OnClick = [this](QObject* Sender) { MatrixAladen1Click(Sender); };
        for (MenuItem* item : {MatrixAspeichern1, MatrixBspeichern1})
            item->OnClick = [this](QObject* Sender) { MatrixAspeichern1Click(Sender); };
    };
    BuildStandardMenu(menu);
    Beenden1->setObjectName(QStringLiteral("Schliee3n1"));

    // Two grids of 242, the operation box of 64 and four gaps of 8 make 580; with the bottom panel
    // of 48 the height passed on is 628.
    const int topHeight = 8 + kGridHeight + 8 + kGridHeight + 8 + 64 + 8;
    BuildSystemWindowPanels(*this, kClientWidth, topHeight + kBottomHeight, kBottomHeight, Pan_Oben, Pan_Unten);

    // The second grid starts at 8 + 242 + 8 = 258. The boxes beside the grids start at x = 716 and
    // are 940 - 700 - 24 = 216 wide, which leaves a margin of 8 on the right.
    const int lowerTop = 8 + kGridHeight + 8;
    StGd_Oben = Make<StringGrid>(Pan_Oben, "StGd_Oben", {8, 8, kGridWidth, kGridHeight});
    StGd_Unten = Make<StringGrid>(Pan_Oben, "StGd_Unten", {8, lowerTop, kGridWidth, kGridHeight});
    GroupBox1 = Make<GroupBox>(Pan_Oben, "GroupBox1", {kGridWidth + 16, 8, kClientWidth - kGridWidth - 24, kGridHeight},
                               QStringLiteral("Matrix A"));
    GroupBox2 = Make<GroupBox>(Pan_Oben, "GroupBox2",
                               {kGridWidth + 16, lowerTop, kClientWidth - kGridWidth - 24, kGridHeight},
                               QStringLiteral("Matrix B"));
    BuildMatrixBox(GroupBox1, "Label8", "Label6", "Lbl_Det_1", "Btn_Trans1", "Btn_Invers_1", QStringLiteral("det A ="),
                   Label6, Label8, Lbl_Det_1, Btn_Trans1, Btn_Invers_1);
    BuildMatrixBox(GroupBox2, "Label9", "Label7", "Lbl_Det_2", "Btn_Trans2", "Btn_Invers_2", QStringLiteral("det B ="),
                   Label7, Label9, Lbl_Det_2, Btn_Trans2, Btn_Invers_2);
    // Both grids get the same handlers, which compare the sender with the grid pointers to find
    // the label to refresh.
    for (StringGrid* grid : {StGd_Oben, StGd_Unten}) {
        SetUpSystemGrid(grid);
        grid->OnMouseUp = [this](QObject* Sender, MouseButton, ShiftState, int, int) { StGd_Oben_oldMouseUp(Sender); };
        grid->OnSetEditText = [this](QObject* Sender, int, int, const QString&) { StGd_Oben_oldSetEditText(Sender); };
    }

    // The factor edits stand on the top panel over the operation box.
    const int opTop = lowerTop + kGridHeight + 8;
    GroupBox3 = Make<GroupBox>(Pan_Oben, "GroupBox3", {8, opTop, kClientWidth - 16, 64},
                               QStringLiteral("Matrix operation / matrix order"));
    Label5 = Make<Label>(GroupBox3, "Label5", {12, 30, 70, 16}, QStringLiteral("Operation:"));
    Label1 = Make<Label>(GroupBox3, "Label1", {190, 30, 10, 16}, QStringLiteral("*"));
    Label2 = Make<Label>(GroupBox3, "Label2", {204, 30, 12, 16}, QStringLiteral("A"));
    Cb_Operation = Make<ComboBox>(GroupBox3, "Cb_Operation", {226, 26, 50, 24});
    Cb_Operation->SetStyle(ComboStyle::DropDownList);
    Cb_Operation->Items().Assign({QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*")});
    Label3 = Make<Label>(GroupBox3, "Label3", {392, 30, 10, 16}, QStringLiteral("*"));
    Label4 = Make<Label>(GroupBox3, "Label4", {406, 30, 12, 16}, QStringLiteral("B"));
    Lbl_Anzahl = Make<Label>(GroupBox3, "Lbl_Anzahl", {600, 30, 90, 16}, QStringLiteral("Matrix order:"));
    Sp_Anz_Unbekannt = Make<SpinEdit>(GroupBox3, "Sp_Anz_Unbekannt", {696, 26, 60, 24});
    Sp_Anz_Unbekannt->SetMinValue(1);
    Sp_Anz_Unbekannt->SetMaxValue(kMaxMatrixOrder);
    Sp_Anz_Unbekannt->SetIncrement(1);
    Sp_Anz_Unbekannt->SetValue(3);
    Sp_Anz_Unbekannt->OnEnter = [this](QObject* Sender) { PassFocusToPanel(Sender); };
    // The edits are children of Pan_Oben, not of GroupBox3, so their positions include the box's
    // own offset of 8 and opTop. Inside the box they fill the gaps at 88 to 178 and 290 to 380,
    // each just before its "*" label. Moving the box means moving them too.
    Ed_Faktor1 = Make<MaskEdit>(Pan_Oben, "Ed_Faktor1", {8 + 88, opTop + 26, 90, 24});
    Ed_Faktor2 = Make<MaskEdit>(Pan_Oben, "Ed_Faktor2", {8 + 290, opTop + 26, 90, 24});
    for (MaskEdit* edit : {Ed_Faktor1, Ed_Faktor2}) {
        edit->SetText(QStringLiteral("1"));
        // The edits overlap their sibling GroupBox3, so they are put on top of it to stay visible.
        edit->raise();
    }
    BindNumberEdits({Ed_Faktor1, Ed_Faktor2});

    Btn_Berechnen = Make<BitBtn>(Pan_Unten, "Btn_Berechnen", {8, 10, 120, 28}, QStringLiteral("&Calculate"));
    Btn_Fertig = Make<BitBtn>(Pan_Unten, "Btn_Fertig", {136, 10, 120, 28}, QStringLiteral("Cl&ose"));
    Btn_Fertig->SetModalResult(mrCancel);
    Image3 = Make<Image>(Pan_Unten, "Image3", {kClientWidth - 40, 10, 28, 28});
    DrawTopicHelpGlyph(*Image3);
    Btn_Berechnen->OnClick = [this](QObject* Sender) { Btn_BerechnenClick(Sender); };
    BindCloseButton(Btn_Fertig);
    BindHelpPicture(Image3);
    Btn_Trans1->OnClick = [this](QObject* Sender) { Btn_Trans1Click(Sender); };
    Btn_Trans2->OnClick = [this](QObject* Sender) { Btn_Trans2Click(Sender); };
    // Both inversion buttons share one handler, which also accepts the inversion button of the
    // result window.
    for (BitBtn* button : {Btn_Invers_1, Btn_Invers_2})
        button->OnClick = [this](QObject* Sender) { Btn_Invers_1Click(Sender); };

    OpenDialog1 = new OpenDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->Title = QStringLiteral("Open file");
    OpenDialog1->Filter = QStringLiteral("Files *.lma|*.lma");
    SaveDialog1 = new SaveDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->Title = QStringLiteral("Save file");
    SaveDialog1->Filter = QStringLiteral("Files *.lma|*.lma");

    // Bound after SetValue(3) above, so that building the spin box does not run the order change.
    // FormCreate sets the first order and builds the grids itself.
    Sp_Anz_Unbekannt->OnChange = [this](QObject* Sender) { Sp_Anz_UnbekanntChange(Sender); };
}

void MatricesWindow::FormCreate() {
    CalculusTopicForm::FormCreate();   // layout pass and the factor masks, aligned
    // Saving and loading a matrix dereference this list, so it has to exist before either can run;
    // FormClose releases it.
    MatrixFileLines = std::make_unique<QStringList>();
    // Item 0 is "+", the first entry assigned to the list in the constructor.
    Cb_Operation->SetItemIndex(0);
    // BuildMatrixGrids takes its size from MatrixOrder, so this comes first. The value has to
    // match the 3 the constructor puts in the spin box, because some methods count by MatrixOrder
    // and others by the spin box.
    MatrixOrder = 3;
    BuildMatrixGrids();
}

void MatricesWindow::FormShow() {
    // Both matrices start as zero texts when the window is first shown;
    // returning from the result window, a message or a dialog keeps them.
    if (shown_) return;
    shown_ = true;
    // The cells are emptied first, then ResetMatrixGrids writes the starting texts and aligns
    // them.
    ClearMatrixCells(true);
    ResetMatrixGrids({StGd_Oben, StGd_Unten});
    StGd_Oben->setFocus(Qt::OtherFocusReason);
}

void MatricesWindow::FormActivate() {
    CalculusTopicForm::FormActivate();
    // The first activation leaves the focus in matrix A.
    if (activated_) return;
    activated_ = true;
    StGd_Oben->setFocus(Qt::OtherFocusReason);
}

void MatricesWindow::FormClose(CloseAction& action) {
    MatrixFileLines.reset();
    CalculusTopicForm::FormClose(action);
}

void MatricesWindow::FormKeyDown(std::uint16_t& key, ShiftState shift) {
    // Up and Down align both grids before the base form handles the key; other keys are passed on
    // directly.
    if (key == kKeyUp || key == kKeyDown) AlignMatrixGrids();
    CalculusTopicForm::FormKeyDown(key, shift);
}

// --- grids ------------------------------------------------------------------------------------

void MatricesWindow::BuildMatrixGrids() {
    for (StringGrid* grid : {StGd_Oben, StGd_Unten}) {
        // One more row and column than the order, for the headings: order 3 gives 4 by 4 cells,
        // with 1, 2, 3 along row 0 and down column 0.
        grid->SetRowCount(MatrixOrder + 1);
        grid->SetColCount(MatrixOrder + 1);
        for (int k = 1; k <= MatrixOrder; ++k) {
            grid->SetCells(k, 0, IntToStr(k));
            grid->SetCells(0, k, IntToStr(k));
        }
    }
    // This runs after the resize, so the loops cover the new size and no text of the former
    // matrices remains. Callers that want zero texts instead of empty cells run ResetMatrixGrids
    // next.
    ClearMatrixCells(true);
}

void MatricesWindow::ClearMatrixCells(bool both) {
    // Starting at 1 spares the headings in row 0 and column 0. The bounds come from the grid
    // itself, not from MatrixOrder.
    for (int i = 1; i < StGd_Oben->RowCount(); ++i)
        for (int j = 1; j < StGd_Oben->ColCount(); ++j) StGd_Oben->SetCells(j, i, QString());
    if (both) ClearMatrixB();
}

// Kept apart from ClearMatrixCells because B is also cleared alone, once a result has been taken
// over as A.
void MatricesWindow::ClearMatrixB() {
    for (int i = 1; i < StGd_Unten->RowCount(); ++i)
        for (int j = 1; j < StGd_Unten->ColCount(); ++j) StGd_Unten->SetCells(j, i, QString());
}

void MatricesWindow::AlignMatrixGrids() { AlignGridNumbers({1, 1}, {1, 1}, {StGd_Oben, StGd_Unten}); }

void MatricesWindow::ResetMatrixGrids(std::initializer_list<StringGrid*> grids) {
    const std::vector<StringGrid*> list(grids);
    // The two flag lists need one entry for each grid, and the number of grids varies: the order
    // change passes both, the calculation B alone.
    const std::vector<std::uint8_t> ones(list.size(), 1);
    ResetGridNumbers(ones, ones, list);
    // Aligning follows the reset, because it works on the texts the reset leaves in the cells.
    AlignGridNumbers(ones, ones, list);
}

std::vector<QStringList> MatricesWindow::MatrixCells(const StringGrid* grid) const {
    std::vector<QStringList> rows;
    // The lists count from 0 and the grid from 1, so the cell in row i and column j ends up at
    // rows[i - 1][j - 1]. Cells takes the column first.
    for (int i = 1; i <= MatrixOrder; ++i) {
        QStringList row;
        for (int j = 1; j <= MatrixOrder; ++j) row << grid->Cells(j, i);
        rows.push_back(row);
    }
    return rows;
}

TMatrix MatricesWindow::ReadMatrix(const StringGrid* grid) const {
    // Index 0 of both dimensions is unused and stays at its initial value. ReadSystemCell turns a
    // text that is no number into 0 without a message, so a caller that must not calculate with
    // such a cell has to run CellsAreNumbers first, as Btn_BerechnenClick does.
    TMatrix m{};
    for (int i = 1; i <= MatrixOrder; ++i)
        for (int j = 1; j <= MatrixOrder; ++j) m[std::size_t(i)][std::size_t(j)] = ReadSystemCell(grid->Cells(j, i));
    return m;
}

bool MatricesWindow::CellsAreNumbers(const StringGrid* grid) const {
    // The check fills in the message and it is shown here, so callers simply return on false and
    // must not report the fault again.
    QString message;
    if (MatrixCellsAreNumbers([grid](int col, int row) { return grid->Cells(col, row); }, Sp_Anz_Unbekannt->Value(),
                              message))
        return true;
    ShowErrorMessage(message);
    return false;
}

// The determinant of a matrix in its label; for order 1 that is its single
// entry. A cell that is no number is reported and the label keeps its text.
void MatricesWindow::RefreshDeterminant(StringGrid* grid, Label* label, bool general) {
    if (!CellsAreNumbers(grid)) return;
    try {
        // The determinant is calculated from the cell texts, read through a callback that takes
        // the column before the row, like Cells. ConvertError is caught below, so a failed
        // conversion ends in a message and not in an exception leaving an event handler.
        const long double det = MatrixDeterminant([grid](int col, int row) { return grid->Cells(col, row); },
                                                  Sp_Anz_Unbekannt->Value());
        // The flag chooses the number format only, not the calculation. Btn_Trans1Click passes
        // false and Btn_Trans2Click true.
        label->SetCaption(general ? FloatToStr(det) : FormatResultNumber(true, det));
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
    }
}

void MatricesWindow::Sp_Anz_UnbekanntChange(QObject* Sender) {
    (void)Sender;
    const int v = Sp_Anz_Unbekannt->Value();
    // For 0 or a value above kMaxMatrixOrder, MatrixOrder and both grids stay as they are.
    if (v == 0 || v > kMaxMatrixOrder) return;
    try {
        // Set before the rebuild, which sizes the grids and numbers the headings from it.
        MatrixOrder = v;
        BuildMatrixGrids();
        ResetMatrixGrids({StGd_Oben, StGd_Unten});
        // A matrix of order 1 is its own transpose, so both transpose buttons are disabled for it.
        SetControlsEnabled({Btn_Trans1, Btn_Trans2}, {nullptr}, v != 1);
        // The matrices that "Restore" would have brought back are gone after the rebuild, so both
        // captions start over.
        Btn_Trans1->SetCaption(kTranspose);
        Btn_Trans2->SetCaption(kTranspose);
        // Both matrices have just been reset to zero, and the determinant of a zero matrix is 0,
        // so the labels need no calculation.
        Lbl_Det_1->SetCaption(QStringLiteral("0"));
        Lbl_Det_2->SetCaption(QStringLiteral("0"));
    } catch (const ConvertError&) {
    }
}

void MatricesWindow::StGd_Oben_oldMouseUp(QObject* Sender) {
    // Both grids are aligned whichever one was clicked, but only the determinant of the clicked
    // one is calculated again.
    AlignMatrixGrids();
    if (Sender == StGd_Oben) RefreshDeterminant(StGd_Oben, Lbl_Det_1);
    else if (Sender == StGd_Unten) RefreshDeterminant(StGd_Unten, Lbl_Det_2);
}

// A cell typed and committed (Enter, Tab or an arrow key) changes the
// determinant of its matrix: the label follows at once, not only after the
// next click into the grid.
void MatricesWindow::StGd_Oben_oldSetEditText(QObject* Sender) {
    if (Sender == StGd_Oben) RefreshDeterminant(StGd_Oben, Lbl_Det_1);
    else if (Sender == StGd_Unten) RefreshDeterminant(StGd_Unten, Lbl_Det_2);
}

// --- transposing ------------------------------------------------------------------------------

void MatricesWindow::TransposeMatrix(StringGrid* grid, BitBtn* button, Label* label, bool general) {
    // The same step serves "Transpose" and "Restore", since transposing twice gives the first
    // matrix back. No copy of the earlier matrix is kept, so edits made in between survive a
    // restore.
    TransposeGrid(grid);
    AlignMatrixGrids();
    // The constructor's caption is "&Transpose" with an ampersand. Comparing with kRestore lets
    // that text count as not transposed too, so the first click gives "Restore" and the second
    // "Transpose".
    button->SetCaption(button->Caption() == kRestore ? kTranspose : kRestore);
    RefreshDeterminant(grid, label, general);
}

void MatricesWindow::Btn_Trans1Click(QObject* Sender) {
    (void)Sender;
    TransposeMatrix(StGd_Oben, Btn_Trans1, Lbl_Det_1, false);
}

void MatricesWindow::Btn_Trans2Click(QObject* Sender) {
    (void)Sender;
    TransposeMatrix(StGd_Unten, Btn_Trans2, Lbl_Det_2, true);
}

// --- calculation ------------------------------------------------------------------------------

bool MatricesWindow::ComputeMatrixOperation() {
    // The caller must have created gMatrixResultWindow, because the result is written straight
    // into its grid. On false nothing has been written there.
    long double f1 = 0, f2 = 0;
    try {
        // The factor edits are masked and can hold blanks around the digits, which are removed
        // before the conversion. A factor that still does not convert is reported and stops the
        // calculation.
        f1 = StrToFloat(StripBlanks(Ed_Faktor1->Text()));
        f2 = StrToFloat(StripBlanks(Ed_Faktor2->Text()));
    } catch (const ConvertError& error) {
        ShowErrorMessage(error.Message());
        return false;
    }
    const std::optional<MatrixOperation> operation = MatrixOperationOf(Cb_Operation->Text());
    // An operation text that is not recognised ends the calculation without a message.
    if (!operation) return false;
    // The heading row does not count: a grid of 4 rows holds a matrix of order 3.
    const int n = StGd_Oben->RowCount() - 1;
    const TMatrix c = CombineMatrices(*operation, f1, ReadMatrix(StGd_Oben), f2, ReadMatrix(StGd_Unten), n);
    // The result is indexed row first, c[d][p], while SetCells takes the column first, hence the
    // swapped p and d.
    for (int d = 1; d <= n; ++d)
        for (int p = 1; p <= n; ++p)
            gMatrixResultWindow->StGd_Ergebnis->SetCells(p, d, MatrixResultCellText(c[std::size_t(d)][std::size_t(p)]));
    return true;
}

void MatricesWindow::Btn_BerechnenClick(QObject* Sender) {
    (void)Sender;
    AlignMatrixGrids();
    AlignMaskEditNumbers({Ed_Faktor1, Ed_Faktor2});
    // A cell that is no number is not taken as 0: nothing is calculated.
    if (!CellsAreNumbers(StGd_Oben) || !CellsAreNumbers(StGd_Unten)) return;
    // ComputeMatrixOperation writes into this window, so it is created beforehand, but only after
    // both matrices have passed the check.
    CreateFormIfNeeded(gMatrixResultWindow);
    if (ComputeMatrixOperation()) {
        ShowFormModal(gMatrixResultWindow, 1);
        // The window runs modally in the line above, so the global pointer is tested again before
        // its result is read.
        if (gMatrixResultWindow && gMatrixResultWindow->ModalResult() == mrOk) {
            // C has become A: B starts again as the zero matrix.
            ClearMatrixB();
            ResetMatrixGrids({StGd_Unten});
        }
    }
    // The window is given up on success and failure alike, and the pointer is cleared so that the
    // next calculation creates a new one.
    if (gMatrixResultWindow) gMatrixResultWindow->Release();
    gMatrixResultWindow = nullptr;
    // A may have been replaced by the result and B reset, neither of them through a click or a
    // typed cell, so both labels are brought up to date here.
    RefreshDeterminant(StGd_Oben, Lbl_Det_1);
    RefreshDeterminant(StGd_Unten, Lbl_Det_2);
}

// --- inversion --------------------------------------------------------------------------------

void MatricesWindow::InvertMatrix(int n, const TInverseMatrix& a, TInverseMatrix& inv) {
    // The method returns nothing; InverseFailed tells the caller whether inv may be used. It is
    // cleared on entry so that an earlier failure does not count against this run.
    InverseFailed = 0;
    if (!InvertByExchangeSteps(n, a, inv)) {
        ShowCatalogueMessage(kMessageNotInvertible, {QString()}, MsgDlgType::Error);
        InverseFailed = 1;
    }
}

void MatricesWindow::Btn_Invers_1Click(QObject* Sender) {
    StringGrid* grid = nullptr;
    Label* label = nullptr;
    // The sender decides which grid is inverted in place and which label follows: A, B or the
    // matrix in the result window. That window exists only during a calculation, so it is tested
    // before its button is compared. Another sender leaves grid null and nothing happens.
    if (Sender == Btn_Invers_1) {
        grid = StGd_Oben;
        label = Lbl_Det_1;
    } else if (Sender == Btn_Invers_2) {
        grid = StGd_Unten;
        label = Lbl_Det_2;
    } else if (IsFormAssigned(gMatrixResultWindow) && Sender == gMatrixResultWindow->Btn_Invers_Res) {
        grid = gMatrixResultWindow->StGd_Ergebnis;
        label = gMatrixResultWindow->Lbl_Det_1;
    }
    if (!grid) return;
    // A cell that is no number is not inverted as 0; the matrix stays.
    if (!CellsAreNumbers(grid)) return;
    const int n = Sp_Anz_Unbekannt->Value();

    // The input is the grid's matrix transposed, so that the pivot search in
    // row k runs over column k of the grid's matrix.
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c) InverseInput[std::size_t(c)][std::size_t(r)] = ReadSystemCell(grid->Cells(c, r));
    InvertMatrix(n, InverseInput, InverseResult);
    if (InverseFailed) return;

    // An entry the grid's column layout cannot hold refuses the whole
    // inverse: the matrix stays as it was, rather than half rewritten.
    std::vector<std::vector<QString>> texts(std::size_t(n + 1), std::vector<QString>(std::size_t(n + 1)));
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            // The inverse of a transposed matrix is the transposed inverse, so the indices are
            // swapped back. For the rows (1, 2) and (0, 1) the result holds -2 at [2][1]; with i =
            // 1 and j = 2 it goes to row 1, column 2, giving the inverse rows (1, -2) and (0, 1).
            const double v = InverseResult[std::size_t(j)][std::size_t(i)];
            const std::optional<QString> text = AlignedMatrixCellText(v);
            if (!text) {
                // The first entry that does not fit is reported with its column, its row and
                // whether it is positive; later entries are not examined.
                ShowCatalogueMessage(kMessageOutOfRange, OutOfRangeArguments(j, i, v > 0), MsgDlgType::Error);
                // The flag therefore covers both failures: a matrix without an inverse and an
                // inverse the grid cannot show.
                InverseFailed = 1;
                return;
            }
            texts[std::size_t(i)][std::size_t(j)] = *text;
        }
    }
    // The grid is first written here, once every entry has a text.
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) grid->SetCells(j, i, texts[std::size_t(i)][std::size_t(j)]);
    // The determinant is calculated from the texts just written and not from InverseResult, so it
    // reflects the digits the cells show.
    RefreshDeterminant(grid, label);
}

}  // namespace kv
