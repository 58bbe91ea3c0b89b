// Matrices window: the examples and the .lma files of the two matrices.
#include <QFileInfo>

#include "core/files/ListFiles.h"
#include "core/forms/NumberFields.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/Error.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "topics/algebra/LinearSystemGrids.h"
#include "topics/algebra/LinearSystemText.h"
#include "topics/algebra/MatricesWindow.h"

namespace kv {

namespace {

constexpr int kMessageOverwrite = 26;

// The example matrices, row by row.
constexpr double kExampleA[3][3] = {{-3, -1, -4}, {3, 3, 2}, {4, 3, 5}};
constexpr double kExampleB[3][3] = {{1, 5, 2}, {0, 3, 2}, {2, 3, 2}};

bool HoldsExample(const StringGrid* grid, const double (&example)[3][3]) {
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            if (ReadSystemCell(grid->Cells(j, i)) != example[i - 1][j - 1]) return false;
    return true;
}

void WriteExample(StringGrid* grid, const double (&example)[3][3]) {
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) grid->SetCells(j, i, ExampleCellText(example[i - 1][j - 1]));
}

}  // namespace

// --- examples ---------------------------------------------------------------------------------

void MatricesWindow::Beispiele1Click(QObject* Sender) {
    (void)Sender;
    // With the example matrices in place the four examples can run on them;
    // otherwise only fetching them is offered.
    const bool loaded = HoldsExample(StGd_Oben, kExampleA) && HoldsExample(StGd_Unten, kExampleB);
    Beispiell11->SetEnabled(!loaded);
    for (MenuItem* item : {Beispiel21, Beispiel31, Matrizenmultiplizieren1, Matrizenaddieren1})
        item->SetEnabled(loaded);
}

void MatricesWindow::Beispiell11Click(QObject* Sender) {
    (void)Sender;
    // The same order again does not run the order change: run it here.
    if (Sp_Anz_Unbekannt->Value() == 3) Sp_Anz_UnbekanntChange(Sp_Anz_Unbekannt);
    else Sp_Anz_Unbekannt->SetValue(3);
    SetEditMasks({Ed_Faktor1, Ed_Faktor2}, QStringLiteral("#999999,999;1; "));
    Ed_Faktor1->SetText(QStringLiteral("1"));
    Ed_Faktor2->SetText(QStringLiteral("1"));
    AlignMaskEditNumbers({Ed_Faktor1, Ed_Faktor2});
    WriteExample(StGd_Oben, kExampleA);
    WriteExample(StGd_Unten, kExampleB);
    for (MenuItem* item : {Beispiel21, Beispiel31, Matrizenmultiplizieren1, Matrizenaddieren1})
        item->SetEnabled(true);
    RefreshDeterminant(StGd_Oben, Lbl_Det_1);
    RefreshDeterminant(StGd_Unten, Lbl_Det_2);
}

void MatricesWindow::Beispiel21Click(QObject* Sender) { Btn_Trans1Click(Sender); }

void MatricesWindow::Beispiel31Click(QObject* Sender) {
    (void)Sender;
    Btn_Invers_1Click(Btn_Invers_1);
}

void MatricesWindow::Matrizenmultiplizieren1Click(QObject* Sender) {
    Cb_Operation->SetItemIndex(Cb_Operation->Items().IndexOf(QStringLiteral("*")));
    Btn_BerechnenClick(Sender);
}

void MatricesWindow::Matrizenaddieren1Click(QObject* Sender) {
    Cb_Operation->SetItemIndex(Cb_Operation->Items().IndexOf(QStringLiteral("+")));
    Btn_BerechnenClick(Sender);
}

// --- files ------------------------------------------------------------------------------------

void MatricesWindow::SaveMatrixFile(int which, const QString& fileName) {
    MatrixFileLines->clear();
    *MatrixFileLines = MatrixFileLinesOf(MatrixCells(which == 0 ? StGd_Oben : StGd_Unten));
    SaveListFileChecked(fileName, *MatrixFileLines);
}

void MatricesWindow::MatrixAspeichern1Click(QObject* Sender) {
    AlignMatrixGrids();
    SaveDialog1->InitialDir = SystemFilesFolder();
    if (!SaveDialog1->Execute()) return;
    const QString path = SaveDialog1->FileName;
    if (QFileInfo::exists(path) &&
        AskCatalogueMessage(kMessageOverwrite, {path}, MsgDlgType::Confirmation, mbYes | mbNo) != mrYes)
        return;
    SaveMatrixFile(Sender == MatrixBspeichern1 ? 1 : 0, path);
}

// Reads the file into lines of its own; MatrixFileLines takes them only when
// the matrix is loaded. Lines beyond the largest matrix are not read.
bool MatricesWindow::ReadMatrixFile(const QString& fileName, QStringList& lines) {
    return ReadSystemFile(fileName, 2 + kMaxMatrixOrder * kMaxMatrixOrder, true, lines);
}

void MatricesWindow::MatrixAladen1Click(QObject* Sender) {
    AlignMatrixGrids();
    OpenDialog1->InitialDir = SystemFilesFolder();
    if (!OpenDialog1->Execute()) return;
    QStringList lines;
    if (!ReadMatrixFile(OpenDialog1->FileName, lines)) return;
    const MatrixFileContent content = ReadMatrixFileLines(lines, 1, kMaxMatrixOrder);
    // A file with a fault changes neither matrix.
    if (!content.Error.isEmpty() || content.Order == 0) {
        ShowSystemFileFault(OpenDialog1->FileName, content.Incomplete || content.Error.isEmpty(), content.Error);
        return;
    }
    // The order change resizes and resets both grids, so loading one
    // matrix clears the other; set to the same order it would not run.
    if (Sp_Anz_Unbekannt->Value() == content.Order) Sp_Anz_UnbekanntChange(Sp_Anz_Unbekannt);
    else Sp_Anz_Unbekannt->SetValue(content.Order);
    StringGrid* grid = Sender == MatrixBladen1 ? StGd_Unten : StGd_Oben;
    for (const MatrixFileCell& cell : content.Cells) grid->SetCells(cell.Col, cell.Row, cell.Text);
    *MatrixFileLines = std::move(lines);
}

}  // namespace kv
