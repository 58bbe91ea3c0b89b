// Overdetermined linear set of equations window: m equations in k unknowns
// (k <= m <= 20); "&Calculate" solves them in the least-squares sense and
// shows the unknowns in the results window.
#pragma once
#include <QStringList>
#include <cstdint>

#include "topics/algebra/OverdeterminedSystem.h"
#include "topics/algebra/SquareSystemForm.h"

namespace kv {

// The system of the window and its last solution.
inline constinit TOverdetVector OverdetRhs{};          // b
inline constinit TOverdetVector OverdetSolution{};     // x
inline constinit TOverdetVector NormalRhs{};           // A^T b
inline constinit TOverdetMatrix OverdetMatrix{};       // A: [i][j] coefficient of x_j in equation i
inline constinit TOverdetMatrix NormalMatrix{};        // A^T A; overwritten by the solve
inline constinit std::int32_t OverdetEquationCount = 3;   // m
inline constinit std::int32_t OverdetUnknownCount = 2;    // k
inline constinit std::uint8_t OverdetSingular = 0;        // 1 when the last solve failed

class OverdeterminedSystemWindow : public SquareSystemForm {
public:
    explicit OverdeterminedSystemWindow(QWidget* parent);

    SpinEdit* Sp_Anz_Links = nullptr;    // number of unknowns (the order control of the family)
    SpinEdit* Sp_Anz_Rechts = nullptr;   // number of equations
    Label* Label3 = nullptr;

    // "&Calculate".
    void BitBtn1Click(QObject* Sender) override;
    // The unknowns changed: never more than the equations.
    void Sp_Anz_UnbekanntChange(QObject* Sender) override;
    // The equations changed: never fewer than the unknowns.
    void Sp_Anz_RechtsChange(QObject* Sender);
    // Sets both counts, in the order the two rules do not clip, then
    // rebuilds and resets the grids.
    void SetCounts(int unknowns, int equations);
    // Sizes, headers and empty cells of both grids for k and m.
    void BuildSystemGrids() override;
    // The cells into OverdetMatrix and OverdetRhs.
    void ReadSystemGrids();
    void ShowSystemResults();

protected:
    void FormCreate() override;
    void PutExampleIntoGrids(const SystemExample& example) override;
    QStringList SystemFileLines() const override;
    bool PutFileIntoGrids(const QString& fileName, const QStringList& lines) override;
};

inline constinit OverdeterminedSystemWindow* gOverdeterminedSystemWindow = nullptr;

}  // namespace kv
