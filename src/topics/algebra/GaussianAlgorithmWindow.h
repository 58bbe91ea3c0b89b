// Gaussian algorithm window: a system of 2 to 8 linear equations; once the
// shared solver finds exactly one solution, "&Calculate" eliminates it step
// by step and the step window lists the system after every step.
#pragma once
#include "topics/algebra/SquareSystemForm.h"

namespace kv {

// The step listing of the last calculation; it lives with the window.
inline constinit QStringList* GaussStepLines = nullptr;

class GaussianAlgorithmWindow : public SquareSystemForm {
public:
    explicit GaussianAlgorithmWindow(QWidget* parent);

    void BitBtn1Click(QObject* Sender) override;
    // Fills GaussStepLines from the grids; false when the elimination found
    // no pivot (the message "error" has been shown).
    bool GaussEliminationSteps();

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
    bool ReloadsOnCancel() const override { return true; }
};

inline constinit GaussianAlgorithmWindow* gGaussianAlgorithmWindow = nullptr;

}  // namespace kv
