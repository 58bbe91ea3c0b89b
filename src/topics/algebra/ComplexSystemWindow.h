// Complex set of equations window: n equations in n complex unknowns (n from
// 2 to 10), each equation two grid rows (real parts, imaginary parts);
// "&Calculate" solves the equivalent real system of order 2n and shows the
// unknowns and its determinant in the results window.
#pragma once
#include <cstdint>

#include "topics/algebra/ComplexSystem.h"
#include "topics/algebra/SquareSystemForm.h"

namespace kv {

class ComplexSystemWindow : public SquareSystemForm {
public:
    explicit ComplexSystemWindow(QWidget* parent);

    std::int32_t ComplexOrder = 3;           // n, set by the order change
    ComplexSystemInput ComplexSystem;        // the cells read at the last calculation
    TRealSystemMatrix RealSystemMatrix{};    // the real system of order 2n; overwritten by the solve
    TRealSystemVector RealSystemRhs{};       // its right-hand side; the solution after a solve
    std::int32_t ComplexCalcOrder = 0;       // n at the last calculation
    long double RealSystemDet = 0;           // determinant of the real system

    // "&Calculate".
    void BitBtn1Click(QObject* Sender) override;
    void Sp_Anz_UnbekanntChange(QObject* Sender) override;
    // Sizes, headers and empty cells of both grids for ComplexOrder.
    void BuildSystemGrids() override;
    // The cells into ComplexSystem.
    void ReadSystemGrids();
    // Fills the results window with the unknowns and the determinant and shows it.
    void ShowSystemResults();

protected:
    void FormCreate() override;
    bool AlignsOnUpDown() const override { return false; }
    void PutExampleIntoGrids(const SystemExample& example) override;
    QStringList SystemFileLines() const override;
    bool PutFileIntoGrids(const QString& fileName, const QStringList& lines) override;
};

inline constinit ComplexSystemWindow* gComplexSystemWindow = nullptr;

}  // namespace kv
