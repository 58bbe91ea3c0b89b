// Matrices window: two square matrices A and B of order 1 to 10 in two
// grids, each with a factor; "&Calculate" shows f1*A + f2*B, f1*A - f2*B or
// (f1*A)*(f2*B) in the result window, from which C can become the new A.
// Each matrix is transposed and inverted in place, shows its determinant and
// is loaded from and saved to .lma files.
#pragma once
#include <QStringList>
#include <memory>

#include "topics/algebra/MatrixArithmetic.h"
#include "topics/calculus/CalculusTopicFrame.h"
#include "platform/ui/ControlClasses.h"

namespace kv {

// The lines of the matrix file last loaded or saved while the window is open.
inline constinit std::unique_ptr<QStringList> MatrixFileLines{};
// The matrix an inversion read from its grid, and its inverse.
inline constinit TInverseMatrix InverseInput{};
inline constinit TInverseMatrix InverseResult{};

class MatricesWindow : public CalculusTopicForm {
public:
    explicit MatricesWindow(QWidget* parent);

    Panel *Pan_Oben = nullptr, *Pan_Unten = nullptr;
    GroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;
    Label *Label6 = nullptr, *Label8 = nullptr, *Lbl_Det_1 = nullptr;
    Label *Label7 = nullptr, *Label9 = nullptr, *Lbl_Det_2 = nullptr;
    Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Lbl_Anzahl = nullptr,
          *Label5 = nullptr;
    BitBtn *Btn_Trans1 = nullptr, *Btn_Invers_1 = nullptr, *Btn_Trans2 = nullptr, *Btn_Invers_2 = nullptr;
    StringGrid *StGd_Oben = nullptr, *StGd_Unten = nullptr;
    SpinEdit* Sp_Anz_Unbekannt = nullptr;
    ComboBox* Cb_Operation = nullptr;
    MaskEdit *Ed_Faktor1 = nullptr, *Ed_Faktor2 = nullptr;
    BitBtn *Btn_Berechnen = nullptr, *Btn_Fertig = nullptr;
    Image* Image3 = nullptr;
    MenuItem *Beispiell11 = nullptr, *Beispiel21 = nullptr, *Beispiel31 = nullptr,
             *Matrizenmultiplizieren1 = nullptr, *Matrizenaddieren1 = nullptr;
    MenuItem *Datei1 = nullptr, *MatrixAladen1 = nullptr, *MatrixBladen1 = nullptr, *N1 = nullptr,
             *MatrixAspeichern1 = nullptr, *MatrixBspeichern1 = nullptr;
    OpenDialog* OpenDialog1 = nullptr;
    SaveDialog* SaveDialog1 = nullptr;

    // n, the order of both matrices.
    std::int32_t MatrixOrder = 3;
    // 1 after an inversion that stopped, 0 after one that succeeded.
    std::uint8_t InverseFailed = 0;

    // --- handlers ----------------------------------------------------------------
    void Sp_Anz_UnbekanntChange(QObject* Sender);
    void StGd_Oben_oldMouseUp(QObject* Sender);
    void StGd_Oben_oldSetEditText(QObject* Sender);
    void Btn_BerechnenClick(QObject* Sender);
    void Btn_Trans1Click(QObject* Sender);
    void Btn_Trans2Click(QObject* Sender);
    // The inversion of A (Btn_Invers_1), of B (Btn_Invers_2) or of the result
    // window's C (its Btn_Invers_Res, while that window exists).
    void Btn_Invers_1Click(QObject* Sender);
    void Beispiele1Click(QObject* Sender);
    void Beispiell11Click(QObject* Sender);
    void Beispiel21Click(QObject* Sender);
    void Beispiel31Click(QObject* Sender);
    void Matrizenmultiplizieren1Click(QObject* Sender);
    void Matrizenaddieren1Click(QObject* Sender);
    void MatrixAladen1Click(QObject* Sender);
    void MatrixAspeichern1Click(QObject* Sender);

    // --- own procedures ----------------------------------------------------------
    // Sizes and headers of both grids for MatrixOrder, then both emptied.
    void BuildMatrixGrids();
    // Empties the cells of A, and of B when `both`.
    void ClearMatrixCells(bool both);
    void ClearMatrixB();
    // Fills the result window's grid; false when a factor is no number (the
    // error has been shown).
    bool ComputeMatrixOperation();
    // Gauss-Jordan inversion of `a` into `inv`; shows message 87 and sets
    // InverseFailed when a pivot is too small.
    void InvertMatrix(int n, const TInverseMatrix& a, TInverseMatrix& inv);
    // The determinant label of a grid: the result text of the grid's
    // determinant, its single entry for order 1 (the general number text
    // when `general`).
    void RefreshDeterminant(StringGrid* grid, Label* label, bool general = false);
    // Whether every cell of the grid's matrix is a number; reports the first that is not.
    bool CellsAreNumbers(const StringGrid* grid) const;
    // The cell texts of a grid's n x n matrix, row by row.
    std::vector<QStringList> MatrixCells(const StringGrid* grid) const;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormClose(CloseAction& action) override;
    void FormKeyDown(std::uint16_t& key, ShiftState shift) override;

private:
    void AlignMatrixGrids();
    void ResetMatrixGrids(std::initializer_list<StringGrid*> grids);
    void TransposeMatrix(StringGrid* grid, BitBtn* button, Label* label, bool general);
    // Writes matrix A (which 0) or B (which 1) to the file.
    void SaveMatrixFile(int which, const QString& fileName);
    // Reads the file into lines of its own; false, after the message, when it
    // cannot be read.
    bool ReadMatrixFile(const QString& fileName, QStringList& lines);
    TMatrix ReadMatrix(const StringGrid* grid) const;

    bool shown_ = false;
    bool activated_ = false;
};

inline constinit MatricesWindow* gMatricesWindow = nullptr;

}  // namespace kv
