// Linear set of equations window: n equations in n unknowns (n from 2 to 20)
// as a grid of coefficients and a grid of constants; "&Calculate" solves the
// system and shows the unknowns in the results window.
#pragma once
#include "topics/algebra/SquareSystemForm.h"

namespace kv {

class LinearSystemWindow : public SquareSystemForm {
public:
    explicit LinearSystemWindow(QWidget* parent);

    void BitBtn1Click(QObject* Sender) override;
    // Fills the results window with the unknowns and shows it.
    void ShowSystemResults();
};

inline constinit LinearSystemWindow* gLinearSystemWindow = nullptr;

}  // namespace kv
