// Gaussian algorithm window: a system of 2 to 8 linear equations; once the
// shared solver finds exactly one solution, "&Calculate" eliminates it step
// by step and the step window lists the system after every step.
#pragma once
#include "topics/algebra/SquareSystemForm.h"

namespace kv {

// The step listing of the last calculation; it lives with the window.
inline constinit QStringList* GaussStepLines = nullptr;

class TForm234 : public SquareSystemForm {
public:
    explicit TForm234(QWidget* parent);

    void BitBtn1Click(QObject* Sender) override;
    // Fills GaussStepLines from the grids; false when the elimination found
    // no pivot (the message "error" has been shown).
    bool GaussEliminationSteps();

protected:
    void FormCreate() override;
    void FormClose(CloseAction& action) override;
    bool ReloadsOnCancel() const override { return true; }
};

inline constinit TForm234* Form234 = nullptr;

}  // namespace kv
